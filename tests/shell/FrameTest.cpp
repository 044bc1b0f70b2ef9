/*
 * Starts the application with its main window and checks what a user meets there: menus, keys, the
 * way commands travel, the two panes, the splash window, the focus, and the help and about boxes.
 * Commands come from Run(), from key events sent to the window or from a triggered menu action,
 * and the results are read from the frame, from m_host or from Qt. Grey and check states are
 * looked at after UpdateMenu(), which brings the actions up to date. Where the way of a command
 * matters, CProbeView takes the active view's place, and where the splash has to go, the clock is
 * set by hand.
 */
#include "tests/support/CAppFixture.h"

#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "resources/ResourceIds.h"
#include "shell/CLedgerFrame.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CClock.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// A view that takes one command whose rule the test sets, and a second one
// that it leaves to the targets after it.
class CProbeView : public CWnd {
public:
    void OnProbe() { ++m_nRuns; }
    void OnUpdateProbe(CCmdUI& ui) { ui.Enable(m_bEnabled); }

    bool m_bEnabled = true;
    int m_nRuns = 0;

protected:
    // Both commands lead to the same handler and the same rule, so m_nRuns counts them together
    // and m_bEnabled greys both. The table is static because the span only refers to it and has to
    // stay valid after the return.
    std::span<const CommandEntry> GetCommandMap() const override
    {
        static constexpr CommandEntry map[] = {
            Command<CProbeView, &CProbeView::OnProbe, &CProbeView::OnUpdateProbe>(ID_ADD_ENTRY),
            Command<CProbeView, &CProbeView::OnProbe, &CProbeView::OnUpdateProbe>(ID_FILE_NEW),
        };
        return map;
    }
};

class FrameTest : public CAppFixture {
protected:
    // Finds an item by the command number kept in its data. Hidden items are passed over, so null
    // means that the user would not see such an item.
    QAction* Action(int menu, unsigned id) const
    {
        for (QAction* action : Frame()->GetMenu(menu)->actions())
            if (action->data().toUInt() == id && action->isVisible())
                return action;
        return nullptr;
    }

    CProbeView* InstallProbe()
    {
        // The probe is a member of the fixture, so it is still alive when the test body has ended
        // and the frame may still point to it.
        m_probe.Create(WS_CHILD, {}, Frame(), 1);
        Frame()->SetActiveView(&m_probe);
        return &m_probe;
    }

    CProbeView m_probe;
};

