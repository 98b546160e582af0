#!/usr/bin/env python3
"""Draws the toy-world illustrations of the game's screens into assets/GUI/Illustrations.

The pictures are isometric: x runs down to the right, y down to the left and z up. Shapes are painted in the order
they are added, so each picture is written from back to front.
"""

import math
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "GUI" / "Illustrations"

NAVY, STEEL, WHITE, GLASS = "#26365C", "#8796B3", "#F6F8FC", "#BFE6FA"
BLUE, RED, GREEN, YELLOW = "#79B1E2", "#FF5449", "#6DBF53", "#FCDA52"
GOLD, VIOLET, ORANGE, WOOD = "#FFC533", "#A463F2", "#FF9A3D", "#C98B4E"
ASPHALT, GRASS, WATER, CONCRETE = "#7B87A0", "#9AD46F", "#5CC0EA", "#D9DEE8"

# Centred on the origin, about 20 across.
EMBLEMS = {
    BLUE: "M0-10C4-4 7-1 7 3A7 7 0 0 1-7 3C-7-1-4-4 0-10Z",
    RED: "M1-10C2-5 8-3 8 3A8 7 0 0 1-8 3C-8 0-6-2-5-4C-4-2-3-1-2-1C-3-5-2-8 1-10Z",
    GREEN: "M9-9C10 3 5 9-4 7L-7 10L-9 8L-6 5C-10-4-2-9 9-9Z",
    YELLOW: "M3-10L-7 2H-1L-3 10L7-2H1Z",
}
STAR = "M0-10L3-3.6L10-2.8L4.8 2L6.2 9L0 5.5L-6.2 9L-4.8 2L-10-2.8L-3-3.6Z"
SPARKLE = "M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z"
COS30 = math.cos(math.radians(30))


def mix(colour, other, share):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def light(colour, share=0.28):
    return mix(colour, "#FFFFFF", share)


def dark(colour, share=0.22):
    return mix(colour, "#3A2A55", share)


def project(x, y, z):
    return (x - y) * COS30, (x + y) / 2 - z


def rect(x, y, width, height, colour, radius=1.5):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" fill="{colour}"/>'


def disc(x, y, radius, colour):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="{colour}"/>'


def symbol(path, x, y, size, colour):
    return (f'<path transform="translate({x:g} {y:g}) scale({size / 20:.3g})" d="{path}" fill="{colour}" '
            f'stroke="{colour}" stroke-linejoin="round"/>')


