#!/usr/bin/env bash
# Builds Bandivo and starts it.
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

exec "$BANDIVO_BUILD_DIR/app/bandivo" "$@"
