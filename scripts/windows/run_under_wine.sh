#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix and with the DLL path of the environment; the
# Windows build's tests run through it.
# Usage: run_under_wine.sh PROGRAM [ARGUMENT...]
set -euo pipefail

# Wine keeps every variable whose name starts with QT_ from the program, but hands WINEQT_NAME
# over as QT_NAME.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

log=$(mktemp)
said=$(mktemp)
trap 'rm -f "$log" "$said"' EXIT
# A Qt Test program whose output is not a console writes its log to the Windows debugger rather
# than to its standard output: it is told to write a file, which is then shown. What a program
# writes goes to a file too, never to the caller's pipe: a Wine background program that the run
# starts would inherit that pipe and hold it open, and the caller would wait for it to end.
run() {
    : >"$log"
    status=0
    if grep -q -a -F 'Qt6Test.dll' "$1"; then
        /usr/lib/wine/wine64 "$@" -o "$log,txt" >"$said" 2>&1 || status=$?
    else
        /usr/lib/wine/wine64 "$@" >"$log" 2>&1 || status=$?
    fi
}
run "$@"
# Every test program says something as soon as it starts, so one that failed in silence was not
# started: Wine can fail to start a program now and then on a loaded machine, showing nothing
# for it. Such a program is started once more, with Wine's own errors shown.
if [ "$status" -ne 0 ] && [ ! -s "$log" ]; then
    echo "run_under_wine: $1 ended with status $status and said nothing; starting it again" >&2
    export WINEDEBUG=err+all
    run "$@"
fi
cat "$said" "$log"
exit "$status"
