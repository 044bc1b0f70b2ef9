/*
 * Holds the ledger document to its rules for order, totals, undo and what it tells its views.
 * Tests add, change, delete and restore entries, then look at the row returned, the order of the
 * codes, the exact total and the hints a recording view has collected. Adding an entry hands it to
 * the document, while a refused one stays with the caller. An entry edited in place must be
 * reported through ItemChanged, which files it again by date. Hints and the modified flag build up
 * during set-up, so tests clear them before the step they judge.
 */
#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "tests/model/LedgerFixture.h"
#include "tests/support/CTempHome.h"

#include <fstream>
#include <tuple>
#include <gtest/gtest.h>

namespace {

class LedgerDoc : public ::testing::Test {
protected:
    LedgerDoc() { m_doc.AddView(&m_views); }
    // The recorder is declared after the document and so is destroyed before it; it must be taken
    // off the list here, while both are still alive.
    ~LedgerDoc() override { m_doc.RemoveView(&m_views); }

    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < m_doc.GetItemCount(); ++i)
            codes.push_back(m_doc.GetItem(i)->m_strCode);
        return codes;
    }

    // Declared first so that the temporary settings are in place when the document is constructed
    // and outlast it.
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
    // Adding 100 and dropping the first digit keeps a leading zero: for 2005, 5 + 100 is "105",
    // which gives "05".
    EXPECT_EQ(m_doc.m_strSampleDate, "12/12/" + std::to_string(today.GetYear() % 100 + 100).substr(1));
}

TEST_F(LedgerDoc, AddFilesByDateAfterEqualDatesAndHintsTheLastRow)
{
    m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "a"));
    m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "b"));
    m_doc.AddItem(MakeItem(ADate(1994, 3, 5), 100, false, "z"));
    // The three additions above sent hints and set the flag as well; both are reset so that the
    // checks see the fourth addition alone.
    m_views.m_hints.clear();
    m_doc.SetModifiedFlag(false);
    int at = m_doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "c"));
    EXPECT_EQ(at, 2);
    EXPECT_EQ(Codes(), (Names{"a", "b", "c", "z"}));
    // One exchange (rows 3 and 4), then the row the entry was appended at.
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(2, 3), CLedgerDoc::MakeHint(3, 3)}));
    // Both rows are stored one-based, the last in the high half and the first in the low half:
    // rows 2 and 3 become 4 and 3.
    EXPECT_EQ(CLedgerDoc::MakeHint(2, 3), 0x00040003);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(LedgerDoc, AddItemsFilesThemAsAddItemWouldInOneChange)
{
    const auto fill = [](CLedgerDoc& doc) {
        doc.AddItem(MakeItem(ADate(1994, 3, 1), 100, false, "a"));
        doc.AddItem(MakeItem(ADate(1994, 3, 3), 200, true, "b"));
        doc.AddItem(MakeItem(ADate(1994, 3, 5), 300, false, "c"));
    };
    fill(m_doc);
    m_doc.SetModifiedFlag(false);
    m_views.m_hints.clear();
    // Out of date order, two on one day and one on a day already held.
    const std::vector<std::tuple<ADate, std::int32_t, const char*>> incoming = {
        {ADate(1994, 3, 6), 1, "x"}, {ADate(1994, 3, 3), 2, "y"}, {ADate(1994, 3, 6), 3, "z"}};
    // Each document owns its entries, so every incoming entry is made twice, once for the batch
    // and once for the single additions.
    std::vector<std::unique_ptr<CItem>> items;
    CLedgerDoc oneByOne;
    fill(oneByOne);
    for (const auto& [date, amount, code] : incoming) {
        items.emplace_back(MakeItem(date, amount, false, code));
        oneByOne.AddItem(MakeItem(date, amount, false, code));
    }
    // The result is the first row that changed: "y" lands at row 2, behind "b" of the same day.
    // The vector is emptied because its entries now belong to the document.
    EXPECT_EQ(m_doc.AddItems(items), 2);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(Codes(), (Names{"a", "b", "y", "c", "x", "z"}));
    for (int i = 0; i < oneByOne.GetItemCount(); ++i)
        EXPECT_EQ(m_doc.GetItem(i)->m_strCode, oneByOne.GetItem(i)->m_strCode);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 100 - 200 + 300 + 6);
    // A single hint covers everything from the first new row to the last row, 5, instead of one
    // hint for each entry moved.
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(2, 5)}));
    EXPECT_TRUE(m_doc.IsModified());

    // More than the ledger holds: nothing taken, nothing told.
    m_doc.SetModifiedFlag(false);
    m_views.m_hints.clear();
    std::vector<std::unique_ptr<CItem>> many;
    // Six entries are held, so kMaxItems - 5 more is exactly one too many. The batch is refused
    // whole, with the vector left intact; after one is taken off, the rest fill the ledger to its
    // limit.
    for (int i = 0; i < CLedgerDoc::kMaxItems - 5; ++i)
        many.emplace_back(MakeItem(ADate(1994, 4, 1), 1, false));
    EXPECT_EQ(m_doc.AddItems(many), -1);
    EXPECT_EQ(many.size(), static_cast<std::size_t>(CLedgerDoc::kMaxItems - 5));
    EXPECT_EQ(m_doc.GetItemCount(), 6);
    EXPECT_TRUE(m_views.m_hints.empty());
    EXPECT_FALSE(m_doc.IsModified());
    many.pop_back();
    EXPECT_EQ(m_doc.AddItems(many), 6);
    EXPECT_TRUE(m_doc.IsFull());
}

