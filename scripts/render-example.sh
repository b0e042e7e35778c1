#!/usr/bin/env bash
# Draws the README's pictures without opening a window: examples/sample.csv with its colour
# scale into docs/sample-plot.png, in the plain and the clear look into docs/sample-plain.png and
# docs/sample-clear.png, and examples/terrain.csv as each axis spans the cube and with one scale
# for all axes and ticks into docs/terrain-plot.png and docs/terrain-equal.png.
# Usage: scripts/render-example.sh [PROGRAM]   (default build/src/ui/quelmora; builds nothing)
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/src/ui/quelmora}")
cd "$(dirname "$0")/.."

mkdir -p docs
"$program" --render docs/sample-plot.png --legend examples/sample.csv
echo "render-example: wrote docs/sample-plot.png"
"$program" --render docs/sample-plain.png examples/sample.csv
"$program" --render docs/sample-clear.png --look clear examples/sample.csv
echo "render-example: wrote docs/sample-plain.png and docs/sample-clear.png"
# The terrain from the south-west, larger than the start view, so that its relief shows.
terrain_view=(--sh1 25 --sh2 25 --origin 150,280 --size 300)
"$program" --render docs/terrain-plot.png "${terrain_view[@]}" examples/terrain.csv
"$program" --render docs/terrain-equal.png "${terrain_view[@]}" --aspect equal --ticks \
    examples/terrain.csv
echo "render-example: wrote docs/terrain-plot.png and docs/terrain-equal.png"
