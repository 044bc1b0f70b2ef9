/*
 * Runs the ledger window under a dark Fusion palette and judges it by its pixels: widgets are
 * grabbed as images, and the contrast between an area's background and its text is computed from
 * the colours found there. The fixture remembers the application's style and palette, sets the
 * dark ones and puts the old ones back afterwards, since both are shared by the whole process. The
 * test waits for the window to be exposed before it grabs, and measures the entry dialog from a
 * callback while that dialog is open.
 */
#include "tests/support/CAppFixture.h"

#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "shell/CLedgerFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Fusion's dark colours, as dark desktop themes set them.
QPalette DarkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (auto [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::WindowText, text},
                                {QPalette::Base, base}, {QPalette::AlternateBase, window}, {QPalette::Text, text},
                                {QPalette::Button, window}, {QPalette::ButtonText, text},
                                {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, base},
                                {QPalette::ToolTipBase, window}, {QPalette::ToolTipText, text}})
        p.setColor(role, colour);
    return p;
}

// Relative luminance, from 0 for black to 1 for white. The weights add up to 1, so a grey has the
// luminance of its one channel value: 53 gives ((0.208 + 0.055) / 1.055)^2.4, about 0.036.
double Luminance(QColor c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the colours does not matter, as the lighter goes on top. Text 230 on window 53
// gives (0.791 + 0.05) / (0.036 + 0.05), about 9.8; equal colours give 1.
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The area's most common colour is its background; its text is the pixel
// that stands out most from it (glyphs' edges are blended, their cores not).
double TextContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    // An area with no pixels gives 0, which fails the check instead of passing unseen.
    if (counts.empty())
        return 0;
    const QColor background(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first);
    double best = 1;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, Contrast(background, QColor(rgb)));
    return best;
}

// Only pure red counts, so a blended edge is not enough: one pixel must be fully covered.
bool HasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
    return false;
}

class DarkThemeTest : public CAppFixture {
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        // Kept by name, because setStyle deletes the style object it replaces.
        m_previousStyle = QApplication::style()->name();
        m_previousPalette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        CAppFixture::TearDown();
        QApplication::setStyle(QStyleFactory::create(m_previousStyle));
        QApplication::setPalette(m_previousPalette);
    }

    void AddEntry(const char* code, const char* memo, std::int32_t amount, bool debit) const
    {
        auto* item = new CItem;
        item->m_strCode = code;
        item->m_strMemo = memo;
        item->m_amount.SetAmount(amount);
        item->m_bDebit = debit ? 1 : 0;
        Doc()->AddItem(item);
    }

    QString m_previousStyle;
    QPalette m_previousPalette;
};

constexpr double kReadable = 4.5;

TEST_F(DarkThemeTest, EveryPaneAndTheEntryDialogKeepTheirTextReadable)
{
    Start();
    AddEntry("DEP", "Opening balance", 250000, false);
    AddEntry("101", "Rent", 120000, true);
    CLedgerPanes& panes = static_cast<CLedgerFrame*>(Frame())->m_panes;
    Frame()->MoveWindow(0, 0, 700, 300);
    Frame()->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->GetWidget()));

    CLedgerView* ledger = panes.GetUpperPane();
    const QImage rows = ledger->GetWidget()->grab().toImage();
    // The samples are inset, so no pixel of the neighbouring row is counted: row 1 covers y from
    // height + 2 to 2 * height - 3.
    const int height = ledger->GetRowSize().cy;
    // Both rows: the banded first and the plain second.
    for (int row = 0; row < 2; ++row)
        EXPECT_GE(TextContrast(rows, QRect(4, row * height + 2, rows.width() - 8, height - 4)), kReadable) << row;

    const QImage total = panes.GetLowerPane()->GetWidget()->grab().toImage();
    EXPECT_GE(TextContrast(total, total.rect().adjusted(2, 2, -2, -2)), kReadable);
    EXPECT_FALSE(HasRed(total));
    // 250000 less 120000 leaves 130000, which shows no red; another 200000 takes it to -70000,
    // which must.
    AddEntry("102", "New bicycle", 200000, true);
    QApplication::processEvents();
    EXPECT_TRUE(HasRed(panes.GetLowerPane()->GetWidget()->grab().toImage()));

    // The callback is set before the command runs and closes the dialog with Escape. The flag
    // catches a dialog that never came up, whose checks would otherwise be skipped in silence.
    bool opened = false;
    m_host.OnDialog([&](CDialog& d) {
        opened = true;
        QWidget* dialog = d.GetWidget();
        dialog->repaint();
        const QImage image = dialog->grab().toImage();
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            const bool hasText = (qobject_cast<QLabel*>(child) && !qobject_cast<QLabel*>(child)->text().isEmpty()) ||
                                 qobject_cast<QAbstractButton*>(child);
            if (!hasText || !child->isVisible())
                continue;
            // The image is of the whole dialog, so the child's place is mapped to it and clipped
            // to its edges before pixels are read.
            const QRect area = QRect(child->mapTo(dialog, QPoint(0, 0)), child->size()) & image.rect();
            EXPECT_GE(TextContrast(image, area), kReadable) << child->metaObject()->className() << " "
                                                             << child->objectName().toStdString();
        }
        CScriptedModalHost::Key(d, Qt::Key_Escape);
    });
    Run(ID_ADD_ENTRY);
    EXPECT_TRUE(opened);
}

} // namespace
