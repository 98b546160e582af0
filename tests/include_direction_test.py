#!/usr/bin/env python3
"""Checks that includes point downward: engine/ includes nothing above it, and framework/ only the engine.

Usage: include_direction_test.py SOURCE_FOLDER
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
# What each lower layer may include besides itself. The feature folders stand above both.
ALLOWED = {
    "engine": set(),
    "framework": {"engine"},
}


def violations(source: Path):
    for layer, allowed in ALLOWED.items():
        for path in sorted((source / layer).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                folder = match.group(1)
                if folder != layer and folder not in allowed and (source / folder).is_dir():
                    yield f"{path.relative_to(source)}:{number}: {layer}/ must not include {folder}/"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source = Path(sys.argv[1])
    if not (source / "engine").is_dir() or not (source / "framework").is_dir():
        print(f"{source} holds no engine/ and framework/", file=sys.stderr)
        return 2
    found = list(violations(source))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
