/*
 * Renders a ledger view and its total view together in one window, saves the picture as a build
 * artifact and checks a few pixels of it. The total's height is known only once its document is
 * attached, so the window is laid out after both views have been updated.
 */
#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "tests/support/DisplayFixture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ScreenshotTest : public DisplayFixture {};

QColor ToQColor(COLORREF c)
{
    return {static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)), static_cast<int>(GetBValue(c))};
}

// A small ledger as a person sees it, kept as build/artifacts/ledger-view.png.
TEST_F(ScreenshotTest, SmallLedgerWithItsTotal)
{
    // In cents the entries add up to 250000 - 120000 - 4599 - 1250 + 30000 - 200000 = -45849, a
    // negative total, which the search for red at the end needs.
    CLedgerDoc doc;
    AddEntry(doc, 0, 250000, false, "DEP", "Opening balance");
    AddEntry(doc, 3, 120000, true, "101", "Rent for March & April");
    AddEntry(doc, 5, 4599, true, "102", "Groceries at the corner shop, a memo far too long for its column");
    AddEntry(doc, 9, 1250, true, "ATM", "Cash");
    AddEntry(doc, 12, 30000, false, "REFUND", "Insurance refund");
    AddEntry(doc, 20, 200000, true, "103", "New bicycle");

    CLedgerView ledger;
    CLedgerTotalView total;
    ledger.Create(WS_CHILD | WS_VISIBLE, {0, 0, 700, 180}, &m_top, 0xE900);
    // Created with an empty rectangle, which MoveWindow replaces below.
    total.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER, {}, &m_top, 0xE901);
    ledger.SetDocument(&doc);
    total.SetDocument(&doc);
    ledger.OnInitialUpdate();
    total.OnInitialUpdate();
    ledger.UpdateRowSize();
    const int height = total.GetRequiredSize().cy;
    total.MoveWindow(0, 180, 700, height);
    m_top.MoveWindow(0, 0, 700, 180 + height);
    // Keeps the focus frame on row 2, away from rows 0 and 1, whose pixels are sampled.
    ledger.SetCurrentRow(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_top.GetWidget()));

    const QImage image = m_top.GetWidget()->grab().toImage();
    const std::filesystem::path dir = FOLVANE_ARTIFACTS_DIR;
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "ledger-view.png").string())));

    // Row 0 is banded, row 1 is not (seen in the gap at the right end), and
    // the total (negative) is red.
    const int row = ledger.GetRowSize().cy;
    EXPECT_EQ(image.pixelColor(696, row / 2), ToQColor(CSystemColors::GetSysColor(COLOR_APPWORKSPACE)));
    EXPECT_EQ(image.pixelColor(696, row + row / 2), ToQColor(CSystemColors::GetSysColor(COLOR_WINDOW)));
    bool red = false;
    // Looks for one pure red pixel in the right part of the total. The y range skips the first and
    // last pixel line, where the border runs.
    for (int x = 450; x < 700 && !red; ++x)
        for (int y = 181; y < 180 + height - 1 && !red; ++y)
            red = image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
