#include "interchange/import/CImportBatch.h"

#include <algorithm>
#include <utility>

namespace {

// Large enough that a ledger's worth of copied texts takes a few blocks.
constexpr std::size_t kBlock = 256 * 1024;

} // namespace

CImportBatch::CImportBatch(std::string symbol)
    : m_strSymbol(std::move(symbol))
{
}

std::string_view CImportBatch::Copy(std::string_view text)
{
    if (text.empty())
        return text;
    // What a ledger file stores of it.
    const std::size_t size = std::min<std::size_t>(text.size(), 0xFFFF);
    if (m_nFree < size)
        NewBlock(std::max(kBlock, size));
    char* const copy = m_pFree;
    std::copy_n(text.data(), size, copy);
    m_pFree += size;
    m_nFree -= size;
    return {copy, size};
}

void CImportBatch::NewBlock(std::size_t size)
{
    m_nFree = size;
    m_pFree = m_blocks.emplace_back(new char[size]).get();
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

void CImportBatch::ReleaseHeldErrors()
{
    for (const auto& [line, reason] : m_held)
        AddError(line, reason);
    m_held.clear();
}
