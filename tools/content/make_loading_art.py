#!/usr/bin/env python3
"""Draws the logo and the toy harbour of the loading screen into assets/LoadingScreen/."""

import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "LoadingScreen"

NAVY, WHITE, GLASS, STEEL, TYRE = "#1E2D55", "#FFFFFF", "#BFE9FF", "#8593B3", "#2B3556"
BLUE, RED, GREEN, YELLOW, ORANGE = "#4FA3EC", "#FF5449", "#6DBF53", "#FCDA52", "#FF9A2E"
GRASS, EARTH, ROAD, QUAY, WATER, WOOD = "#8FD75F", "#C08552", "#66729A", "#E6E3DC", "#39B7EE", "#A9703F"


def mix(colour, other, share):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lit(colour):
    return mix(colour, WHITE, 0.2)


def shaded(colour, share=0.26):
    return mix(colour, NAVY, share)


def save(name, view_box, elements):
    body = "\n".join(elements)
    (FOLDER / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}" stroke-linejoin="round" '
        f'stroke-linecap="round">\n{body}\n</svg>\n')


class Drawing:
    """An isometric picture: x runs to the lower right, y to the lower left, z up. What is drawn later is in front."""

    UNIT = 14

    def __init__(self):
        self.elements = []

    def project(self, x, y, z):
        return (x - y) * 0.866 * self.UNIT, ((x + y) * 0.5 - z) * self.UNIT

    def points(self, corners):
        return " ".join("{:.1f},{:.1f}".format(*self.project(*corner)) for corner in corners)

    def face(self, colour, *corners, opacity=None):
        paint = f'opacity="{opacity}"' if opacity else f'stroke="{colour}" stroke-width="1"'
        self.elements.append(f'<polygon points="{self.points(corners)}" fill="{colour}" {paint}/>')

    def line(self, colour, width, *corners):
        self.elements.append(
            f'<polyline points="{self.points(corners)}" fill="none" stroke="{colour}" stroke-width="{width}"/>')

    def flat(self, x, y, z, length, depth, colour, opacity=None):
        self.face(colour, (x, y, z), (x + length, y, z), (x + length, y + depth, z), (x, y + depth, z), opacity=opacity)

    def left(self, x, y, z, length, height, colour):
        self.face(colour, (x, y, z), (x + length, y, z), (x + length, y, z + height), (x, y, z + height))

    def right(self, x, y, z, depth, height, colour):
        self.face(colour, (x, y, z), (x, y + depth, z), (x, y + depth, z + height), (x, y, z + height))

    def box(self, x, y, z, length, depth, height, colour, top=None):
        self.left(x, y + depth, z, length, height, colour)
        self.right(x + length, y, z, depth, height, shaded(colour))
        self.flat(x, y, z + height, length, depth, top or lit(colour))

    def shadow(self, x, y, length, depth, z=0):
        self.flat(x, y - 0.2, z, length + 0.9, depth + 0.4, NAVY, opacity=0.17)

    def wheel(self, x, y, z, radius, along_x=True):
        for size, colour in ((radius, TYRE), (radius * 0.45, QUAY)):
            ring = [(size * math.cos(i * math.pi / 8), size * math.sin(i * math.pi / 8)) for i in range(16)]
            self.face(colour, *[(x + u, y, z + v) if along_x else (x, y + u, z + v) for u, v in ring])

    def ball(self, x, y, z, radius, colour):
        cx, cy = self.project(x, y, z)
        self.elements.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{radius * self.UNIT:.1f}" fill="{colour}"/>')

    def pyramid(self, x, y, z, half, height, colour):
        tip = (x, y, z + height)
        self.face(colour, (x - half, y + half, z), (x + half, y + half, z), tip)
        self.face(shaded(colour), (x + half, y + half, z), (x + half, y - half, z), tip)