TEST(LedgerDocHint, ReadsBackTheRowsItWasMadeOf)
{
    const struct {
        int first, last;
    } cases[] = {{0, 0}, {2, 3}, {0, CLedgerDoc::kMaxItems}, {CLedgerDoc::kMaxItems - 1, CLedgerDoc::kMaxItems}};
    // The largest rows matter because the last row goes into the high half, where a one-based
    // number of 0x8000 or more would set the sign bit of the hint.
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
    // A debit is subtracted, so a debit of kMin adds 2147483648. In the last case that plus kMax
    // less 1 gives 4294967294, twice kMax. In the first case the sum passes -4294967294 before the
    // credit brings it back into range, so a 32-bit running sum would not do.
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
        // The dates rise by a day with each entry, so filing by date keeps them in the order of
        // the table.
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
    // Turning the 3000 debit into a credit moves the total by twice its amount, from 12000 to
    // 18000. The date is unchanged, so the entry keeps row 2.
    m_doc.GetItem(2)->m_bDebit = 0;
    EXPECT_EQ(m_doc.ItemChanged(2), 2);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 18000);
}

TEST_F(LedgerDoc, DeleteAndUndeleteInReverseOrder)
{
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 100, false, "A"));
    m_doc.AddItem(MakeItem(ADate(1994, 1, 2), 200, false, "B"));
    m_doc.DeleteItem(0);
    // With "A" gone, "B" has moved up to row 0, so the same index deletes the second entry.
    m_doc.DeleteItem(0);
    EXPECT_EQ(m_doc.GetUndeleteCount(), 2);
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 0);
    // The entry deleted last comes back first, and each returns to its place by date: "A" goes in
    // ahead of "B". With nothing left to restore the result is -1.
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
    // The ledger is empty by now, yet the hint still names row 0 so that a view can redraw the
    // line that went away.
    EXPECT_EQ(m_views.m_hints, (std::vector<std::int32_t>{CLedgerDoc::MakeHint(0, 0)}));
    EXPECT_EQ(m_doc.GetTotal().GetAmount(), 0);
    // A row that does not exist is ignored and must not add to the undelete list.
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
    // A refused row changes nothing, so the modified flag has to stay clear.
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
    // Braces are needed here: with parentheses the line would declare a function. The span only
    // refers to the bytes, which must outlive the archive.
    CArchive in{std::span<const std::uint8_t>(bytes)};
    m_doc.Serialize(in);
    ASSERT_EQ(m_doc.GetItemCount(), CLedgerDoc::kMaxItems);
    auto* extra = MakeItem(ADate(1994, 1, 1), 1, false);
    EXPECT_EQ(m_doc.AddItem(extra), -1);
    // The refused entry was not taken over, so the test still owns it.
    delete extra;
    EXPECT_EQ(m_doc.GetItemCount(), CLedgerDoc::kMaxItems);
    m_doc.DeleteItem(0);
    m_doc.AddItem(MakeItem(ADate(1994, 1, 1), 1, false));
    // The freed place has been filled again, so there is no room to restore the entry. It stays on
    // the undelete list instead of being lost.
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
    // These entries are never given to a document, so the test deletes them itself. They differ
    // only in the debit flag; the stored amount is positive in both.
    CItem* credit = MakeItem(ADate(1994, 3, 1), 1250, false, "AB123", "Pay");
    CItem* debit = MakeItem(ADate(1994, 3, 1), 1250, true, "AB123", "Pay");
    EXPECT_EQ(CEntryLine::Build(*credit), "AB123\t3/1/94\tPay\t$12.50");
    EXPECT_EQ(CEntryLine::Build(*debit), "AB123\t3/1/94\tPay\t($12.50)");
    delete credit;
    delete debit;
}

