#!/usr/bin/env python3
"""Watches the late profile for many game hours and prints the scene's objects and the resident memory after each, and
what each gains an hour once the game has settled.

Run through tools/soak.sh, which builds the driver first. A location that is watched plays on by itself: trucks and
ships come, cranes and drones unload them and trains leave. With --autoplay a player also taps, drags, buys and collects
for the first minutes of every hour, and opens and closes the screens that this brings. Nothing here judges the figures
but the reader, apart from --most-objects-an-hour and --most-kb-an-hour, which make the run fail if the objects or the
resident memory gain more than that once the game has settled. --short is the form that the tests run: three game hours,
looked at every ten minutes, failing on a gain of objects or memory that only a leak brings.
"""

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The fixture was last played then; a few minutes later, the game pays a short time away and goes on.
NOW = "2026-01-31T12:05:00Z"
# Frost Peak has the most to move.
LOCATION = 3
HOUR = 3600
PLAYED_SECONDS = 300


def arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", type=Path)
    parser.add_argument("--hours", type=int, default=24, help="game hours to run (24 take about twenty minutes)")
    parser.add_argument("--settled", type=int, default=3, help="the hours after which the game should hold steady")
    parser.add_argument("--autoplay", action="store_true", help="a player plays the first minutes of every hour")
    parser.add_argument("--most-objects-an-hour", type=float, help="fail if the objects gain more than this an hour")
    parser.add_argument("--most-kb-an-hour", type=float, help="fail if the memory gains more than this an hour")
    parser.add_argument("--every", type=int, default=60, help="game minutes between two looks (60)")
    parser.add_argument("--drive", type=Path, help="the driver to run (the tree's release build)")
    parser.add_argument("--short", action="store_true", help="three hours, settled after one, looked at every ten "
                        "minutes; fails on a leak")
    options = parser.parse_args()
    if options.short:
        # Cargo and vehicles under way move the objects by a hundred or so, which over two hours of looks every ten
        # minutes leaves the gain uncertain by some tens: views that are never given back, one for each piece of cargo,
        # gain tens of thousands. The memory holds within a few hundred kilobytes once every screen of the first hour was read.
        options.hours, options.settled, options.every = 3, 1, 10
        options.most_objects_an_hour = options.most_objects_an_hour or 150
        options.most_kb_an_hour = options.most_kb_an_hour or 1024
    if options.autoplay and options.every * 60 <= PLAYED_SECONDS:
        parser.error(f"--autoplay plays {PLAYED_SECONDS // 60} minutes of every hour: look less often")
    return options


def script(hours, autoplay, every):
    lines = ["boot", "autoplay 30", "press WorldMap", "wait 2", f"press Location{LOCATION}", "wait 10", "status"]
    looks = HOUR // (every * 60)
    for _ in range(hours):
        if autoplay:
            # The player may leave for another location; each hour is counted where it began.
            lines += [f"autoplay {PLAYED_SECONDS}", f"wait {every * 60 - PLAYED_SECONDS}", "status"]
        else:
            lines += [f"wait {every * 60}", "status"]
        lines += [f"wait {every * 60}", "status"] * (looks - 1)
    return lines


def gain(points):
    """The slope of the least-squares line through (hour, value)."""
    count = len(points)
    mean_x = sum(x for x, _ in points) / count
    mean_y = sum(y for _, y in points) / count
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / spread if spread else 0.0


def main():
    options = arguments()
    root = options.root.resolve()
    folder = Path(tempfile.mkdtemp(prefix="quayvale-soak-"))
    try:
        shutil.copytree(root / "tests/fixtures/late_game", folder / "data")
        drive = options.drive or root / "build/release/quayvale-drive"
        command = [str(drive), "--assets", str(root / "assets"), "--data-dir",
                   str(folder / "data"), "--now", NOW, "--size", "540x960", "-"]
        started = time.perf_counter()
        # The log goes to a file: a full pipe that nobody reads would stop the game.
        log = folder / "log.txt"
        with log.open("w") as logged, subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=logged, text=True
        ) as driver:
            driver.stdin.write("\n".join(script(options.hours, options.autoplay, options.every)) + "\n")
            driver.stdin.close()
            print(f"{'Game hour':>9}  {'Objects':>7}  {'Memory':>8}  {'Frame, mean':>11}  Wall clock", flush=True)
            statuses = []
            for line in driver.stdout:
                status = json.loads(line)
                statuses.append(status)
                hour, minutes = status["game_seconds"] / HOUR, (time.perf_counter() - started) / 60
                print(f"{hour:9.1f}  {status['objects']:7}  {status['rss_kb'] / 1024:5.1f} MB  "
                      f"{status['frame_ms_mean']:8.3f} ms  {minutes:5.1f} min", flush=True)
        errors = log.read_text()
        if driver.returncode != 0:
            sys.exit(f"The driver failed:\n{errors[-2000:]}")
    finally:
        shutil.rmtree(folder)
    if statuses[-1]["errors"] or statuses[-1]["exceptions"]:
        sys.exit(f"The game logged errors:\n{errors[-2000:]}")

    settled = [status for status in statuses if status["game_seconds"] >= options.settled * HOUR - 60]
    if len(settled) < 2:
        sys.exit(f"Too few hours after the first {options.settled} to tell a gain")
    objects = gain([(status["game_seconds"] / HOUR, status["objects"]) for status in settled])
    memory = gain([(status["game_seconds"] / HOUR, status["rss_kb"]) for status in settled])
    print(f"After the first {options.settled} game hours, an hour gains {objects:.1f} objects and {memory:.0f} KB")
    if options.most_objects_an_hour is not None and objects > options.most_objects_an_hour:
        sys.exit(f"The objects gain more than {options.most_objects_an_hour} an hour")
    if options.most_kb_an_hour is not None and memory > options.most_kb_an_hour:
        sys.exit(f"The memory gains more than {options.most_kb_an_hour:.0f} KB an hour")


if __name__ == "__main__":
    main()
