#!/usr/bin/env bash
# Draws examples/sample.csv with its colour scale into docs/sample-plot.png without opening a
# window.
# Usage: scripts/render-example.sh [PROGRAM]   (default build/src/ui/quelmora; builds nothing)
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/src/ui/quelmora}")
cd "$(dirname "$0")/.."

mkdir -p docs
"$program" --render docs/sample-plot.png --legend examples/sample.csv
echo "render-example: wrote docs/sample-plot.png"
