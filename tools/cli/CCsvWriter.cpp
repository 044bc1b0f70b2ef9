/*
 * Builds CSV text from ledger entries in one growing string. Each text passes through AppendText,
 * which turns it into UTF-8 and, when guarded, puts a "'" before a formula start, and then through
 * AppendField, which adds the quotes CSV needs. The guard comes first, so that its "'" lies inside
 * those quotes.
 */
#include "tools/cli/CCsvWriter.h"

#include "model/CItem.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <algorithm>

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r'";

void AppendField(std::string& out, std::string_view field)
{
    bool quote = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (char c : field)
        quote = quote || c == ',' || c == '"' || c == '\r' || c == '\n';
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    // A quote inside the field is doubled: a"b goes out as "a""b".
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Program text as it goes into a cell: UTF-8, kept from being read as a formula.
void AppendText(std::string& out, const std::string& text, bool guard)
{
    // Plain ASCII reads the same in Windows-1252 and UTF-8, so such a text skips the conversion
    // unless it needs the guard.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && (!guard || text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos))
        AppendField(out, text);
    else if (!guard)
        AppendField(out, CWindows1252::ToUtf8(text));
    else
        AppendField(out, CCsvWriter::EscapeFormula(CWindows1252::ToUtf8(text)));
}

} // namespace

std::string CCsvWriter::EscapeFormula(std::string_view utf8)
{
    if (!utf8.empty() && kFormulaStarts.find(utf8.front()) != std::string_view::npos)
        return "'" + std::string(utf8);
    return std::string(utf8);
}

std::string_view CCsvWriter::UnescapeFormula(std::string_view utf8)
{
    // A lone "'" stays, and so does one before an ordinary character: "'=1" gives "=1", while
    // "'abc" is left alone.
    if (utf8.size() >= 2 && utf8.front() == '\'' && kFormulaStarts.find(utf8[1]) != std::string_view::npos)
        utf8.remove_prefix(1);
    return utf8;
}

std::string CCsvWriter::Write(std::span<const CItem* const> items, bool formulaGuard)
{
    std::string out = "Code,Date,Memo,Debit,Credit\r\n";
    out.reserve(items.size() * 64);
    for (const CItem* item : items) {
        AppendText(out, item->m_strCode, formulaGuard);
        out += ',';
        out += CInterchangeDate::FormatIso(item->m_date);
        out += ',';
        AppendText(out, item->m_strMemo, formulaGuard);
        // Either way one of the two columns stays empty: 1250 gives "12.50," for a debit and
        // ",12.50" for a credit.
        out += item->m_bDebit ? "," : ",,";
        out += CPlainAmount::Format(item->m_amount.GetAmount());
        out += item->m_bDebit ? ",\r\n" : "\r\n";
    }
    return out;
}
