#!/usr/bin/env python3
"""Plays the game as a new player would, for three seeds, and prints how quickly it gets going and how long it lasts.

Each seed is played twice through the driver's automatic player, which makes at most one gesture a second and watches
no videos. The first run plays one hour without a break. The second plays three visits of ten minutes a day for two
weeks, and then has the driver buy all that is left, to see that something was. docs/content.md says what the figures
must be, and the plot that this writes into docs/pictures/ shows both runs.

    tools/measure_progress.py [--seeds 1 2 3] [--plot FILE]
"""

import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
DRIVER = ROOT / "build/release/quayvale-drive"
START = "2026-01-05T08:00:00Z"
COMPLETED_TUTORIAL = 30
HOUR = 3600
VISIT = 600
# The wall clock after each visit of a day, from its end to the next visit: at 08:00, 13:00 and 19:00.
AWAY = [5 * HOUR - VISIT, 6 * HOUR - VISIT, 13 * HOUR - VISIT]
DAYS = 14
STEP = 10

# Each figure: its name, its unit, and whether a value passes.
FIGURES = [
    ("first purchase", "s", lambda v: v is not None and v <= 30),
    ("first crane", "min", lambda v: v is not None and v <= 10),
    ("first departing train", "min", lambda v: v is not None and v <= 30),
    ("tutorial done in the second location", "min", lambda v: v is not None and v <= 60),
    ("longest wait for a purchase in the first hour", "min", lambda v: v is not None and v <= 3),
    ("day the third location opens", "day", lambda v: v is not None and 2 <= v <= 4),
    ("purchases left after two weeks", "", lambda v: v is not None and v > 0),
]


def drive(script, seed, folder):
    """Runs a script, and answers the status lines and the ledger's entries."""
    ledger = folder / f"ledger_{seed}.jsonl"
    script = script.replace("LEDGER", str(ledger))
    run = subprocess.run([str(DRIVER), "--seed", str(seed), "--now", START, "-"], input=script, text=True,
                         capture_output=True, check=False)
    if run.returncode != 0:
        sys.exit(f"seed {seed}: the driver failed:\n{run.stderr[-2000:]}")
    statuses = [json.loads(line) for line in run.stdout.splitlines()]
    entries = [json.loads(line) for line in ledger.read_text().splitlines()]
    return statuses, entries


