/*
 * Runs the ledger view's entry commands by key, double click and menu command, and checks the
 * document, the current row and the modified flag afterwards. Dialogs do not wait for a person: a
 * test first queues a handler or an answer with the scripted host, then sends the key that opens
 * the dialog, and the handler types and clicks inside it. The order matters, as the answer must be
 * ready when the command asks. Tests end by checking the host for dialogs or boxes nobody had
 * scripted.
 */
#include "tests/support/CLedgerViewFixture.h"

#include "display/CLedgerTotalView.h"
#include "shell/CLedgerFrame.h"
#include "tests/display/CPaintSpy.h"

#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;
using Asked = CScriptedModalHost::Asked;

class EntryCommandsTest : public CLedgerViewFixture {
protected:
    // Day in March 1994, cents, debit or not, code. Two entries share the 5th, the fixture's
    // current day, so that tests can see where a new one of that day goes.
    void OpenMarch() { Open({{3, 100, true, "a"}, {5, 200, false, "b"}, {5, 300, true, "c"}, {9, 400, false, "d"}}); }

    // Keys typed where the focus is in the open dialog.
    static void Keys(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // The focus widget is looked up at each call, since a Tab sent before has moved the focus.
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Counts the entry dialog by its template; message boxes and other dialogs, such as the print
    // dialog, are left out.
    int DialogsAsked() const
    {
        int n = 0;
        for (const Asked& asked : m_host.GetAsked())
            n += asked.m_kind == Asked::dialog && asked.m_nTemplate == IDD_ENTRY;
        return n;
    }
};

TEST_F(EntryCommandsTest, InsertThenCancelLeavesLedgerModifiedFlagAndCurrentRowAlone)
{
    OpenMarch();
    View()->SetCurrentRow(2);
    // Two ways out are tried: the Escape key, and for Key_unknown, which is never sent, a click on
    // the Cancel button.
    for (Qt::Key end : {Qt::Key_Escape, Qt::Key_unknown}) {
        m_host.OnDialog([end](CDialog& d) {
            Keys("Rent");
            Key(Qt::Key_Tab);
            Keys("12");
            if (end == Qt::Key_Escape)
                Key(end);
            else
                QTest::mouseClick(d.GetDlgItemWidget(IDCANCEL), Qt::LeftButton);
        });
        Press(Qt::Key_Insert);
    }
    // Without this count the checks below would also hold if Insert had opened nothing.
    EXPECT_EQ(DialogsAsked(), 2);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "d"}));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(EntryCommandsTest, InsertTypedAmountShowsInMoneyFormAndOkFilesANewDebitAfterTodaysEntries)
{
    OpenMarch(); // "b" and "c" are dated today
    View()->SetCurrentRow(0);
    std::string shown;
    bool debitChecked = false;
    m_host.OnDialog([&](CDialog& d) {
        // Both buttons are read, so a dialog with neither or both of them checked fails.
        debitChecked = d.IsDlgButtonChecked(IDC_DEBIT) && !d.IsDlgButtonChecked(IDC_CREDIT);
        EXPECT_EQ(d.GetDlgItemText(IDC_MEMO), "");
        EXPECT_EQ(d.GetDlgItemText(IDC_CODE), "");
        EXPECT_EQ(d.GetDlgItemText(IDC_DATE), "3/5/94");
        EXPECT_EQ(d.GetDlgItemText(IDC_AMOUNT), "$0.00");
        Key(Qt::Key_Tab);
        Keys("12");
        Key(Qt::Key_Tab);
        // Read once the Tab has taken the focus out of the amount field, when the typed 12 has
        // become money text.
        shown = d.GetDlgItemText(IDC_AMOUNT);
        Key(Qt::Key_Tab);
        Keys("new");
        Key(Qt::Key_Return);
    });
    Press(Qt::Key_Insert);
    EXPECT_TRUE(debitChecked);
    EXPECT_EQ(shown, "$12.00");
    ASSERT_EQ(Doc()->GetItemCount(), 5);
    // The command makes the new entry current, so the current row tells where it was filed.
    const int index = View()->GetCurrentRow();
    const CItem* added = Doc()->GetItem(index);
    EXPECT_EQ(added->m_strCode, "new");
    // $12.00 is kept as 1200 cents.
    EXPECT_EQ(added->m_amount.GetAmount(), 1200);
    EXPECT_EQ(added->m_bDebit, 1);
    EXPECT_TRUE(added->m_date == ADate(1994, 3, 5));
    // After the entries of the same day, before any later one.
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "new", "d"}));
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(EntryCommandsTest, EnterThenOkKeepsTheEntryInPlaceAndMarksTheLedgerModified)
{
    OpenMarch();
    View()->SetCurrentRow(1);
    // -2 means the handler never ran, -1 that neither button was checked, so each failure shows by
    // its value.
    int choice = -2;
    m_host.OnDialog([&](CDialog& d) {
        choice = d.IsDlgButtonChecked(IDC_CREDIT) ? 1 : d.IsDlgButtonChecked(IDC_DEBIT) ? 0 : -1;
        Key(Qt::Key_Return);
    });
    Press(Qt::Key_Return);
    EXPECT_EQ(choice, 1); // "b" is a credit
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    EXPECT_EQ(Doc()->GetItem(1)->m_amount.GetAmount(), 200);
    EXPECT_EQ(Doc()->GetItem(1)->m_bDebit, 0);
    // OK alone marks the ledger modified, though no field was touched.
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(EntryCommandsTest, EditingTheDateMovesTheEntryAndTheCurrentRowFollows)
{
    OpenMarch();
    View()->SetCurrentRow(3);
    // "d" moves from 3/9/94 to 3/4/94, between "a" and "b"; then to 12/31/94.
    for (const auto& [typed, place] : std::vector<std::pair<const char*, int>>{{"3/4/94", 1}, {"12/31/94", 3}}) {
        // The init capture makes a copy, because before C++20 a lambda may not capture a
        // structured binding itself.
        m_host.OnDialog([typed = typed](CDialog& d) {
            d.GotoDlgCtrl(IDC_DATE);
            Keys(typed);
            Key(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        // Filing by date changes the entry's index, and the current row must go with it: to 1 for
        // 3/4/94, back to 3 for 12/31/94.
        EXPECT_EQ(View()->GetCurrentRow(), place) << typed;
        EXPECT_EQ(Doc()->GetItem(place)->m_strCode, "d");
    }
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "d"}));
}

TEST_F(EntryCommandsTest, EditTurnsADebitIntoACreditAndCancelLeavesTheEntryAsItWas)
{
    OpenMarch();
    View()->SetCurrentRow(0);
    m_host.OnDialog([](CDialog& d) {
        d.GotoDlgCtrl(IDC_AMOUNT);
        Keys("99");
        // Leaving the field first makes sure that an amount already taken up by the field is
        // dropped by Escape as well.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Escape);
    });
    Press(Qt::Key_Return);
    EXPECT_EQ(Doc()->GetItem(0)->m_amount.GetAmount(), 100);
    EXPECT_FALSE(Doc()->IsModified());
    m_host.OnDialog([](CDialog& d) {
        QTest::mouseClick(d.GetDlgItemWidget(IDC_CREDIT), Qt::LeftButton);
        QTest::mouseClick(d.GetDlgItemWidget(IDOK), Qt::LeftButton);
    });
    Press(Qt::Key_Return);
    EXPECT_EQ(Doc()->GetItem(0)->m_bDebit, 0);
    // With "a" turned from debit to credit the total rises by twice its amount, from 200 to 400
    // cents.
    EXPECT_EQ(Doc()->GetTotal().GetAmount(), 100 + 200 - 300 + 400);
}

// OK on an unchanged entry leaves the total as it was, but the regional
// settings may have changed its text since the pane was last painted.
TEST_F(EntryCommandsTest, EditAndOkRepaintsTheTotalPaneEvenWhenTheTotalStaysTheSame)
{
    Open({{3, 100, true, "a"}});
    CLedgerTotalView* pane = static_cast<CLedgerFrame*>(Frame())->m_panes.GetLowerPane();
    // Finishes paints still due from opening the ledger before the spy starts to watch.
    pane->UpdateWindow();
    CPaintSpy spy(pane->GetClientWidget());
    for (const char* intl : {"iNegCurr=1", "iNegCurr=1\nsDecimal=,\nsThousand=.", "iNegCurr=5\niCurrDigits=0"}) {
        // The settings change before the dialog opens, while the ledger's total stays at minus 100
        // cents throughout.
        m_home.SetIntl(intl);
        spy.m_region = {};
        m_host.OnDialog([](CDialog&) { Key(Qt::Key_Return); });
        Press(Qt::Key_Return);
        pane->UpdateWindow();
        // The whole pane has to be repainted, not just the place of the old text, since the new
        // text may have another width.
        EXPECT_EQ(spy.m_region, QRegion(pane->GetClientWidget()->rect())) << intl;
    }
    // The last settings put the minus sign in front and the currency sign behind; with no decimal
    // digits the point still stands.
    EXPECT_EQ(Doc()->GetTotal().Format(), "-1.$");
}

TEST_F(EntryCommandsTest, DoubleClickOpensTheRowUnderThePointerAndNothingBelowTheLast)
{
    OpenMarch();
    View()->SetCurrentRow(0);
    std::string memoCode;
    m_host.OnDialog([&](CDialog& d) {
        memoCode = d.GetDlgItemText(IDC_CODE);
        Key(Qt::Key_Escape);
    });
    // The double click makes row 2 current before the dialog opens for it; Escape then leaves the
    // ledger unmodified.
    DoubleClickRow(2);
    EXPECT_EQ(memoCode, "c");
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    EXPECT_FALSE(Doc()->IsModified());

    // Four rows end at index 3, so this click hits none: the count stays at the one dialog from
    // before, and no unscripted one turned up.
    DoubleClickRow(6);
    EXPECT_EQ(DialogsAsked(), 1);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(EntryCommandsTest, DeleteAsksAndOnlyCancelKeepsTheEntry)
{
    OpenMarch();
    View()->SetCurrentRow(1);
    m_host.AnswerMessageBox(IDCANCEL);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "d"}));
    EXPECT_FALSE(Doc()->IsModified());
    ASSERT_EQ(m_host.GetAsked().size(), 1u);
    const CMessageBoxRequest& box = m_host.GetAsked()[0].m_box;
    EXPECT_EQ(box.m_strText, "Are you sure you want to delete this entry?");
    EXPECT_EQ(box.m_strCaption, "Entry");
    // MB_OKCANCEL (0x01) with MB_ICONQUESTION (0x20).
    EXPECT_EQ(box.m_nType, 0x21u);
    EXPECT_EQ(box.m_pOwner, View());

    m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Codes(), (Strings{"a", "c", "d"}));
    EXPECT_EQ(View()->GetCurrentRow(), 1); // now the entry that followed
    EXPECT_TRUE(Doc()->IsModified());

    // The last entry: the one before it becomes current.
    View()->SetCurrentRow(2);
    // Three entries are left and row 2 is the last, so after this delete its index no longer
    // exists and the current row falls back to 1.
    m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Codes(), (Strings{"a", "c"}));
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(EntryCommandsTest, UndeleteBringsBackTheLastDeletedFirstEachInDateOrder)
{
    OpenMarch();
    // The second index is 2 and not 3, because "d" moved up by one when "a" was deleted.
    for (int row : {0, 2}) { // "a", then "d"
        View()->SetCurrentRow(row);
        m_host.AnswerMessageBox(IDOK);
        Press(Qt::Key_Delete);
    }
    ASSERT_EQ(Codes(), (Strings{"b", "c"}));
    View()->SetCurrentRow(0);
    // "d" was deleted last and returns first, to row 2 behind "b" and "c"; "a" follows to row 0.
    // Each time the returned entry becomes current.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Codes(), (Strings{"b", "c", "d"}));
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(View()->GetCurrentRow(), 0);
    // Both entries are back and nothing is left to undelete, so a third Ctrl+Z must leave the
    // count at 4.
    EXPECT_FALSE(IsEnabled(ID_UNDELETE));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc()->GetItemCount(), 4);
}

