/*
 * Checks that merging a batch into stored ledger records gives the same bytes as adding its
 * entries one at a time to a document. Each case takes both routes from the same literals:
 * CLedgerDoc serializes one result, while CCliImport::Order sorts the batch and CLedgerFile::Write
 * combines it with the records for the other. A second test covers the limit on entries, which
 * Order checks before it sorts.
 */
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "model/CLedgerRecord.h"
#include "platform/core/CArchive.h"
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

// The entries' records, stored in bytes that out keeps, and read in place.
std::vector<CLedgerRecord> Records(const std::vector<Entry>& entries, std::vector<std::uint8_t>& out)
{
    CArchive stored(out);
    for (const Entry& e : entries)
        CLedgerRecord::Write(stored, MakeItem(e)->GetView(), "$");
    // Reading starts only after the last write: growing out could move the bytes that the records
    // refer to.
    CArchive in{std::span<const std::uint8_t>(out)};
    std::vector<CLedgerRecord> records;
    for (std::size_t i = 0; i < entries.size(); ++i)
        records.push_back(CLedgerRecord::Read(in));
    return records;
}

// The entries as an import batch keeps them; their codes are literals.
std::vector<CEntryView> Incoming(const std::vector<Entry>& entries)
{
    std::vector<CEntryView> incoming;
    for (const Entry& e : entries)
        incoming.emplace_back(CEntryView{e.code, "", 1994, 3, e.day, 100, e.code[0] == 'd'});
    return incoming;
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
        const std::vector<CLedgerRecord> ledger = Records(c.ledger, ledgerBytes);
        std::vector<CEntryView> incoming = Incoming(c.batch);
        // Order sorts by date and keeps the batch's own order within a day: x on 2, dy on 1, z on
        // 2 becomes dy, x, z. Write then needs that order to place them among the ledger's
        // records.
        ASSERT_TRUE(CCliImport::Order(ledger, incoming));
        std::vector<std::uint8_t> saved;
        CLedgerFile::Write(ledger, saved, incoming, "$");
        std::vector<std::uint8_t> expected;
        CArchive ar(expected);
        oneByOne.Serialize(ar);
        EXPECT_EQ(saved, expected);
    }
}

TEST(ImportMerge, TakesNothingWhenTheLedgerWouldHoldTooMany)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes;
    // One short of the limit, so two more entries exceed it by one. The copies still refer to
    // bytes, which must outlive them.
    const std::vector<CLedgerRecord> ledger(CLedgerDoc::kMaxItems - 1, Records({{"a", 1}}, bytes)[0]);
    std::vector<CEntryView> two = Incoming({{"y", 3}, {"x", 2}});
    EXPECT_FALSE(CCliImport::Order(ledger, two));
    // Still y, the later date, in front: a refusal leaves the batch unsorted.
    EXPECT_EQ(two[0].m_code, "y");
    std::vector<CEntryView> one = Incoming({{"x", 2}});
    EXPECT_TRUE(CCliImport::Order(ledger, one));
}