def first_hour(seed, folder):
    steps = "".join(f"autoplay {STEP}\nstatus\n" for _ in range(HOUR // STEP))
    statuses, entries = drive(f"boot\nstatus\nledger LEDGER\n{steps}", seed, folder / "hour")
    start = statuses[0]["game_seconds"]
    bought = [(e["game_seconds"] - start, e["bought"]) for e in entries if "bought" in e]

    def first(times):
        return next(iter(times), None)

    trains = [e["game_seconds"] - start for e in entries if e.get("source") == "TrainReward"]
    done = [s["game_seconds"] - start for s in statuses
            if s["tutorial_step"] == COMPLETED_TUTORIAL and s["location"] == 1]
    moments = [0] + [t for t, _ in bought if t <= HOUR] + [HOUR]
    minutes = lambda seconds: None if seconds is None else seconds / 60
    return {
        "first purchase": first(t for t, _ in bought),
        "first crane": minutes(first(t for t, name in bought if name.endswith(".Crane.Unlock"))),
        "first departing train": minutes(first(trains)),
        "tutorial done in the second location": minutes(first(done)),
        "longest wait for a purchase in the first hour": max(b - a for a, b in zip(moments, moments[1:])) / 60,
        "hour": [t for t, _ in bought if t <= HOUR],
    }


def two_weeks(seed, folder):
    script = ["boot", "ledger LEDGER"]
    for _ in range(DAYS):
        for away in AWAY:
            script += [f"autoplay {VISIT}", "status", f"away {away}"]
    # Whatever it buys now was still for sale.
    script += ["autoplay 5", "status", "build", "status"]
    statuses, entries = drive("\n".join(script) + "\n", seed, folder / "weeks")
    visits = statuses[:-2]
    opened = next((index // len(AWAY) + 1 for index, s in enumerate(visits) if s["segments_unlocked"][2] > 0), None)
    building_from = statuses[-2]["game_seconds"]
    left = [e for e in entries if "bought" in e and e["game_seconds"] >= building_from]

    # The money spent by the end of each visit, for the plot.
    spent, total, visit = [], 0, 0
    for entry in entries:
        while visit < len(visits) and entry["game_seconds"] > visits[visit]["game_seconds"]:
            spent.append(total)
            visit += 1
        if "bought" in entry and entry["game_seconds"] < building_from:
            total += entry["price"].get("SC", 0)
    spent += [total] * (len(visits) - len(spent))
    return {
        "day the third location opens": opened,
        "purchases left after two weeks": len(left),
        "spent": spent,
        "opened": [next((i for i, s in enumerate(visits) if s["segments_unlocked"][n] > 0), None) for n in range(3)],
    }


def measure(seed, folder):
    for run in ("hour", "weeks"):
        (folder / run).mkdir(parents=True, exist_ok=True)
    return first_hour(seed, folder) | two_weeks(seed, folder)


def shown(value, unit):
    if value is None:
        return "never"
    if isinstance(value, int) or unit in ("day", ""):
        return f"{value}"
    return f"{value:.1f} {unit}"


def report(results):
    seeds = list(results)
    width = max(len(name) for name, _, _ in FIGURES)
    print(f"{'':{width}}  " + "".join(f"{'seed ' + str(seed):>12}" for seed in seeds))
    misses = 0
    for name, unit, passes in FIGURES:
        cells = []
        for seed in seeds:
            value = results[seed][name]
            misses += not passes(value)
            cells.append(shown(value, unit) + ("" if passes(value) else " !"))
        print(f"{name:{width}}  " + "".join(f"{cell:>12}" for cell in cells))
    return misses


COLOURS = ["#2F6FB7", "#E0453B", "#4C9A3A"]
NAVY = "#1E2D55"


def panel(x0, title, x_label, x_max, x_ticks, y_label, y_ticks, series, y_of):
    """An SVG group: axes, ticks and a line for each seed. `y_of` maps a value to 0..1."""
    width, height, left, top = 420, 260, 60, 40
    gx = lambda x: x0 + left + width * x / x_max
    gy = lambda v: top + height * (1 - y_of(v))
    parts = [f'<text x="{x0 + left}" y="24" font-weight="bold" font-size="15">{title}</text>',
             f'<rect x="{x0 + left}" y="{top}" width="{width}" height="{height}" fill="#F7F9FC" stroke="#C8D0DE"/>']
    for tick, label in x_ticks:
        parts.append(f'<line x1="{gx(tick):.1f}" y1="{top + height}" x2="{gx(tick):.1f}" y2="{top + height + 5}" '
                     f'stroke="{NAVY}"/><text x="{gx(tick):.1f}" y="{top + height + 19}" text-anchor="middle">'
                     f'{label}</text>')
    for tick, label in y_ticks:
        parts.append(f'<line x1="{x0 + left}" y1="{gy(tick):.1f}" x2="{x0 + left + width}" y2="{gy(tick):.1f}" '
                     f'stroke="#E3E8F0"/><text x="{x0 + left - 6}" y="{gy(tick) + 4:.1f}" text-anchor="end">'
                     f'{label}</text>')
    parts.append(f'<text x="{x0 + left + width / 2}" y="{top + height + 38}" text-anchor="middle">{x_label}</text>')
    parts.append(f'<text transform="translate({x0 + 16} {top + height / 2}) rotate(-90)" text-anchor="middle">'
                 f'{y_label}</text>')
    for colour, (points, marks) in zip(COLOURS, series):
        path = " ".join(f"{gx(x):.1f},{gy(v):.1f}" for x, v in points)
        parts.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2.2"/>')
        for x, v, label in marks:
            parts.append(f'<circle cx="{gx(x):.1f}" cy="{gy(v):.1f}" r="4.5" fill="{colour}" stroke="white"/>'
                         f'<text x="{gx(x) + 7:.1f}" y="{gy(v) - 7:.1f}" fill="{colour}">{label}</text>')
    return "\n".join(parts)


def plot(results, path):
    seeds = list(results)
    hour_max = max(len(results[s]["hour"]) for s in seeds)
    hour_top = math.ceil(hour_max / 50) * 50
    hour = [([(0, 0)] + [(t / 60, n + 1) for n, t in enumerate(results[s]["hour"])], []) for s in seeds]
    left = panel(0, "The first hour", "minutes played", 60, [(m, m) for m in range(0, 61, 10)], "purchases",
                 [(n, n) for n in range(0, hour_top + 1, 50)], hour, lambda v: v / hour_top)

    visits = len(results[seeds[0]]["spent"])
    top = max(max(results[s]["spent"]) for s in seeds)
    decades = math.ceil(math.log10(max(top, 10)))
    log = lambda v: math.log10(max(v, 1)) / decades
    weeks = []
    for s in seeds:
        spent = results[s]["spent"]
        points = [((i + 1) / len(AWAY), v) for i, v in enumerate(spent)]
        marks = [((i + 1) / len(AWAY), spent[i], f"L{n + 1}") for n, i in enumerate(results[s]["opened"])
                 if i is not None and n > 0]
        weeks.append(([(0, 1)] + points, marks))
    right = panel(520, "Three visits of ten minutes a day", "days", visits / len(AWAY),
                  [(d, d) for d in range(0, DAYS + 1, 2)], "coins spent (log)",
                  [(10**d, f"10^{d}") for d in range(0, decades + 1)], weeks, log)
    legend = "".join(f'<rect x="{80 + 110 * i}" y="352" width="14" height="14" fill="{c}"/>'
                     f'<text x="{100 + 110 * i}" y="364">seed {s}</text>' for i, (s, c) in enumerate(zip(seeds, COLOURS)))
    note = ('<text x="560" y="364">L2, L3: the second and the third location open</text>')
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="1020" height="380" viewBox="0 0 1020 380" '
                    f'font-family="sans-serif" font-size="12" fill="{NAVY}">\n'
                    f'<rect width="1020" height="380" fill="white"/>\n{left}\n{right}\n{legend}{note}\n</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--plot", type=Path, default=ROOT / "docs/pictures/progress.svg")
    parser.add_argument("--jobs", type=int, default=3, help="games played at once")
    arguments = parser.parse_args()

    if not (ROOT / "build/release/build.ninja").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "--preset", "release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(ROOT / "build/release"), "--target", "quayvale-drive"], check=True,
                   stdout=subprocess.DEVNULL, env=os.environ | {"CMAKE_BUILD_PARALLEL_LEVEL": str(arguments.jobs)})
    with tempfile.TemporaryDirectory() as folder:
        with ThreadPoolExecutor(arguments.jobs) as pool:
            runs = {seed: pool.submit(measure, seed, Path(folder) / str(seed)) for seed in arguments.seeds}
            results = {seed: run.result() for seed, run in runs.items()}
    misses = report(results)
    plot(results, arguments.plot)
    print(f"\nThe plot is in {arguments.plot.relative_to(ROOT) if arguments.plot.is_relative_to(ROOT) else arguments.plot}.")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
