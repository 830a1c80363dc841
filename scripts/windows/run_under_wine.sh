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

# A Qt Test program whose output is not a console writes its log to the Windows debugger rather
# than to its standard output: it is told to write a file, which is then shown.
if ! grep -q -a -F 'Qt6Test.dll' "$1"; then
    exec /usr/lib/wine/wine64 "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
/usr/lib/wine/wine64 "$@" -o "$log,txt" || status=$?
cat "$log"
exit "$status"
