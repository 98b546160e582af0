#!/usr/bin/env python3
"""Writes every sheet that comes from formulas into assets/Configuration/Local, and lists it in the manifest.

Each module here that is named *_sheets.py takes part: its sheets() yields pairs of a name and the sheet's columns.
"""

import importlib
from pathlib import Path

import sheet


def main():
    for module in sorted(Path(__file__).parent.glob("*_sheets.py")):
        if module.stem != Path(__file__).stem:
            for name, columns in importlib.import_module(module.stem).sheets():
                sheet.write(name, columns)


if __name__ == "__main__":
    main()
