#!/usr/bin/env bash
# Installs what is missing, builds the viewer and starts it on the bundled sample data.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh --target quelmora
exec build/src/ui/quelmora "$@" examples/sample.csv
