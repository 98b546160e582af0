#!/usr/bin/env python3
"""Writes the fuzz targets' first inputs, taken from the shipped data: make_seeds.py CHECKOUT FOLDER.

FOLDER gets a folder of seeds for each target, and an empty one under found/ for what a short run finds."""

import base64
import json
import pathlib
import shutil
import sys


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def main(checkout, out):
    sheets = sorted((checkout / "assets/Configuration/Local/Sheet").glob("*.csv"))
    texts = {sheet.stem: sheet.read_text(encoding="utf-8") for sheet in sheets}

    plain = (checkout / "tests/state/data/profile.xml").read_text(encoding="utf-8")
    late = (checkout / "tests/fixtures/late_game/Profile/PlayerProfile.qvx").read_text(encoding="utf-8")
    write(out / "profile", "every_member.xml", plain)
    write(out / "profile", "every_member.qvx", base64.b64encode(plain.encode()))
    write(out / "profile", "late_game.qvx", late)
    write(out / "profile", "late_game.xml", base64.b64decode(late))
    # As other XML tools write it: after a byte-order mark, and with characters that XML cannot hold.
    write(out / "profile", "utf8_mark.qvx", base64.b64encode(b"\xef\xbb\xbf" + plain.encode()))
    write(out / "profile", "utf16_mark.qvx", base64.b64encode(plain.encode("utf-16")))
    write(out / "profile", "control_characters.xml", plain.replace("<string>Fish ", "<string>&#1;Fish \x1b"))

    for name, text in texts.items():
        write(out / "sheet", name, f"{name}\n{text}")
        # The remote-configuration service's rows end in a word; the back end sends a list of files.
        cloud = json.dumps({name: text.replace("\n", "/endrow")}, ensure_ascii=False)
        backend = json.dumps([{"Item1": name, "Item2": text}], ensure_ascii=False)
        write(out / "remote_answer", f"cloud_{name}", "c" + cloud)
        write(out / "remote_answer", f"backend_{name}", "b" + backend)

    for template in sorted((checkout / "assets").rglob("*.xml")):
        relative = template.relative_to(checkout / "assets")
        write(out / "template", "_".join(relative.parts), template.read_bytes())

    shutil.rmtree(out / "found", ignore_errors=True)
    for target in ("profile", "sheet", "remote_answer", "template"):
        (out / "found" / target).mkdir(parents=True)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
