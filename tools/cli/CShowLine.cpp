#include "tools/cli/CShowLine.h"

#include "model/AMoney.h"
#include "model/CItem.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CWindows1252.h"

void CShowLine::AppendEntry(std::string& out, CItem& item, const CLedgerTotal* balance)
{
    AppendEscaped(out, item.m_strCode);
    out += '\t';
    AppendEscaped(out, item.m_date.Format());
    out += '\t';
    AppendEscaped(out, item.m_strMemo);
    out += '\t';
    AppendEscaped(out, AMoney::FormatHundredths(item.GetSignedAmount(), AMoney().GetSymbol()));
    if (balance) {
        out += '\t';
        AppendEscaped(out, balance->Format());
    }
    out += '\n';
}

void CShowLine::AppendTotal(std::string& out, const CLedgerTotal& total)
{
    out += "Total:\t";
    AppendEscaped(out, total.Format());
    out += '\n';
}

void CShowLine::AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            return c != '\\';
        // Controls stay below 0xA0; so do the five bytes Windows-1252 leaves
        // undefined, which stand for C1 controls.
        return CWindows1252::ToUnicode(byte) >= 0xA0;
    };
    // Runs that need no escape go in whole: most texts are one run.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && plain(text[end]))
            ++end;
        out.append(text, at, end - at);
        if (end == text.size())
            break;
        const char c = text[end];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
        at = end + 1;
    }
}
