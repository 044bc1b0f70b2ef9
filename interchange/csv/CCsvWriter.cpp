#include "interchange/csv/CCsvWriter.h"

#include "interchange/output/CChunkedOutput.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/CPlainAmount.h"
#include "interchange/values/CTextRecoder.h"
#include "model/CItem.h"
#include "model/CLedgerRecord.h"

#include <cstring>
#include <sstream>

namespace {

// What a spreadsheet may read a cell starting with as a formula, and "'".
constexpr bool IsFormulaStart(char c)
{
    switch (c) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
    case '\'':
        return true;
    default:
        return false;
    }
}

// Texts as UTF-8, their quotes doubled; the bytes that make a field need
// quotes are marked. A field with a quote is always quoted, so doubling it
// is right wherever it is.
CTextRecoder Fields()
{
    CTextRecoder recoder;
    recoder.Set('"', "\"\"");
    for (char c : {'"', ',', '\r', '\n'})
        recoder.Mark(static_cast<unsigned char>(c));
    return recoder;
}

// Program text as it goes into a cell, kept from being read as a formula.
// The tests look at the Windows-1252 text: what they look for is ASCII,
// which UTF-8 writes as it is and never writes within another character.
[[gnu::always_inline]] inline char* WriteText(char* out, const CTextRecoder& recoder, std::string_view text, bool guard)
{
    char* field = out;
    if (guard && !text.empty() && IsFormulaStart(text.front()))
        *out++ = '\'';
    bool marked = false;
    out = recoder.Write(out, text, marked);
    if (!marked && (text.empty() || (text.front() != ' ' && text.back() != ' ')))
        return out;
    // Rare: the field written so far moves up for the opening quote.
    std::memmove(field + 1, field, static_cast<std::size_t>(out - field));
    *field = '"';
    out[1] = '"';
    return out + 2;
}

// Made once, at the first table written.
const CTextRecoder& Recoder()
{
    static const CTextRecoder recoder = Fields();
    return recoder;
}

constexpr std::string_view kHeader = "Code,Date,Memo,Debit,Credit\r\n";

// One entry's row: both tables of entries are written through here.
[[gnu::always_inline]] inline void WriteRow(CChunkedOutput& out, const CTextRecoder& recoder, const CEntryView& entry,
                                            bool formulaGuard)
{
    // Each text can grow to its quotes and the guard's "'".
    const std::size_t texts = entry.m_code.size() + entry.m_memo.size();
    char* p = out.Room(CTextRecoder::kMaxForm * texts + 2 * 3 + CInterchangeDate::kRoom + CPlainAmount::kRoom + 6);
    p = WriteText(p, recoder, entry.m_code, formulaGuard);
    *p++ = ',';
    p = CInterchangeDate::WriteIso(p, entry.m_nYear, entry.m_nMonth, entry.m_nDay);
    *p++ = ',';
    p = WriteText(p, recoder, entry.m_memo, formulaGuard);
    *p++ = ',';
    if (!entry.m_bDebit)
        *p++ = ',';
    p = CPlainAmount::Write(p, entry.m_lAmount);
    if (entry.m_bDebit)
        *p++ = ',';
    *p++ = '\r';
    *p++ = '\n';
    out.Commit(p);
}

} // namespace

std::string_view CCsvWriter::UnescapeFormula(std::string_view utf8)
{
    if (utf8.size() >= 2 && utf8.front() == '\'' && IsFormulaStart(utf8[1]))
        utf8.remove_prefix(1);
    return utf8;
}

void CCsvWriter::Write(CChunkedOutput& out, std::span<const CItem* const> items, bool formulaGuard)
{
    const CTextRecoder& recoder = Recoder();
    out.Append(kHeader);
    for (const CItem* item : items)
        WriteRow(out, recoder, item->GetView(), formulaGuard);
}

void CCsvWriter::Write(CChunkedOutput& out, std::span<const CLedgerRecord> records, bool formulaGuard)
{
    const CTextRecoder& recoder = Recoder();
    out.Append(kHeader);
    for (const CLedgerRecord& record : records)
        WriteRow(out, recoder, record.GetView(), formulaGuard);
}

std::string CCsvWriter::Write(std::span<const CItem* const> items, bool formulaGuard)
{
    std::ostringstream text;
    CChunkedOutput out(text);
    Write(out, items, formulaGuard);
    out.Finish();
    return std::move(text).str();
}
