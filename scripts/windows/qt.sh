# shellcheck shell=bash
# Sourced by windows.sh: Qt for 64-bit Windows, cross-built once from Debian's own qt6-base
# source, the same version as the host's Qt whose tools (moc, rcc, uic) it builds with. It is kept
# outside the clone, in a folder named after that version and a digest of the configure options,
# so that a later run, from this clone or another, reuses it, and a change of options builds anew.
# Sets bandivo_windows_qt to the installed Qt's folder.

bandivo_windows_qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/bandivo

# Only what Bandivo and its tests use: Core, Gui, Widgets and Test; the Windows platform, and
# the offscreen and minimal ones for the tests; the windowsvista style. Every third-party
# library is Qt's own copy, so that the DLLs need nothing beyond the MinGW runtime.
bandivo_windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_opengl=OFF
    # Without this, dynamic OpenGL stays on whatever FEATURE_opengl says.
    -DINPUT_opengl=no
    # Debian's source leaves out the tablet library whose header the platform plugin includes.
    -DFEATURE_tabletevent=OFF
    # With Direct2D off altogether, 6.4.2's platform plugin does not link; only 1.1 is needed off.
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Usage: bandivo_windows_qt_source FOLDER VERSION - fetches and unpacks Debian's qt6-base source
# of that version into FOLDER with apt configured only for this call: the machine's own sources
# (those of its release), as source entries, in a list of this run's own.
bandivo_windows_qt_source() {
    local folder=$1 version=$2 apt=$1/apt codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
    {
        # One-line entries, as in sources.list.
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -e "$list" ] || continue
            awk -v release="$codename" '$1 == "deb" && index($0, release) { $1 = "deb-src"; print }' "$list"
        done
        # deb822 paragraphs, as in *.sources: one line for each address and suite.
        for sources in /etc/apt/sources.list.d/*.sources; do
            [ -e "$sources" ] || continue
            awk -v release="$codename" '
                function flush(   u, s, us, ss, n, m) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                        n = split(uris, us, " "); m = split(suites, ss, " ")
                        for (u = 1; u <= n; u++)
                            for (s = 1; s <= m; s++)
                                if (index(ss[s], release) == 1)
                                    printf "deb-src %s%s %s %s\n", signed, us[u], ss[s], components
                    }
                    types = uris = suites = components = signed = enabled = ""
                }
                /^[ \t]*$/ { flush(); next }
                /^#/ { next }
                {
                    key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
                    if (key == "types") types = $0
                    else if (key == "uris") uris = $0
                    else if (key == "suites") suites = $0
                    else if (key == "components") components = $0
                    else if (key == "enabled") enabled = tolower($0)
                    else if (key == "signed-by") signed = "[signed-by=" $0 "] "
                }
                END { flush() }' "$sources"
        done
    } >"$apt/sources.list"
    local options=(
        -o "Dir::Etc::sourcelist=$apt/sources.list"
        -o "Dir::Etc::sourceparts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache"
        -o "APT::Sandbox::User=root"
    )
    apt-get "${options[@]}" update
    (cd "$folder" && apt-get "${options[@]}" source "qt6-base=$version")
}

bandivo_windows_qt() {
    local version digest folder build source started
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    digest=$(printf '%s\n' "${bandivo_windows_qt_options[@]}" |
        cat - "$BANDIVO_ROOT/packaging/windows/mingw-w64.cmake" | sha256sum | cut -c1-12)
    folder=$bandivo_windows_qt_cache/qt-$version-win64-$digest
    bandivo_windows_qt=$folder/install
    if [ -e "$folder/complete" ]; then
        echo "Qt $version for Windows: $bandivo_windows_qt"
        return
    fi
    echo "Building Qt $version for Windows in $folder"
    started=$SECONDS
    rm -rf "$folder"
    mkdir -p "$folder/source"
    bandivo_windows_qt_source "$folder/source" "$version"
    source=$(find "$folder/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    # Qt's installed toolchain file loads this one again whenever a project uses it: keep a copy
    # that lives as long as the installed Qt.
    cp "$BANDIVO_ROOT/packaging/windows/mingw-w64.cmake" "$folder/"
    build=$folder/build
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$folder/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$bandivo_windows_qt" \
        "${bandivo_windows_qt_options[@]}"
    cmake --build "$build"
    cmake --install "$build"
    # Qt's own catalogues are the same files on every platform: Debian's, of the same version.
    mkdir -p "$bandivo_windows_qt/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$bandivo_windows_qt/translations/"
    rm -rf "$build" "$folder/source"
    touch "$folder/complete"
    echo "Built Qt $version for Windows in $((SECONDS - started)) s"
}
