/*
 * Tests how the ledger and total views present themselves to assistive technology, both as tables
 * that can be queried and as a stream of events. The fixture puts three entries in a document,
 * attaches both views to it and routes the events of CAccessibleTable through Record into the
 * global g_told. A test then acts on a view or the document, picks events out of g_told by type
 * and compares them with what the accessible interfaces report. Both views share the one sink, so
 * events are told apart by their widget, and tests that count events clear g_told just before the
 * act. Cells are known by child index, row * columns + column, from zero and without the column
 * headings.
 */
#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/window/CAccessibleTable.h"
#include "tests/support/DisplayFixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// What assistive technology is told, as (event, object, child) in order.
struct SToldEvent {
    QAccessible::Event m_type;
    // Used for comparing identity with a view's widget; it is not dereferenced here.
    QObject* m_object;
    int m_nChild;
    // Of a change of the table's model: what changed, and which rows.
    int m_nModelChange = -1;
    // Zero-based and inclusive, so one added row has the same first and last row; -1 stays in
    // events of other types.
    int m_nFirstRow = -1;
    int m_nLastRow = -1;
};
std::vector<SToldEvent> g_told;

// Copies the values out, since the event itself need not outlive the call. The cast below relies
// on Qt using QAccessibleTableModelChangeEvent for events of type TableModelChanged.
void Record(QAccessibleEvent* event)
{
    SToldEvent told{event->type(), event->object(), event->child()};
    if (event->type() == QAccessible::TableModelChanged) {
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        told.m_nModelChange = change->modelChangeType();
        told.m_nFirstRow = change->firstRow();
        told.m_nLastRow = change->lastRow();
    }
    g_told.push_back(told);
}

class AccessibilityTest : public DisplayFixture {
protected:
    AccessibilityTest()
    {
        // As when a screen reader listens.
        CAccessibleTable::SetEventSinkForTesting(Record);
        // The list is global and outlives each fixture, so events of an earlier test are dropped
        // here.
        g_told.clear();
        // The second argument is a day offset and the third an amount in cents; the flag picks the
        // column, true for the payment shown in column 3 and false for the deposit in column 4.
        // The entries go in before either view has the document, so both start with three rows'
        // worth of data.
        AddEntry(m_doc, 0, 250000, false, "DEP", "Opening balance");
        AddEntry(m_doc, 3, 120000, true, "101", "Rent");
        AddEntry(m_doc, 5, 4599, true, "102", "Groceries");
        m_ledger.Create(WS_CHILD | WS_VISIBLE, {0, 0, 700, 180}, &m_top, 0xE900);
        m_total.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER, {0, 180, 700, 200}, &m_top, 0xE901);
        m_ledger.SetDocument(&m_doc);
        m_total.SetDocument(&m_doc);
        m_ledger.OnInitialUpdate();
        m_total.OnInitialUpdate();
        m_ledger.UpdateRowSize();
    }
    ~AccessibilityTest() override
    {
        // Runs before the members are destroyed, so Record gets no events from the views being
        // torn down.
        CAccessibleTable::SetEventSinkForTesting(nullptr);
    }

    static QAccessibleInterface* Of(CWnd& wnd) { return QAccessible::queryAccessibleInterface(wnd.GetWidget()); }
    static std::string Name(QAccessibleInterface* cell)
    {
        return cell ? cell->text(QAccessible::Name).toStdString() : "(no cell)";
    }
    // Returns copies in the order told, so a result stays usable after g_told is cleared or grows.
    static std::vector<SToldEvent> Told(QAccessible::Event type)
    {
        std::vector<SToldEvent> told;
        for (const SToldEvent& e : g_told)
            if (e.m_type == type)
                told.push_back(e);
        return told;
    }

    // Declared before the views that point to it, so it is destroyed after them.
    CLedgerDoc m_doc;
    CLedgerView m_ledger;
    CLedgerTotalView m_total;
};