class Picture:
    PLANES = {"top": f"{COS30:.3f} .5 {-COS30:.3f} .5", "left": f"{COS30:.3f} .5 0 1", "right": f"{COS30:.3f} -.5 0 1"}

    def __init__(self):
        self.shapes = []
        self.points = []

    def polygon(self, colour, *corners, rounding=2):
        points = [project(*corner) for corner in corners]
        self.points += points
        outline = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        self.shapes.append(f'<polygon points="{outline}" fill="{colour}" stroke="{colour}" stroke-width="{rounding}"/>')

    def line(self, colour, width, *corners):
        self.polygon(colour, *corners, rounding=width)

    def decal(self, plane, origin, *shapes):
        """Flat shapes on a face, with the origin at their top left."""
        x, y = project(*origin)
        self.shapes.append(f'<g transform="matrix({self.PLANES[plane]} {x:.1f} {y:.1f})">{"".join(shapes)}</g>')

    def sticker(self, origin, radius, *shapes):
        """Flat shapes that face the viewer."""
        x, y = project(*origin)
        self.points += [(x - radius, y - radius), (x + radius, y + radius)]
        self.shapes.append(f'<g transform="translate({x:.1f} {y:.1f})">{"".join(shapes)}</g>')

    def box(self, x, y, z, length, width, height, colour):
        far_x, far_y, top = x + length, y + width, z + height
        self.polygon(dark(colour), (far_x, y, z), (far_x, far_y, z), (far_x, far_y, top), (far_x, y, top))
        self.polygon(colour, (x, far_y, z), (far_x, far_y, z), (far_x, far_y, top), (x, far_y, top))
        self.polygon(light(colour), (x, y, top), (far_x, y, top), (far_x, far_y, top), (x, far_y, top))

    def ground(self, length, width, colour):
        for depth in range(7, -1, -1):
            self.decal("top", (0, 0, -depth), rect(0, 0, length, width, dark(colour) if depth else colour, 12))
        self.points += [project(6, width, -7), project(length, 6, 0), project(length - 3, width - 3, -8), (0, 2)]

    def shadow(self, x, y, length, width):
        self.decal("top", (x, y, 0), f'<g opacity=".18">{rect(0, 0, length, width, NAVY, 5)}</g>')

    def cylinder(self, x, y, z, radius, height, colour, top=None):
        rx, ry = radius * 1.22, radius * 0.71
        side = f"M{-rx:.1f} {-height:g}V0A{rx:.1f} {ry:.1f} 0 0 0 {rx:.1f} 0V{-height:g}Z"
        lid = f'<ellipse cy="{-height:g}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{top or light(colour)}"/>'
        self.sticker((x, y, z), 0, f'<path d="{side}" fill="{colour}"/>', lid)
        middle_x, middle_y = project(x, y, z)
        self.points += [(middle_x - rx, middle_y - height - ry), (middle_x + rx, middle_y + ry)]

    def wheel(self, x, y, radius):
        for depth in (3, 2, 1, 0):
            self.decal("left", (x, y - depth, radius), disc(0, 0, radius, NAVY))
        self.decal("left", (x, y, radius), disc(0, 0, radius * 0.5, CONCRETE), disc(0, 0, radius * 0.18, STEEL))
        self.points.append(project(x, y, -2))

    def crate(self, x, y, z, size, colour, emblem=None):
        self.box(x, y, z, size, size, size, colour)
        self.decal("top", (x, y, z + size), rect(0, size * 0.4, size, size * 0.2, light(colour, 0.65), 0))
        self.decal("left", (x, y + size, z + size),
                   symbol(emblem or EMBLEMS[colour], size / 2, size / 2, size * 0.58, WHITE))

    def container(self, x, y, z, length, width, height, colour):
        self.box(x, y, z, length, width, height, colour)
        ribs = [rect(rib, 2, 1.6, height - 4, dark(colour, 0.14), 0.8) for rib in range(2, int(length) - 2, 5)
                if abs(rib - length / 2) > height * 0.4]
        self.decal("left", (x, y + width, z + height), *ribs,
                   symbol(EMBLEMS[colour], length / 2, height / 2, height * 0.6, WHITE))

    def coins(self, x, y, count, radius=9):
        for level in range(count):
            lean = (level * 7 % 3 - 1) * 0.5
            self.cylinder(x + lean, y - lean, level * 4, radius, 4, "#E59A1C" if level % 2 else "#F5B027", GOLD)
        self.decal("top", (x + lean, y - lean, count * 4), disc(0, 0, radius * 0.72, light(GOLD, 0.45)),
                   f'<g transform="rotate(-45)">{symbol(STAR, 0, 0, radius, "#F5B027")}</g>')

    def gem(self, x, y, z, size, tilt=0):
        facets = [("-6,-7 6,-7 10,-2 0,10 -10,-2", VIOLET), ("4,-2 10,-2 0,10", dark(VIOLET, 0.3)),
                  ("-6,-7 6,-7 10,-2 -10,-2", light(VIOLET, 0.3)), ("0,-7 4,-2 -4,-2", light(VIOLET, 0.7)),
                  ("-4,-2 4,-2 0,10", light(VIOLET, 0.14))]
        shapes = "".join(f'<polygon points="{points}" fill="{fill}" stroke="{fill}" stroke-width=".8"/>'
                         for points, fill in facets)
        self.sticker((x, y, z), size / 2, f'<g transform="rotate({tilt}) scale({size / 20:g})">{shapes}</g>')

    def sparkle(self, x, y, z, size, colour=GOLD):
        self.sticker((x, y, z), size / 2, symbol(SPARKLE, 0, 0, size, colour))

    def tree(self, x, y, size=9):
        self.cylinder(x, y, 0, 1.6, size, WOOD)
        self.sticker((x, y, size * 1.7), size, disc(0, 0, size, "#4FA04A"), disc(-size / 5, -size / 5, size * 0.7, GREEN))

    def save(self, name, square=True):
        xs, ys = zip(*self.points)
        left, top, width, height = min(xs) - 3, min(ys) - 3, max(xs) - min(xs) + 6, max(ys) - min(ys) + 6
        across, down = (max(width, height),) * 2 if square else (width, height)
        frame = f"{left - (across - width) / 2:.1f} {top - (down - height) / 2:.1f} {across:.1f} {down:.1f}"
        head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{frame}" stroke-linejoin="round">'
        (OUTPUT / f"{name}.svg").write_text("\n".join([head, *self.shapes, "</svg>\n"]))


