#include "tools/cli/CQifReader.h"

#include "platform/core/CWindows1252.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr const char* kHeaders[] = {"!Type:Bank", "!Type:Cash", "!Type:CCard"};

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return CWindows1252::ToUpper(x) == CWindows1252::ToUpper(y); });
}

bool IsHeader(std::string_view line)
{
    return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                       [&](const char* header) { return SameName(CImportText::Trim(line), header); });
}

// The fields of one entry as they are met, before they are checked together.
class CQifEntry {
public:
    bool IsEmpty() const { return m_nFirstLine == 0; }

    // False, with the reason given to the batch, when the line cannot belong to the entry.
    bool Take(char field, std::string_view value, std::size_t line, CImportBatch& batch)
    {
        if (m_nFirstLine == 0)
            m_nFirstLine = line;
        std::optional<std::string>* slot = nullptr;
        switch (field) {
        case 'D': slot = &m_date; break;
        case 'T': slot = &m_amount; break;
        case 'U': slot = &m_otherAmount; break;
        case 'N': slot = &m_code; break;
        case 'M': slot = &m_memo; break;
        case 'P': slot = &m_payee; break;
        default: return true;
        }
        if (*slot) {
            batch.AddError(line, std::string("The entry has a second ") + field + " line.");
            return false;
        }
        *slot = std::string(value);
        m_nLines[std::string_view("DTUNMP").find(field)] = line;
        return true;
    }

    void Finish(CImportBatch& batch) const
    {
        if (!m_date) {
            batch.AddError(m_nFirstLine, "The entry has no date (D).");
            return;
        }
        const std::optional<ADate> date = CInterchangeDate::ParseQif(*m_date);
        if (!date) {
            batch.AddError(m_nLines[0], CImportText::Quoted(*m_date) + " is not a date of the form MM/DD/YYYY.");
            return;
        }
        const std::optional<std::string>& amountText = m_amount ? m_amount : m_otherAmount;
        if (!amountText) {
            batch.AddError(m_nFirstLine, "The entry has no amount (T).");
            return;
        }
        const std::size_t amountLine = m_nLines[m_amount ? 1 : 2];
        const CPlainAmount::Result amount = CPlainAmount::Parse(*amountText);
        const std::int64_t magnitude = amount.negative ? -amount.hundredths : amount.hundredths;
        if (amount.error || magnitude > std::numeric_limits<std::int32_t>::max()) {
            batch.AddError(amountLine, CImportText::Quoted(*amountText) + " "
                                           + (amount.error ? amount.error : "is too large for an amount") + ".");
            return;
        }
        std::string code;
        std::string memo;
        if (m_code && !Convert(*m_code, "Code", m_nLines[3], code, batch))
            return;
        const std::optional<std::string>& memoText = m_memo ? m_memo : m_payee;
        if (memoText && !Convert(*memoText, "Memo", m_nLines[m_memo ? 4 : 5], memo, batch))
            return;
        batch.AddEntry(std::move(code), std::move(memo), *date, static_cast<std::int32_t>(magnitude), amount.negative);
    }

private:
    static bool Convert(const std::string& utf8, const char* name, std::size_t line, std::string& out,
                        CImportBatch& batch)
    {
        if (const char* error = CImportText::ToProgramText(utf8, out)) {
            batch.AddError(line, std::string(name) + " " + error + ".");
            return false;
        }
        return true;
    }

    std::size_t m_nFirstLine = 0;
    std::size_t m_nLines[6] = {};
    std::optional<std::string> m_date;
    std::optional<std::string> m_amount;
    std::optional<std::string> m_otherAmount;
    std::optional<std::string> m_code;
    std::optional<std::string> m_memo;
    std::optional<std::string> m_payee;
};

} // namespace

void CQifReader::Read(std::string_view text, CImportBatch& batch)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    bool headerSeen = false;
    bool skipping = false; // the entry already has an error: pass to its end
    CQifEntry entry;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (CImportText::Trim(line).empty())
            continue;
        if (!headerSeen) {
            if (!IsHeader(line)) {
                batch.AddError(lineNumber, "The header !Type:Bank is missing.");
                return;
            }
            headerSeen = true;
            continue;
        }
        if (line.front() == '!') {
            batch.AddError(lineNumber, "A second section " + CImportText::Quoted(line) + " cannot be imported.");
            return;
        }
        if (line.front() == '^') {
            if (!skipping && !entry.IsEmpty())
                entry.Finish(batch);
            entry = CQifEntry();
            skipping = false;
            continue;
        }
        if (!skipping && !entry.Take(line.front(), line.substr(1), lineNumber, batch))
            skipping = true;
    }
    if (!headerSeen)
        batch.AddError(1, "The header !Type:Bank is missing.");
    else if (!entry.IsEmpty() && !skipping)
        batch.AddError(lineNumber, "The last entry is not closed by ^.");
}
