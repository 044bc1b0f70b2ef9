/*
 * Exercises the ledger view as a whole: its split colouring setting, what it paints, how wide its
 * rows are, how it scrolls and how it follows the document. Exact drawing is checked on a
 * recording context with a fixed row size, while scrolling and repainting are checked on the shown
 * widget, through a grabbed image or the region a paint spy collects. Widget tests wait until the
 * window is exposed and call UpdateWindow, since paints would otherwise still be pending when they
 * are examined. The document is shared by the fixture's helpers and is changed directly to see the
 * view react.
 */
#include "display/CLedgerView.h"
#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfile.h"
#include "platform/ui/window/CClientDC.h"
#include "platform/ui/desktop/CClipboard.h"
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/window/CCmdUI.h"
#include "tests/support/CRecordingDC.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "resources/ResourceIds.h"
#include "tests/display/CPaintSpy.h"
#include "tests/support/DisplayFixture.h"
#include "tests/support/CLedgerFill.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QScrollBar>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Op = CRecordingDC::Op;

class LedgerViewTest : public DisplayFixture {
protected:
    // Entry i lands in row i because the ordering argument rises with it. Even rows are debits,
    // and the amounts differ from row to row.
    void Fill(int entries)
    {
        for (int i = 0; i < entries; ++i)
            AddEntry(m_doc, i, 100 * (i + 1), i % 2 == 0, "C" + std::to_string(i), "Memo " + std::to_string(i));
    }

    // Attaches the document before the first update, so that UpdateRowSize has something to
    // measure.
    void Show(CLedgerView& view, const CRect& rect = {0, 0, 700, 300})
    {
        view.Create(WS_CHILD | WS_VISIBLE, rect, &m_top, 0xE900);
        view.SetDocument(&m_doc);
        view.OnInitialUpdate();
        view.UpdateRowSize();
    }

    std::string ProfileValue() const
    {
        return CProfile::GetPrivateProfileString("Window", "UseSplitColor", "missing", m_app.GetProfilePath());
    }

    CLedgerDoc m_doc;
};

TEST_F(LedgerViewTest, RegistersTheEntryFormatAndReadsSplitColouring)
{
    CLedgerView fresh;
    EXPECT_NE(fresh.m_cfEntry, 0u);
    EXPECT_EQ(fresh.m_cfEntry, CClipboard::RegisterClipboardFormat("FolvaneEntry"));
    // With nothing in the profile the setting defaults to on. The view reads it while being
    // constructed, as no window exists yet.
    EXPECT_TRUE(fresh.m_bSplitColor);
    // The "7" shows that a number other than 0 and 1 also turns the colouring on.
    for (const auto& [value, on] : std::vector<std::pair<std::string, bool>>{{"0", false}, {"1", true}, {"7", true}}) {
        CProfile::WritePrivateProfileString("Window", "UseSplitColor", value, m_app.GetProfilePath());
        CLedgerView view;
        EXPECT_EQ(view.m_bSplitColor, on) << value;
    }
}

TEST_F(LedgerViewTest, SplitColorCommandTogglesWritesAndChecks)
{
    CLedgerView view;
    Show(view);
    // The default is on, so the first command switches it off.
    for (bool expected : {false, true, false}) {
        ASSERT_TRUE(view.OnCmdMsg(ID_SPLIT_COLOR, nullptr));
        EXPECT_EQ(view.m_bSplitColor, expected);
        EXPECT_EQ(ProfileValue(), expected ? "1" : "0");
        CCmdUI ui(ID_SPLIT_COLOR);
        // Disabled beforehand, so that m_bEnabled can become true only through the view's handler.
        ui.Enable(false);
        ASSERT_TRUE(view.OnCmdMsg(ID_SPLIT_COLOR, &ui));
        EXPECT_TRUE(ui.m_bEnabled);
        EXPECT_EQ(ui.m_bChecked, expected);
        CLedgerView restarted;
        EXPECT_EQ(restarted.m_bSplitColor, expected);
    }
}

