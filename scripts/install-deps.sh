#!/usr/bin/env bash
# Installs the Debian packages Quelmora needs to build, test and run, skipping those already
# present. Runs apt-get through sudo when not root. Safe to run again.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the PNG writer
    libpng-dev zlib1g-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick
    # fuzzing and sanitizers (libtsan2: g++'s ThreadSanitizer)
    clang libclang-rt-14-dev libtsan2
    # the lint stage
    clang-format clang-tidy
    # desktop integration checks and packaging
    desktop-file-utils appstream dpkg-dev file groff-base
    # the Japanese user interface, and Qt's own dialogs in the user's language
    fonts-noto-cjk qt6-translations-l10n
)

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
