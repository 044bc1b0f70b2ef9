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
# The installed tool imports an OFX statement by itself.
printf '%s\r\n' OFXHEADER:100 DATA:OFXSGML VERSION:102 SECURITY:NONE ENCODING:USASCII CHARSET:1252 COMPRESSION:NONE \
    OLDFILEUID:NONE NEWFILEUID:NONE '' '<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2<ACCTTYPE>CHECKING</BANKACCTFROM>' \
    '<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250104<TRNAMT>-3.50<FITID>1<NAME>Coffee</STMTTRN></BANKTRANLIST>' \
    '</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>' >"$E2E_WORK/bank.ofx"
imported=$("$prefix/bin/folvane-cli" import "$E2E_WORK/bank.fvn" --ofx "$E2E_WORK/bank.ofx" 2>&1) ||
    e2e_fail "the installed folvane-cli imports no OFX: $imported"
[ "$imported" = "Imported 1 entry; the ledger holds 1." ] || e2e_fail "the installed OFX import says: $imported"
shown=$("$prefix/bin/folvane-cli" show "$E2E_WORK/bank.fvn") || e2e_fail "the OFX import's ledger cannot be shown"
[[ $shown == *Coffee*3.50* ]] || e2e_fail "the OFX import's ledger holds: $shown"
cmp "$source/resources/sample.fvn" "$prefix/share/folvane/sample.fvn" || e2e_fail "the sample ledger"
[ -f "$prefix/share/doc/folvane/copyright" ] || e2e_fail "no copyright file"

# Each manual page renders, with its sections, and names the sample ledger.
pages=(folvane-cli)
[ "$gui" = 1 ] && pages+=(folvane)
for page in "${pages[@]}"; do
    file="$prefix/share/man/man1/$page.1.gz"
    [ -f "$file" ] || e2e_fail "no manual page $page(1)"
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >"$E2E_WORK/$page.txt") || e2e_fail "man -l $page: $warnings"
    [ -z "$warnings" ] || e2e_fail "$page(1) warns: $warnings"
    for heading in NAME SYNOPSIS DESCRIPTION SETTINGS FILES 'EXIT STATUS' EXAMPLES; do
        grep -q "^$heading" "$E2E_WORK/$page.txt" || e2e_fail "$page(1) has no $heading"
    done
    grep -q '/usr/share/folvane/sample.fvn' "$E2E_WORK/$page.txt" || e2e_fail "$page(1) does not name the sample"
done
grep -q -- '--skip-duplicates' "$E2E_WORK/folvane-cli.txt" || e2e_fail "folvane-cli(1) lacks the import options"
[ "$gui" != 1 ] || tr -s ' \n' ' ' <"$E2E_WORK/folvane.txt" | grep -q 'or the display was lost' ||
    e2e_fail "folvane(1) does not give the status of a display lost"

# Bash completes the commands, each command's options not yet given and
# ledger files.
completion="$prefix/share/bash-completion/completions/folvane-cli"
[ -f "$completion" ] || e2e_fail "no bash completion"
if [ -f /usr/share/bash-completion/bash_completion ]; then
    mkdir -p "$E2E_WORK/files/sub"
    touch "$E2E_WORK/files/home.fvn" "$E2E_WORK/files/notes.txt" "$E2E_WORK/files/bank.ofx"
    complete_words() {
        (cd "$E2E_WORK/files" && bash --norc -c '
            source /usr/share/bash-completion/bash_completion
            source "$0"
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
            COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            _folvane_cli folvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' "$completion" "$@")
    }
    check_completion() {
        local expected=$1
        shift
        local got
        got=$(complete_words "$@")
        [ "$got" = "$expected" ] || e2e_fail "completing '$*' gives '$got', not '$expected'"
    }
    check_completion "export " folvane-cli ex
    check_completion "--help --version " folvane-cli --
    check_completion "home.fvn sub " folvane-cli show ''
    check_completion "--balance " folvane-cli show home.fvn --b
    check_completion "--no-formula-guard " folvane-cli export home.fvn --csv --n
    check_completion "--account --csv --dates --ofx --qif --skip-duplicates " folvane-cli import home.fvn -
    check_completion "bank.ofx sub " folvane-cli import home.fvn --ofx ''
    check_completion "dmy " folvane-cli import home.fvn --qif in.qif --dates d
    # An option already given is not offered again.
    check_completion "--from --match --to " folvane-cli show home.fvn --balance --
    check_completion "--match --to " folvane-cli show home.fvn --balance --from 1/1/94 --
    check_completion "--account --csv --ofx --skip-duplicates " folvane-cli import home.fvn --qif in.qif --dates dmy -
fi
! ldd "$prefix/bin/folvane-cli" | grep -q libQt || e2e_fail "the installed folvane-cli loads Qt: $(ldd "$prefix/bin/folvane-cli")"
if [ "$gui" != 1 ]; then
    [ ! -e "$prefix/bin/folvane" ] || e2e_fail "a program without its desktop files"
    echo "packaging.install: 1 passed, 0 failed"
    exit 0
fi

share="$prefix/share"
[ -x "$prefix/bin/folvane" ] || e2e_fail "no bin/folvane"
[ -x "$prefix/libexec/folvane/folvane-cli-print" ] || e2e_fail "no libexec/folvane/folvane-cli-print"
"$prefix/bin/folvane-cli" print "$source/resources/sample.fvn" --pdf "$E2E_WORK/sample.pdf" >"$E2E_WORK/print.log" 2>&1 ||
    e2e_fail "the installed folvane-cli print: $(cat "$E2E_WORK/print.log")"
[[ $(file -b "$E2E_WORK/sample.pdf") == "PDF document"* ]] || e2e_fail "the installed folvane-cli print wrote no PDF"
cmp "$source/resources/folvane.html" "$share/folvane/folvane.html" || e2e_fail "the help file"
# The program's and the file type's icons at every size of the theme, drawn
# from the one vector icon: each at its size, and drawn, the spine's green
# in the middle of its left side.
icons="$share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/folvane mimetypes/application-x-folvanefile; do
        png="$icons/${size}x${size}/$icon.png"
        [[ $(file -b "$png") == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
            e2e_fail "the icon $png: $(file -b "$png" 2>&1)"
        spine=$(convert "$png" -format "%[pixel:p{$((size / 5)),$((size / 2))}]" info:)
        [[ $spine == srgba\(14,58,30,1\) || $spine == "srgb(14,58,30)" ]] || e2e_fail "the icon $png is drawn wrong: $spine"
    done
done
cmp "$source/resources/folvane.svg" "$icons/scalable/apps/folvane.svg" || e2e_fail "the SVG icon"
cmp "$source/resources/folvane.svg" "$icons/scalable/mimetypes/application-x-folvanefile.svg" || e2e_fail "the SVG type icon"
! grep -q 'crispEdges' "$icons/scalable/apps/folvane.svg" || e2e_fail "the SVG icon is a grid of pixels"
metainfo="$share/metainfo/org.folvane.folvane.metainfo.xml"
[ -f "$metainfo" ] || e2e_fail "no AppStream metadata"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$E2E_WORK/appstream.log" 2>&1 ||
        e2e_fail "appstreamcli: $(cat "$E2E_WORK/appstream.log")"
fi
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
# A ledger by any name is known by its signature.
cp "$source/resources/sample.fvn" "$E2E_WORK/ledger-without-extension"
type=$(gio info -a standard::content-type "$E2E_WORK/ledger-without-extension" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-folvanefile ] || e2e_fail "a ledger without .fvn is of type \"$type\""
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
