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
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
    echo "PostgreSQL server binaries not found: apt-get install postgresql" >&2
    exit 1
fi

dir=$(mktemp -d /tmp/dorvel-pg.XXXXXX)
chmod 755 "$dir"
# initdb refuses to run as root; the package's own user runs the cluster then.
as_pg() { "$@"; }
if [ "$(id -u)" = 0 ]; then
    chown postgres "$dir"
    as_pg() { runuser -u postgres -- "$@"; }
fi
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
started=0
cleanup() {
    if [ "$started" = 1 ]; then
        as_pg "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM

# Trust is safe here: the cluster listens on loopback only, lives in a private temporary folder,
# and holds nothing but test data.
as_pg "$pgbin/initdb" -D "$dir/data" -U dorvel --auth=trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
as_pg "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
started=1

DORVEL_TEST_DB_URL="postgresql://dorvel@127.0.0.1:$port/" "$tests" --gtest_color=no \
    --gtest_filter='Handshake.*:Login.*:AthleteActions.*:Identity.*:HttpLimits.*:CompetitionActions.*:MusicActions.*:ProfileAndSms.*'
