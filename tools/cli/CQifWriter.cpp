/*
 * Writes ledger items as a QIF register, one D, T, N, M and ^ group for each. The room for an
 * item's longest form is asked for once, the fields are then written through a bare pointer, and
 * Commit is told where they ended.
 */
#include "tools/cli/CQifWriter.h"

#include "model/CItem.h"
#include "tools/cli/CChunkedOutput.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"
#include "tools/cli/CTextRecoder.h"

#include <algorithm>
#include <sstream>

namespace {

// Texts as UTF-8 with their line breaks blanked.
CTextRecoder Lines()
{
    // A QIF field ends with its line, so a break inside a memo would make the rest of it read as
    // another field. A CR LF pair becomes two blanks.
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
    // An empty text gets no line at all, not a bare field letter.
    if (text.empty())
        return out;
    *out++ = field;
    out = recoder.Write(out, text);
    return Put(out, "\r\n");
}

} // namespace

void CQifWriter::Write(CChunkedOutput& out, std::span<const CItem* const> items)
{
    static const CTextRecoder recoder = Lines();
    out.Append("!Type:Bank\r\n");
    for (const CItem* item : items) {
        const std::size_t texts = item->m_strCode.size() + item->m_strMemo.size();
        // The 16 covers the fixed characters: D, three for the break and T, two after the amount,
        // three each for N and M with their breaks, and three for the ^ line, 15 in all.
        char* p = out.Room(CTextRecoder::kMaxForm * texts + CInterchangeDate::kRoom + CPlainAmount::kRoom + 16);
        const std::int64_t amount = item->GetSignedAmount();
        *p++ = 'D';
        p = CInterchangeDate::WriteQif(p, item->m_date);
        p = Put(p, "\r\nT");
        // Zero has no sign of its own, so a debit of zero is written as -0.00 to keep its side.
        p = item->m_bDebit && amount == 0 ? Put(p, "-0.00") : CPlainAmount::Write(p, amount);
        p = Put(p, "\r\n");
        p = WriteText(p, recoder, 'N', item->m_strCode);
        p = WriteText(p, recoder, 'M', item->m_strMemo);
        p = Put(p, "^\r\n");
        out.Commit(p);
    }
}

std::string CQifWriter::Write(std::span<const CItem* const> items)
{
    std::ostringstream text;
    CChunkedOutput out(text);
    Write(out, items);
    out.Finish();
    return std::move(text).str();
}
