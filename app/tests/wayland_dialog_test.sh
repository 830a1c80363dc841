#!/usr/bin/env bash
# The real program on Wayland, driven with the mouse: Weston runs in a window of a private X
# server (Xvfb), whose pointer it passes on to its Wayland clients. Setup is clicked, "5 Band"
# chosen in the dialog and OK pressed; the main window must then show the fourth band.
# Usage: wayland_dialog_test.sh BANDIVO SCREENPROBE
set -euo pipefail
shopt -s inherit_errexit
bandivo=$1
screenprobe=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/xvfb.sh"
source "$here/weston.sh"

bandivo_start_xvfb
# Weston's output window stands at the X screen's corner, its pixels are the screenshot's, and
# it leaves a margin of the 1024 x 768 screen free at the right and the bottom (see click).
output_width=960
output_height=720
outside=(1000 750)
# Over the middle of Weston's panel, where no window comes: the pointer's picture waits there
# between clicks, so that it never covers what the screenshots are read for, and no tooltip
# shows.
panel_height=32
parked=(480 4)
bandivo_start_weston x11-backend.so "$output_width" "$output_height"
bandivo_start_on_wayland "$bandivo"

probe() {
    QT_QPA_PLATFORM=offscreen "$screenprobe" "$@" 2>/dev/null
}

# Polls screenshots until CHECK, given a screenshot's file, succeeds on one; prints its output.
# Returns 1 when none did within TIMEOUT milliseconds.
# Usage: poll TIMEOUT CHECK [ARGUMENT...]
poll() {
    local deadline=$(($(bandivo_now_ms) + $1)) check=$2 shot
    shift 2
    while :; do
        kill -0 "$BANDIVO_WAYLAND_PROGRAM" 2>/dev/null || bandivo_wayland_fail "the program ended"
        shot=$(bandivo_wayland_screenshot)
        if [ -n "$shot" ] && "$check" "$shot" "$@"; then
            return 0
        fi
        [ "$(bandivo_now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Weston's X11 backend follows the X pointer's motion from where it last saw it enter its
# window, and now and then it misses the entry when the window is mapped under the pointer:
# its pointer then stays in the corner, and a click there opens a terminal from the panel. So
# every click enters the window anew from the margin outside it, which puts Weston's pointer
# where the X pointer is, and the pointer then goes back to its place on the panel.
click() {
    if [ "$1" -lt 0 ] || [ "$1" -ge "$output_width" ] || [ "$2" -lt "$panel_height" ] ||
        [ "$2" -ge "$output_height" ]; then
        bandivo_wayland_fail "a click at $1,$2 would miss the windows on the output"
    fi
    xdotool mousemove "${outside[@]}" mousemove "$1" "$2" click 1 \
        mousemove "${parked[@]}" mousemove "${outside[@]}"
}

# Clicks at X,Y until a screenshot passes CHECK, giving the click again when the window, just
# mapped or busy, lost it; fails after three clicks. Prints the number of clicks it took.
# Usage: click_until WHAT X Y CHECK [ARGUMENT...]
click_until() {
    local what=$1 x=$2 y=$3 check=$4 clicks
    shift 4
    for clicks in 1 2 3; do
        click "$x" "$y"
        if poll 3000 "$check" "$@"; then
            echo "$clicks"
            return 0
        fi
    done
    bandivo_wayland_fail "$what"
}

main_window_shown() {
    probe locate "$1" >"$BANDIVO_WESTON_RUNTIME/found"
}

# The dialog's OK picture is the only check-mark green on the screen, 12 x 9 pixels whole; it
# stands 100,17 right of and below the dialog's corner.
dialog_shown() {
    local x y width height
    read -r x y width height < <(probe find "$1" '#00b000') || return 1
    [ "$width x $height" = "12 x 9" ] || return 1
    echo "$((x - 100)) $((y - 17))" >"$BANDIVO_WESTON_RUNTIME/found"
    cp "$1" "$BANDIVO_WESTON_RUNTIME/dialog.shot"
}

# The dots of the radio items "4 Band" and "5 Band", within the dialog.
dots() {
    probe read "$1" $((dialog_x + 20)) $((dialog_y + 42)) $((dialog_x + 20)) $((dialog_y + 65))
}

five_bands_chosen() {
    [ "$(dots "$1")" = "$five_bands_dots" ]
}

dialog_gone() {
    ! probe find "$1" '#00b000' >/dev/null
}

# The fourth band, at 208,8 and 40 x 90, shows red where the body showed with four bands.
fourth_band_shown() {
    [ "$(probe read "$1" $((left + 228)) $((top + 53)))" = "#ff0000" ]
}

poll 15000 main_window_shown || bandivo_wayland_fail "the main window did not show"
read -r left top _ <"$BANDIVO_WESTON_RUNTIME/found"

# Setup stands at 408,60 and is 81 x 34.
setup_clicks=$(click_until "Setup opened no dialog" $((left + 448)) $((top + 77)) dialog_shown)
read -r dialog_x dialog_y <"$BANDIVO_WESTON_RUNTIME/found"

# The group stands at 8,8 and "4 Band" is chosen as it opens: the two dots swap when "5 Band",
# the second item, is clicked.
mapfile -t opening_dots < <(dots "$BANDIVO_WESTON_RUNTIME/dialog.shot")
if [ "${#opening_dots[@]}" -ne 2 ] || [ "${opening_dots[0]}" = "${opening_dots[1]}" ]; then
    bandivo_wayland_fail "the radio items of the dialog at $dialog_x,$dialog_y show no choice"
fi
five_bands_dots=${opening_dots[1]}$'\n'${opening_dots[0]}
choice_clicks=$(click_until "clicking \"5 Band\" did not choose it" \
    $((dialog_x + 39)) $((dialog_y + 65)) five_bands_chosen)

# OK stands at 96,8 and is 77 x 27.
ok_clicks=$(click_until "OK did not close the dialog" \
    $((dialog_x + 134)) $((dialog_y + 21)) dialog_gone)
poll 3000 fourth_band_shown ||
    bandivo_wayland_fail "after OK the main window does not show a fourth band"
echo "PASS: on Wayland the Setup dialog opened at $dialog_x,$dialog_y, took the choice of five" \
    "bands and closed; the main window shows the fourth band (clicks on Setup, \"5 Band\" and" \
    "OK: $setup_clicks, $choice_clicks, $ok_clicks)"