TEST_F(FrameTest, MenuBarIsTheResourceMenu)
{
    Start();
    std::vector<std::string> titles;
    // GetMenu() gives null past the last menu, which ends the loop. A menu too many would
    // therefore show up as an extra title.
    for (int i = 0; Frame()->GetMenu(i); ++i)
        titles.push_back(Frame()->GetMenu(i)->title().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Options", "&Help"}));
    // As the menu shows them: the text, and the key text at the right.
    QStringList file;
    for (QAction* action : Frame()->GetMenu(0)->actions()) {
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        file << (action->isSeparator() ? "-" : keys.isEmpty() ? action->text() : action->text() + '\t' + keys);
    }
    EXPECT_EQ(file.join('|').toStdString(),
              "&New\tCtrl+N|&Open...\tCtrl+O|&Save\tCtrl+S|Save &As...|-|&Import...|&Export...|-|&Print...\tCtrl+P|"
              "P&rint Setup...|-|"
              "Recent File|-|E&xit");
}

// A screen reader hears each item by its text, its keys as its key binding,
// and Split Color as a check item with its state.
TEST_F(FrameTest, MenuItemsAreNamedByTheirTextWithTheirKeysAsTheirBinding)
{
    Start();
    // A menu's accessible children are taken to stand in the order of its actions, so the place of
    // the action in that list serves as the index of the child.
    const auto item = [this](int menu, unsigned id) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Frame()->GetMenu(menu));
        return list ? list->child(static_cast<int>(Frame()->GetMenu(menu)->actions().indexOf(Action(menu, id))))
                    : nullptr;
    };
    struct Case {
        int menu;
        unsigned id;
        const char* name;
        const char* keys;
    };
    const Case cases[] = {
        {0, ID_FILE_SAVE, "Save", "Ctrl+S"},      {0, ID_FILE_SAVE_AS, "Save As...", ""},
        {1, ID_EDIT_COPY, "Copy", "Ctrl+C"},      {1, ID_EDIT_ENTRY, "Edit Entry...", "Enter"},
        {1, ID_ADD_ENTRY, "Add Entry...", "Ins"}, {1, ID_DELETE_ENTRY, "Delete Entry", "Del"},
        {3, ID_HELP_CONTENTS, "Contents", "F1"},
        {0, ID_FILE_IMPORT, "Import...", ""},     {0, ID_FILE_EXPORT, "Export...", ""},
        {1, ID_FIND, "Find...", "Ctrl+F"},        {1, ID_FIND_NEXT, "Find Next", "F3"},
        {2, ID_BALANCE_COLUMN, "Balance Column", ""},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* entry = item(c.menu, c.id);
        ASSERT_TRUE(entry) << c.name;
        // The name leaves out the '&' that marks the access key: the menu's "&Save" is read as
        // "Save".
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), c.name);
        // An item without keys is checked only through its action's shortcut below, which has to
        // be empty.
        if (*c.keys) {
            EXPECT_EQ(entry->text(QAccessible::Accelerator).toStdString(), c.keys) << c.name;
        }
        EXPECT_EQ(Action(c.menu, c.id)->shortcut().toString().toStdString(), c.keys) << c.name;
    }

    // On, then off, then on again: checkable either way.
    std::vector<bool> states;
    for (int i = 0; i < 3; ++i) {
        // The state is carried into the action first, then read, and only then flipped by the
        // command. Split Color starts on, so three rounds read on, off and on.
        Frame()->UpdateMenu(Frame()->GetMenu(2));
        QAccessibleInterface* split = item(2, ID_SPLIT_COLOR);
        ASSERT_TRUE(split);
        EXPECT_EQ(split->text(QAccessible::Name), "Split Color");
        EXPECT_TRUE(split->state().checkable);
        states.push_back(split->state().checked);
        EXPECT_TRUE(Run(ID_SPLIT_COLOR));
    }
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

TEST_F(FrameTest, CommandsGoToTheViewBeforeTheApplication)
{
    Start();
    CProbeView* probe = InstallProbe();
    EXPECT_TRUE(Run(ID_FILE_NEW));
    EXPECT_EQ(probe->m_nRuns, 1);
    // Without a view the application's New runs.
    Frame()->SetActiveView(nullptr);
    // The unsaved entry gives the application's New something to ask about. The one message box
    // shows that the command got there, as the probe's handler asks nothing.
    AddEntry();
    m_host.AnswerMessageBox(IDNO);
    EXPECT_TRUE(Run(ID_FILE_NEW));
    EXPECT_EQ(probe->m_nRuns, 1);
    EXPECT_EQ(m_host.GetMessages().size(), 1u);
}

