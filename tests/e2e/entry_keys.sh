#!/usr/bin/env bash
# The entry dialog's keys on a real X server: an Alt chord that is no access
# key types nothing, Alt+Shift acts as Alt, arrow keys move between Debit and
# Credit, Enter on a focused Cancel cancels, and F1 opens the dialog's help
# in a window that takes the keys while the dialog waits.
# Arguments: the folvane binary, folvane-cli.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2

e2e_start_x
ledger="$E2E_WORK/keys.fvn"
dialog_gone() { ! xdotool search --onlyvisible --name '^Ledger Entry$' >/dev/null 2>&1; }

e2e_start_app "Folvane - Untitled" "$folvane"
main=$E2E_MAIN

e2e_keys "$main" Insert
dialog=$(e2e_wait_window "Ledger Entry")
e2e_type "$dialog" "Wage"
# Alt+O is no access key; Alt+Shift+A reaches the amount as Alt+A does.
e2e_keys "$dialog" alt+o alt+shift+a
e2e_type "$dialog" "12"
# Alt+T selects the date; Alt+9 must not replace it.
e2e_keys "$dialog" alt+t alt+9 ctrl+a
e2e_type "$dialog" "3/1/94"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "K9"
# Credit by its key, then Down moves on to Debit and checks it.
e2e_keys "$dialog" alt+c Down
# F1: the dialog's topic, in a help window that scrolls while the dialog waits.
e2e_keys "$dialog" F1
help=$(e2e_wait_window "Folvane Help")
e2e_keys "$help" ctrl+End
e2e_keys "$dialog" Return
e2e_until dialog_gone || e2e_fail "the dialog is still open"

# Enter on Cancel, reached with Tab from Memo, adds nothing.
e2e_keys "$main" Insert
dialog=$(e2e_wait_window "Ledger Entry")
e2e_type "$dialog" "Not kept"
e2e_keys "$dialog" Tab Tab Tab Tab Tab Return
e2e_until dialog_gone || e2e_fail "Enter on Cancel left the dialog open"

e2e_keys "$main" ctrl+s
save=$(e2e_wait_window "File Save As")
e2e_enter_path "$save" "$ledger"
e2e_wait_window "Folvane - KEYS.FVN" >/dev/null
shown=$("$cli" show "$ledger")
expected=$(printf 'K9\t3/1/94\tWage\t($12.00)\nTotal:\t($12.00)')
[ "$shown" = "$expected" ] || e2e_fail "saved: $shown"
e2e_keys "$main" alt+f x
e2e_wait_exit "$E2E_LAST_PID" || e2e_fail "folvane exited with an error"
echo "entry_keys: 1 passed, 0 failed"
