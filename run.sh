#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game, except for --build-only.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build release quayvale quayvale-drive
[[ ${1-} == --build-only ]] || exec "$root/build/release/quayvale" "$@"
