/*
 * Runs template-built dialogs on a real Qt application and checks filling, data exchange, focus,
 * radio groups, layout and lifetime. A modal test sets the dialog's members, hands the fixture's
 * modal host a script and then calls DoModal; the script types, clicks and presses keys in the
 * open dialog and closes it, after which the test reads the result and the members. The script has
 * to be registered before DoModal, because the test's next statement does not run until the dialog
 * has ended. Modeless tests use Create and DestroyWindow and need no script.
 */
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/dialog/DataExchange.h"
#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/window/FrameworkIds.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The order of the items carries meaning: it is the order in which Tab walks the controls, and
// together with WS_GROUP it decides which radio buttons belong together. Button 20 opens a group
// holding 20 and 21, and the WS_GROUP on edit 11 closes it. Moving an item or changing its marks
// alters what the focus, tab and exchange tests expect.
const CDialogTemplate& TestTemplate()
{
    using namespace DialogItems;
    // Static, so that the returned reference stays valid after the call.
    static const CDialogTemplate t{
        .m_nID = 900, .m_strCaption = "Test",
        .x = 0, .y = 0, .cx = 200, .cy = 80,
        .m_dwStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Text(0, "&Name:", 10, 10, 40, 8),
            Edit(10, 10, 20, 100, 12, WS_TABSTOP),
            RadioButton(20, "&One", 10, 40, 40, 10, WS_GROUP),
            RadioButton(21, "&Two", 10, 52, 40, 10),
            Edit(11, 60, 40, 50, 12, WS_TABSTOP | WS_GROUP),
            DefaultButton(IDOK, "OK", 150, 6, 40, 14),
            PushButton(IDCANCEL, "Cancel", 150, 24, 40, 14),
        }};
    return t;
}

// A dialog with two members exchanged with its controls, and a note of the
// times the second edit lost the focus.
class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(TestTemplate()) {}

    // Serves both directions: on opening it carries the members into the controls, and on OK the
    // controls into the members. Cancel and Escape end the dialog without that second pass.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 10, m_strName);
        // The member holds a position within the group led by 20, not a control id: 0 means One
        // (20) and 1 means Two (21).
        DDX_Radio(pDX, 20, m_nChoice);
    }

    void OnKillFocusSecond() { ++m_nKillFocus; }

    std::string m_strName;
    int m_nChoice = 1;
    int m_nKillFocus = 0;

protected:
    std::span<const NotifyEntry> GetNotifyMap() const override
    {
        // Static because the returned span merely points at the array; an ordinary local would be
        // gone by the time the caller reads it.
        static constexpr NotifyEntry map[] = {Notify<CTestDialog, &CTestDialog::OnKillFocusSecond>(EN_KILLFOCUS, 11)};
        return map;
    }
};

class DialogTest : public ::testing::Test {
protected:
    // Runs after m_home and m_host have been constructed, so their constructors cannot count on
    // this call having made the application.
    void SetUp() override { CQtTestApp::Ensure(); }

    CTempHome m_home;
    CScriptedModalHost m_host;
};

