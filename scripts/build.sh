#!/usr/bin/env bash
# Configures and builds Quelmora in build/ (Release). Extra arguments go to the build step,
# e.g. `scripts/build.sh --target quelmora`. QUELMORA_WERROR=ON (as CI sets it) turns compiler
# warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${QUELMORA_WERROR:-OFF}" >/dev/null
cmake --build build -j "$jobs" "$@"
