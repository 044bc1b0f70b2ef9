#pragma once

#include "interchange/import/CImportBatch.h"
#include "interchange/import/CImportOptions.h"
#include "model/CItem.h"
#include "tests/support/WriteAllWith.h"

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

template <typename Reader>
CImportBatch ReadWith(std::string_view text, const CImportOptions& options = {})
{
    CImportBatch batch("$");
    Reader::Read(text, batch, options);
    return batch;
}

// The entries of a batch as "code|memo|Y-M-D|amount|D or C;" each.
inline std::string Describe(const CImportBatch& batch)
{
    std::string out;
    for (const CPackedEntry& entry : batch.Entries())
        out += std::string(entry.GetCode()) + "|" + std::string(entry.GetMemo()) + "|" + std::to_string(entry.GetYear())
            + "-" + std::to_string(entry.GetMonth()) + "-" + std::to_string(entry.GetDay()) + "|"
            + std::to_string(entry.GetAmount()) + "|" + (entry.IsDebit() ? "D" : "C") + ";";
    return out;
}
