/*
 * Asks the started program for help through menu commands, F1, a dialog's Help button and context
 * mode, and compares the topic the help window then shows. The fixture writes a small help file
 * with one anchor per topic before it starts the program, and Shown turns the state of the window
 * into a string to compare. The viewer is reached through static calls and so is shared between
 * tests, which is why HELP_QUIT is sent between cases and at tear-down.
 */
#include "tests/support/CAppFixture.h"

#include "resources/ResourceIds.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/print/CPrintDialog.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QUrl>

#include <fstream>

namespace {

class HelpTest : public CAppFixture {
protected:
    void SetUp() override
    {
        CAppFixture::SetUp();
        std::filesystem::create_directories(m_home.Path() / "bin");
        // The file lies beside the module path the base class has set, bin/folvane, with the
        // extension html. The stream is a temporary, closed at the end of the statement, so the
        // text is on disk before Start runs.
        std::ofstream(m_home.Path() / "bin" / "folvane.html")
            << "<html><head><title>Folvane Help</title></head><body><a name=\"contents\"></a><h1>Contents</h1>"
               "<a name=\"context-131074\"></a><h2>Window</h2><a name=\"context-123136\"></a><h2>New</h2>"
               "<a name=\"context-131173\"></a><h2>Entry</h2><a name=\"context-132610\"></a><h2>Print</h2>"
               "<a name=\"context-159747\"></a><h2>Setup</h2><a name=\"context-159745\"></a><h2>Open</h2>"
               "<a name=\"context-98315\"></a><h2>Import</h2><a name=\"context-98316\"></a><h2>Export</h2>"
               "</body></html>";
        Start();
    }

    void TearDown() override
    {
        // The viewer does not belong to m_pApp, so it is closed here; left open, it would still be
        // there for the next test's Shown.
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
    // This phrase is not in the help file written by SetUp, so finding it shows that another text
    // has been loaded.
    EXPECT_NE(CHelpViewer::GetViewer()->toPlainText().indexOf("Using Help"), -1);
    EXPECT_TRUE(m_host.GetAsked().empty());
}

// Escape closes help wherever its focus is, after any topic.
TEST_F(HelpTest, EscapeClosesTheHelpWindow)
{
    // The second round also shows that help can be opened again after Escape has closed it.
    for (unsigned command : {ID_HELP_CONTENTS, ID_HELP_USING}) {
        Run(command);
        QTextBrowser* viewer = CHelpViewer::GetViewer();
        ASSERT_TRUE(viewer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer)) << command;
        QApplication::setActiveWindow(viewer);
        viewer->setFocus();
        QTest::keyClick(viewer, Qt::Key_Escape);
        // Waits with events running, because the viewer need not be gone by the time keyClick
        // returns.
        EXPECT_TRUE(QTest::qWaitFor([] { return !CHelpViewer::GetViewer(); })) << command;
    }
}

TEST_F(HelpTest, ContextModeShowsTheCommandChosenInsteadOfRunningIt)
{
    Run(ID_CONTEXT_HELP);
    EXPECT_TRUE(Frame()->IsInContextHelpMode());
    // The menu's actions carry their command number as data, so New is found by number and not by
    // its text or place.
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

// Counts the key presses that reach a window's widgets.
class CKeyCounter : public QObject {
public:
    // A filter on the application sees events before their receivers do, whichever widget of the
    // window has the focus.
    explicit CKeyCounter(QWidget* window) : m_pWindow(window) { qApp->installEventFilter(this); }
    ~CKeyCounter() override { qApp->removeEventFilter(this); }
    int m_nKeys = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key sent to a QWindow passes the filter first with that window as receiver; the cast
        // gives null there, so only delivery to a widget counts. A key that a widget ignores goes
        // on to its parent and counts again, so the total can exceed the number of presses.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == m_pWindow)
            ++m_nKeys;
        return false;
    }

private:
    QWidget* m_pWindow;
};

// F1 in a dialog shows the dialog's topic, the contents where the help file
// has none; the help window takes keys while the dialog waits.
TEST_F(HelpTest, F1ShowsTheTopicOfTheDialogInUse)
{
    struct Case {
        unsigned command;
        unsigned button; // pressed instead of F1
        const char* topic;
    };
    // A button of 0 means that F1 is pressed. The About case expects an empty topic because the
    // help file has no anchor for it.
    const Case cases[] = {
        {ID_ADD_ENTRY, 0, "context-131173"},      {ID_FILE_PRINT, 0, "context-132610"},
        {ID_FILE_PRINT, IDC_PD_HELP, "context-132610"}, {ID_FILE_PRINT_SETUP, 0, "context-159747"},
        {ID_APP_ABOUT, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        CHelpViewer::WinHelp({}, HELP_QUIT);
        std::string shown;
        int keysTaken = 0;
        // The script runs while the dialog is open, inside Run below, so shown and keysTaken are
        // filled by the time Run returns.
        m_host.OnDialog([&](CDialog& d) {
            if (c.button)
                CScriptedModalHost::Click(d, c.button);
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.GetWidget(),
                                Qt::Key_F1);
            shown = Shown();
            if (QTextBrowser* viewer = CHelpViewer::GetViewer()) {
                CKeyCounter counter(viewer);
                // The key goes to the window handle and not to the widget, since a key sent
                // straight to a widget would arrive even when a modal dialog blocks its window.
                QTest::keyClick(viewer->windowHandle(), Qt::Key_End);
                keysTaken = counter.m_nKeys;
            }
            // Ends the dialog; until then Run does not return.
            CScriptedModalHost::Key(d, Qt::Key_Escape);
        });
        Run(c.command);
        EXPECT_EQ(shown, c.topic);
        EXPECT_GT(keysTaken, 0) << "the help window is blocked by the dialog";
        EXPECT_EQ(m_host.GetUnexpected(), 0);
    }
}

// Import's and Export's file dialogs show their commands' topics, which
// speak of the types they take.
TEST_F(HelpTest, F1InTheFileDialogShowsItsTopic)
{
    struct Case {
        unsigned m_nCommand;
        const char* m_pszTopic;
    };
    const Case cases[] = {
        {ID_FILE_OPEN, "context-159745"},
        {ID_FILE_IMPORT, "context-98315"},
        {ID_FILE_EXPORT, "context-98316"},
    };
    for (const Case& c : cases) {
        // Takes the scripted host away so that a real QFileDialog opens, and keeps the pointer to
        // put it back after the command.
        CModalHost* scripted = CModalSeam::Install(nullptr);
        std::string shown;
        // Queued before Run, which blocks while the dialog is open; the dialog's own event loop
        // then fires the timer.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(qobject_cast<QFileDialog*>(dialog));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_F1);
            shown = Shown();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // True although the dialog was cancelled: the result says that the command was handled,
        // not that a file was chosen.
        EXPECT_TRUE(Run(c.m_nCommand)) << c.m_nCommand;
        CModalSeam::Install(scripted);
        EXPECT_EQ(shown, c.m_pszTopic) << c.m_nCommand;
        CHelpViewer::WinHelp({}, HELP_QUIT);
    }
}

} // namespace
