#!/usr/bin/env bash
# Checks the sources against the repo's configs: clang-format (.clang-format) over every C++ file
# of src/, tests/, bench/ and fuzz/, and clang-tidy (.clang-tidy) over src/*.cpp with the compile
# commands of BUILD_DIR (default build; configured first if it has none). Fails on any finding:
# a file that clang-format would change, or any clang-tidy warning. JOBS (default: the number of
# cores, at most 8) sets how many clang-tidy runs go at once.
# Usage: scripts/ci-lint.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8

source scripts/timed.sh
step() { timed ci-lint "$@"; }

format() {
    find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
        xargs clang-format --dry-run -Werror
}
step clang-format format

if [ ! -f "$build/compile_commands.json" ]; then
    # The configuration writes the generated headers the sources include.
    step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi

tidy() {
    local log status=0
    log=$(mktemp)
    find src -name '*.cpp' | sort |
        xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
            >"$log" 2>&1 || status=$?
    # clang-tidy counts the warnings it hid in system and Qt headers; only findings are shown.
    grep -Ev '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$' "$log" >&2 ||
        true
    rm -f "$log"
    if [ "$status" -ne 0 ]; then
        echo "ci-lint: clang-tidy has findings (above)" >&2
        return 1
    fi
}
step clang-tidy tidy
