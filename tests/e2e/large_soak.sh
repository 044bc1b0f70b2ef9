#!/usr/bin/env bash
# A full ledger in the running program: 32,767 entries opened, walked with
# Home, End, Page Up and Page Down, an entry deleted, one added, one edited so
# that it moves, one deleted and undeleted, the full ledger refusing more;
# saved, compared byte for byte with the same changes made to the entries
# and filed in date order, and opened again. Each step is read back through
# the clipboard, where Copy puts the current entry as a text line.
# Arguments: the folvane binary, folvane-cli, the artefact folder, and
# optionally a file for the peak memory of the program (in KiB).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/large_ledger.sh"
folvane=$1 cli=$2 artifacts=$3 report=${4:-}

e2e_start_x
ledger="$E2E_WORK/soak.fvn"
e2e_large_csv 32767 20 >"$E2E_WORK/old.csv"
e2e_ledger_from_csv "$cli" "$ledger" <"$E2E_WORK/old.csv"
"$cli" show "$ledger" | sed '$d' >"$E2E_WORK/old.lines"

# The changes the program is asked for, made to the CSV: the last entry
# deleted, an entry added on a free day, the first entry given another memo
# and a free day near the end.
added_day=$(e2e_free_day 1800)
edited_day=$(e2e_free_day 3600)
typed() { date -d "$1" +%-m/%-d/%y; }
{
    head -n1 "$E2E_WORK/old.csv"
    sed '1d;$d' "$E2E_WORK/old.csv" |
        awk -F, -v day="$edited_day" 'BEGIN { OFS = "," } NR == 1 { $2 = day; $3 = "Edited in the soak" } { print }'
    echo "ADD,$added_day,Added in the soak,,12.34"
} >"$E2E_WORK/unsorted.csv"
{ head -n1 "$E2E_WORK/unsorted.csv"; sed 1d "$E2E_WORK/unsorted.csv" | sort -t, -k2,2; } |
    e2e_ledger_from_csv "$cli" "$E2E_WORK/expected.fvn"
"$cli" show "$E2E_WORK/expected.fvn" | sed '$d' >"$E2E_WORK/expected.lines"


# The current entry as Copy puts it on the clipboard.
current() {
    printf 'nothing copied' | xclip -selection clipboard -i
    e2e_keys "$main" ctrl+c
    local i text
    for i in $(seq 100); do
        text=$(xclip -selection clipboard -o 2>/dev/null || true)
        [ "$text" != "nothing copied" ] && { printf '%s\n' "$text"; return 0; }
        sleep 0.1
    done
    e2e_fail "Copy put nothing on the clipboard"
}
# The row, from 0, of the current entry in the lines file $1.
current_row() {
    local line row
    line=$(current)
    row=$(grep -nxF -- "$line" "$1" | head -n1 | cut -d: -f1)
    [ -n "$row" ] || e2e_fail "the current entry \"$line\" is not in $1"
    echo $((row - 1))
}
expect_row() {
    local got
    got=$(current_row "$2")
    [ "$got" = "$1" ] || e2e_fail "$3: the current row is $got, not $1"
}
# Answers the message box captioned $1 with Return.
answer() {
    local box
    box=$(e2e_wait_window "$1")
    [ -n "${2:-}" ] && e2e_screenshot "$box" "$artifacts/$2"
    e2e_keys "$box" Return
    e2e_wait_gone "$1"
}

e2e_start_app "Folvane - SOAK.FVN" "$folvane" "$ledger"
app=$E2E_LAST_PID main=$E2E_MAIN
last=32766

