#!/usr/bin/env bash
# Kills the running program (SIGKILL) while it saves a full ledger, at delays
# narrowed down until a kill lands inside the write, and finds the ledger file
# each time either the complete old one or the complete new one, byte for
# byte; the temporary a kill leaves is gone once the ledger is opened again.
# Arguments: the folvane binary, folvane-cli.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/large_ledger.sh"
folvane=$1 cli=$2

e2e_start_x
dir="$E2E_WORK/ledgers"
mkdir -p "$dir"
ledger="$dir/ledger.fvn"
old="$E2E_WORK/old.fvn"
new="$E2E_WORK/new.fvn"
# Long memos make the save long enough to be hit. The new ledger is the old
# without its first entry, which the program deletes before it saves.
e2e_large_csv 32767 400 >"$E2E_WORK/old.csv"
e2e_ledger_from_csv "$cli" "$old" <"$E2E_WORK/old.csv"
sed 2d "$E2E_WORK/old.csv" | e2e_ledger_from_csv "$cli" "$new"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
temporaries() { find "$dir" -name '.ledger.fvn.*' | wc -l; }

# Opens the old ledger, deletes its first entry and leaves the program ready
# for the save; the pid is in app. Opening removes what a killed save left.
start_modified() {
    cp "$old" "$ledger"
    # A kill leaves the unsaved changes' recovery copy, which the next open
    # would offer back (e2e.signal_recovery tries that): not this script's part.
    rm -rf "$XDG_STATE_HOME/folvane/recovery"
    e2e_start_app "Folvane - LEDGER.FVN" "$folvane" "$ledger"
    app=$E2E_LAST_PID main=$E2E_MAIN
    [ "$(temporaries)" -eq 0 ] || e2e_fail "opening left $(temporaries) temporaries of killed saves"
    e2e_keys "$main" Delete
    local box
    box=$(e2e_wait_window "Entry")
    e2e_keys "$box" Return
    e2e_wait_gone "Entry"
    xdotool windowfocus --sync "$main"
}

# The save in full, once: how long from Ctrl+S until the new file is in place.
start_modified
inode=$(stat -c %i "$ledger")
start=$(now_ms)
xdotool key ctrl+s
for i in $(seq 3000); do
    [ "$(stat -c %i "$ledger")" != "$inode" ] && break
    sleep 0.005
done
save_ms=$(($(now_ms) - start))
cmp -s "$ledger" "$new" || e2e_fail "the save without a kill did not write the new ledger"
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
echo "a save takes about $save_ms ms"

# Opens the ledger beside what a killed save left, which must go.
reopen() {
    rm -rf "$XDG_STATE_HOME/folvane/recovery"
    e2e_start_app "Folvane - LEDGER.FVN" "$folvane" "$ledger"
    [ "$(temporaries)" -eq 0 ] || e2e_fail "opening kept $(temporaries) temporaries of a killed save"
    kill -KILL "$E2E_LAST_PID"
    wait "$E2E_LAST_PID" 2>/dev/null || true
}

# Kills across the save and past it, then bisection on the delay until one
# lands inside the write: too early leaves the old file and no temporary,
# too late the new file; a kill inside the write leaves the old file beside
# the unfinished temporary.
kill_after() {
    local delay=$1
    start_modified
    xdotool key ctrl+s
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    if cmp -s "$ledger" "$old"; then
        [ "$(temporaries)" -gt 0 ] && outcome=during || outcome=before
        [ "$outcome" = during ] && reopen
    elif cmp -s "$ledger" "$new"; then
        [ "$(temporaries)" -eq 0 ] || e2e_fail "the new ledger is in place and a temporary is left"
        outcome=after
    else
        e2e_fail "killed after $delay ms: the ledger is neither the old nor the new one ($(stat -c %s "$ledger") bytes)"
    fi
    outcomes+=("$delay ms: $outcome")
    seen+=" $outcome "
}
outcomes=() seen=""
for percent in 0 25 50 75 100 150; do
    kill_after $((save_ms * percent / 100))
done
low=0 high=$((save_ms + 50)) attempts=0
while [[ $seen != *" during "* ]] && [ "$attempts" -lt 20 ]; do
    attempts=$((attempts + 1))
    delay=$(((low + high) / 2))
    kill_after "$delay"
    [ "$outcome" = before ] && low=$delay
    [ "$outcome" = after ] && high=$delay
    # Widen again when jitter has closed the interval around the write.
    if [ $((high - low)) -lt 2 ]; then
        low=$((low > 20 ? low - 20 : 0))
        high=$((high + 20))
    fi
done
printf '%s\n' "${outcomes[@]}"
[[ $seen == *" during "* ]] || e2e_fail "no kill landed inside the save"
[[ $seen == *" after "* ]] || e2e_fail "no kill came after the save"
echo "save_kill: 1 passed, 0 failed"
