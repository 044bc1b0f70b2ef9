#!/usr/bin/env bash
# Prints a ledger of three pages from the running program: All, the
# Selection and a range of Dates to a CUPS printer of the test's own, a job
# cancelled from its status window, and, on a machine without printers, to
# the PDF file destination. Checks page counts and text with poppler's tools
# and keeps page 1 as a picture.
# Arguments: the folvane binary, the folvane-cli binary, the artefact folder.
source "$(dirname "$0")/lib.sh"
folvane=$1 cli=$2 artifacts=$3
cups_server="$(dirname "$0")/print-cups-server.sh"

e2e_start_x
# Apart from the private work folder: run as root, the server's filters run
# as lp, who must reach its spool.
cups=$(mktemp -d /tmp/fvcups.XXXXXX)
trap '"$cups_server" stop "$cups"; rm -rf "$cups"; e2e_cleanup' EXIT
export CUPS_SERVER CUPS_SERVERROOT="$cups"
CUPS_SERVER=$("$cups_server" start "$cups")
export TMPDIR="$E2E_WORK/tmp"
mkdir -p "$TMPDIR"
printf '[intl]\r\nsShortDate=M/d/yy\r\n' >"$FOLVANE_HOME/win.ini"

# count entries on consecutive days from 1 January 1994, each with its code;
# odd ones credits, even ones debits, of as many dollars as their number.
make_ledger() {
    local file=$1 count=$2 i year=1994 month=1 day=1 length
    local -a lengths=(0 31 28 31 30 31 30 31 31 30 31 30 31)
    {
        printf 'Code,Date,Memo,Debit,Credit\r\n'
        for ((i = 1; i <= count; i++)); do
            if ((i % 2)); then
                printf 'C%d,%04d-%02d-%02d,Entry %d,,%d.00\r\n' "$i" "$year" "$month" "$day" "$i" "$i"
            else
                printf 'C%d,%04d-%02d-%02d,Entry %d,%d.00,\r\n' "$i" "$year" "$month" "$day" "$i" "$i"
            fi
            length=${lengths[$month]}
            ((month == 2 && year % 4 == 0)) && length=29
            if ((++day > length)); then
                day=1
                ((++month > 12)) && month=1 && ((year++))
            fi
        done
    } >"$E2E_WORK/ledger.csv"
    "$cli" import "$file" --csv "$E2E_WORK/ledger.csv" >/dev/null
}

output="$cups/FolvanePDF.pdf"
# Waits for the private server to finish the jobs it has.
wait_for_jobs() {
    local i
    for i in $(seq 300); do
        [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] && [ -s "$output" ] && return 0
        sleep 0.1
    done
    e2e_fail "the print job did not complete"
}

pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

# The codes printed, in order, one line.
codes_of() { pdftotext -layout "$1" - | grep -oE '^ *C[0-9]+' | tr -d ' ' | tr '\n' ' '; }

# A printout of the entries C$2 to C$3: every page with the title and its
# number, the entries in order, several pages when there are many, and the
# total on the last page only.
check_printout() {
    local pdf=$1 first=$2 last=$3 pages page expected=""
    pages=$(pages_of "$pdf")
    [ -n "$pages" ] && [ "$pages" -ge 1 ] || e2e_fail "$pdf is no PDF"
    for page in $(seq "$pages"); do
        local text
        text=$(pdftotext -f "$page" -l "$page" -layout "$pdf" -)
        grep -qF "LEDGER.FVN" <<<"$text" || e2e_fail "page $page has no title"
        grep -qE "^ *$page *\$" <<<"$text" || e2e_fail "page $page has no page number"
        if [ "$page" = "$pages" ]; then
            grep -qF "Total:" <<<"$text" || e2e_fail "no total on the last page"
        else
            grep -qF "Total:" <<<"$text" && e2e_fail "a total on page $page"
        fi
    done
    for page in $(seq "$first" "$last"); do expected+="C$page "; done
    [ "$(codes_of "$pdf")" = "$expected" ] || e2e_fail "printed $(codes_of "$pdf")"
}

# The rows a full page holds, from what page 1 of the printout measures: the
# title's and the page number's lines are centred alike, B - T - h apart,
# and rows are h apart, so floor((B - T) / h) - 4 rows fit.
rows_per_page() {
    pdftotext -f 1 -l 1 -bbox "$1" - |
        sed -n 's/.*yMin="\([0-9.]*\)" xMax="[0-9.]*" yMax="\([0-9.]*\)">\([^<]*\)<.*/\1 \2 \3/p' |
        awk '$3 == "LEDGER.FVN" { title = ($1 + $2) / 2 }
             $3 == "1" && $1 > bottom { bottom = $1; number = ($1 + $2) / 2 }
             $3 == "C1" { c1 = $1 } $3 == "C2" { c2 = $1 }
             END { h = c2 - c1; if (h <= 0 || !title || !number) exit 1
                   print int((number - title + h) / h + 1e-6) - 4 }'
}

