#!/usr/bin/env bash
# What a screen reader hears, through a real AT-SPI bus: the amount field's
# name, the current row's cell when the focus comes back to the table, rows
# added as cells, menu items by their text with their keys as the binding
# and Split Color's check mark. Escape closes help. Skipped (status 77)
# where no session bus or AT-SPI's Python bindings are at hand.
# Arguments: the folvane binary, the sample ledger.
if [ -z "${FOLVANE_E2E_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] &&
        /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "screen_reader: skipped, no AT-SPI"; exit 77; }
    # The bus's own runtime folder: AT-SPI's bus launcher puts its socket
    # there, else in one folder of the user's that parallel runs share.
    runtime=$(mktemp -d)
    status=0
    XDG_RUNTIME_DIR=$runtime FOLVANE_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit $status
fi
source "$(dirname "$0")/lib.sh"
folvane=$1 sample=$2
reader="$(dirname "$0")/screen_reader.py"

e2e_start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
heard="$E2E_WORK/heard.log"
/usr/bin/python3 "$reader" listen "$heard" &
E2E_PIDS+=($!)
e2e_until grep -q '^ready$' "$heard" 2>/dev/null || e2e_fail "no AT-SPI listener"
cp "$sample" "$E2E_WORK/sample.fvn"
e2e_start_app "Folvane - SAMPLE.FVN" "$folvane" "$E2E_WORK/sample.fvn"
main=$E2E_MAIN

# Waits until the reader has heard a line starting with $1 since line $2 of
# what it heard.
heard_since() {
    e2e_until bash -c 'tail -n +"$2" "$3" | cut -c 1-${#1} | grep -qxF -- "$1"' _ "$1" "$2" "$heard" ||
        e2e_fail "not heard: $1; heard since: $(tail -n +"$2" "$heard")"
}
mark() { wc -l <"$heard"; }

# A new entry: the amount is named by its group, and the new row's cells
# are told as they come; the focus comes back to the current row's cell.
e2e_keys "$main" Insert
dialog=$(e2e_wait_window "Ledger Entry")
at=$(mark)
e2e_keys "$dialog" Tab
heard_since "focus: text[Amount]" "$at"
e2e_type "$dialog" "12.50"
at=$(mark)
e2e_keys "$dialog" Return
e2e_wait_gone "Ledger Entry"
heard_since 'object:children-changed:add table[Ledger]' "$at"
heard_since 'focus: table cell[' "$at"

# Moving the current row is heard as the focused and selected cell.
at=$(mark)
e2e_keys "$main" Up
heard_since "focus: table cell[" "$at"
heard_since "object:state-changed:selected table cell[" "$at"

# Menu items by their text, their keys as their binding.
# The bridge tells the open menu's items as it gets to them: asked again
# until every one is there.
has_items() {
    local item
    items=$(/usr/bin/python3 "$reader" menus)
    for item in "Copy|Ctrl+C|" "Add Entry...|Ins|" "Delete Entry|Del|" "Split Color|Alt+S|checked"; do
        grep -qxF -- "$item" <<<"$items" || { missing=$item; return 1; }
    done
}
e2e_keys "$main" alt+o
items="" missing=""
e2e_until has_items || e2e_fail "no menu item $missing in: $items"
e2e_keys "$main" Escape Escape

# Escape closes help.
e2e_keys "$main" F1
help=$(e2e_wait_window "Folvane Help")
e2e_keys "$help" Escape
e2e_wait_gone "Folvane Help"
echo "screen_reader: 1 passed, 0 failed"
