#!/usr/bin/env bash
# The program as a person with a mouse meets it: the splash above the main
# window and centred on it, then gone; a row chosen by a click and deleted
# after the question, the keys back with the ledger once the question is
# answered; Split Color and Exit from menus opened with the mouse.
# Arguments: the folvane binary, folvane-cli, the artefact folder, a ledger file.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3 sample=$4

e2e_start_x
ledger="$E2E_WORK/ledger.fvn"
cp "$sample" "$ledger"

# Windows of the program that are on the screen, the topmost first.
shown_windows() {
    local id
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        xprop -id "$id" WM_CLASS | grep -q '"folvane"' && echo "$id"
    done
    return 0
}

centre() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print int(x + w / 2), int(y + h / 2)}'
}

# Waits until the program shows $1 windows (a menu that opened counts).
wait_shown() {
    local i
    for i in $(seq 100); do
        [ "$(shown_windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    e2e_fail "expected $1 windows of the program on the screen"
}

# Waits until the command $2... succeeds; $1 says what was awaited.
wait_until() {
    local what=$1 i
    shift
    for i in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    e2e_fail "$what"
}

corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

e2e_launch "$folvane" "$ledger"
app=$E2E_LAST_PID
main=$(e2e_wait_window "Folvane - LEDGER.FVN")
for i in $(seq 10); do
    mapfile -t shown < <(shown_windows)
    [ "${#shown[@]}" -eq 2 ] && [ $((shown[1])) -eq $((main)) ] && break
    sleep 0.05
done
[ "${#shown[@]}" -eq 2 ] || e2e_fail "expected the splash and the main window, got ${#shown[*]} windows"
[ $((shown[1])) -eq $((main)) ] || e2e_fail "the splash is not above the main window"
read -r sx sy < <(centre "${shown[0]}")
read -r mx my < <(centre "$main")
[ $((sx - mx)) -ge -1 ] && [ $((sx - mx)) -le 1 ] && [ $((sy - my)) -ge -1 ] && [ $((sy - my)) -le 1 ] \
    || e2e_fail "splash centred at $sx,$sy, main window at $mx,$my"
e2e_screenshot root "$artifacts/splash.png"
wait_shown 1

# A click on the fourth row (Salary: rows of 20 pixels under a menu bar of
# about 20) makes it current; Delete asks, Return answers yes.
read -r left top < <(corner "$main")
xdotool mousemove $((left + 300)) $((top + 20 + 3 * 20 + 10)) click 1
xdotool key Delete
e2e_wait_window "Entry" >/dev/null
# The pointer leaves the window: the keys must still reach the ledger
# after the question.
xdotool mousemove 0 0
xdotool key Return
wait_shown 1
xdotool key ctrl+s
saved_without_salary() { ! "$cli" show "$ledger" | grep -q Salary; }
wait_until "the clicked row was not deleted and saved: $("$cli" show "$ledger")" saved_without_salary
"$cli" show "$ledger" | grep -q Rent || e2e_fail "another row went: $("$cli" show "$ledger")"

# Options > Split Color by mouse turns the banding off and says so in the
# profile.
xdotool mousemove $((left + 105)) $((top + 8)) click 1
wait_shown 2
xdotool mousemove $((left + 130)) $((top + 33)) click 1
wait_shown 1
wait_until "split colour: $(cat "$FOLVANE_HOME/folvane.ini")" grep -qx "UseSplitColor=0" "$FOLVANE_HOME/folvane.ini"
e2e_screenshot "$main" "$artifacts/main-window-plain.png"

# File opened by mouse, Exit chosen with the keys, ends the program.
xdotool mousemove $((left + 20)) $((top + 8)) click 1
wait_shown 2
xdotool key Up Return
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
grep -qxF "File1=$ledger" "$FOLVANE_HOME/folvane.ini" || e2e_fail "recent files: $(cat "$FOLVANE_HOME/folvane.ini")"
echo "app_mouse: 1 passed, 0 failed"
