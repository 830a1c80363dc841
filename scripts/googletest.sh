# shellcheck shell=bash
# Sourced by the scripts that build Bandivo for another platform (windows.sh, web.sh).

# Usage: bandivo_googletest FOLDER TOOLCHAIN-FILE - GoogleTest for that platform, built once
# from Debian's source of it and installed into FOLDER.
bandivo_googletest() {
    local folder=$1 toolchain=$2
    if [ ! -e "$folder/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S /usr/src/googletest -B "$folder-build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$folder"
        cmake --build "$folder-build"
        cmake --install "$folder-build"
        rm -rf "$folder-build"
    fi
}
