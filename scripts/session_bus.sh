# shellcheck shell=bash
# Sourced by the scripts and tests that run the program as on a desktop: starts a private D-Bus
# session bus, as every desktop session has one, with a runtime folder (XDG_RUNTIME_DIR) of its
# own that holds its socket, so that nothing of the user's session is seen or touched and
# parallel tests never meet. The bus, and the services it starts, end when the shell exits.

# shellcheck source=cleanup.sh
source "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

bandivo_start_session_bus() {
    local runtime address_file
    bandivo_private_folder runtime
    XDG_RUNTIME_DIR=$runtime
    export XDG_RUNTIME_DIR
    address_file=$runtime/bus-address
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" --print-address=3 \
        3>"$address_file" >/dev/null 2>&1 &
    bandivo_own_process $!
    for _ in $(seq 300); do
        [ -s "$address_file" ] && break
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    rm -f "$address_file"
    if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
        echo "the session bus did not start" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS
}