def container(d, x, y, z, colour, along_x=True):
    length, depth = (3.4, 1.7) if along_x else (1.7, 3.4)
    d.box(x, y, z, length, depth, 1.6, colour)
    for rib in range(1, 7):
        u, v = (x + rib * 0.486, y + depth) if along_x else (x + length, y + rib * 0.486)
        d.line(shaded(colour, 0.16 if along_x else 0.4), 1.7, (u, v, z + 0.28), (u, v, z + 1.32))


def crate(d, x, y, z, colour):
    d.box(x, y, z, 1.4, 1.4, 1.3, colour)
    d.flat(x + 0.55, y, z + 1.3, 0.3, 1.4, mix(colour, WHITE, 0.7))
    d.left(x + 0.55, y + 1.4, z, 0.3, 1.3, mix(colour, WHITE, 0.6))


def tree(d, x, y, z=0, size=1.0):
    d.shadow(x - 0.7 * size, y - 0.5 * size, 1.1 * size, size, z)
    d.box(x - 0.17, y - 0.17, z, 0.34, 0.34, 0.9, WOOD)
    for level, (half, colour) in enumerate(((0.95, "#35A35A"), (0.75, "#45B45F"), (0.52, "#5CC466"))):
        d.pyramid(x, y, z + (0.8 + level * 0.85) * size, half * size, 1.8 * size, colour)


def draw_ground(d):
    d.box(0, 0, -3.6, 24, 24, 1.3, shaded(EARTH, 0.14))
    d.box(0, 0, -2.3, 24, 16, 1.8, EARTH)
    d.box(0, 0, -0.5, 24, 16, 0.5, "#72C24B", GRASS)
    d.left(0, 16, -0.9, 24, 0.9, "#B4B6C2")
    for x in range(1, 24, 2):
        d.line("#9A9FB3", 1.2, (x, 16, -0.1), (x, 16, -0.9))
    d.box(0, 16, -2.3, 24, 8, 1.4, "#2A9CE3", WATER)
    d.flat(0, 16, -0.9, 24, 0.45, "#A5E6FC")
    for x, y in ((1.2, 21), (2.4, 22.8), (21, 22.6), (17.5, 23.1), (21.4, 17.7), (8, 23.2), (1, 18.2)):
        d.line("#A5E6FC", 2.4, (x, y, -0.9), (x + 1.4, y, -0.9))
    for x, y, z in ((24, 3, -1.6), (24, 9.5, -1.9), (24, 13, -1.4), (24, 6.4, -3.1), (24, 19, -3.2)):
        d.right(x, y, z, 1.1, 0.4, shaded(EARTH, 0.42))

    d.flat(0, 11.4, 0, 19.2, 4.6, QUAY)
    d.flat(1, 5, 0, 13, 3, QUAY)
    d.flat(0, 7.6, 0, 19.2, 3.8, ROAD)
    for x in range(1, 19, 3):
        d.flat(x, 9.4, 0, 1.4, 0.18, WHITE)
    for x in range(0, 19, 2):
        d.flat(x, 15.6, 0, 1, 0.4, YELLOW)
    d.flat(20, 3, 0, 3, 12.6, "#CFC6B6")
    for step in range(15):
        d.flat(20.3, 3.4 + step * 0.8, 0, 2.4, 0.34, WOOD)
    for x in (20.8, 22.2):
        d.line(STEEL, 2.4, (x, 3, 0.05), (x, 15.2, 0.05))