def truck(p):
    p.ground(108, 60, ASPHALT)
    p.decal("top", (0, 0, 0), *[rect(x, 52, 11, 2.4, WHITE) for x in range(12, 96, 19)], rect(10, 5, 88, 2, YELLOW))
    p.shadow(10, 14, 90, 34)
    p.box(12, 17, 6, 82, 24, 5, NAVY)
    p.box(10, 14, 12, 56, 30, 4, CONCRETE)
    for x, y, colour in ((13, 19, BLUE), (39, 19, GREEN)):
        p.crate(x, y, 17, 22, colour)
    p.crate(28, 21, 40, 17, YELLOW)
    p.box(70, 15, 10, 26, 28, 32, RED)
    p.decal("left", (70, 43, 42), rect(7, 4, 16, 12, GLASS, 2.5), rect(0, 22, 26, 3, WHITE, 0), rect(7, 18, 5, 1.6, NAVY))
    p.decal("right", (96, 43, 42), rect(2, 4, 24, 12, dark(GLASS, 0.1), 2.5), rect(9, 20, 10, 7, NAVY),
            disc(4, 23, 2.6, YELLOW), disc(24, 23, 2.6, YELLOW))
    p.box(96, 14, 7, 2, 30, 4, CONCRETE)
    p.box(84, 23, 43, 4, 12, 2, ORANGE)
    for x in (22, 39, 82):
        p.wheel(x, 46, 7.5)


def ship(p):
    p.ground(116, 66, WATER)
    p.decal("top", (0, 0, 0), rect(5, 12, 98, 43, light(WATER, 0.45), 16),
            *[rect(x, y, 14, 2, WHITE) for x, y in ((16, 58), (52, 59), (90, 57), (94, 6))])
    for low, high, colour in ((0, 5, RED), (6, 16, "#3B5492")):
        p.polygon(dark(colour), (86, 48, low), (106 + low / 3, 32, low), (106 + high / 3, 32, high), (86, 48, high))
        p.polygon(colour, (10, 48, low), (86, 48, low), (86, 48, high), (10, 48, high))
    p.decal("left", (10, 48, 16), *[disc(x, 5, 1.7, GLASS) for x in range(8, 74, 10)])
    p.polygon("#F3DDB4", (10, 16, 17), (86, 16, 17), (111, 32, 17), (86, 48, 17), (10, 48, 17))
    p.box(13, 20, 18, 18, 24, 26, WHITE)
    p.decal("left", (13, 44, 44), rect(2, 3, 14, 6, BLUE), disc(9, 17, 4, RED), disc(9, 17, 2, WHITE))
    p.decal("right", (31, 44, 44), rect(2, 3, 20, 6, dark(BLUE)))
    p.cylinder(21, 32, 45, 4.5, 12, RED, NAVY)
    for x, y, z, colour in ((36, 19, 18, YELLOW), (36, 33, 18, GREEN), (36, 26, 31, RED), (63, 19, 18, BLUE),
                            (63, 33, 18, YELLOW)):
        p.container(x, y, z, 24, 12, 11, colour)
    p.cylinder(98, 32, 18, 1, 14, WHITE)


def train(p):
    p.ground(124, 54, GRASS)
    p.tree(62, 5)
    p.decal("top", (0, 0, 0), rect(3, 11, 118, 36, "#D8CDB8", 6), *[rect(x, 13, 4, 32, WOOD) for x in range(8, 118, 9)],
            rect(3, 18, 118, 2.4, STEEL), rect(3, 38, 118, 2.4, STEEL))
    p.box(8, 18, 8, 48, 22, 4, NAVY)
    p.container(10, 19, 14, 44, 20, 21, GREEN)
    p.box(57, 27, 9, 6, 4, 2, STEEL)
    p.box(62, 17, 8, 52, 24, 5, NAVY)
    p.box(64, 18, 14, 19, 22, 27, RED)
    p.decal("left", (64, 40, 41), rect(3, 4, 13, 10, GLASS, 2))
    p.decal("right", (83, 40, 41), rect(3, 3, 16, 6, dark(GLASS, 0.1)))
    p.box(62, 16, 42, 23, 26, 2, WHITE)
    p.box(85, 20, 14, 27, 18, 15, RED)
    p.decal("left", (85, 38, 29), rect(0, 10, 27, 3, YELLOW, 0), *[rect(x, 3, 2, 5, dark(RED)) for x in range(4, 24, 5)])
    p.decal("right", (112, 38, 29), disc(9, 7, 4.5, WHITE), disc(9, 7, 3, YELLOW))
    p.cylinder(103, 29, 30, 3.5, 8, "#3B5492", NAVY)
    p.box(114, 17, 5, 3, 24, 6, YELLOW)
    for x in (16, 29, 47, 72, 88, 104):
        p.wheel(x, 42, 5.5)


