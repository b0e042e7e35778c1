#!/usr/bin/env bash
# Checks the Debian package as a user gets it: runs scripts/check-desktop.sh on BUILD_DIR
# (validators, build, cpack), installs the .deb it made with apt-get, runs the installed
# /usr/bin/quelmora (--version, and --render of examples/sample.csv into a scratch folder, which
# must give a 640x400 PNG), and removes the package again, also when a step fails, so that later
# runs see no installed copy. Needs root for apt-get (sudo is used when not root).
# Usage: scripts/ci-package.sh [BUILD_DIR]   (default build; configured first if it is not yet)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath -m "${1:-build}")
package=quelmora
program=/usr/bin/quelmora
started=$(date +%s)

say() {
    echo "ci-package: $*"
}

fail() {
    echo "ci-package: $*" >&2
    exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -q "$@"
}

installed() {
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'
}

# A copy left by an earlier run that was stopped half-way would hide a failed install.
if installed; then
    say "removing the $package installed before"
    apt_get remove -y "$package" >/dev/null
fi

if [ ! -f "$build_dir/CPackConfig.cmake" ]; then
    say "configuring $build_dir"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
scripts/check-desktop.sh "$build_dir"

# The package cpack has just made: the newest one, should older versions lie beside it.
deb=$(find "$build_dir" -maxdepth 1 -name "${package}_*.deb" -printf '%T@ %p\n' | sort -rn |
    head -n 1 | cut -d ' ' -f 2-)
[ -n "$deb" ] || fail "cpack made no $package package in $build_dir"
version=$(dpkg-deb -f "$deb" Version)

scratch=$(mktemp -d)
cleanup() {
    rm -rf "$scratch"
    if installed; then
        say "removing $package"
        apt_get remove -y "$package" >/dev/null
    fi
}
trap cleanup EXIT

say "installing $(basename "$deb")"
# apt-get takes a local package only as a path; it reads it as root, which it notes on stderr.
apt_get install -y --no-install-recommends "$(realpath "$deb")" >/dev/null 2>"$scratch/apt.log" ||
    { cat "$scratch/apt.log" >&2; fail "apt-get could not install $deb"; }
[ -x "$program" ] || fail "$program is not installed"
dpkg -L "$package" | grep -qx "$program" || fail "$program does not belong to $package"

say "installed --version"
reported=$("$program" --version)
[ "$reported" = "quelmora $version" ] ||
    fail "$program --version says '$reported', not 'quelmora $version'"

say "installed --render"
# From the scratch folder, so nothing of the work tree is picked up by accident.
cp examples/sample.csv "$scratch/"
(cd "$scratch" && "$program" --render plot.png sample.csv) ||
    fail "$program --render exited with $?"
description=$(file -b "$scratch/plot.png")
case "$description" in
    "PNG image data, 640 x 400,"*) ;;
    *) fail "--render wrote '$description', not a 640x400 PNG" ;;
esac

cleanup
trap - EXIT
installed && fail "$package is still installed"
say "passed in $(($(date +%s) - started)) s"
