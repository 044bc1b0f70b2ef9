#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "tests/model/LedgerFixture.h"
#include "tests/support/CTempHome.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class LedgerDoc : public ::testing::Test {
protected:
    LedgerDoc() { m_doc.AddView(&m_views); }
    ~LedgerDoc() override { m_doc.RemoveView(&m_views); }

    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < m_doc.GetItemCount(); ++i)
            codes.push_back(m_doc.GetItem(i)->m_strCode);
        return codes;
    }

    CTempHome m_home;
    CLedgerDoc m_doc;
    CHintRecorder m_views;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(LedgerDoc, SamplesFollowTheSettingsAtConstruction)
{
    EXPECT_EQ(m_doc.m_strSampleCode, "AB123");
    EXPECT_EQ(m_doc.m_strSampleMemo, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(m_doc.m_strSampleAmount, "($21,000,000.00)");
    ADate today;
    EXPECT_EQ(m_doc.m_strSampleDate, "12/12/" + std::to_string(today.GetYear() % 100 + 100).substr(1));
}

TEST_F(LedgerDoc, AddFilesByDateAfterEqualDatesAndHintsTheLastRow)
{
    m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "a"));
    m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "b"));
    m_doc.AddItem(MakeItem(ADate(1994, 3, 5), 100, false, "z"));
    m_views.m_hints.clear();
    m_doc.SetModifiedFlag(false);
    int at = m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "c"));
    EXPECT_EQ(at, 2);
    EXPECT_EQ(Codes(), (Names{"a", "b", "c", "z"}));
    // One exchange (rows 3 and 4), then the row the entry was appended at.
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(2, 3), CLedgerDoc::MakeHint(3, 3)}));
    EXPECT_EQ(CLedgerDoc::MakeHint(2, 3), 0x00040003);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST(LedgerDocHint, ReadsBackTheRowsItWasMadeOf)
{
    const struct {
        int first, last;
    } cases[] = {{0, 0}, {2, 3}, {0, CLedgerDoc::kMaxItems}, {CLedgerDoc::kMaxItems - 1, CLedgerDoc::kMaxItems}};
    for (const auto& c : cases) {
        const CLedgerDoc::HintRows rows = CLedgerDoc::ReadHint(CLedgerDoc::MakeHint(c.first, c.last));
        EXPECT_EQ(rows.m_nFirst, c.first) << c.first << ".." << c.last;
        EXPECT_EQ(rows.m_nLast, c.last) << c.first << ".." << c.last;
    }
}

// The total is exact whatever the order of the entries, also when a partial
// sum or the total itself lies past the range of one amount.
TEST_F(LedgerDoc, TotalIsExactInAnyOrderOfTheEntries)
{
    constexpr std::int32_t kMax = 2147483647;
    constexpr std::int32_t kMin = -kMax - 1;
    struct Entry {
        std::int32_t amount;
        bool debit;
    };
    struct Case {
        std::vector<Entry> entries; // dated one day apart, in this order
        std::int64_t total;
        const char* shown;
    };
    const Case cases[] = {
        {{{kMax, true}, {kMax, true}, {kMax, false}}, -std::int64_t{kMax}, "($21,474,836.47)"},
        {{{kMax, false}, {kMax, true}, {kMax, true}}, -std::int64_t{kMax}, "($21,474,836.47)"},
        {{{kMax, false}, {kMax, false}, {1, true}}, 2 * std::int64_t{kMax} - 1, "$42,949,672.93"},
        {{{kMax, false}, {kMax, false}}, 2 * std::int64_t{kMax}, "$42,949,672.94"},
        {{{kMax, true}, {kMax, true}, {kMax, true}}, -3 * std::int64_t{kMax}, "($64,424,509.41)"},
        {{{kMin, true}}, -std::int64_t{kMin}, "$21,474,836.48"},
        {{{kMin, false}, {kMin, false}}, 2 * std::int64_t{kMin}, "($42,949,672.96)"},
        {{{kMin, true}, {kMax, false}, {1, true}}, 2 * std::int64_t{kMax}, "$42,949,672.94"},
    };
    for (const Case& c : cases) {
        CLedgerDoc doc;
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            doc.AddItem(MakeItem(ADate(1994, 3, static_cast<std::uint8_t>(1 + i)), c.entries[i].amount,
                                 c.entries[i].debit));
        EXPECT_EQ(doc.GetTotal().GetAmount(), c.total) << c.shown;
        EXPECT_EQ(doc.GetTotal().Format(), c.shown);
    }
}

