#!/usr/bin/env bash
# The real program on Wayland, driven with the mouse: Weston runs in a window of a private X
# server (Xvfb), whose pointer it passes on to its Wayland clients. Setup is clicked, "5 Band"
# chosen in the dialog and OK pressed; the main window must then show the fourth band.
# Usage: wayland_dialog_test.sh BANDIVO SCREENPROBE
set -euo pipefail
bandivo=$1
screenprobe=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/xvfb.sh"
source "$here/weston.sh"

bandivo_start_xvfb
# The X server is stopped with the rest by weston.sh.
trap bandivo_stop_wayland EXIT
bandivo_start_weston x11-backend.so
bandivo_start_on_wayland "$bandivo"

probe() {
    QT_QPA_PLATFORM=offscreen "$screenprobe" "$@" 2>/dev/null
}

# Polls screenshots until the probe command succeeds on one; prints its output.
# Usage: await WHAT PROBE-ARGUMENTS... (the screenshot goes in place of FILE)
await() {
    local what=$1 shot found
    shift
    for _ in $(seq 50); do
        kill -0 "$BANDIVO_WAYLAND_PROGRAM" 2>/dev/null || bandivo_wayland_fail "the program ended"
        shot=$(bandivo_wayland_screenshot)
        if [ -n "$shot" ] && found=$(probe "${@/FILE/$shot}"); then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    bandivo_wayland_fail "$what did not show"
}

# Weston's output window stands at the X screen's corner; its pixels are the screenshot's.
click() {
    xdotool mousemove "$1" "$2" click 1
}

read -r left top _ <<<"$(await "the main window" locate FILE)"
# Setup stands at 408,60 and is 81 x 34.
click $((left + 448)) $((top + 77))
# The dialog's OK picture is the only check-mark green on the screen; it stands 100,17 right
# of and below the dialog's corner. "5 Band" is the second item of the group at 8,8, and OK
# stands at 96,8 and is 77 x 27.
read -r mark_x mark_y _ <<<"$(await "the Setup dialog" find FILE '#00b000')"
dialog_x=$((mark_x - 100))
dialog_y=$((mark_y - 17))
click $((dialog_x + 39)) $((dialog_y + 65))
sleep 0.2
click $((dialog_x + 134)) $((dialog_y + 21))

# Five bands: the fourth, at 208,8 and 40 x 90, shows red where the body showed before.
for _ in $(seq 50); do
    shot=$(bandivo_wayland_screenshot)
    if [ -n "$shot" ] && ! probe find "$shot" '#00b000' >/dev/null &&
        [ "$(probe read "$shot" $((left + 228)) $((top + 53)))" = "#ff0000" ]; then
        echo "PASS: on Wayland the Setup dialog opened at $dialog_x,$dialog_y, took the" \
            "choice of five bands and closed; the main window shows the fourth band"
        exit 0
    fi
    sleep 0.1
done
bandivo_wayland_fail "after OK the main window does not show a fourth band"
