#!/usr/bin/env bash
# Starts the real program on a private headless Weston compositor, with only a Wayland display
# to connect to, takes a screenshot with weston-screenshooter and checks the window in it: its
# client area is 495 x 154 and shows the start-up resistor's band colours.
# Usage: wayland_test.sh BANDIVO SCREENPROBE
set -euo pipefail
bandivo=$1
screenprobe=$2
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"

bandivo_start_session_bus

bandivo_start_weston headless-backend.so
bandivo_start_on_wayland "$bandivo"

# Band centres within the client area, as on X11: three red bands, the body where the hidden
# fourth band would be, and the yellow tolerance band.
offsets=(92 61 140 61 188 61 236 61 316 61)
expected=$'#ff0000\n#ff0000\n#ff0000\n#808000\n#ffff00'
shots=0
deadline=$(($(bandivo_now_ms) + 20000))
while [ "$(bandivo_now_ms)" -lt "$deadline" ]; do
    kill -0 "$BANDIVO_WAYLAND_PROGRAM" 2>/dev/null ||
        bandivo_wayland_fail "the program ended: $(cat "$BANDIVO_WESTON_RUNTIME/program.log")"
    shot=$(bandivo_wayland_screenshot)
    [ -n "$shot" ] || { sleep 0.1; continue; }
    shots=$((shots + 1))
    if area=$(QT_QPA_PLATFORM=offscreen "$screenprobe" locate "$shot" 2>/dev/null); then
        read -r left top width height <<<"$area"
        points=()
        for ((i = 0; i < ${#offsets[@]}; i += 2)); do
            points+=($((left + offsets[i])) $((top + offsets[i + 1])))
        done
        seen=$(QT_QPA_PLATFORM=offscreen "$screenprobe" read "$shot" "${points[@]}" 2>/dev/null)
        if [ "$seen" = "$expected" ]; then
            if [ "$width x $height" != "495 x 154" ]; then
                bandivo_wayland_fail "the client area is $width x $height, not 495 x 154"
            fi
            echo "PASS: on Wayland the window shows the start-up bands in a 495 x 154 client" \
                "area at $left,$top (screenshot $shots)"
            exit 0
        fi
    fi
    sleep 0.1
done
bandivo_wayland_fail "no screenshot of $shots in 20 s showed the start-up bands; last seen: ${seen:-nothing}"
