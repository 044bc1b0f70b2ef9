#!/usr/bin/env bash
# Prints ledgers to PDF with folvane-cli and reads the pages back: the text of
# each page, the entries on it and where the pages break, for all entries and
# for dates typed in the short-date picture; failures say why and write
# nothing.
# Arguments: the folvane-cli binary, a ledger file.
set -euo pipefail
cli=$1 sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FOLVANE_HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" LC_ALL=C
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
mkdir -p "$FOLVANE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

pages() {
    pdfinfo "$1" | sed -n 's/^Pages: *//p'
}

# The lines of one page with their blanks squeezed, empty lines left out.
page_lines() {
    pdftotext -layout -f "$2" -l "$2" "$1" - | tr -d '\f' | tr -s ' ' | sed 's/^ //; s/ $//' | grep -v '^$' || true
}

# A ledger of $2 entries on consecutive days from 1 January 1994, codes C1,
# C2..., credits of 1.00, 3.00... and debits of 2.00, 4.00...
make_ledger() {
    local file=$1 count=$2
    {
        echo "Code,Date,Memo,Debit,Credit"
        if [ "$count" -gt 0 ]; then
            seq 0 $((count - 1)) | sed 's/.*/1994-01-01 + & days/' | date -f - +%F |
                awk '{ i = NR; amount = i ".00"; print "C" i "," $1 ",Entry " i "," (i % 2 ? "," amount : amount ",") }'
        fi
    } >"$work/in.csv"
    rm -f "$file"
    "$cli" import "$file" --csv "$work/in.csv" >/dev/null
}

# The pages the job prints for $1 entries at $2 rows a page: the total needs
# an empty line and its own, so a full last page pushes it onto one more.
expected_pages() {
    local entries=$1 rows=$2
    [ "$entries" -eq 0 ] && { echo 1; return; }
    local full=$(((entries + rows - 1) / rows))
    local last=$((entries - (full - 1) * rows))
    echo $((last + 2 > rows ? full + 1 : full))
}

entry_codes() {
    page_lines "$1" "$2" | sed -n 's/^\(C[0-9]*\) .*/\1/p'
}

# The sample ledger: its title, every entry as folvane-cli show gives it (a
# debit in its own column, without the brackets of a negative amount), the
# total and the page number.
"$cli" print "$sample" --pdf "$work/sample.pdf" >"$work/out" 2>"$work/err" || fail "print: $(cat "$work/err")"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "print said: $(cat "$work/out" "$work/err")"
[ "$(pages "$work/sample.pdf")" = 1 ] || fail "the sample has $(pages "$work/sample.pdf") pages"
{
    basename "$sample" | tr '[:lower:]' '[:upper:]'
    "$cli" show "$sample" | tr -d '()' | tr -s '\t' ' ' | sed 's/^ //'
    echo 1
} >"$work/expected"
page_lines "$work/sample.pdf" 1 >"$work/printed"
diff "$work/expected" "$work/printed" >&2 || fail "the sample's page"

# A long ledger: every page with the title and its number, the same number of
# rows on each but the last, every entry once and in order, the total last.
make_ledger "$work/long.fvn" 300
"$cli" print "$work/long.fvn" --pdf "$work/long.pdf" || fail "print of 300 entries"
count=$(pages "$work/long.pdf")
rows=$(entry_codes "$work/long.pdf" 1 | wc -l)
[ "$rows" -ge 50 ] && [ "$rows" -le 70 ] || fail "$rows rows on a page of 10-point lines"
[ "$count" = "$(expected_pages 300 "$rows")" ] || fail "300 entries on $count pages of $rows rows"
: >"$work/codes"
for page in $(seq "$count"); do
    lines=$(page_lines "$work/long.pdf" "$page")
    [ "$(head -n1 <<<"$lines")" = LONG.FVN ] || fail "page $page's title: $(head -n1 <<<"$lines")"
    [ "$(tail -n1 <<<"$lines")" = "$page" ] || fail "page $page's number: $(tail -n1 <<<"$lines")"
    on_page=$(entry_codes "$work/long.pdf" "$page")
    [ "$page" = "$count" ] || [ "$(wc -l <<<"$on_page")" = "$rows" ] || fail "page $page has other than $rows rows"
    [ -z "$on_page" ] || echo "$on_page" >>"$work/codes"
    totals=$(grep -c '^Total:' <<<"$lines" || true)
    [ "$totals" = "$([ "$page" = "$count" ] && echo 1 || echo 0)" ] || fail "page $page has $totals totals"
done
seq 300 | sed 's/^/C/' | diff - "$work/codes" >/dev/null || fail "the entries printed are not C1 to C300 in order"
total=$("$cli" show "$work/long.fvn" | sed -n 's/^Total:\t//p')
page_lines "$work/long.pdf" "$count" | grep -qxF "Total: $total" || fail "the total is not $total"

# Where the pages break: as the print job's tests have it for 56 rows a page
# (54, 55, 56, 57 and 112 entries), here for the rows of this page.
for entries in $((rows - 2)) $((rows - 1)) "$rows" $((rows + 1)) $((2 * rows)) 0; do
    make_ledger "$work/break.fvn" "$entries"
    "$cli" print "$work/break.fvn" --pdf "$work/break.pdf" || fail "print of $entries entries"
    got=$(pages "$work/break.pdf")
    [ "$got" = "$(expected_pages "$entries" "$rows")" ] || fail "$entries entries on $got pages"
    page_lines "$work/break.pdf" "$got" | grep -q '^Total:' || fail "$entries entries: no total on the last page"
