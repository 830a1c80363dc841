#!/usr/bin/env bash
# Qt's own options on a real X server, where Qt's X11 platform takes options of its own: the
# program opens its window with options that only that platform knows, and still refuses an
# option that neither Qt nor Bandivo takes, and an argument.
# Usage: qt_options_test.sh BANDIVO
set -euo pipefail
bandivo=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

bandivo_start_xvfb
bandivo_private_folder folder
failures=0

# The default visual of Xvfb's only screen, which -visual may name.
visual=$(xdpyinfo | awk '/default visual id:/ && !seen { print $4; seen = 1 }')
options=(-nograb -dograb -visual "$visual" -icon "$folder/missing.png" -name bandivo-test
    -qwindowtitle Bandivo -style=Fusion)
"$bandivo" "${options[@]}" >"$folder/out" 2>&1 &
program=$!
bandivo_own_process "$program"
if bandivo_wait_for_window "$program" >/dev/null; then
    echo "PASS: the window opened with ${options[*]}"
else
    echo "FAIL: with ${options[*]} the program wrote:" >&2
    cat "$folder/out" >&2
    failures=$((failures + 1))
fi
kill "$program"
wait "$program" 2>/dev/null || true

# Usage: refused EXPECTED ARGUMENT... - the program ends at once with exit code 1 and says so.
refused() {
    local expected=$1 status=0
    shift
    "$bandivo" "$@" >"$folder/out" 2>"$folder/err" || status=$?
    local said
    said=$(head -n 1 "$folder/err")
    if [ "$status" -eq 1 ] && [ "$said" = "$expected" ] && [ ! -s "$folder/out" ]; then
        echo "PASS: $* is refused: $said"
    else
        echo "FAIL: $* ended with $status and wrote: $(cat "$folder/out" "$folder/err")" >&2
        failures=$((failures + 1))
    fi
}
refused "bandivo: Unknown option 'x'." -nograb -x
refused "bandivo: Unexpected argument '47K'." -visual "$visual" 47K
refused "bandivo: Unknown options: x-unknown, y." -x-unknown 47K -y
exit "$failures"