TEST_F(LedgerDoc, TotalIsCreditsLessDebits)
{
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 10000, false));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 2), 5000, false));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 3), 3000, true));
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 12000);
    m_doc.GetItem(2)->m_bDebit = 0;
    EXPECT_EQ(m_doc.ItemChanged(2), 2);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 18000);
}

TEST_F(LedgerDoc, DeleteAndUndeleteInReverseOrder)
{
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 100, false, "A"));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 2), 200, false, "B"));
    m_doc.DeleteItem(0);
    m_doc.DeleteItem(0);
    EXPECT_EQ(m_doc.GetUndeleteCount(), 2);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 0);
    EXPECT_EQ(m_doc.UndeleteItem(), 0);
    EXPECT_EQ(Codes(), (Names{"B"}));
    EXPECT_EQ(m_doc.UndeleteItem(), 0);
    EXPECT_EQ(Codes(), (Names{"A", "B"}));
    EXPECT_EQ(m_doc.UndeleteItem(), -1);
}

TEST_F(LedgerDoc, DeletingTheOnlyEntryHintsRowOne)
{
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 100, true));
    m_views.m_hints.clear();
    m_doc.DeleteItem(0);
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(0, 0)}));
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 0);
    m_doc.DeleteItem(0); // nothing there any more
    EXPECT_EQ(m_doc.GetUndeleteCount(), 1);
}

TEST_F(LedgerDoc, ChangedEntryMovesAndOutOfRangeIsRefused)
{
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 100, false, "a"));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 2), 100, false, "b"));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 3), 100, false, "c"));
    m_doc.GetItem(0)->m_date = ADate(1994, 2, 1);
    EXPECT_EQ(m_doc.ItemChanged(0), 2);
    EXPECT_EQ(Codes(), (Names{"b", "c", "a"}));
    m_doc.GetItem(2)->m_date = ADate(1993, 1, 1);
    EXPECT_EQ(m_doc.ItemChanged(2), 0);
    EXPECT_EQ(Codes(), (Names{"a", "b", "c"}));
    m_doc.SetModifiedFlag(false);
    EXPECT_EQ(m_doc.ItemChanged(-1), -1);
    EXPECT_EQ(m_doc.ItemChanged(3), -1);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(LedgerDoc, AddRefusesTheEntryPastTheFileLimit)
{
    // A full ledger, loaded rather than added one by one.
    std::vector<std::uint8_t> bytes = {'F', 'O', 'L', 'V', 0xFF, 0x7F};
    for (int i = 0; i < CLedgerDoc::kMaxItems; ++i)
        bytes.insert(bytes.end(), {0, 0, 1, 1, 0xCA, 0x07, 0, 1, 0, 0, 0, 0});
    CArchive in{std::span<const std::uint8_t>(bytes)};
    m_doc.Serialize(in);
    ASSERT_EQ(m_doc.GetItemCount(), CLedgerDoc::kMaxItems);
    auto* extra = MakeItem(ADate(1994, 1, 1), 1, false);
    EXPECT_EQ(m_doc.AddItem(extra), -1);
    delete extra;
    EXPECT_EQ(m_doc.GetItemCount(), CLedgerDoc::kMaxItems);
    m_doc.DeleteItem(0);
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 1, false));
    EXPECT_EQ(m_doc.UndeleteItem(), -1);
    EXPECT_EQ(m_doc.GetUndeleteCount(), 1);
    auto saved = SaveToBytes(m_doc);
    CLedgerDoc reloaded;
    CArchive back{std::span<const std::uint8_t>(saved)};
    reloaded.Serialize(back);
    EXPECT_EQ(reloaded.GetItemCount(), CLedgerDoc::kMaxItems);
}

TEST_F(LedgerDoc, EntryLineShowsDebitsNegative)
{
    CItem* credit = MakeItem(ADate(1994, 3, 1), 1250, false, "AB123", "Pay");
    CItem* debit = MakeItem(ADate(1994, 3, 1), 1250, true, "AB123", "Pay");
    EXPECT_EQ(CEntryLine::Build(*credit), "AB123\t3/1/94\tPay\t$12.50");
    EXPECT_EQ(CEntryLine::Build(*debit), "AB123\t3/1/94\tPay\t($12.50)");
    delete credit;
    delete debit;
}

