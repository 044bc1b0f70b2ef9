#!/usr/bin/env bash
# Quitting a changed ledger asks "Save Changes to ...?": Cancel keeps the
# program running, No quits and leaves the file as it was, Yes saves first.
# Arguments: the folvane binary, folvane-cli, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3 sample=$4

e2e_start_x
ledger="$E2E_WORK/book.fvn"
cp "$sample" "$ledger"
before=$("$cli" show "$ledger" | wc -l)

# Starts the program on the ledger and adds one entry with the keyboard.
open_and_add() {
    e2e_launch "$folvane" "$ledger"
    app=$E2E_LAST_PID
    main=$(e2e_wait_window "Folvane - BOOK.FVN")
    sleep 1.2
    e2e_keys "$main" Insert
    local dialog
    dialog=$(e2e_wait_window "Ledger Entry")
    e2e_type "$dialog" "Added"
    e2e_keys "$dialog" Tab
    e2e_type "$dialog" "7.25"
    e2e_keys "$dialog" Return
    sleep 0.5
}

open_and_add
e2e_keys "$main" alt+f x
question=$(e2e_wait_window "Folvane")
e2e_screenshot "$question" "$artifacts/save-question.png"
e2e_keys "$question" Escape
sleep 0.5
kill -0 "$app" 2>/dev/null || e2e_fail "Cancel ended the program"

e2e_keys "$main" alt+f x
question=$(e2e_wait_window "Folvane")
e2e_keys "$question" n
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
cmp "$sample" "$ledger" || e2e_fail "No changed the file"

open_and_add
e2e_keys "$main" alt+f x
question=$(e2e_wait_window "Folvane")
e2e_keys "$question" y
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
[ "$("$cli" show "$ledger" | wc -l)" -eq $((before + 1)) ] || e2e_fail "Yes did not save the entry"
"$cli" show "$ledger" | grep -q $'\tAdded\t(\$7.25)$' || e2e_fail "saved entry: $("$cli" show "$ledger")"
echo "save_question: 1 passed, 0 failed"
