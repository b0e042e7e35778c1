# Sourced by the scripts that run the viewer in a virtual X server. Makes a scratch folder
# ($work), starts and stops Xvfb and the program (their pids in $xvfb_pid and $app_pid), and
# removes everything again when the script exits. The script names itself in $test_name first,
# which starts the lines fail prints.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
stop_virtual_display() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop_virtual_display EXIT

# Starts Xvfb on a free display and exports DISPLAY; false when it is not up within 10 s.
start_virtual_display() {
    local display
    # Xvfb picks a free display and writes its number once it accepts clients.
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    read -r -t 10 display <"$work/display" || return 1
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
}

# Starts PROGRAM on DATA_FILE with OPTIONs (start_viewer PROGRAM DATA_FILE [OPTION...]) in the
# background, its output in $work/app.log.
start_viewer() {
    "$1" "${@:3}" "$2" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# Prints the id of the visible window titled after DATA_FILE; false when none shows within 10 s.
find_viewer_window() {
    local base
    base=$(basename "$1")
    timeout 10 xdotool search --sync --onlyvisible --name " / ${base//./\\.} :" | head -n 1
}

# Prints "$test_name: MESSAGE" and the program's output, and ends the script with exit code 1.
fail() {
    echo "$test_name: $*" >&2
    if [ -s "$work/app.log" ]; then sed "s/^/$test_name: program: /" "$work/app.log" >&2; fi
    exit 1
}

# Polls "$@" every 0.1 s for at most $tries tries; false when it never succeeded.
tries=100
wait_until() {
    local i
    for ((i = 0; i < tries; ++i)); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Takes a screenshot of the whole screen as $work/NAME.png (shot NAME).
shot() { import -silent -window root "$work/$1.png"; }
# Number of colours in area $2 of screenshot $1.
colours() { convert "$work/$1.png" -crop "$2" +repage -format %k info:; }
