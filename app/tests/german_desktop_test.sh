#!/usr/bin/env bash
# Starts the real program as a German desktop would (LANG=de_DE.UTF-8, the locale need not be
# generated: Qt reads the variable itself) on a private X server, presses Setup, and checks that
# the dialog that opens carries its German title.
# Usage: german_desktop_test.sh BANDIVO
set -euo pipefail
bandivo=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

bandivo_start_xvfb
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$bandivo" &
program=$!
bandivo_own_process "$program"

if ! position=$(bandivo_wait_for_window "$program"); then
    echo "FAIL: no window \"Bandivo\"" >&2
    exit 1
fi
read -r left top <<<"$position"
# Setup stands at 408,60 and is 81 x 34. A window just mapped may not take a click yet (it is
# slower under the sanitizers), so a press that opens nothing is repeated.
for _ in $(seq 5); do
    xdotool mousemove "$((left + 448))" "$((top + 77))" click 1
    for _ in $(seq 20); do
        if [ -n "$(bandivo_window_position Widerstandstyp)" ]; then
            echo "PASS: Setup opened the dialog \"Widerstandstyp\""
            exit 0
        fi
        sleep 0.1
    done
done
echo "FAIL: no dialog \"Widerstandstyp\" after pressing Setup five times; the windows are:" >&2
xwininfo -root -tree | grep -F '": ("' >&2 || true
exit 1
