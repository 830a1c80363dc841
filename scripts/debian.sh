#!/usr/bin/env bash
# Builds the Debian source package from the committed HEAD and, in a clean Debian 12 chroot
# (pbuilder), the binary package, with the build-time tests; writes the .dsc, .changes,
# .buildinfo and .deb to build-debian/ and checks them: lintian on the .changes, the package
# test on the .deb, and the package's own tests (autopkgtest) in a fresh copy of the chroot
# with the package installed.
# Usage: scripts/debian.sh              all of the above
#        scripts/debian.sh --source     only the source package, with lintian on it
#        scripts/debian.sh --twice      all of the above, then a second build of the same
#                                       source, whose .deb files must be byte for byte the same
# DEB_BUILD_OPTIONS is passed on to the build: nocheck leaves out the build-time tests and the
# packages only they need. The chroot is made on first use and kept in
# ${XDG_CACHE_HOME:-~/.cache}/bandivo/debian; remove that folder to make it anew.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=lintian.sh
source "$root/scripts/lintian.sh"

mode=${1:-full}
case $mode in
full | --source | --twice) ;;
*)
    echo "Usage: $0 [--source | --twice]" >&2
    exit 2
    ;;
esac

# dpkg-source and lintian for the source package; pbuilder for the chroot; what the package
# test runs on the .deb besides.
bandivo_install_lists tools debian-source
if [ "$mode" != --source ]; then
    bandivo_install_lists debian installed-files xsession
fi

output=$root/build-debian
cache=${XDG_CACHE_HOME:-$HOME/.cache}/bandivo/debian
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source_name=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
architecture=$(dpkg --print-architecture)

# lintian exits with 0 on warnings unless told otherwise, so its output must be empty too. The
# informational and pedantic tags are shown, but do not fail the build.
lint() {
    local findings status=0
    findings=$(bandivo_lintian "$work" --fail-on error,warning "$1") || status=$?
    if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
        echo "$findings" >&2
        echo "FAIL: lintian has findings on $(basename "$1")" >&2
        return 1
    fi
    echo "PASS: lintian --fail-on error,warning prints nothing on $(basename "$1")"
    bandivo_lintian "$work" --info --pedantic "$1" | sed 's/^/  note: /' || true
}

# What the scripts install to build the program and run its tests, the chroot gets from
# Build-Depends: a package missing there fails only the chroot build, so it is looked for here.
bandivo_check_build_depends "$root/debian/control"

# The source package holds what is committed, never the build folders or uncommitted edits.
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "Note: uncommitted changes are not in the package; it is built from HEAD" >&2
fi
rm -rf "$output"
mkdir -p "$output"
git -C "$root" archive --prefix="$source_name-$version/" HEAD | tar -x -C "$work"
(cd "$work" && dpkg-source --build "$source_name-$version" >/dev/null)
mv "$work/${source_name}_$version".* "$output/"
dsc="$output/${source_name}_$version.dsc"
echo "Source package: $dsc"
lint "$dsc"
if [ "$mode" = --source ]; then
    exit 0
fi

basetgz=$cache/bookworm.tgz
mkdir -p "$cache/aptcache"
if [ ! -f "$basetgz" ]; then
    echo "Making the Debian 12 chroot once, in $basetgz"
    bandivo_as_root pbuilder create --distribution bookworm --basetgz "$basetgz" \
        --aptcache "$cache/aptcache" >"$cache/create.log" 2>&1 || {
        tail -n 30 "$cache/create.log" >&2
        echo "FAIL: pbuilder could not make the chroot, see $cache/create.log" >&2
        exit 1
    }
fi

build_options=${DEB_BUILD_OPTIONS:-}
if [[ " $build_options " != *" parallel="* ]]; then
    build_options="$build_options parallel=$(nproc)"
fi
profiles=()
if [[ " $build_options " == *" nocheck "* ]]; then
    profiles=(--profiles nocheck)
fi

# pbuilder runs as root: what it writes goes back to the caller.
hand_back() {
    bandivo_as_root chown -R "$(id -u):$(id -g)" "$@"
}

# build RESULT_FOLDER: builds the source package in a fresh chroot into RESULT_FOLDER.
build() {
    local result=$1 log=$1/${source_name}_${version}_$architecture.build
    mkdir -p "$result"
    echo "Building in the chroot (DEB_BUILD_OPTIONS=${build_options# }), log: $log"
    SECONDS=0
    if ! bandivo_as_root env DEB_BUILD_OPTIONS="${build_options# }" pbuilder build \
        --basetgz "$basetgz" --aptcache "$cache/aptcache" --buildresult "$result" \
        "${profiles[@]}" "$dsc" >"$log" 2>&1; then
        hand_back "$result"
        tail -n 60 "$log" >&2
        echo "FAIL: the build in the chroot failed, see $log" >&2
        return 1
    fi
    hand_back "$result"
    echo "Built in ${SECONDS}s"
    grep -E 'tests passed|tests failed' "$log" || true
}
build "$output"
changes="$output/${source_name}_${version}_$architecture.changes"
lint "$changes"
deb="$output/${source_name}_${version}_$architecture.deb"
# The package test starts the unpacked program, which needs what the package depends on.
bandivo_apt_get satisfy -y --no-install-recommends "$(dpkg-deb -f "$deb" Depends)" >/dev/null
"$root/packaging/package_test.sh" "$deb" "$version" >"$output/package_test.log" 2>&1 ||
    { cat "$output/package_test.log" >&2; exit 1; }
tail -n 1 "$output/package_test.log"

# The package's own tests, against the package installed in a fresh copy of the chroot, which
# autopkgtest's null server takes as its test bed.
echo "Running autopkgtest, log: $output/autopkgtest.log"
# Usage in the chroot: autopkgtest.sh FOLDER PACKAGE... - installs the packages, then tests.
cat >"$work/autopkgtest.sh" <<'EOF'
#!/bin/sh
set -eu
folder=$1
shift
apt-get install -y --no-install-recommends "$@" >/dev/null
cd "$folder"
exec autopkgtest --output-dir autopkgtest ./*.dsc ./*.deb -- null
EOF
chmod +x "$work/autopkgtest.sh"
chroot_packages=$(bandivo_read_lists autopkgtest)
SECONDS=0
# shellcheck disable=SC2086 # one package a word
if ! bandivo_as_root pbuilder execute --basetgz "$basetgz" --aptcache "$cache/aptcache" \
    --bindmounts "$output" -- "$work/autopkgtest.sh" "$output" $chroot_packages \
    >"$output/autopkgtest.log" 2>&1; then
    hand_back "$output"
    tail -n 60 "$output/autopkgtest.log" >&2
    echo "FAIL: autopkgtest, see $output/autopkgtest.log" >&2
    exit 1
fi
hand_back "$output"
echo "autopkgtest passed in ${SECONDS}s:"
sed 's/^/  /' "$output/autopkgtest/summary"

(cd "$output" && sha256sum ./*.deb)
if [ "$mode" = --twice ]; then
    build "$output/again"
    if ! (cd "$output" && sha256sum --check --strict <(cd again && sha256sum ./*.deb)); then
        echo "FAIL: the second build gave different .deb files" >&2
        exit 1
    fi
    echo "PASS: the second build gave byte-identical .deb files"
fi