def crane(p):
    p.ground(96, 62, CONCRETE)
    p.crate(66, 7, 1, 15, RED)
    p.shadow(12, 16, 32, 32)
    p.box(14, 18, 1, 26, 26, 6, STEEL)
    p.box(21, 25, 8, 12, 12, 56, GOLD)
    for z in range(10, 60, 13):
        p.line(dark(GOLD, 0.35), 1.6, (22, 37, z), (32, 37, z + 6))
        p.line(dark(GOLD, 0.35), 1.6, (32, 37, z + 6), (22, 37, z + 12))
    p.box(0, 24, 62, 10, 14, 13, STEEL)
    p.box(23, 38, 54, 14, 8, 13, RED)
    p.decal("left", (23, 46, 67), rect(3, 2, 9, 6, GLASS))
    p.shadow(66, 28, 18, 18)
    p.crate(66, 23, 17, 17, BLUE)
    p.line(NAVY, 1.4, (74, 31, 68), (74, 31, 38))
    p.box(71, 28, 36, 6, 6, 3, NAVY)
    p.box(70, 27, 64, 9, 8, 3, NAVY)
    p.box(11, 27, 69, 80, 8, 6, GOLD)
    p.decal("left", (11, 35, 75), *[rect(x, 1.5, 5, 3, dark(GOLD, 0.35), 1) for x in range(28, 76, 8)])
    p.box(25, 29, 76, 4, 4, 14, RED)
    p.line(NAVY, 1, (27, 31, 91), (76, 31, 76))
    p.line(NAVY, 1, (27, 31, 91), (5, 31, 76))
    p.crate(40, 44, 1, 12, GREEN)


def receiver(p):
    p.ground(108, 60, CONCRETE)
    p.shadow(8, 12, 94, 38)
    p.box(8, 9, 1, 28, 40, 42, BLUE)
    p.decal("right", (36, 49, 43), rect(6, 8, 28, 28, NAVY, 4),
            *[rect(x, 2.5, 4, 3, YELLOW, 0.5) for x in range(6, 34, 8)])
    p.decal("left", (8, 49, 43), disc(14, 18, 10, WHITE), symbol(EMBLEMS[BLUE], 14, 18, 13, BLUE))
    p.cylinder(21, 29, 44, 4, 5, GREEN)
    for x in (46, 90):
        p.box(x, 37, 1, 4, 4, 7, STEEL)
    p.box(37, 16, 8, 62, 26, 6, GOLD)
    p.decal("top", (37, 16, 14), rect(0, 3, 62, 20, "#46557A", 1), *[rect(x, 4, 1.5, 18, STEEL) for x in range(4, 62, 7)])
    p.decal("left", (37, 42, 14), *[disc(x, 3, 1.6, dark(GOLD, 0.4)) for x in range(5, 62, 9)])
    p.crate(44, 21, 15, 16, BLUE)
    p.crate(74, 21, 15, 16, BLUE)


def storage(p):
    p.ground(96, 76, CONCRETE)
    p.box(9, 8, 1, 72, 30, 50, WHITE)
    p.decal("left", (9, 38, 51), rect(7, 16, 26, 34, NAVY, 2), rect(39, 16, 26, 34, NAVY, 2), rect(7, 16, 26, 9, STEEL),
            rect(39, 16, 26, 15, STEEL), rect(0, 6, 72, 4, ORANGE, 0))
    p.decal("right", (81, 38, 51), rect(0, 6, 30, 4, dark(ORANGE), 0), rect(6, 18, 18, 10, BLUE))
    p.box(6, 5, 52, 78, 36, 3, RED)
    p.decal("top", (6, 5, 55), *[rect(x, 10, 14, 16, GLASS) for x in (10, 32, 54)])
    for x, colours in ((10, (GREEN, GREEN, YELLOW)), (52, (RED, BLUE))):
        p.box(x, 50, 1, 34, 18, 2, WOOD)
        for (along, z), colour in zip(((1, 4), (18, 4), (9, 19)), colours):
            p.crate(x + along, 52, z, 14, colour)


