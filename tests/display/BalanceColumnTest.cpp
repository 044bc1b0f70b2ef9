/*
 * Checks the optional running balance column of the ledger view from four sides: the command and
 * its profile entry, the painted cells, the accessible table and the repainted area. The tests
 * fill the document, show a view on it and toggle the column through the same command path a menu
 * would use. Painting is then read back either as calls on a recording context or as the region a
 * spy collects from the real widget. The toggle state lives in the profile as well as in the view,
 * so a second view can stand for a restart.
 */
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfile.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CCmdUI.h"
#include "resources/ResourceIds.h"
#include "rows/CRowLayout.h"
#include "tests/display/CPaintSpy.h"
#include "tests/support/DisplayFixture.h"
#include "tests/support/CRecordingDC.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Op = CRecordingDC::Op;

class BalanceColumnTest : public DisplayFixture {
protected:
    // The order matters: the document has to be attached before OnInitialUpdate and UpdateRowSize,
    // because the row size is measured from it.
    void Show(CLedgerView& view)
    {
        view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 700, 300}, &m_top, 0xE900);
        view.SetDocument(&m_doc);
        view.OnInitialUpdate();
        view.UpdateRowSize();
    }

    static void Toggle(CLedgerView& view) { ASSERT_TRUE(view.OnCmdMsg(ID_BALANCE_COLUMN, nullptr)); }

    static bool IsChecked(CLedgerView& view)
    {
        CCmdUI ui(ID_BALANCE_COLUMN);
        // Starting from disabled makes the check on m_bEnabled meaningful: it can be true only if
        // the view's update handler enabled the item.
        ui.Enable(false);
        EXPECT_TRUE(view.OnCmdMsg(ID_BALANCE_COLUMN, &ui));
        EXPECT_TRUE(ui.m_bEnabled);
        return ui.m_bChecked;
    }

    std::string ProfileValue() const
    {
        // The default "missing" tells a value that was never written apart from a written "0".
        return CProfile::GetPrivateProfileString("Window", "UseBalanceColumn", "missing", m_app.GetProfilePath());
    }

    // The texts a paint of the first rows draws, on the recording context.
    static std::vector<CRecordingDC::Call> Texts(CLedgerView& view, int rows)
    {
        CRecordingDC dc;
        // The clip's bottom is taken as a pixel still to be painted, so one is subtracted to keep
        // the next row out. With rows 21 high and two rows asked for, the clip ends at 41, and 42
        // would bring in row 2.
        dc.SetClipBox({0, 0, view.GetRowSize().cx, rows * view.GetRowSize().cy - 1});
        view.OnDraw(&dc);
        return dc.GetCalls(Op::DrawText);
    }

    CLedgerDoc m_doc;
};

TEST_F(BalanceColumnTest, OffOnAFirstStartThenToggledCheckedAndRemembered)
{
    AddEntry(m_doc, 0, 100, false);
    CLedgerView view;
    Show(view);
    EXPECT_FALSE(IsChecked(view));
    // Showing the view and asking for its state must not write the profile; that happens on the
    // first toggle.
    EXPECT_EQ(ProfileValue(), "missing");
    const CSize without = view.GetRowSize();
    const std::size_t textsWithout = Texts(view, 1).size();

    // Three toggles end with the column shown, which the closing width comparison relies on. One
    // entry is painted, so the column adds exactly one text.
    for (bool expected : {true, false, true}) {
        Toggle(view);
        EXPECT_EQ(IsChecked(view), expected);
        EXPECT_EQ(ProfileValue(), expected ? "1" : "0");
        EXPECT_EQ(Texts(view, 1).size(), textsWithout + (expected ? 1 : 0));
        EXPECT_EQ(view.AccessibleColumnCount(), expected ? 6 : 5);
        if (!expected) {
            EXPECT_EQ(view.GetRowSize(), without);
        }
        // A new view on the same profile plays the next program start and must come up in the
        // state just stored.
        CLedgerView restarted;
        Show(restarted);
        EXPECT_EQ(IsChecked(restarted), expected);
    }
    // Wider by a gap and the widest balance a full ledger reaches.
    EXPECT_EQ(view.GetRowSize().cy, without.cy);
    EXPECT_GT(view.GetRowSize().cx, without.cx);
}

