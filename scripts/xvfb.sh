# Sourced by the scripts and tests that need a display: starts a private Xvfb server on a free
# display number, points DISPLAY at it and stops it when the calling shell exits.

bandivo_start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    BANDIVO_XVFB_PID=$!
    bandivo_stop_on_exit
    local waited=0
    while [ ! -s "$display_file" ]; do
        if ! kill -0 "$BANDIVO_XVFB_PID" 2>/dev/null || [ $waited -ge 100 ]; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n 1 "$display_file")"
    rm -f "$display_file"
}

# Prints "X Y" of the mapped top-level window of the given title and class, or nothing.
bandivo_window_position() {
    local title=$1 class=$2
    xwininfo -root -tree 2>/dev/null |
        awk -v key="\"$title\": (\"$class\" \"$title\")" '
            index($0, key) { split($NF, at, "+"); print at[2], at[3]; exit }'
}

# Stops the given processes and the X server when the calling shell exits, however it exits.
# Usage: bandivo_stop_on_exit [PID...]
bandivo_stop_on_exit() {
    # shellcheck disable=SC2064 # the process ids are fixed now
    trap "kill $* $BANDIVO_XVFB_PID 2>/dev/null || true" EXIT
}
