#!/usr/bin/env python3
"""Draws assets/GUI/Icons and assets/GUI/Glyphs. Icons are 64 units square, with y down.

The style lives in `solid`: a navy outline round the whole group, and a shaded lower edge on each of its shapes.
"""

import math
from dataclasses import dataclass
from pathlib import Path

GUI = Path(__file__).resolve().parents[2] / "assets" / "GUI"

NAVY, WHITE, PAPER = "#1E2D55", "#FFFFFF", "#F4F8FE"
GOLD, GOLD_DEEP, GOLD_PALE, ORANGE = "#FFCB35", "#F0A018", "#FFEE9E", "#FF932B"
BLUE, SKY, GREEN, RED, VIOLET, TEAL = "#4AA3F2", "#BDE6FB", "#62C64C", "#FF5C50", "#A474F6", "#2CC2BA"
STEEL, STEEL_DARK, SILVER, WOOD, WOOD_DARK = "#A9B8D2", "#5B6C94", "#DCE5F3", "#EDB66E", "#C4843F"
OUTLINE = 2.6


@dataclass
class Shape:
    geometry: str
    colour: str
    width: float = 0  # Of a line; a shape without one is filled.

    def draw(self, colour=None, grown=0, extra=""):
        colour = colour or self.colour
        width = self.width + 2 * grown
        stroke = f' stroke="{colour}" stroke-width="{width:g}"' if width else ""
        return f'<{self.geometry} fill="{"none" if self.width else colour}"{stroke}{extra}/>'

    def __str__(self):
        return self.draw()


def box(x, y, width, height, radius, colour):
    return Shape(f'rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}"', colour)


def disc(x, y, radius, colour, width=0):
    return Shape(f'circle cx="{x:g}" cy="{y:g}" r="{radius:g}"', colour, width)


def oval(x, y, across, down, colour):
    return Shape(f'ellipse cx="{x:g}" cy="{y:g}" rx="{across:g}" ry="{down:g}"', colour)


def path(data, colour, width=0):
    return Shape(f'path d="{data}"', colour, width)


def radial(x, y, spokes):
    """The outline through (degrees clockwise from the top, radius) pairs."""
    points = (f"{x + r * math.sin(math.radians(a)):.1f} {y - r * math.cos(math.radians(a)):.1f}" for a, r in spokes)
    return "M" + "L".join(points) + "Z"


def star(x, y, outer, inner, colour, points=5):
    return path(radial(x, y, [(i * 180 / points, inner if i % 2 else outer) for i in range(2 * points)]), colour)


def darker(colour):
    channels = (int(colour[i : i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(c * 0.8 + tint):02X}" for c, tint in zip(channels, (4, 2, 18)))


def shaded(shape):
    if shape.width:
        return str(shape)
    name = "c%x" % (sum(i * ord(letter) for i, letter in enumerate(shape.geometry, 1)))
    lit = shape.draw(extra=' transform="translate(-.6 -3)"')
    clip = f'<clipPath id="{name}"><{shape.geometry}/></clipPath>'
    return f'{clip}{shape.draw(darker(shape.colour))}<g clip-path="url(#{name})">{lit}</g>'


def solid(*shapes):
    return group(*(shape.draw(NAVY, OUTLINE) for shape in shapes), *map(shaded, shapes))


def group(*parts):
    return "\n".join(map(str, parts))


def placed(part, x, y, scale=1, turn=0):
    """Puts the middle of a 64-unit drawing at a point."""
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g}) translate(-32 -32)">{part}</g>'


def gleam(data, width=3):
    return path(data, WHITE, width).draw(extra=' opacity=".7"')


def save(name, drawing, width=64, height=64):
    file = GUI / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'stroke-linejoin="round" stroke-linecap="round">\n{drawing}\n</svg>\n'
    )


DROP = "M32 12C39 22 46 29 46 37A14 14 0 0 1 18 37C18 29 25 22 32 12Z"
FLAME = "M33 11C35 21 46 26 46 37A14 14 0 0 1 18 37C18 32 20 28 24 24C25 28 26 30 28 31C27 23 28 17 33 11Z"
LEAF = "M48 15C49 34 44 47 30 47C21 47 17 41 17 35C17 22 31 17 48 15Z"
BOLT = "M37 11L18 36H30L27 53L46 27H34Z"
ARROW_UP = "M32 7L56 33H43V56H21V33H8Z"
SPARKLE = "M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2Z"
SHIELD = "M32 5C40 10 47 11 55 11V30C55 44 46 54 32 59C18 54 9 44 9 30V11C17 11 24 10 32 5Z"
CHECK = "M14 34L27 46L50 19"


