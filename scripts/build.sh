#!/usr/bin/env bash
# Configures and builds Quelmora in build/ (Release). Extra arguments go to the build step,
# e.g. `scripts/build.sh --target quelmora`. QUELMORA_WERROR=ON (as CI sets it) turns compiler
# warnings into errors; QUELMORA_TESTS=OFF (as scripts/run.sh sets it where the test libraries
# are missing) configures neither the tests nor the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${QUELMORA_WERROR:-OFF}" \
    -DQUELMORA_BUILD_TESTS="${QUELMORA_TESTS:-ON}" -DQUELMORA_BUILD_BENCH="${QUELMORA_TESTS:-ON}" \
    >/dev/null
cmake --build build -j "$jobs" "$@"
