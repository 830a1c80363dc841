#!/usr/bin/env bash
# The package set-up against a stand-in apt-get that answers from a script: it waits while
# another package manager holds a lock, gives up with a clear message when the wait is over, and
# passes any other failure straight on.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../cleanup.sh
source "$here/../cleanup.sh"
work=
bandivo_private_folder work

# The stand-in takes its answers, one line per call, from $work/answers: "ok", or the message
# of a failure, printed on the standard error with exit code 100 as apt-get does. Every call is
# logged to $work/calls.
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
printf '%s\n' "$*" >>"$WORK/calls"
answer=$(head -n 1 "$WORK/answers")
sed -i 1d "$WORK/answers"
[ "$answer" = ok ] && exit 0
printf '%s\n' "$answer" >&2
exit 100
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# Every package counts as missing but "installed-already".
# shellcheck disable=SC2016 # the stand-in's own argument
printf '#!/bin/sh\n[ "$3" = installed-already ] && echo "install ok installed"\nexit 0\n' \
    >"$work/bin/dpkg-query"
chmod +x "$work/bin/"*
export WORK=$work PATH="$work/bin:$PATH"

# shellcheck source=../packages.sh
source "$here/../packages.sh"
# The waits between tries are not the test's to sit through.
sleep() { :; }

lists_lock='E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'
frontend_lock='E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?'
not_found='E: Unable to locate package no-such-package'

failures=0
# Usage: expect NAME WAIT STATUS CALLS OUTPUT-PATTERN -- ANSWER... : runs bandivo_install_missing
# for two packages with BANDIVO_APT_WAIT=WAIT against the answers, and checks its exit status,
# how many times apt-get ran, and that what it printed matches the pattern (grep -E).
expect() {
    local name=$1 wait=$2 status=$3 calls=$4 pattern=$5 got=0 output
    shift 6
    printf '%s\n' "$@" >"$work/answers"
    : >"$work/calls"
    output=$(bandivo_apt_wait=$wait bandivo_install_missing installed-already wanted 2>&1) ||
        got=$?
    if [ "$got" != "$status" ] || [ "$(wc -l <"$work/calls")" != "$calls" ] ||
        ! grep -q -E -- "$pattern" <<<"$output"; then
        echo "FAIL: $name: exit $got (expected $status), $(wc -l <"$work/calls") calls" \
            "(expected $calls), output:"
        printf '%s\n' "$output" "calls:" "$(cat "$work/calls")"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
}

expect "nothing in the way" 600 0 2 '^Installing: wanted$' -- ok ok
expect "the lists lock is waited for" 600 0 4 'Waiting for another package manager to finish: held by process 4242 \(apt-get\)' \
    -- "$lists_lock" "$lists_lock" ok ok
expect "dpkg's lock is waited for" 600 0 3 'Waiting for another package manager' \
    -- ok "$frontend_lock" ok
expect "a lock held past the wait fails" 0 100 1 'held apt.s locks for 0 s' -- "$lists_lock" ok
expect "another failure is not waited for" 600 100 2 "^$not_found\$" -- ok "$not_found" ok
# Only the missing package is asked for.
expect "the packages installed are left out" 600 0 2 'install -y --no-install-recommends wanted$|^Installing: wanted$' \
    -- ok ok
grep -q -x -- '-o DPkg::Lock::Timeout=600 install -y --no-install-recommends wanted' "$work/calls" ||
    { echo "FAIL: the install asked for $(tail -n 1 "$work/calls")"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ]
