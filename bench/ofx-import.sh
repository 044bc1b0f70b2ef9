#!/usr/bin/env bash
# OFX import beside CSV import of the same entries, at 1,000, 8,000 and
# 32,767 transactions: the time of each, the OFX time per transaction past
# the tool's bare start (flat when the import is linear in the statement)
# and its ratio to CSV, and the peak memory of both at the largest size.
# Installs nothing.
# Arguments: the build folder, then optionally the number of runs (11).
set -euo pipefail
build=${1:-build}
runs=${2:-11}
source "$(dirname "$0")/cli-timing.sh"

sizes=(1000 8000 32767)
python3 - "$work" "${sizes[@]}" <<'PY'
import sys
work, sizes = sys.argv[1], [int(n) for n in sys.argv[2:]]
head = ("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
        "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
        "<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20250110120000"
        "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0"
        "<SEVERITY>INFO</STATUS>\r\n<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000248<ACCTID>4567"
        "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST><DTSTART>19900101<DTEND>20250110\r\n")
tail = ("</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20250110</LEDGERBAL></STMTRS></STMTTRNRS>"
        "</BANKMSGSRSV1>\r\n</OFX>\r\n")
for n in sizes:
    ofx = [head]
    csv = ["Code,Date,Memo,Debit,Credit\r\n"]
    for i in range(n):
        year, month, day = 1990 + i // 336, 1 + i // 28 % 12, 1 + i % 28
        cents = i * 7
        amount = f"{cents // 100}.{cents % 100:02d}"
        # A bank writes each element on a line of its own.
        ofx.append(f"<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>{year:04d}{month:02d}{day:02d}120000[-5:EST]\r\n"
                   f"<TRNAMT>-{amount}\r\n<FITID>{i}\r\n<CHECKNUM>{i}\r\n<NAME>Groceries and sundries\r\n"
                   f"</STMTTRN>\r\n")
        csv.append(f"{i},{year:04d}-{month:02d}-{day:02d},Groceries and sundries,{amount},\r\n")
    ofx.append(tail)
    open(f"{work}/s{n}.ofx", "w", newline="").write("".join(ofx))
    open(f"{work}/s{n}.csv", "w", newline="").write("".join(csv))
PY

# The peak resident memory of a command, in KiB.
peak_kib() {
    local out="$work/peak"
    /usr/bin/time -f %M -o "$out" "$@" >/dev/null
    cat "$out"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
bare=$(median_ms "$cli" --version)
echo "bare start: $bare ms"
printf '%-14s %12s %12s %14s %10s\n' transactions "ofx ms" "csv ms" "ofx us/trans" "ofx/csv"
for n in "${sizes[@]}"; do
    imported=$(printf %q "$work/imported.fvn")
    ofx=$(median_ms --prepare "rm -f $imported" "$cli" import "$work/imported.fvn" --ofx "$work/s$n.ofx")
    csv=$(median_ms --prepare "rm -f $imported" "$cli" import "$work/imported.fvn" --csv "$work/s$n.csv")
    printf '%-14s %12s %12s %14s %10s\n' "$n" "$ofx" "$csv" "$(awk -v t="$ofx" -v b="$bare" -v n="$n" 'BEGIN { printf "%.2f", (t - b) * 1000 / n }')" \
        "$(ratio "$ofx" "$csv")x"
done
if [ -x /usr/bin/time ]; then
    n=${sizes[-1]}
    rm -f "$work/imported.fvn"
    ofx=$(peak_kib "$cli" import "$work/imported.fvn" --ofx "$work/s$n.ofx")
    rm -f "$work/imported.fvn"
    csv=$(peak_kib "$cli" import "$work/imported.fvn" --csv "$work/s$n.csv")
    echo "peak memory at $n: OFX $ofx KiB, CSV $csv KiB ($(ratio "$ofx" "$csv")x; goal <= 2x)"
fi
