# shellcheck shell=bash
# Sourced by the scripts and tests that need a display: starts a private desktop, an X server
# (Xvfb) on a free display number with a D-Bus session bus of its own, and ends both, with the
# processes registered through cleanup.sh, when the calling shell exits.

# shellcheck source=session_bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

bandivo_start_xvfb() {
    local folder display_file
    bandivo_private_folder folder
    display_file=$folder/display
    # -noreset: a server that resets when its last client leaves refuses the next one meanwhile.
    # Clients reach it through its abstract socket alone, so that it makes no folder in /tmp.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset \
        3>"$display_file" >/dev/null 2>&1 &
    BANDIVO_XVFB_PID=$!
    bandivo_own_process "$BANDIVO_XVFB_PID"
    local waited=0
    while [ ! -s "$display_file" ]; do
        if ! kill -0 "$BANDIVO_XVFB_PID" 2>/dev/null || [ $waited -ge 300 ]; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    bandivo_start_session_bus
}

# Prints "X Y" of the mapped top-level window with the given title, or nothing. Qt's own
# helper windows carry the application's name too, but no window class.
bandivo_window_position() {
    xwininfo -root -tree 2>/dev/null |
        awk -v key="\"$1\": (\"" 'index($0, key) { split($NF, at, "+"); print at[2], at[3]; exit }'
}

# Waits until the program of the given process id maps its window "Bandivo" and prints the
# window's "X Y". Fails if the program ends first or no window appears within 20 seconds.
bandivo_wait_for_window() {
    local position
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            echo "the program ended before its window appeared" >&2
            return 1
        fi
        position=$(bandivo_window_position Bandivo)
        if [ -n "$position" ]; then
            echo "$position"
            return 0
        fi
        sleep 0.2
    done
    echo "no window \"Bandivo\" appeared" >&2
    return 1
}
