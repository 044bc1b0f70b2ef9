#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT to the running program with unsaved changes, as at
# logout or when its terminal closes: it keeps them as a recovery copy (in the
# state folder, readable by the user alone, never writing the ledger) and
# ends with 128 + the signal; the next open of the ledger offers them back,
# Yes brings them back unsaved, No lets them go. A ledger saved, or closed
# without saving, leaves no copy.
# Arguments: the folvane binary, folvane-cli, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3 sample=$4

e2e_start_x
ledger="$E2E_WORK/book.fvn"
cp "$sample" "$ledger"
cp "$sample" "$E2E_WORK/original.fvn"
caption="Folvane - BOOK.FVN"
recovery="$XDG_STATE_HOME/folvane/recovery"

add_entry() {
    e2e_keys "$E2E_MAIN" Insert
    local dialog
    dialog=$(e2e_wait_window "Ledger Entry")
    e2e_type "$dialog" "$1"
    e2e_keys "$dialog" Tab
    e2e_type "$dialog" "1"
    e2e_keys "$dialog" Return
    e2e_wait_gone "Ledger Entry"
}
copies() { find "$recovery" -name '*.fvn' 2>/dev/null | wc -l; }
has_copy() { [ "$(copies)" = 1 ]; }
copy_holds() { "$cli" show "$(find "$recovery" -name '*.fvn')" | grep -q $'\t'"$1"$'\t'; }
unchanged() { cmp -s "$ledger" "$E2E_WORK/original.fvn"; }

# Changes with a signal: the copy is there from the first change, holds the
# last one by the time the program has ended, and the ledger is untouched.
signal_with_changes() {
    # As from a terminal: a script's background job would ignore SIGINT.
    e2e_start_app "$caption" env --default-signal=INT "$folvane" "$ledger"
    local app=$E2E_LAST_PID status=0
    add_entry "First$1"
    e2e_until has_copy || e2e_fail "$1: no recovery copy once the ledger changed"
    [ "$(stat -c %a "$(find "$recovery" -name '*.fvn')")" = 600 ] || e2e_fail "$1: the recovery copy is readable by others"
    add_entry "Last$1"
    kill "-$1" "$app"
    e2e_wait_exit "$app" || status=$?
    [ "$status" = "$2" ] || e2e_fail "$1: status $status, not $2"
    copy_holds "Last$1" || e2e_fail "$1: the recovery copy lacks the last change"
    unchanged || e2e_fail "$1: the ledger was written without a Save"
}

# Reopening offers the changes back; Yes brings them back unsaved.
signal_with_changes TERM 143
e2e_start_app "$caption" "$folvane" "$ledger"
app=$E2E_LAST_PID
box=$(e2e_wait_window "Folvane")
e2e_screenshot "$box" "$artifacts/recovery-offered.png"
e2e_keys "$box" y
e2e_wait_gone "Folvane"
unchanged || e2e_fail "recovering wrote the ledger"
e2e_keys "$E2E_MAIN" ctrl+s
saved() { "$cli" show "$ledger" | grep -q $'\tFirstTERM\t' && "$cli" show "$ledger" | grep -q $'\tLastTERM\t'; }
e2e_until saved || e2e_fail "Yes and Save did not bring the changes back"
[ "$(copies)" = 0 ] || e2e_fail "a saved ledger left its recovery copy"
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$app" || e2e_fail "the program exited with an error after recovering"
cp "$ledger" "$E2E_WORK/original.fvn"

# Opens the ledger again and answers No to the offer of its changes, which
# lets them go.
decline_recovery() {
    e2e_start_app "$caption" "$folvane" "$ledger"
    app=$E2E_LAST_PID
    e2e_keys "$(e2e_wait_window "Folvane")" n
    e2e_wait_gone "Folvane"
    [ "$(copies)" = 0 ] || e2e_fail "No kept the recovery copy"
}

# No lets them go.
signal_with_changes HUP 129
decline_recovery
unchanged || e2e_fail "No changed the ledger"

# Ctrl+C in the terminal the program was started from ends it the same way.
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$app" || e2e_fail "the program exited with an error after No"
signal_with_changes INT 130
decline_recovery

# Closed without saving: no copy stays, and the next open asks nothing.
add_entry "Closed"
e2e_until has_copy || e2e_fail "no recovery copy once the ledger changed"
e2e_keys "$E2E_MAIN" alt+f x
e2e_keys "$(e2e_wait_window "Folvane")" n
e2e_wait_exit "$app" || e2e_fail "the program exited with an error on closing"
[ "$(copies)" = 0 ] || e2e_fail "a ledger closed without saving left its recovery copy"
unchanged || e2e_fail "closing without saving changed the ledger"
# Under nohup SIGHUP stays ignored: the program outlives its terminal.
e2e_start_app "$caption" nohup "$folvane" "$ledger"
app=$E2E_LAST_PID
kill -HUP "$app"
sleep 1
kill -0 "$app" 2>/dev/null || e2e_fail "SIGHUP ended a program started under nohup"
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$app" || e2e_fail "the program exited with an error after an ignored SIGHUP"
echo "signal_recovery: 1 passed, 0 failed"
