"""Reading and writing the game's sheets, and the curves that level tables are made of."""

import csv
import itertools
import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets/Configuration/Local"
FIRST_VALUE_ROW = 4


def write(name, columns):
    """Writes columns, each a single value or a list under its key."""
    values = [[_cell(v) for v in (column if isinstance(column, list) else [column])] for column in columns.values()]
    notes = [[""] * len(columns) for _ in range(FIRST_VALUE_ROW - 1)]
    notes[0][0] = "Written by tools/content/make_sheets.py"
    with open(FOLDER / "Sheet" / f"{name}.csv", "w", newline="") as file:
        rows = [list(columns), *notes, *itertools.zip_longest(*values, fillvalue="")]
        csv.writer(file, lineterminator="\n").writerows(rows)

    manifest = FOLDER / "ConfigManifest.txt"
    lines = manifest.read_text().splitlines()
    line = f"\\Sheet\\{name}.csv"
    if line not in lines:
        manifest.write_text("\n".join([*lines, line]) + "\n")


def read(name):
    """The value rows of a sheet, each a dictionary by key."""
    with open(FOLDER / "Sheet" / f"{name}.csv", newline="") as file:
        return list(csv.DictReader(file))[FIRST_VALUE_ROW - 1:]


def _cell(value):
    return f"{value:.3g}" if isinstance(value, float) else str(value)


def neat(amount, digits=2):
    """Rounds to a figure that looks chosen rather than computed."""
    step = 10 ** max(0, math.floor(math.log10(max(amount, 1))) + 1 - digits)
    return round(amount / step) * step


def coins(amount):
    return f"{neat(amount)}SC"


def gems(amount):
    return f"{amount}HC"


class Levels:
    """A level table, given by the number of minor levels in each major level. Its methods make per-level columns."""

    def __init__(self, *minor_counts):
        self.rows = [(major, minor) for major, count in enumerate(minor_counts) for minor in range(count)]

    def names(self):
        return [f"{major}:{minor}" for major, minor in self.rows]

    def by_major(self, *values):
        """One value for each major level; the last goes on to the end."""
        return [values[min(major, len(values) - 1)] for major, _ in self.rows]

    def glide(self, first, last):
        """From first to last, with the largest steps at the start, where the player notices them most."""
        return [first * (last / first) ** ((row / (len(self.rows) - 1)) ** 0.7) for row in range(len(self.rows))]

    def rising(self, first, growth, leap=1.0):
        """Whole amounts that grow by a factor at every level, and by a further one at every major level."""
        amounts = []
        for row, (major, _) in enumerate(self.rows):
            amount = neat(first * growth**row * leap**major, digits=3)
            amounts.append(max(amount, amounts[-1] + 1) if amounts else max(amount, 1))
        return amounts

    def earnings(self, first, growth, leap=1.0):
        return [f"{amount}SC" for amount in self.rising(first, growth, leap)]

    def prices(self, first, growth):
        return [coins(amount) for amount in self.rising(first, growth)]