def draw_depot(d):
    tree(d, 1.3, 1.2, size=1.25)
    d.shadow(3, 1, 10, 4.6)
    d.box(3, 1, 0, 10, 4.6, 4, "#FFF3DC")
    d.face(shaded("#FFF3DC"), (13, 1, 4), (13, 5.6, 4), (13, 3.3, 5.5))
    d.face(shaded(RED, 0.2), (2.7, 0.7, 3.9), (13.3, 0.7, 3.9), (13.3, 3.3, 5.6), (2.7, 3.3, 5.6))
    d.face(RED, (2.7, 3.3, 5.6), (13.3, 3.3, 5.6), (13.3, 5.9, 3.9), (2.7, 5.9, 3.9))
    for seam in range(1, 9):
        d.line(lit(RED), 1.5, (2.7 + seam * 1.18, 3.3, 5.6), (2.7 + seam * 1.18, 5.9, 3.9))
    for x, colour in ((3.8, GREEN), (6.9, YELLOW), (10, BLUE)):
        d.left(x, 5.6, 0, 2.2, 2.7, colour)
        for slat in range(1, 5):
            d.line(shaded(colour, 0.18), 1.2, (x, 5.6, slat * 0.54), (x + 2.2, 5.6, slat * 0.54))
    for y in (1.7, 3.7):
        d.right(13, y, 1.8, 1.2, 1.3, GLASS)
    tree(d, 15.3, 1.5, size=1.2)
    tree(d, 17.3, 3.4)
    d.shadow(14.3, 5.4, 2.9, 1.4)
    for x, z, colour in ((14.3, 0, GREEN), (15.8, 0, RED), (15, 1.3, YELLOW)):
        crate(d, x, 5.4, z, colour)


def draw_railway(d):
    d.box(19, 0, 0, 5, 3.4, 3.5, "#C5C3CE")
    d.box(18.9, 0, 3.5, 5.1, 3.5, 0.4, "#72C24B", GRASS)
    arch = [(21.5 + 1.45 * math.cos(i * math.pi / 8), 3.4, 1.7 + 1.45 * math.sin(i * math.pi / 8)) for i in range(9)]
    d.face(NAVY, (20.05, 3.4, 0), (22.95, 3.4, 0), *arch)
    tree(d, 20.4, 1.2, 3.9, 0.9)
    tree(d, 22.6, 1.9, 3.9, 0.7)

    d.shadow(20.6, 4.6, 1.8, 9.6)
    for y in (4.6, 9.4):
        d.box(20.6, y, 0.45, 1.8, 4.4, 0.4, TYRE)
    container(d, 20.65, 5.1, 0.85, ORANGE, along_x=False)
    d.box(20.6, 9.5, 0.85, 1.8, 1.6, 2.2, BLUE)
    d.left(20.85, 11.1, 2.2, 1.3, 0.6, GLASS)
    d.right(22.4, 9.8, 1.9, 1, 0.85, GLASS)
    d.box(20.45, 9.35, 3.05, 2.1, 1.9, 0.22, WHITE)
    d.box(20.75, 11.1, 0.85, 1.5, 2.5, 1.25, BLUE)
    d.right(22.25, 11.1, 1.25, 2.5, 0.22, YELLOW)
    d.box(21.2, 12.5, 2.1, 0.6, 0.6, 0.8, TYRE)
    d.wheel(21.5, 13.6, 1.5, 0.36)
    d.ball(21.5, 13.6, 1.5, 0.27, YELLOW)
    for y in (5.4, 8.2, 10.2, 11.6, 13):
        d.wheel(22.45, y, 0.5, 0.52, along_x=False)
    for z, radius in ((3.5, 0.36), (4.2, 0.5), (5, 0.66)):
        d.ball(21.5, 12.8 - (z - 3.2) * 0.5, z, radius, WHITE)
    d.box(20.5, 15, 0, 2, 0.4, 0.8, RED)


def draw_truck(d, x, y, colour):
    d.shadow(x, y, 6.6, 2)
    d.box(x, y, 0.55, 6.4, 2, 0.4, TYRE)
    d.box(x, y, 0.95, 4.5, 2, 0.25, WHITE)
    for place, load in enumerate((BLUE, YELLOW, GREEN)):
        crate(d, x + 0.05 + place * 1.48, y + 0.3, 1.2, load)
    d.box(x + 4.6, y, 0.7, 1.9, 2, 2.2, colour)
    d.left(x + 5.1, y + 2, 1.8, 1.15, 0.8, GLASS)
    d.right(x + 6.5, y + 0.2, 1.8, 1.6, 0.85, GLASS)
    d.box(x + 6.5, y, 0.5, 0.2, 2, 0.35, QUAY)
    for lamp in (0.15, 1.45):
        d.right(x + 6.5, y + lamp, 1.05, 0.4, 0.3, YELLOW)
    for axle in (0.9, 2.3, 5.4):
        d.wheel(x + axle, y + 2.05, 0.6, 0.62)


