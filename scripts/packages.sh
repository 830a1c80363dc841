# shellcheck shell=bash
# Sourced by the scripts that need Debian packages: installs those that are missing, with sudo
# when not run as root, and does nothing when all are there.

bandivo_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# How long to wait for another package manager (an install in another terminal, the desktop's
# own updater) to let go of apt's and dpkg's locks, in seconds.
bandivo_apt_wait=${BANDIVO_APT_WAIT:-600}

# Usage: bandivo_apt_get ARGUMENT... - apt-get as root, waiting while another package manager
# holds a lock. apt-get waits for dpkg's locks itself when asked to, but gives up at once on the
# lock of its package lists, which `apt-get update` takes: that one is waited for here.
bandivo_apt_get() {
    local errors started=$SECONDS status
    errors=$(mktemp)
    while :; do
        status=0
        bandivo_as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$bandivo_apt_wait" "$@" 2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q -e 'Could not get lock' -e 'Unable to lock' \
            -e 'Unable to acquire the dpkg frontend lock' "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        if [ $((SECONDS - started)) -ge "$bandivo_apt_wait" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            echo "Another package manager has held apt's locks for ${bandivo_apt_wait} s." \
                "Let it finish (or set BANDIVO_APT_WAIT to wait longer) and run this again." >&2
            return "$status"
        fi
        echo "Waiting for another package manager to finish:" \
            "$(grep -m 1 -o 'held by process.*' "$errors" || echo 'apt is locked')" >&2
        sleep 5
    done
}

# Usage: bandivo_install_missing PACKAGE...
bandivo_install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        bandivo_apt_get update || return
        bandivo_apt_get install -y --no-install-recommends "${missing[@]}"
    fi
}
