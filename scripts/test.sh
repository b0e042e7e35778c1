#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, window, end-to-end).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
ctest --test-dir build --output-on-failure -j "$jobs"
