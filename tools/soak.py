#!/usr/bin/env python3
"""Watches the late profile for many game hours and prints the scene's objects and the resident memory after each, and
what each gains an hour once the game has settled.

Run through tools/soak.sh, which builds the driver first. A location that is watched plays on by itself: trucks and
ships come, cranes and drones unload them and trains leave. With --autoplay a player also taps, drags, buys and collects
for the first minutes of every hour, and opens and closes the screens that this brings. Nothing here judges the figures
but the reader, apart from --most-objects-an-hour, which makes the run fail if the objects gain more than that.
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
    return parser.parse_args()


def script(hours, autoplay):
    lines = ["boot", "autoplay 30", "press WorldMap", "wait 2", f"press Location{LOCATION}", "wait 10", "status"]
    for _ in range(hours):
        if autoplay:
            # The player may leave for another location; each hour is counted where it began.
            lines += [f"autoplay {PLAYED_SECONDS}", f"wait {HOUR - PLAYED_SECONDS}", "status"]
        else:
            lines += [f"wait {HOUR}", "status"]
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
        command = [str(root / "build/release/quayvale-drive"), "--assets", str(root / "assets"), "--data-dir",
                   str(folder / "data"), "--now", NOW, "--size", "540x960", "-"]
        started = time.perf_counter()
        # The log goes to a file: a full pipe that nobody reads would stop the game.
        log = folder / "log.txt"
        with log.open("w") as logged, subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=logged, text=True
        ) as driver:
            driver.stdin.write("\n".join(script(options.hours, options.autoplay)) + "\n")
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


if __name__ == "__main__":
    main()