TEST_F(FrameTest, ADisabledCommandRunsNeitherFromItsKeyNorFromItsMenu)
{
    Start();
    Frame()->ActivateFrame();
    CProbeView* probe = InstallProbe();
    QWidget* window = Frame()->GetWidget();
    // Keys reach their commands only in a window that is on screen and active, so the test does
    // not go on before it is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    probe->m_bEnabled = false;
    QTest::keyClick(window, Qt::Key_Insert);
    EXPECT_EQ(probe->m_nRuns, 0);
    QMenu* edit = Frame()->GetMenu(1);
    Frame()->UpdateMenu(edit);
    EXPECT_FALSE(Action(1, ID_ADD_ENTRY)->isEnabled());
    // Qt ignores trigger() on a disabled action, so from the menu it is the grey state that holds
    // the command back. That is why the menu has to be updated before it is used.
    Action(1, ID_ADD_ENTRY)->trigger();
    EXPECT_EQ(probe->m_nRuns, 0);

    probe->m_bEnabled = true;
    // The key works although the menu has not been updated since the rule changed. The rule is
    // thus asked when the key is pressed, and is not taken from the grey item.
    QTest::keyClick(window, Qt::Key_Insert);
    EXPECT_EQ(probe->m_nRuns, 1);
    Frame()->UpdateMenu(edit);
    EXPECT_TRUE(Action(1, ID_ADD_ENTRY)->isEnabled());
    Action(1, ID_ADD_ENTRY)->trigger();
    EXPECT_EQ(probe->m_nRuns, 2);
    // A command no target handles is grey.
    EXPECT_FALSE(Action(1, ID_EDIT_CUT)->isEnabled());
}

TEST_F(FrameTest, KeysOfTheTableReachTheirCommands)
{
    const auto path = SampleLedger("keys.fvn");
    Start(path.string());
    Frame()->ActivateFrame();
    QWidget* window = Frame()->GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    m_host.CancelFileDialog();
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    AddEntry();
    // Save writes the ledger's own file without asking.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc()->IsModified());
    AddEntry();
    m_host.AnswerMessageBox(IDCANCEL);
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    // Ctrl+O brought the file dialog and Ctrl+N the question about the changes. Ctrl+S came
    // between them and added nothing, so the two answers were used up in the order of the keys.
    ASSERT_EQ(m_host.GetAsked().size(), 2u);
    EXPECT_EQ(m_host.GetAsked()[0].m_file.m_strTitle, "File Open");
    EXPECT_EQ(m_host.GetAsked()[1].m_kind, CScriptedModalHost::Asked::messageBox);
    EXPECT_EQ(Caption(), "Folvane - KEYS.FVN");
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(FrameTest, F10OpensTheFileMenu)
{
    Start();
    Frame()->ActivateFrame();
    QWidget* window = Frame()->GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), Frame()->GetMenu(0));
    // An open popup holds the input of the whole application, so it is closed before the test
    // ends.
    Frame()->GetMenu(0)->close();
}

