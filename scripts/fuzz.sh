#!/usr/bin/env bash
# Builds the libFuzzer target with clang++ in build-fuzz/ and fuzzes the colour-code rules for
# the given number of seconds (default 60), starting from a fresh copy of the seed corpus.
# Exits non-zero when the fuzzer finds a crash; the reproducer is left in build-fuzz/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build_dir=$root/build-fuzz

# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# Configuring the project finds Qt even though only the library and the fuzzer are built.
bandivo_install_lists build fuzz

(cd "$root" && cmake --preset fuzz && cmake --build --preset fuzz)

# The fuzzer adds what it finds to its corpus folder: keep the committed seeds as they are.
corpus=$build_dir/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
cp "$root"/fuzz/corpus/* "$corpus"/

# Long enough for a pasted text well past the typing limit.
if ! "$build_dir/fuzz/fuzz_resistor" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build_dir/" "$corpus"; then
    echo "fuzz_resistor failed: the reproducer is in $build_dir/ (see the log above)." >&2
    exit 1
fi
