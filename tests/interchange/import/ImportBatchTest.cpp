#include "interchange/import/CImportBatch.h"
#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A batch keeps each entry's fields, a text cut only where the file form cuts
// it, and its texts no longer depend on what they were read from; saved, the
// entries read back from a ledger file as they stand (the entries are in date
// order, which the file's reader puts them in).
TEST(ImportBatch, EntriesKeepTheirFieldsAcrossEveryLengthForm)
{
    struct Case {
        std::string code;
        std::string memo;
        ADate date;
        std::int32_t amount;
        bool debit;
    };
    const std::vector<Case> cases = {
        {"", "", ADate(0, 1, 1), 0, false},
        {"x", std::string(70000, 'o'), ADate(1, 1, 1), 1, false},
        {"101", "Rent", ADate(1994, 3, 1), 45000, true},
        {std::string(255, 'd'), std::string(65535, 'n'), ADate(2000, 2, 29), 2147483647, false},
        {std::string(254, 'c'), std::string(255, 'm'), ADate(65535, 12, 31), -2147483647 - 1, true},
    };
    for (const std::string& symbol : {std::string("EUR"), std::string(300, 's')}) {
        // The texts one after another, as a reader's file holds them.
        std::string source;
        for (const Case& c : cases)
            source += c.code + c.memo;
        CImportBatch batch(symbol);
        std::size_t at = 0;
        for (const Case& c : cases) {
            const std::string_view code(source.data() + at, c.code.size());
            const std::string_view memo(source.data() + at + c.code.size(), c.memo.size());
            at += c.code.size() + c.memo.size();
            batch.AddEntry(code, memo, CDay{c.date.GetOrder()}, c.amount, c.debit);
        }
        std::fill(source.begin(), source.end(), '?');
        ASSERT_EQ(batch.Entries().size(), cases.size());
        std::vector<std::uint8_t> bytes;
        CLedgerFile::Write({}, bytes, batch.Entries(), symbol);
        CArchive ar{std::span<const std::uint8_t>(bytes)};
        const std::vector<CLedgerRecord> read = CLedgerFile::Read(ar);
        ASSERT_EQ(read.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const std::string memo = c.memo.substr(0, 65535);
            EXPECT_EQ(read[i].GetSymbol(), symbol) << i;
            for (const CEntryView& view : {batch.Entries()[i], read[i].GetView()}) {
                EXPECT_EQ(view.m_code, c.code) << i;
                EXPECT_EQ(view.m_memo, memo) << i;
                EXPECT_EQ(view.GetDateOrder(), c.date.GetOrder()) << i;
                EXPECT_EQ(view.m_lAmount, c.amount) << i;
                EXPECT_EQ(view.m_bDebit, c.debit) << i;
            }
        }
    }
}