TEST_F(LedgerViewTest, RowsAreBandedToTheBottomOfTheWindow)
{
    Fill(3);
    CLedgerView view;
    Show(view);
    view.SetRowSize({700, 21}); // the recording context's row
    view.SetCurrentRow(1);
    const COLORREF band = CSystemColors::GetSysColor(COLOR_APPWORKSPACE);
    const COLORREF window = CSystemColors::GetSysColor(COLOR_WINDOW);
    ASSERT_NE(band, window);
    for (bool split : {true, false}) {
        // Set directly rather than by command, which leaves the profile alone and affects just the
        // next paint.
        view.m_bSplitColor = split;
        CRecordingDC dc;
        // The bottom of 125 lies in row 5, so exactly six rows are painted; 126 would already
        // touch row 6.
        dc.SetClipBox({0, 0, 700, 6 * 21 - 1});
        view.OnDraw(&dc);
        const auto fills = dc.GetCalls(Op::FillRect);
        ASSERT_EQ(fills.size(), 6u);
        for (int row = 0; row < 6; ++row) {
            // With split colouring rows 0, 2 and 4 take the band colour, and this goes on below
            // the three entries. Without it each row has the window colour.
            EXPECT_EQ(fills[row].color, split && row % 2 == 0 ? band : window) << row << " split " << split;
            EXPECT_EQ(fills[row].rect, (CRect{0, row * 21, 700, (row + 1) * 21}));
        }
        // Entries only in the rows that hold one; the focus frame on the current.
        EXPECT_EQ(dc.GetCalls(Op::DrawText).size(), 12u);
        const auto focus = dc.GetCalls(Op::DrawFocusRect);
        ASSERT_EQ(focus.size(), 1u);
        EXPECT_EQ(focus[0].rect, (CRect{0, 21, 700, 42}));
        for (const auto& text : dc.GetCalls(Op::DrawText))
            EXPECT_EQ(text.value, TRANSPARENT);
    }
}

TEST_F(LedgerViewTest, FocusFrameOnlyOnARowWithAnEntry)
{
    CLedgerView view;
    Show(view);
    CRecordingDC dc;
    // The ledger is empty, so the current row has no entry: the background is still filled but no
    // frame is drawn.
    view.OnDraw(&dc);
    EXPECT_FALSE(dc.GetCalls(Op::FillRect).empty());
    EXPECT_TRUE(dc.GetCalls(Op::DrawFocusRect).empty());
}

TEST_F(LedgerViewTest, PaintMeasuresWithTheScreenFontFirst)
{
    Fill(2);
    CLedgerView view;
    Show(view);
    // Clearing the gap proves that the paint measures again by itself instead of using what Show
    // left in the document.
    m_doc.m_cxGap = 0;
    CRecordingDC dc;
    view.OnDraw(&dc);
    const auto& calls = dc.GetCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, Op::SelectObject);
    const LOGFONT& font = calls[0].logFont;
    EXPECT_EQ(font.lfFaceName, "Fixedsys");
    // 10 * 96 / 72 gives 13.3, which becomes 13. The negative sign asks for a character height
    // rather than a cell height.
    EXPECT_EQ(font.lfHeight, -13); // 10 points at 96 pixels per inch
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH);
    EXPECT_EQ(font.lfOutPrecision, OUT_CHARACTER_PRECIS);
    EXPECT_EQ(font.lfClipPrecision, CLIP_CHARACTER_PRECIS);
    EXPECT_EQ(m_doc.m_cxGap, CRecordingDC::kCharWidth);
    EXPECT_EQ(calls.back().op, Op::SelectObject);
    // A null font in the last call means the paint does not leave its own font selected in the
    // context.
    EXPECT_EQ(calls.back().font, nullptr);
}

