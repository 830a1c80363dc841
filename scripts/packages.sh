# shellcheck shell=bash
# Sourced by the scripts that need Debian packages: installs those of the lists in
# scripts/packages/ that are missing, with sudo when not run as root, and does nothing when all
# are there. Each package is named in one list, by what it is there for; a script installs the
# lists its work needs.

# Where the lists are, one package a line, NAME.list; a # begins a comment.
bandivo_package_lists=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages
# What building and running the program need, and what its tests need besides.
# shellcheck disable=SC2034 # read by the scripts that source this one
bandivo_program_lists=(build run)
bandivo_test_lists=(test xsession installed-files tools)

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

# Usage: bandivo_read_lists NAME... - prints the packages of the lists, one a line. Fails, naming
# the list, when one is missing or has a line that is not one package.
bandivo_read_lists() {
    local name list line words
    for name in "$@"; do
        list=$bandivo_package_lists/$name.list
        if [ ! -f "$list" ]; then
            echo "No package list $name: $list is missing" >&2
            return 1
        fi
        while IFS= read -r line || [ -n "$line" ]; do
            line=${line%%#*}
            read -r -a words <<<"$line"
            case ${#words[@]} in
            0) ;;
            1) printf '%s\n' "${words[0]}" ;;
            *)
                echo "$list: one package a line, not \"${words[*]}\"" >&2
                return 1
                ;;
            esac
        done <"$list"
    done
}

# Usage: bandivo_install_lists NAME... - installs the missing packages of the lists.
bandivo_install_lists() {
    local listed packages
    listed=$(bandivo_read_lists "$@") || return
    [ -n "$listed" ] || return 0
    mapfile -t packages <<<"$listed"
    bandivo_install_missing "${packages[@]}"
}

# Usage: bandivo_check_build_depends CONTROL - checks that the Build-Depends of the Debian
# control file CONTROL and the lists name the same packages: a package the build needs but the
# chroot lacks fails only there, late. Those the build always needs are the build list's; those
# only the build-time tests need (<!nocheck>) are in the lists the tests install. Prints a line
# for each mismatch, naming the package, and fails on any.
bandivo_check_build_depends() {
    local control=$1 field entry alternative name built tested status=0
    local -A always=() only_tests=()
    field=$(perl -MDpkg::Control::Info -e \
        'print Dpkg::Control::Info->new($ARGV[0])->get_source->{"Build-Depends"} // ""' \
        "$control") || return
    while IFS= read -r entry || [ -n "$entry" ]; do
        [ -n "${entry// /}" ] || continue
        while IFS= read -r alternative; do
            read -r name _ <<<"$alternative"
            [ -n "$name" ] || continue
            if [[ $entry == *"<!nocheck>"* ]]; then
                only_tests[$name]=1
            else
                always[$name]=1
            fi
        done < <(tr '|' '\n' <<<"$entry")
    done < <(tr -s '[:space:]' ' ' <<<"$field" | tr ',' '\n')
    built=$(bandivo_read_lists build) || return
    tested=$(bandivo_read_lists run "${bandivo_test_lists[@]}") || return
    for name in $built; do
        case $name in
        # Debian's build chroots always have build-essential, and debian/rules builds with
        # debhelper's CMake build system, which drives Make, not Ninja.
        g++ | ninja-build) ;;
        *) [ -n "${always[$name]:-}" ] || {
            echo "FAIL: $control: Build-Depends lacks $name, which build.list names" >&2
            status=1
        } ;;
        esac
    done
    for name in "${!always[@]}"; do
        # debhelper is Debian's own packaging tool, which no script of the project runs.
        [ "$name" = debhelper-compat ] || grep -qx -- "$name" <<<"$built" || {
            echo "FAIL: $control: Build-Depends names $name, which build.list does not" >&2
            status=1
        }
    done
    for name in "${!only_tests[@]}"; do
        # Debian's stand-in for valgrind, which pulls it in only where valgrind runs.
        [ "$name" = valgrind-if-available ] && name=valgrind
        grep -qx -- "$name" <<<"$tested" || {
            echo "FAIL: $control: Build-Depends names $name for the tests (<!nocheck>)," \
                "which none of the lists ${bandivo_test_lists[*]} run names" >&2
            status=1
        }
    done
    [ "$status" -eq 0 ] &&
        echo "PASS: $control: Build-Depends and the package lists name the same packages"
    return "$status"
}