def special_slot(p):
    p.ground(84, 84, CONCRETE)
    p.cylinder(42, 42, 0, 32, 7, dark(VIOLET), VIOLET)
    p.cylinder(42, 42, 7, 26, 3, "#F5B027", light(VIOLET, 0.6))
    p.crate(28, 28, 14, 30, GOLD, STAR)
    p.gem(42, 42, 76, 28)
    for x, y, z, size in ((10, 62, 58, 13), (66, 12, 60, 16), (76, 18, 40, 8), (20, 50, 74, 7)):
        p.sparkle(x, y, z, size)


def investor(p):
    p.ground(96, 76, GRASS)
    p.coins(82, 16, 9)
    p.shadow(10, 12, 62, 24)
    p.decal("left", (28, 22, 58), f'<rect width="22" height="16" rx="5" fill="none" stroke="{NAVY}" stroke-width="4"/>')
    p.points.append(project(28, 22, 62))
    p.box(10, 14, 1, 58, 16, 46, "#3B5492")
    p.decal("left", (10, 30, 47), rect(0, 0, 58, 18, light("#3B5492", 0.14), 3), rect(9, 0, 5, 46, WOOD, 0),
            rect(44, 0, 5, 46, WOOD, 0), disc(29, 18, 8, GOLD), symbol(STAR, 29, 18, 10, WHITE))
    for x, y, count in ((80, 38, 6), (18, 58, 2), (60, 50, 4), (42, 62, 1), (78, 61, 2)):
        p.coins(x, y, count)
    p.sparkle(0, 56, 52, 13)
    p.sparkle(74, 8, 64, 16)


def sponsor(p):
    p.ground(88, 74, "#F3DDB4")
    p.shadow(14, 16, 60, 40)
    p.box(16, 12, 27, 54, 5, 30, WOOD)
    p.decal("left", (16, 17, 57), rect(0, 0, 54, 30, GOLD, 2), rect(4, 4, 46, 26, dark(VIOLET, 0.4), 2))
    p.box(16, 17, 1, 54, 34, 26, WOOD)
    p.decal("top", (16, 17, 27), rect(-1, -1, 56, 36, GOLD), rect(3, 3, 48, 28, dark(VIOLET, 0.5)))
    p.decal("left", (16, 51, 27), rect(0, 12, 54, 1.2, dark(WOOD)), rect(-1, 0, 6, 27, GOLD, 0), rect(49, 0, 6, 27, GOLD, 0),
            rect(21, 0, 12, 14, GOLD, 3), disc(27, 7, 2.2, NAVY))
    for gem in ((30, 26, 38, 21, -15), (58, 26, 35, 20, 20), (27, 41, 33, 19, -25), (44, 33, 44, 27, 4),
                (43, 43, 32, 17, 12), (60, 41, 33, 19, -10), (80, 40, 6, 16, 30), (30, 65, 6, 17, -25), (66, 65, 5, 13, 10)):
        p.gem(*gem)
    p.sparkle(4, 54, 56, 14, light(VIOLET))
    p.sparkle(74, 4, 58, 15)


def rainbow(p):
    p.ground(84, 84, GRASS)
    arcs = [f'<path d="M{-r} 0A{r} {r} 0 0 1 {r} 0" fill="none" stroke="{colour}" stroke-width="7.4"/>'
            for r, colour in zip(range(60, 20, -7), (RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET))]
    clouds = [disc(side * x, y, r, WHITE) for side in (-1, 1) for x, y, r in ((44, -2, 13), (58, 3, 10), (30, 3, 10), (44, 6, 9))]
    p.sticker((36, 36, 4), 65, *arcs, *clouds)
    p.shadow(34, 34, 42, 42)
    for x, y, z, colour in ((36, 36, 1, BLUE), (55, 36, 1, GREEN), (36, 55, 1, YELLOW), (55, 55, 1, BLUE), (45, 45, 19, RED)):
        p.crate(x, y, z, 17, colour)
    p.sparkle(0, 68, 58, 13)
    p.sparkle(70, 0, 62, 10)


