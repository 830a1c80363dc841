#!/usr/bin/env bash
# Starts Bandivo and the minimal Qt window in turn on the current X display, RUNS times each,
# and compares the medians of their start-up time (to the first paint) and resident memory with
# the targets. It reports; it never fails on a missed target.
# Usage: compare_startup.sh MEASURE_STARTUP BANDIVO MINIMAL_WINDOW [RUNS]
set -euo pipefail
measure=$1
bandivo=$2
minimal=$3
runs=${4:-20}

time_target=1.15
memory_target=1.10

# Pixels that only a finished first paint shows: the centre of Bandivo's first band, red at
# start-up, and the middle of the minimal window, in the background of the default palette.
bandivo_probe=(92 61 ff0000 "$bandivo")
minimal_probe=(247 77 efefef "$minimal")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both start alike whatever shell calls this: with a runtime folder, as in a desktop session
# (without one Qt warns on every start), and with Qt's own theme and style, whose palette the
# minimal window's probe expects.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR XDG_CURRENT_DESKTOP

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

# Prints one row of the table: the figure's summaries for both programs and their ratio, then
# the verdict when a target is given.
row() {
    local label=$1 name=$2 target=${3:-} b_median b_min b_max m_median m_min m_max
    read -r b_median b_min b_max < <(values "$name" "$work/bandivo" | summarise)
    read -r m_median m_min m_max < <(values "$name" "$work/minimal" | summarise)
    awk -v label="$label" -v bm="$b_median" -v bl="$b_min" -v bh="$b_max" \
        -v mm="$m_median" -v ml="$m_min" -v mh="$m_max" -v target="$target" 'BEGIN {
        ratio = bm / mm
        verdict = target == "" ? "" : sprintf("   target <= %.2f: %s", target,
                                              ratio <= target ? "met" : "MISSED")
        printf "%-16s %9.1f %9.1f %9.1f   %9.1f %9.1f %9.1f   %5.2f%s\n",
               label, bm, bl, bh, mm, ml, mh, ratio, verdict }'
}

echo "machine: $(nproc) CPUs, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
# The first start of each fills the page cache and fontconfig's caches; it is not counted.
"$measure" "${bandivo_probe[@]}" >/dev/null
"$measure" "${minimal_probe[@]}" >/dev/null
for _ in $(seq "$runs"); do
    "$measure" "${bandivo_probe[@]}" >>"$work/bandivo"
    "$measure" "${minimal_probe[@]}" >>"$work/minimal"
done

echo "$runs starts of each, alternating, after one uncounted start of each"
printf '%-16s %29s   %29s   %5s\n' "" "Bandivo: median min max" "minimal: median min max" \
    "ratio"
row "mapped, ms" mapped_ms
row "first paint, ms" painted_ms "$time_target"
row "VmRSS, KiB" vmrss_kib "$memory_target"
row "RssAnon, KiB" rss_anon_kib

# A first paint is only known to have happened between two polls of the pixel, so each median
# may be up to the largest gap early; the verdict stands only if it holds at both extremes.
gap=$(cat "$work/bandivo" "$work/minimal" | values poll_gap_ms /dev/stdin | sort -g | tail -n 1)
awk -v gap="$gap" -v b="$(median painted_ms "$work/bandivo")" \
    -v m="$(median painted_ms "$work/minimal")" -v target="$time_target" 'BEGIN {
    low = (b - gap) / m
    high = b / (m - gap)
    printf "each first paint was seen at most %.2f ms late: time ratio %.2f to %.2f\n", gap, low,
           high
    if (low <= target && target < high)
        print "WARNING: at this resolution it cannot be told whether the time target is met"
}'
