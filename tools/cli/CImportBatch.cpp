#include "tools/cli/CImportBatch.h"

#include <utility>

CImportBatch::CImportBatch(std::string symbol)
    : m_strSymbol(std::move(symbol))
{
}

void CImportBatch::AddEntry(std::string code, std::string memo, const ADate& date, std::int32_t amount, bool debit)
{
    auto item = std::make_unique<CItem>(date, AMoney(amount, m_strSymbol));
    item->m_strCode = std::move(code);
    item->m_strMemo = std::move(memo);
    item->m_bDebit = debit ? 1 : 0;
    m_items.push_back(std::move(item));
}

void CImportBatch::AddError(std::size_t line, const std::string& reason)
{
    m_errors.push_back("Line " + std::to_string(line) + ": " + reason);
}
