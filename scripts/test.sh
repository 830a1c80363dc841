#!/usr/bin/env bash
# Builds Bandivo and runs every test.
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ctest --test-dir "$BANDIVO_BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
