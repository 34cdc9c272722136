# SPDX-License-Identifier: MIT
# Shared by tests/server/postgres-suite.sh and scripts/cluster (sourced): a throw-away
# PostgreSQL server from Debian's postgresql package, on 127.0.0.1 and a free port, its data in
# a folder the caller made and deletes. The caller's exit trap calls pg_stop.

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# pg_start DIR [SERVER OPTION...]: a cluster in DIR/data, user dorvel, started; sets pgbin and
# pgport, and pg_started=1 once it runs.
pg_start() {
    pg_dir=$1
    shift
    pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
        echo "PostgreSQL server binaries not found: apt-get install postgresql (scripts/setup)" >&2
        exit 1
    fi
    chmod 755 "$pg_dir"
    # initdb refuses to run as root; the package's own user runs the cluster then.
    if [ "$(id -u)" = 0 ]; then
        chown postgres "$pg_dir"
        as_pg() { runuser -u postgres -- "$@"; }
    else
        as_pg() { "$@"; }
    fi
    pgport=$(free_port)
    # Trust is safe here: loopback only, a private temporary folder, nothing but test and demo
    # data.
    as_pg "$pgbin/initdb" -D "$pg_dir/data" -U dorvel --auth=trust -E UTF8 --no-sync \
        >"$pg_dir/initdb.log" 2>&1 || { cat "$pg_dir/initdb.log" >&2; exit 1; }
    as_pg "$pgbin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/postgres.log" -w \
        -o "-c listen_addresses=127.0.0.1 -p $pgport -k $pg_dir -c fsync=off $*" start >/dev/null \
        || { cat "$pg_dir/postgres.log" >&2; exit 1; }
    pg_started=1
}

pg_stop() {
    if [ "${pg_started:-0}" = 1 ]; then
        as_pg "$pgbin/pg_ctl" -D "$pg_dir/data" -m fast -w stop >/dev/null 2>&1 || true
        pg_started=0
    fi
}
