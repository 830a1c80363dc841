#!/usr/bin/env bash
# Builds Bandivo optimised in build-bench/ with the benchmarks, then runs them section after
# section. Timings vary from machine to machine: they are read, never checked.
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the test tools are wanted too
BANDIVO_TEST_TOOLS=1
BANDIVO_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-bench"
BANDIVO_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DBANDIVO_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF"
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

echo "== Micro-benchmarks of the colour-code rules"
"$BANDIVO_BUILD_DIR/bench/bench_colourcode"

echo "== Start-up on Xvfb"
# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
bandivo_start_xvfb
"$BANDIVO_ROOT/bench/startup/compare_startup.sh" "$BANDIVO_BUILD_DIR/bench/startup/measure_startup" \
    "$BANDIVO_BUILD_DIR/app/bandivo" "$BANDIVO_BUILD_DIR/bench/startup/minimal_window"
