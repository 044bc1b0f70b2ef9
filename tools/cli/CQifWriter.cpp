#include "tools/cli/CQifWriter.h"

#include "model/CItem.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <algorithm>

namespace {

void AppendText(std::string& out, char field, const std::string& text)
{
    if (text.empty())
        return;
    std::string line = CWindows1252::ToUtf8(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    out += field;
    out += line;
    out += "\r\n";
}

} // namespace

std::string CQifWriter::Write(std::span<const CItem* const> items)
{
    std::string out = "!Type:Bank\r\n";
    out.reserve(items.size() * 64);
    for (const CItem* item : items) {
        const std::int64_t amount = item->GetSignedAmount();
        out += 'D';
        out += CInterchangeDate::FormatQif(item->m_date);
        out += "\r\nT";
        out += item->m_bDebit && amount == 0 ? "-0.00" : CPlainAmount::Format(amount);
        out += "\r\n";
        AppendText(out, 'N', item->m_strCode);
        AppendText(out, 'M', item->m_strMemo);
        out += "^\r\n";
    }
    return out;
}
