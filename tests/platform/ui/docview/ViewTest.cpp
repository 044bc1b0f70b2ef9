/*
 * Checks how views follow a document and how they take the focus, using real child windows under
 * one top-level window. A view hears of changes from the moment SetDocument links it until it is
 * given a null document.
 */
#include "platform/core/CDocument.h"
#include "platform/ui/docview/CView.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CHintView : public CView {
public:
    // Keeps the hints in order of arrival, so a test sees both how many updates came and what they
    // carried.
    void OnUpdate(CView*, std::int32_t lHint, CObject*) override { m_hints.push_back(lHint); }
    void OnDraw(CDC*) override {}
    std::vector<std::int32_t> m_hints;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        // The application must exist before Create makes a widget.
        CQtTestApp::Ensure();
        m_top.Create(WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
    }

    CTempHome m_home;
    CWnd m_top;
};

TEST_F(ViewTest, DocumentChangesReachTheLinkedViewsOnly)
{
    CDocument doc;
    CHintView linked;
    CHintView unlinked;
    linked.Create(WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &m_top, 1);
    linked.SetDocument(&doc);
    EXPECT_EQ(linked.GetDocument(), &doc);
    linked.OnInitialUpdate();
    doc.UpdateAllViews(0x00060004);
    // The leading 0 comes from OnInitialUpdate; the document's hint follows it unchanged.
    EXPECT_EQ(linked.m_hints, (std::vector<std::int32_t>{0, 0x00060004}));
    EXPECT_TRUE(unlinked.m_hints.empty());
    linked.SetDocument(nullptr);
    doc.UpdateAllViews(0);
    EXPECT_EQ(linked.m_hints.size(), 2u);
}

TEST_F(ViewTest, DisabledViewLeavesTheFocusWhereItWas)
{
    CHintView active;
    CHintView disabled;
    active.Create(WS_CHILD | WS_VISIBLE, {0, 0, 400, 200}, &m_top, 1);
    disabled.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 200, 400, 220}, &m_top, 2);
    m_top.GetWidget()->activateWindow();
    // Keyboard focus needs an active window, so the clicks wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_top.GetWidget()));
    QTest::mouseClick(active.GetClientWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(active.HasFocus());
    QTest::mouseClick(disabled.GetClientWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(active.HasFocus());
    EXPECT_FALSE(disabled.HasFocus());
}

} // namespace
