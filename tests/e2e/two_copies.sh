#!/usr/bin/env bash
# Two running copies of one ledger, and an import while one runs: the copy
# that saves second is asked before it replaces the file, No leaves the
# other's entries in it, Yes replaces it; an import into a ledger a copy
# holds with unsaved changes is refused; a copy that opens the ledger while
# another holds unsaved changes says so, and a killed copy leaves no such
# mark behind.
# Arguments: the folvane binary, folvane-cli, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3 sample=$4

e2e_start_x
ledger="$E2E_WORK/book.fvn"
cp "$sample" "$ledger"
caption="Folvane - BOOK.FVN"

# Adds an entry with this memo in the window $1.
add_entry() {
    e2e_keys "$1" Insert
    local dialog
    dialog=$(e2e_wait_window "Ledger Entry")
    e2e_type "$dialog" "$2"
    e2e_keys "$dialog" Tab
    e2e_type "$dialog" "1"
    e2e_keys "$dialog" Return
    e2e_wait_gone "Ledger Entry"
}

# Starts a copy on the ledger; its pid and window are in $1_pid and $1_win.
start_copy() {
    e2e_launch "$folvane" "$ledger"
    printf -v "$1_pid" %s "$E2E_LAST_PID"
    local win
    for win in $(seq 600); do
        win=$(xdotool search --all --onlyvisible --pid "$E2E_LAST_PID" --name "^$caption\$" 2>/dev/null | head -n1) && [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || e2e_fail "no window for copy $1"
    printf -v "$1_win" %s "$win"
    sleep 1.2
}

holds() { "$cli" show "$ledger" | grep -q $'\t'"$1"$'\t'; }
question() { { xdotool search --onlyvisible --name '^Folvane$' 2>/dev/null || true; } | head -n1; }
no_question() { [ -z "$(question)" ]; }
has_question() { [ -n "$(question)" ]; }

# Both copies open the unchanged ledger: nothing to say.
start_copy a
start_copy b
no_question || e2e_fail "a question on opening a ledger nobody changed"

# A saves; B, saving after, is asked, and No keeps A's entry in the file.
add_entry "$a_win" "FromA"
e2e_keys "$a_win" ctrl+s
e2e_until holds FromA || e2e_fail "A did not save"
add_entry "$b_win" "FromB"
e2e_keys "$b_win" ctrl+s
box=$(e2e_wait_window "Folvane")
e2e_screenshot "$box" "$artifacts/changed-by-another-program.png"
e2e_keys "$box" n
e2e_wait_gone "Folvane"
holds FromA || e2e_fail "No replaced A's entry"
holds FromB && e2e_fail "No saved B's entry"

# B's ledger is still modified: leaving asks to save, and its save asks again;
# Yes replaces the file.
e2e_keys "$b_win" ctrl+s
box=$(e2e_wait_window "Folvane")
e2e_keys "$box" y
e2e_until holds FromB || e2e_fail "Yes did not save B's entry"

# An import while A runs with unsaved changes is refused in the window's own
# words and changes nothing: A's save would otherwise have to ask about it.
add_entry "$a_win" "MoreA"
printf 'Code,Date,Memo,Debit,Credit\nI1,1994-03-01,Imported,,5.00\n' >"$E2E_WORK/in.csv"
before=$(md5sum <"$ledger")
"$cli" import "$ledger" --csv "$E2E_WORK/in.csv" >"$E2E_WORK/import.out" 2>&1 && e2e_fail "the import went into a ledger A holds with unsaved changes"
grep -qF "$ledger is open in another copy of Folvane, with changes that are not saved yet." "$E2E_WORK/import.out" \
    || e2e_fail "the refused import did not say why: $(cat "$E2E_WORK/import.out")"
[ "$(md5sum <"$ledger")" = "$before" ] || e2e_fail "the refused import changed the ledger"

# A still holds unsaved changes: a third copy says so on opening.
start_copy c
e2e_until has_question || e2e_fail "no word that copy A holds unsaved changes"
box=$(question)
e2e_screenshot "$box" "$artifacts/open-in-another-copy.png"
e2e_keys "$box" Return
e2e_wait_gone "Folvane"
e2e_keys "$c_win" alt+f x
e2e_wait_exit "$c_pid" || e2e_fail "copy C exited with an error"

# A killed: its mark goes with it, and the import goes in.
kill -KILL "$a_pid"
wait "$a_pid" 2>/dev/null || true
"$cli" import "$ledger" --csv "$E2E_WORK/in.csv" >/dev/null || e2e_fail "the import after A was killed"
holds Imported || e2e_fail "the import after A was killed left no entry"
start_copy d
# What A had not saved is offered back, as after a crash; No lets it go, and
# nobody is said to hold unsaved changes.
e2e_until has_question || e2e_fail "no offer of the killed copy's unsaved changes"
e2e_keys "$(question)" n
e2e_wait_gone "Folvane"
sleep 0.5
no_question || e2e_fail "a killed copy's changes are still reported"
[ -z "$(ls -A "$XDG_STATE_HOME/folvane/recovery")" ] || e2e_fail "No kept the recovery copy"
e2e_keys "$d_win" alt+f x
e2e_wait_exit "$d_pid" || e2e_fail "copy D exited with an error"
echo "two_copies: 1 passed, 0 failed"
