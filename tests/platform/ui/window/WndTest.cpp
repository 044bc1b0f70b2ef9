/*
 * Drives real CWnd windows through Qt and checks them from both sides: what the CWnd calls report
 * and what the underlying QWidget shows. A probe window overrides the message routines and appends
 * what it receives to vectors, so a test sends artificial keys, clicks or paint requests and then
 * compares the vectors. The fixture sees to it that the Qt application exists before a window is
 * made, as no QWidget can be built without one. Tests that depend on exposure or activation wait
 * or let events through before they look.
 */
#include "platform/ui/window/CClientDC.h"
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/window/CPaintDC.h"
#include "platform/ui/gfx/CQtFont.h"
#include "platform/ui/window/CVirtualKey.h"
#include "platform/ui/window/CWnd.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Records what reaches the message routines and paints a red square.
class CProbeWnd : public CWnd {
public:
    // Appends instead of overwriting, so the newest size is read with back() whatever calls
    // creation has already caused.
    void OnSize(unsigned, int cx, int cy) override { m_sizes.push_back({cx, cy}); }
    void OnKeyDown(unsigned nChar, unsigned, unsigned) override { m_keys.push_back(nChar); }
    void OnLButtonDown(unsigned, CPoint point) override { m_downs.push_back(point); }
    void OnLButtonDblClk(unsigned, CPoint point) override { m_doubles.push_back(point); }
    void OnPaint() override
    {
        // The clip box is noted once per paint, so the length of m_clips also counts the paints.
        CPaintDC dc(this);
        m_clips.push_back(dc.GetClipBox());
        dc.FillRect({10, 10, 20, 20}, RGB(255, 0, 0));
    }

    std::vector<CSize> m_sizes;
    std::vector<unsigned> m_keys;
    std::vector<CPoint> m_downs;
    std::vector<CPoint> m_doubles;
    std::vector<CRect> m_clips;
};

class WndTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so m_home already exists when the Qt application is
    // ensured.
    WndTest() { CQtTestApp::Ensure(); }

    CTempHome m_home;
};

TEST_F(WndTest, ChildLivesInItsParentsClientArea)
{
    CWnd top;
    ASSERT_TRUE(top.Create(WS_VISIBLE, {100, 100, 400, 300}, nullptr, 0));
    // A second Create on the same object must return false, and the first window stays in use as
    // the child's parent below.
    EXPECT_FALSE(top.Create(WS_VISIBLE, {}, nullptr, 0));
    CProbeWnd child;
    // The rectangle holds edges, not a size: 5 to 105 is 100 wide and 6 to 56 is 50 high. A border
    // of one pixel on each side leaves a client area of 98 by 48.
    ASSERT_TRUE(child.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {5, 6, 105, 56}, &top, 0xE900));
    EXPECT_EQ(CWnd::FromWidget(child.GetWidget()), &child);
    EXPECT_EQ(child.GetParent(), &top);
    EXPECT_EQ(child.GetDlgCtrlID(), 0xE900u);
    // The parent was created at 100, 100, yet the child's rectangle comes back as given, so it is
    // measured from the parent's client area and not from the screen.
    EXPECT_EQ(child.GetWindowRect(), (CRect{5, 6, 105, 56}));
    // The border is outside the client area.
    EXPECT_EQ(child.GetClientRect(), (CRect{0, 0, 98, 48}));
    // Here the last two arguments are a width and a height: 52 by 32 less the border is 50 by 30,
    // and OnSize gets that client size.
    child.MoveWindow(0, 0, 52, 32);
    EXPECT_EQ(child.GetClientRect(), (CRect{0, 0, 50, 30}));
    ASSERT_FALSE(child.m_sizes.empty());
    EXPECT_EQ(child.m_sizes.back(), (CSize{50, 30}));
}

