#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the server's action suites against PostgreSQL: a throw-away cluster from Debian's
# postgresql package, listening on 127.0.0.1 on a free port, stopped again at the end.
# Usage: postgres-suite.sh TEST_BINARY
set -eu
if [ "${DORVEL_TEST_POSTGRES:-}" != 1 ]; then
    echo "PostgreSQL suite skipped: set DORVEL_TEST_POSTGRES=1 to run it"
    exit 77
fi
tests=$1
. "$(cd "$(dirname "$0")" && pwd)/../../scripts/postgres-common.sh"

dir=$(mktemp -d /tmp/dorvel-pg.XXXXXX)
cleanup() {
    pg_stop
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM
pg_start "$dir"

DORVEL_TEST_DB_URL="postgresql://dorvel@127.0.0.1:$pgport/" "$tests" --gtest_color=no \
    --gtest_filter='Handshake.*:Login.*:AthleteActions.*:Identity.*:HttpLimits.*:CompetitionActions.*:MusicActions.*:ProfileAndSms.*'