# Codes printed on one page of a printout.
codes_on_page() { pdftotext -f "$2" -l "$2" -layout "$1" - | grep -cE '^ *C[0-9]+' || true; }

# 120 entries: more than two full pages at any row height the printer gives
# 10-point Courier.
ledger="$E2E_WORK/ledger.fvn"
make_ledger "$ledger" 120
e2e_launch "$folvane" "$ledger"
main=$(e2e_wait_window "Folvane - LEDGER.FVN")
sleep 1.2

# All entries, to the default printer: OK at once.
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_screenshot "$dialog" "$artifacts/print-dialog.png"
e2e_keys "$dialog" Return
wait_for_jobs
check_printout "$output" 1 120
[ "$(pages_of "$output")" -ge 3 ] || e2e_fail "All: $(pages_of "$output") pages for 120 entries"
rows=$(rows_per_page "$output") || e2e_fail "All: page 1 cannot be measured"
# Courier prints in the face installed with its metrics, where there is one.
if fc-list : family | grep -qx "Nimbus Mono PS"; then
    pdffonts "$output" | grep -q "NimbusMonoPS" || e2e_fail "All: printed in $(pdffonts "$output" | sed -n 3p)"
fi
for page in 1 2; do
    [ "$(codes_on_page "$output" "$page")" = "$rows" ] ||
        e2e_fail "All: page $page holds $(codes_on_page "$output" "$page") rows, not the $rows it measures"
done
pdftotext -layout "$output" - | grep -qE 'Total: +\(\$60\.00\)' || e2e_fail "All: wrong total"
pdftoppm -r 70 -f 1 -l 1 -png "$output" "$artifacts/print-all"
cp "$output" "$artifacts/print-all.pdf"
rm -f "$output"

# The Selection: the current entry, moved down two rows.
e2e_keys "$main" Down Down
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
# An access key clicks its button a moment later.
e2e_keys "$dialog" alt+e
sleep 0.5
e2e_keys "$dialog" Return
wait_for_jobs
check_printout "$output" 3 3
pdftotext -layout "$output" - | grep -qE 'Total: +\$3\.00' || e2e_fail "Selection: wrong total"
rm -f "$output"

# A range of Dates: 30 January to 2 February 1994.
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_keys "$dialog" alt+f ctrl+a
e2e_type "$dialog" "1/30/94"
e2e_keys "$dialog" alt+t ctrl+a
e2e_type "$dialog" "2/2/94"
e2e_keys "$dialog" Return
wait_for_jobs
check_printout "$output" 30 33
rm -f "$output"

# A big job cancelled from its status window: nothing reaches the printer.
big="$E2E_WORK/big.fvn"
make_ledger "$big" 12000
e2e_keys "$main" ctrl+o
open=$(e2e_wait_window "File Open")
e2e_keys "$open" ctrl+a
e2e_type "$open" "$big"
e2e_keys "$open" Return
main=$(e2e_wait_window "Folvane - BIG.FVN")
jobs_before=$(lpstat -W all -o | wc -l)
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_keys "$dialog" Return
status=$(e2e_wait_window "Folvane")
e2e_screenshot "$status" "$artifacts/print-status.png"
e2e_keys "$status" Escape
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Folvane$' >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 1
[ "$(lpstat -W all -o | wc -l)" = "$jobs_before" ] || e2e_fail "a cancelled job reached the printer"
[ ! -e "$output" ] || e2e_fail "a cancelled job left a printout"
[ -z "$(ls -A "$TMPDIR")" ] || e2e_fail "a cancelled job left $(ls "$TMPDIR")"
# The main window takes keys again.
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_keys "$dialog" Escape
e2e_keys "$main" alt+f x
e2e_wait_exit "$E2E_LAST_PID" || e2e_fail "folvane exited with an error"

# No printers at all: the PDF file destination, named when the job starts.
"$cups_server" stop "$cups"
e2e_launch "$folvane" "$ledger"
main=$(e2e_wait_window "Folvane - LEDGER.FVN")
sleep 1.2
e2e_keys "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_keys "$dialog" Return
save=$(e2e_wait_window "Print To File")
pdf="$E2E_WORK/printed ledger.pdf"
e2e_keys "$save" ctrl+a
e2e_type "$save" "$pdf"
e2e_keys "$save" Return
for _ in $(seq 100); do
    [ -s "$pdf" ] && break
    sleep 0.1
done
check_printout "$pdf" 1 120
pdftoppm -r 70 -f 1 -l 1 -png "$pdf" "$artifacts/print-pdf-file"
e2e_keys "$main" alt+f x
e2e_wait_exit "$E2E_LAST_PID" || e2e_fail "folvane exited with an error"
echo "print-ledger: 1 passed, 0 failed"
