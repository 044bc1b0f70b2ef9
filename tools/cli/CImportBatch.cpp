#include "tools/cli/CImportBatch.h"

#include <algorithm>
#include <utility>

CImportBatch::CImportBatch(std::string symbol)
    : m_money(0, std::move(symbol))
{
}

void CImportBatch::AddEntry(std::string&& code, std::string&& memo, const ADate& date, std::int32_t amount, bool debit)
{
    auto item = std::make_unique<CItem>(date, m_money.SetAmount(amount));
    item->m_strCode = std::move(code);
    item->m_strMemo = std::move(memo);
    item->m_bDebit = debit ? 1 : 0;
    m_items.push_back(std::move(item));
}

std::unique_ptr<CItem> CImportBatch::NewEntry() const
{
    return std::make_unique<CItem>(ADate(0, 1, 1), m_money); // dated by the reader before AddEntry
}

void CImportBatch::AddEntry(std::unique_ptr<CItem> item)
{
    m_items.push_back(std::move(item));
}

void CImportBatch::AddError(std::size_t line, const std::string& reason)
{
    AddError("Line " + std::to_string(line), line, reason);
}

void CImportBatch::AddError(const std::string& place, std::size_t line, const std::string& reason)
{
    // Nearly always in order already: the search costs nothing then.
    const auto at = m_errorLines.empty() || m_errorLines.back() <= line
                        ? m_errorLines.end()
                        : std::upper_bound(m_errorLines.begin(), m_errorLines.end(), line);
    m_errors.insert(m_errors.begin() + (at - m_errorLines.begin()), place + ": " + reason);
    m_errorLines.insert(at, line);
}
