#!/usr/bin/env bash
# Builds Bandivo for 64-bit Windows with Debian's MinGW-w64, tests it under Wine and packs it:
# build-windows/Bandivo-VERSION-win64.zip, which runs from any folder, and
# build-windows/Bandivo-VERSION-win64-setup.exe, the installer. The first run also builds Qt
# for Windows from Debian's source, which later runs reuse (see windows/qt.sh).
# Usage: windows.sh [--twice] [CTEST ARGUMENT...] - with --twice, the build folder is made anew
# for the build, and once more for a second build of the same sources, whose zip and installer
# must be byte for byte the same as the first.
# Environment: BANDIVO_CMAKE_ARGS (extra configure arguments), BANDIVO_WINDOWS_TESTS=0 (builds
# and packs without testing).
set -euo pipefail
twice=false
if [ "${1:-}" = --twice ]; then
    twice=true
    shift
fi
BANDIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$BANDIVO_ROOT/build-windows
build=$folder/build

# shellcheck source=packages.sh
source "$BANDIVO_ROOT/scripts/packages.sh"
# The build machine's Qt, whose tools (moc, uic, rcc, lrelease) the Windows build runs and
# which renders the icon; the fonts and translations the package carries; the tests' X session.
bandivo_install_lists "${bandivo_program_lists[@]}" tools cross windows xsession

# shellcheck source=windows/qt.sh
source "$BANDIVO_ROOT/scripts/windows/qt.sh"
bandivo_windows_qt
qt=$bandivo_windows_qt
# The preset's toolchain is that of this Qt.
export BANDIVO_WINDOWS_QT=$qt

# shellcheck source=googletest.sh
source "$BANDIVO_ROOT/scripts/googletest.sh"
googletest=$folder/googletest
bandivo_googletest "$googletest" "$BANDIVO_ROOT/packaging/windows/mingw-w64.cmake"

# The same sources give the same bytes: every time the build and the packages record is that of
# the changelog's last entry.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$BANDIVO_ROOT/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

build_and_pack() {
    # The tests run under Wine; GoogleTest's are listed when they run, not when they are built.
    # shellcheck disable=SC2086 # the extra arguments are meant to split
    (cd "$BANDIVO_ROOT" && cmake --preset windows ${BANDIVO_CMAKE_ARGS:-} &&
        cmake --build --preset windows)
    "$BANDIVO_ROOT/packaging/windows/package.sh" "$build" "$qt" "$folder"
}

# Builds everything a second time in a build folder made anew and compares the packages.
build_again_and_compare() {
    local first=$folder/first package status=0
    rm -rf "$first"
    mkdir "$first"
    cp "$folder"/Bandivo-*-win64.zip "$folder"/Bandivo-*-win64-setup.exe "$first/"
    rm -rf "$build"
    build_and_pack
    for package in "$first"/*; do
        if cmp "$package" "$folder/$(basename "$package")"; then
            echo "PASS: a second build gives the same $(basename "$package"), byte for byte"
        else
            echo "FAIL: a second build gives another $(basename "$package")" >&2
            status=1
        fi
    done
    return "$status"
}

# A build folder of other sources keeps what they made wherever the change leaves the inputs
# alone: the time the resources record comes from the changelog, which is no input of theirs.
if "$twice"; then
    rm -rf "$build"
fi
build_and_pack
if [ "${BANDIVO_WINDOWS_TESTS:-1}" != 1 ]; then
    if "$twice"; then
        build_again_and_compare
    fi
    exit 0
fi

# shellcheck source=windows/wine.sh
source "$BANDIVO_ROOT/scripts/windows/wine.sh"
# As with the Linux tests: nothing of the desktop they are started from, and every temporary
# file, Wine's among them, in a folder of the run's own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
bandivo_private_folder XDG_RUNTIME_DIR
bandivo_private_folder TMPDIR
export XDG_RUNTIME_DIR TMPDIR
bandivo_start_wine_desktop
bandivo_start_wine_prefix "$folder/wine"
bandivo_wine_test_path "$qt"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" || status=1
"$BANDIVO_ROOT/packaging/windows/package_test.sh" "$folder/Bandivo-$version-win64.zip" \
    "$folder/Bandivo-$version-win64-setup.exe" "$build/windowprobe.exe" || status=1
if "$twice"; then
    build_again_and_compare || status=1
fi
exit "$status"
