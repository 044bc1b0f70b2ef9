/*
 * Supplies the items and parsed batches that interchange tests work on, with amounts in "$"
 * throughout.
 */
#pragma once

#include "model/CItem.h"
#include "tests/support/WriteAllWith.h"
#include "tools/cli/CImportBatch.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Entries, writing and reading shared by the CSV and QIF tests.
inline std::unique_ptr<CItem> Entry(const char* code, const char* memo, ADate date, std::int32_t amount, bool debit)
{
    auto item = std::make_unique<CItem>(date, AMoney(amount, "$"));
    item->m_strCode = code;
    item->m_strMemo = memo;
    item->m_bDebit = debit ? 1 : 0;
    return item;
}

// Reader needs a static Read taking the text and the batch; a failed parse is left for the caller
// to find in the batch.
template <typename Reader>
CImportBatch ReadWith(std::string_view text)
{
    CImportBatch batch("$");
    Reader::Read(text, batch);
    return batch;
}
