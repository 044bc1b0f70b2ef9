/*
 * Drives an ATabletView inside a real window and checks its row arithmetic: total size, keys,
 * clicks, scrolling and painting. A probe subclass stores the arguments of each row it is told to
 * draw, so a test reads which rows a paint reached instead of comparing pixels. MakeTable comes
 * first in the tests: it creates the view, sets the row size, then the count, and gives it the
 * focus. QTest then sends keys and clicks to the widgets. The record grows with each paint, so
 * tests that look at it clear it first.
 */
#include "display/ATabletView.h"
#include "tests/support/CRecordingDC.h"
#include "tests/support/DisplayFixture.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Records which rows each paint draws.
class CProbeTablet : public ATabletView {
public:
    void DrawRow(CDC*, const CRect* pRect, int nIndex, bool bCurrent) override
    {
        // The rectangle is stored by value, so a test can read it after the draw call has ended.
        m_drawn.push_back({nIndex, *pRect, bCurrent});
    }

    struct Drawn {
        int index;
        CRect rect;
        bool current;
    };
    std::vector<Drawn> m_drawn;
};

class TabletViewTest : public DisplayFixture {
protected:
    // Rows 250 by 20 in a window 300 wide, clientHeight high: never a
    // horizontal bar.
    void MakeTable(int rows, int clientHeight = 200)
    {
        m_view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 300, clientHeight}, &m_top, 0xE900);
        m_view.SetRowSize({250, 20});
        m_view.SetRowCount(rows);
        m_view.SetFocus();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    }

    // Keys go to the view's own widget, clicks to its client widget, so x and y count from the
    // corner of the client area and not from the scrolled table's origin.
    void Key(Qt::Key key) { QTest::keyClick(m_view.GetWidget(), key); }
    void Click(int x, int y) { QTest::mouseClick(m_view.GetClientWidget(), Qt::LeftButton, {}, QPoint(x, y)); }

    CProbeTablet m_view;
};

TEST_F(TabletViewTest, RowCountsAreCheckedAndKeptBeyond16Bits)
{
    MakeTable(8);
    EXPECT_FALSE(m_view.SetRowCount(-1));
    EXPECT_EQ(m_view.GetRowCount(), 8);
    // 32,767 rows of 21 pixels are far beyond a 16-bit coordinate.
    m_view.SetRowSize({250, 21});
    EXPECT_TRUE(m_view.SetRowCount(32767));
    EXPECT_EQ(m_view.GetTotalSize(), (CSize{250, 32767 * 21}));
    // 2147483647 / 21 is 102261126, and one row more makes 2147483667 pixels, which no int holds.
    // The refused count leaves the 32767 in place.
    EXPECT_FALSE(m_view.SetRowCount(std::numeric_limits<int>::max() / 21 + 1));
    EXPECT_EQ(m_view.GetRowCount(), 32767);
}

TEST_F(TabletViewTest, ScrollSizesFollowRowsAndWindow)
{
    MakeTable(30, 205);
    const CRect client = m_view.GetClientRect();
    // The page size below rests on this height; a horizontal scroll bar would take some of it.
    ASSERT_EQ(client.Height(), 205);
    m_view.SetRowCount(30);
    EXPECT_EQ(m_view.GetTotalSize(), (CSize{250, 600}));
    // A page is the whole rows that fit: 10 of them.
    m_view.SetCurrentRow(0);
    // 205 / 20 gives 10 whole rows; the 5 pixels left for an eleventh do not count.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(m_view.GetCurrentRow(), 10);
}

TEST_F(TabletViewTest, KeysMoveTheCurrentRow)
{
    struct Case {
        int rows, from;
        Qt::Key key;
        int to;
    };
    // 10 whole rows per page.
    const std::vector<Case> cases = {
        {8, 3, Qt::Key_Up, 2},       {8, 0, Qt::Key_Up, 0},       {8, 3, Qt::Key_Down, 4},
        {8, 7, Qt::Key_Down, 7},     {8, 2, Qt::Key_PageDown, 7}, {8, 3, Qt::Key_PageUp, 0},
        {30, 15, Qt::Key_PageUp, 5}, {30, 5, Qt::Key_PageDown, 15}, {8, 5, Qt::Key_Home, 0},
        {8, 2, Qt::Key_End, 7},      {8, 4, Qt::Key_Left, 4},     {8, 4, Qt::Key_Right, 4},
        {8, 4, Qt::Key_Return, 4},
    };
    MakeTable(8);
    for (const Case& c : cases) {
        // The count goes first, since a start such as row 15 exists only once the table has 30
        // rows. Moves stop at the ends: page down from row 2 of 8 would reach 12 and gives 7.
        m_view.SetRowCount(c.rows);
        m_view.SetCurrentRow(c.from);
        ASSERT_EQ(m_view.GetCurrentRow(), c.from);
        Key(c.key);
        EXPECT_EQ(m_view.GetCurrentRow(), c.to) << c.rows << " rows, from " << c.from << ", key " << c.key;
    }
}

TEST_F(TabletViewTest, EmptyTableKeepsTheOldIndex)
{
    MakeTable(8);
    m_view.SetCurrentRow(5);
    // Row 5 is gone, so the last row left, 2, becomes current. With no rows at all there is no
    // index to fall back to, and the 2 stays.
    m_view.SetRowCount(3);
    EXPECT_EQ(m_view.GetCurrentRow(), 2);
    m_view.SetRowCount(0);
    EXPECT_EQ(m_view.GetCurrentRow(), 2);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp})
        Key(key);
    Click(10, 5);
    EXPECT_EQ(m_view.GetCurrentRow(), 2);
}

