# shellcheck shell=bash
# Sourced by windows.sh: Qt for 64-bit Windows, cross-built once from Debian's own qt6-base
# source, the same version as the host's Qt whose tools (moc, rcc, uic) it builds with. It is kept
# outside the clone, in a folder named after that version and a digest of the configure options,
# so that a later run, from this clone or another, reuses it, and a change of options builds anew.
# Sets bandivo_windows_qt to the installed Qt's folder.

# shellcheck source=../qt_source.sh
source "$BANDIVO_ROOT/scripts/qt_source.sh"

# Only what Bandivo and its tests use: Core, Gui, Widgets and Test; the Windows platform, and
# the offscreen and minimal ones for the tests; the windowsvista style. Every third-party
# library is Qt's own copy, so that the DLLs need nothing beyond the MinGW runtime.
bandivo_windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    "${bandivo_qt_cuts[@]}"
    -DFEATURE_opengl=OFF
    # Without this, dynamic OpenGL stays on whatever FEATURE_opengl says.
    -DINPUT_opengl=no
    # Debian's source leaves out the tablet library whose header the platform plugin includes.
    -DFEATURE_tabletevent=OFF
    # With Direct2D off altogether, 6.4.2's platform plugin does not link; only 1.1 is needed off.
    -DFEATURE_direct2d1_1=OFF
    "${bandivo_qt_bundled[@]}"
)

bandivo_windows_qt() {
    local toolchain=$BANDIVO_ROOT/packaging/windows/mingw-w64.cmake
    bandivo_qt_folder win64 <(printf '%s\n' "${bandivo_windows_qt_options[@]}") "$toolchain"
    # shellcheck disable=SC2034 # read by windows.sh
    bandivo_windows_qt=$bandivo_qt_folder/install
    bandivo_qt_complete Windows && return
    mkdir -p "$bandivo_qt_folder"
    # Qt's installed toolchain file loads this one again whenever a project uses it: keep a copy
    # that lives as long as the installed Qt.
    cp "$toolchain" "$bandivo_qt_folder/"
    bandivo_qt_build Windows "$bandivo_qt_folder" \
        -DCMAKE_TOOLCHAIN_FILE="$bandivo_qt_folder/mingw-w64.cmake" "${bandivo_windows_qt_options[@]}"
}
