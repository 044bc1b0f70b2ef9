#!/usr/bin/env bash
# A print server that takes connections but never answers: File > Print
# still opens, offers the PDF file, prints to it, and the program goes on.
# Arguments: the folvane binary, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 sample=$2

# Accepts every connection and says nothing.
python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
print(s.getsockname()[1], flush=True)
held = []
while True:
    held.append(s.accept()[0])
' >"$E2E_WORK/port" &
E2E_PIDS+=($!)
e2e_until test -s "$E2E_WORK/port" || e2e_fail "the silent server did not start"
export CUPS_SERVER="127.0.0.1:$(head -n1 "$E2E_WORK/port")"

e2e_start_x
cp "$sample" "$E2E_WORK/book.fvn"
e2e_start_app "Folvane - BOOK.FVN" "$folvane" "$E2E_WORK/book.fvn"
app=$E2E_LAST_PID
passed=0
for round in 1 2; do
    e2e_keys "$E2E_MAIN" ctrl+p
    dialog=$(e2e_wait_window "Print")
    e2e_keys "$dialog" Return
    chooser=$(e2e_wait_window "Print To File")
    e2e_type "$chooser" "$E2E_WORK/out-$round.pdf"
    e2e_keys "$chooser" Return
    e2e_until test -s "$E2E_WORK/out-$round.pdf" || e2e_fail "round $round: no PDF file"
    e2e_wait_gone "Print To File"
    passed=$((passed + 1))
done
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with status $?"
echo "print_silent_server: $passed passed, 0 failed"