TEST_F(WndTest, StyleBitsAndStateCalls)
{
    CWnd top;
    top.Create(WS_VISIBLE, {0, 0, 200, 100}, nullptr, 0);
    CWnd hidden;
    hidden.Create(WS_CHILD | WS_DISABLED, {0, 0, 50, 50}, &top, 1);
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowEnabled());
    // Both state calls answer with the state before the call: EnableWindow returns true because
    // the window was disabled, ShowWindow false because it was hidden.
    EXPECT_TRUE(hidden.EnableWindow(true));
    EXPECT_TRUE(hidden.IsWindowEnabled());
    EXPECT_FALSE(hidden.ShowWindow(SW_SHOW));
    EXPECT_TRUE(hidden.IsWindowVisible());
    // The text is in Windows-1252, one byte per character, with 0xE9 for é and 0x80 for the euro
    // sign. GetWindowText must give the same bytes back while Qt's title holds the Unicode
    // characters.
    top.SetWindowText("Caf\xE9 \x80");
    EXPECT_EQ(top.GetWindowText(), "Caf\xE9 \x80");
    EXPECT_EQ(top.GetWidget()->windowTitle(), QString::fromUtf8("Café €"));
}

TEST_F(WndTest, KeysAndClicksReachTheRoutines)
{
    CWnd top;
    top.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CProbeWnd probe;
    probe.Create(WS_CHILD | WS_VISIBLE, {10, 10, 210, 110}, &top, 0);
    probe.GetWidget()->setFocusPolicy(Qt::StrongFocus);
    probe.SetFocus();
    QTest::keyClick(probe.GetWidget(), Qt::Key_Down);
    QTest::keyClick(probe.GetWidget(), Qt::Key_PageUp);
    // QTest presses Shift itself before a key sent with the Shift modifier, which is why VK_SHIFT
    // comes before 'A' in the list.
    QTest::keyClick(probe.GetWidget(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(probe.m_keys, (std::vector<unsigned>{VK_DOWN, VK_PRIOR, VK_SHIFT, 'A'}));
    QTest::mouseClick(probe.GetClientWidget(), Qt::LeftButton, {}, QPoint(7, 9));
    // The double click may reach OnLButtonDblClk only; m_downs must keep the single entry made by
    // the click before it.
    QTest::mouseDClick(probe.GetClientWidget(), Qt::LeftButton, {}, QPoint(3, 4));
    ASSERT_EQ(probe.m_downs.size(), 1u);
    EXPECT_EQ(probe.m_downs[0], (CPoint{7, 9}));
    ASSERT_EQ(probe.m_doubles.size(), 1u);
    EXPECT_EQ(probe.m_doubles[0], (CPoint{3, 4}));
}

// Disabled itself or through the window it lies in, as the main window is
// during a print job: no click, double click, key or wheel reaches it, and
// all of them do again once it is enabled.
TEST_F(WndTest, ADisabledWindowTakesNoInput)
{
    for (const bool disableTop : {true, false}) {
        CWnd top;
        top.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
        CProbeWnd probe;
        probe.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 210, 110}, &top, 0);
        probe.GetWidget()->setFocusPolicy(Qt::StrongFocus);
        probe.SetFocus();
        // Sent once while disabled and once while enabled. Each vector must end with exactly one
        // entry, so input held back in the first round and delivered late would show as a second
        // one.
        auto send = [&] {
            QTest::mouseClick(probe.GetClientWidget(), Qt::LeftButton, {}, QPoint(7, 9));
            QTest::mouseDClick(probe.GetClientWidget(), Qt::LeftButton, {}, QPoint(3, 4));
            QTest::keyClick(probe.GetWidget(), Qt::Key_Return);
        };
        (disableTop ? top : probe).EnableWindow(false);
        send();
        EXPECT_TRUE(probe.m_downs.empty()) << disableTop;
        EXPECT_TRUE(probe.m_doubles.empty()) << disableTop;
        EXPECT_TRUE(probe.m_keys.empty()) << disableTop;
        (disableTop ? top : probe).EnableWindow(true);
        // Qt takes the focus away from a widget that becomes disabled, so it is set again before
        // the second round.
        probe.SetFocus();
        send();
        EXPECT_EQ(probe.m_downs.size(), 1u) << disableTop;
        EXPECT_EQ(probe.m_doubles.size(), 1u) << disableTop;
        EXPECT_EQ(probe.m_keys, std::vector<unsigned>{VK_RETURN}) << disableTop;
    }
}

