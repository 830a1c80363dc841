#!/usr/bin/env bash
# Builds the Debian package into a temporary folder, unpacks it and checks what a user would get:
# the control fields, the library dependencies dpkg-shlibdeps found, the program with its desktop
# entry, AppStream metainfo and icons (valid by the desktop's own tools), the manual page, the
# changelog and the copyright file, and nothing else; that lintian has nothing to say about it;
# then starts the unpacked program on a private X server until its window appears.
# Usage: package_test.sh CPACK_CONFIG VERSION
set -euo pipefail
cpack_config=$1
version=$2
xvfb_script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts" && pwd)/xvfb.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "PASS: $*"; }
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: runs the command and reports it as one PASS or FAIL line.
check() {
    local description=$1
    shift
    if "$@"; then
        pass "$description"
    else
        fail "$description"
    fi
}

architecture=$(dpkg --print-architecture)
deb="$work/package/bandivo_${version}_${architecture}.deb"
if ! cpack -G DEB --config "$cpack_config" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
    exit 1
fi
if [ ! -f "$deb" ]; then
    fail "cpack did not write $(basename "$deb"); it wrote:"
    find "$work/package" -maxdepth 1 -name '*.deb' -printf '%f\n' >&2
    exit 1
fi
pass "cpack built $(basename "$deb")"
dpkg-deb -I "$deb"

root="$work/root"
dpkg-deb -x "$deb" "$root"

field_is() {
    local name=$1 expected=$2 actual
    actual=$(dpkg-deb -f "$deb" "$name")
    [ "$actual" = "$expected" ] || { echo "  $name: \"$actual\"" >&2; return 1; }
}
check "Package is bandivo" field_is Package bandivo
check "Version is $version" field_is Version "$version"
check "Architecture is $architecture" field_is Architecture "$architecture"
check "Section is electronics" field_is Section electronics
check "Maintainer is the developers" field_is Maintainer "Bandivo developers <bandivo@example.org>"
check "Homepage is set" field_is Homepage "https://bandivo.example.org"
check "Recommends the font and Qt's catalogues" \
    field_is Recommends "fonts-liberation2, qt6-translations-l10n"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# depends_on PACKAGE: whether PACKAGE is one of the Depends entries or alternatives.
depends_on() {
    local entries entry name
    IFS=',|' read -ra entries <<<"$depends"
    for entry in "${entries[@]}"; do
        read -r name _ <<<"$entry"
        if [ "$name" = "$1" ]; then
            return 0
        fi
    done
    return 1
}
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    check "Depends names $library" depends_on "$library"
done

file_type_matches() {
    local path=$1 pattern=$2 type
    type=$(file -b "$path" 2>&1)
    [[ $type =~ $pattern ]] || { echo "  $path: $type" >&2; return 1; }
}
share="$root/usr/share"
check "usr/bin/bandivo is a stripped executable" \
    file_type_matches "$root/usr/bin/bandivo" '^ELF .* executable.*, stripped$'
check "the scalable icon is an SVG image" \
    file_type_matches "$share/icons/hicolor/scalable/apps/bandivo.svg" '^SVG Scalable Vector Graphics'
expected_files=(
    usr/bin/bandivo
    usr/share/applications/bandivo.desktop
    usr/share/metainfo/bandivo.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/bandivo.svg
    usr/share/doc/bandivo/README.md
    usr/share/doc/bandivo/changelog.gz
    usr/share/doc/bandivo/copyright
    usr/share/man/man1/bandivo.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
    png="icons/hicolor/${size}x${size}/apps/bandivo.png"
    expected_files+=("usr/share/$png")
    check "the $size x $size icon is a PNG of that size with transparency" \
        file_type_matches "$share/$png" "^PNG image data, $size x $size, 8-bit/color RGBA"
done
# Compares the package's files with the list, one difference a line.
holds_exactly_the_expected_files() {
    diff <(printf '%s\n' "${expected_files[@]}" | sort) \
        <(cd "$root" && find . -type f -printf '%P\n' | sort) >&2
}
check "the package holds exactly the expected files" holds_exactly_the_expected_files

# gzip -9n: the header keeps no name (flags zero) and no time (bytes 4 to 7), and byte 8 says
# "best compression".
is_gzip_9n() {
    local header
    header=$(od -An -tx1 -N9 "$1" | tr -d ' \n')
    [[ $header == 1f8b08000000000002 ]] || { echo "  $1: header $header" >&2; return 1; }
}
doc="$share/doc/bandivo"
for compressed in "$doc/changelog.gz" "$share/man/man1/bandivo.1.gz"; do
    check "${compressed#"$root/"} is compressed with gzip -9n" is_gzip_9n "$compressed"
done
newest_changelog_version() {
    local newest
    newest=$(zcat "$doc/changelog.gz" | head -n1)
    [[ $newest == "bandivo ($version) "* ]] || { echo "  $newest" >&2; return 1; }
}
check "the changelog's newest entry is $version" newest_changelog_version
check "the copyright file is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright"
# man prints groff's complaints about the page; a clean page gives none.
manual_page_is_clean() {
    local complaints
    complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/bandivo.1.gz" 2>&1 \
        >/dev/null)
    [ -z "$complaints" ] || { echo "$complaints" >&2; return 1; }
}
check "the manual page formats without complaints" manual_page_is_clean
check "the manual page is for version $version" \
    zgrep -q "Bandivo $version" "$share/man/man1/bandivo.1.gz"

# lintian exits with 0 on warnings unless told otherwise, so its output must be empty too. Run as
# root, it also notes on its error stream that it would rather not be: that note is no finding.
lintian_is_silent() {
    local output status=0
    output=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
    output=$(grep -vx 'running with root privileges is not recommended!' <<<"$output" || true)
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
        echo "$output" >&2
        return 1
    fi
}
check "lintian finds nothing to report" lintian_is_silent

# desktop-file-validate exits with 0 on warnings and hints, so its output must be empty too.
validates_silently() {
    local output status=0
    output=$(desktop-file-validate "$1" 2>&1) || status=$?
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
        echo "$output" >&2
        return 1
    fi
}
check "desktop-file-validate accepts the desktop entry" \
    validates_silently "$share/applications/bandivo.desktop"
check "appstreamcli validate accepts the metainfo" \
    appstreamcli validate --no-net "$share/metainfo/bandivo.metainfo.xml"
check "the metainfo shows the README's screenshot" \
    grep -q '<image>.*/screenshot.png</image>' "$share/metainfo/bandivo.metainfo.xml"
check "the metainfo has an OARS content rating" \
    grep -q '<content_rating type="oars-1.1"' "$share/metainfo/bandivo.metainfo.xml"
check "the metainfo's release is $version" \
    grep -q "<release version=\"$version\"" "$share/metainfo/bandivo.metainfo.xml"

# In a subshell, because xvfb.sh replaces the EXIT trap that removes the work folder.
window_appears() (
    # shellcheck source=scripts/xvfb.sh
    source "$xvfb_script"
    bandivo_start_xvfb || return 1
    "$root/usr/bin/bandivo" &
    program=$!
    bandivo_own_process "$program"
    bandivo_wait_for_window "$program" >/dev/null
)
check "the unpacked program shows its window \"Bandivo\"" window_appears

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures check(s) failed" >&2
    exit 1
fi
echo "PASS: the package is complete and works"
