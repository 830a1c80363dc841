# shellcheck shell=bash
# Sourced by the scripts that build Qt for another platform (windows/qt.sh, web/qt.sh) from
# Debian's own qt6-base source, the same version as the host's Qt whose tools (moc, rcc, uic)
# they build with. Each keeps its Qt outside the clone, in a folder of bandivo_qt_cache named
# after that version and a digest of its options, so that a later run, from this clone or
# another, reuses it, and a change of options builds anew.

# shellcheck disable=SC2034 # read by the scripts that source this one
bandivo_qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/bandivo

# What no build of Qt for Bandivo needs: examples, tests, and the modules and libraries Bandivo
# does not use; the host's Qt tools build it.
# shellcheck disable=SC2034 # read by the scripts that source this one
bandivo_qt_cuts=(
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
)
# Changes a platform's build makes to Debian's source, none unless it says so.
bandivo_qt_patches=()

# Every third-party library Qt's own copy, so that what is built needs nothing of the system's.
# shellcheck disable=SC2034 # read by the scripts that source this one
bandivo_qt_bundled=(
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Usage: bandivo_qt_source FOLDER VERSION - fetches and unpacks Debian's qt6-base source
# of that version into FOLDER with apt configured only for this call: the machine's own sources
# (those of its release), as source entries, in a list of this run's own.
bandivo_qt_source() {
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

# Usage: bandivo_qt_folder KIND FILE... - names in bandivo_qt_folder the cache folder of a Qt of
# the host's version for KIND, after a digest of the files: the options it is built with and
# whatever else its build reads.
bandivo_qt_folder() {
    local kind=$1 version digest
    shift
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    digest=$(cat "$@" | sha256sum | cut -c1-12)
    bandivo_qt_folder=$bandivo_qt_cache/qt-$version-$kind-$digest
}

# Usage: bandivo_qt_complete PLATFORM - true when the Qt of bandivo_qt_folder is complete, which
# it then says; otherwise it empties the folder for the build.
bandivo_qt_complete() {
    if [ -e "$bandivo_qt_folder/complete" ]; then
        echo "Qt for $1: $bandivo_qt_folder/install"
        return 0
    fi
    rm -rf "$bandivo_qt_folder"
    return 1
}

# Usage: bandivo_qt_build PLATFORM FOLDER CONFIGURE-ARGUMENT... - builds Qt of the host's
# version from Debian's source in FOLDER, with the patches that bandivo_qt_patches names (files
# for patch -p1), configured with the arguments, and installs it into FOLDER/install, with Qt's
# own catalogues; then leaves only what is installed, and the mark that it is complete. What the
# arguments name in FOLDER is put there before.
bandivo_qt_build() {
    local platform=$1 folder=$2 version source started patch
    shift 2
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    echo "Building Qt $version for $platform in $folder"
    started=$SECONDS
    rm -rf "$folder/source" "$folder/build" "$folder/install" "$folder/complete"
    mkdir -p "$folder/source"
    bandivo_qt_source "$folder/source" "$version"
    source=$(find "$folder/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    for patch in "${bandivo_qt_patches[@]}"; do
        patch -d "$source" -p1 --forward --batch <"$patch"
    done
    cmake -S "$source" -B "$folder/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$folder/install" "$@"
    cmake --build "$folder/build"
    cmake --install "$folder/build"
    # Qt's own catalogues are the same files on every platform: Debian's, of the same version.
    mkdir -p "$folder/install/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$folder/install/translations/"
    rm -rf "$folder/build" "$folder/source"
    touch "$folder/complete"
    echo "Built Qt $version for $platform in $((SECONDS - started)) s"
}
