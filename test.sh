#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. It needs no display.
# Usage: ./test.sh [release|debug|sanitize] [options for ctest]
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

preset=release
if [[ ${1--} != -* ]]; then
    preset=$1
    shift
fi

install_packages
build "$preset"
ctest --test-dir "$root/build/$preset" --parallel "$jobs" --output-on-failure --no-tests=error "$@"
