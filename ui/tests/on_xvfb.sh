#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) through Qt's X11 platform, as a desktop would
# start it, and stops the server afterwards.
# Usage: on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

bandivo_start_xvfb
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