TEST_F(WndTest, PaintDrawsIntoTheMarkedArea)
{
    CWnd top;
    top.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CProbeWnd probe;
    probe.Create(WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &top, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top.GetWidget()));
    probe.UpdateWindow();
    const QImage image = probe.GetClientWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(25, 25), QColor(255, 0, 0));

    // Exposure, the update and the grab may each have painted, so their clip boxes are dropped
    // before the one repaint that is counted.
    probe.m_clips.clear();
    const CRect part{0, 40, 100, 60};
    // InvalidateRect marks the strip and UpdateWindow paints it. One entry equal to the strip
    // means the area was neither widened nor painted twice.
    probe.InvalidateRect(&part);
    probe.UpdateWindow();
    ASSERT_EQ(probe.m_clips.size(), 1u);
    EXPECT_EQ(probe.m_clips[0], part);
}

TEST_F(WndTest, FixedPitchFaceFallsBackToAnInstalledFixedFont)
{
    CWnd top;
    top.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CFont font;
    // A negative height asks for the character height without internal leading, so tmHeight, which
    // includes the leading, may exceed 13 but not fall below it.
    font.CreateFont(-13, 0, 0, 0, 0, false, false, false, ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH, "Fixedsys");
    CClientDC dc(&top);
    dc.SelectObject(&font);
    // Equal widths for the narrowest and widest letters show a fixed pitch; the next check rules
    // out that both are zero.
    EXPECT_EQ(dc.GetTextExtent("iiiii").cx, dc.GetTextExtent("WWWWW").cx);
    EXPECT_GT(dc.GetTextExtent("W").cx, 0);
    const TEXTMETRIC tm = dc.GetTextMetrics();
    EXPECT_GE(tm.tmHeight, 13);
    EXPECT_GT(tm.tmAveCharWidth, 0);
}

// Courier where it is not installed becomes the face the font system puts
// in its place, one with Courier's metrics, for screen and printer alike.
TEST_F(WndTest, AMissingFaceTakesTheFontSystemsFixedPitchSubstitute)
{
    // Families may carry their foundry: "Nimbus Mono PS [urw]".
    auto base = [](QString family) { return family.remove(QRegularExpression(" \\[.*\\]$")).toLower(); };
    // In lower case, because base() lowers a family's name before it is looked up here.
    const QStringList compatible{"nimbus mono ps", "liberation mono", "courier new", "courier"};
    const QStringList families = QFontDatabase::families();
    if (!std::any_of(families.begin(), families.end(), [&](const QString& f) { return compatible.contains(base(f)); }))
        GTEST_SKIP() << "no face with Courier's metrics is installed (fonts-urw-base35, fonts-liberation)";
    struct Case {
        const char* face;
        bool fixedPitch;
        bool compatibleFace;
    };
    const Case cases[] = {
        {"Courier", true, true},
        {"COURIER", true, true},
        {"Courier", false, true},
        {"Fixedsys", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QString family = CQtFont::ResolveFamily(c.face, c.fixedPitch);
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
        // Written as "not required, or true", so a column set to false skips its check: Fixedsys
        // needs an installed fixed-pitch family, but not one with Courier's metrics.
        EXPECT_TRUE(!c.fixedPitch || QFontDatabase::isFixedPitch(family)) << family.toStdString();
        EXPECT_TRUE(!c.compatibleFace || compatible.contains(base(family))) << family.toStdString();
    }
}

TEST_F(WndTest, FocusMovesBetweenWindowsAndAClosedOwnedWindowHandsItBack)
{
    CWnd owner;
    owner.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CWnd owned;
    // Without WS_CHILD the window is a top-level one that &owner owns, so it can be the active
    // window in its own right.
    owned.Create(WS_VISIBLE, {50, 50, 100, 60}, &owner, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owned.GetWidget()));
    owner.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), owner.GetWidget());
    owned.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), owned.GetWidget());
    owned.DestroyWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), owner.GetWidget());
}

TEST_F(WndTest, DestroyWindowReleasesTheWidget)
{
    CWnd top;
    top.Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CWnd child;
    child.Create(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, &top, 0);
    EXPECT_TRUE(top.DestroyWindow());
    EXPECT_FALSE(top.IsWindow());
    // Deferred deletions are normally carried out by a running event loop. There is none here, so
    // they are sent by hand; after that the child's object still exists but has no window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(child.IsWindow());
}

} // namespace
