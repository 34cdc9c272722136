#!/bin/sh
# SPDX-License-Identifier: MIT
# Stands in for the app in scripts/demo (DORVEL_DEMO_APP): inside the demo's surroundings it
# stores and reads back secrets through the app's own keychain code, as the first login does,
# and fails if that needed a password prompt or touched the caller's HOME or session bus.
#   demo-probe.sh KEYCHAIN_TEST_BINARY -- (the demo's arguments: --endpoint URL --settings FILE)
set -eu
tests="$1"
shift 2

case "${1:-}" in
    --endpoint) ;;
    *) echo "the demo did not hand the app its endpoint: $*" >&2; exit 1 ;;
esac
if [ "$HOME" = "${DORVEL_PROBE_CALLER_HOME:-}" ]; then
    echo "the demo runs in the caller's HOME" >&2
    exit 1
fi
if [ -n "${DORVEL_PROBE_CALLER_BUS:-}" ] && [ "${DBUS_SESSION_BUS_ADDRESS:-}" = "$DORVEL_PROBE_CALLER_BUS" ]; then
    echo "the demo uses the caller's session bus" >&2
    exit 1
fi

# The app's own store: every write and read must go through without anyone typing a password.
# A store that was skipped for want of a Secret Service proves nothing either.
out=$(QT_QPA_PLATFORM=offscreen "$tests" --gtest_color=no --gtest_filter='KeychainSecureStore*' 2>&1) || {
    echo "$out" >&2
    exit 1
}
if ! echo "$out" | grep -q '^\[  PASSED  \] 1 test' || echo "$out" | grep -q SKIPPED; then
    echo "$out" >&2
    echo "the app's secret store did not run against a Secret Service" >&2
    exit 1
fi

# A prompt would be a gcr-prompter started on this session's bus.
for pid in $(pgrep -f gcr-prompter || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null \
        | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
        echo "a keyring prompt opened (gcr-prompter, pid $pid)" >&2
        exit 1
    fi
done
echo "demo secret store: unlocked, no prompt"
