#!/usr/bin/env python3
"""Checks that the lower layers know nothing above them: engine/ includes and names nothing of the folders above it,
and framework/ nothing but the engine. An include counts by where it lands, whether it is written from the source
folder, relative to its own file or in angle brackets; an include of the driver or of the tests' support counts as
well, and so does a name in a feature's namespace, such as a forward declaration of `quayvale::state::GameState`.

Usage: include_direction_test.py SOURCE_FOLDER
       include_direction_test.py --cases    # plays each kind of fault on a small tree of its own
"""

import os
import re
import sys
import tempfile
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# What each lower layer may include besides itself. The feature folders stand above both.
ALLOWED = {
    "engine": set(),
    "framework": {"engine"},
}
# Include roots outside the source folder, which only the tools and the tests have.
OUTSIDE = {"driver", "support"}
FEATURE_NAME = re.compile(r"\bquayvale::(\w+)|\bnamespace\s+quayvale::(\w+)")


def landing(source: Path, path: Path, included: str):
    """The folder of the source folder, or the root outside it, in which an include lands; nothing for a library's."""
    if included.startswith("."):
        parts = Path(os.path.relpath(os.path.normpath(path.parent / included), source)).parts
        if parts[0] == "..":
            return ".."
    else:
        parts = Path(included).parts
    if parts[0] in OUTSIDE or (len(parts) > 1 and (source / parts[0]).is_dir()):
        return parts[0]
    return None


def violations(source: Path):
    features = {folder.name for folder in source.iterdir() if folder.is_dir()} - set(ALLOWED)
    for layer, allowed in ALLOWED.items():
        for path in sorted((source / layer).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                where = f"{path.relative_to(source)}:{number}"
                match = INCLUDE.match(line)
                if match:
                    folder = landing(source, path, match.group(1))
                    if folder is not None and folder != layer and folder not in allowed:
                        yield f"{where}: {layer}/ must not include {folder}/"
                    continue
                for named in FEATURE_NAME.finditer(line):
                    namespace = named.group(1) or named.group(2)
                    if namespace in features:
                        yield f"{where}: {layer}/ must not name {namespace}::"


def check(source: Path) -> int:
    if not (source / "engine").is_dir() or not (source / "framework").is_dir():
        print(f"{source} holds no engine/ and framework/", file=sys.stderr)
        return 2
    found = list(violations(source))
    for line in found:
        print(line)
    return 1 if found else 0


# Each file below engine/ or framework/, with what it must be told; an empty answer is a file that keeps to its layer.
CASES = {
    "engine/ui/plain.h": ('#include "engine/core/math.h"\n#include "../core/text.h"\n#include <vector>\n', []),
    "engine/ui/from_source.h": ('#include "state/model/game_state.h"\n', ["engine/ must not include state/"]),
    "engine/ui/relative.cpp": ('#include "../../state/model/game_state.h"\n', ["engine/ must not include state/"]),
    "engine/ui/angled.h": ("#include <shell/gui/popups.h>\n", ["engine/ must not include shell/"]),
    "engine/ui/driver.cpp": ('#include "driver/driver.h"\n', ["engine/ must not include driver/"]),
    "engine/ui/beyond.cpp": ('#include "../../../tools/driver/driver.h"\n', ["engine/ must not include ../"]),
    "engine/ui/declared.h": ("namespace quayvale::state {\nclass GameState;\n}\n", ["engine/ must not name state::"]),
    "engine/ui/named.cpp": ("void Save(quayvale::state::GameState& saved);\n", ["engine/ must not name state::"]),
    "framework/mvc/plain.h": ('#include "engine/core/math.h"\nnamespace quayvale::inline framework {}\n', []),
    "framework/mvc/feature.h": ('#include "cargo/cargo.h"\n', ["framework/ must not include cargo/"]),
}


def play_cases() -> int:
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder)
        for name in ["engine/core/math.h", "engine/core/text.h", "state/model/game_state.h",
                     "shell/gui/popups.h", "cargo/cargo.h"]:
            (source / name).parent.mkdir(parents=True, exist_ok=True)
            (source / name).write_text("")
        for name, (text, _) in CASES.items():
            (source / name).parent.mkdir(parents=True, exist_ok=True)
            (source / name).write_text(text)
        found = list(violations(source))
        failures = 0
        for name, (_, expected) in CASES.items():
            told = [line.split(": ", 1)[1] for line in found if line.startswith(name + ":")]
            if told != expected:
                print(f"{name}: told {told}, where it should be told {expected}")
                failures += 1
        return 1 if failures else 0


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return play_cases() if sys.argv[1] == "--cases" else check(Path(sys.argv[1]))


if __name__ == "__main__":
    sys.exit(main())
