#!/usr/bin/env bash
# The private X server takes every client, also one that connects while the
# last one is leaving: a server that resets then refuses it, and a program
# started at that moment aborts before its first window (as the tests start
# and stop the program and xdotool one after another).
source "$(dirname "$0")/lib.sh"

e2e_start_x
clients() {
    local i refused=0
    for i in $(seq 150); do
        xdotool getmouselocation >/dev/null 2>&1 || refused=$((refused + 1))
    done
    echo "$refused" >"$E2E_WORK/refused-$1"
}
pids=()
for k in 1 2 3 4; do
    clients "$k" &
    pids+=($!)
done
wait "${pids[@]}"
refused=0
for k in 1 2 3 4; do
    refused=$((refused + $(cat "$E2E_WORK/refused-$k")))
done
[ "$refused" = 0 ] || e2e_fail "the X server refused $refused of 600 clients"
echo "x_server: 1 passed, 0 failed"