def profit(p):
    p.ground(96, 72, GRASS)
    arrow = "M-12 50V0H-26L0-30L26 0H12V50Z"
    p.sticker((56, 12, 58), 33, *[f'<path transform="translate({shift} 0)" d="{arrow}" fill="{colour}" stroke="{colour}" '
                                  'stroke-width="5"/>' for shift, colour in ((4, "#3F8F43"), (0, GREEN))])
    for x, y, count in ((22, 28, 6), (78, 20, 9), (50, 36, 7), (18, 54, 3), (76, 48, 4), (48, 59, 2)):
        p.coins(x, y, count, 10)
    p.sparkle(6, 44, 60, 16)
    p.sparkle(86, 0, 68, 11)


def idle(p):
    p.ground(104, 76, GRASS)
    p.sticker((84, 0, 74), 15, f'<path d="M2-14A14 14 0 1 0 14 4A11 11 0 0 1 2-14Z" fill="{GOLD}"/>')
    p.tree(10, 56, 10)
    p.box(14, 8, 1, 48, 30, 32, WHITE)
    p.decal("left", (14, 38, 33), rect(6, 10, 22, 22, NAVY, 2), rect(6, 10, 22, 8, STEEL), rect(33, 10, 10, 9, YELLOW))
    p.box(11, 5, 34, 54, 36, 3, RED)
    p.crate(70, 8, 1, 15, BLUE)
    for x, y, count in ((90, 28, 7), (70, 40, 6), (36, 60, 2), (88, 52, 4), (62, 62, 3)):
        p.coins(x, y, count)
    p.sparkle(0, 40, 58, 11)
    p.sparkle(50, 0, 66, 8)


def reputation(p):
    p.ground(84, 84, GRASS)
    p.crate(8, 58, 1, 15, BLUE)
    p.crate(60, 8, 1, 15, YELLOW)
    p.box(24, 24, 1, 34, 34, 14, "#3B5492")
    handles = f'<path d="M-20-54H-33Q-33-32-14-30M20-54H33Q33-32 14-30" fill="none" stroke="#E59A1C" stroke-width="5"/>'
    cup = f'<path d="M-23-62H23Q24-26 4-20V-9Q15-8 15 0Q0 8-15 0Q-15-8-4-9V-20Q-24-26-23-62Z" fill="{GOLD}"/>'
    rim = f'<ellipse cy="-62" rx="22" ry="6" fill="#E59A1C" stroke="{light(GOLD, 0.5)}" stroke-width="3"/>'
    p.sticker((41, 41, 15), 0, handles, cup, rim, symbol(STAR, 0, -40, 20, WHITE))
    p.points.append(project(41, 41, 86))
    p.crate(34, 64, 1, 15, RED)
    p.crate(65, 36, 1, 15, GREEN)
    p.sparkle(0, 60, 60, 14)
    p.sparkle(60, 0, 66, 11)


def gift(p):
    p.box(0, 0, 0, 40, 40, 30, RED)
    p.box(-2, -2, 30, 44, 44, 9, light(RED, 0.1))
    for plane, origin, colour in (("left", (16, 42, 40), GOLD), ("right", (42, 24, 40), dark(GOLD))):
        p.decal(plane, origin, rect(0, 0, 8, 39, colour, 0))
    p.decal("top", (-2, -2, 39), rect(18, -1, 8, 46, light(GOLD), 0), rect(-1, 18, 46, 8, light(GOLD), 0))
    loops = [f'<path transform="scale({side} 1)" d="M0 0C6-20 26-16 19-4C16 1 6 1 0 0Z" fill="{GOLD}" '
             'stroke="#E59A1C" stroke-width="2.5"/>' for side in (-1, 1)]
    p.sticker((20, 20, 41), 22, *loops, disc(0, -1, 4.5, "#E59A1C"))