TEST_F(TabletViewTest, WindowLowerThanARowHasNoPage)
{
    // 15 / 20 gives no whole row, so the page keys move by nothing, while the arrow keys still
    // step by one.
    MakeTable(8, 15);
    m_view.SetCurrentRow(3);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(m_view.GetCurrentRow(), 3);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(m_view.GetCurrentRow(), 3);
    Key(Qt::Key_Down);
    EXPECT_EQ(m_view.GetCurrentRow(), 4);
}

TEST_F(TabletViewTest, ClickMakesTheRowUnderThePointCurrent)
{
    MakeTable(30);
    Click(150, 45);
    EXPECT_EQ(m_view.GetCurrentRow(), 2);
    m_view.ScrollToPosition({0, 100});
    // The scroll offset counts: (100 + 45) / 20 gives row 7.
    Click(5, 45);
    EXPECT_EQ(m_view.GetCurrentRow(), 7);
    // 8 rows take 160 of 200 pixels, so the offset of 100 is given up and y = 150 is row 7; with
    // the offset kept it would lie past the last row.
    m_view.SetRowCount(8); // no more scrolling
    m_view.SetCurrentRow(1);
    Click(290, 150); // right of the rows still hits one
    EXPECT_EQ(m_view.GetCurrentRow(), 7);
    m_view.SetCurrentRow(1);
    Click(5, 190); // below the last row
    EXPECT_EQ(m_view.GetCurrentRow(), 1);

    EXPECT_EQ(m_view.RowFromPoint(nullptr), -1);
    CPoint point{3, 47};
    m_view.ScrollToPosition({0, 0});
    EXPECT_EQ(m_view.RowFromPoint(&point), 2);
}

TEST_F(TabletViewTest, CurrentRowIsScrolledIntoSightWithLeastMovement)
{
    MakeTable(30);
    // Row 12 ends at 260, so a window 200 high must start at 60. It then shows rows 3 to 12, which
    // is why row 8 moves nothing.
    m_view.SetCurrentRow(12); // below: its lower edge comes to the window's
    EXPECT_EQ(m_view.GetScrollPosition().y, 13 * 20 - 200);
    m_view.SetCurrentRow(8); // wholly visible: no scrolling
    EXPECT_EQ(m_view.GetScrollPosition().y, 60);
    m_view.ScrollToPosition({0, 45});
    m_view.SetCurrentRow(2); // partly hidden above: its upper edge comes to the window's
    EXPECT_EQ(m_view.GetScrollPosition().y, 40);
    m_view.ScrollToPosition({0, 45});
    // From 45 the window ends at 245, short of the row's lower edge at 260, so it scrolls by 15.
    m_view.SetCurrentRow(12); // partly hidden below
    EXPECT_EQ(m_view.GetScrollPosition().y, 60);
}

TEST_F(TabletViewTest, LongTableScrollsToItsLastRow)
{
    MakeTable(32767);
    Key(Qt::Key_End);
    EXPECT_EQ(m_view.GetCurrentRow(), 32766);
    EXPECT_EQ(m_view.GetScrollPosition().y, 32767 * 20 - 200);
    m_view.m_drawn.clear();
    m_view.Invalidate();
    m_view.UpdateWindow();
    ASSERT_FALSE(m_view.m_drawn.empty());
    // The clip box ends exactly on the last row's lower edge, and the row starting there is drawn
    // too. A DrawRow override therefore has to expect an index equal to the row count.
    EXPECT_EQ(m_view.m_drawn.back().index, 32767);
    const auto last = std::find_if(m_view.m_drawn.begin(), m_view.m_drawn.end(),
                                   [](const auto& d) { return d.index == 32766; });
    ASSERT_NE(last, m_view.m_drawn.end());
    EXPECT_TRUE(last->current);
    EXPECT_EQ(last->rect, (CRect{0, 32766 * 20, 250, 32767 * 20}));
    Key(Qt::Key_Home);
    EXPECT_EQ(m_view.GetScrollPosition().y, 0);
}

TEST_F(TabletViewTest, PaintDrawsTheRowsOfTheClipBox)
{
    MakeTable(3);
    m_view.SetCurrentRow(1);
    CRecordingDC dc;
    dc.SetClipBox({0, 10, 300, 60}); // ends on the boundary of rows 2 and 3
    m_view.m_drawn.clear();
    m_view.OnDraw(&dc);
    std::vector<int> rows;
    std::vector<bool> current;
    for (const auto& d : m_view.m_drawn) {
        rows.push_back(d.index);
        current.push_back(d.current);
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(current, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(m_view.m_drawn[3].rect, (CRect{0, 60, 250, 80}));

    m_view.m_drawn.clear();
    // Rows without height cover no part of the clip box, so the same box now draws none.
    m_view.SetRowSize({250, 0});
    m_view.OnDraw(&dc);
    EXPECT_TRUE(m_view.m_drawn.empty());
}

TEST_F(TabletViewTest, MovingTheCurrentRowRepaintsTwoRows)
{
    MakeTable(30);
    m_view.SetCurrentRow(3);
    // Paints still due from the setup are done here, so that the record holds only what the key
    // causes.
    m_view.UpdateWindow();
    m_view.m_drawn.clear();
    Key(Qt::Key_Down);
    m_view.UpdateWindow();
    std::vector<int> rows;
    for (const auto& d : m_view.m_drawn)
        rows.push_back(d.index);
    // Rows 3 and 4; the clip box ends on the boundary of row 5.
    EXPECT_EQ(rows, (std::vector<int>{3, 4, 5}));
}

} // namespace
