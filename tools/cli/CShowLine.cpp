/*
 * Builds the lines of the listing straight in the output's buffer: room for the longest line is
 * asked for, the parts are written one after another, and the end is committed. Code and memo
 * always pass through the escaping table. Dates and amounts skip it when the flags set in the
 * constructor show that their separators and symbol would come out unchanged, and otherwise are
 * formatted into a local buffer first.
 */
#include "tools/cli/CShowLine.h"

#include "interchange/output/CChunkedOutput.h"
#include "model/CEntryView.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>

namespace {

// Controls stay below 0xA0; so do the five bytes Windows-1252 leaves
// undefined, which stand for C1 controls.
CTextRecoder Escaping()
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    CTextRecoder recoder;
    for (unsigned c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x1B becomes \x1B, while 0x80 is the euro sign, U+20AC, and keeps its UTF-8 form.
        if ((c < 0x20 || c >= 0x7F) && CWindows1252::ToUnicode(byte) < 0xA0) {
            const char hex[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            // The four characters fill a form exactly and have no terminating zero, so their
            // length is passed along.
            recoder.Set(byte, {hex, sizeof hex});
        }
    }
    // These come after the loop because tab, line feed and carriage return replace the \x forms it
    // gave them. Doubling the backslash keeps a typed \n apart from an escaped line feed.
    recoder.Set('\\', "\\\\");
    recoder.Set('\t', "\\t");
    recoder.Set('\n', "\\n");
    recoder.Set('\r', "\\r");
    return recoder;
}

// A date and an amount, written or escaped.
constexpr std::size_t kValueRoom = std::max({CDatePicture::kRoom, CMoneyPicture::kRoom, CTextRecoder::kMaxForm * 255});

} // namespace

// Members are initialised in the order the class declares them, and the flags ask m_text, m_date
// and m_money, so those three must stay declared ahead of the flags. The total is kept by
// reference and must outlive this object.
CShowLine::CShowLine(const CLedgerTotal& total)
    : m_total(total)
    , m_text(Escaping())
    , m_date(CDatePicture::Current())
    , m_money(CMoneyPicture::Current())
    , m_bPlainDate(m_text.KeepsAll(m_date.GetSeparators()))
    , m_bPlainMoney(m_text.KeepsAll(m_money.GetSeparators()) && m_text.KeepsAll(m_money.GetSymbol()))
    , m_bPlainBalance(m_text.KeepsAll(m_money.GetSeparators()) && m_text.KeepsAll(total.GetSymbol()))
    , m_bOwnSymbolBalance(total.GetSymbol() == m_money.GetSymbol())
{
}

void CShowLine::AppendEntry(CChunkedOutput& out, const CEntryView& entry, bool balance) const
{
    const std::size_t texts = entry.m_code.size() + entry.m_memo.size();
    // Three values are the date, the amount and the balance; the 5 are up to four tabs and the
    // line feed.
    char* p = out.Room(CTextRecoder::kMaxForm * texts + 3 * kValueRoom + 5);
    p = m_text.Write(p, entry.m_code);
    *p++ = '\t';
    p = WriteDate(p, entry);
    *p++ = '\t';
    p = m_text.Write(p, entry.m_memo);
    *p++ = '\t';
    const std::int64_t amount = entry.GetSignedAmount();
    p = m_bPlainMoney ? m_money.Write(p, amount) : WriteEscapedMoney(p, amount, m_money.GetSymbol());
    if (balance) {
        *p++ = '\t';
        // The balance is what the total holds at this moment, so an entry must be added to it
        // before its line is written if the balance is to include it.
        p = WriteTotal(p);
    }
    *p++ = '\n';
    out.Commit(p);
}

void CShowLine::AppendTotal(CChunkedOutput& out) const
{
    static constexpr std::string_view kLabel = "Total:\t";
    char* p = out.Room(kLabel.size() + kValueRoom + 1);
    p = std::copy(kLabel.begin(), kLabel.end(), p);
    p = WriteTotal(p);
    *p++ = '\n';
    out.Commit(p);
}

char* CShowLine::WriteDate(char* out, const CEntryView& entry) const
{
    if (m_bPlainDate)
        return m_date.Write(out, entry.m_nYear, entry.m_nMonth, entry.m_nDay);
    // A form can be longer than its byte, so the date is formatted here first and then recoded
    // into the line.
    char text[CDatePicture::kRoom];
    const char* end = m_date.Write(text, entry.m_nYear, entry.m_nMonth, entry.m_nDay);
    return m_text.Write(out, {text, static_cast<std::size_t>(end - text)});
}

char* CShowLine::WriteTotal(char* out) const
{
    // A euro symbol, for one, takes this way: its single byte 0x80 needs three in UTF-8.
    if (!m_bPlainBalance)
        return WriteEscapedMoney(out, m_total.GetAmount(), m_total.GetSymbol());
    return m_bOwnSymbolBalance ? m_money.Write(out, m_total.GetAmount()) : m_money.Write(out, m_total.GetAmount(), m_total.GetSymbol());
}

char* CShowLine::WriteEscapedMoney(char* out, std::int64_t amount, std::string_view symbol) const
{
    char text[CMoneyPicture::kRoom];
    const char* end = m_money.Write(text, amount, symbol);
    return m_text.Write(out, {text, static_cast<std::size_t>(end - text)});
}
