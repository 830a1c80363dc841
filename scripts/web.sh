#!/usr/bin/env bash
# Builds Bandivo for the browser (WebAssembly) with Debian's Emscripten, tests it in headless
# Chromium, and writes build-web/site/, a static web site of the program that any web server
# can serve as it is, and build-web/Bandivo-VERSION-web.zip of that site. The first run also
# builds Qt for the browser from Debian's source, which later runs reuse (see web/qt.sh).
# Usage: web.sh [CTEST ARGUMENT...]   builds, tests and writes the site
#        web.sh --serve [PORT]        serves the site written last on 127.0.0.1, at the address
#                                     it prints, until stopped (a free port unless given)
# Environment: BANDIVO_CMAKE_ARGS (extra configure arguments), BANDIVO_WEB_TESTS=0 (builds and
# writes the site without testing), BANDIVO_CHROMIUM (the browser the tests drive; chromium on
# PATH unless given).
set -euo pipefail
BANDIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$BANDIVO_ROOT/build-web
build=$folder/build

if [ "${1:-}" = --serve ]; then
    if [ ! -e "$folder/site/index.html" ]; then
        echo "web.sh: no site yet; run scripts/web.sh first" >&2
        exit 1
    fi
    exec node "$BANDIVO_ROOT/scripts/web/serve.js" "$folder/site" "${2:-0}"
fi

# shellcheck source=packages.sh
source "$BANDIVO_ROOT/scripts/packages.sh"
# The build machine's Qt, whose tools (moc, uic, rcc, lrelease) the build for the browser runs
# and which renders the icons; the fonts and translations the site carries.
lists=("${bandivo_program_lists[@]}" tools cross browser)
command -v npm >/dev/null || lists+=(npm)
bandivo_install_lists "${lists[@]}"

# shellcheck source=web/emscripten.sh
source "$BANDIVO_ROOT/scripts/web/emscripten.sh"
# shellcheck source=web/qt.sh
source "$BANDIVO_ROOT/scripts/web/qt.sh"
bandivo_emscripten_environment
bandivo_web_qt
qt=$bandivo_web_qt

# shellcheck source=googletest.sh
source "$BANDIVO_ROOT/scripts/googletest.sh"
googletest=$folder/googletest
bandivo_googletest "$googletest" "$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake"

# puppeteer-core at the version the committed lock file pins, for the tests that drive Chromium.
npm_folder=$folder/npm
if ! cmp -s "$BANDIVO_ROOT/scripts/web/package-lock.json" "$npm_folder/package-lock.json"; then
    rm -rf "$npm_folder"
    mkdir -p "$npm_folder"
    cp "$BANDIVO_ROOT/scripts/web/package.json" "$BANDIVO_ROOT/scripts/web/package-lock.json" \
        "$npm_folder/"
    (cd "$npm_folder" && npm ci --no-audit --no-fund --ignore-scripts)
fi
export NODE_PATH=$npm_folder/node_modules:$NODE_PATH

# A build folder made with another Qt is made anew: CMake keeps the toolchain it began with.
if [ -e "$build/CMakeCache.txt" ] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
# The logic tests run under Node.js, which reads the program's files from the disk only when it
# is told not to fetch them as a browser would. GoogleTest's are listed when they run. The
# preset's toolchain is that of this Qt.
BANDIVO_WEB_QT=$qt BANDIVO_NODE=$(command -v node)
export BANDIVO_WEB_QT BANDIVO_NODE
# shellcheck disable=SC2086 # the extra arguments are meant to split
(cd "$BANDIVO_ROOT" && cmake --preset web ${BANDIVO_CMAKE_ARGS:-} && cmake --build --preset web)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -rf "$folder/site" "$folder/Bandivo-$version-web.zip"
cp -a "$build/site" "$folder/site"
(cd "$folder" && cmake -E tar cf "Bandivo-$version-web.zip" --format=zip site)
echo "Web site: $folder/site ($(du -sk "$folder/site" | cut -f1) KiB), $folder/Bandivo-$version-web.zip"
[ "${BANDIVO_WEB_TESTS:-1}" = 1 ] || exit 0

# shellcheck source=cleanup.sh
source "$BANDIVO_ROOT/scripts/cleanup.sh"
# As with the other tests: nothing of the desktop they are started from, and every temporary
# file, Chromium's profiles among them, in a folder of the run's own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
bandivo_private_folder XDG_RUNTIME_DIR
bandivo_private_folder TMPDIR
export XDG_RUNTIME_DIR TMPDIR
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
