#include "tests/support/CAppFixture.h"

#include "resources/ResourceIds.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <fstream>

namespace {

class HelpTest : public CAppFixture {
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        std::filesystem::create_directories(m_home.Path() / "bin");
        std::ofstream(m_home.Path() / "bin" / "folvane.html")
            << "<html><head><title>Folvane Help</title></head><body><a name=\"contents\"></a><h1>Contents</h1>"
               "<a name=\"context-131074\"></a><h2>Window</h2><a name=\"context-123136\"></a><h2>New</h2></body></html>";
        Start();
    }

    void TearDown() override
    {
        CHelpViewer::WinHelp({}, HELP_QUIT);
        CAppFixture::TearDown();
    }

    std::string Shown() const
    {
        QTextBrowser* viewer = CHelpViewer::GetViewer();
        return viewer && viewer->isVisible() ? viewer->source().fragment().toStdString() : "<none>";
    }
};

TEST_F(HelpTest, ContentsAndTheMainWindowsTopic)
{
    Run(ID_HELP_CONTENTS);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(CHelpViewer::GetViewer()->windowTitle(), "Folvane Help");
    Run(ID_HELP);
    EXPECT_EQ(Shown(), "context-131074");
    Run(ID_HELP_USING);
    EXPECT_NE(CHelpViewer::GetViewer()->toPlainText().indexOf("Using Help"), -1);
    EXPECT_TRUE(m_host.GetAsked().empty());
}

TEST_F(HelpTest, ContextModeShowsTheCommandChosenInsteadOfRunningIt)
{
    Run(ID_CONTEXT_HELP);
    EXPECT_TRUE(Frame()->IsInContextHelpMode());
    for (QAction* action : Frame()->GetMenu(0)->actions())
        if (action->data().toUInt() == ID_FILE_NEW)
            action->trigger();
    EXPECT_FALSE(Frame()->IsInContextHelpMode());
    EXPECT_EQ(Shown(), "context-123136");
    EXPECT_TRUE(m_host.GetAsked().empty());

    // Escape leaves the mode without help.
    CHelpViewer::WinHelp({}, HELP_QUIT);
    Run(ID_CONTEXT_HELP);
    Frame()->ActivateFrame();
    QTest::keyClick(Frame()->GetWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Frame()->IsInContextHelpMode());
    EXPECT_EQ(Shown(), "<none>");
}

} // namespace
