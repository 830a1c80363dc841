#!/usr/bin/env bash
# The package set-up against a stand-in apt-get that answers from a script: it waits while
# another package manager holds a lock, gives up with a clear message when the wait is over, and
# passes any other failure straight on. Then the package lists: how they are read, that each
# package is named in one of them, and the check of debian/control's Build-Depends against them.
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

# The committed lists, before the tests below point the functions at lists of their own.
committed_lists=$bandivo_package_lists

# Usage: check NAME STATUS PATTERN STATUS-GOT OUTPUT: counts a failure, showing the output, when
# STATUS-GOT is not STATUS or the output does not match the pattern (grep -E).
check() {
    local name=$1 status=$2 pattern=$3 got=$4 output=$5
    if [ "$got" != "$status" ] || ! grep -q -E -- "$pattern" <<<"$output"; then
        echo "FAIL: $name: exit $got (expected $status), output:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
}

mkdir "$work/lists"
printf '# Why these are here.\n\nalpha\n  beta   # and why this one\n\t\n' >"$work/lists/commented.list"
printf 'gamma\ndelta' >"$work/lists/unterminated.list"
printf '# Nothing yet.\n' >"$work/lists/comments-only.list"
printf 'alpha beta\n' >"$work/lists/two-on-a-line.list"
bandivo_package_lists=$work/lists

# Usage: expect_read NAME STATUS PATTERN -- LIST... : bandivo_read_lists's exit status, and its
# output (the packages on one line, then what it printed on the standard error) against the
# pattern.
expect_read() {
    local name=$1 status=$2 pattern=$3 got=0 packages errors
    shift 4
    packages=$(bandivo_read_lists "$@" 2>"$work/errors") || got=$?
    errors=$(cat "$work/errors")
    check "$name" "$status" "$pattern" "$got" "${packages//$'\n'/ }|$errors"
}

expect_read "comments and blank lines are left out" 0 '^alpha beta\|$' -- commented
expect_read "the last line needs no line end" 0 '^gamma delta\|$' -- unterminated
expect_read "lists are read in the order given" 0 '^gamma delta alpha beta\|$' \
    -- unterminated commented
expect_read "a list of comments names nothing" 0 '^\|$' -- comments-only
expect_read "a missing list fails, named" 1 "\|No package list absent: $work/lists/absent.list is missing$" \
    -- commented absent
expect_read "two packages on a line fail" 1 '\|.*/two-on-a-line.list: one package a line, not "alpha beta"$' \
    -- two-on-a-line

# Usage: expect_install NAME STATUS CALLS PATTERN -- LIST... : bandivo_install_lists against the
# stand-in apt-get, which answers every call with success.
expect_install() {
    local name=$1 status=$2 calls=$3 pattern=$4 got=0 output
    shift 5
    printf 'ok\nok\n' >"$work/answers"
    : >"$work/calls"
    output=$(bandivo_install_lists "$@" 2>&1) || got=$?
    [ "$(wc -l <"$work/calls")" = "$calls" ] || pattern='^the number of apt-get calls$'
    check "$name" "$status" "$pattern" "$got" "$output$(printf '\n%s' "$(cat "$work/calls")")"
}

expect_install "the lists' missing packages are installed" 0 2 \
    'install -y --no-install-recommends alpha beta gamma delta$' -- commented unterminated
expect_install "an empty list installs nothing" 0 0 '^$' -- comments-only
expect_install "a missing list installs nothing" 1 0 'absent.list is missing' -- commented absent

# Every package is named once, in the list of what it is there for.
listed=$(cd "$committed_lists" && bandivo_package_lists=$committed_lists &&
    for list in *.list; do bandivo_read_lists "${list%.list}" || exit; done 2>&1) && got=0 || got=$?
check "every list reads, and no package is in two" 0 '^$' "$got" "$(sort <<<"$listed" | uniq -d)"

# The control check, against lists of its own: build, run and the lists the tests install.
for list in build run "${bandivo_test_lists[@]}"; do
    : >"$work/lists/$list.list"
done
printf 'g++\nninja-build\ncmake\nqt6-base-dev\n' >"$work/lists/build.list"
printf 'fonts-liberation2\n' >"$work/lists/run.list"
printf 'libgtest-dev\nvalgrind\n' >"$work/lists/test.list"
printf 'xvfb\n' >"$work/lists/xsession.list"

# Usage: expect_control NAME STATUS PATTERN BUILD-DEPENDS: bandivo_check_build_depends on a
# control file with those Build-Depends.
expect_control() {
    local name=$1 status=$2 pattern=$3 got=0 output
    printf 'Source: example\nBuild-Depends: %s\n\nPackage: example\nArchitecture: any\nDescription: An example\n An example.\n' \
        "$4" >"$work/control"
    output=$(bandivo_check_build_depends "$work/control" 2>&1) || got=$?
    check "$name" "$status" "$pattern" "$got" "$output"
}

agreeing='debhelper-compat (= 13),
               cmake (>= 3.25),
               qt6-base-dev (>= 6.4),
               fonts-liberation2 <!nocheck>,
               libgtest-dev <!nocheck>,
               valgrind-if-available <!nocheck>,
               xvfb <!nocheck>,'
expect_control "Build-Depends that agree with the lists pass" 0 \
    '^PASS: .*Build-Depends and the package lists name the same packages$' "$agreeing"
expect_control "a package the build needs is missing" 1 \
    'Build-Depends lacks qt6-base-dev, which build.list names$' \
    "${agreeing/$'\n'               qt6-base-dev (>= 6.4),/}"
expect_control "a package the build needs is there for the tests only" 1 \
    'Build-Depends lacks qt6-base-dev, which build.list names$' \
    "${agreeing/qt6-base-dev (>= 6.4),/qt6-base-dev <!nocheck>,}"
expect_control "a package the build does not need" 1 \
    'Build-Depends names libfoo-dev, which build.list does not$' "$agreeing libfoo-dev,"
expect_control "a package for the tests that no list installs" 1 \
    'Build-Depends names weston for the tests \(<!nocheck>\), which none of the lists' \
    "$agreeing weston <!nocheck>,"
expect_control "the last package needs no comma" 1 'names weston for the tests' \
    "$agreeing weston <!nocheck>"

bandivo_package_lists=$committed_lists
output=$(bandivo_check_build_depends "$here/../../debian/control" 2>&1) && got=0 || got=$?
check "debian/control agrees with the committed lists" 0 '^PASS: ' "$got" "$output"

[ "$failures" -eq 0 ]