TEST_F(FrameTest, RecentFilesReplaceTheGreyItemInTheFileMenu)
{
    Start();
    QMenu* file = Frame()->GetMenu(0);
    Frame()->UpdateMenu(file);
    ASSERT_NE(Action(0, ID_FILE_MRU_FILE1), nullptr);
    EXPECT_FALSE(Action(0, ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_EQ(Action(0, ID_FILE_MRU_FILE1)->text(), "Recent File");

    const auto a = SampleLedger("a.fvn");
    // The files are added oldest first, so the last one, a.fvn, becomes number 1. The two others
    // are not created here; they only have to be listed. One has a name outside ASCII, which must
    // reach the menu text unchanged from its UTF-8 bytes.
    m_pApp->AddToRecentFileList("/elsewhere/b.fvn");
    m_pApp->AddToRecentFileList("/elsewhere/\xE5\xAE\xB6.fvn");
    m_pApp->AddToRecentFileList(a);
    // A file in the current folder is shown by its bare name and one elsewhere by its full path,
    // so the folder is changed before the menu is updated.
    std::filesystem::current_path(m_home.Path());
    Frame()->UpdateMenu(file);
    ASSERT_NE(Action(0, ID_FILE_MRU_FILE1 + 1), nullptr);
    EXPECT_EQ(Action(0, ID_FILE_MRU_FILE1)->text(), "&1 a.fvn");
    EXPECT_EQ(Action(0, ID_FILE_MRU_FILE1 + 1)->text(), QString::fromUtf8("&2 /elsewhere/\xE5\xAE\xB6.fvn"));
    EXPECT_EQ(Action(0, ID_FILE_MRU_FILE1 + 2)->text(), "&3 /elsewhere/b.fvn");
    EXPECT_TRUE(Action(0, ID_FILE_MRU_FILE1)->isEnabled());
    Action(0, ID_FILE_MRU_FILE1)->trigger();
    EXPECT_EQ(Caption(), "Folvane - A.FVN");
}

TEST_F(FrameTest, PanesFillTheClientWithTheTotalPaneAtTheBottom)
{
    Start();
    auto* frame = static_cast<CLedgerFrame*>(Frame());
    CLedgerPanes& panes = frame->m_panes;
    ASSERT_NE(panes.GetUpperPane(), nullptr);
    ASSERT_NE(panes.GetLowerPane(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), static_cast<CWnd*>(panes.GetUpperPane()));
    EXPECT_FALSE(panes.GetLowerPane()->IsWindowEnabled());
    EXPECT_EQ(panes.GetUpperPane()->GetDlgCtrlID(), IDW_PANE_FIRST);
    EXPECT_EQ(panes.GetLowerPane()->GetDlgCtrlID(), IDW_PANE_FIRST + 1);

    // The lower pane sets its own height, and the rectangles below are worked out from it. The
    // last two cases are windows that leave no room for the upper pane.
    const int h = panes.GetLowerPane()->GetRequiredSize().cy;
    ASSERT_GT(h, 0);
    EXPECT_EQ(panes.GetLowerPane()->GetWindowRect().Height(), h);
    struct Case {
        int width, height;
    } cases[] = {{500, 300}, {700, 300}, {400, h}, {400, h - 3}};
    for (const Case& c : cases) {
        panes.MoveWindow(0, 0, c.width, c.height);
        // The pane reaches one pixel past the container on the left, on the right and at the
        // bottom, which puts those border lines out of sight. In a container 300 high it runs from
        // 301 - h to 301 and so stays h high.
        EXPECT_EQ(panes.GetLowerPane()->GetWindowRect(), (CRect{-1, c.height - h + 1, c.width + 1, c.height + 1}));
        // At a height of 300 upper is 301 - h and the upper pane ends at 300 - h, one row above
        // the lower pane. At h or less upper is 0, and a rectangle from -1 to -1 has no height.
        // The lower pane is not made smaller: at h - 3 its top is at -2, outside the container.
        const int upper = c.height > h ? c.height - h + 1 : 0;
        EXPECT_EQ(panes.GetUpperPane()->GetWindowRect(), (CRect{-1, -1, c.width + 1, upper - 1}));
    }
    // The container fills the frame's client area.
    frame->GetWidget()->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(panes.GetWindowRect().Width(), frame->GetClientRect().Width());
    EXPECT_EQ(panes.GetWindowRect().Height(), frame->GetClientRect().Height());
}

TEST_F(FrameTest, BothPanesHaveTheSameBorderAndTheRowBetweenThemIsBlank)
{
    Start();
    CLedgerPanes& panes = static_cast<CLedgerFrame*>(Frame())->m_panes;
    panes.MoveWindow(0, 0, 500, 300);
    QApplication::processEvents();
    const int h = panes.GetLowerPane()->GetRequiredSize().cy;
    const QImage image = panes.GetWidget()->grab().toImage();
    // The upper pane's last row is 300 - h - 1 and the lower pane's first is 300 - h + 1. The row
    // between them belongs to neither, so it must not have the border's colour.
    const QColor upperBorder = image.pixelColor(100, 300 - h - 1);
    EXPECT_EQ(image.pixelColor(100, 300 - h + 1), upperBorder);
    EXPECT_NE(image.pixelColor(100, 300 - h), upperBorder);
}

TEST_F(FrameTest, ALongLedgerOpensWithEveryColumnInSight)
{
    // The header announces 60 entries, low byte first, and 13 bytes follow for each, which makes 6
    // + 60 * 13 = 786 bytes. With fewer entries than announced the file would be refused as cut
    // short.
    std::vector<std::uint8_t> bytes{'F', 'O', 'L', 'V', 60, 0};
    for (int i = 0; i < 60; ++i)
        bytes.insert(bytes.end(), {0, 0, 1, 1, 0xCA, 0x07, 1, '$', 0, 0, 0, 0, 0});
    Start(WriteLedger("long.fvn", bytes).string());
    QApplication::processEvents();
    auto* view = static_cast<CLedgerFrame*>(Frame())->m_panes.GetUpperPane();
    // The ledger has to be taller than the view, or the check of the width would say nothing about
    // a view that scrolls down.
    ASSERT_GT(view->GetTotalSize().cy, view->GetClientRect().Height());
    EXPECT_LE(view->GetTotalSize().cx, view->GetClientRect().Width());
}

TEST_F(FrameTest, SplashGoesAtTheFirstIdleMomentASecondAfterItWasShown)
{
    // An ordinary clock value, one that is 256 ms short of the 32-bit limit, and zero. From
    // 0xFFFFFF00 the clock reads 244 after 500 ms, and the time gone by must still come out right
    // across the wrap.
    struct Case {
        std::uint32_t shown;
    } cases[] = {{5000}, {0xFFFFFF00u}, {0}};
    for (const Case& c : cases) {
        CClock::SetCurrentTimeForTesting(c.shown);
        CLedgerApp app;
        app.SetModulePath(m_home.Path() / "folvane");
        app.ShowSplash(nullptr);
        // The start is read back from the application and not taken from the case. Zero in
        // m_dwSplashStart means that no splash is up, so at clock zero another value has to be
        // stored.
        const std::uint32_t start = app.m_dwSplashStart;
        EXPECT_NE(start, 0u);
        EXPECT_TRUE(app.m_splash.IsWindowVisible());
        for (std::uint32_t later : {0u, 1u, 500u, 998u}) {
            CClock::SetCurrentTimeForTesting(start + later);
            // True asks for further idle calls while the splash waits for its time. Without them
            // an application with nothing to do would not come back to take it down.
            EXPECT_TRUE(app.OnIdle(0)) << c.shown << "+" << later;
            EXPECT_TRUE(app.m_splash.IsWindow());
        }
        CClock::SetCurrentTimeForTesting(start + 1000);
        EXPECT_FALSE(app.OnIdle(0));
        EXPECT_FALSE(app.m_splash.IsWindow());
        EXPECT_EQ(app.m_dwSplashStart, 0u);
        EXPECT_FALSE(app.OnIdle(1));
    }
}

TEST_F(FrameTest, SplashStandsCentredOverTheMainWindow)
{
    Start();
    ASSERT_TRUE(m_pApp->m_splash.IsWindow());
    const QRect frame = Frame()->GetWidget()->frameGeometry();
    const QRect splash = m_pApp->m_splash.GetWidget()->frameGeometry();
    // QRect::center() gives whole pixels, so two windows that are properly centred may still
    // differ by one.
    EXPECT_LE(std::abs(splash.center().x() - frame.center().x()), 1);
    EXPECT_LE(std::abs(splash.center().y() - frame.center().y()), 1);
}

TEST_F(FrameTest, SplashShowsItsFrameOnEverySide)
{
    Start();
    const QImage image = m_pApp->m_splash.GetWidget()->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The sample point lies 10 pixels in from the right edge and has to fall on plain background,
    // since the middle of each edge is compared with it.
    const QColor background = image.pixelColor(w - 10, h / 2);
    for (const QPoint edge : {QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
        EXPECT_NE(image.pixelColor(edge), background) << edge.x() << "," << edge.y();
}

TEST_F(FrameTest, SplashStaysAboveTheMainWindowWithTheKeysUntilItGoes)
{
    Start();
    QWidget* splash = m_pApp->m_splash.GetWidget();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(m_pApp->OnIdle(0));
    // A change of the active window reaches Qt through events, so they are let through before each
    // look.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), splash);
    CClock::SetCurrentTimeForTesting(m_pApp->m_dwSplashStart + 1000);
    EXPECT_FALSE(m_pApp->OnIdle(0));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), Frame()->GetWidget());
}

TEST_F(FrameTest, TheKeysGoBackToTheLedgerWhenTheWindowIsEnabledAgain)
{
    Start();
    // The splash holds the keys until its second is over. It is sent away first, as the view would
    // otherwise not have the focus that this test takes and gives back.
    CClock::SetCurrentTimeForTesting(m_pApp->m_dwSplashStart + 1000);
    m_pApp->OnIdle(0);
    QApplication::processEvents();
    CWnd* view = Frame()->GetActiveView();
    ASSERT_TRUE(view->HasFocus());
    // As while a print job uses the ledger.
    Frame()->EnableWindow(false);
    QApplication::processEvents();
    // Checked in between, so that the last line shows the focus coming back and not a focus that
    // was never lost.
    EXPECT_FALSE(view->HasFocus());
    Frame()->EnableWindow(true);
    QApplication::processEvents();
    EXPECT_TRUE(view->HasFocus());
}

TEST_F(FrameTest, HelpWithoutItsFileSaysSo)
{
    Start();
    Run(ID_HELP_CONTENTS);
    Run(ID_HELP);
    Run(ID_HELP_USING);
    // Each of the three commands has to report the failure itself, so the same text is expected
    // three times.
    EXPECT_EQ(m_host.GetMessages(),
              (std::vector<std::string>(3, "Failed to launch help.")));
    EXPECT_EQ(m_host.GetAsked()[0].m_box.m_strCaption, "Folvane");
}

TEST_F(FrameTest, AboutBoxIsTemplate100)
{
    Start();
    std::string caption;
    // The dialog runs inside Run() below, so its script is handed over beforehand. The title is
    // copied while the dialog's window still exists, and Return then ends the dialog so that Run()
    // can come back.
    m_host.OnDialog([&](CDialog& d) {
        caption = d.GetWidget()->windowTitle().toStdString();
        CScriptedModalHost::Key(d, Qt::Key_Return);
    });
    EXPECT_TRUE(Run(ID_APP_ABOUT));
    ASSERT_EQ(m_host.GetAsked().size(), 1u);
    EXPECT_EQ(m_host.GetAsked()[0].m_nTemplate, IDD_ABOUTBOX);
    EXPECT_EQ(caption, "About Folvane");
    EXPECT_TRUE(m_host.IsScriptDone());
}

TEST_F(FrameTest, FindEndsTheEditMenuAndTheBalanceColumnFollowsSplitColor)
{
    Start();
    // As the menu shows them: the text, and the key text at the right.
    const auto items = [this](int menu) {
        QStringList texts;
        for (QAction* action : Frame()->GetMenu(menu)->actions()) {
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            texts << (action->isSeparator() ? "-" : keys.isEmpty() ? action->text() : action->text() + '\t' + keys);
        }
        return texts.join('|').toStdString();
    };
    EXPECT_EQ(items(1), "&Undelete\tCtrl+Z|-|Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|-|&Edit Entry...\tEnter|"
                        "&Add Entry...\tIns|&Delete Entry\tDel|-|&Find...\tCtrl+F|Find &Next\tF3");
    EXPECT_EQ(items(2), "&Split Color|&Balance Column");
    Frame()->UpdateMenu(Frame()->GetMenu(2));
    EXPECT_FALSE(Action(2, ID_BALANCE_COLUMN)->isChecked());
    Action(2, ID_BALANCE_COLUMN)->trigger();
    // The command changes the option, and the check mark follows when the menu is updated, so the
    // update is repeated before the second look.
    Frame()->UpdateMenu(Frame()->GetMenu(2));
    EXPECT_TRUE(Action(2, ID_BALANCE_COLUMN)->isChecked());
}

} // namespace
