# Shared by the project's scripts: sets `root` and `jobs`, and gives `install_packages` and `build`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# How many compilers, tests or checks run at once: JOBS, or one for each core.
jobs=${JOBS:-$(nproc)}

# install_packages [PACKAGE...]: installs those of packages.txt, and any others named, that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/PRESET; everything, if no target is named. The folder is configured
# anew when it has never been, or when the presets have changed since, so that a changed flag reaches it.
build() {
    local preset=$1
    shift
    local configured=$root/build/$preset/presets-configured
    if [[ ! -f $root/build/$preset/build.ninja || ! $configured -nt $root/CMakePresets.json ]]; then
        cmake -S "$root" --preset "$preset" >&2
        touch "$configured"
    fi
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}" >&2
}
