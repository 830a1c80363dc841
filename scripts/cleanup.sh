# shellcheck shell=bash
# Sourced by the scripts and tests that start programs or make folders: when the calling shell
# exits, however it exits, it ends every process registered here, by its own process id, with
# the processes those started in turn, and removes every folder registered here.

# Sourced again through another script, it keeps what is registered already.
[ -v bandivo_owned_processes ] || bandivo_owned_processes=()
[ -v bandivo_owned_folders ] || bandivo_owned_folders=()

# Usage: bandivo_own_process PID... - ends them when the shell exits.
bandivo_own_process() {
    bandivo_owned_processes+=("$@")
}

# Usage: bandivo_private_folder VARIABLE - makes a private folder (mode 700), removed when the
# shell exits, and sets the variable to its name.
bandivo_private_folder() {
    # Not a local of the usual names, which would hide the caller's variable of that name.
    local bandivo_made_folder
    bandivo_made_folder=$(mktemp -d)
    bandivo_owned_folders+=("$bandivo_made_folder")
    printf -v "$1" '%s' "$bandivo_made_folder"
}

# Prints the process ids of the given processes and all their descendants, parents first.
bandivo_process_tree() {
    local pid task
    for pid in "$@"; do
        [ -d "/proc/$pid" ] || continue
        echo "$pid"
        for task in /proc/"$pid"/task/*; do
            # shellcheck disable=SC2046 # the children's ids are meant to split
            bandivo_process_tree $(cat "$task/children" 2>/dev/null)
        done
    done
}

# Whether the process still runs; one that has ended but is not yet reaped by its parent does not.
bandivo_running() {
    local state
    state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}

bandivo_end_owned() {
    local tree=() pid
    if [ ${#bandivo_owned_processes[@]} -gt 0 ]; then
        # A session bus starts the services asked of it (the accessibility bus and its
        # registry) as children of its own, which would outlive it: they end with it.
        mapfile -t tree < <(bandivo_process_tree "${bandivo_owned_processes[@]}")
    fi
    if [ ${#tree[@]} -gt 0 ]; then
        kill "${tree[@]}" 2>/dev/null || true
        for pid in "${tree[@]}"; do
            for _ in $(seq 50); do
                bandivo_running "$pid" || break
                sleep 0.1
            done
            if bandivo_running "$pid"; then
                kill -KILL "$pid" 2>/dev/null || true
            fi
        done
        # Those that were this shell's own children are reaped here.
        wait "${tree[@]}" 2>/dev/null || true
    fi
    if [ ${#bandivo_owned_folders[@]} -gt 0 ]; then
        rm -rf "${bandivo_owned_folders[@]}"
    fi
}
trap bandivo_end_owned EXIT
