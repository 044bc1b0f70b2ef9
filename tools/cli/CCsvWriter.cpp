#include "tools/cli/CCsvWriter.h"

#include "model/CItem.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r'";

void AppendField(std::string& out, std::string_view field)
{
    const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos
        || (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string CCsvWriter::EscapeFormula(std::string_view utf8)
{
    if (!utf8.empty() && kFormulaStarts.find(utf8.front()) != std::string_view::npos)
        return "'" + std::string(utf8);
    return std::string(utf8);
}

std::string CCsvWriter::UnescapeFormula(std::string_view utf8)
{
    if (utf8.size() >= 2 && utf8.front() == '\'' && kFormulaStarts.find(utf8[1]) != std::string_view::npos)
        utf8.remove_prefix(1);
    return std::string(utf8);
}

std::string CCsvWriter::Write(std::span<const CItem* const> items)
{
    std::string out = "Code,Date,Memo,Debit,Credit\r\n";
    out.reserve(items.size() * 64);
    for (const CItem* item : items) {
        AppendField(out, EscapeFormula(CWindows1252::ToUtf8(item->m_strCode)));
        out += ',';
        out += CInterchangeDate::FormatIso(item->m_date);
        out += ',';
        AppendField(out, EscapeFormula(CWindows1252::ToUtf8(item->m_strMemo)));
        const std::string amount = CPlainAmount::Format(item->m_amount.GetAmount());
        out += item->m_bDebit ? "," + amount + ",\r\n" : ",," + amount + "\r\n";
    }
    return out;
}
