/*
 * Tests the running balance cache against plain sums over the ledger. A watcher registers with the
 * document as a view does, passes each change on to the cache and records two sets of rows: those
 * the change hint names and those the cache returns in addition. Tests read the balances, make a
 * change and read them again, then compare values and rows. Reading matters, because sums are
 * formed when a row is asked for and a change merely marks where they stop being valid.
 */
#include "display/CRunningBalance.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CDocumentObserver.h"
#include "tests/support/CLedgerFill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Stands where the ledger view stands: told of every change as it happens,
// it keeps the balances and gathers the rows each change names or returns.
class CBalanceWatcher : public CDocumentObserver {
public:
    // The document keeps a pointer to this object until the destructor takes it out again, so the
    // watcher must not outlive the document.
    explicit CBalanceWatcher(CLedgerDoc& doc)
        : m_doc(doc)
    {
        doc.AddView(this);
    }
    ~CBalanceWatcher() { m_doc.RemoveView(this); }

    void OnDocumentChanged(std::int32_t hint) override
    {
        // Hint 0 names no rows and means the whole ledger may differ, so the cached sums are
        // dropped.
        if (hint == 0) {
            m_balance.Reset();
            m_bWhole = true;
            return;
        }
        const auto [first, last] = CLedgerDoc::ReadHint(hint);
        // Both ends of the range are included.
        for (int row = first; row <= last; ++row)
            m_hinted.insert(row);
        // Must run for each change, since this is how the cache learns from which row on its sums
        // are stale. A returned range whose last row lies before its first adds nothing below.
        const CRunningBalance::Rows rows = m_balance.OnChange(m_doc, first, last);
        for (int row = rows.m_nFirst; row <= rows.m_nLast; ++row)
            m_returned.insert(row);
    }

    // Every balance, read as a screen showing the whole ledger reads them.
    std::vector<std::int64_t> Read() const
    {
        std::vector<std::int64_t> balances;
        // Reading extends the cached sums even though this method is const.
        for (int row = 0; row < m_doc.GetItemCount(); ++row)
            balances.push_back(m_balance.At(m_doc, row));
        return balances;
    }

    // Forgets the recorded rows but leaves the cache filled, so the next change meets balances
    // that have already been read.
    void Clear()
    {
        m_hinted.clear();
        m_returned.clear();
        m_bWhole = false;
    }

    CLedgerDoc& m_doc;
    CRunningBalance m_balance;
    std::set<int> m_hinted;
    std::set<int> m_returned;
    bool m_bWhole = false;
};

// The plain sums the cache must agree with.
std::vector<std::int64_t> Reference(const CLedgerDoc& doc)
{
    std::vector<std::int64_t> balances;
    std::int64_t sum = 0;
    for (int row = 0; row < doc.GetItemCount(); ++row)
        balances.push_back(sum += doc.GetItem(row)->GetSignedAmount());
    return balances;
}

// The tests hand the new item straight to AddItem and never delete it themselves.
CItem* MakeItem(int day, std::int32_t amount, bool debit, const std::string& code)
{
    auto* item = new CItem;
    item->m_date = ADate(1994, 3, static_cast<std::uint8_t>(day));
    item->m_amount.SetAmount(amount);
    item->m_bDebit = debit ? 1 : 0;
    item->m_strCode = code;
    return item;
}

// The item is changed in place first and reported afterwards under its old row, even when a new
// date makes it move.
void Edit(CLedgerDoc& doc, int row, const std::function<void(CItem&)>& change)
{
    change(*doc.GetItem(row));
    doc.ItemChanged(row);
}

class RunningBalanceTest : public ::testing::Test {
protected:
    RunningBalanceTest()
    {
        // Ten entries on days 1 to 10 of March, credits and debits in turn.
        CLedgerFill::Load(m_doc, 10, [](CItem& item, int i) {
            item.m_date = ADate(1994, 3, static_cast<std::uint8_t>(i + 1));
            item.m_amount.SetAmount(100 * (i + 1));
            // Odd rows are debits, so the balances run 100, -100, 200, -200 and so on down to -500
            // in row 9.
            item.m_bDebit = i % 2;
            item.m_strCode = "E" + std::to_string(i);
        });
    }

    CLedgerDoc m_doc;
};

