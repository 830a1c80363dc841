# shellcheck shell=bash
# Sourced by the scripts that run lintian. Run as root, lintian notes on its error stream that it
# would rather not be: that note is no finding. It leaves its caches in TMPDIR, so they go in a
# folder of the caller's, which removes it.

# Usage: bandivo_lintian FOLDER LINTIAN_ARGUMENT... - prints the findings, returns lintian's status.
bandivo_lintian() {
    local folder=$1 output status=0
    shift
    output=$(TMPDIR="$folder" lintian "$@" 2>&1) || status=$?
    grep -vx 'running with root privileges is not recommended!' <<<"$output" || true
    return "$status"
}