def wheel(x, y, radius=6):
    return group(disc(x, y, radius + 1.5, NAVY), disc(x, y, radius * 0.5, SILVER))


def coin():
    return group(
        solid(disc(32, 32, 26, GOLD)),
        disc(32, 31, 18, GOLD_DEEP),
        star(32, 32, 13, 6.6, GOLD_PALE).draw(grown=1),
        gleam("M12.5 23A21.5 21.5 0 0 1 23 11.5"),
    )


def gem():
    return group(
        solid(path("M18 11H46L59 27L32 57L5 27Z", "#8B4FE8")),
        path("M18 11L22 27H5Z", "#C9A4FF"),
        path("M18 11H32L22 27Z", "#B182FA"),
        path("M32 11L42 27H22Z", "#E3CEFF"),
        path("M32 11H46L42 27Z", "#B182FA"),
        path("M46 11L59 27H42Z", "#9C66F2"),
        path("M22 27H42L32 57Z", "#AC7AF8"),
        path("M42 27H59L32 57Z", "#6F38CC"),
        placed(path(SPARKLE, WHITE), 19, 20, 0.22),
    )


def medal(colour, emblem, *details):
    rim = path(radial(32, 32, [(i * 60, 25) for i in range(6)]), colour, 7)
    return group(
        rim.draw(NAVY, OUTLINE),
        rim.draw(darker(colour)),
        path(radial(32, 31, [(i * 60, 22) for i in range(6)]), colour).draw(grown=3),
        placed(group(path(emblem, NAVY).draw(grown=2.2), path(emblem, WHITE), *details), 32, 31.5, 0.86),
    )


def corner_mark(drawing, mark):
    return group(placed(drawing, 29, 29, 0.88), placed(mark, 48, 48, 0.5))


def arrow(colour=GREEN):
    return group(solid(path(ARROW_UP, colour)), gleam("M20 27L31 15"))


def crate(colour=WOOD):
    dark = darker(colour)
    return group(
        solid(box(9, 9, 46, 46, 6, colour)),
        box(17, 16, 30, 29, 2, dark),
        path("M19 43L45 18", colour, 7),
        *(disc(x, y, 1.4, darker(dark)) for x in (13.5, 50.5) for y in (13.5, 48)),
    )


def container(colour=RED):
    ribs = (path(f"M{x} 24V39", darker(colour), 3.4) for x in range(14, 51, 9))
    return group(solid(box(4, 16, 56, 33, 4, colour)), *ribs)


def truck(load=BLUE, cab=RED):
    return group(
        solid(box(4, 13, 34, 33, 4, load), path("M40 21H50Q53 21 54 24L60 34V46H40Z", cab), box(4, 43, 56, 6, 2, STEEL_DARK)),
        path("M39 21V43", NAVY, 2),
        path("M44 25H50.5L55 34H44Z", SKY),
        gleam("M10 19H22"),
        wheel(16, 49),
        wheel(48, 49),
    )


def ship():
    return group(
        solid(box(9, 15, 16, 24, 2, WHITE), box(13, 7, 7, 9, 1, STEEL_DARK)),
        box(12, 19, 10, 5, 1.5, BLUE),
        solid(box(29, 25, 11, 14, 1, GREEN), box(42, 25, 11, 14, 1, GOLD), box(35, 14, 12, 10, 1, BLUE)),
        solid(path("M4 36H60L52 54H11Z", RED)),
        *(disc(x, 42, 1.8, WHITE) for x in (20, 30, 40)),
        solid(path("M6 54Q12 50 19 54T32 54T45 54T58 54", SKY, 4.5)),
    )


def train():
    return group(
        solid(path("M20 50L13 59M44 50L51 59", STEEL, 3.5)),
        solid(path("M12 20Q12 5 27 5H37Q52 5 52 20V45Q52 52 45 52H19Q12 52 12 45Z", GREEN)),
        box(17, 15, 30, 16, 4, NAVY),
        box(19, 17, 26, 12, 2.5, SKY),
        gleam("M24 26L29 20", 2.5),
        box(27, 8.5, 10, 3.4, 1.7, GOLD_PALE),
        *(group(disc(x, 40, 5, NAVY), disc(x, 40, 3.4, GOLD_PALE)) for x in (21, 43)),
    )


