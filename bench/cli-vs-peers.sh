#!/usr/bin/env bash
# The command-line tool and its peers on the same 32,767 entries, in reverse
# date order: a .fvn, a CSV and a ledger-cli journal. Prints the median time
# of each command and how many times show's time each peer takes; a peer that
# is not installed is left out. Installs nothing.
# Arguments: the build folder, then optionally the number of runs in a
# round (11) and of rounds (5).
set -euo pipefail
build=${1:-build}
runs=${2:-11}
rounds=${3:-5}
source "$(dirname "$0")/cli-timing.sh"

python3 - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
n = 32767
entries = []
for k in range(n):
    i = n - 1 - k  # reverse date order
    year, month, day = 1990 + i // 336, 1 + i // 28 % 12, 1 + i % 28
    entries.append((str(i), "Groceries and sundries", year, month, day, i * 7, i % 3 == 0))

def text(s):
    b = s.encode("cp1252")
    return (bytes([len(b)]) if len(b) < 255 else b"\xff" + struct.pack("<H", len(b))) + b

with open(f"{work}/ledger.fvn", "wb") as f:
    f.write(b"FOLV" + struct.pack("<h", n))
    for code, memo, year, month, day, cents, debit in entries:
        f.write(text(code) + text(memo) + struct.pack("<BBH", day, month, year) + text("$")
                + struct.pack("<iB", cents, 1 if debit else 0))

with open(f"{work}/ledger.csv", "w", newline="") as f:
    f.write("Code,Date,Memo,Debit,Credit\r\n")
    for code, memo, year, month, day, cents, debit in entries:
        amount = f"{cents // 100}.{cents % 100:02d}"
        f.write(f"{code},{year:04d}-{month:02d}-{day:02d},{memo},{amount if debit else ''},{'' if debit else amount}\r\n")

with open(f"{work}/ledger.journal", "w") as f:
    for code, memo, year, month, day, cents, debit in entries:
        amount = f"{'-' if debit else ''}${cents // 100}.{cents % 100:02d}"
        f.write(f"{year:04d}/{month:02d}/{day:02d} ({code}) {memo}\n    Assets:Checking  {amount}\n    Income\n\n")
PY

"$cli" export "$work/ledger.fvn" --csv >"$work/out.csv"
"$cli" export "$work/ledger.fvn" --qif >"$work/out.qif"

# Each command is timed in rounds; a peer right after or before show, so
# that its ratio compares runs of one moment: the machine's speed drifts from
# one minute to the next. A time is the median of its rounds' medians, a
# ratio the median of its rounds' ratios.
declare -A times ratios
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# name, then the other's name and how to time each: times both, adds their ratio.
against() {
    local name=$1 other=$2 a b
    a=$(eval "$3")
    b=$(eval "$4")
    times[$name]+="$a "
    times[$other]+="$b "
    ratios[$name]+="$(ratio "$a" "$b") "
}
for ((round = 0; round < rounds; round++)); do
    times[bare]+="$(median_ms "$cli" --version) "
    times[show]+="$(median_ms "$cli" show "$work/ledger.fvn") "
    times[export_csv]+="$(median_ms "$cli" export "$work/ledger.fvn" --csv) "
    times[export_qif]+="$(median_ms "$cli" export "$work/ledger.fvn" --qif) "
    times[import_csv]+="$(median_ms --prepare "rm -f $(printf %q "$work/imported.fvn")" \
        "$cli" import "$work/imported.fvn" --csv "$work/ledger.csv") "
    times[import_qif]+="$(median_ms --prepare "rm -f $(printf %q "$work/imported.fvn")" \
        "$cli" import "$work/imported.fvn" --qif "$work/out.qif") "
    # The peers against show: how many times show's time they take.
    if command -v ledger >/dev/null; then
        against ledger show_by_ledger 'median_ms ledger -f "$work/ledger.journal" print' 'median_ms "$cli" show "$work/ledger.fvn"'
    fi
    if command -v hledger >/dev/null; then
        against hledger show_by_hledger 'median_ms hledger -f "$work/ledger.journal" print' 'median_ms "$cli" show "$work/ledger.fvn"'
    fi
done
declare -A ms
for name in "${!times[@]}"; do
    ms[$name]=$(median "${times[$name]}")
done
row() { printf '%-28s %9s ms%s\n' "$1" "$2" "${3:+   $3}"; }

echo "32,767 entries, $rounds rounds of $runs runs; goal: each command well under 100 ms"
row "folvane-cli --version" "${ms[bare]}" "bare start"
row "show" "${ms[show]}"
if [ -n "${ms[ledger]:-}" ]; then
    row "ledger print" "${ms[ledger]}" "$(median "${ratios[ledger]}")x show; goal >= 50x"
else
    row "ledger print" "-" "not installed (apt-get install ledger)"
fi
if [ -n "${ms[hledger]:-}" ]; then
    row "hledger print" "${ms[hledger]}" "$(median "${ratios[hledger]}")x show"
else
    row "hledger print" "-" "not installed (apt-get install hledger)"
fi
row "export --csv" "${ms[export_csv]}"
row "export --qif" "${ms[export_qif]}"
row "import --csv (new ledger)" "${ms[import_csv]}"
row "import --qif (new ledger)" "${ms[import_qif]}"
