#!/bin/sh
# SPDX-License-Identifier: MIT
# dorvel-server under wrk (50 keep-alive connections) beside a bare Beast endpoint answering a
# constant text, with 1, 2 and 4 server threads: requests/s, p99 latency and the ratio to the
# bare endpoint for GET_TOP_10_EVENTS and for ACADEMIA_ATLETA "PROXIMO" (a logged-in academy).
# Usage: run-wrk.sh BUILD_DIR [SECONDS]
set -eu
build=${1:?usage: run-wrk.sh BUILD_DIR [SECONDS]}
secs=${2:-5}
server="$build/server/dorvel-server"
bare="$build/bench/server/bench_bare_endpoint"
session="$build/bench/server/bench_open_session"
. "$(dirname "$0")/wrk-common.sh"
for f in "$server" "$bare" "$session"; do
    [ -x "$f" ] || { echo "missing $f: build the targets dorvel-server, bench_bare_endpoint, bench_open_session" >&2; exit 1; }
done
command -v wrk >/dev/null || { echo "wrk not installed (apt-get install wrk)" >&2; exit 1; }

tmp=$(mktemp -d /tmp/dorvel-wrk.XXXXXX)
pid=""
stop() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    pid=""
}
trap 'stop; rm -rf "$tmp"' EXIT INT TERM

# wrk's requests/s and 99th percentile (in ms) for one URL.
measure() {
    wrk -t4 -c50 -d"${secs}s" --latency "$1" >"$tmp/wrk" 2>&1 || { cat "$tmp/wrk" >&2; exit 1; }
    rps=$(rps "$tmp/wrk")
    p99=$(p99 "$tmp/wrk")
    errors=$(awk '/Non-2xx|Socket errors/ {print}' "$tmp/wrk")
    [ -z "$errors" ] || echo "  wrk: $errors" >&2
}

path=/WebKeltService/ServLet
printf '%-8s %-26s %12s %9s %8s\n' threads case "requests/s" "p99 ms" ratio
for threads in 1 2 4; do
    start "$bare" "$threads"
    measure "http://127.0.0.1:$port$path"
    bare_rps=$rps
    printf '%-8s %-26s %12s %9s %8s\n' "$threads" "bare Beast endpoint" "$rps" "$p99" 1.00
    stop

    rm -f "$tmp/db.sqlite"*
    start "$server" --listen 127.0.0.1:0 --db "$tmp/db.sqlite" --seed demo --threads "$threads"
    measure "http://127.0.0.1:$port$path?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ"
    printf '%-8s %-26s %12s %9s %8s\n' "$threads" "GET_TOP_10_EVENTS" "$rps" "$p99" \
        "$(ratio "$rps" "$bare_rps")"
    sid=$("$session" "$port" 12.345.678/0001-95 academia123 TIPO_ACADEMIA)
    measure "http://127.0.0.1:$port$path?ACTION=ACADEMIA_ATLETA&USER_ID=$sid&TIPO=PROXIMO&ESTADO=1&ACADEMIA_ID=1&ATLETA_ID=1"
    printf '%-8s %-26s %12s %9s %8s\n' "$threads" "ACADEMIA_ATLETA PROXIMO" "$rps" "$p99" \
        "$(ratio "$rps" "$bare_rps")"
    eval "record_rps_$threads=\$rps"
    stop
done
echo "goal: GET_TOP_10_EVENTS >= 50000 requests/s with p99 <= 5 ms on one thread, growing with threads"
# The athlete record (a 4.5 KB reply read from the database on every request) against its own
# one-thread figure: how far it scales with threads.
printf 'ACADEMIA_ATLETA PROXIMO: %s requests/s at 1 thread (goal >= 20000), %s at 4 threads = %sx (goal >= 2.5x)\n' \
    "$record_rps_1" "$record_rps_4" "$(ratio "$record_rps_4" "$record_rps_1")"
