#!/usr/bin/env bash
# Checks what a user gets, either from the Debian package or from installing a build folder
# with CMake: the program with its desktop entry, AppStream metainfo and icons (valid by the
# desktop's own tools), the manual page, the changelog and the copyright file, and nothing else;
# then starts the installed program on a private X server until its window appears. For the
# package, also the control fields, the library dependencies dpkg-shlibdeps found, the
# compression Debian asks for, and that lintian has nothing to say about it.
# Usage: package_test.sh PACKAGE.deb VERSION
#        package_test.sh BUILD_FOLDER VERSION
set -euo pipefail
installed=$1
version=$2
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts" && pwd)"
# shellcheck source=scripts/lintian.sh
source "$scripts/lintian.sh"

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

root="$work/root"
if [ -d "$installed" ]; then
    if ! DESTDIR="$root" cmake --install "$installed" --prefix /usr >"$work/install.log" 2>&1; then
        cat "$work/install.log" >&2
        fail "cmake could not install $installed"
        exit 1
    fi
    pass "cmake installed $installed"
    # Debian's tools compress these when they build the package; CMake installs them as they are.
    compressed=""
else
    deb=$installed
    dpkg-deb -I "$deb"
    dpkg-deb -x "$deb" "$root"
    compressed=.gz
    architecture=$(dpkg --print-architecture)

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
    # debian/control repeats the summary that the metainfo takes from the project() call.
    synopsis_is_the_summary() {
        local synopsis summary
        synopsis=$(dpkg-deb -f "$deb" Description | head -n1)
        summary=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' \
            "$root/usr/share/metainfo/bandivo.metainfo.xml")
        [ "$synopsis" = "$summary" ] ||
            { echo "  \"$synopsis\" against \"$summary\"" >&2; return 1; }
    }
    check "the description's synopsis is the metainfo's summary" synopsis_is_the_summary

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
    # Qt's libraries only recommend their platform plugins, without which no window opens.
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
        check "Depends names $package" depends_on "$package"
    done
fi

file_type_matches() {
    local path=$1 pattern=$2 type
    type=$(file -b "$path" 2>&1)
    [[ $type =~ $pattern ]] || { echo "  $path: $type" >&2; return 1; }
}
share="$root/usr/share"
if [ -n "${deb:-}" ]; then
    # Debian ships binaries stripped; their debugging information goes in a package of its own.
    check "usr/bin/bandivo is a stripped executable" \
        file_type_matches "$root/usr/bin/bandivo" '^ELF .* executable.*, stripped$'
else
    check "usr/bin/bandivo is an executable" \
        file_type_matches "$root/usr/bin/bandivo" '^ELF .* executable'
fi
check "the scalable icon is an SVG image" \
    file_type_matches "$share/icons/hicolor/scalable/apps/bandivo.svg" '^SVG Scalable Vector Graphics'
expected_files=(
    usr/bin/bandivo
    usr/share/applications/bandivo.desktop
    usr/share/metainfo/bandivo.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/bandivo.svg
    "usr/share/doc/bandivo/README.md$compressed"
    "usr/share/doc/bandivo/changelog$compressed"
    usr/share/doc/bandivo/copyright
    "usr/share/man/man1/bandivo.1$compressed"
)
for size in 16 22 24 32 48 64 128 256; do
    png="icons/hicolor/${size}x${size}/apps/bandivo.png"
    expected_files+=("usr/share/$png")
    check "the $size x $size icon is a PNG of that size with transparency" \
        file_type_matches "$share/$png" "^PNG image data, $size x $size, 8-bit/color RGBA"
done
# Compares the installed files with the list, one difference a line.
holds_exactly_the_expected_files() {
    diff <(printf '%s\n' "${expected_files[@]}" | sort) \
        <(cd "$root" && find . -type f -printf '%P\n' | sort) >&2
}
check "exactly the expected files are installed" holds_exactly_the_expected_files

# gzip -9n: the header keeps no name (flags zero) and no time (bytes 4 to 7), and byte 8 says
# "best compression".
is_gzip_9n() {
    local header
    header=$(od -An -tx1 -N9 "$1" | tr -d ' \n')
    [[ $header == 1f8b08000000000002 ]] || { echo "  $1: header $header" >&2; return 1; }
}
doc="$share/doc/bandivo"
changelog="$doc/changelog$compressed"
manual_page="$share/man/man1/bandivo.1$compressed"
if [ -n "$compressed" ]; then
    for file in "$changelog" "$manual_page" "$doc/README.md$compressed"; do
        check "${file#"$root/"} is compressed with gzip -9n" is_gzip_9n "$file"
    done
fi
newest_changelog_version() {
    local newest
    newest=$(zcat -f "$changelog" | head -n1)
    [[ $newest == "bandivo ($version) "* ]] || { echo "  $newest" >&2; return 1; }
}
check "the changelog's newest entry is $version" newest_changelog_version
check "the copyright file is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright"
# man prints groff's complaints about the page; a clean page gives none.
manual_page_is_clean() {
    local complaints
    complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual_page" 2>&1 \
        >/dev/null)
    [ -z "$complaints" ] || { echo "$complaints" >&2; return 1; }
}
check "the manual page formats without complaints" manual_page_is_clean
check "the manual page is for version $version" \
    zgrep -q "Bandivo $version" "$manual_page"

# lintian exits with 0 on warnings unless told otherwise, so its output must be empty too.
lintian_is_silent() {
    local output status=0
    output=$(bandivo_lintian "$work" --fail-on error,warning "$deb") || status=$?
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
        echo "$output" >&2
        return 1
    fi
}
if [ -n "${deb:-}" ]; then
    check "lintian finds nothing to report" lintian_is_silent
fi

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
    source "$scripts/xvfb.sh"
    bandivo_start_xvfb || return 1
    "$root/usr/bin/bandivo" &
    program=$!
    bandivo_own_process "$program"
    bandivo_wait_for_window "$program" >/dev/null
)
check "the installed program shows its window \"Bandivo\"" window_appears

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures check(s) failed" >&2
    exit 1
fi
echo "PASS: the installed program is complete and works"
