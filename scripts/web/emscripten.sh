# shellcheck shell=bash
# Sourced by web.sh: Debian's Emscripten, set up as Qt for the browser expects to find it.
# - Qt finds Emscripten through an Emscripten SDK's folder (EMSDK): a .emscripten file naming
#   the compiler's root inside it, where emcc, em++ and the rest are programs and the CMake
#   toolchain file lies. Debian installs the compiler's files in /usr/share/emscripten and its
#   programs as one wrapper in /usr/bin, so the SDK's folder is made of links to both, once for
#   each version of the package, beside the Qt built with it.
# - The compiler runs on the machine's Node.js and needs Debian's Node modules (acorn), which a
#   Node.js from elsewhere does not look for.

# shellcheck source=../qt_source.sh
source "$BANDIVO_ROOT/scripts/qt_source.sh"

bandivo_emscripten_environment() {
    local version emsdk root entry tool
    version=$(dpkg-query -W -f='${Version}' emscripten)
    emsdk=$bandivo_qt_cache/emsdk-$version
    root=$emsdk/upstream/emscripten
    if [ ! -e "$emsdk/.emscripten" ]; then
        rm -rf "$emsdk"
        mkdir -p "$root"
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$entry" "$root/"
        done
        for tool in emcc em++ emar emranlib emcmake emconfigure emmake; do
            ln -s /usr/share/emscripten/wrapper "$root/$tool"
        done
        echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
    fi
    export EMSDK=$emsdk
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
