#!/usr/bin/env python3
"""Draws the world map's sea and its three islands into assets/GUI/WorldMap."""

import random

from make_illustrations import (ASPHALT, BLUE, CONCRETE, GLASS, GOLD, GRASS, GREEN, NAVY, ORANGE, OUTPUT, RED, STEEL,
                                WHITE, WOOD, YELLOW, Picture, dark, rect)

FOLDER = OUTPUT.parent / "WorldMap"
SIDE = 130


def shore(p, land, cliff):
    for spread, opacity in ((16, 0.18), (7, 0.5)):
        foam = rect(-spread, -spread, SIDE + 2 * spread, SIDE + 2 * spread, WHITE, 34 + spread)
        p.decal("top", (0, 0, -13), f'<g opacity="{opacity}">{foam}</g>')
    for depth in range(13, -1, -1):
        colour = land if depth == 0 else dark(land, 0.15) if depth < 4 else cliff if depth < 10 else dark(cliff, 0.14)
        p.decal("top", (0, 0, -depth), rect(0, 0, SIDE, SIDE, colour, 34))
    p.points += [(-118, 0), (118, 0), (0, -40), (0, 150)]


def road(p, y):
    p.decal("top", (0, y, 0), rect(1, 0, SIDE - 2, 19, ASPHALT, 2), *[rect(x, 8.6, 8, 1.8, WHITE) for x in range(8, 120, 15)])


def round_tree(p, x, y, colour):
    p.cylinder(x, y, 0, 1.6, 8, WOOD)
    p.sticker((x, y, 15), 10, f'<circle r="10" fill="{dark(colour, 0.15)}"/><circle cx="-2" cy="-2" r="7.6" fill="{colour}"/>')


def cone(p, x, y, z, radius, height, colour):
    p.sticker((x, y, z), 0, f'<path d="M{-radius} 0Q0 {radius * 0.8} {radius} 0L0 {-height}Z" fill="{colour}"/>',
              f'<path d="M{radius * 0.2} {radius * 0.39}Q{radius * 0.6} {radius * 0.3} {radius} 0L0 {-height}Z" fill="{dark(colour, 0.18)}"/>')


def fir(p, x, y):
    for z, radius, colour in ((2, 9, "#2F8F6B"), (9, 7, "#3FA67C"), (16, 4.5, WHITE)):
        cone(p, x, y, z, radius, radius * 2, colour)


def palm(p, x, y):
    leaves = "".join(f'<path transform="rotate({angle})" d="M0 0Q8-9 17 2Q8-3 0 0Z" fill="#4FAE4A" stroke="#4FAE4A" stroke-width="2"/>'
                     for angle in (-50, -5, 35))
    p.sticker((x, y, 24), 16, f'<path d="M-3 24Q-4 10 0 0" fill="none" stroke="{WOOD}" stroke-width="3.6"/>', leaves,
              f'<g transform="scale(-1 1)">{leaves}</g>')


def warehouse(p, x, y, length, roof):
    p.shadow(x + 2, y + 2, length + 4, 32)
    p.box(x, y, 0, length, 30, 22, WHITE)
    p.decal("left", (x, y + 30, 22), *[rect(door, 8, 11, 14, STEEL, 1) for door in range(5, length - 12, 16)])
    p.decal("right", (x + length, y + 30, 22), rect(5, 6, 20, 6, GLASS))
    p.box(x - 1, y - 1, 23, length + 2, 32, 3, roof)
    p.decal("top", (x, y, 26), *[rect(pane, 8, 7, 14, GLASS) for pane in range(7, length - 8, 14)])


def lorry(p, x, y, colour, load):
    p.box(x, y, 3, 26, 10, 2, NAVY)
    p.crate(x + 3, y, 6, 10, load)
    p.box(x + 17, y, 4, 10, 10, 12, colour)
    p.decal("left", (x + 17, y + 10, 16), rect(3, 1.5, 6, 4.5, GLASS, 1))
    p.decal("right", (x + 27, y + 10, 16), rect(1, 1.5, 8, 4.5, GLASS, 1))
    for axle in (5, 21):
        p.wheel(x + axle, y + 12, 3)


def clover_vale(p):
    shore(p, GRASS, "#C9A06B")
    road(p, 66)
    p.decal("top", (24, 24, 0), rect(0, 0, 84, 43, CONCRETE, 4))
    round_tree(p, 16, 18, GREEN)
    round_tree(p, 10, 44, "#8CCB4E")
    warehouse(p, 28, 18, 54, BLUE)
    round_tree(p, 104, 12, GREEN)
    for x, y, z, colour in ((90, 34, 1, YELLOW), (90, 48, 1, RED), (90, 41, 14, BLUE)):
        p.crate(x, y, z, 11, colour)
    lorry(p, 16, 70, RED, GREEN)
    lorry(p, 78, 70, ORANGE, BLUE)
    p.decal("top", (56, 94, 0), *[rect(0, row * 7, 46, 4, "#F2D66B", 2) for row in range(4)])
    for x, y in ((18, 102), (36, 116), (116, 102)):
        round_tree(p, x, y, GREEN)