done

# Dates, as typed into the Print dialog: in the short-date picture, the
# entries on and between them, a part left out taken from today.
make_ledger "$work/dates.fvn" 40
year=$(date +%y)
cases=(
    "1/10/94|1/20/94|1/10/94|1/20/94|C10 C11 C12 C13 C14 C15 C16 C17 C18 C19 C20|(\$15.00)"
    "2/9/94|2/9/94|2/9/94|2/9/94|C40|(\$40.00)"
    "1/20/94|1/10/94|1/20/94|1/10/94||\$0.00"
    "1/5|2/1/94|1/5/$year|2/1/94||\$0.00"
)
for case in "${cases[@]}"; do
    IFS='|' read -r from to shown_from shown_to codes total <<<"$case"
    out=$("$cli" print "$work/dates.fvn" --pdf "$work/dates.pdf" --from "$from" --to "$to") || fail "print $from to $to"
    [ "$out" = "From: $shown_from"$'\n'"To: $shown_to" ] || fail "$from to $to read as: $out"
    printed=$(entry_codes "$work/dates.pdf" 1 | tr '\n' ' ' | sed 's/ $//')
    [ "$printed" = "$codes" ] || fail "$from to $to printed: $printed"
    page_lines "$work/dates.pdf" 1 | grep -qxF "Total: $total" || fail "$from to $to: total not $total"
done
printf '[intl]\nsShortDate=dd.MM.yyyy\n' >"$FOLVANE_HOME/win.ini"
out=$("$cli" print "$work/dates.fvn" --pdf "$work/dates.pdf" --from 05.02.1994 --to 06.02.1994) || fail "print in dd.MM.yyyy"
[ "$out" = $'From: 05.02.1994\nTo: 06.02.1994' ] || fail "dd.MM.yyyy read as: $out"
page_lines "$work/dates.pdf" 1 | grep -q '^C36 05\.02\.1994 Entry 36' || fail "dd.MM.yyyy: C36 is not printed in its picture"
[ "$(entry_codes "$work/dates.pdf" 1 | tr '\n' ' ')" = "C36 C37 " ] || fail "dd.MM.yyyy printed other entries"
rm "$FOLVANE_HOME/win.ini"

# Failures: the program's message, status 1 and no PDF; a wrong command line
# gets the usage.
rm -f "$work"/*.pdf
expect_failure() {
    local status=$1 message=$2
    shift 2
    local got=0
    "$cli" "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$status" ] || fail "$* ended with $got"
    grep -qF "$message" "$work/err" || fail "$* said: $(cat "$work/err")"
}
expect_failure 1 "Cannot find this file." print "$work/missing.fvn" --pdf "$work/out.pdf"
printf 'FOLV\x05\x00' >"$work/short.fvn"
expect_failure 1 "Unexpected file format." print "$work/short.fvn" --pdf "$work/out.pdf"
expect_failure 1 "Could not start print job." print "$sample" --pdf "$work/no such folder/out.pdf"
mkdir "$work/folder.pdf"
expect_failure 1 "$work/folder.pdf is a folder; the PDF is not written there." print "$sample" --pdf "$work/folder.pdf"
expect_failure 2 "usage:" print "$sample"
expect_failure 2 "usage:" print "$sample" --pdf "$work/out.pdf" --from
expect_failure 2 "usage:" print "$sample" --pdf "$work/out.pdf" --pdf "$work/again.pdf"
# The tool without its print program beside it or in libexec says so.
mkdir "$work/alone"
cp "$cli" "$work/alone/"
cli="$work/alone/$(basename "$cli")" expect_failure 1 "cannot run" print "$sample" --pdf "$work/out.pdf"
[ -z "$(find "$work" -name '*.pdf' -type f -o -name '*.part')" ] || fail "files left: $(find "$work" -name '*.pdf' -o -name '*.part')"

# An output that is the ledger (by its name, a symbolic or a hard link),
# another ledger, or a pipe: refused, and left as it was.
cp "$sample" "$work/book.fvn"
cp "$sample" "$work/other.fvn"
ln -s book.fvn "$work/book-link.pdf"
ln "$work/book.fvn" "$work/book-hard.pdf"
mkfifo "$work/pipe.pdf"
ln -s pipe.pdf "$work/pipe-link.pdf"
for case in "book.fvn|is the ledger being printed" "book-link.pdf|is the ledger being printed" \
    "book-hard.pdf|is the ledger being printed" "other.fvn|is a ledger file" \
    "pipe.pdf|is not a regular file" "pipe-link.pdf|is not a regular file"; do
    IFS='|' read -r out message <<<"$case"
    expect_failure 1 "$work/$out $message" print "$work/book.fvn" --pdf "$work/$out"
done
cmp -s "$sample" "$work/book.fvn" || fail "printing onto the ledger changed it"
cmp -s "$sample" "$work/other.fvn" || fail "printing onto another ledger changed it"
[ -p "$work/pipe.pdf" ] && [ -L "$work/pipe-link.pdf" ] || fail "printing onto a pipe replaced it"
[ -z "$(find "$work" -name '*.part')" ] || fail "temporaries left: $(find "$work" -name '*.part')"

[ "$failures" = 0 ] || { echo "cli.print: 0 passed, 1 failed"; exit 1; }
echo "cli.print: 1 passed, 0 failed"
