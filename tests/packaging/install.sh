#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks each file in its
# place; the desktop then takes ".fvn" files for the installed program's,
# which runs from there with its help file.
# Arguments: the build folder, the source folder, 1 when the program is built.
source "$(dirname "$0")/../e2e/lib.sh"
build=$1 source=$2 gui=$3
prefix="$E2E_WORK/prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" || e2e_fail "cmake --install: $(cat "$E2E_WORK/install.log")"
[ -x "$prefix/bin/folvane-cli" ] || e2e_fail "no bin/folvane-cli"
shown=$("$prefix/bin/folvane-cli" show "$source/resources/sample.fvn") || e2e_fail "the installed folvane-cli"
[[ $shown == *$'\n'Total:* ]] || e2e_fail "the installed folvane-cli shows: $shown"
if [ "$gui" != 1 ]; then
    [ ! -e "$prefix/bin/folvane" ] || e2e_fail "a program without its desktop files"
    echo "packaging.install: 1 passed, 0 failed"
    exit 0
fi

share="$prefix/share"
[ -x "$prefix/bin/folvane" ] || e2e_fail "no bin/folvane"
cmp "$source/resources/folvane.html" "$share/folvane/folvane.html" || e2e_fail "the help file"
[[ $(file -b "$share/icons/hicolor/32x32/apps/folvane.png") == "PNG image data, 32 x 32"* ]] || e2e_fail "the PNG icon"
grep -q '^<svg .*viewBox="0 0 32 32"' "$share/icons/hicolor/scalable/apps/folvane.svg" || e2e_fail "the SVG icon"
desktop="$share/applications/folvane.desktop"
desktop-file-validate "$desktop" || e2e_fail "the desktop entry is not valid"
grep -qx 'Exec=folvane %f' "$desktop" || e2e_fail "the desktop entry's command"
grep -qx 'Icon=folvane' "$desktop" || e2e_fail "the desktop entry's icon"

# The desktop's caches, as the package managers' triggers build them.
update-mime-database "$share/mime" 2>"$E2E_WORK/mime.log" || e2e_fail "$(cat "$E2E_WORK/mime.log")"
update-desktop-database "$share/applications"
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$E2E_WORK/empty" XDG_CONFIG_HOME="$E2E_WORK/empty" PATH="$prefix/bin:$PATH"
cp "$source/resources/sample.fvn" "$E2E_WORK/ledger.fvn"
type=$(gio info -a standard::content-type "$E2E_WORK/ledger.fvn" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-folvanefile ] || e2e_fail "a .fvn file is of type \"$type\""
handlers=$(gio mime "$type")
grep -q '^Default application .*: folvane.desktop$' <<<"$handlers" || e2e_fail "no application for $type: $handlers"

# The installed program leaves the type to the package's entry, and F1 opens
# its help.
e2e_start_x
e2e_launch "$prefix/bin/folvane" "$E2E_WORK/ledger.fvn"
app=$E2E_LAST_PID
main=$(e2e_wait_window "Folvane - LEDGER.FVN")
sleep 1.2
# The installed entry runs this program for the type: no second one beside it.
registered="$XDG_DATA_HOME/applications/folvanefile.desktop"
[ ! -e "$registered" ] || e2e_fail "the program wrote a second desktop entry: $(cat "$registered")"
handlers=$(gio mime "$type")
grep -q '^Default application .*: folvane.desktop$' <<<"$handlers" || e2e_fail "after a start, $type opens with: $handlers"
e2e_keys "$main" F1
e2e_wait_window "Folvane Help" >/dev/null
e2e_keys "$main" alt+f x
e2e_wait_exit "$app" || e2e_fail "folvane exited with an error"
echo "packaging.install: 1 passed, 0 failed"
