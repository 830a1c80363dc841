# shellcheck shell=bash
# Sourced by the Wayland tests: starts a private Weston compositor with a socket and a runtime
# folder of its own, so that parallel runs never meet; it ends with the programs started on it
# when the calling shell exits (cleanup.sh).

# shellcheck source=../../scripts/session_bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/session_bus.sh"

bandivo_private_folder BANDIVO_WESTON_RUNTIME
BANDIVO_WESTON_SOCKET=bandivo-test-$$
# Milliseconds by the wall clock: the tests wait for so long, however many tries a busy
# machine allows in that time.
bandivo_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

bandivo_wayland_fail() {
    echo "FAIL: $*" >&2
    local log
    for log in weston program; do
        if [ -s "$BANDIVO_WESTON_RUNTIME/$log.log" ]; then
            echo "--- $log.log:" >&2
            tail -n 20 "$BANDIVO_WESTON_RUNTIME/$log.log" >&2
        fi
    done
    exit 1
}

# Usage: bandivo_start_weston BACKEND [WIDTH HEIGHT] - headless-backend.so, or x11-backend.so
# for a window on the X server in DISPLAY; the output is 1024 x 768 unless given. --debug lets
# weston-screenshooter use the compositor's screenshots.
bandivo_start_weston() {
    XDG_RUNTIME_DIR=$BANDIVO_WESTON_RUNTIME weston --backend="$1" --use-pixman \
        --socket="$BANDIVO_WESTON_SOCKET" --width="${2:-1024}" --height="${3:-768}" \
        --idle-time=0 --debug \
        >"$BANDIVO_WESTON_RUNTIME/weston.log" 2>&1 &
    BANDIVO_WESTON_PID=$!
    bandivo_own_process "$BANDIVO_WESTON_PID"
    local socket=$BANDIVO_WESTON_RUNTIME/$BANDIVO_WESTON_SOCKET
    local deadline=$(($(bandivo_now_ms) + 15000))
    while [ "$(bandivo_now_ms)" -lt "$deadline" ]; do
        [ -S "$socket" ] && return 0
        kill -0 "$BANDIVO_WESTON_PID" 2>/dev/null ||
            bandivo_wayland_fail "weston ended at start-up"
        sleep 0.05
    done
    bandivo_wayland_fail "weston opened no socket in 15 s"
}

# Usage: bandivo_start_on_wayland PROGRAM - with nothing but the Wayland display, so that Qt
# must pick Wayland by itself. The client area alone is drawn, without Qt's own title bar, so
# that its size can be measured in a screenshot. Sets BANDIVO_WAYLAND_PROGRAM to its id.
bandivo_start_on_wayland() {
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$BANDIVO_WESTON_RUNTIME" \
        WAYLAND_DISPLAY="$BANDIVO_WESTON_SOCKET" QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
        "$1" >"$BANDIVO_WESTON_RUNTIME/program.log" 2>&1 &
    BANDIVO_WAYLAND_PROGRAM=$!
    bandivo_own_process "$BANDIVO_WAYLAND_PROGRAM"
}

# Takes a screenshot of the whole output and prints its file name, or nothing.
bandivo_wayland_screenshot() {
    rm -f "$BANDIVO_WESTON_RUNTIME"/*.png
    (cd "$BANDIVO_WESTON_RUNTIME" && XDG_RUNTIME_DIR=$BANDIVO_WESTON_RUNTIME \
        WAYLAND_DISPLAY=$BANDIVO_WESTON_SOCKET weston-screenshooter >/dev/null 2>&1) || true
    find "$BANDIVO_WESTON_RUNTIME" -maxdepth 1 -name '*.png' | head -n 1
}
