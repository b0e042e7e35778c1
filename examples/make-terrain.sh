#!/usr/bin/env bash
# Writes a terrain-like cloud to the standard output: 40 x 40 points over 1,000 m east and north,
# heights of about 5 to 60 m over two hills and a valley, as a survey of a piece of land gives.
# Usage: examples/make-terrain.sh > examples/terrain.csv
set -euo pipefail

LC_ALL=C awk 'BEGIN {
    print "地形 測量,東(m),北(m),標高(m)"
    n = 0
    for (i = 0; i < 40; i++) {
        for (j = 0; j < 40; j++) {
            x = 12.5 + 25 * i
            y = 12.5 + 25 * j
            hill = 45 * exp(-((x - 300) ^ 2 + (y - 650) ^ 2) / 60000)
            ridge = 25 * exp(-((x - 750) ^ 2 + (y - 300) ^ 2) / 30000)
            swell = 4 * sin(x / 90) * cos(y / 120)
            z = 8 + hill + ridge + swell + 0.004 * y
            printf "P%d,%.1f,%.1f,%.2f\n", ++n, x, y, z
        }
    }
}'
