#!/bin/sh
# SPDX-License-Identifier: MIT
# Sessions in the database, instances behind HAProxy and a login burst, under wrk:
#  1. a session-bound light action (GET_WHAT_TO_DO of a session with no event: one session
#     lookup and a short refusal) on one server thread from 50 connections, with the sessions in
#     SQLite and in PostgreSQL, against the in-process registry (--sessions memory);
#  2. GET_TOP_10_EVENTS and a session-bound read (CONHECIMENTO_FAIXA) through HAProxy to one
#     instance and to three (scripts/cluster, one thread each);
#  3. GET_TOP_10_EVENTS and CONHECIMENTO_FAIXA while ten connections log in without pause, against
#     the same load alone: the p99 of the requests that are not logins;
#  4. the same session-bound read while 16 connections send nothing but HELLO.
# Usage: run-cluster.sh BUILD_DIR [SECONDS]
set -eu
build=$(cd "${1:?usage: run-cluster.sh BUILD_DIR [SECONDS]}" && pwd)
secs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
server="$build/server/dorvel-server"
session="$build/bench/server/bench_open_session"
path=/WebKeltService/ServLet
. "$here/wrk-common.sh"

# The inner steps run inside scripts/cluster, which exports DORVEL_CLUSTER_*.
measure() {
    wrk -t"${WRK_THREADS:-2}" -c"${3:-50}" -d"${secs}s" --latency "$1" >"$2" 2>&1 || { cat "$2" >&2; exit 1; }
}
row() { printf '%-44s %12s %9s %8s\n' "$1" "$2" "$3" "$4"; }

case "${3:-}" in
inner-lookup)
    port=${DORVEL_CLUSTER_PORTS%% *}
    sid=$("$session" "$port" ZQ1001 atleta123 TIPO_ATLETA)
    measure "http://127.0.0.1:$port$path?ACTION=GET_WHAT_TO_DO&USER_ID=$sid&ENT_ID=0" "$4"
    exit 0 ;;
inner-balance)
    port=$DORVEL_CLUSTER_PORT
    # More client threads: HAProxy and three instances outrun two wrk threads.
    export WRK_THREADS=4
    measure "http://127.0.0.1:$port$path?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ" "$4.top"
    sid=$("$session" "$port" ZQ1001 atleta123 TIPO_ATLETA)
    measure "http://127.0.0.1:$port$path?ACTION=CONHECIMENTO_FAIXA&USER_ID=$sid&EST_ID=1&FAI_ID=Verde" "$4.read"
    exit 0 ;;
esac

for f in "$server" "$session"; do
    [ -x "$f" ] || { echo "missing $f: build dorvel-server and bench_open_session" >&2; exit 1; }
done
command -v wrk >/dev/null || { echo "wrk not installed (apt-get install wrk)" >&2; exit 1; }
tmp=$(mktemp -d /tmp/dorvel-bench.XXXXXX)
pid=""
burst=""
stop() {
    for p in $burst $pid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    pid=""
    burst=""
}
trap 'stop; rm -rf "$tmp"' EXIT INT TERM

echo "== session lookup: GET_WHAT_TO_DO of an open session, 1 server thread, 50 connections"
row case "requests/s" "p99 ms" ratio
for where in memory db; do
    rm -f "$tmp/db.sqlite"*
    start "$server" --listen 127.0.0.1:0 --db "$tmp/db.sqlite" --seed demo --threads 1 --sessions "$where"
    sid=$("$session" "$port" ZQ1001 atleta123 TIPO_ATLETA)
    measure "http://127.0.0.1:$port$path?ACTION=GET_WHAT_TO_DO&USER_ID=$sid&ENT_ID=0" "$tmp/$where"
    stop
done
mem=$(rps "$tmp/memory")
row "in-process registry (anchor)" "$mem" "$(p99 "$tmp/memory")" 1.00
row "sessions in SQLite" "$(rps "$tmp/db")" "$(p99 "$tmp/db")" "$(ratio "$(rps "$tmp/db")" "$mem")"
"$here/../../scripts/cluster" --build-dir "$build" --instances 1 --threads 1 -- "$0" "$build" "$secs" inner-lookup "$tmp/pg"
row "sessions in PostgreSQL" "$(rps "$tmp/pg")" "$(p99 "$tmp/pg")" "$(ratio "$(rps "$tmp/pg")" "$mem")"
echo "goal: SQLite at least 0.70 of the in-process registry"

