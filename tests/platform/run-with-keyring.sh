#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the command given as arguments inside a private D-Bus session with a freshly created,
# unlocked keyring, in a temporary HOME, so that the keychain tests never see (or change) the
# keyring of the person or machine running them.
set -eu

if [ "${DORVEL_KEYRING_INSIDE:-}" != "1" ]; then
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/dorvel-keyring.XXXXXX")
    trap 'rm -rf "$tmp"' EXIT INT TERM
    mkdir -p "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/cache" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
        XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime" DORVEL_KEYRING_INSIDE=1
    unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

# Inside the private session. --foreground keeps the daemon our own child, so $! is its PID.
echo pass | gnome-keyring-daemon --foreground --unlock --components=secrets >"$XDG_RUNTIME_DIR/keyring.log" 2>&1 &
keyring_pid=$!
status=0
"$@" || status=$?
kill "$keyring_pid" 2>/dev/null || true
wait "$keyring_pid" 2>/dev/null || true
if [ "$status" -ne 0 ] && [ -s "$XDG_RUNTIME_DIR/keyring.log" ]; then
    echo "--- gnome-keyring-daemon output ---" >&2
    cat "$XDG_RUNTIME_DIR/keyring.log" >&2
fi
exit "$status"
