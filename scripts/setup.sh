# shellcheck shell=bash
# Shared by run.sh and test.sh: installs what is missing, configures once, builds.
# Environment: BANDIVO_BUILD_DIR (default build), BANDIVO_CMAKE_ARGS (extra configure arguments;
# when given, the build folder is configured again with them).

BANDIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BANDIVO_BUILD_DIR=${BANDIVO_BUILD_DIR:-$BANDIVO_ROOT/build}
# shellcheck source=packages.sh
source "$BANDIVO_ROOT/scripts/packages.sh"

bandivo_packages=(
    g++ cmake ninja-build pkg-config valgrind
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-liberation2
    xvfb xauth x11-utils xdotool libx11-dev
    dpkg-dev file desktop-file-utils appstream
)

bandivo_build() {
    if [ -n "${BANDIVO_CMAKE_ARGS:-}" ] || [ ! -f "$BANDIVO_BUILD_DIR/CMakeCache.txt" ]; then
        # shellcheck disable=SC2086 # the extra arguments are meant to split
        cmake -S "$BANDIVO_ROOT" -B "$BANDIVO_BUILD_DIR" -G Ninja ${BANDIVO_CMAKE_ARGS:-}
    fi
    cmake --build "$BANDIVO_BUILD_DIR"
}

bandivo_install_missing "${bandivo_packages[@]}"
bandivo_build
