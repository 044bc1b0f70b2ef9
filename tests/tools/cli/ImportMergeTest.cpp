#include "model/CLedgerDoc.h"
#include "model/CLedgerRecord.h"
#include "tests/support/CTempHome.h"
#include "tools/cli/CCliImport.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    const char* code;
    std::uint8_t day;
};

std::unique_ptr<CItem> MakeItem(const Entry& e)
{
    auto item = std::make_unique<CItem>(ADate(1994, 3, e.day), AMoney(100, "$"));
    item->m_strCode = e.code;
    item->m_bDebit = e.code[0] == 'd';
    return item;
}

// The entries' records, stored in bytes that out keeps in place.
std::vector<CLedgerRecord> Records(const std::vector<Entry>& entries, std::vector<std::uint8_t>& out)
{
    out.resize(64 * entries.size());
    std::vector<CLedgerRecord> records;
    std::uint8_t* at = out.data();
    for (const Entry& e : entries) {
        const std::unique_ptr<CItem> item = MakeItem(e);
        const CEntryView view = item->GetView();
        records.push_back(CLedgerRecord::Store(at, view, "$"));
        at += CLedgerRecord::StoredSize(view, "$");
    }
    return records;
}

} // namespace

// Codes starting with "d" are debits.
TEST(ImportMerge, FilesEachEntryWhereAddingThemOneByOneWould)
{
    CTempHome home;
    const struct {
        std::vector<Entry> ledger;
        std::vector<Entry> batch;
    } cases[] = {
        {{}, {{"c", 3}, {"b", 2}, {"a", 1}}},
        {{{"a", 1}, {"b", 2}}, {{"x", 2}, {"y", 2}}},
        {{{"a", 1}, {"b", 2}, {"c", 3}}, {{"x", 2}, {"dy", 1}, {"z", 2}}},
        {{{"a", 2}, {"b", 2}}, {{"x", 1}, {"y", 1}}},
        {{{"a", 1}, {"db", 2}}, {{"z", 9}, {"y", 9}, {"x", 3}}},
        {{{"a", 5}, {"b", 5}}, {{"x", 5}, {"y", 1}, {"z", 5}}},
    };
    for (const auto& c : cases) {
        CLedgerDoc oneByOne;
        for (const Entry& e : c.ledger)
            oneByOne.AddItem(MakeItem(e).release());
        for (const Entry& e : c.batch)
            oneByOne.AddItem(MakeItem(e).release());

        std::vector<std::uint8_t> ledgerBytes;
        std::vector<std::uint8_t> batchBytes;
        const auto merged = CCliImport::Merge(Records(c.ledger, ledgerBytes), Records(c.batch, batchBytes));
        ASSERT_TRUE(merged);
        ASSERT_EQ(static_cast<int>(merged->size()), oneByOne.GetItemCount());
        for (int i = 0; i < oneByOne.GetItemCount(); ++i) {
            EXPECT_EQ((*merged)[i].GetCode(), oneByOne.GetItem(i)->m_strCode) << i;
            EXPECT_EQ((*merged)[i].IsDebit(), oneByOne.GetItem(i)->m_bDebit != 0) << i;
        }
    }
}

TEST(ImportMerge, TakesNothingWhenTheLedgerWouldHoldTooMany)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes;
    const std::vector<CLedgerRecord> ledger(CLedgerDoc::kMaxItems - 1, Records({{"a", 1}}, bytes)[0]);
    std::vector<std::uint8_t> batchBytes;
    EXPECT_FALSE(CCliImport::Merge(ledger, Records({{"x", 2}, {"y", 3}}, batchBytes)));
    const auto full = CCliImport::Merge(ledger, Records({{"x", 2}}, batchBytes));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), static_cast<std::size_t>(CLedgerDoc::kMaxItems));
}