TEST_F(LedgerViewTest, RowsSpanTheWindowOrScrollSideways)
{
    Fill(3);
    CLedgerView view;
    Show(view, {0, 0, 900, 200});
    CClientDC dc(&view);
    CFont font;
    CLedgerView::CreateScreenFont(font, &dc);
    dc.SelectObject(&font);
    // Measured with the view's own font on the view's own context, so the result can be compared
    // with the row size the view worked out.
    const CSize measured = CRowLayout::Measure(m_doc, &dc);
    ASSERT_LT(measured.cx, 900);
    auto* area = static_cast<QAbstractScrollArea*>(view.GetWidget());

    // A row is as wide as the larger of the client area and the measured columns. At 900 the
    // window wins and there is nothing to scroll.
    EXPECT_EQ(view.GetRowSize(), (CSize{900, measured.cy}));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    // MoveWindow alone must bring the new row size, as UpdateRowSize is not called again here. At
    // 300 the measured width wins and the scroll bar appears.
    view.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(view.GetRowSize(), measured);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->horizontalScrollBar()->singleStep(), view.GetClientRect().Width());
    EXPECT_EQ(area->horizontalScrollBar()->pageStep(), view.GetClientRect().Width());

    view.MoveWindow(0, 0, 1000, 200);
    EXPECT_EQ(view.GetRowSize(), (CSize{1000, measured.cy}));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

TEST_F(LedgerViewTest, HintRepaintsTheRowsItNames)
{
    Fill(10);
    CLedgerView view;
    Show(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    view.UpdateWindow();
    const int h = view.GetRowSize().cy;
    const int w = view.GetClientRect().Width();
    // Created after the pending paints are done, so it starts out empty.
    CPaintSpy spy(view.GetClientWidget());

    view.OnUpdate(nullptr, CLedgerDoc::MakeHint(3, 5), nullptr);
    // Each half of the hint holds a row plus one: first row 3 gives 4 in the low half, last row 5
    // gives 6 in the high half. No range can therefore come out as 0, which stands for the whole
    // view.
    EXPECT_EQ(CLedgerDoc::MakeHint(3, 5), 0x00060004);
    view.UpdateWindow();
    // Rows 3 to 5 are three rows, hence the height of 3 * h.
    EXPECT_EQ(spy.m_region, QRegion(0, 3 * h, w, 3 * h));

    spy.m_region = {};
    view.OnUpdate(nullptr, 0, nullptr);
    view.UpdateWindow();
    EXPECT_EQ(spy.m_region, QRegion(0, 0, w, view.GetClientRect().Height()));
}

TEST_F(LedgerViewTest, ResizedViewIsRepaintedWhole)
{
    Fill(3);
    CLedgerView view;
    Show(view, {0, 0, 400, 200});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    view.UpdateWindow();
    CPaintSpy spy(view.GetClientWidget());
    view.MoveWindow(0, 0, 500, 250);
    view.UpdateWindow();
    // The old 400 by 200 area has to be painted again too, not just the strips uncovered by
    // growing.
    EXPECT_EQ(spy.m_region, QRegion(0, 0, view.GetClientRect().Width(), view.GetClientRect().Height()));
}

// The focus frame's left edge is the only thing drawn in the first pixel
// column, so that column shows where the frame is after every scroll.
TEST_F(LedgerViewTest, ScrollingLeavesTheFocusFrameOnTheCurrentRowOnly)
{
    Fill(40);
    CLedgerView view;
    Show(view, {0, 0, 700, 200});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    view.SetFocus();
    // Either row colour counts as background, since banded and plain rows alternate.
    auto isBackground = [&](QColor c) {
        const COLORREF ref = RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
                                 static_cast<unsigned>(c.blue()));
        return ref == CSystemColors::GetSysColor(COLOR_APPWORKSPACE) || ref == CSystemColors::GetSysColor(COLOR_WINDOW);
    };
    const int h = view.GetRowSize().cy;
    for (int step = 0; step < 25; ++step) {
        // Fifteen steps down and then ten up, so that the view is scrolled in both directions.
        QTest::keyClick(view.GetWidget(), step < 15 ? Qt::Key_Down : Qt::Key_Up);
        view.UpdateWindow();
        const QImage image = view.GetClientWidget()->grab().toImage();
        // Position of the current row in the client area, which is its place in the ledger less
        // the scroll offset.
        const int top = view.GetCurrentRow() * h - view.GetScrollPosition().y;
        for (int y = 0; y < image.height(); ++y) {
            const bool inFrame = y >= top && y < top + h;
            ASSERT_TRUE(inFrame || isBackground(image.pixelColor(0, y))) << "step " << step << ", y " << y;
        }
        int marked = 0;
        // The row is clamped to the image before pixels are read. One marked pixel is enough,
        // because a focus frame may be dotted.
        for (int y = std::max(0, top); y < std::min(image.height(), top + h); ++y)
            marked += isBackground(image.pixelColor(0, y)) ? 0 : 1;
        EXPECT_GT(marked, 0) << "step " << step;
    }
}