namespace {

struct Entry {
    const char* code;
    std::uint8_t day;
};

std::vector<std::unique_ptr<CItem>> MakeItems(const std::vector<Entry>& entries)
{
    std::vector<std::unique_ptr<CItem>> items;
    for (const auto& e : entries)
        items.emplace_back(MakeItem(ADate(1994, 3, e.day), 100, e.code[0] == 'd', e.code));
    return items;
}

} // namespace

TEST_F(LedgerDoc, AddItemsFilesEachWhereAddingThemOneByOneWould)
{
    // Codes starting with "d" are debits, to check the total.
    const struct {
        std::vector<Entry> ledger;
        std::vector<Entry> batch;
        int firstChanged;
    } cases[] = {
        {{}, {{"c", 3}, {"b", 2}, {"a", 1}}, 0},
        {{{"a", 1}, {"b", 2}}, {{"x", 2}, {"y", 2}}, 2},
        {{{"a", 1}, {"b", 2}, {"c", 3}}, {{"x", 2}, {"dy", 1}, {"z", 2}}, 1},
        {{{"a", 2}, {"b", 2}}, {{"x", 1}, {"y", 1}}, 0},
        {{{"a", 1}, {"db", 2}}, {{"z", 9}, {"y", 9}, {"x", 3}}, 2},
        {{{"a", 5}, {"b", 5}}, {{"x", 5}, {"y", 1}, {"z", 5}}, 0},
    };
    for (const auto& c : cases) {
        CLedgerDoc oneByOne;
        CLedgerDoc doc;
        CHintRecorder views;
        doc.AddView(&views);
        for (auto& item : MakeItems(c.ledger))
            doc.AddItem(item.release());
        for (auto& item : MakeItems(c.ledger))
            oneByOne.AddItem(item.release());
        for (auto& item : MakeItems(c.batch))
            oneByOne.AddItem(item.release());
        doc.SetModifiedFlag(false);
        views.m_hints.clear();

        auto batch = MakeItems(c.batch);
        EXPECT_TRUE(doc.AddItems(batch));
        EXPECT_TRUE(batch.empty());
        ASSERT_EQ(doc.GetItemCount(), oneByOne.GetItemCount());
        for (int i = 0; i < doc.GetItemCount(); ++i)
            EXPECT_EQ(doc.GetItem(i)->m_strCode, oneByOne.GetItem(i)->m_strCode) << i;
        EXPECT_EQ(doc.GetTotal().GetAmount(), oneByOne.GetTotal().GetAmount());
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(c.firstChanged, doc.GetItemCount() - 1)}));
        doc.RemoveView(&views);
    }
}

TEST_F(LedgerDoc, AddItemsTakesNoneWhenTheyDoNotAllFitOrOneIsMissing)
{
    std::vector<std::uint8_t> bytes = {'F', 'O', 'L', 'V', 0xFE, 0x7F};
    for (int i = 0; i < CLedgerDoc::kMaxItems - 1; ++i)
        bytes.insert(bytes.end(), {0, 0, 1, 1, 0xCA, 0x07, 0, 1, 0, 0, 0, 0});
    CArchive in{std::span<const std::uint8_t>(bytes)};
    m_doc.Serialize(in);
    m_views.m_hints.clear();

    auto two = MakeItems({{"a", 1}, {"b", 1}});
    EXPECT_FALSE(m_doc.AddItems(two));
    std::vector<std::unique_ptr<CItem>> missing(1);
    EXPECT_FALSE(m_doc.AddItems(missing));
    EXPECT_EQ(missing.size(), 1u);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0] && two[1]);
    EXPECT_EQ(m_doc.GetItemCount(), CLedgerDoc::kMaxItems - 1);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_views.m_hints.empty());

    std::vector<std::unique_ptr<CItem>> none;
    EXPECT_TRUE(m_doc.AddItems(none));
    EXPECT_FALSE(m_doc.IsModified());
    two.pop_back();
    EXPECT_TRUE(m_doc.AddItems(two));
    EXPECT_TRUE(m_doc.IsFull());
}

TEST_F(LedgerDoc, ReleaseItemsHandsOverTheEntriesInOrderAndLeavesTheLedgerEmpty)
{
    m_doc.AddItem(MakeItem(ADate(1994, 3, 5), 100, false, "b"));
    m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 250, false, "a"));
    m_doc.DeleteItem(1);
    m_views.m_hints.clear();
    auto items = m_doc.ReleaseItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_strCode, "a");
    EXPECT_EQ(m_doc.GetItemCount(), 0);
    EXPECT_EQ(m_doc.GetUndeleteCount(), 0);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 0);
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{0}));
}
