/*
 * Checks the pane that shows the ledger's total. Most tests draw it into a recording context and
 * read back the text, colour and rectangle of its calls. The fixture creates the pane disabled and
 * attaches it to a ledger document; entries added there change the total that the next drawing
 * shows. The last test uses a real window and a paint spy instead, to see whether changes in the
 * document reach the pane as repaints.
 */
#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "tests/support/CRecordingDC.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "tests/display/CPaintSpy.h"
#include "tests/support/DisplayFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Op = CRecordingDC::Op;

class TotalViewTest : public DisplayFixture {
protected:
    TotalViewTest()
    {
        m_view.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 300, 500, 321}, &m_top, 0xE901);
        m_view.SetDocument(&m_doc);
    }

    // The colour and background mode the total is drawn with, on a screen
    // context or a printer's.
    CRecordingDC::Call DrawnTotal(bool printing = false)
    {
        CRecordingDC dc;
        dc.SetPrinting(printing);
        m_view.OnDraw(&dc);
        // The amount is drawn first and the label second. If nothing was drawn, at() throws and
        // the test fails.
        return dc.GetCalls(Op::DrawText).at(0);
    }

    // Declared before the view, so destroyed after it: the view was given this document's address.
    CLedgerDoc m_doc;
    CLedgerTotalView m_view;
};

TEST_F(TotalViewTest, NegativeTotalIsRed)
{
    const COLORREF text = CSystemColors::GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_EQ(DrawnTotal().color, text); // 0
    EXPECT_EQ(DrawnTotal().text, "$0.00");
    // Amounts are in cents, so a debit of 1 makes the total minus one cent.
    AddEntry(m_doc, 0, 1, true);
    EXPECT_EQ(DrawnTotal().color, RGB(255, 0, 0));
    EXPECT_EQ(DrawnTotal().text, "($0.01)");
    EXPECT_EQ(DrawnTotal().value, TRANSPARENT);
    // For a printer the same negative total keeps the normal text colour.
    EXPECT_EQ(DrawnTotal(true).color, text);
    AddEntry(m_doc, 1, 2, false);
    EXPECT_EQ(DrawnTotal().color, text);
}

// Partial sums past the range change neither the total nor its colour.
TEST_F(TotalViewTest, ATotalReachedThroughSumsPastTheRangeIsExact)
{
    struct Case {
        std::vector<bool> debits; // of 21,474,836.47 each, a day apart
        const char* text;
        bool red;
    };
    // Each amount is the largest 32-bit signed value. Two debits make -4294967294, which 32 bits
    // cannot hold, and a credit then brings the sum back to -2147483647; a sum that wrapped or
    // stopped at the limit on the way could show another total or colour.
    const Case cases[] = {
        {{true, true, false}, "($21,474,836.47)", true},
        {{false, false, true}, "$21,474,836.47", false},
        {{true, true, true}, "($64,424,509.41)", true},
        {{false, false, false}, "$64,424,509.41", false},
    };
    for (const Case& c : cases) {
        m_doc.DeleteContents();
        for (std::size_t i = 0; i < c.debits.size(); ++i)
            AddEntry(m_doc, static_cast<int>(i), 2147483647, c.debits[i]);
        EXPECT_EQ(DrawnTotal().text, c.text);
        EXPECT_EQ(DrawnTotal().color == RGB(255, 0, 0), c.red) << c.text;
    }
}

TEST_F(TotalViewTest, TotalStandsAtThePanesRightEdge)
{
    CRecordingDC dc;
    m_view.OnDraw(&dc);
    const auto texts = dc.GetCalls(Op::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    const CRect client = m_view.GetClientRect();
    // With a client area ending at 500, the amount would take 364 to 492 and the label would end
    // at 356.
    EXPECT_EQ(texts[0].rect, (CRect{client.right - 8 - 128, 0, client.right - 8, client.bottom}));
    EXPECT_EQ(texts[1].text, "Total:");
    EXPECT_EQ(texts[1].rect.right, client.right - 8 - 128 - 8);
}

TEST_F(TotalViewTest, HeightIsOneScreenRowOfTheLedger)
{
    CLedgerView ledger;
    ledger.Create(WS_CHILD | WS_VISIBLE, {0, 0, 500, 300}, &m_top, 0xE900);
    ledger.SetDocument(&m_doc);
    ledger.OnInitialUpdate();
    ledger.UpdateRowSize();
    EXPECT_GT(m_view.GetRequiredSize().cy, 0);
    EXPECT_EQ(m_view.GetRequiredSize().cy, ledger.GetRowSize().cy);

    CLedgerTotalView detached;
    // A pane without window or document asks for no height.
    EXPECT_EQ(detached.GetRequiredSize().cy, 0);
}

TEST_F(TotalViewTest, WithoutALedgerNothingIsDrawn)
{
    m_view.SetDocument(nullptr);
    CRecordingDC dc;
    m_view.OnDraw(&dc);
    EXPECT_TRUE(dc.GetCalls().empty());
}

// The settings the total is shown with may change between two changes of the
// ledger, so every change repaints the pane, also one that leaves the total.
TEST_F(TotalViewTest, RepaintedAtEveryChangeTheLedgerAnnounces)
{
    AddEntry(m_doc, 0, 500, false);
    m_view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));
    m_view.UpdateWindow();
    CPaintSpy spy(m_view.GetClientWidget());
    const auto repainted = [&](auto change) {
        // The region is emptied before the change and the paint forced after it, so what it holds
        // comes from this change alone.
        spy.m_region = {};
        change();
        m_view.UpdateWindow();
        return !spy.m_region.isEmpty();
    };
    // An entry of amount 0 leaves the total as it is, yet the pane must repaint.
    EXPECT_TRUE(repainted([&] { AddEntry(m_doc, 5, 0, true); }));
    EXPECT_TRUE(repainted([&] { m_doc.UpdateAllViews(CLedgerDoc::MakeHint(0, 1)); }));
    EXPECT_TRUE(repainted([&] { AddEntry(m_doc, 3, 100, true); }));
    EXPECT_TRUE(repainted([&] { m_doc.DeleteItem(0); }));
    EXPECT_TRUE(repainted([&] { m_doc.UpdateAllViews(0); }));
}

} // namespace
