#!/usr/bin/env bash
# An amount past the range typed into the entry dialog is refused with a
# message, whether the field is left with Tab or Enter is pressed in it; the
# dialog stays with the focus in the amount, and what is typed next is what
# the entry stores. The ledger's total then follows the entries exactly.
# Arguments: the folvane binary, folvane-cli.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2

e2e_start_x
ledger="$E2E_WORK/amounts.fvn"

e2e_start_app "Folvane - Untitled" "$folvane"
app=$E2E_LAST_PID
main=$E2E_MAIN

for leave in Tab Return; do
    e2e_keys "$main" Insert
    dialog=$(e2e_wait_window "Ledger Entry")
    e2e_keys "$dialog" Tab
    e2e_type "$dialog" "99999999"
    e2e_keys "$dialog" "$leave"
    box=$(e2e_wait_window "Folvane")
    e2e_keys "$box" Return
    e2e_wait_gone "Folvane"
    e2e_no_window "Ledger Entry" && e2e_fail "$leave: the dialog closed on an amount past the range"
    # The refused text is selected in its field: typing replaces it.
    e2e_type "$dialog" "21474836.47"
    e2e_keys "$dialog" Return
    e2e_wait_gone "Ledger Entry"
done

e2e_keys "$main" ctrl+s
dialog=$(e2e_wait_window "File Save As")
e2e_enter_path "$dialog" "$ledger"
e2e_wait_window "Folvane - AMOUNTS.FVN" >/dev/null
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"

shown=$("$cli" show "$ledger") || e2e_fail "show: $shown"
expected=$(printf '%s\n' "	$(date +%-m/%-d/%y)		(\$21,474,836.47)" "	$(date +%-m/%-d/%y)		(\$21,474,836.47)" \
    "Total:	(\$42,949,672.94)")
[ "$shown" = "$expected" ] || e2e_fail "the ledger shows: $shown"
echo "entry_amount: 1 passed, 0 failed"