def draw_crane(d, x, y):
    height = 11.5
    d.shadow(x - 0.5, y - 0.5, 2.3, 2.3)
    d.box(x - 0.5, y - 0.5, 0, 2.3, 2.3, 0.7, STEEL)
    d.box(x, y, 0.7, 1.3, 1.3, height - 0.7, YELLOW)
    zigzag = [(0.18 + 0.94 * (i % 2), 0.9 + i * 1.05) for i in range(10)]
    d.line(ORANGE, 2.2, *[(x + u, y + 1.3, z) for u, z in zigzag])
    d.line(shaded(ORANGE, 0.3), 2.2, *[(x + 1.3, y + u, z) for u, z in zigzag])
    d.box(x - 0.1, y - 3.2, height - 1, 1.5, 1.5, 1, STEEL)
    d.box(x + 0.15, y - 3.2, height, 1, 11.4, 0.85, YELLOW)
    d.line(shaded(ORANGE, 0.3), 1.8, *[(x + 1.15, y - 3 + i * 0.73, height + 0.14 + 0.57 * (i % 2)) for i in range(16)])
    d.box(x + 1.15, y, height - 1.2, 1.2, 1.5, 1.4, RED)
    d.left(x + 1.35, y + 1.5, height - 0.7, 0.8, 0.7, GLASS)
    d.right(x + 2.35, y + 0.4, height - 0.7, 0.9, 0.7, GLASS)
    d.pyramid(x + 0.65, y + 0.65, height + 0.85, 0.45, 2.6, ORANGE)
    d.line(NAVY, 1.5, (x + 0.65, y - 2.8, height + 0.85), (x + 0.65, y + 0.65, height + 3.4),
           (x + 0.65, y + 7.4, height + 0.85))

    hook = (x + 0.65, y + 7.2, 6)
    container(d, hook[0] - 1.7, hook[1] - 0.85, 2.8, RED)
    for u in (-1.5, 1.5):
        d.line(NAVY, 1.4, (hook[0] + u, hook[1], 4.4), hook)
    d.line(NAVY, 2, hook, (hook[0], hook[1], height - 0.6))
    d.ball(*hook, 0.26, ORANGE)


def draw_ship(d):
    def outline(z, spread=0.0):
        return [(4 - spread, 17.6 - spread, z), (17.5, 17.6 - spread, z), (20.6 + spread * 2, 19.7, z),
                (17.5, 21.8 + spread, z), (4 - spread, 21.8 + spread, z)]

    d.face("#D6F5FF", *outline(-0.9, 0.4))
    for low, high, colour in ((-0.9, -0.35, RED), (-0.35, 0.9, "#31508F"), (0.9, 1.2, WHITE)):
        bottom, top = outline(low), outline(high)
        for side, dark in ((1, 0.3), (2, 0.16), (3, 0)):
            d.face(shaded(colour, dark), bottom[side], bottom[side + 1], top[side + 1], top[side])
    d.face(WHITE, *outline(1.2))
    d.face("#EBC48D", *outline(1.2, -0.25))
    for x in range(6, 17, 2):
        d.ball(x, 21.8, 0.3, 0.2, GLASS)

    d.box(4.5, 18.2, 1.2, 2.7, 3, 2.7, "#F4F7FC")
    for y in (18.5, 19.4, 20.3):
        d.right(7.2, y, 2.8, 0.65, 0.7, BLUE)
    for x in (4.9, 6):
        d.left(x, 21.2, 2.8, 0.8, 0.7, BLUE)
    d.box(4.35, 18.05, 3.9, 3, 3.3, 0.2, BLUE)
    d.box(4.9, 19.2, 4.1, 1, 1, 0.9, RED)
    d.box(4.9, 19.2, 5, 1, 1, 0.3, TYRE)
    d.shadow(8.5, 19.2, 2.7, 1.4, 1.2)
    for x, y, colour in ((13.5, 17.95, YELLOW), (13.5, 19.75, GREEN)):
        container(d, x, y, 1.2, colour)
    d.line(STEEL, 2, (19, 19.7, 1.2), (19, 19.7, 3.4))
    d.face(YELLOW, (19, 19.7, 3.4), (17.8, 19.7, 3), (19, 19.7, 2.6))


