#!/usr/bin/env bash
# Builds Bandivo and runs every test.
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the test tools are wanted too
BANDIVO_TEST_TOOLS=1
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ctest --test-dir "$BANDIVO_BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