def crane():
    return group(
        path("M48 18V33M7 13L20 4L54 13", NAVY, 2.6),
        solid(box(15, 7, 10, 47, 1, ORANGE), box(5, 12, 54, 9, 2, GOLD), box(7, 51, 26, 8, 2, STEEL_DARK)),
        path("M17 25L23 31L17 37L23 43L17 48", darker(darker(ORANGE)), 2),
        solid(box(39, 35, 18, 17, 2.5, BLUE)),
        path("M44 40V45M52 40V45", darker(BLUE), 2.6),
    )


def conveyor():
    belt = group(solid(box(4, 39, 56, 17, 8.5, STEEL_DARK)), *(disc(x, 47, 3.8, SILVER) for x in (13, 26, 38, 51)))
    return group(belt, placed(crate(), 32, 22, 0.66))


def hall(wall, roof, door):
    return group(
        solid(box(9, 22, 46, 35, 2, wall), path("M6 26L32 10L58 26", roof, 7)),
        box(18, 31, 28, 26, 2, NAVY),
        door,
    )


def drone():
    return group(
        solid(path("M13 19V26H51V19M24 42L20 52M40 42L44 52", STEEL, 3.6), path("M4 16H23M41 16H60", SKY, 3.4)),
        solid(box(17, 22, 30, 23, 11, ORANGE)),
        disc(32, 33, 7, NAVY),
        disc(32, 33, 4.4, SKY),
        disc(30.5, 31.5, 1.5, WHITE),
    )


def dial(colour, hands):
    return group(solid(disc(32, 32, 26, colour)), disc(32, 31.5, 19.5, WHITE), path(hands, NAVY, 4.2))


def hourglass():
    return group(
        solid(path("M17 10H47C47 24 38 27 37 32C38 37 47 40 47 54H17C17 40 26 37 27 32C26 27 17 24 17 10Z", SKY)),
        path("M22 20H42L32 31Z M20 52Q22 44 32 40Q42 44 44 52Z", GOLD_DEEP),
        solid(box(12, 5, 40, 8, 3, WOOD), box(12, 51, 40, 8, 3, WOOD)),
    )


def padlock(shackle, colour):
    return group(
        solid(path(shackle, SILVER, 6.5)),
        solid(box(11, 27, 42, 31, 8, colour)),
        disc(32, 39, 4.6, NAVY),
        path("M32 40V48", NAVY, 4.2),
        gleam("M17 34V39"),
    )


def gear():
    teeth = [(i * 45 + a, r) for i in range(8) for a, r in ((-15, 20), (-9, 27.5), (9, 27.5), (15, 20))]
    return group(solid(path(radial(32, 32, teeth), STEEL)), disc(32, 31.5, 10.5, NAVY), disc(32, 31.5, 7.5, WHITE))


def big_star(colour=GOLD):
    outline = star(32, 34, 25, 13, colour)
    return group(outline.draw(NAVY, 3 + OUTLINE), outline.draw(darker(colour), 3), star(31.7, 32.6, 23.5, 12, colour).draw(grown=2.8))


def rainbow():
    colours = (RED, GOLD, GREEN, BLUE)
    arcs = (path(f"M{32 - r} 44A{r} {r + 5} 0 0 1 {32 + r} 44", c, 5.4) for r, c in zip((25, 20, 15, 10), colours))
    clouds = (solid(disc(x - 4, 48, 6, WHITE), disc(x + 1, 45, 7, WHITE), disc(x + 6, 49, 5, WHITE)) for x in (13, 50))
    return group(solid(*arcs), *clouds)


def warning():
    outline = path("M32 10L56 52H8Z", GOLD)
    return group(outline.draw(NAVY, 4 + OUTLINE), outline.draw(GOLD_DEEP, 4), placed(outline.draw(grown=4), 32, 30, 0.95), exclamation(NAVY))


def exclamation(colour):
    return group(path("M32 22V36", colour, 6), disc(32, 46, 3.5, colour))


def round_sign(colour, mark):
    return group(solid(disc(32, 32, 27, colour)), mark)


