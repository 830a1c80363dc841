#!/usr/bin/env bash
# Builds Bandivo and starts it.
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

echo "Bandivo has no window yet: the colour-code library and its tests are built."
