#!/usr/bin/env bash
# A printed page of entries with short memos against the same page with memos
# of 60,000 characters, through `folvane-cli print --pdf`: the median time of
# each and their ratio, and whether the PDF's text holds more of a long memo
# than its cell shows (pdftotext, when installed).
# Arguments: the build folder, then optionally the number of runs (11).
set -euo pipefail
build=${1:-build}
runs=${2:-11}
source "$(dirname "$0")/cli-timing.sh"

# 50 entries, one page.
for length in 22 60000; do
    python3 - "$work/memo-$length.csv" "$length" <<'PY'
import sys
path, length = sys.argv[1], int(sys.argv[2])
with open(path, "w", newline="") as f:
    f.write("Code,Date,Memo,Debit,Credit\r\n")
    for i in range(50):
        f.write(f"{i},1994-03-{1 + i % 28:02d},{'M' * length},1.{i:02d},\r\n")
PY
    "$cli" import "$work/memo-$length.fvn" --csv "$work/memo-$length.csv" >/dev/null
done

short=$(median_ms "$cli" print "$work/memo-22.fvn" --pdf "$work/short.pdf")
long=$(median_ms "$cli" print "$work/memo-60000.fvn" --pdf "$work/long.pdf")
echo "print --pdf, one page of 50 entries, median of $runs runs"
printf '%-26s %9s ms\n' "22-character memos" "$short" "60,000-character memos" "$long"
awk -v a="$long" -v b="$short" 'BEGIN { printf "ratio %.2f (goal <= 2)\n", a / b }'
printf 'PDF size: %s bytes short, %s bytes long\n' "$(stat -c %s "$work/short.pdf")" "$(stat -c %s "$work/long.pdf")"
if command -v pdftotext >/dev/null; then
    longest=$(pdftotext -layout "$work/long.pdf" - | grep -o 'M*' | awk '{ if (length > n) n = length } END { print n + 0 }')
    echo "longest run of memo text in the PDF's text layer: $longest characters"
fi
