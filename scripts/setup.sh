# shellcheck shell=bash
# Shared by the scripts: installs what is missing, configures once, builds.
# Environment: BANDIVO_PRESET (the configure preset of CMakePresets.json, default release),
# BANDIVO_BUILD_DIR (default the preset's folder: build for release, else build-PRESET),
# BANDIVO_CMAKE_ARGS (extra configure arguments; when given, the build folder is configured
# again with them), BANDIVO_TEST_TOOLS (when 1, the test tools are installed too and the tests
# are built).

BANDIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bandivo_preset=${BANDIVO_PRESET:-release}
if [ "$bandivo_preset" = release ]; then
    BANDIVO_BUILD_DIR=${BANDIVO_BUILD_DIR:-$BANDIVO_ROOT/build}
else
    BANDIVO_BUILD_DIR=${BANDIVO_BUILD_DIR:-$BANDIVO_ROOT/build-$bandivo_preset}
fi
# shellcheck source=packages.sh
source "$BANDIVO_ROOT/scripts/packages.sh"

bandivo_build() {
    local testing=OFF configured benchmarks
    if [ "${BANDIVO_TEST_TOOLS:-0}" = 1 ]; then
        testing=ON
    fi
    configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$BANDIVO_BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)
    benchmarks=$(sed -n 's/^BANDIVO_BUILD_BENCHMARKS:BOOL=//p' "$BANDIVO_BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)
    # A folder configured without tests is configured again when the tests are wanted. With the
    # tests come the benchmarks, which nothing else would build between two runs of bench.sh,
    # and whose sources the lint reads through the build's compile commands.
    if [ -n "${BANDIVO_CMAKE_ARGS:-}" ] || [ -z "$configured" ] ||
        { [ "$testing" = ON ] && { [ "$configured" != ON ] || [ "$benchmarks" != ON ]; }; }; then
        # shellcheck disable=SC2086 # the extra arguments are meant to split
        (cd "$BANDIVO_ROOT" && cmake --preset "$bandivo_preset" -B "$BANDIVO_BUILD_DIR" \
            -DBUILD_TESTING="$testing" -DBANDIVO_BUILD_BENCHMARKS="$testing" ${BANDIVO_CMAKE_ARGS:-})
    fi
    cmake --build "$BANDIVO_BUILD_DIR"
}

if [ "${BANDIVO_TEST_TOOLS:-0}" = 1 ]; then
    bandivo_install_lists "${bandivo_program_lists[@]}" "${bandivo_test_lists[@]}"
else
    bandivo_install_lists "${bandivo_program_lists[@]}"
fi
bandivo_build
