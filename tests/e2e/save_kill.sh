#!/usr/bin/env bash
# Kills the running program (SIGKILL) while it saves a full ledger: at fixed
# delays across the save, once its temporary is being written and once the
# new file is in place. Finds the ledger file each time either the complete
# old one or the complete new one, byte for byte; the temporary a kill leaves
# is gone once the ledger is opened again.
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
# Succeeds once the ledger file is another than the one with inode $1.
replaced() { [ "$(stat -c %i "$ledger")" != "$1" ]; }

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
end=$((SECONDS + 60))
until replaced "$inode" || [ "$SECONDS" -ge "$end" ]; do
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

# Kills the program once the save has started ($1: a delay in ms after
# Ctrl+S, "writing" or "saved") and sorts what it left: the old file and no
# temporary is a kill before the save, the old file beside the unfinished
# temporary one inside it, the new file one after it.
kill_at() {
    local point=$1 end inode keys
    start_modified
    inode=$(stat -c %i "$ledger")
    exec 5<"$ledger"
    # xdotool returns only a key delay after the press that starts the save,
    # by when a save to a memory file system is over: it sends in the
    # background while this shell already watches.
    xdotool key ctrl+s &
    keys=$!
    case $point in
    writing)
        # Builtins only, no fork, so that the kill comes while the bytes go
        # out even where the write takes a few milliseconds; it gives up
        # once the old file (held open on 5) has lost its place.
        local temp
        end=$((SECONDS + 60))
        shopt -s nullglob
        while [ "$ledger" -ef /dev/fd/5 ] && [ "$SECONDS" -lt "$end" ]; do
            for temp in "$dir"/.ledger.fvn.*; do
                [ -s "$temp" ] && break 2
            done
        done
        shopt -u nullglob
        ;;
    saved)
        end=$((SECONDS + 60))
        until replaced "$inode" || [ "$SECONDS" -ge "$end" ]; do
            sleep 0.005
        done
        ;;
    *) sleep "$(printf '%d.%03d' $((point / 1000)) $((point % 1000)))" ;;
    esac
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    exec 5<&-
    wait "$keys"
    if cmp -s "$ledger" "$old"; then
        [ "$(temporaries)" -gt 0 ] && outcome=during || outcome=before
        [ "$outcome" = during ] && reopen
    elif cmp -s "$ledger" "$new"; then
        [ "$(temporaries)" -eq 0 ] || e2e_fail "the new ledger is in place and a temporary is left"
        outcome=after
    else
        e2e_fail "killed at $point: the ledger is neither the old nor the new one ($(stat -c %s "$ledger") bytes)"
    fi
    outcomes+=("$point: $outcome")
    seen+=" $outcome "
}
outcomes=() seen=""
for percent in 0 25 50 75 100 150; do
    kill_at $((save_ms * percent / 100))
done
# The temporary seen with bytes in it can still be renamed before the kill
# arrives, when the scheduler holds this script back: a few more tries.
attempts=0
while [[ $seen != *" during "* ]] && [ "$attempts" -lt 8 ]; do
    attempts=$((attempts + 1))
    kill_at writing
done
kill_at saved
printf '%s\n' "${outcomes[@]}"
[[ $seen == *" during "* ]] || e2e_fail "no kill landed inside the save"
[ "$outcome" = after ] || e2e_fail "no kill came after the save"
echo "save_kill: 1 passed, 0 failed"
