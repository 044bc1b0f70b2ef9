#include "tools/cli/CImportBatch.h"

#include <utility>

namespace {

// Large enough that a ledger's worth of entries takes a few blocks.
constexpr std::size_t kBlock = 256 * 1024;

} // namespace

CImportBatch::CImportBatch(std::string symbol)
    : m_strSymbol(std::move(symbol))
{
}

void CImportBatch::AddEntry(std::string_view code, std::string_view memo, const ADate& date, std::int32_t amount,
                            bool debit)
{
    // The most a record can take: three texts of three length bytes at most
    // and nine bytes of numbers.
    const std::size_t most = code.size() + memo.size() + m_strSymbol.size() + 18;
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < most)
        m_blocks.emplace_back().reserve(std::max(kBlock, most));
    m_entries.push_back(CLedgerRecord::Store(
        m_blocks.back(), {code, memo, date.GetYear(), date.GetMonth(), date.GetDay(), amount, debit}, m_strSymbol));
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
