#!/usr/bin/env bash
# Types a new entry into the running program with the keyboard, saves it and
# checks the file's bytes; copies it in one running copy and pastes it in a
# second; reads and places the "FolvaneEntry" record with xclip as another
# program would.
# Arguments: the folvane binary, folvane-cli, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3 sample=$4

e2e_start_x
ledger="$E2E_WORK/typed.fvn"
second="$E2E_WORK/second.fvn"
cp "$sample" "$second"

hex() { od -An -v -tx1 | tr -d ' \n'; }
dialog_gone() { ! xdotool search --onlyvisible --name '^Ledger Entry$' >/dev/null 2>&1; }
offers_record() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx FolvaneEntry; }
entries_in() { [ "$("$cli" show "$1" | wc -l)" -eq "$2" ]; }

e2e_launch "$folvane"
first_app=$E2E_LAST_PID
first=$(e2e_wait_window "Folvane - Untitled")
sleep 1.2

# Insert opens the dialog with the focus in Memo; Tab moves on and selects
# the next field's text, so typing replaces it.
e2e_keys "$first" Insert
dialog=$(e2e_wait_window "Ledger Entry")
e2e_type "$dialog" "Rent March"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "12"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "3/5/94"
e2e_keys "$dialog" Tab
e2e_type "$dialog" "AB1"
e2e_keys "$dialog" alt+c
sleep 0.3
e2e_screenshot "$dialog" "$artifacts/entry-dialog.png"
e2e_screenshot root "$artifacts/entry-dialog-over-ledger.png"
e2e_keys "$dialog" Return
e2e_until dialog_gone || e2e_fail "the dialog is still open"

e2e_keys "$first" ctrl+s
save=$(e2e_wait_window "File Save As")
e2e_enter_path "$save" "$ledger"
e2e_wait_window "Folvane - TYPED.FVN" >/dev/null
# Signature, count 1, code, memo, 5 March 1994, "$" and 1200, a credit.
expected="464f4c560100"$(printf '\003AB1\012Rent March' | hex)"0503ca0701"$(printf '$' | hex)"b004000000"
[ "$(hex <"$ledger")" = "$expected" ] || e2e_fail "saved bytes $(hex <"$ledger")"

# Copy: the record and the text line, as any program reads them.
e2e_keys "$first" ctrl+c
e2e_until offers_record || e2e_fail "no FolvaneEntry target"
record=$(xclip -selection clipboard -t FolvaneEntry -o | hex)
[ ${#record} -eq 2132 ] || e2e_fail "record of $((${#record} / 2)) bytes"
[ "${record:0:8}" = "41423100" ] || e2e_fail "record code ${record:0:8}"
[ "${record:64:8}" = "ca070305" ] || e2e_fail "record date ${record:64:8}"
[ "${record:72:22}" = "$(printf 'Rent March' | hex)00" ] || e2e_fail "record memo ${record:72:22}"
[ "${record:2120:12}" = "b00400000000" ] || e2e_fail "record amount and flag ${record:2120:12}"
text=$(xclip -selection clipboard -o)
[ "$text" = "$(printf 'AB1\t3/5/94\tRent March\t$12.00')" ] || e2e_fail "text line \"$text\""

# A second running copy pastes what the first copied, twice.
e2e_launch "$folvane" "$second"
second_app=$E2E_LAST_PID
other=$(e2e_wait_window "Folvane - SECOND.FVN")
sleep 1.2
before=$("$cli" show "$second" | wc -l)
e2e_keys "$other" ctrl+v shift+Insert ctrl+s
e2e_until entries_in "$second" $((before + 2)) || e2e_fail "second ledger: $("$cli" show "$second")"
after=$("$cli" show "$second")
[ "$(printf '%s\n' "$after" | grep -cxF "$(printf 'AB1\t3/5/94\tRent March\t$12.00')")" -eq 2 ] ||
    e2e_fail "pasted entries missing: $after"
e2e_screenshot "$other" "$artifacts/pasted-in-second-copy.png"

# A record placed by another program: a debit of 0.07, a code that fills its
# field without a NUL, a Windows-1252 memo with bytes of no meaning after its NUL.
placed="$E2E_WORK/placed.bin"
{ head -c 32 /dev/zero | tr '\0' 'Q'; printf '\312\007\014\031Caf\351\000'; head -c 1019 /dev/zero | tr '\0' 'm'
  printf '\007\000\000\000\001\000'; } >"$placed"
e2e_launch xclip -quiet -selection clipboard -t FolvaneEntry -i "$placed"
e2e_until offers_record || e2e_fail "xclip placed no record"
e2e_keys "$other" ctrl+v ctrl+s
e2e_until entries_in "$second" $((before + 3)) || e2e_fail "placed record not pasted"
"$cli" show "$second" | grep -qxF "$(printf '%s\t12/25/94\tCaf\303\251\t($0.07)' "$(printf 'Q%.0s' $(seq 32))")" ||
    e2e_fail "placed record not pasted: $("$cli" show "$second" | tail -n 2)"

e2e_keys "$other" alt+f x
e2e_wait_exit "$second_app" || e2e_fail "the second copy exited with an error"
e2e_keys "$first" alt+f x
e2e_wait_exit "$first_app" || e2e_fail "the first copy exited with an error"
echo "entry_clipboard: 1 passed, 0 failed"
