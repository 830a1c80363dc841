#!/usr/bin/env bash
# Starts the real program on a private headless Weston compositor, with only a Wayland display
# to connect to, takes a screenshot with weston-screenshooter and checks the window in it: its
# client area is 495 x 154 and shows the start-up resistor's band colours.
# Usage: wayland_test.sh BANDIVO SCREENPROBE
set -euo pipefail
bandivo=$1
screenprobe=$2

runtime=$(mktemp -d)
chmod 700 "$runtime"
processes=()
cleanup() {
    if [ ${#processes[@]} -gt 0 ]; then
        kill "${processes[@]}" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    if [ -f "$runtime/weston.log" ]; then
        tail -n 20 "$runtime/weston.log" >&2
    fi
    exit 1
}

# A socket of its own in a runtime folder of its own, so that parallel runs never meet; --debug
# lets weston-screenshooter use the compositor's screenshot interface.
socket=bandivo-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1024 --height=768 --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
processes+=($!)
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "${processes[0]}" 2>/dev/null || fail "weston ended at start-up"
    sleep 0.05
done
[ -S "$runtime/$socket" ] || fail "weston opened no socket"

# Nothing but the Wayland display: Qt must pick Wayland by itself. The client area alone is
# drawn, without Qt's own title bar, so that its size can be measured in the screenshot.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$bandivo" >"$runtime/bandivo.log" 2>&1 &
program=$!
processes+=("$program")

# Band centres within the client area, as on X11: three red bands, the body where the hidden
# fourth band would be, and the yellow tolerance band.
offsets=(92 61 140 61 188 61 236 61 316 61)
expected=$'#ff0000\n#ff0000\n#ff0000\n#808000\n#ffff00'
shots=0
for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || fail "the program ended: $(cat "$runtime/bandivo.log")"
    rm -f "$runtime"/*.png
    (cd "$runtime" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter \
        >/dev/null 2>&1) || true
    shot=$(ls "$runtime"/*.png 2>/dev/null | head -n 1 || true)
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
                fail "the client area is $width x $height, not 495 x 154"
            fi
            echo "PASS: on Wayland the window shows the start-up bands in a 495 x 154 client" \
                "area at $left,$top (screenshot $shots)"
            exit 0
        fi
    fi
    sleep 0.1
done
fail "no screenshot of $shots showed the start-up bands; last seen: ${seen:-nothing}"