TEST_F(AccessibilityTest, TheLedgerIsATableOfTheCellsAsShown)
{
    QAccessibleInterface* ledger = Of(m_ledger);
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->role(), QAccessible::Table);
    EXPECT_EQ(ledger->text(QAccessible::Name), "Ledger");
    QAccessibleTableInterface* table = ledger->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 5);
    // 3 rows of 5 cells; the column headings are not children and are reached through
    // columnDescription instead.
    EXPECT_EQ(ledger->childCount(), 15);
    const char* expected[3][5] = {{"DEP", "1/1/00", "Opening balance", "", "$2,500.00"},
                                  {"101", "1/4/00", "Rent", "$1,200.00", ""},
                                  {"102", "1/6/00", "Groceries", "$45.99", ""}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(Name(cell), expected[row][column]) << row << "," << column;
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->parent(), ledger);
            EXPECT_EQ(ledger->indexOfChild(cell), row * 5 + column);
            // Compares pointers, so indexOfChild, child, cellAt and childAt must all agree on one
            // interface object per cell, not merely on equal contents.
            EXPECT_EQ(ledger->child(row * 5 + column), cell);
            // Each cell lies where it is drawn, and is found there.
            const QRect place = cell->rect();
            ASSERT_FALSE(place.isEmpty()) << row << "," << column;
            EXPECT_TRUE(ledger->rect().contains(place)) << row << "," << column;
            EXPECT_EQ(ledger->childAt(place.center().x(), place.center().y()), cell);
        }
    }
    EXPECT_EQ(table->columnDescription(2), "Memo");
    // One past the last row or column gives null rather than a neighbouring cell.
    EXPECT_EQ(table->cellAt(3, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 5), nullptr);
}

TEST_F(AccessibilityTest, TheCurrentRowIsSelectedAndFocusedAndItsMovesAreTold)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    m_ledger.GetWidget()->setFocus();
    // The focus may arrive only after events are processed, so it is waited for; clearing g_told
    // afterwards keeps this focus change out of the counts below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_ledger.GetWidget()->hasFocus(); }));
    QAccessibleInterface* ledger = Of(m_ledger);
    QAccessibleTableInterface* table = ledger->tableInterface();
    g_told.clear();

    m_ledger.SetCurrentRow(1);
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_EQ(table->selectedCellCount(), 5);
    EXPECT_TRUE(table->isRowSelected(1));
    EXPECT_FALSE(table->isRowSelected(0));
    EXPECT_TRUE(table->cellAt(1, 3)->state().selected);
    EXPECT_FALSE(table->cellAt(0, 3)->state().selected);
    // The whole row is selected, but the focus is on its first cell, child 1 * 5 + 0 = 5, which
    // the events below carry too.
    EXPECT_EQ(ledger->focusChild(), table->cellAt(1, 0));
    EXPECT_TRUE(table->cellAt(1, 0)->state().focused);

    const auto focus = Told(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].m_object, m_ledger.GetWidget());
    EXPECT_EQ(focus[0].m_nChild, 5);
    const auto selection = Told(QAccessible::Selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].m_nChild, 5);
    // The table's own events: its selection changed, its active cell moved.
    ASSERT_EQ(Told(QAccessible::SelectionWithin).size(), 1u);
    EXPECT_EQ(Told(QAccessible::SelectionWithin)[0].m_object, m_ledger.GetWidget());
    const auto active = Told(QAccessible::ActiveDescendantChanged);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].m_object, m_ledger.GetWidget());
    EXPECT_EQ(active[0].m_nChild, 5);

    // The same row again tells nothing.
    g_told.clear();
    m_ledger.SetCurrentRow(1);
    EXPECT_TRUE(g_told.empty());
}

// The focus coming back to the table (as when a dialog closes) is told for
// the current row's cell as well, after the table's own focus event.
TEST_F(AccessibilityTest, TheFocusReachingTheTableIsToldForTheCurrentCell)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    m_ledger.SetCurrentRow(2);
    m_total.GetWidget()->setFocusPolicy(Qt::StrongFocus);
    // The total pane is created with WS_DISABLED, and a disabled widget cannot take the focus away
    // from the ledger.
    m_total.GetWidget()->setEnabled(true);
    m_total.GetWidget()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_total.GetWidget()->hasFocus(); }));
    // Lets events still pending from the move be delivered before the list is cleared, so they are
    // not counted with the focus coming back.
    QCoreApplication::processEvents();
    g_told.clear();

    m_ledger.GetWidget()->setFocus();
    // Waits for the told event rather than for hasFocus, which can be true before the cell's event
    // has been sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Told(QAccessible::Focus).empty(); }));
    const auto focus = Told(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].m_object, m_ledger.GetWidget());
    // First cell of current row 2: 2 * 5 + 0 = 10.
    EXPECT_EQ(focus[0].m_nChild, 10);
}