TEST_F(RunningBalanceTest, EachChangeNamesExactlyTheRowsWhoseBalanceChanged)
{
    struct Case {
        const char* m_pszName;
        std::function<void(CLedgerDoc&)> m_change;
    };
    // The cases share one document and each starts from what the previous one left, so the row
    // numbers depend on this order.
    const Case cases[] = {
        {"credit appended", [](CLedgerDoc& d) { d.AddItem(MakeItem(20, 500, false, "N")); }},
        {"debit filed in the middle", [](CLedgerDoc& d) { d.AddItem(MakeItem(4, 250, true, "M")); }},
        {"first row deleted", [](CLedgerDoc& d) { d.DeleteItem(0); }},
        {"middle row deleted and undeleted", [](CLedgerDoc& d) { d.DeleteItem(5); d.UndeleteItem(); }},
        {"memo edited", [](CLedgerDoc& d) { Edit(d, 3, [](CItem& i) { i.m_strMemo = "rent"; }); }},
        {"amount edited in place", [](CLedgerDoc& d) { Edit(d, 2, [](CItem& i) { i.m_amount.SetAmount(7); }); }},
        {"debit made a credit", [](CLedgerDoc& d) { Edit(d, 7, [](CItem& i) { i.m_bDebit = 0; }); }},
        {"amount and date edited, moving later",
         [](CLedgerDoc& d) { Edit(d, 1, [](CItem& i) { i.m_amount.SetAmount(9); i.m_date = ADate(1994, 3, 8); }); }},
        {"date edited, moving earlier",
         [](CLedgerDoc& d) { Edit(d, 8, [](CItem& i) { i.m_date = ADate(1994, 2, 1); }); }},
    };
    for (const Case& c : cases) {
        CBalanceWatcher watcher(m_doc);
        // Fills the cache before the change; without a prior read there would be no known balances
        // to invalidate.
        std::vector<std::int64_t> before = watcher.Read();
        watcher.Clear();
        c.m_change(m_doc);
        const std::vector<std::int64_t> after = watcher.Read();
        ASSERT_EQ(after, Reference(m_doc)) << c.m_pszName;
        // A row that did not exist before gets INT64_MIN, which no balance here reaches, and so
        // counts as changed. After a deletion the surplus old rows are cut off.
        before.resize(after.size(), INT64_MIN);
        for (int row = 0; row < static_cast<int>(after.size()); ++row) {
            const bool changed = before[static_cast<std::size_t>(row)] != after[static_cast<std::size_t>(row)];
            const bool named = watcher.m_hinted.count(row) > 0;
            const bool returned = watcher.m_returned.count(row) > 0;
            // A changed row must be reported one way or the other, or a screen would keep showing
            // its old balance.
            EXPECT_TRUE(!changed || named || returned) << c.m_pszName << ": row " << row << " changed unnamed";
            // Rows the cache returns must really have changed. Named rows are not held to this,
            // since a memo edit names its row while the balance stays the same.
            EXPECT_TRUE(!returned || changed) << c.m_pszName << ": row " << row << " returned unchanged";
        }
    }
}

TEST_F(RunningBalanceTest, ARowReadLaterIsSummedFromTheFirstChange)
{
    CBalanceWatcher watcher(m_doc);
    // Nothing read yet: changes only lower the mark, and reading sums on.
    m_doc.AddItem(MakeItem(2, 1000, true, "A"));
    Edit(m_doc, 9, [](CItem& i) { i.m_amount.SetAmount(1); });
    // Row 10 is read first, so every row before it has to be summed on the way. The total of -500
    // drops by the debit of 1000 and by 899 for the credit cut from 900 to 1, giving -2399.
    EXPECT_EQ(watcher.m_balance.At(m_doc, 10), Reference(m_doc)[10]);
    EXPECT_EQ(watcher.Read(), Reference(m_doc));

    m_doc.DeleteContents();
    CLedgerFill::Load(m_doc, 3, [](CItem& item, int i) {
        item.m_date = ADate(1994, 4, static_cast<std::uint8_t>(i + 1));
        item.m_amount.SetAmount(1);
        item.m_bDebit = 0;
    });
    // Replacing the contents must arrive as hint 0, otherwise sums of the old entries could
    // survive.
    EXPECT_TRUE(watcher.m_bWhole);
    EXPECT_EQ(watcher.Read(), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RunningBalanceTest, BalancesPastOneAmountsRangeAreKeptWhole)
{
    m_doc.DeleteContents();
    CLedgerFill::Load(m_doc, 3, [](CItem& item, int i) {
        item.m_date = ADate(1994, 3, static_cast<std::uint8_t>(i + 1));
        item.m_amount.SetAmount(INT32_MAX);
        item.m_bDebit = 1;
    });
    CBalanceWatcher watcher(m_doc);
    // The second sum is already below the smallest 32-bit value, so a narrower cache would wrap
    // here.
    EXPECT_EQ(watcher.Read(), (std::vector<std::int64_t>{-2147483647LL, -4294967294LL, -6442450941LL}));
}

} // namespace