# The walk: End to the last entry, pages of the same size up and down, Page
# Down stopping at the last entry, Home back at the first.
expect_row 0 "$E2E_WORK/old.lines" "opened"
e2e_keys "$main" End
expect_row $last "$E2E_WORK/old.lines" "End"
e2e_screenshot "$main" "$artifacts/soak-end.png"
e2e_keys "$main" Page_Up
page=$((last - $(current_row "$E2E_WORK/old.lines")))
[ "$page" -gt 0 ] || e2e_fail "Page Up did not move"
e2e_keys "$main" Page_Up
expect_row $((last - 2 * page)) "$E2E_WORK/old.lines" "Page Up twice"
e2e_keys "$main" Page_Down Page_Down Page_Down
expect_row $last "$E2E_WORK/old.lines" "Page Down past the end"
e2e_keys "$main" Home Page_Down
expect_row "$page" "$E2E_WORK/old.lines" "Page Down from Home"

# Full: Add Entry says so and opens no dialog.
e2e_keys "$main" Insert
answer Folvane soak-full.png
e2e_no_window "Ledger Entry" || e2e_fail "Add Entry opened its dialog on a full ledger"

# The last entry deleted; an entry added, which becomes the current one.
e2e_keys "$main" End Delete
answer Entry
e2e_keys "$main" Insert
dialog=$(e2e_wait_window "Ledger Entry")
e2e_type "$dialog" "Added in the soak"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "12.34"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "$(typed "$added_day")"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "ADD"
# An access key clicks its button a moment later, as Qt animates the click.
e2e_keys "$dialog" alt+c
sleep 0.3
e2e_screenshot "$dialog" "$artifacts/soak-added.png"
e2e_keys "$dialog" Return
e2e_wait_gone "Ledger Entry"
added_row=$(grep -n "^ADD	" "$E2E_WORK/expected.lines" | cut -d: -f1)
got=$(current)
[ "$got" = "$(sed -n "${added_row}p" "$E2E_WORK/expected.lines")" ] || e2e_fail "the added entry is not current: $got"

# The first entry edited: a new memo and a date near the end move it there.
e2e_keys "$main" Home Return
dialog=$(e2e_wait_window "Ledger Entry")
e2e_keys "$dialog" ctrl+a
e2e_type "$dialog" "Edited in the soak"
e2e_keys "$dialog" Tab Tab
e2e_type "$dialog" "$(typed "$edited_day")"
e2e_keys "$dialog" Return
e2e_wait_gone "Ledger Entry"
edited_row=$(($(grep -n "	Edited in the soak	" "$E2E_WORK/expected.lines" | cut -d: -f1) - 1))
expect_row "$edited_row" "$E2E_WORK/expected.lines" "the edited entry"

# An entry deleted and undeleted; a second Undelete finds the ledger full
# again, with the last entry still to restore.
e2e_keys "$main" Home Down Down Down Down Down Delete
answer Entry
[ "$(current_row "$E2E_WORK/expected.lines")" = 6 ] || e2e_fail "after Delete the next entry is not current"
e2e_keys "$main" ctrl+z
expect_row 5 "$E2E_WORK/expected.lines" "Undelete"
e2e_keys "$main" ctrl+z
answer Folvane

e2e_keys "$main" ctrl+s
saved() { cmp -s "$ledger" "$E2E_WORK/expected.fvn"; }
e2e_until saved || e2e_fail "the saved ledger differs: $(diff <("$cli" show "$ledger") "$E2E_WORK/expected.lines" | head -n 6)"
peak=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$app/status")
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"

# Opened again: the ends of the ledger as saved, and the file untouched.
e2e_start_app "Folvane - SOAK.FVN" "$folvane" "$ledger"
app=$E2E_LAST_PID main=$E2E_MAIN
expect_row 0 "$E2E_WORK/expected.lines" "reopened"
e2e_keys "$main" End
expect_row $last "$E2E_WORK/expected.lines" "End after reopening"
e2e_screenshot "$main" "$artifacts/soak-reopened-end.png"
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
saved || e2e_fail "opening the ledger changed it"

[ -z "$report" ] || echo "$peak" >"$report"
echo "large_soak: 1 passed, 0 failed"
