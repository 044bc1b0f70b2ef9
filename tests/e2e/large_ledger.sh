# Large ledgers for the end-to-end scripts, made with folvane-cli. Source it
# after lib.sh.

# CSV of $1 entries, one a day from 1 January 1950 with every tenth day left
# free (see e2e_free_day); codes E1, E2..., memos "Entry N" filled up to $2
# characters with dots, alternately credits and debits of N cents. The days
# run to September 2049, so every date types with a two-digit year.
e2e_large_csv() {
    local count=$1 memo=$2
    echo "Code,Date,Memo,Debit,Credit"
    seq 0 $((count + count / 9 + 1)) | awk '$1 % 10 != 9' | head -n "$count" |
        sed 's/.*/1950-01-01 + & days/' | date -f - +%F |
        awk -v memo="$memo" '{
            i = NR
            text = "Entry " i
            while (length(text) < memo) text = text "."
            amount = sprintf("%d.%02d", i / 100, i % 100)
            print "E" i "," $1 "," text "," (i % 2 ? "," amount : amount ",")
        }'
}

# The ISO date of free day $1 (from 0), which no entry of e2e_large_csv has.
e2e_free_day() {
    date -d "1950-01-01 + $((10 * $1 + 9)) days" +%F
}

# The ledger file $2 made by folvane-cli $1 from CSV on standard input.
e2e_ledger_from_csv() {
    local csv="$E2E_WORK/ledger-$RANDOM.csv"
    cat >"$csv"
    rm -f "$2"
    "$1" import "$2" --csv "$csv" >/dev/null || e2e_fail "folvane-cli import into $2"
    rm -f "$csv"
}