def gauge():
    return group(
        solid(path("M10 52A27 27 0 1 1 54 52Z", WHITE)),
        path("M14 42A19 19 0 0 1 19 23", GREEN, 6),
        path("M26 18.5A19 19 0 0 1 38 18.5", GOLD, 6),
        path("M45 23A19 19 0 0 1 50 42", RED, 6),
        path("M32 40L42 27", NAVY, 4.4),
        disc(32, 40, 5, NAVY),
    )


def icons():
    alert = round_sign(RED, placed(exclamation(WHITE), 32, 29, 1.2))
    plus = round_sign(GREEN, path("M32 18V44M19 31H45", WHITE, 8))
    onwards = placed(arrow(), 32, 32, 1, 90)
    shutter = group(box(20.5, 33.5, 23, 12, 1, SILVER), path("M22 37.5H42M22 41.5H42", STEEL, 1.5))
    stock = group(*(box(x, y, 10, 9, 1.5, c) for x, y, c in ((21, 46, RED), (33, 46, GREEN), (27, 35.5, GOLD))))
    return {
        "Icon_SC": coin(),
        "Icon_SC_Boosted": corner_mark(coin(), arrow()),
        "Icon_HC": gem(),
        "Icon_HC_Boosted": corner_mark(gem(), arrow()),
        "Icon_CA": medal("#79B1E2", DROP, path("M25 37A7 7 0 0 0 31 44", "#79B1E2", 3)),
        "Icon_CB": medal("#FF5449", FLAME, path("M32 34C36 38 38 40 38 43A6 5.5 0 0 1 26 43C26 40 29 38 32 34Z", "#FF5449")),
        "Icon_CC": medal("#6DBF53", LEAF, path("M17 50Q25 36 37 27", NAVY, 3)),
        "Icon_CD": medal("#FCDA52", BOLT),
        "Icon_Coins": group(placed(coin(), 32, 20, 0.62), placed(coin(), 19, 42, 0.62), placed(coin(), 44, 43, 0.66)),
        "Icon_Gems": group(placed(gem(), 18, 24, 0.55, -18), placed(gem(), 46, 23, 0.55, 18), placed(gem(), 32, 40, 0.78)),
        "Icon_Star": group(big_star(), gleam("M28 23L31 16")),
        "Icon_StarEmpty": star(32, 34, 25, 13, "#B4C2DB").draw(grown=4),
        "Icon_Reputation": group(
            solid(path("M20 34L13 56L22 54L27 61L32 42L37 61L42 54L51 56L44 34Z", RED)),
            solid(star(32, 27, 23, 20, GOLD, 12)),
            disc(32, 26.5, 15, BLUE),
            star(32, 27, 10, 5, WHITE).draw(grown=0.8),
        ),
        "Icon_Gift": group(
            solid(path("M32 19C26 3 10 8 18 18M32 19C38 3 54 8 46 18", GOLD, 5)),
            solid(box(11, 28, 42, 30, 4, RED)),
            solid(box(7, 19, 50, 13, 3.5, RED)),
            box(27, 19, 10, 13, 0, GOLD),
            box(27, 34.6, 10, 23.4, 0, GOLD),
        ),
        "Icon_Trophy": group(
            solid(path("M17 14H8Q7 30 21 31M47 14H56Q57 30 43 31", GOLD_DEEP, 4)),
            solid(box(28, 36, 8, 15, 0, GOLD_DEEP), path("M16 7H48V23A16 17 0 0 1 16 23Z", GOLD), box(18, 49, 28, 10, 3, WOOD_DARK)),
            star(32, 22, 8.5, 4.2, WHITE),
        ),
        "Icon_Objectives": group(
            solid(box(10, 9, 44, 50, 6, WOOD)),
            box(15, 15, 34, 37, 3, WHITE),
            solid(box(23, 5, 18, 10, 3.5, STEEL)),
            path("M19.5 27L23 30.5L28 24M19.5 41L23 44.5L28 38", GREEN, 3.4),
            path("M33 28H44M33 42H44", STEEL, 3.4),
        ),
        "Icon_Map": group(
            solid(path("M5 19L23 13L41 19L59 13V51L41 57L23 51L5 57Z", "#9BDB78")),
            path("M23 13L41 19V57L23 51Z", "#7CC8F2"),
            path("M11 47Q20 36 29 42T42 38", WHITE, 2.8).draw(extra=' stroke-dasharray="1 5.5"'),
            placed(pin(), 42, 21, 0.64),
        ),
        "Icon_Pin": pin(),
        "Icon_Settings": gear(),
        "Icon_Overview": group(
            solid(box(6, 35, 13, 22, 3, BLUE), box(25.5, 22, 13, 35, 3, GOLD), box(45, 8, 13, 49, 3, GREEN)),
            gleam("M49.5 13V22", 2.6),
        ),
        "Icon_Lock": padlock("M21 28V20A11 11 0 0 1 43 20V28", GOLD),
        "Icon_Unlock": padlock("M21 28V17A11 11 0 0 1 42.5 14", GREEN),
        "Icon_Clock": dial(BLUE, "M32 20V32L41 37"),
        "Icon_Hourglass": hourglass(),
        "Icon_Video": group(
            solid(box(5, 11, 54, 43, 9, WHITE)),
            *(box(x, y, 4.5, 5, 1.3, STEEL_DARK) for x in (9, 50.5) for y in (18, 28.5, 39)),
            path("M26 22L41 31L26 40Z", VIOLET).draw(grown=2.4),
        ),
        "Icon_Boost": placed(
            group(
                solid(path("M25 47Q25 58 32 66Q39 58 39 47Z", GOLD), path("M22 30L11 44V52L24 46H40L53 52V44L42 30Z", RED)),
                solid(path("M32 -1C46 10 46 32 41 48H23C18 32 18 10 32 -1Z", WHITE)),
                path("M32 -1Q38 4 40.5 11H23.5Q26 4 32 -1Z", RED),
                disc(32, 24, 7, NAVY),
                disc(32, 24, 4.6, BLUE),
            ),
            32, 32, 0.98, 45,
        ),
        "Icon_Rainbow": rainbow(),
        "Icon_Upgrade": arrow(),
        "Icon_Warning": warning(),
        "Icon_Info": round_sign(BLUE, placed(exclamation(WHITE), 32, 33, 1, 180)),
        "Icon_Done": round_sign(GREEN, placed(path(CHECK, WHITE, 10), 32, 31, 0.72)),
        "Icon_Heart": group(
            solid(path("M32 57C14 45 5 35 5 23A14.5 14.5 0 0 1 32 16A14.5 14.5 0 0 1 59 23C59 35 50 45 32 57Z", RED)),
            gleam("M12 23A8 8 0 0 1 19 15"),
        ),
        "Icon_Music": solid(path("M22 12L55 5V45H49V19L28 23.5V50H22Z", VIOLET), oval(18, 50, 10, 8, VIOLET), oval(45, 45, 10, 8, VIOLET)),
        "Icon_Sound": group(
            solid(path("M6 23H17L33 9V55L17 41H6Z", BLUE)),
            solid(path("M42 24Q47 32 42 40M50 15Q62 32 50 49", GOLD, 3.6)),
        ),
        "Icon_Bell": group(
            solid(disc(32, 52, 7, GOLD_DEEP), disc(32, 9, 4, GOLD_DEEP)),
            solid(path("M8 50Q15 41 15 28A17 18 0 0 1 49 28Q49 41 56 50Z", GOLD)),
            gleam("M21.5 28Q22 20 27 17"),
        ),
        "Icon_Globe": round_sign(BLUE, path("M32 7C16 18 16 45 32 56C48 45 48 18 32 7V56M9 23H55M9 40H55", WHITE, 2.6)),
        "Icon_Shield": group(solid(path(SHIELD, TEAL)), placed(path(CHECK, WHITE, 10), 32, 30, 0.62)),
        "Icon_Wrench": placed(
            group(solid(box(26, 22, 12, 42, 6, STEEL), path("M26 1V14H38V1A15.5 15.5 0 1 1 26 1Z", STEEL)), disc(32, 56, 2.6, NAVY)),
            32, 32, 0.98, 45,
        ),
        "Icon_Moon": group(
            solid(path("M28 7A26 26 0 1 0 56 39A21 21 0 0 1 28 7Z", GOLD)),
            placed(solid(path(SPARKLE, WHITE)), 47, 17, 0.4),
        ),
        "Icon_Exit": group(solid(box(8, 6, 32, 52, 4, WOOD)), box(14, 12, 20, 38, 2, WOOD_DARK), placed(arrow(RED), 43, 32, 0.66, 90)),
        "Icon_Truck": truck(),
        "Icon_SpecialTruck": group(truck(VIOLET, GOLD), star(21, 30, 9, 4.5, WHITE).draw(grown=0.6)),
        "Icon_Ship": ship(),
        "Icon_Train": train(),
        "Icon_Crane": crane(),
        "Icon_Conveyor": conveyor(),
        "Icon_Storage": group(placed(crate(RED), 17, 46, 0.56), placed(crate(GREEN), 47, 46, 0.56), placed(crate(BLUE), 32, 18, 0.56)),
        "Icon_LogisticsCentre": hall(PAPER, BLUE, stock),
        "Icon_Drone": drone(),
        "Icon_Crate": crate(),
        "Icon_Container": container(),
        "Stats/Departure": corner_mark(dial(BLUE, "M32 20V32L41 37"), onwards),
        "Stats/Capacity": corner_mark(crate(), plus),
        "Stats/Capacity_Truck": group(placed(truck(), 31, 36, 0.92), placed(plus, 19, 17, 0.48)),
        "Stats/Capacity_Gates": corner_mark(hall(PAPER, ORANGE, shutter), plus),
        "Stats/CraneArm": crane(),
        "Stats/DurationProcess": hourglass(),
        "Stats/Multiplier": group(solid(star(32, 32, 28, 23, ORANGE, 10)), path("M23 22L41 40M41 22L23 40", WHITE, 7)),
        "Stats/Reward": corner_mark(coin(), plus),
        "Stats/Speed": gauge(),
        "Warnings/Icon_Indicator_Container": corner_mark(container(BLUE), alert),
        "Warnings/Icon_Indicator_Crate": corner_mark(crate(), alert),
        "Warnings/Icon_Crane_Idle": corner_mark(crane(), round_sign(RED, path("M22 19H42L22 43H42", WHITE, 7))),
        "Warnings/Icon_Bottleneck": corner_mark(conveyor(), alert),
    }


