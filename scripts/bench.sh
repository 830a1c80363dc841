#!/usr/bin/env bash
# Builds Bandivo optimised in build-bench/ with the benchmarks, then runs them section after
# section. Timings vary from machine to machine: they are read, never checked.
# Usage: bench.sh [RUNS] - the number of timed starts of each program, and of visits to the web
# site (scripts/web.sh builds it), 20 unless given.
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the test tools are wanted too
BANDIVO_TEST_TOOLS=1
BANDIVO_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-bench"
BANDIVO_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DBANDIVO_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF"
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
startup="$BANDIVO_BUILD_DIR/bench/startup"

echo "== Micro-benchmarks of the colour-code rules"
"$BANDIVO_BUILD_DIR/bench/bench_colourcode"

# shellcheck source=xvfb.sh
source "$BANDIVO_ROOT/scripts/xvfb.sh"
# With the session bus that a desktop has: without one, each program would have libdbus start
# a bus of its own, and the programs would not start alike.
bandivo_start_xvfb

echo "== Start-up on Xvfb, with a session bus"
"$BANDIVO_ROOT/bench/startup/compare_startup.sh" "$startup/measure_startup" \
    "$startup/minimal_window" "$startup/text_floor" "$startup/dressed_floor" \
    "$BANDIVO_BUILD_DIR/app/bandivo" "${1:-20}"

echo "== Start-up in instructions, phase by phase, under callgrind"
# Against the text floor and the dressed floor, which come first.
"$BANDIVO_ROOT/bench/startup/callgrind_phases.sh" "floor=$startup/text_floor" \
    "dressed=$startup/dressed_floor" "empty=$startup/minimal_window" \
    "drawn-icon=$startup/drawn_icon_floor" "bandivo=$BANDIVO_BUILD_DIR/app/bandivo"

echo "== The web site in headless Chromium"
# Built by scripts/web.sh, which is told to leave out the tests; it does nothing if the site
# is up to date.
BANDIVO_WEB_TESTS=0 "$BANDIVO_ROOT/scripts/web.sh" >/dev/null
NODE_PATH="$BANDIVO_ROOT/build-web/npm/node_modules" \
    node "$BANDIVO_ROOT/bench/web/measure_page.js" "$BANDIVO_ROOT/build-web/site" "${1:-20}"