TEST_F(EntryCommandsTest, AnEmptyLedgerDisablesEditDeleteCopyAndCutAndTheirKeysDoNothing)
{
    Open({});
    for (unsigned command : {ID_EDIT_ENTRY, ID_DELETE_ENTRY, ID_EDIT_COPY, ID_EDIT_CUT, ID_UNDELETE})
        EXPECT_FALSE(IsEnabled(command)) << command;
    EXPECT_TRUE(IsEnabled(ID_ADD_ENTRY));
    Press(Qt::Key_Return);
    Press(Qt::Key_Delete);
    Press(Qt::Key_X, Qt::ControlModifier);
    DoubleClickRow(0);
    // No answers were queued; an empty list shows that neither the keys nor the double click
    // reached a dialog or a message box.
    EXPECT_TRUE(m_host.GetAsked().empty());
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(EntryCommandsTest, AFullLedgerTakesNoEntryFromAddPasteOrUndeleteAndSaysSo)
{
    OpenFull();
    ASSERT_EQ(Doc()->GetItemCount(), CLedgerDoc::kMaxItems);
    // One entry on the undelete list and one on the clipboard, the ledger full again.
    View()->SetCurrentRow(5);
    // The copy must come before the delete, which puts the entry on the undelete list and makes
    // room for one. The paste then fills that room again.
    Press(Qt::Key_C, Qt::ControlModifier);
    m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_Delete);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Doc()->GetItemCount(), CLedgerDoc::kMaxItems);
    // The preparation changed the ledger. Clearing the flag lets the check at the end see whether
    // a refused command sets it.
    Doc()->SetModifiedFlag(false);
    // The delete above has already asked its question, so the messages to check start at this
    // index.
    const std::size_t askedBefore = m_host.GetAsked().size();

    // One OK for each of the three refusals: add, paste and undelete.
    for (unsigned i = 0; i < 3; ++i)
        m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_Insert);
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);

    const auto& asked = m_host.GetAsked();
    ASSERT_EQ(asked.size(), askedBefore + 3);
    for (std::size_t i = askedBefore; i < asked.size(); ++i) {
        ASSERT_EQ(asked[i].m_kind, Asked::messageBox);
        EXPECT_EQ(asked[i].m_box.m_strText,
                  "This ledger is full: it holds 32,767 entries, the most a ledger file can store.");
        EXPECT_EQ(asked[i].m_box.m_strCaption, "Folvane");
        EXPECT_EQ(asked[i].m_box.m_nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    }
    // Insert refuses before its dialog opens, so nobody fills in an entry that cannot be filed.
    EXPECT_EQ(DialogsAsked(), 0);
    EXPECT_EQ(Doc()->GetItemCount(), CLedgerDoc::kMaxItems);
    // A refused undelete leaves its entry on the list, to be brought back once there is room.
    EXPECT_EQ(Doc()->GetUndeleteCount(), 1);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// The main window is disabled while a job prints: a double click on the
// ledger then neither opens the entry dialog nor moves the current row.
TEST_F(EntryCommandsTest, DuringAPrintJobTheLedgerTakesNoClicks)
{
    OpenMarch();
    View()->SetCurrentRow(2);
    // Printing goes to a PDF file, so the job needs no printer; the steps below press OK in the
    // print dialog and name the file.
    m_pApp->m_printDialogRunner.SetSelection(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
    m_host.OnDialog([](CDialog& d) { QTest::mouseClick(d.GetDlgItemWidget(IDOK), Qt::LeftButton); });
    const std::filesystem::path pdf = m_home.Path() / "ledger.pdf";
    m_host.ChooseFile(pdf);
    bool clicked = false;
    // Declared after the flag its handler refers to, so the timer is destroyed first.
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        // Acts once, at the first turn of the event loop that finds the frame disabled.
        if (!clicked && !Frame()->IsWindowEnabled()) {
            clicked = true;
            DoubleClickRow(0);
        }
    });
    // A timer of 0 fires whenever the event loop turns. It has to be started before the command,
    // as the printing happens inside Run.
    during.start(0);
    EXPECT_TRUE(Run(ID_FILE_PRINT));
    during.stop();
    // Proves that the click was really sent during the job; otherwise the checks below would hold
    // for nothing.
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(DialogsAsked(), 0);
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_TRUE(Frame()->IsWindowEnabled());
}

} // namespace