def amber_bay(p):
    p.ground(64, 64, WATER)
    p.cylinder(28, 28, 0, 21, 4, "#E0C48A", "#F3DDB4")
    for level, colour in enumerate((RED, WHITE, RED)):
        p.cylinder(26, 26, 4 + level * 11, 9 - level, 11, colour)
    p.cylinder(26, 26, 37, 9, 2, NAVY)
    p.cylinder(26, 26, 39, 5, 8, YELLOW)
    p.sticker((26, 26, 47), 10, f'<path d="M-8 0Q0 5 8 0L0-10Z" fill="{RED}"/>')
    p.decal("top", (0, 0, 0), rect(14, 56, 14, 2, WHITE), rect(46, 50, 11, 2, WHITE))


def frost_peak(p):
    p.ground(64, 64, "#DCE8F4")
    for x, y, size, height in ((6, 6, 42, 56), (36, 10, 24, 30)):
        tip = (x + size / 2, y + size / 2, height)
        for share, colour in ((1, STEEL), (0.42, "#FFFFFF")):
            left, front, right = [tuple(t + (c - t) * share for t, c in zip(tip, corner))
                                  for corner in ((x, y + size, 0), (x + size, y + size, 0), (x + size, y, 0))]
            p.polygon(dark(colour, 0.16), tip, front, right)
            p.polygon(colour, tip, left, front)
    for x, y in ((14, 56), (50, 52)):
        p.sticker((x, y, 0), 8, '<path d="M-7 0Q0 4 7 0L0-19Z" fill="#478A6C"/>')


def happy_hour(name, colour, *shapes):
    picture = Picture()
    picture.sticker((0, 0, 0), 44, disc(0, 0, 46, WHITE), disc(0, 0, 41, colour), *shapes)
    picture.save(f"HappyHour{name}")


def around(count, shape):
    return [f'<g transform="rotate({360 * i / count:g})">{shape}</g>' for i in range(count)]


def company_sticker(name, colour):
    rim = [disc(round(38 * math.sin(i * math.pi / 6), 1), round(38 * math.cos(i * math.pi / 6), 1), 11, dark(colour, 0.18))
           for i in range(12)]
    picture = Picture()
    picture.sticker((0, 0, 0), 48, *rim, disc(0, 0, 39, WHITE), disc(0, 0, 34, colour),
                    symbol(EMBLEMS[colour], 0, 2.5, 42, dark(colour, 0.25)), symbol(EMBLEMS[colour], 0, 0, 42, "#FFFFFF"))
    picture.save(name)


def special_crate(p):
    p.box(0, 0, 0, 40, 40, 40, BLUE)
    p.decal("left", (0, 40, 40), symbol(EMBLEMS[BLUE], 20, 21, 21, WHITE))
    # Violet edges with brass corners, as special crates wear them on the playfield.
    for plane, origin, shade in (("top", (0, 0, 40), light), ("left", (0, 40, 40), lambda colour: colour),
                                 ("right", (40, 40, 40), dark)):
        edges = f'<path d="M2.5 2.5H37.5V37.5H2.5Z" fill="none" stroke="{shade(VIOLET)}" stroke-width="5"/>'
        p.decal(plane, origin, edges, *[rect(x, y, 9, 9, shade(GOLD), 1) for x in (0, 31) for y in (0, 31)])
    p.gem(20, 20, 52, 30)
    for x, y, z, size in ((-2, 46, 58, 13), (46, -2, 62, 16), (54, 2, 44, 8)):
        p.sparkle(x, y, z, size)


def building_site(p):
    p.ground(104, 84, "#E3C796")
    p.decal("top", (0, 0, 0), rect(40, 12, 56, 44, CONCRETE, 3))
    p.box(14, 14, 0, 14, 14, 5, STEEL)
    p.box(18, 18, 6, 6, 6, 66, ORANGE)
    p.box(44, 15, 0, 48, 5, 26, "#E58E6D")
    p.box(44, 21, 0, 5, 30, 18, "#E58E6D")
    for x in (68, 88):
        p.box(x, 48, 0, 3, 3, 24, STEEL)
    p.box(50, 48, 24, 41, 3, 3, STEEL)
    p.line(NAVY, 1, (72, 22, 73), (72, 22, 52))
    p.box(58, 19, 47, 28, 5, 4, RED)
    p.box(2, 18, 73, 84, 6, 4, ORANGE)
    p.box(2, 17, 67, 10, 8, 6, STEEL)
    for level in range(3):
        p.box(12, 50, level * 4, 22, 12, 2, WOOD)
    for x in (48, 80):
        p.box(x, 73, 0, 2, 2, 16, WHITE)
    p.decal("left", (45, 76, 17), rect(0, 0, 40, 9, WHITE), *[rect(x, 0, 6, 9, RED, 0) for x in range(2, 38, 10)])


