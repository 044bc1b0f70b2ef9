/*
 * Writes the header and then each entry straight into the buffer of a CChunkedOutput. Both list
 * forms of Write go through WriteEntry, so items and ledger records come out alike. The string
 * form runs the first of them over a string stream. Within an entry a single pointer moves forward
 * through room asked for once, and Commit reports where it stopped.
 */
#include "interchange/qif/CQifWriter.h"

#include "interchange/output/CChunkedOutput.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/CPlainAmount.h"
#include "interchange/values/CTextRecoder.h"
#include "model/CItem.h"
#include "model/CLedgerRecord.h"

#include <algorithm>
#include <sstream>

namespace {

// Texts as UTF-8 with their line breaks blanked.
CTextRecoder Lines()
{
    CTextRecoder recoder;
    recoder.Set('\r', " ");
    recoder.Set('\n', " ");
    return recoder;
}

char* Put(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

[[gnu::always_inline]] inline char* WriteText(char* out, const CTextRecoder& recoder, char field, std::string_view text)
{
    // An empty text gets no line at all, not a bare N or M.
    if (text.empty())
        return out;
    *out++ = field;
    out = recoder.Write(out, text);
    return Put(out, "\r\n");
}

// Made once, at the first list written.
const CTextRecoder& Recoder()
{
    static const CTextRecoder recoder = Lines();
    return recoder;
}

constexpr std::string_view kHeader = "!Type:Bank\r\n";

// One entry's lines: both lists of entries are written through here.
[[gnu::always_inline]] inline void WriteEntry(CChunkedOutput& out, const CTextRecoder& recoder, const CEntryView& entry)
{
    const std::size_t texts = entry.m_code.size() + entry.m_memo.size();
    // The room must cover the worst case, as nothing below checks the bounds. Each text byte may
    // grow to kMaxForm bytes. The letters, line ends and ^ take at most 1 + 3 + 2 + 3 + 3 + 3 = 15
    // bytes, within the 16 added.
    char* p = out.Room(CTextRecoder::kMaxForm * texts + CInterchangeDate::kRoom + CPlainAmount::kRoom + 16);
    const std::int64_t amount = entry.GetSignedAmount();
    *p++ = 'D';
    p = CInterchangeDate::WriteQif(p, entry.m_nYear, entry.m_nMonth, entry.m_nDay);
    p = Put(p, "\r\nT");
    // Zero carries no sign as a number, so a debit of 0.00 is spelled out to keep its side.
    p = entry.m_bDebit && amount == 0 ? Put(p, "-0.00") : CPlainAmount::Write(p, amount);
    p = Put(p, "\r\n");
    p = WriteText(p, recoder, 'N', entry.m_code);
    p = WriteText(p, recoder, 'M', entry.m_memo);
    p = Put(p, "^\r\n");
    out.Commit(p);
}

} // namespace

void CQifWriter::Write(CChunkedOutput& out, std::span<const CItem* const> items)
{
    const CTextRecoder& recoder = Recoder();
    out.Append(kHeader);
    for (const CItem* item : items)
        WriteEntry(out, recoder, item->GetView());
}

void CQifWriter::Write(CChunkedOutput& out, std::span<const CLedgerRecord> records)
{
    const CTextRecoder& recoder = Recoder();
    out.Append(kHeader);
    for (const CLedgerRecord& record : records)
        WriteEntry(out, recoder, record.GetView());
}

std::string CQifWriter::Write(std::span<const CItem* const> items)
{
    std::ostringstream text;
    CChunkedOutput out(text);
    Write(out, items);
    // Must come before the string is taken: up to then the end of the text, or all of a short one,
    // is still in the buffer.
    out.Finish();
    return std::move(text).str();
}
