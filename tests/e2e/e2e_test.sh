#!/usr/bin/env bash
# Runs the real program in a virtual X server, as a user would: it must show the window titled
# after the data file, redraw the plot and the status line while the left button drags across the
# plot, switch the aspect of the axes on the key A, and end with exit code 0 when "終了" is picked
# from the command list.
# Usage: e2e_test.sh PROGRAM DATA_FILE
set -euo pipefail

program=$1
data_file=$2
base_name=$(basename "$data_file")

test_name=e2e
source "$(dirname "$0")/virtual_display.sh"

start_virtual_display || fail "Xvfb did not start"
start_viewer "$program" "$data_file"
window=$(find_viewer_window "$data_file") || fail "no window titled after $base_name"
title=$(xdotool getwindowname "$window")
pattern=" / ${base_name//./\\.} :([0-9]+)\$"
[[ "$title" =~ $pattern ]] || fail "title '$title' does not end in ' / $base_name :N'"
[ "${BASH_REMATCH[1]}" -gt 0 ] || fail "title '$title' counts no points"

eval "$(xdotool getwindowgeometry --shell "$window")"
# Plot pixels start 2 pixels inside Picture1 (0, 3); the status line Label1 sits at (10, 468).
plot_x=$((X + 2))
plot_y=$((Y + 5))
plot_area="640x400+${plot_x}+${plot_y}"
status_area="320x18+$((X + 10))+$((Y + 468))"

# Number of pixels that differ in area $3 between screenshots $1 and $2.
differing() {
    convert "$work/$1.png" -crop "$3" +repage "$work/$1-area.png"
    convert "$work/$2.png" -crop "$3" +repage "$work/$2-area.png"
    compare -metric AE "$work/$1-area.png" "$work/$2-area.png" null: 2>&1 || true
}
drawn() { shot before && [ "$(colours before "$plot_area")" -gt 2 ] && [ "$(colours before "$status_area")" -gt 1 ]; }
wait_until drawn || fail "the plot and the status line were never drawn"

# A left-button drag across the plot turns the view.
xdotool mousemove $((plot_x + 300)) $((plot_y + 200))
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((plot_x + 300 + step * 12)) $((plot_y + 200 + step * 6))
done
xdotool mouseup 1
status_changed() { shot after && [ "$(differing before after "$status_area")" -gt 0 ]; }
wait_until status_changed || fail "the status line did not change during the drag"
[ "$(differing before after "$plot_area")" -gt 0 ] || fail "the plot did not change during the drag"

# A, with the plot holding the focus, gives the axes one scale: the plot changes, the view not.
xdotool mousemove $((plot_x + 20)) $((plot_y + 390))
xdotool click 1
shot turned
xdotool key a
aspect_changed() { shot equal && [ "$(differing turned equal "$plot_area")" -gt 0 ]; }
wait_until aspect_changed || fail "the plot did not change on the key A"
[ "$(differing turned equal "$status_area")" -eq 0 ] || fail "the key A changed the status line"

# "終了" is entry 2 of the list, which shows entry 7: open the list, go up five, pick.
xdotool mousemove $((X + 488 + 75)) $((Y + 455 + 10))
xdotool click 1
list_open() { [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge 2 ]; }
wait_until list_open || fail "the command list did not open"
xdotool key Up Up Up Up Up Return

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until ended || fail "the program did not end after picking 終了"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "e2e: ok ($title)"
