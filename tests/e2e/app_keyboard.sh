#!/usr/bin/env bash
# Opens a ledger from the command line, checks the caption, saves it under a
# new name with the keyboard, quits with the keyboard and finds the recent
# files in the profile; starts again without a ledger.
# Arguments: the folvane binary, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 artifacts=$2 sample=$3

e2e_start_x
ledger="$E2E_WORK/my ledger.fvn"
copy="$E2E_WORK/copy of ledger.fvn"
cp "$sample" "$ledger"

e2e_launch "$folvane" "$ledger"
app=$E2E_LAST_PID
main=$(e2e_wait_window "Folvane - MY LEDGER.FVN")
[ "$(e2e_caption "$main")" = "Folvane - MY LEDGER.FVN" ] || e2e_fail "caption $(e2e_caption "$main")"
# The splash goes at the first idle moment a second after it came.
sleep 1.5
[ "$(xdotool search --onlyvisible --classname folvane | wc -l)" -eq 1 ] || e2e_fail "the splash is still up"
e2e_screenshot "$main" "$artifacts/main-window.png"

# File > Save As..., a new name, Enter.
e2e_keys "$main" alt+f a
dialog=$(e2e_wait_window "File Save As")
e2e_enter_path "$dialog" "$copy"
e2e_wait_window "Folvane - COPY OF LEDGER.FVN" >/dev/null
cmp "$ledger" "$copy" || e2e_fail "the saved copy differs from the ledger"

# File > Exit: an unchanged ledger closes without a question.
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
grep -qxF "File1=$copy" "$FOLVANE_HOME/folvane.ini" || e2e_fail "recent files: $(cat "$FOLVANE_HOME/folvane.ini")"
grep -qxF "File2=$ledger" "$FOLVANE_HOME/folvane.ini" || e2e_fail "recent files: $(cat "$FOLVANE_HOME/folvane.ini")"
# The start registered the type for this build, unless the machine has
# Folvane installed, whose entry then keeps the files.
if ! grep -qs '^MimeType=.*application/x-folvanefile;' /usr/local/share/applications/folvane.desktop \
    /usr/share/applications/folvane.desktop; then
    grep -q '^Exec=".*folvane" %f$' "$XDG_DATA_HOME/applications/folvanefile.desktop" || e2e_fail "desktop entry"
fi

# Without a ledger: a new one; Ctrl+O then Escape leaves it; the window's
# Exit ends the program.
e2e_launch "$folvane"
app=$E2E_LAST_PID
main=$(e2e_wait_window "Folvane - Untitled")
sleep 1.2
e2e_keys "$main" ctrl+o
dialog=$(e2e_wait_window "File Open")
e2e_keys "$dialog" Escape
sleep 0.3
[ "$(e2e_caption "$main")" = "Folvane - Untitled" ] || e2e_fail "caption after a cancelled Open"
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
echo "app_keyboard: 1 passed, 0 failed"
