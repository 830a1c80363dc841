#!/usr/bin/env bash
# The program's windows as Windows itself knows them, under Wine with a window manager, at 96
# and at 144 dots per inch. Each of them, the main window, the three dialogs and the About box,
# must be centred on the work area by its whole rectangle, title bar and border included, from
# the moment it is shown, and have a fixed frame: no resizing border (WS_THICKFRAME) and no
# maximise box, so that the window manager offers neither to resize nor to maximise it.
# Usage: window_frame_test.sh BANDIVO WINDOWPROBE
set -euo pipefail
bandivo=$1
probe=$2
# shellcheck source=../../scripts/windows/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows/wine.sh"
wine=$bandivo_wine

# A Windows of its own, whose display scale the test changes.
scratch=""
bandivo_private_folder scratch
bandivo_start_wine_prefix "$scratch/wine"

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

readonly WS_THICKFRAME=0x00040000 WS_MAXIMIZEBOX=0x00010000 WS_MINIMIZEBOX=0x00020000
readonly WS_CAPTION=0x00C00000 WS_SYSMENU=0x00080000

# Checks what Windows and the window manager know of the shown window of this title; MINIMISE
# says whether it has a minimise box.
# Usage: check_window TITLE MINIMISE
check_window() {
    local title=$1 minimise=$2 seen left top right bottom style work_left work_top work_right
    local work_bottom window allowed
    if ! seen=$(WINEDEBUG=-all "$wine" "$probe" "$title" | tr -d '\r'); then
        fail "no window \"$title\""
        return
    fi
    read -r left top right bottom style _ work_left work_top work_right work_bottom <<<"$seen"
    style=$((16#$style))
    # How much more room lies left of the window than right of it, and above than below.
    local dx=$(((left - work_left) - (work_right - right)))
    local dy=$(((top - work_top) - (work_bottom - bottom)))
    echo "\"$title\" at $dpi dpi: $left,$top-$right,$bottom on $work_left,$work_top-$work_right,$work_bottom, off by $dx/2, $dy/2 px; style $(printf '%08x' "$style")"
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
        fail "\"$title\" at $dpi dpi is not centred by its whole rectangle"
    fi
    [ $((style & WS_THICKFRAME)) -eq 0 ] || fail "\"$title\" at $dpi dpi has a resizing border"
    [ $((style & WS_MAXIMIZEBOX)) -eq 0 ] || fail "\"$title\" at $dpi dpi has a maximise box"
    [ $((style & WS_CAPTION)) -eq $((WS_CAPTION)) ] || fail "\"$title\" at $dpi dpi has no title bar"
    [ $((style & WS_SYSMENU)) -ne 0 ] || fail "\"$title\" at $dpi dpi has no system menu"
    if [ "$minimise" = yes ] && [ $((style & WS_MINIMIZEBOX)) -eq 0 ]; then
        fail "\"$title\" at $dpi dpi has no minimise box"
    elif [ "$minimise" = no ] && [ $((style & WS_MINIMIZEBOX)) -ne 0 ]; then
        fail "\"$title\" at $dpi dpi has a minimise box"
    fi
    window=$(bandivo_shown_window "$title") || { fail "no X window \"$title\""; return; }
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    case $allowed in
    *_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*)
        fail "the window manager may resize or maximise \"$title\" at $dpi dpi: $allowed"
        ;;
    esac
}

# Clicks at the point of the main window's client area, given at 96 dpi, and checks the window
# it opens, which KEY closes.
# Usage: open_and_check X Y TITLE KEY
open_and_check() {
    local main
    main=$(bandivo_shown_window Bandivo) || { fail "no main window"; return; }
    # A window just shown may not take a click yet: it is given again, three times at most.
    for _ in 1 2 3; do
        xdotool mousemove --window "$main" $(($1 * dpi / 96)) $(($2 * dpi / 96)) click 1
        bandivo_shown_window "$3" 25 >/dev/null && break
    done
    check_window "$3" no
    xdotool key "$4"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "\"$3\" did not close"
}

for dpi in 96 144; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    "$wine" "$bandivo" &
    program=$!
    check_window Bandivo yes
    # Band 3, the tolerance band, Setup and About.
    open_and_check 187 52 "Colour Selector" Escape
    open_and_check 308 52 "Tolerance Selector" Escape
    open_and_check 448 77 "Setup Resistor Type" Escape
    open_and_check 448 33 About Return
    # Exit.
    main=$(bandivo_shown_window Bandivo) && xdotool mousemove --window "$main" $((447 * dpi / 96)) \
        $((119 * dpi / 96)) click 1
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$program" 2>/dev/null; then
        fail "Exit did not end the program at $dpi dpi"
        kill "$program"
    fi
    wait "$program" || true
done

[ "$failed" -eq 0 ] && echo "PASS: every window centred by its whole rectangle, with a fixed frame"
exit "$failed"
