#!/usr/bin/env python3
"""Measures the game on the late profile, with all three locations built, and prints each figure beside its reach.

Run through tools/bench.sh, which builds what it needs first. Figures come from the driver's `status` and from the
benchmark program; nothing here judges them but the reader. Given more than one checkout, it measures each against its
own build and prints them side by side.
"""

import base64
import contextlib
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The checkout being measured; see use().
ROOT = DRIVER = BENCHMARKS = LATE_GAME = Path()
# The fixture was last played then; a few minutes later, the game pays a short time away and goes on.
NOW = "2026-01-31T12:05:00Z"

# Frost Peak has the most to draw and to move.
BUSIEST_LOCATION = 3
WATCHED_SECONDS = 120
GUIDED_SECONDS = 60
GROWTH_ROUNDS = 5
BOOT_ROUNDS = 5
# Along the site, from its left end to its right end, in steps that overlap.
STEPS_TO_THE_LEFT = 6
STEPS_TO_THE_RIGHT = 12
MENUS = ["Reputation", "Objectives", "Boost"]
PICTURES_TIMED = 30


def use(root):
    """Measures the checkout at root, with its own build, fixture and assets."""
    global ROOT, DRIVER, BENCHMARKS, LATE_GAME
    ROOT = root
    DRIVER = root / "build/release/quayvale-drive"
    BENCHMARKS = root / "build/release/quayvale-benchmarks"
    LATE_GAME = root / "tests/fixtures/late_game"


def decode_profile(folder):
    return base64.b64decode((folder / "Profile/PlayerProfile.qvx").read_text()).decode()


def encode_profile(folder, xml):
    (folder / "Profile/PlayerProfile.qvx").write_text(base64.b64encode(xml.encode()).decode())


def only_first_location(xml):
    """The same player, with the other locations' playfields left out of the profile."""
    states = re.search(r"<PlayfieldStates>(.*?)</PlayfieldStates>", xml, re.S)
    first = re.match(r"<PlayfieldState>.*?</PlayfieldState>", states.group(1), re.S)
    xml = xml[: states.start(1)] + first.group(0) + xml[states.end(1) :]
    return re.sub(r"<LastVisitedLocationIndex>\d+<", "<LastVisitedLocationIndex>0<", xml)


def set_column(sheet, column, value):
    rows = [line.split(",") for line in sheet.read_text().splitlines()]
    index = rows[0].index(column)
    for row in rows[3:]:
        row[index] = value
    sheet.write_text("".join(",".join(row) + "\n" for row in rows))


class Run:
    """A data folder copied from the late profile, and optionally an assets folder of its own."""

    def __init__(self, profile_edit=None, locations=None):
        self.folder = Path(tempfile.mkdtemp(prefix="quayvale-bench-"))
        self.data = self.folder / "data"
        shutil.copytree(LATE_GAME, self.data)
        if profile_edit:
            encode_profile(self.data, profile_edit(decode_profile(self.data)))
        self.options = []
        if locations is not None:
            assets = self.folder / "assets"
            shutil.copytree(ROOT / "assets", assets)
            set_column(assets / "Configuration/Local/Sheet/Constants_Config.csv", "LocationsCount", str(locations))
            self.options = ["--assets", str(assets)]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.folder)

    def command(self):
        return [str(DRIVER), "--data-dir", str(self.data), "--now", NOW, "--size", "540x960", *self.options, "-"]

    @contextlib.contextmanager
    def kept(self):
        """Puts the data folder back as it was, so that runs can be repeated."""
        backup = self.folder / "before"
        shutil.copytree(self.data, backup)
        try:
            yield
        finally:
            shutil.rmtree(self.data)
            backup.rename(self.data)

    def drive(self, lines):
        """Every status line of the script."""
        with self.kept():
            done = subprocess.run(self.command(), input="\n".join(lines) + "\n", capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"The driver failed:\n{done.stderr[-2000:]}")
        statuses = [json.loads(line) for line in done.stdout.splitlines()]
        # A figure of a game that went wrong is worth nothing.
        if statuses and (statuses[-1]["errors"] or statuses[-1]["exceptions"]):
            sys.exit(f"The game logged errors:\n{done.stderr[-2000:]}")
        return statuses