def pin():
    return group(solid(path("M32 59C20 45 12 36 12 25A20 20 0 0 1 52 25C52 36 44 45 32 59Z", RED)), disc(32, 24, 8, WHITE))


def glyphs():
    chevron = path("M24 12L44 32L24 52", WHITE, 11)
    pointer = path("M32 54V12M13 30L32 11L51 30", WHITE, 11)
    fade = '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">{}</radialGradient>'.format(
        "".join(f'<stop offset="{at}" stop-color="#FFF" stop-opacity="{alpha}"/>' for at, alpha in ((0, 1), (0.35, 0.7), (0.7, 0.2), (1, 0)))
    )
    rays = "".join(radial(32, 32, [(0, 0), (i * 30 - 7.5, 34), (i * 30 + 7.5, 34)]) for i in range(12))
    return {
        "Close": path("M14 14L50 50M50 14L14 50", WHITE, 13),
        "Check": path(CHECK, WHITE, 12),
        "Plus": path("M32 11V53M11 32H53", WHITE, 13),
        "Minus": path("M11 32H53", WHITE, 13),
        **{name: placed(chevron, 32, 32, 1, 90 * i) for i, name in enumerate(("Right", "Down", "Left", "Up"))},
        "ArrowUp": pointer,
        "ArrowRight": placed(pointer, 32, 32, 1, 90),
        "Play": path("M19 12L52 32L19 52Z", WHITE).draw(grown=4),
        "Forward": path("M8 16L29 32L8 48ZM36 16L57 32L36 48Z", WHITE).draw(grown=3),
        "Question": group(path("M19 21C19 5 46 5 46 21C46 31 32 30 32 40", WHITE, 10), disc(32, 55, 6, WHITE)),
        "Tip": path("M0 0H64L37 58Q32 67 27 58Z", WHITE),
        "Sparkle": path(SPARKLE, WHITE),
        "Glow": fade + str(disc(32, 32, 32, "url(#fade)")),
        "Rays": fade + str(path(rays, "url(#fade)")),
        "Spinner": group(disc(32, 32, 24, WHITE, 9).draw(extra=' opacity=".3"'), path("M32 8A24 24 0 0 1 56 32", WHITE, 9)),
    }


if __name__ == "__main__":
    for folder, drawings in (("Icons", icons()), ("Glyphs", glyphs())):
        for name, drawing in drawings.items():
            save(f"{folder}/{name}", drawing)
