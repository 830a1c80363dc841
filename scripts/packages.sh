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
        # Another install running at the same time holds the package lock: wait for it.
        bandivo_as_root apt-get -o DPkg::Lock::Timeout=600 update
        bandivo_as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
    fi
}