def settled(location):
    """Clears the welcome-back popup and the rewards that wait on screen, shows the location (1 is the first), and lets
    the game settle."""
    return ["boot", "autoplay 30", "press WorldMap", "wait 2", f"press Location{location}", "wait 10", "status"]


def watched(run, location):
    """The location watched for two minutes, without drawing."""
    return run.drive(settled(location) + [f"wait {WATCHED_SECONDS}", "status"])[-1]


def guided():
    """A new player's first minute: the tutorial's guide speaks beside its hand while the first payouts rise. Watched for
    a minute, without drawing."""
    folder = Path(tempfile.mkdtemp(prefix="quayvale-bench-"))
    try:
        command = [str(DRIVER), "--data-dir", str(folder), "--seed", "7", "--now", NOW, "--size", "540x960", "-"]
        script = ["boot", "wait 3", "status", f"wait {GUIDED_SECONDS}", "status"]
        done = subprocess.run(command, input="\n".join(script) + "\n", capture_output=True, text=True)
    finally:
        shutil.rmtree(folder)
    if done.returncode != 0:
        sys.exit(f"The driver failed:\n{done.stderr[-2000:]}")
    return json.loads(done.stdout.splitlines()[-1])


def growth():
    """The first location alone, against all three with the first on screen. All of them are simulated in every frame,
    but only the one on screen moves its vehicles, cranes and drones."""
    one, three = [], []
    with Run(only_first_location, locations=1) as alone, Run() as together:
        for _ in range(GROWTH_ROUNDS):
            one.append(watched(alone, 1))
            three.append(watched(together, 1))
    return {
        measure: (statistics.median(run[measure] for run in one), statistics.median(run[measure] for run in three))
        for measure in ["frame_ms_mean", "rss_kb"]
    }


def seconds_to_playable(run):
    """From the process's start to the first status after `boot`, on the wall clock."""
    times = []
    for _ in range(BOOT_ROUNDS):
        with run.kept():
            start = time.perf_counter()
            with subprocess.Popen(
                run.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True
            ) as driver:
                driver.stdin.write("boot\nstatus\n")
                driver.stdin.close()
                if not driver.stdout.readline():
                    sys.exit("The driver did not reach a location")
                times.append(time.perf_counter() - start)
    return statistics.median(times)


def sweep():
    """One walk past every view of the site in each location, with a few menus over it. Gives the script up to each
    view, with the view's name."""
    lines = settled(1)
    for location in range(1, 4):
        lines += ["press WorldMap", "wait 2", f"press Location{location}", "wait 3"]
        for menu in MENUS:
            lines += [f"press {menu}", "wait 2"]
            yield f"location {location}, {menu}", list(lines)
            lines += ["key escape", "wait 1"]
        for way, drag, count in [
            ("left", "drag 100 600 450 600", STEPS_TO_THE_LEFT),
            ("right", "drag 450 600 100 600", STEPS_TO_THE_RIGHT),
        ]:
            for step in range(count):
                yield f"location {location}, {step} drags to the {way}", list(lines)
                lines += [drag, "wait 1"]


def busiest_screen(run):
    """Draws every view once, then the one with the most triangles again and again to time the rasteriser."""
    views = list(sweep())
    script, played = [], 0
    for _, lines in views:
        script += lines[played:] + ["shot /dev/null", "status"]
        played = len(lines)
    pictures = run.drive(script)[-len(views) :]
    most_calls = max(picture["draw_calls"] for picture in pictures)
    heaviest = max(range(len(views)), key=lambda view: pictures[view]["triangles"])
    name, lines = views[heaviest]
    # The first picture also compiles the shaders and builds the meshes.
    timed = run.drive(lines + ["shot /dev/null", "status", f"bench {PICTURES_TIMED}", "status"])[-1]
    return most_calls, pictures[heaviest]["triangles"], name, timed["draw_ms_mean"]


