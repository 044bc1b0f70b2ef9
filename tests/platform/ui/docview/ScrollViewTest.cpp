/*
 * Checks a scroll view through the real Qt scroll bars beneath it. SetScrollSizes takes the total,
 * page and line sizes, from which the bars get their range and steps, and ScrollToPosition moves
 * within that range. The fixture puts the view under test inside a visible top window.
 */
#include "tests/support/CRecordingDC.h"
#include "platform/ui/docview/CScrollView.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CPlainScrollView : public CScrollView {
public:
    void OnDraw(CDC*) override { ++m_nDraws; }
    int m_nDraws = 0;
};

class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest()
    {
        // Qt needs its application object before the first widget exists, so this comes before
        // both Create calls.
        CQtTestApp::Ensure();
        m_top.Create(WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
        m_view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, &m_top, 0xE900);
    }

    QScrollBar* Bar(Qt::Orientation orientation) const
    {
        auto* area = static_cast<QAbstractScrollArea*>(m_view.GetWidget());
        return orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    }

    CTempHome m_home;
    CWnd m_top;
    CPlainScrollView m_view;
};

TEST_F(ScrollViewTest, BarsFollowTheSizesBeyond16Bits)
{
    // The total width of 150 fits beside the vertical bar, so no horizontal bar appears. The
    // height of 700000 would not survive being cut to 16 bits.
    m_view.SetScrollSizes(MM_TEXT, {150, 700000}, {150, 80}, {150, 20});
    const CRect client = m_view.GetClientRect();
    EXPECT_EQ(client.Width(), 200 - Bar(Qt::Vertical)->sizeHint().width());
    EXPECT_FALSE(Bar(Qt::Horizontal)->isVisible());
    EXPECT_EQ(Bar(Qt::Vertical)->maximum(), 700000 - client.Height());
    EXPECT_EQ(Bar(Qt::Vertical)->pageStep(), 80);
    EXPECT_EQ(Bar(Qt::Vertical)->singleStep(), 20);

    // The request lies past the last position, total height less client height, and is held there.
    m_view.ScrollToPosition({0, 699990});
    EXPECT_EQ(m_view.GetScrollPosition(), (CPoint{0, 700000 - client.Height()}));
    CRecordingDC dc;
    m_view.OnPrepareDC(&dc);
    // The viewport origin is the negated scroll position, which moves the visible part of the
    // drawing to the top of the client area.
    EXPECT_EQ(dc.GetViewportOrg(), (CPoint{0, client.Height() - 700000}));
    m_view.ScrollToPosition({-5, -5});
    EXPECT_EQ(m_view.GetScrollPosition(), (CPoint{0, 0}));
}

TEST_F(ScrollViewTest, ShrinkingTheTotalPullsThePositionBack)
{
    m_view.SetScrollSizes(MM_TEXT, {150, 5000}, {150, 80}, {150, 20});
    m_view.ScrollToPosition({0, 4000});
    // The new total of 50 fits the window, leaving nothing to scroll, so the old position of 4000
    // must fall to 0.
    m_view.SetScrollSizes(MM_TEXT, {150, 50}, {150, 80}, {150, 20});
    EXPECT_EQ(m_view.GetScrollPosition(), (CPoint{0, 0}));
    EXPECT_FALSE(Bar(Qt::Vertical)->isVisible());
}

TEST_F(ScrollViewTest, WiderThanTheWindowBringsTheHorizontalBar)
{
    m_view.SetScrollSizes(MM_TEXT, {500, 50}, {200, 80}, {200, 20});
    EXPECT_TRUE(Bar(Qt::Horizontal)->isVisible());
    EXPECT_EQ(Bar(Qt::Horizontal)->maximum(), 500 - m_view.GetClientRect().Width());
    EXPECT_EQ(Bar(Qt::Horizontal)->singleStep(), 200);
}

TEST_F(ScrollViewTest, ClickGivesTheViewTheFocus)
{
    CPlainScrollView other;
    other.Create(WS_CHILD | WS_VISIBLE, {200, 0, 400, 100}, &m_top, 1);
    m_top.GetWidget()->activateWindow();
    // The other view holds the focus first; otherwise the click might prove nothing.
    other.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_top.GetWidget()));
    QTest::mouseClick(m_view.GetClientWidget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(m_view.HasFocus());
}

} // namespace
