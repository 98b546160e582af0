#!/usr/bin/env python3
"""Draws the tutorial's two guides into assets/GUI/Tutorial: Bo, the foreman, and Mara, the dispatcher.

A portrait is a stack of pictures of one size: the body, one of four faces, and the eyelids of a blink. Both look a little
to the right, because they are shown on the left and mirrored on the right.
"""

from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "GUI" / "Tutorial"

NAVY, WHITE, MOUTH, TONGUE = "#1E2D55", "#FFFFFF", "#7A2338", "#FF8A8A"
LEFT_EYE, RIGHT_EYE, EYE_LINE = 88, 124, 104
MOUTH_X, MOUTH_Y = 107, 129


def shape(path, fill, outline=NAVY):
    return f'<path d="{path}" fill="{fill}" stroke="{outline}"/>'


def patch(path, fill, opacity=1):
    return f'<path d="{path}" fill="{fill}" opacity="{opacity}"/>'


def stroke(path, colour=NAVY, width=4):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def oval(x, y, rx, ry, fill, outline="none"):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{outline}"/>'


def badge(colour, *shoulders):
    """The disc that the guide leans out of, with the shoulders cut to it."""
    return [f'<circle cx="100" cy="133" r="86" fill="{NAVY}" opacity=".25"/>', oval(100, 127, 86, 86, WHITE),
            oval(100, 127, 79, 79, colour), '<clipPath id="disc"><circle cx="100" cy="127" r="79"/></clipPath>',
            '<g clip-path="url(#disc)">', patch("M0 150L200 70V108L0 188Z", WHITE, 0.2), *shoulders, "</g>"]


def head(skin, shade):
    return [oval(55, 110, 9, 11, shade, NAVY), oval(146, 110, 7, 11, shade, NAVY),
            shape("M57 92C57 44 146 44 146 92V114C146 142 126 154 103 154C78 154 57 142 57 114Z", skin)]


def bo():
    skin, shade, beard = "#D99A6C", "#BF7F55", "#5B3A2E"
    return [*badge("#79B1E2",
                   shape("M24 220C24 172 52 158 100 158C148 158 176 172 176 220Z", "#3D6FB8"),
                   shape("M44 220V170C54 163 66 160 78 158L100 196L122 158C134 160 146 163 156 170V220Z", "#FF932B"),
                   stroke("M62 168V220M138 168V220", "#FFF6D6", 9), shape("M82 146H120V162L101 178L82 162Z", shade)),
            *head(skin, shade),
            shape("M57 104C62 118 70 122 82 121C92 116 120 116 130 121C139 121 143 116 146 104V116"
                  "C146 148 128 162 104 162C78 162 57 148 57 116Z", beard),
            oval(107, 134, 21, 14, skin), oval(108, 114, 8, 6, shade),
            shape("M52 78C52 42 76 26 102 26C128 26 150 42 150 78Z", "#FFC531"),
            patch("M62 66C63 50 73 39 86 35C77 44 73 54 73 66Z", WHITE, 0.55),
            shape("M94 24Q104 18 116 24L119 76H95Z", "#FFDC6B"),
            shape("M48 74Q104 64 160 74Q168 80 160 85Q104 76 48 86Q41 80 48 74Z", "#F5A91C")]


