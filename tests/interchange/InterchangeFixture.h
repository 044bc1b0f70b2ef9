/*
 * Builds items, runs a reader over a text and turns the resulting batch into one string, so that a
 * test can compare whole imports at once.
 */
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
    // The amount is in cents: 45000 stands for 450.00.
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
    // Month and day are not padded and texts are not escaped: a debit of 12.50 reads
    // "7|Shop|2025-1-5|1250|D;".
    std::string out;
    for (const CEntryView& entry : batch.Entries())
        out += std::string(entry.m_code) + "|" + std::string(entry.m_memo) + "|" + std::to_string(entry.m_nYear)
            + "-" + std::to_string(entry.m_nMonth) + "-" + std::to_string(entry.m_nDay) + "|"
            + std::to_string(entry.m_lAmount) + "|" + (entry.m_bDebit ? "D" : "C") + ";";
    return out;
}
