#!/usr/bin/env bash
# Starts the real program on a private X server and checks that its window appears, mapped,
# and shows the start-up resistor: three red bands, the body where the hidden fourth band
# would be, and the yellow tolerance band. Then presses Exit, as a user would, and checks
# that the program ends at once with exit code 0.
# Usage: window_appears_test.sh BANDIVO SCREENPROBE
set -euo pipefail
bandivo=$1
screenprobe=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

bandivo_start_xvfb
"$bandivo" &
program=$!
bandivo_own_process "$program"

# Band centres within the window: the panel at 8,8, the bands 40 wide at 64, 112, 160, 208
# and 288, 90 high from 8.
offsets=(92 61  140 61  188 61  236 61  316 61)
expected=$'#ff0000\n#ff0000\n#ff0000\n#808000\n#ffff00'

# Exit stands at 408,104 and is 81 x 32.
press_exit() {
    xdotool mousemove "$(($1 + 448))" "$(($2 + 120))" click 1
    for _ in $(seq 50); do
        if ! kill -0 "$program" 2>/dev/null; then
            local status=0
            wait "$program" || status=$?
            if [ "$status" -ne 0 ]; then
                echo "FAIL: the program ended with exit code $status" >&2
                exit 1
            fi
            echo "PASS: Exit ended the program with exit code 0"
            return
        fi
        sleep 0.1
    done
    echo "FAIL: the program was still running 5 s after Exit was pressed" >&2
    exit 1
}

if ! position=$(bandivo_wait_for_window "$program"); then
    echo "FAIL: no window \"Bandivo\"" >&2
    exit 1
fi
read -r left top <<<"$position"
points=()
for ((i = 0; i < ${#offsets[@]}; i += 2)); do
    points+=($((left + offsets[i])) $((top + offsets[i + 1])))
done
# Mapped is not yet painted: poll the pixels until the first paint shows.
for _ in $(seq 50); do
    seen=$("$screenprobe" pixels "${points[@]}")
    if [ "$seen" = "$expected" ]; then
        echo "PASS: window \"Bandivo\" at $left,$top shows the start-up bands"
        press_exit "$left" "$top"
        exit 0
    fi
    sleep 0.2
done
echo "FAIL: the window does not show the start-up bands; last seen:" >&2
echo "$seen" >&2
exit 1
