#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the source files named. It takes about as long as two builds.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages clang-16 clang-tidy-16
# Clang cannot read GCC's precompiled header, so it gets a build folder of its own.
cmake --preset debug -B build/tidy -DCMAKE_CXX_COMPILER=clang++-16 >/dev/null
cmake --build build/tidy --target quayvale_precompiled >/dev/null

if (($# == 0)); then
    mapfile -t sources < <(find src tools -name '*.cpp')
    set -- "${sources[@]}"
fi
printf '%s\n' "$@" | xargs -P "$jobs" -n 1 clang-tidy-16 -p build/tidy --quiet 2> >(grep -v ' generated\.$' >&2)
