#!/usr/bin/env bash
# Counts the instructions each program runs on its way to the first paint, phase by phase,
# under callgrind on the current X display. Instruction counts hardly vary from run to run
# where times do, so they show what a change to start-up saves. Markers in Qt's own functions
# split the run, so the programs need no code for it:
#   load        from the exec to QApplication's constructor: the dynamic linker, libraries'
#               static initialisers
#   QApplication  the constructor: the platform plug-in, the X connection, the session bus
#   build       from there to the main window's show(): the windows built by the program
#   show-paint  from show() to the end of the first flush to the screen
#   after       what runs from the event loop in the next few seconds, once the window shows
# Each program's instructions to the first paint are then given as a ratio to those of the first
# and of the second program named, the floors it is measured against.
# Usage: callgrind_phases.sh NAME=PROGRAM...
set -euo pipefail

# Long enough for a program slowed down by callgrind to finish what it posts after its first
# paint.
settle_seconds=3
timeout_seconds=120

work=$(mktemp -d)
program_pid=
trap 'if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
# shellcheck source=environment.sh
source "$(dirname "${BASH_SOURCE[0]}")/environment.sh"
bandivo_bench_environment "$work"

# Prints the file name of the first dump made by the given trigger, or nothing.
dump_by() {
    grep -l -F -x "desc: Trigger: $1" "$work"/out.* 2>/dev/null | head -n 1 || true
}

# Prints "load qapplication build show_paint after" in instructions for one program.
phases() {
    rm -f "$work"/out.*
    valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" \
        --dump-before='QApplication::QApplication(int&, char**, int)' \
        --dump-after='QApplication::QApplication(int&, char**, int)' \
        --dump-before='QWidget::show()' \
        --dump-after='QBackingStore::flush(QRegion const&, QWindow*, QPoint const&)' \
        "$1" >"$work/log" 2>&1 &
    program_pid=$!
    local waited=0 painted=
    while [ -z "$painted" ]; do
        painted=$(dump_by '--dump-after=QBackingStore::flush(QRegion const&, QWindow*, QPoint const&)')
        if ! kill -0 "$program_pid" 2>/dev/null || [ "$waited" -ge $((timeout_seconds * 10)) ]; then
            echo "callgrind_phases: $1 never painted" >&2
            cat "$work/log" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep "$settle_seconds"
    # Callgrind writes what it counted since the last dump when the program is ended.
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    # Each dump holds the instructions since the one before; they are summed up to each marker.
    # The numbered dumps in their order, then the one made at the end.
    local dumps
    dumps=$(find "$work" -name 'out.*.*' | sort -V)
    for dump in $dumps $(find "$work" -name 'out.*' ! -name 'out.*.*'); do
        awk '/^desc: Trigger: / { sub(/^desc: Trigger: /, ""); trigger = $0 }
             /^totals: / { print $2, trigger }' "$dump"
    done | awk '
        BEGIN { phase = 1 }
        { cost[phase] += $1 }
        phase == 1 && /--dump-before=QApplication::/ { phase = 2; next }
        phase == 2 && /--dump-after=QApplication::/ { phase = 3; next }
        phase == 3 && /--dump-before=QWidget::show/ { phase = 4; next }
        phase == 4 && /--dump-after=QBackingStore::flush/ { phase = 5; next }
        END { print cost[1] + 0, cost[2] + 0, cost[3] + 0, cost[4] + 0, cost[5] + 0 }'
}

mega() {
    awk -v n="$1" 'BEGIN { printf "%8.2f", n / 1e6 }'
}

names=() phase_counts=() totals=()
for program in "$@"; do
    read -r load qapp build paint after < <(phases "${program#*=}")
    names+=("${program%%=*}")
    phase_counts+=("$(mega "$load") $(mega "$qapp") $(mega "$build") $(mega "$paint") $(mega "$after")")
    totals+=($((load + qapp + build + paint)))
done

printf '%-14s %8s %8s %8s %8s %8s   %8s %8s %8s\n' "M instructions" load QApp build \
    show-paint after "to paint" "/${names[0]}" "/${names[1]:-${names[0]}}"
for index in "${!names[@]}"; do
    total=${totals[index]}
    printf '%-14s %s   %s %8.3f %8.3f\n' "${names[index]}" "${phase_counts[index]}" \
        "$(mega "$total")" "$(awk -v t="$total" -v r="${totals[0]}" 'BEGIN { print t / r }')" \
        "$(awk -v t="$total" -v r="${totals[1]:-${totals[0]}}" 'BEGIN { print t / r }')"
done
