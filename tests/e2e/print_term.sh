#!/usr/bin/env bash
# Signals during a print job: SIGTERM cancels it (nothing reaches the
# printer, no temporary file stays) before the program ends; what SIGKILL
# leaves is removed by the next job, which prints as usual.
# Arguments: the folvane binary, folvane-cli.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2
cups_server="$(dirname "$0")/print-cups-server.sh"

e2e_start_x
cups=$(mktemp -d /tmp/fvcups.XXXXXX)
trap '"$cups_server" stop "$cups"; rm -rf "$cups"; e2e_cleanup' EXIT
export CUPS_SERVER
CUPS_SERVER=$("$cups_server" start "$cups")
export TMPDIR="$E2E_WORK/tmp"
mkdir -p "$TMPDIR"
output="$cups/FolvanePDF.pdf"

# A ledger long enough that its job runs for a while.
{
    printf 'Code,Date,Memo,Debit,Credit\r\n'
    for ((i = 1; i <= 30000; i++)); do
        printf 'C%d,1994-%02d-%02d,Entry %d,,%d.00\r\n' "$i" $((i % 12 + 1)) $((i % 28 + 1)) "$i" "$i"
    done
} >"$E2E_WORK/ledger.csv"
"$cli" import "$E2E_WORK/ledger.fvn" --csv "$E2E_WORK/ledger.csv" >/dev/null

leftovers() { find "$TMPDIR" -name 'folvane-print-*.pdf' | wc -l; }
printing() { [ "$(leftovers)" != 0 ]; }

# Starts a job and sends the signal $1 while it runs; prints the status.
signal_during_job() {
    e2e_start_app "Folvane - LEDGER.FVN" "$folvane" "$E2E_WORK/ledger.fvn"
    local app=$E2E_LAST_PID status=0
    e2e_keys "$E2E_MAIN" ctrl+p
    e2e_keys "$(e2e_wait_window "Print")" Return
    e2e_until printing || e2e_fail "$1: no job started"
    kill "-$1" "$app"
    e2e_wait_exit "$app" || status=$?
    echo "$status"
}

status=$(signal_during_job TERM)
[ "$status" = $((128 + 15)) ] || e2e_fail "SIGTERM: status $status"
[ "$(leftovers)" = 0 ] || e2e_fail "SIGTERM left $(leftovers) temporary files"
sleep 1
[ ! -e "$output" ] && [ -z "$(lpstat -W all -o 2>/dev/null)" ] || e2e_fail "SIGTERM: a job reached the printer"

status=$(signal_during_job KILL)
[ "$status" = $((128 + 9)) ] || e2e_fail "SIGKILL: status $status"
[ "$(leftovers)" = 1 ] || e2e_fail "SIGKILL left $(leftovers) temporary files"
left=$(find "$TMPDIR" -name 'folvane-print-*.pdf')

# The next job: the leftover goes, the job completes.
e2e_start_app "Folvane - LEDGER.FVN" "$folvane" "$E2E_WORK/ledger.fvn"
e2e_keys "$E2E_MAIN" ctrl+p
e2e_keys "$(e2e_wait_window "Print")" Return
e2e_until test ! -e "$left" || e2e_fail "the next job kept $left"
for i in $(seq 600); do
    [ -s "$output" ] && [ "$(leftovers)" = 0 ] && break
    sleep 0.1
done
[ -s "$output" ] || e2e_fail "the next job did not reach the printer"
[ "$(leftovers)" = 0 ] || e2e_fail "the next job left its temporary file"
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$E2E_LAST_PID" || e2e_fail "folvane exited with status $?"
echo "print_term: 3 passed, 0 failed"