def amber_bay(p):
    shore(p, "#F6D9A0", "#E0995A")
    p.decal("top", (14, 26, 0), rect(0, 0, 100, 46, CONCRETE, 6), rect(22, 46, 84, 48, "#4CB7E8", 12))
    for level, colour in enumerate((RED, WHITE, RED, WHITE)):
        p.cylinder(20, 16, level * 10, 8 - level * 0.7, 10, colour)
    p.cylinder(20, 16, 40, 4.4, 7, YELLOW)
    cone(p, 20, 16, 47, 8, 10, RED)
    palm(p, 70, 10)
    palm(p, 106, 16)
    for x, y, z, colour in ((22, 46, 1, BLUE), (80, 32, 1, GREEN), (80, 48, 1, RED), (80, 40, 13, YELLOW)):
        p.container(x, y, z, 26, 11, 10, colour)
    p.box(60, 58, 1, 6, 6, 44, GOLD)
    p.box(46, 88, -1, 62, 20, 8, NAVY)
    p.box(48, 90, 8, 12, 16, 16, WHITE)
    p.decal("left", (48, 106, 24), rect(2, 3, 8, 4, GLASS, 1))
    p.container(66, 92, 8, 20, 12, 10, RED)
    p.container(88, 92, 8, 18, 12, 10, BLUE)
    p.line(NAVY, 1, (63, 92, 46), (63, 92, 32))
    p.box(60, 46, 46, 6, 52, 4, GOLD)
    palm(p, 16, 92)
    palm(p, 26, 114)


def frost_peak(p):
    shore(p, "#F2F8FF", "#9DB2D1")
    for x, y, radius, height in ((62, 20, 28, 50), (24, 56, 26, 44), (36, 34, 36, 76)):
        cone(p, x, y, 0, radius, height, "#93A7C9")
        cone(p, x, y, height * 0.55, radius * 0.45, height * 0.45, WHITE)
    fir(p, 104, 16)
    warehouse(p, 72, 38, 38, RED)
    fir(p, 120, 56)
    p.decal("top", (2, 82, 0), *[rect(x, 0, 3, 17, WOOD, 1) for x in range(2, 124, 7)], rect(0, 3, 126, 1.8, STEEL),
            rect(0, 12, 126, 1.8, STEEL))
    for x, colour in ((18, BLUE), (48, YELLOW)):
        p.box(x, 85, 1, 26, 11, 3, NAVY)
        p.container(x, 85, 5, 26, 11, 11, colour)
    p.box(78, 85, 1, 32, 11, 3, NAVY)
    p.box(78, 85, 5, 11, 11, 15, GREEN)
    p.decal("left", (78, 96, 20), rect(2, 2, 7, 5, GLASS, 1))
    p.box(90, 86, 5, 19, 9, 9, GREEN)
    p.cylinder(103, 90, 14, 2.2, 6, NAVY)
    for x, y in ((24, 114), (48, 120), (104, 116)):
        fir(p, x, y)


def save_flat(name, width, height, shapes):
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" stroke-linecap="round" fill="none">'
    (FOLDER / f"{name}.svg").write_text("\n".join([opening, *shapes, "</svg>\n"]))


def sea():
    chance = random.Random(4)
    shapes = ['<linearGradient id="depth" x2="0" y2="1"><stop stop-color="#3D8FDB"/><stop offset="1" stop-color="#55CFE0"/>'
              '</linearGradient><rect width="960" height="960" fill="url(#depth)"/>']
    for row in range(13):
        for column in range(9):
            x, y = column * 110 + row % 2 * 55 + chance.randint(-22, 22), row * 76 + chance.randint(0, 36)
            shapes.append(f'<path d="M{x} {y}q7 8 14 0q7 8 14 0" stroke="{WHITE}" stroke-width="3" opacity=".25"/>')
    save_flat("Sea", 960, 960, shapes)


def routes():
    lanes = ("M215 715C270 660 300 650 335 610", "M330 452C300 410 260 390 222 345")
    save_flat("Routes", 540, 960, [f'<path d="{lane}" stroke="{WHITE}" stroke-width="7" stroke-dasharray="1 16"/>' for lane in lanes])


def main():
    for number, draw in enumerate((clover_vale, amber_bay, frost_peak), 1):
        picture = Picture()
        draw(picture)
        picture.save(f"../{FOLDER.name}/Island{number}")
    sea()
    routes()


if __name__ == "__main__":
    main()
