# SPDX-License-Identifier: MIT
# Shared by the wrk benchmarks (sourced): starting a server and reading wrk's figures.
# The sourcing script sets tmp (its scratch folder) and stops the server itself.

# Starts a server in the background and waits (bounded) for its listening line; sets pid, port.
start() {
    : >"$tmp/out"
    "$@" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    i=0
    while ! grep -q 'listening on 127.0.0.1:' "$tmp/out"; do
        i=$((i + 1))
        if [ $i -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then cat "$tmp/err" >&2; exit 1; fi
        sleep 0.1
    done
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$tmp/out")
}

# Requests/s and the 99th percentile in ms from one wrk --latency output.
rps() { awk '/^Requests\/sec:/ {printf "%.0f", $2}' "$1"; }
p99() {
    awk '$1 == "99%" {v = $2; u = v; gsub(/[0-9.]/, "", u); gsub(/[a-z]/, "", v);
         if (u == "us") v /= 1000; else if (u == "s") v *= 1000; printf "%.2f", v}' "$1"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
