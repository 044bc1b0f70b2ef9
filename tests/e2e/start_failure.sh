#!/usr/bin/env bash
# A ledger named on the command line that cannot be opened: the message says
# why, nothing stands over it, and OK ends the program with a plain status.
# The X server going away under the running program ends it the same way.
# Arguments: the folvane binary, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 sample=$2

e2e_start_x
printf 'not a ledger\n' >"$E2E_WORK/text.fvn"
: >"$E2E_WORK/empty.fvn"
head -c 20 "$sample" >"$E2E_WORK/cut.fvn"
mkdir "$E2E_WORK/folder.fvn"
nonutf8=$(printf 'caf\351')
cyrillic=$(printf '\320\272\320\275\320\270\320\263\320\260')

# name | what the message says
cases=(
    "missing.fvn|$E2E_WORK/missing.fvn Cannot find this file."
    "text.fvn|Unexpected file format."
    "empty.fvn|Unexpected file format."
    "cut.fvn|Unexpected file format."
    "folder.fvn|$E2E_WORK/folder.fvn"
    "$nonutf8.fvn|$E2E_WORK/$nonutf8.fvn Cannot find this file."
    "$cyrillic.fvn|$E2E_WORK/$cyrillic.fvn Cannot find this file."
)
passed=0
for c in "${cases[@]}"; do
    name=${c%%|*} said=${c#*|}
    log="$E2E_WORK/app-$passed.log"
    "$folvane" "$E2E_WORK/$name" >"$log" 2>&1 &
    app=$!
    E2E_PIDS+=("$app")
    box=$(e2e_wait_window "Folvane")
    sleep 0.5
    shown=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)
    [ "$shown" = 1 ] || e2e_fail "$name: $shown windows stand with the message"
    e2e_keys "$box" Return
    status=0
    e2e_wait_exit "$app" || status=$?
    [ "$status" -lt 128 ] || e2e_fail "$name: ended by signal $((status - 128))"
    grep -qF -- "$said" "$log" || e2e_fail "$name: the message was: $(cat "$log")"
    passed=$((passed + 1))
done

# The X server killed under the main window, and under a modal dialog.
for keys in "" "alt+h a"; do
    cp "$sample" "$E2E_WORK/book.fvn"
    e2e_start_x
    server=${E2E_PIDS[-1]}
    e2e_start_app "Folvane - BOOK.FVN" "$folvane" "$E2E_WORK/book.fvn"
    app=$E2E_LAST_PID
    if [ -n "$keys" ]; then
        # shellcheck disable=SC2086
        e2e_keys "$E2E_MAIN" $keys
        e2e_wait_window "About Folvane" >/dev/null
    fi
    kill -KILL "$server"
    wait "$server" 2>/dev/null || true
    status=0
    e2e_wait_exit "$app" || status=$?
    [ "$status" -lt 128 ] || e2e_fail "display lost${keys:+ during $keys}: ended by signal $((status - 128))"
    [ "$status" != 0 ] || e2e_fail "display lost${keys:+ during $keys}: ended as if nothing happened"
    passed=$((passed + 1))
done
echo "start_failure: $passed passed, 0 failed"