def drone(name, colour, lamp, *crest):
    """Seen from the front and a little above, with the crest of its family on top."""
    def rotor(x, y, size):
        return (f'<g transform="translate({x} {y}) scale({size})">{rect(-5, 0, 10, 12, dark(colour), 3)}'
                f'<ellipse rx="24" ry="9" fill="{GLASS}" fill-opacity=".55" stroke="{dark(colour, 0.3)}" stroke-width="3.5"/>'
                f'<path d="M-17 3L17-3" stroke="{NAVY}" stroke-width="3.5" stroke-linecap="round"/>{disc(0, 0, 3.4, WHITE)}</g>')

    def struts(path, width):
        return f'<path d="{path}" fill="none" stroke="{NAVY}" stroke-width="{width}" stroke-linecap="round"/>'

    picture = Picture()
    picture.sticker(
        (0, 0, 0), 0, struts("M-36-14L0 4L36-14", 5), rotor(-37, -24, 0.8), rotor(37, -24, 0.8),
        struts("M-13 20L-19 36H-27M13 20L19 36H27", 4.5), struts("M-48 15L0 8L48 15", 6),
        rect(-27, -13, 54, 39, dark(colour), 17), rect(-27, -17, 54, 37, colour, 17),
        rect(-18, -14, 36, 9, light(colour, 0.4), 4.5), rect(-19, -2, 38, 16, NAVY, 8),
        rect(-11, 1.5, 6, 9, lamp, 3), rect(5, 1.5, 6, 9, lamp, 3), *crest, rotor(-48, 4, 0.92), rotor(48, 4, 0.92))
    picture.points += [(-71, -48), (71, 40)]
    picture.save(f"Drone{name}", square=False)


def drones():
    drone("Default", "#E4EAF5", "#7DF3FF", rect(-11, -23, 22, 9, ORANGE, 4))
    drone("Swif", RED, "#7DF3FF", symbol(EMBLEMS[YELLOW], 0, -29, 32, GOLD))
    drone("Scan", "#2FB8B0", "#9BFFB8", disc(0, -26, 16, WHITE), disc(0, -26, 12, "#3B5492"), disc(0, -26, 6, GLASS),
          disc(-4, -31, 3, WHITE))
    drone("Coin", "#3F8FDB", "#FFE27A", disc(0, -27, 17, "#E59A1C"), disc(0, -28, 14.5, GOLD),
          symbol(STAR, 0, -28, 18, light(GOLD, 0.7)))
    jewel = Picture()
    jewel.gem(0, 0, 28, 38)
    drone("Gems", GOLD, "#D5A8FF", *jewel.shapes)


PICTURES = {
    "SpecialCrate": special_crate, "BuildingSite": building_site,
    "Truck": truck, "Ship": ship, "Train": train, "Crane": crane, "CargoReceiver": receiver, "CargoStorage": storage,
    "SpecialSlot": special_slot, "Investor": investor, "Sponsor": sponsor, "Rainbow": rainbow, "Profit": profit,
    "IdleGains": idle, "Reputation": reputation, "Gift": gift, "Location2": amber_bay, "Location3": frost_peak,
}


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        picture = Picture()
        draw(picture)
        picture.save(name)
    drones()
    for code, colour in zip(("CA", "CB", "CC", "CD"), (BLUE, RED, GREEN, YELLOW)):
        company_sticker(f"Sticker{code}", colour)
    happy_hour("Spring", GREEN, *around(5, disc(0, -17, 13, "#FFD9E4")), disc(0, 0, 10, GOLD))
    happy_hour("Summer", BLUE, *around(8, rect(-3, -33, 6, 11, YELLOW, 3)), disc(0, 0, 17, YELLOW))
    happy_hour("Harvest", ORANGE, symbol(EMBLEMS[GREEN], 0, 0, 50, WHITE))
    happy_hour("Winter", "#3B5492", *around(6, rect(-2.5, -31, 5, 31, WHITE, 2.5) + rect(-8, -23, 16, 4, WHITE, 2)))


if __name__ == "__main__":
    main()