def mara():
    skin, shade, hair = "#FFD7B8", "#F2B894", "#C8502E"
    return [*badge("#9CDB86",
                   shape("M30 220C30 174 56 160 100 160C144 160 170 174 170 220Z", "#22B5B0"),
                   shape("M84 160H118L110 220H92Z", WHITE), shape("M86 146H116V164Q101 180 86 164Z", shade),
                   shape("M82 158L96 186L72 178ZM120 158L106 186L130 178Z", "#8BE3DC"), oval(140, 188, 6, 6, "#FFC531", NAVY)),
            shape("M66 52C44 30 14 48 20 84C23 102 16 114 10 120C38 130 56 106 56 84Z", hair),
            shape("M48 104C40 56 66 32 104 32C140 32 162 58 154 104C152 122 148 134 140 140H62C54 132 50 120 48 104Z", hair),
            *head(skin, shade),
            shape("M53 104C44 62 70 36 104 36C138 36 158 60 150 100C142 92 134 80 130 68C114 84 84 82 70 80"
                  "C66 90 60 98 53 104Z", hair),
            stroke("M78 58Q92 45 114 47", "#F08A5A", 5), stroke("M54 98C46 66 58 42 84 33", NAVY, 8),
            stroke("M56 122Q62 144 82 143"), oval(84, 143, 6, 5, "#FFC531", NAVY),
            oval(53, 109, 11, 16, "#FFC531", NAVY), oval(51, 109, 4, 7, "#F5A91C"),
            oval(76, 121, 8, 5, "#FFAE9E"), oval(135, 121, 7, 5, "#FFAE9E"), stroke("M106 115Q110 118 113 114", "#DB9670", 3)]


def open_eye(x):
    return oval(x, EYE_LINE, 6, 8, NAVY) + oval(x + 2, EYE_LINE - 3, 2.2, 2.6, WHITE)


def smiling_eye(x):
    return stroke(f"M{x - 8} {EYE_LINE + 3}q8-12 16 0", width=4.5)


def brows(colour, inner_lift=0):
    y = EYE_LINE - 13
    return stroke(f"M{LEFT_EYE - 8} {y + 1}q7-4 15 {-1 - inner_lift}M{RIGHT_EYE + 8} {y + 1}q-7-4-15 {-1 - inner_lift}", colour)


def grin(half_width, depth):
    left = MOUTH_X - half_width
    return (shape(f"M{left} {MOUTH_Y - 2}q{half_width} 3 {2 * half_width} 0c0 {depth} {-2 * half_width} {depth} {-2 * half_width} 0Z", MOUTH)
            + oval(MOUTH_X, MOUTH_Y + depth * 0.75 - 7, half_width * 0.45, 3, TONGUE)
            + stroke(f"M{left + 5} {MOUTH_Y + 2}h{2 * half_width - 10}", WHITE, 3))


def faces(skin, brow):
    eyes = open_eye(LEFT_EYE) + open_eye(RIGHT_EYE)
    drop = shape("M152 84q8 12 0 16q-8-4 0-16Z", "#BFE6FA")
    lids = [oval(x, EYE_LINE, 9.5, 9.5, skin) + stroke(f"M{x - 7} {EYE_LINE + 1}q7 6 14 0") for x in (LEFT_EYE, RIGHT_EYE)]
    return {
        "Default": [eyes, brows(brow), stroke(f"M{MOUTH_X - 12} {MOUTH_Y + 1}q12 12 24 0")],
        "Happy": [smiling_eye(LEFT_EYE), smiling_eye(RIGHT_EYE), brows(brow, 1), grin(15, 22)],
        "Wink": [open_eye(LEFT_EYE), smiling_eye(RIGHT_EYE), brows(brow), grin(12, 17)],
        "Worry": [eyes, brows(brow, 5), stroke(f"M{MOUTH_X - 10} {MOUTH_Y + 8}q5-7 10-4t10 1"), drop],
        "Blink": lids,
    }


def save(name, shapes):
    opening = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 10 200 212" stroke-width="3.5" '
               'stroke-linejoin="round" stroke-linecap="round">')
    (OUTPUT / f"{name}.svg").write_text("\n".join([opening, *shapes, "</svg>\n"]))


def main():
    for name, body, skin, brow in (("Male", bo(), "#D99A6C", "#4A2C22"), ("Female", mara(), "#FFD7B8", "#9C3A20")):
        save(name, body)
        for face, shapes in faces(skin, brow).items():
            save(name + face, shapes)


if __name__ == "__main__":
    main()
