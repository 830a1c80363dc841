#!/usr/bin/env bash
# Starts an empty Qt window, the text floor (the same window with a label, an edit field and a
# button), the dressed floor (the text floor in Bandivo's typeface with a painted window icon),
# and Bandivo in turn on the current X display, RUNS times each, and compares the medians of
# their start-up time (to the first paint) and resident memory, Bandivo against the dressed and
# the text floor; the targets are against the dressed floor. It reports; it never fails on a
# missed target.
# Usage: compare_startup.sh MEASURE_STARTUP EMPTY_WINDOW TEXT_FLOOR DRESSED_FLOOR BANDIVO [RUNS]
set -euo pipefail
measure=$1
runs=${6:-20}

time_target=1.03
memory_target=1.02

# Pixels that only a finished first paint shows: the middle of the floors, in the background
# of the default palette, and the centre of Bandivo's first band, red at start-up.
names=(empty floor dressed bandivo)
probes=("247 77 efefef $2" "247 77 efefef $3" "247 77 efefef $4" "92 61 ff0000 $5")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=environment.sh
source "$(dirname "${BASH_SOURCE[0]}")/environment.sh"
bandivo_bench_environment "$work"

# Prints the values of one named figure, one a line, from measurement lines.
values() {
    awk -v name="$1" '{ for (i = 1; i < NF; i += 2) if ($i == name) print $(i + 1) }' "$2"
}

# Prints "median min max" of the numbers on standard input.
summarise() {
    sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}

median() {
    values "$1" "$2" | summarise | cut -d ' ' -f 1
}

# Prints one row of the table: the figure's median, min and max for each program, then
# Bandivo's median against the dressed floor's, with the verdict when a target is given, and
# against the text floor's.
row() {
    local label=$1 name=$2 target=${3:-} program
    for program in "${names[@]}"; do
        values "$name" "$work/$program" | summarise
    done | awk -v label="$label" -v target="$target" '
        { median[NR] = $1; line = line sprintf(" %8.1f %8.1f-%-8.1f", $1, $2, $3) }
        END {
            ratio = median[4] / median[3]
            verdict = target == "" ? "" : sprintf("  target <= %.2f: %s", target,
                                                  ratio <= target ? "met" : "MISSED")
            printf "%-15s%s %6.3f %6.3f%s\n", label, line, ratio, median[4] / median[2], verdict
        }'
}

echo "machine: $(nproc) CPUs, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
    "load $(cut -d ' ' -f 1-3 /proc/loadavg)"
# The first start of each fills the page cache and fontconfig's caches; it is not counted.
for index in "${!names[@]}"; do
    # shellcheck disable=SC2086 # a probe is meant to split into its arguments
    "$measure" ${probes[index]} >/dev/null
done
for _ in $(seq "$runs"); do
    for index in "${!names[@]}"; do
        # shellcheck disable=SC2086
        "$measure" ${probes[index]} >>"$work/${names[index]}"
    done
done

echo "$runs starts of each, alternating, after one uncounted start of each; median min-max"
printf '%-15s %-26s %-26s %-26s %-26s %s\n' "" "empty window" "text floor" "dressed floor" \
    "Bandivo" "Bandivo/dressed, /floor"
row "mapped, ms" mapped_ms
row "first paint, ms" painted_ms "$time_target"
row "VmRSS, KiB" vmrss_kib "$memory_target"
row "RssAnon, KiB" rss_anon_kib

# A first paint is only known to have happened between two polls of the pixel, so each median
# may be up to the largest gap early; the verdict stands only if it holds at both extremes.
gap=$(cat "$work/dressed" "$work/bandivo" | values poll_gap_ms /dev/stdin | sort -g | tail -n 1)
awk -v gap="$gap" -v b="$(median painted_ms "$work/bandivo")" \
    -v m="$(median painted_ms "$work/dressed")" -v target="$time_target" 'BEGIN {
    low = (b - gap) / m
    high = b / (m - gap)
    printf "each first paint was seen at most %.2f ms late: time ratio %.3f to %.3f\n", gap, low,
           high
    if (low <= target && target < high)
        print "WARNING: at this resolution it cannot be told whether the time target is met"
}'