def save_milliseconds():
    done = subprocess.run(
        [str(BENCHMARKS), "--benchmark_filter=SaveWithoutTheDisk", "--benchmark_format=json"],
        capture_output=True,
        text=True,
        check=True,
    )
    (result,) = json.loads(done.stdout)["benchmarks"]
    return result["real_time"]


def measure(root):
    """The rows of the table for one checkout: what each measure is, what it must reach, and what it came to."""
    use(root)
    with Run() as late:
        frames = watched(late, BUSIEST_LOCATION)
        most_calls, triangles, view, draw_ms = busiest_screen(late)
        boot = seconds_to_playable(late)
    guide = guided()
    grown = growth()
    save = save_milliseconds()
    one, three = grown["frame_ms_mean"]
    one_kb, three_kb = grown["rss_kb"]
    # Mesa's rasteriser draws on as many threads as there are processors, unless told otherwise.
    threads = os.environ.get("LP_NUM_THREADS", os.cpu_count())

    return [
        ("The game's own work in a frame, mean", "0.25 ms", f"{frames['frame_ms_mean']:.3f} ms"),
        ("  99th percentile", "1 ms", f"{frames['frame_ms_p99']:.3f} ms"),
        ("A new player's frame with the guide up, mean", "0.25 ms", f"{guide['frame_ms_mean']:.3f} ms"),
        ("Growth: three built locations against one", "3.3 times", f"{three / one:.2f} ({three:.3f} ms, {one:.3f} ms)"),
        ("  and their memory", "-", f"{three_kb / one_kb:.2f} ({three_kb / 1024:.1f} MB, {one_kb / 1024:.1f} MB)"),
        ("The busiest screen at 540 x 960: draw calls", "150", f"{most_calls}"),
        ("  triangles", "50,000", f"{triangles:,} ({view})"),
        ("  the software rasteriser's frame", "-", f"{draw_ms:.1f} ms, on {threads} threads"),
        ("Process start to a playable location", "1 s", f"{boot:.2f} s"),
        ("A save on the main thread, without the disk", "2 ms", f"{save:.3f} ms"),
        ("Memory in the driver, without drawing", "100 MB", f"{frames['rss_kb'] / 1024:.1f} MB"),
    ]


def name_of(root):
    """The checkout's commit, marked where its files differ from it."""
    commit = subprocess.run(["git", "-C", str(root), "rev-parse", "--short", "HEAD"], capture_output=True, text=True)
    changed = subprocess.run(["git", "-C", str(root), "status", "--porcelain", "--untracked-files=no"],
                             capture_output=True, text=True)
    return (commit.stdout.strip() or root.name) + ("+" if changed.stdout.strip() else "")


def main():
    roots = [Path(argument).resolve() for argument in sys.argv[1:]]
    print(f"Measuring, which takes about a minute for each of {len(roots)}...", file=sys.stderr, flush=True)
    columns = [measure(root) for root in roots]
    names = [name_of(root) if len(roots) > 1 else "Measured" for root in roots]
    widths = [max(len(name), *(len(row[2]) for row in column)) for name, column in zip(names, columns)]
    width = max(len(row[0]) for row in columns[0])
    print(f"{'Measure':<{width}}  {'Reach':<9}  " + "  ".join(f"{n:<{w}}" for n, w in zip(names, widths)).rstrip())
    for index, (measure_name, reach, _) in enumerate(columns[0]):
        figures = "  ".join(f"{column[index][2]:<{w}}" for column, w in zip(columns, widths))
        print(f"{measure_name:<{width}}  {reach:<9}  {figures}".rstrip())


if __name__ == "__main__":
    main()
