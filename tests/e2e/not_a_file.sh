#!/usr/bin/env bash
# A pipe named as the ledger, on the command line: the program does not wait
# on it but says at once that it is not a regular file, and OK ends it, not a
# signal.
# Arguments: the folvane binary.
source "$(dirname "$0")/lib.sh"
folvane=$1

e2e_start_x
pipe="$E2E_WORK/pipe.fvn"
mkfifo "$pipe"
e2e_launch "$folvane" "$pipe"
app=$E2E_LAST_PID
box=$(e2e_wait_window "Folvane")
e2e_keys "$box" Return
e2e_wait_gone "Folvane"
status=0
e2e_wait_exit "$app" || status=$?
[ "$status" -lt 128 ] || e2e_fail "ended by signal $((status - 128))"
[ -p "$pipe" ] || e2e_fail "the pipe was replaced"
echo "not_a_file: 1 passed, 0 failed"
