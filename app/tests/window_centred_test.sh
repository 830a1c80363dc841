#!/usr/bin/env bash
# Starts the real program on a private X server under a real window manager (openbox) and
# measures where the window manager puts the frames: the main window and the Setup dialog must
# each be centred on the screen by their whole frame, from the moment they are mapped, with no
# move afterwards.
# Usage: window_centred_test.sh BANDIVO
set -euo pipefail
bandivo=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

bandivo_start_xvfb
# The window manager's own defaults, never a configuration of the user's.
bandivo_private_folder XDG_CONFIG_HOME
export XDG_CONFIG_HOME
openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
bandivo_own_process "$window_manager"
# Openbox names its check window once it manages the screen; a window mapped before that
# would get no frame. On a busy machine that can take seconds.
deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$window_manager" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "FAIL: openbox did not take over the screen" >&2
        exit 1
    fi
    sleep 0.05
done

"$bandivo" &
program=$!
bandivo_own_process "$program"

# The id of the mapped client window with this title (Qt's helper windows have no class).
client_of() {
    xwininfo -root -tree 2>/dev/null | awk -v key="\"$1\": (\"" 'index($0, key) { print $1; exit }' || true
}

# "X Y WIDTH HEIGHT" of a window on the screen.
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } /Map State/ { m = $3 }
        END { if (m == "IsViewable") print x, y, w, h }'
}

# The window manager's frame: the ancestor of the client that is a child of the root window.
frame_of() {
    local window=$1 parent
    while parent=$(xwininfo -children -id "$window" | grep 'Parent window id:'); do
        case $parent in *"(the root window)"*) break ;; esac
        window=$(awk '{ print $4 }' <<<"$parent")
    done
    echo "$window"
}

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')

# Prints the id of the client window with this title once it is mapped, polling with hardly a
# pause, so that the first sighting comes as soon after mapping as can be; fails after as many
# seconds as given.
wait_for_mapped() {
    local client deadline=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$deadline" ]; do
        client=$(client_of "$1")
        if [ -n "$client" ] && [ -n "$(geometry_of "$client")" ]; then
            echo "$client"
            return 0
        fi
        sleep 0.005
    done
    return 1
}

# Follows the window from its mapping for half a second, then checks its frame.
check_centred() {
    local title=$1 client=$2 seen=() frame first last
    for _ in $(seq 20); do
        frame=$(frame_of "$client")
        seen+=("$(geometry_of "$frame") client $(geometry_of "$client")")
        sleep 0.02
    done
    first=${seen[0]}
    last=${seen[-1]}
    local x y width height client_x client_y client_width
    read -r x y width height _ client_x client_y client_width _ <<<"$last"
    # Twice the offset of the frame's centre from the screen's, in pixels.
    local dx=$((2 * x + width - screen_width)) dy=$((2 * y + height - screen_height))
    echo "\"$title\": frame $width x $height at $x,$y; centre off by ($dx/2, $dy/2) px; first seen $first"
    if [ "$first" != "$last" ]; then
        echo "FAIL: \"$title\" moved after it appeared: $first, then $last" >&2
        exit 1
    fi
    if [ "$width" -le "$client_width" ]; then
        echo "FAIL: the window manager put no frame round \"$title\"" >&2
        exit 1
    fi
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
        echo "FAIL: \"$title\" is not centred by its frame" >&2
        exit 1
    fi
    CLIENT_X=$client_x
    CLIENT_Y=$client_y
}

client=$(wait_for_mapped Bandivo 20) || { echo "FAIL: no window \"Bandivo\"" >&2; exit 1; }
check_centred Bandivo "$client"
# Setup stands at 408,60 and is 81 x 34. A click that comes while the window manager is still
# busy with the new window may be lost: then it is given again.
for _ in 1 2 3; do
    xdotool mousemove "$((CLIENT_X + 448))" "$((CLIENT_Y + 77))" click 1
    if client=$(wait_for_mapped "Setup Resistor Type" 3); then
        break
    fi
done
[ -n "$client" ] || { echo "FAIL: Setup opened no dialog" >&2; exit 1; }
check_centred "Setup Resistor Type" "$client"
xdotool key Escape
echo "PASS: both windows appeared centred by their frames and stayed there"