TEST_F(LedgerViewTest, FullLedgerShowsItsLastEntry)
{
    CLedgerFill::Load(m_doc, CLedgerDoc::kMaxItems, [](CItem& item, int i) {
        // The dates never go back as i rises, which keeps row order equal to fill order: entries 0
        // to 335 fall in 1950 and entry 336 opens 1951.
        item.m_date = ADate(static_cast<std::uint16_t>(1950 + i / 336), 1, 1);
        item.m_strMemo = i == CLedgerDoc::kMaxItems - 1 ? "The very last entry" : "";
    });
    CLedgerView view;
    Show(view, {0, 0, 700, 200});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    view.SetFocus();
    QTest::keyClick(view.GetWidget(), Qt::Key_End);
    EXPECT_EQ(view.GetCurrentRow(), CLedgerDoc::kMaxItems - 1);
    const int h = view.GetRowSize().cy;
    // After End the last row sits flush with the bottom of the client area, so y0 below is its
    // top.
    EXPECT_EQ(view.GetScrollPosition().y + view.GetClientRect().Height(), CLedgerDoc::kMaxItems * h);

    // The last row holds its memo: text pixels in the memo column.
    view.UpdateWindow();
    const QImage image = view.GetClientWidget()->grab().toImage();
    const int y0 = view.GetClientRect().Height() - h;
    int ink = 0;
    // The memo column begins after the code and date columns and three gaps. Dark pixels are
    // counted as text.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = m_doc.m_cxGap * 3 + m_doc.m_cxCode + m_doc.m_cxDate; x < 400; ++x)
            ink += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(ink, 20);
}

TEST_F(LedgerViewTest, DocumentChangesSetTheRowCount)
{
    Fill(4);
    CLedgerView view;
    Show(view);
    EXPECT_EQ(view.GetRowCount(), 4);
    view.SetCurrentRow(3);
    AddEntry(m_doc, 10, 500, false);
    EXPECT_EQ(view.GetRowCount(), 5);
    // Deleting from the end keeps the next index valid. The current row 3 then no longer exists,
    // and the view moves to the new last row, 2.
    m_doc.DeleteItem(4);
    m_doc.DeleteItem(3);
    EXPECT_EQ(view.GetRowCount(), 3);
    EXPECT_EQ(view.GetCurrentRow(), 2);
}

TEST_F(LedgerViewTest, WithoutALedgerOnlyBackgroundsArePainted)
{
    CLedgerView view;
    view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 700, 200}, &m_top, 0xE900);
    // SetDocument is left out on purpose, so there is nothing to measure and the row size stays
    // empty until it is set by hand.
    view.OnInitialUpdate();
    view.UpdateRowSize();
    EXPECT_EQ(view.GetRowSize(), (CSize{0, 0}));
    view.SetRowSize({700, 21});
    CRecordingDC dc;
    dc.SetClipBox({0, 0, 700, 42});
    view.OnDraw(&dc);
    // A clip bottom of 42 reaches the first line of row 2, so three rows are filled rather than
    // two.
    EXPECT_EQ(dc.GetCalls(Op::FillRect).size(), 3u);
    EXPECT_TRUE(dc.GetCalls(Op::DrawText).empty());
    // No font is selected, as there are no columns to measure without a document.
    EXPECT_TRUE(dc.GetCalls(Op::SelectObject).empty());
}

} // namespace