// A row added or removed is told as the table's rows changing and as each of
// its cells coming or going; a cell going is told while it can be named.
TEST_F(AccessibilityTest, RowsAddedAndRemovedAreToldWithTheirCells)
{
    QAccessibleInterface* ledger = Of(m_ledger);
    g_told.clear();
    // The new entry becomes row 3, so its cells are children 3 * 5 = 15 to 19.
    AddEntry(m_doc, 9, 1250, true, "ATM", "Cash");
    const auto inserted = Told(QAccessible::TableModelChanged);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].m_nModelChange, QAccessibleTableModelChangeEvent::RowsInserted);
    EXPECT_EQ(inserted[0].m_nFirstRow, 3);
    EXPECT_EQ(inserted[0].m_nLastRow, 3);
    std::vector<int> created;
    for (const SToldEvent& e : Told(QAccessible::ObjectCreated))
        created.push_back(e.m_nChild);
    EXPECT_EQ(created, (std::vector<int>{15, 16, 17, 18, 19}));
    EXPECT_EQ(ledger->childCount(), 20);

    g_told.clear();
    std::vector<std::string> named;
    // Looks each cell up while its event is being delivered, because afterwards the row is gone.
    // The lambda holds references to locals, so Record is put back right after the deletion.
    CAccessibleTable::SetEventSinkForTesting([&](QAccessibleEvent* event) {
        Record(event);
        if (event->type() == QAccessible::ObjectDestroyed) {
            QAccessibleInterface* cell = ledger->child(event->child());
            named.push_back(cell && cell->isValid() ? "valid" : "gone");
        }
    });
    m_doc.DeleteItem(0);
    CAccessibleTable::SetEventSinkForTesting(Record);
    const auto removed = Told(QAccessible::TableModelChanged);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].m_nModelChange, QAccessibleTableModelChangeEvent::RowsRemoved);
    // Entry 0 is deleted, yet the last row is told as removed: the later entries move up one row,
    // leaving row 3 without an entry. The check of row 0 below sees "Rent" in its new place.
    EXPECT_EQ(removed[0].m_nFirstRow, 3);
    EXPECT_EQ(removed[0].m_nLastRow, 3);
    std::vector<int> destroyed;
    for (const SToldEvent& e : Told(QAccessible::ObjectDestroyed))
        destroyed.push_back(e.m_nChild);
    EXPECT_EQ(destroyed, (std::vector<int>{15, 16, 17, 18, 19}));
    EXPECT_EQ(named, std::vector<std::string>(5, "valid"));
    EXPECT_EQ(ledger->childCount(), 15);
    EXPECT_EQ(Name(ledger->tableInterface()->cellAt(0, 2)), "Rent");
}

TEST_F(AccessibilityTest, AChangedEntryAndANewOneAreTold)
{
    QAccessibleTableInterface* table = Of(m_ledger)->tableInterface();
    ASSERT_EQ(Name(table->cellAt(1, 2)), "Rent");
    g_told.clear();

    m_doc.GetItem(1)->m_strMemo = "Rent for March";
    // The memo is written straight into the item, so this call is what lets the views know. All
    // five cells of row 1 are told as renamed, children 5 to 9, though just the memo differs.
    m_doc.ItemChanged(1);
    EXPECT_EQ(Name(table->cellAt(1, 2)), "Rent for March");
    std::vector<int> cells;
    for (const SToldEvent& e : Told(QAccessible::NameChanged))
        if (e.m_object == m_ledger.GetWidget())
            cells.push_back(e.m_nChild);
    EXPECT_EQ(cells, (std::vector<int>{5, 6, 7, 8, 9}));
    // The total is told when it changes, and only then.
    const auto totalTold = [this] {
        // Child 1 is the amount, row 0 * 2 + column 1, beside the "Total:" caption at child 0.
        for (const SToldEvent& e : Told(QAccessible::NameChanged))
            if (e.m_object == m_total.GetWidget() && e.m_nChild == 1)
                return true;
        return false;
    };
    // A new memo leaves the sum as it was; the payment added below changes it.
    EXPECT_FALSE(totalTold());

    g_told.clear();
    AddEntry(m_doc, 9, 1250, true, "ATM", "Cash");
    EXPECT_FALSE(Told(QAccessible::TableModelChanged).empty());
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(Name(table->cellAt(3, 2)), "Cash");
    EXPECT_TRUE(totalTold());
}

TEST_F(AccessibilityTest, TheTotalPaneIsATableOfOneRow)
{
    QAccessibleInterface* total = Of(m_total);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->role(), QAccessible::Table);
    EXPECT_EQ(total->text(QAccessible::Name), "Total");
    QAccessibleTableInterface* table = total->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(Name(table->cellAt(0, 0)), "Total:");
    // 2,500.00 - 1,200.00 - 45.99 = 1,254.01.
    EXPECT_EQ(Name(table->cellAt(0, 1)), "$1,254.01");
    EXPECT_TRUE(table->selectedRows().isEmpty());

    AddEntry(m_doc, 9, 300000, true, "ATM", "Cash");
    // 1,254.01 - 3,000.00 = -1,745.99; a negative total is shown in parentheses without a minus
    // sign.
    EXPECT_EQ(Name(table->cellAt(0, 1)), "($1,745.99)");
}

} // namespace
