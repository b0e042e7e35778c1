#!/usr/bin/env bash
# Configures and builds Quelmora in build/ (Release). Extra arguments go to the build step,
# e.g. `scripts/build.sh --target quelmora`.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" "$@"
