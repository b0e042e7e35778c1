#!/usr/bin/env bash
# Installs the Debian packages Quelmora needs, skipping those already present. Runs apt-get
# through sudo when not root. Safe to run again.
#   install-deps.sh          what building, running, testing, fuzzing and packaging need
#   install-deps.sh --run    only what building and running the viewer need
#   --list                   prints the chosen packages, one a line, and installs nothing
set -euo pipefail

run_only=false
list_only=false
for argument in "$@"; do
    case "$argument" in
        --run) run_only=true ;;
        --list) list_only=true ;;
        *)
            echo "install-deps: unknown option '$argument' (use --run, --list)" >&2
            exit 2
            ;;
    esac
done

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the interface's translations: Qt's lupdate and lrelease, and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    # the PNG writer
    libpng-dev zlib1g-dev
    # the Japanese user interface, and Qt's own dialogs in the user's language
    fonts-noto-cjk qt6-translations-l10n
)
if ! $run_only; then
    packages+=(
        # tests and benchmarks
        libgtest-dev libgmock-dev libbenchmark-dev
        xvfb xauth xdotool x11-utils imagemagick
        # fuzzing and sanitizers (libtsan2: g++'s ThreadSanitizer)
        clang libclang-rt-14-dev libtsan2
        # the lint stage
        clang-format clang-tidy
        # desktop integration checks and packaging
        desktop-file-utils appstream dpkg-dev file groff-base
    )
fi

if $list_only; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi

run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    run_as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${run_as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
