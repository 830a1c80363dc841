# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine. Each prefix (a Windows of its
# own) gets its server and Windows' own background programs started here, with no pipe of ours
# open: started by the first program instead, they would hold that program's output open long
# after it ended. Everything started here ends when the calling shell exits, each prefix's
# server and programs through the server itself.

# With cleanup.sh, whose ending of the shell's processes this one's comes before.
# shellcheck source=../xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"

bandivo_wine=/usr/lib/wine/wine64
bandivo_wineserver=/usr/lib/wine/wineserver
[ -v bandivo_wine_prefixes ] || bandivo_wine_prefixes=()

bandivo_end_wine() {
    local prefix
    for prefix in "${bandivo_wine_prefixes[@]}"; do
        WINEPREFIX=$prefix "$bandivo_wineserver" --kill 2>/dev/null || true
    done
    bandivo_end_owned
}
trap bandivo_end_wine EXIT

# Usage: bandivo_start_wine_desktop - a private X server with a window manager, without which
# Wine takes seconds to close each window.
bandivo_start_wine_desktop() {
    bandivo_start_xvfb
    openbox >/dev/null 2>&1 &
    bandivo_own_process $!
}

# Usage: bandivo_start_wine_prefix FOLDER - makes FOLDER the prefix of the programs run from now
# on, made anew when it does not exist, and starts its server.
bandivo_start_wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    bandivo_wine_prefixes+=("$WINEPREFIX")
    # The server finds its prefix by the folder, which must exist for it. Started in the
    # background, it returns once it takes requests: a program started before that would start
    # a server of its own.
    mkdir -p "$WINEPREFIX"
    "$bandivo_wineserver" --persistent </dev/null >/dev/null 2>&1
    if [ -e "$WINEPREFIX/system.reg" ]; then
        "$bandivo_wine" wineboot </dev/null >/dev/null 2>&1
        return
    fi
    # No .NET or browser engine to offer to install, and no crash dialog to wait for a click.
    WINEDLLOVERRIDES='mscoree,mshtml=d' "$bandivo_wine" wineboot --init </dev/null >/dev/null 2>&1
    "$bandivo_wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 \
        /f </dev/null >/dev/null 2>&1
}

# Usage: bandivo_wine_test_path QT - the DLLs of Qt and of the MinGW runtime, for the tests that
# run where they were built.
bandivo_wine_test_path() {
    local runtime path
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    path="Z:$1/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
    export WINEPATH=${path//\//\\}
    # Qt's offscreen platform reads fonts from a folder rather than from Windows.
    export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
}

# Prints the X window of the shown window with exactly this title once there is one, or fails
# after so many fifths of a second (100 unless given).
# Usage: bandivo_shown_window TITLE [TRIES]
bandivo_shown_window() {
    local id
    for _ in $(seq "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
