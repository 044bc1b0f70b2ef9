#!/usr/bin/env bash
# A clipboard owner that stops answering (xclip, stopped) after it offered
# an entry: the Edit menu and Ctrl+V never wait on it more than once, the
# ledger stays as it was, and the program goes on.
# Arguments: the folvane binary, folvane-cli, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 sample=$3

offers_record() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx FolvaneEntry; }

e2e_start_x
cp "$sample" "$E2E_WORK/book.fvn"
before=$("$cli" show "$E2E_WORK/book.fvn")
e2e_start_app "Folvane - BOOK.FVN" "$folvane" "$E2E_WORK/book.fvn"
app=$E2E_LAST_PID
head -c 1066 /dev/zero | tr '\0' 'A' >"$E2E_WORK/record"
e2e_launch xclip -quiet -selection clipboard -t FolvaneEntry -i "$E2E_WORK/record"
owner=$E2E_LAST_PID
e2e_until offers_record || e2e_fail "xclip offers no record"
sleep 0.5
kill -STOP "$owner"

# Four menus and three pastes: at five seconds a wait, the entry dialog
# would come long after the helpers give up on it.
for round in 1 2 3 4; do
    e2e_keys "$E2E_MAIN" alt+e
    sleep 0.2
    e2e_keys "$E2E_MAIN" Escape Escape
done
e2e_keys "$E2E_MAIN" ctrl+v ctrl+v ctrl+v Insert
dialog=$(e2e_wait_window "Ledger Entry")
e2e_keys "$dialog" Escape
e2e_wait_gone "Ledger Entry"
kill -CONT "$owner"
e2e_keys "$E2E_MAIN" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with status $?"
[ "$("$cli" show "$E2E_WORK/book.fvn")" = "$before" ] || e2e_fail "the ledger changed"
echo "clipboard_silent_owner: 1 passed, 0 failed"
