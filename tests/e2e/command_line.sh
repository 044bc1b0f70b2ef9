#!/usr/bin/env bash
# The command line: --help and --version answer without a display, no
# display is one line and status 1, and every other command line is the
# ledger's path, byte for byte, also words Qt takes as its own options.
# Arguments: the folvane binary, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$(realpath "$1") sample=$(realpath "$2")
passed=0

# word | what standard output begins with
for c in "--help|Usage: folvane [LEDGER]" "--version|folvane "; do
    word=${c%%|*} want=${c#*|}
    out=$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$folvane" "$word" 2>"$E2E_WORK/err") \
        || e2e_fail "$word: status $?"
    [ "${out#"$want"}" != "$out" ] || e2e_fail "$word printed: $out"
    [ ! -s "$E2E_WORK/err" ] || e2e_fail "$word wrote on standard error: $(cat "$E2E_WORK/err")"
    passed=$((passed + 1))
done

# display | what the one line says
for c in "|DISPLAY is not set" ":97|cannot open display :97"; do
    display=${c%%|*} want=${c#*|}
    status=0
    if [ -z "$display" ]; then
        env -u DISPLAY QT_QPA_PLATFORM=xcb "$folvane" >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
    else
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$folvane" >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
    fi
    [ "$status" = 1 ] || e2e_fail "no display ($display): status $status"
    [ "$(wc -l <"$E2E_WORK/err")" = 1 ] || e2e_fail "no display ($display) said: $(cat "$E2E_WORK/err")"
    grep -qF -- "$want" "$E2E_WORK/err" || e2e_fail "no display ($display) said: $(cat "$E2E_WORK/err")"
    passed=$((passed + 1))
done

# Waits for a window of the process $1 captioned $2, byte for byte (xdotool
# matches names in the locale's encoding); prints its id.
wait_caption() {
    local want i w
    want=$(printf '%s' "$2" | perl -pe 's/([\x80-\xff])/sprintf("\\%03o", ord $1)/ge')
    for i in $(seq 150); do
        for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
            [ "$(xprop -id "$w" -notype _NET_WM_NAME)" = "_NET_WM_NAME = \"$want\"" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    e2e_fail "no window \"$2\""
}

e2e_start_x
mkdir "$E2E_WORK/books"
cd "$E2E_WORK/books"
# ledger name (as given on the command line) | caption
cases=(
    "-reverse|Folvane - -REVERSE"
    "-style|Folvane - -STYLE"
    "./--help|Folvane - --HELP"
    "two words.fvn|Folvane - TWO WORDS.FVN"
    "$(printf 'caf\351.fvn')|Folvane - CAF$(printf '\357\277\275').FVN"
    "$(printf '\320\272\320\275\320\270\320\263\320\260').fvn|Folvane - $(printf '\320\232\320\235\320\230\320\223\320\220').FVN"
)
for c in "${cases[@]}"; do
    name=${c%%|*} caption=${c#*|}
    cp "$sample" "$E2E_WORK/books/${name#./}"
    e2e_launch "$folvane" "$name"
    main=$(wait_caption "$E2E_LAST_PID" "$caption")
    sleep 1.2
    e2e_keys "$main" alt+f x
    e2e_wait_exit "$E2E_LAST_PID" || e2e_fail "$name: exit status $?"
    passed=$((passed + 1))
done
# Opened under its own name, the ledger reopens from the recent-file list.
grep -qF "$(printf 'caf\351.fvn')" "$FOLVANE_HOME/folvane.ini" || e2e_fail "recent files: $(cat "$FOLVANE_HOME/folvane.ini")"
echo "command_line: $((passed + 1)) passed, 0 failed"
