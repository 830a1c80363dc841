#!/usr/bin/env bash
# Takes the README's screenshot of the main window on a private X server.
# Usage: scripts/screenshot.sh [FILE]   (default docs/screenshot.png)
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the screen probe is built with the tests
BANDIVO_TEST_TOOLS=1
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# shellcheck source=xvfb.sh
source "$BANDIVO_ROOT/scripts/xvfb.sh"
output=${1:-$BANDIVO_ROOT/docs/screenshot.png}

bandivo_start_xvfb
"$BANDIVO_BUILD_DIR/app/bandivo" &
program=$!
bandivo_stop_on_exit "$program"

position=$(bandivo_wait_for_window "$program")
# Give the first paint a moment to reach the screen.
sleep 0.5
read -r left top <<<"$position"
"$BANDIVO_BUILD_DIR/app/tests/screenprobe" save "$output" "$left" "$top" 495 154
echo "Saved $output"