TEST_F(BalanceColumnTest, CellsFollowTheCreditColumnWithEveryDigit)
{
    // The balance passes one amount's range and then falls below zero.
    AddEntry(m_doc, 0, 2000000000, false, "DEP");
    AddEntry(m_doc, 1, 2000000000, false, "DEP");
    AddEntry(m_doc, 2, 2147483647, true, "101");
    AddEntry(m_doc, 3, 2147483647, true, "102");
    CLedgerView view;
    Show(view);
    Toggle(view);
    view.SetRowSize({1000, 21}); // the recording context's row

    const std::vector<CRecordingDC::Call> texts = Texts(view, 4);
    // Each entry yields four texts without the balance although five columns are reported, and the
    // balance makes a fifth.
    ASSERT_EQ(texts.size(), 4u * 5u);
    const char* balances[] = {"$20,000,000.00", "$40,000,000.00", "$18,525,163.53", "($2,949,672.94)"};
    // Read after the paint on purpose: OnDraw measures with the context it is given and stores the
    // gap in the document, so the value now belongs to the recording context.
    const int g = m_doc.m_cxGap;
    const int widest = static_cast<int>(std::string("($703,665,966,612.49)").size()) * CRecordingDC::kCharWidth;
    for (int row = 0; row < 4; ++row) {
        // The balance is the last text of its row, so row 2 has it at index 2 * 5 + 4 = 14.
        const CRecordingDC::Call& cell = texts[static_cast<std::size_t>(row * 5 + 4)];
        EXPECT_EQ(cell.text, balances[row]) << row;
        EXPECT_EQ(cell.rect, (CRect{1000 - g - widest, row * 21, 1000 - g, (row + 1) * 21})) << row;
        EXPECT_EQ(cell.format, CRowLayout::kRightText);
        EXPECT_EQ(cell.color, row == 3 ? RGB(255, 0, 0) : CSystemColors::GetSysColor(COLOR_WINDOWTEXT)) << row;
        EXPECT_EQ(view.AccessibleCellText(row, 5), balances[row]);
    }

    // The five columns are drawn as the shared layout draws them in the
    // rest of the row, one gap left of the balance.
    CRecordingDC reference;
    // DrawEntryRow works from the widths stored in the document, so they are measured on this
    // context first.
    CRowLayout::Measure(m_doc, &reference);
    const CRect rest{0, 0, 1000 - g - widest, 21};
    CRowLayout::DrawEntryRow(m_doc, &reference, &rest, 0);
    const auto expected = reference.GetCalls(Op::DrawText);
    ASSERT_EQ(expected.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].rect, expected[i].rect);
    }
}

TEST_F(BalanceColumnTest, ScreenReadersGetTheColumn)
{
    AddEntry(m_doc, 0, 250000, false, "DEP", "Opening balance");
    // 2500.00 less 3000.00 leaves -500.00, which is read out in parentheses.
    AddEntry(m_doc, 3, 300000, true, "101", "Rent");
    CLedgerView view;
    Show(view);
    // An empty sink takes the accessibility events that the toggle may raise; passing nullptr at
    // the end removes it again.
    CAccessibleTable::SetEventSinkForTesting([](QAccessibleEvent*) {});
    // The interface is fetched once, before the toggle, so the later count of 6 shows that it
    // reads the columns live.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.GetWidget());
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    Toggle(view);
    EXPECT_EQ(table->tableInterface()->columnCount(), 6);
    EXPECT_EQ(table->tableInterface()->columnDescription(5).toStdString(), "Balance");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 5);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "($500.00)");
    CAccessibleTable::SetEventSinkForTesting(nullptr);
}

TEST_F(BalanceColumnTest, AChangeRepaintsTheRowsWhoseBalanceChanged)
{
    // The second argument decides an entry's place. Even steps from 0 to 14 leave room for the
    // later entry at 13 to be filed between 12 and 14.
    for (int i = 0; i < 8; ++i)
        AddEntry(m_doc, 2 * i, 100 * (i + 1), i % 2 == 0, "C" + std::to_string(i));
    CLedgerView view;
    Show(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    struct Case {
        const char* m_pszName;
        bool m_bShown;
        std::function<void(CLedgerDoc&)> m_change;
        int m_nFirst;
        int m_nLast;
    };
    const auto amount = [](CLedgerDoc& d, int row, std::int32_t value) {
        d.GetItem(row)->m_amount.SetAmount(value);
        d.ItemChanged(row);
    };
    // The cases build on each other and must stay in this order. The ledger grows from 8 to 9 and
    // then 10 rows; deleting row 5 leaves 9, yet row 9 is still expected to repaint because it has
    // just become empty.
    const Case cases[] = {
        {"amount edited, column off", false, [&](CLedgerDoc& d) { amount(d, 3, 5); }, 3, 3},
        {"amount edited", true, [&](CLedgerDoc& d) { amount(d, 3, 7); }, 3, 7},
        {"memo edited", true, [](CLedgerDoc& d) { d.GetItem(3)->m_strMemo = "x"; d.ItemChanged(3); }, 3, 3},
        {"credit appended", true, [](CLedgerDoc& d) { AddEntry(d, 30, 1, false); }, 8, 8},
        {"entry filed before the last", true, [](CLedgerDoc& d) { AddEntry(d, 13, 1, false); }, 7, 9},
        {"entry deleted", true, [](CLedgerDoc& d) { d.DeleteItem(5); }, 5, 9},
        {"entry undeleted", true, [](CLedgerDoc& d) { d.UndeleteItem(); }, 5, 9},
    };
    for (const Case& c : cases) {
        if ((view.AccessibleColumnCount() == 6) != c.m_bShown)
            Toggle(view);
        // Paints whatever the toggle or the previous case left pending, so that the spy sees
        // nothing but this case's change.
        view.UpdateWindow();
        CPaintSpy spy(view.GetClientWidget());
        c.m_change(m_doc);
        view.UpdateWindow();
        const int h = view.GetRowSize().cy;
        const int w = view.GetClientRect().Width();
        // The region must match exactly, so painting too much fails as well. Rows 3 to 7 make a
        // strip that starts at 3 * h and is 5 * h high.
        EXPECT_EQ(spy.m_region, QRegion(0, c.m_nFirst * h, w, (c.m_nLast - c.m_nFirst + 1) * h)) << c.m_pszName;
    }
}

} // namespace