def make_harbour():
    d = Drawing()
    draw_ground(d)
    draw_depot(d)
    draw_truck(d, 10.4, 8.2, RED)
    d.shadow(0.6, 13.2, 3.4, 1.7)
    container(d, 0.6, 13.2, 0, BLUE)
    container(d, 0.6, 13.2, 1.6, YELLOW)
    d.shadow(15.4, 12.4, 2.9, 1.4)
    crate(d, 15.4, 12.4, 0, BLUE)
    crate(d, 16.9, 12.4, 0, RED)
    draw_railway(d)
    draw_ship(d)
    draw_crane(d, 9.6, 12.7)
    save("Harbour", "-300 -90 600 486", d.elements)


# Each letter is its width and the stroke of a round pen. Small letters stand between y = -50 and y = 0.
BOWL = "M50 -25 A25 25 0 1 0 0 -25 A25 25 0 1 0 50 -25 M50 -50 V0"
LETTERS = [
    (84, "M84 -42 A42 42 0 1 0 0 -42 A42 42 0 1 0 84 -42 M54 -22 L84 10"),
    (44, "M0 -50 V-22 A22 22 0 0 0 44 -22 M44 -50 V0"),
    (50, BOWL),
    (46, "M0 -50 L23 -2 M46 -50 L19 12 Q13 27 1 27"),
    (46, "M0 -50 L23 0 L46 -50"),
    (50, BOWL),
    (0, "M0 -84 V0"),
    (52, "M2 -23 L51 -30 A26 27 0 1 0 43 -3"),
]


def make_logo():
    gaps = (26, 26, 24, 23, 22, 27, 26, 0)
    total = sum(width for width, _ in LETTERS) + sum(gaps)
    placed, x = [], -total / 2
    for (width, stroke), gap in zip(LETTERS, gaps):
        middle = x + width / 2
        arc = f"translate({middle:.1f} {middle * middle / 2600:.1f}) rotate({middle / 24:.1f}) translate({-width / 2} 0)"
        placed.append(f'<path transform="{arc}" d="{stroke}"/>')
        x += width + gap

    def pen(group, colour, width, drop, fill="none"):
        return f'<use href="#{group}" y="{drop}" fill="{fill}" stroke="{colour}" stroke-width="{width}"/>'

    elements = ['<defs><g id="quay">', *placed[:4], '</g><g id="vale">', *placed[4:], "</g></defs>"]
    for colour, width, drop in ((WHITE, 54, 2), (WHITE, 54, 10), (NAVY, 40, 2), (NAVY, 40, 10)):
        elements += [pen("quay", colour, width, drop, colour), pen("vale", colour, width, drop, colour)]
    for group, face, edge in (("quay", "#FFD53E", ORANGE), ("vale", WHITE, "#9CCBF5")):
        elements += [pen(group, edge, 17, 4), pen(group, face, 17, 0)]
    save("Logo", "-320 -108 640 180", elements)


def make_cloud():
    puffs = '<circle cx="62" cy="52" r="30"/><circle cx="104" cy="42" r="38"/><circle cx="144" cy="58" r="24"/>' \
            '<rect x="6" y="52" width="188" height="38" rx="19"/>'
    save("Cloud", "0 0 200 98", [f'<g fill="#DDF0FF" transform="translate(0 6)">{puffs}</g>',
                                 f'<g fill="{WHITE}">{puffs}</g>'])


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    make_harbour()
    make_logo()
    make_cloud()
