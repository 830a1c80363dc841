#!/usr/bin/env bash
# Runs a Windows program under Wine in a Windows of its own that sees none of the host's fonts:
# Wine finds the host's fonts through fontconfig, which is given a configuration with none, and
# the prefix is made anew under it, so that no list of fonts from before is kept there.
# Usage: without_host_fonts.sh PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine.sh
source "$here/wine.sh"

scratch=""
bandivo_private_folder scratch
echo '<fontconfig></fontconfig>' >"$scratch/fonts.conf"
export FONTCONFIG_FILE=$scratch/fonts.conf
unset QT_QPA_FONTDIR
bandivo_start_wine_prefix "$scratch/wine"
status=0
"$here/run_under_wine.sh" "$@" || status=$?
exit "$status"