echo "== through HAProxy (PostgreSQL, 1 thread per instance, 50 connections)"
row case "requests/s" "p99 ms" ratio
for n in 1 3; do
    "$here/../../scripts/cluster" --build-dir "$build" --instances $n --threads 1 -- "$0" "$build" "$secs" inner-balance "$tmp/lb$n"
done
for what in top read; do
    label=GET_TOP_10_EVENTS
    [ $what = read ] && label="CONHECIMENTO_FAIXA (session)"
    one=$(rps "$tmp/lb1.$what")
    row "$label, 1 instance" "$one" "$(p99 "$tmp/lb1.$what")" 1.00
    row "$label, 3 instances" "$(rps "$tmp/lb3.$what")" "$(p99 "$tmp/lb3.$what")" "$(ratio "$(rps "$tmp/lb3.$what")" "$one")"
done
echo "goal: three instances at least 2.00 of one"

echo "== login burst: 10 connections logging in beside 40 on other requests (SQLite, 4 threads)"
row case "requests/s" "p99 ms" "ratio"
rm -f "$tmp/db.sqlite"*
start "$server" --listen 127.0.0.1:0 --db "$tmp/db.sqlite" --seed demo --threads 4
sid=$("$session" "$port" ZQ1001 atleta123 TIPO_ATLETA)
login=$("$session" "$port" ZQ1002 atleta123 TIPO_ATLETA)
top="http://127.0.0.1:$port$path?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ"
read="http://127.0.0.1:$port$path?ACTION=CONHECIMENTO_FAIXA&USER_ID=$sid&EST_ID=1&FAI_ID=Verde"
measure "$top" "$tmp/top-alone" 20 &
other=$!
measure "$read" "$tmp/read-alone" 20
wait "$other"
wrk -t1 -c10 -d"$((secs + 2))s" --latency \
    "http://127.0.0.1:$port$path?ACTION=USER_LOGIN&USER_ID=$login&LOGIN=ZQ1002&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1" \
    >"$tmp/logins" 2>&1 &
burst=$!
sleep 1
measure "$top" "$tmp/top-burst" 20 &
other=$!
measure "$read" "$tmp/read-burst" 20
wait "$other"
wait "$burst" 2>/dev/null || true
burst=""
stop
for what in top read; do
    label=GET_TOP_10_EVENTS
    [ $what = read ] && label="CONHECIMENTO_FAIXA"
    alone=$(p99 "$tmp/$what-alone")
    row "$label alone" "$(rps "$tmp/$what-alone")" "$alone" 1.00
    row "$label during the logins (p99 ratio)" "$(rps "$tmp/$what-burst")" "$(p99 "$tmp/$what-burst")" \
        "$(ratio "$(p99 "$tmp/$what-burst")" "$alone")"
done
row "USER_LOGIN burst" "$(rps "$tmp/logins")" "$(p99 "$tmp/logins")" -
echo "goal: p99 of the requests that are not logins at most 20 ms during the burst"

echo "== HELLO flood: 16 connections of HELLO beside 20 on a session-bound read (SQLite, 4 threads)"
row case "requests/s" "p99 ms" "ratio"
rm -f "$tmp/db.sqlite"*
start "$server" --listen 127.0.0.1:0 --db "$tmp/db.sqlite" --seed demo --threads 4
sid=$("$session" "$port" ZQ1001 atleta123 TIPO_ATLETA)
read="http://127.0.0.1:$port$path?ACTION=CONHECIMENTO_FAIXA&USER_ID=$sid&EST_ID=1&FAI_ID=Verde"
measure "$read" "$tmp/read-quiet" 20
wrk -t2 -c16 -d"$((secs + 2))s" --latency "http://127.0.0.1:$port$path?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM" \
    >"$tmp/hellos" 2>&1 &
burst=$!
sleep 1
measure "$read" "$tmp/read-flood" 20
wait "$burst" 2>/dev/null || true
burst=""
stop
quiet=$(p99 "$tmp/read-quiet")
row "CONHECIMENTO_FAIXA alone" "$(rps "$tmp/read-quiet")" "$quiet" 1.00
row "CONHECIMENTO_FAIXA during the flood (p99 ratio)" "$(rps "$tmp/read-flood")" "$(p99 "$tmp/read-flood")" \
    "$(ratio "$(p99 "$tmp/read-flood")" "$quiet")"
row "HELLO flood (refused past 128 pending)" "$(rps "$tmp/hellos")" "$(p99 "$tmp/hellos")" -
echo "goal: p99 of open sessions at most 20 ms during the flood"
