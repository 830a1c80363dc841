#!/usr/bin/env bash
# Takes the README's screenshots of the main window on a private X server: one in the default
# light palette, one in GNOME's dark Adwaita through Qt's GTK platform theme.
# Usage: scripts/screenshot.sh [FOLDER]   (default docs; writes screenshot.png and
#                                         screenshot-dark.png there)
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the screen probe is built with the tests
BANDIVO_TEST_TOOLS=1
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# shellcheck source=xvfb.sh
source "$BANDIVO_ROOT/scripts/xvfb.sh"
folder=${1:-$BANDIVO_ROOT/docs}

bandivo_start_xvfb

# Usage: take FILE [VARIABLE=VALUE ...] - starts the program with the extras in its
# environment, saves its client area and ends it.
take() {
    local output=$1 program position left top
    shift
    env "$@" "$BANDIVO_BUILD_DIR/app/bandivo" &
    program=$!
    bandivo_own_process "$program"
    position=$(bandivo_wait_for_window "$program")
    # Give the first paint a moment to reach the screen.
    sleep 0.5
    read -r left top <<<"$position"
    "$BANDIVO_BUILD_DIR/app/tests/screenprobe" save "$output" "$left" "$top" 495 154
    kill "$program"
    wait "$program" 2>/dev/null || true
    echo "Saved $output"
}

take "$folder/screenshot.png"
take "$folder/screenshot-dark.png" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