TEST_F(DialogTest, OpeningFillsControlsAndFocusesTheFirstTabStop)
{
    CTestDialog dialog;
    dialog.m_strName = "Rent";
    dialog.m_nChoice = 1;
    std::string shown;
    bool twoChecked = false;
    bool focusInName = false;
    m_host.OnDialog([&](CDialog& d) {
        shown = d.GetDlgItemText(10);
        twoChecked = d.IsDlgButtonChecked(21) && !d.IsDlgButtonChecked(20);
        // The label before it in the template is no tab stop, which makes edit 10 the first
        // control able to take the focus.
        focusInName = QApplication::focusWidget() == d.GetDlgItemWidget(10);
        CScriptedModalHost::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, "Rent");
    EXPECT_TRUE(twoChecked);
    EXPECT_TRUE(focusInName);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(DialogTest, EnterRunsTheExchangeAndGivesOk)
{
    CTestDialog dialog;
    m_host.OnDialog([](CDialog& d) {
        CScriptedModalHost::Type(d, 10, "Groceries");
        CScriptedModalHost::Click(d, 20);
        // Typing again adds to what the edit holds, even after the focus went to a radio button in
        // between: "Groceries" and "!" give "Groceries!".
        CScriptedModalHost::Type(d, 10, "!");
        CScriptedModalHost::Key(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "Groceries!");
    // The click on 20 moved the choice from its initial 1 to position 0.
    EXPECT_EQ(dialog.m_nChoice, 0);
}

TEST_F(DialogTest, EscapeAndCancelLeaveTheMembersAlone)
{
    // The 0 stands for no key: that round clicks the Cancel button, so both ways out go through
    // the same checks.
    for (int key : {int(Qt::Key_Escape), 0}) {
        CTestDialog dialog;
        dialog.m_strName = "Kept";
        m_host.OnDialog([key](CDialog& d) {
            CScriptedModalHost::Type(d, 10, "changed");
            if (key)
                CScriptedModalHost::Key(d, key);
            else
                CScriptedModalHost::Click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_strName, "Kept");
    }
}

TEST_F(DialogTest, LeavingAnEditByClickingCancelNotifiesFirst)
{
    CTestDialog dialog;
    m_host.OnDialog([](CDialog& d) {
        // The focus must be in edit 11 before the click, or there would be no loss of focus to
        // report.
        d.GotoDlgCtrl(11);
        CScriptedModalHost::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Exactly one: the click on Cancel takes the focus away once, and closing the dialog must not
    // report it a second time.
    EXPECT_EQ(dialog.m_nKillFocus, 1);
}

TEST_F(DialogTest, ControlsStandAtTheirDialogUnitsInTheTemplateFont)
{
    CTestDialog dialog;
    m_host.OnDialog([](CDialog& d) {
        const QFontMetrics metrics(d.GetWidget()->font());
        // The horizontal base unit is the average letter width, rounded to the nearest pixel.
        // Dividing the width of 52 letters by 26 gives twice the average, and adding 1 before
        // halving does the rounding: a width of 338 gives 13, then 14 / 2 = 7 for an average of
        // 6.5.
        const int cx = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
        const int cy = metrics.height();
        const QRect edit = d.GetDlgItemWidget(10)->geometry();
        // A horizontal dialog unit is a quarter of cx and a vertical one an eighth of cy; adding
        // half the divisor rounds to nearest. With cx = 7, x = 10 gives 72 / 4 = 18.
        EXPECT_EQ(edit.left(), (10 * cx + 2) / 4);
        EXPECT_EQ(edit.top(), (20 * cy + 4) / 8);
        // The width is the distance between two converted edges, the right one at 10 + 100 = 110
        // units. With cx = 7 that is 193 - 18 = 175.
        EXPECT_EQ(edit.width(), (110 * cx + 2) / 4 - (10 * cx + 2) / 4);
        EXPECT_EQ(d.GetWidget()->width(), (200 * cx + 2) / 4);
        EXPECT_EQ(d.GetWidget()->windowTitle(), "Test");
        CScriptedModalHost::Key(d, Qt::Key_Escape);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, TabVisitsTabStopsInTemplateOrder)
{
    CTestDialog dialog;
    std::vector<QWidget*> visited;
    m_host.OnDialog([&](CDialog& d) {
        for (int i = 0; i < 4; ++i) {
            // Recorded before Tab is pressed, so the first entry is the control focused on
            // opening. The radio buttons carry no WS_TABSTOP and must not appear.
            visited.push_back(QApplication::focusWidget());
            CScriptedModalHost::Key(d, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, (std::vector<QWidget*>{d.GetDlgItemWidget(10), d.GetDlgItemWidget(11),
                                                  d.GetDlgItemWidget(IDOK), d.GetDlgItemWidget(IDCANCEL)}));
        CScriptedModalHost::Key(d, Qt::Key_Escape);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyed)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(dialog.IsWindow());
    // The template has no WS_VISIBLE, so Create leaves the window hidden until ShowWindow.
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(dialog.IsWindow());
    // A modeless dialog must not go through the modal host.
    EXPECT_TRUE(m_host.GetAsked().empty());
}

// Two radio groups as their WS_GROUP marks make them: a static text and an
// edit inside the first group do not end it.
const CDialogTemplate& GroupsTemplate()
{
    using namespace DialogItems;
    // The WS_GROUP on the "Other group" text closes the first group at 30, 31 and 32, and button
    // 33 opens the second. The first group mixes automatic and plain radio buttons, which must
    // clear each other all the same.
    static const CDialogTemplate t{
        .m_nID = 901, .m_strCaption = "Groups",
        .x = 0, .y = 0, .cx = 200, .cy = 130,
        .m_dwStyle = WS_CAPTION | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            AutoRadioButton(30, "&First", 10, 10, 60, 10, WS_GROUP | WS_TABSTOP),
            Text(0, "(between)", 10, 22, 60, 8),
            AutoRadioButton(31, "&Second", 10, 32, 60, 10),
            Edit(40, 10, 44, 60, 12, WS_TABSTOP),
            RadioButton(32, "&Third", 10, 58, 60, 10),
            Text(0, "Other group", 10, 72, 60, 8, SS_LEFT | WS_GROUP),
            RadioButton(33, "F&ourth", 10, 82, 60, 10, WS_GROUP),
            RadioButton(34, "Fi&fth", 10, 94, 60, 10),
            DefaultButton(IDOK, "OK", 150, 6, 40, 14, WS_TABSTOP | WS_GROUP),
            PushButton(IDCANCEL, "Cancel", 150, 24, 40, 14, WS_TABSTOP),
        }};
    return t;
}

class CGroupsDialog : public CDialog {
public:
    CGroupsDialog() : CDialog(GroupsTemplate()) {}

    // Each group is exchanged through the id of its first button, 30 or 33; passing a later
    // member's id would not name the group's start.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Radio(pDX, 30, m_nFirst);
        DDX_Radio(pDX, 33, m_nSecond);
    }

    int m_nFirst = 0;
    int m_nSecond = 0;
};

TEST_F(DialogTest, RadioButtonsClearEachOtherAsTheGroupMarksSay)
{
    // Asked of dialogs that were never opened, so the grouping has to come from the template
    // rather than from widgets.
    EXPECT_EQ(CGroupsDialog().GetRadioGroup(30), (std::vector<unsigned>{30, 31, 32}));
    EXPECT_EQ(CGroupsDialog().GetRadioGroup(33), (std::vector<unsigned>{33, 34}));
    struct Case {
        unsigned clicked; // 0: Down on the focused button instead
        std::vector<unsigned> checked;
    };
    // One after another, from First and Fourth checked.
    const Case cases[] = {
        {31, {31, 33}}, {32, {32, 33}}, {34, {32, 34}}, {30, {30, 34}}, {0, {31, 34}}, {0, {32, 34}}, {0, {30, 34}},
    };
    CGroupsDialog dialog;
    m_host.OnDialog([&](CDialog& d) {
        for (const Case& c : cases) {
            if (c.clicked)
                QTest::mouseClick(d.GetDlgItemWidget(c.clicked), Qt::LeftButton, {}, QPoint(5, 5));
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            std::vector<unsigned> checked;
            for (unsigned id = 30; id <= 34; ++id)
                if (d.IsDlgButtonChecked(id))
                    checked.push_back(id);
            EXPECT_EQ(checked, c.checked) << c.clicked;
        }
        CScriptedModalHost::Key(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The last case leaves 30 and 34 checked, each of them turned into its position in its own
    // group: 0 and 1.
    EXPECT_EQ(dialog.m_nFirst, 0);
    EXPECT_EQ(dialog.m_nSecond, 1);
}

} // namespace

TEST_F(DialogTest, EveryControlWithATextReadsBackWhatWasWritten)
{
    using namespace DialogItems;
    static const CDialogTemplate kinds{
        .m_nID = 901, .m_strCaption = "Kinds",
        .x = 0, .y = 0, .cx = 200, .cy = 120,
        .m_dwStyle = WS_CAPTION, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Text(1, "a", 0, 0, 50, 8),
            Edit(2, 0, 10, 50, 12),
            PushButton(3, "b", 0, 30, 40, 14),
            AutoRadioButton(4, "c", 0, 50, 40, 10),
            AutoCheckBox(5, "d", 0, 62, 40, 10),
            GroupBox(6, "e", 60, 0, 80, 40),
            DropDownList(7, 60, 50, 80, 36),
        }};
    CDialog dialog(kinds);
    ASSERT_TRUE(dialog.Create());
    for (unsigned id = 1; id <= 6; ++id) {
        // The accented letter is the single byte E9, so this also covers text outside ASCII. The
        // number makes each control's text differ.
        const std::string text = "Caf\xE9 " + std::to_string(id);
        dialog.SetDlgItemText(id, text);
        EXPECT_EQ(dialog.GetDlgItemText(id), text) << "control " << id;
        // The limit counts characters without a terminator: 4 keeps "Caf" and the accented letter.
        EXPECT_EQ(dialog.GetDlgItemText(id, 4), text.substr(0, 4)) << "control " << id;
    }
    // A drop-down list's text is its items'; the dialog neither reads nor writes one.
    dialog.SetDlgItemText(7, "f");
    EXPECT_EQ(dialog.GetDlgItemText(7), "");
    dialog.DestroyWindow();
}
