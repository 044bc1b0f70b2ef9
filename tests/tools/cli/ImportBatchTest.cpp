#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"
#include "tools/cli/CImportBatch.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A batch keeps each entry as the record of its stored form: the record
// gives back the fields it was given, a text cut only where the file form
// cuts it, and reads back from a ledger file as it stands (the entries are
// in date order, which the file's reader puts them in).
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
        CImportBatch batch(symbol);
        for (const Case& c : cases)
            batch.AddEntry(c.code, c.memo, c.date, c.amount, c.debit);
        ASSERT_EQ(batch.Entries().size(), cases.size());
        std::vector<std::uint8_t> bytes;
        CLedgerFile::Write(batch.Entries(), bytes);
        CArchive ar{std::span<const std::uint8_t>(bytes)};
        const std::vector<CLedgerRecord> read = CLedgerFile::Read(ar);
        ASSERT_EQ(read.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const std::string memo = c.memo.substr(0, 65535);
            for (const CLedgerRecord& entry : {batch.Entries()[i], read[i]}) {
                EXPECT_EQ(entry.GetCode(), c.code) << i;
                EXPECT_EQ(entry.GetMemo(), memo) << i;
                EXPECT_EQ(entry.GetSymbol(), symbol) << i;
                EXPECT_EQ(entry.GetDateOrder(), c.date.GetOrder()) << i;
                EXPECT_EQ(entry.GetAmount(), c.amount) << i;
                EXPECT_EQ(entry.IsDebit(), c.debit) << i;
            }
        }
    }
}
