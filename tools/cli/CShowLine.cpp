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
    for (char c : text) {
        // The five bytes Windows-1252 leaves undefined stand for C1 controls.
        const char32_t u = CWindows1252::ToUnicode(static_cast<unsigned char>(c));
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}
