#!/usr/bin/env bash
# Builds Bandivo and runs every test.
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the test tools are wanted too
BANDIVO_TEST_TOOLS=1
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# shellcheck source=cleanup.sh
source "$BANDIVO_ROOT/scripts/cleanup.sh"

# The tests see nothing of the desktop they are started from: those that need a display or a
# session bus start private ones. Qt's runtime files and every temporary file, including those
# that a tool forgets (lintian's), stay in folders of the run's own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
bandivo_private_folder XDG_RUNTIME_DIR
bandivo_private_folder TMPDIR
export XDG_RUNTIME_DIR TMPDIR

ctest --test-dir "$BANDIVO_BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
