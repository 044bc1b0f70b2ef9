/*
 * Drives the Print and Print Setup dialogs through their Qt widgets, then checks the answers read
 * from them, the printer selection the application keeps and the printer context that results. A
 * test queues one script for each dialog it expects, in the order they open, and only then opens
 * the first; the script runs while the modal dialog is up and ends with the click that closes it.
 * The selection lives in the fixture's application, so it carries over from one dialog to the next
 * within a test. The printers are the queues of a private CUPS server, and the expected names,
 * default and resolutions are those of that server.
 */
#include "platform/ui/print/CPrintSetupDialog.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "printing/CLedgerPrintDialog.h"
#include "resources/PrintTemplate.h"
#include "tests/support/CPrivateCupsServer.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The members are constructed before SetUp runs, in the order they are declared, so the temporary
// home is in place before the application object and before anything SetUp starts.
class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because Qt cannot create a widget without its application object.
        CQtTestApp::Ensure();
        CPrivateCupsServer::Get().Start();
        // Fixes how dates read and are typed in all these tests: 1 March 1994 is 3/1/94, with no
        // leading zeros and a two-digit year.
        m_home.SetIntl("sShortDate=M/d/yy");
    }

    void TearDown() override { CPrivateCupsServer::Get().Stop(); }

    // The cast gives null for a control that is not a line edit, and the callers use the result as
    // it comes, so the id must name one.
    static QLineEdit* Edit(CDialog& dialog, unsigned nID)
    {
        return qobject_cast<QLineEdit*>(dialog.GetDlgItemWidget(nID));
    }

    static QComboBox* Combo(CDialog& dialog, unsigned nID)
    {
        return qobject_cast<QComboBox*>(dialog.GetDlgItemWidget(nID));
    }

    // Types into a field as a user does: focus, select all, type, Tab away.
    static void TypeInto(CDialog& dialog, unsigned nID, const char* text)
    {
        QLineEdit* edit = Edit(dialog, nID);
        // Qt gives the keyboard focus only to a widget of the active window. Without this the
        // field would not really gain the focus, and the Tab below would not make it lose it.
        QApplication::setActiveWindow(dialog.GetWidget());
        edit->setFocus(Qt::MouseFocusReason);
        // The keys then replace the old text; otherwise they would be inserted into the date
        // already there.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Leaving the field is what makes the dialog read the typed text, so the result can be
        // checked as soon as this returns.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Near the left edge, where a radio button or check box has its mark.
    static void Click(CDialog& dialog, unsigned nID)
    {
        QApplication::setActiveWindow(dialog.GetWidget());
        QWidget* control = dialog.GetDlgItemWidget(nID);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }

    // Formats through the program's own date class, so the expected text follows the short date
    // set in SetUp instead of a second formatting rule kept here.
    static std::string Today()
    {
        ADate today;
        today.SetToday();
        return today.Format();
    }

    CTempHome m_home;
    CScriptedModalHost m_host;
    CWinApp m_app{"Folvane"};
};

TEST_F(PrintDialogTest, OpensOnAllWithTodayAndTheDefaultPrinter)
{
    // The script is only stored here; it runs inside DoPrintDialog below, and it has to be queued
    // before that call because the call does not return until the dialog is closed.
    m_host.OnDialog([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWidget()->windowTitle().toStdString(), "Print");
        EXPECT_EQ(Edit(dialog, IDC_PRINT_FROM)->text().toStdString(), Today());
        EXPECT_EQ(Edit(dialog, IDC_PRINT_TO)->text().toStdString(), Today());
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PD_ALL));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_PD_PAGES));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PD_PRINTER), "Folvane test printer FolvanePDF");
        QComboBox* quality = Combo(dialog, IDC_PD_QUALITY);
        ASSERT_EQ(quality->count(), 2);
        EXPECT_EQ(quality->itemText(0).toStdString(), "300 dpi");
        // The queue's own default, not its finest.
        EXPECT_EQ(quality->currentText().toStdString(), "300 dpi");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PD_COPIES), "1");
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PD_COLLATE));
        EXPECT_FALSE(dialog.GetDlgItemWidget(IDC_PD_PRINT_TO_FILE)->isVisible());
        EXPECT_TRUE(dialog.GetDlgItemWidget(IDC_PD_HELP)->isVisible());
        EXPECT_FALSE(dialog.GetDlgItemWidget(IDC_PD_FIRST_PAGE)->isVisible());
        Click(dialog, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    EXPECT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
    EXPECT_TRUE(dialog.PrintAll());
    // Only the bits inside the mask are compared, so flags outside it may differ from kOptions
    // without failing the test.
    EXPECT_EQ(dialog.m_dwFlags & 0x00144000, CLedgerPrintDialog::kOptions);
    EXPECT_EQ(dialog.GetDeviceName(), "Folvane test printer FolvanePDF");
    // For a CUPS printer the port name is the queue's name, the same string the kept selection
    // stores as its destination.
    EXPECT_EQ(dialog.GetPortName(), "FolvanePDF");
    const auto dc = dialog.TakePrinterDC();
    ASSERT_TRUE(dc);
    // The resolution shown in the quality list must reach the context as well, since that is what
    // the pages are measured with.
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(m_app.m_printDialogRunner.GetSelection().m_strDestination, "FolvanePDF");
}

TEST_F(PrintDialogTest, TypedDatesAreReadWhenTheFieldIsLeft)
{
    m_host.OnDialog([](CDialog& dialog) {
        TypeInto(dialog, IDC_PRINT_FROM, "3/1/94");
        EXPECT_EQ(Edit(dialog, IDC_PRINT_FROM)->text().toStdString(), "3/1/94");
        // Leaving From reads From alone; To still has the date the dialog opened with, although
        // the range has now switched to Dates.
        EXPECT_EQ(Edit(dialog, IDC_PRINT_TO)->text().toStdString(), Today());
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PD_PAGES));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_PD_ALL));

        // No digits: the date stays as it was.
        TypeInto(dialog, IDC_PRINT_TO, "soon");
        EXPECT_EQ(Edit(dialog, IDC_PRINT_TO)->text().toStdString(), Today());

        // 30 February of From's year is its last day.
        TypeInto(dialog, IDC_PRINT_FROM, "2/30");
        // No year was typed, so it comes from the 3/1/94 entered before. 1994 is not a leap year,
        // and 2/30 therefore becomes 2/28/94.
        EXPECT_EQ(Edit(dialog, IDC_PRINT_FROM)->text().toStdString(), "2/28/94");

        // Typed and closed with Enter, without leaving the field.
        QLineEdit* to = Edit(dialog, IDC_PRINT_TO);
        to->setFocus(Qt::MouseFocusReason);
        to->selectAll();
        QTest::keyClicks(to, "12/31/94");
        // No Tab follows the typing, so the check of m_dateTo below shows that a date still being
        // edited is read on the way out through OK.
        Click(dialog, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
    EXPECT_TRUE(dialog.PrintRange());
    EXPECT_EQ(dialog.m_dateFrom, ADate(1994, 2, 28));
    EXPECT_EQ(dialog.m_dateTo, ADate(1994, 12, 31));
}

TEST_F(PrintDialogTest, TheRangeFollowsTheUsersChoice)
{
    m_host.OnDialog([](CDialog& dialog) {
        Click(dialog, IDC_PD_PAGES);
        EXPECT_EQ(QApplication::focusWidget(), Edit(dialog, IDC_PRINT_FROM)) << "Dates moves to From";
        // The whole date is selected along with the focus, so that a user who types at once
        // replaces it.
        EXPECT_EQ(Edit(dialog, IDC_PRINT_FROM)->selectedText(), Edit(dialog, IDC_PRINT_FROM)->text());
        Click(dialog, IDC_PD_ALL);
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PD_ALL));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_PD_PAGES));
        TypeInto(dialog, IDC_PRINT_FROM, "1/1/94");
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_PD_PAGES)) << "typing a date chooses Dates again";
        // Dates is checked at this point because a date was typed. The last choice made by hand
        // must win, which is why PrintRange has to be false below.
        Click(dialog, IDC_PD_SELECTION);
        Click(dialog, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
    EXPECT_TRUE(dialog.PrintSelection());
    EXPECT_FALSE(dialog.PrintRange());
}

TEST_F(PrintDialogTest, CopiesAndQualityGoToThePrintersSettings)
{
    m_host.OnDialog([](CDialog& dialog) {
        // The second entry is the 600 dpi one, while the list opens on 300, so 600 in the kept
        // selection can only come from this choice.
        Combo(dialog, IDC_PD_QUALITY)->setCurrentIndex(1);
        QLineEdit* copies = Edit(dialog, IDC_PD_COPIES);
        copies->selectAll();
        QTest::keyClicks(copies, "3");
        // Collate starts checked, so a single click clears it.
        Click(dialog, IDC_PD_COLLATE);
        Click(dialog, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
    const CPrinterSelection kept = m_app.m_printDialogRunner.GetSelection();
    EXPECT_EQ(kept.m_nResolution, 600);
    EXPECT_EQ(kept.m_nCopies, 3);
    EXPECT_FALSE(kept.m_bCollate);
    EXPECT_EQ(dialog.TakePrinterDC()->GetDeviceCaps(LOGPIXELSX), 600);
}

// A PDF file is written once: its copies cannot be chosen.
TEST_F(PrintDialogTest, CopiesAreThePrintersToMakeNotThePdfFiles)
{
    struct Case {
        const char* destination;
        bool offered;
        const char* shown;
        int kept;
    };
    const Case cases[] = {
        {CPrintDestination::kPdfFile, false, "1", 1},
        {"FolvaneDraft", true, "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        CPrinterSelection selection = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination(c.destination));
        // Three copies are kept in both cases. For the PDF file the dialog must show 1 and store 1
        // in place of the 3; for the printer the 3 has to survive unchanged.
        selection.m_nCopies = 3;
        m_app.m_printDialogRunner.SetSelection(selection);
        std::vector<bool> enabled;
        std::string shown;
        // Capturing by reference is sound because the script runs inside DoPrintDialog in the same
        // turn of the loop, while c, enabled and shown still exist.
        m_host.OnDialog([&](CDialog& dialog) {
            for (unsigned id : {IDC_PD_COPIES_LABEL, IDC_PD_COPIES, IDC_PD_COLLATE})
                enabled.push_back(dialog.GetDlgItemWidget(id)->isEnabled());
            shown = dialog.GetDlgItemText(IDC_PD_COPIES);
            Click(dialog, IDOK);
        });
        CLedgerPrintDialog dialog(nullptr);
        ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
        // The length 3 is the number of ids in the script's list, the label, the field and the
        // collate box; a control added there needs a longer vector here.
        EXPECT_EQ(enabled, std::vector<bool>(3, c.offered));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(m_app.m_printDialogRunner.GetSelection().m_nCopies, c.kept);
    }
}

TEST_F(PrintDialogTest, APrinterChosenWithSetupIsKeptWhenPrintIsCancelled)
{
    // Two scripts nest here: the click on Setup opens the second dialog, whose script runs to its
    // end before this click returns. The next line therefore already sees the new printer's name.
    m_host.OnDialog([](CDialog& dialog) {
        Click(dialog, IDC_PD_SETUP);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PD_PRINTER), "Folvane test printer FolvaneDraft");
        Click(dialog, IDCANCEL);
    });
    m_host.OnDialog([](CDialog& setup) {
        EXPECT_EQ(setup.GetWidget()->windowTitle().toStdString(), "Print Setup");
        // Nothing has been kept yet, so Print Setup opens on the default printer and names the one
        // that is currently the default.
        EXPECT_TRUE(setup.IsDlgButtonChecked(CPrintSetupDialog::kDefaultPrinter));
        EXPECT_EQ(setup.GetDlgItemText(CPrintSetupDialog::kCurrentDefault),
                  "(currently Folvane test printer FolvanePDF)");
        Click(setup, CPrintSetupDialog::kSpecificPrinter);
        Combo(setup, CPrintSetupDialog::kPrinterList)->setCurrentIndex(1);
        Combo(setup, CPrintSetupDialog::kPaperList)->setCurrentIndex(1);
        Click(setup, CPrintSetupDialog::kLandscape);
        Click(setup, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    EXPECT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDCANCEL);
    // Cancelling Print yields no context, yet the choice confirmed with OK in Print Setup stays,
    // as the checks below show.
    EXPECT_FALSE(dialog.TakePrinterDC());
    const CPrinterSelection kept = m_app.m_printDialogRunner.GetSelection();
    EXPECT_EQ(kept.m_strDestination, "FolvaneDraft");
    EXPECT_EQ(kept.m_strPaper, "A4");
    EXPECT_TRUE(kept.m_bLandscape);

    // The next Print Setup starts with it.
    m_host.OnDialog([](CDialog& setup) {
        EXPECT_TRUE(setup.IsDlgButtonChecked(CPrintSetupDialog::kSpecificPrinter));
        EXPECT_EQ(Combo(setup, CPrintSetupDialog::kPrinterList)->currentText().toStdString(),
                  "Folvane test printer FolvaneDraft");
        EXPECT_TRUE(setup.IsDlgButtonChecked(CPrintSetupDialog::kLandscape));
        Click(setup, IDCANCEL);
    });
    m_app.OnFilePrintSetup();
    // Expectations inside a script that never ran would go unnoticed, so this makes sure that all
    // of them were used.
    EXPECT_TRUE(m_host.IsScriptDone());
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_EQ(m_app.m_printDialogRunner.GetSelection(), kept);
}

// "Default Printer" and "Specific Printer:" are one group, with the current
// default's name between them; what is checked decides the printer.
TEST_F(PrintDialogTest, PrintSetupChecksOneOfDefaultAndSpecificAndPrintsToIt)
{
    struct Case {
        const char* kept;
        std::vector<unsigned> clicks;
        int listIndex; // chosen in the list of printers, -1 for none
        const char* printer;
    };
    // The second row goes to Specific and back to Default and must end at FolvanePDF; the last one
    // clicks nothing and must leave the kept FolvaneDraft alone.
    const Case cases[] = {
        {"FolvaneDraft", {CPrintSetupDialog::kDefaultPrinter}, -1, "FolvanePDF"},
        {"FolvaneDraft", {CPrintSetupDialog::kSpecificPrinter, CPrintSetupDialog::kDefaultPrinter}, -1, "FolvanePDF"},
        {"", {CPrintSetupDialog::kSpecificPrinter}, 1, "FolvaneDraft"},
        {"FolvaneDraft", {}, -1, "FolvaneDraft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        m_app.m_printDialogRunner.SetSelection(
            *c.kept ? CPrinterSelection::ForDestination(*CPrintSystem::FindDestination(c.kept)) : CPrinterSelection{});
        m_host.OnDialog([&](CDialog& setup) {
            for (unsigned id : c.clicks) {
                Click(setup, id);
                // The opposite button of the pair is checked after each click, because two buttons
                // that are not really one group could both stay checked.
                const unsigned other = id == CPrintSetupDialog::kDefaultPrinter ? CPrintSetupDialog::kSpecificPrinter
                                                                                : CPrintSetupDialog::kDefaultPrinter;
                EXPECT_TRUE(setup.IsDlgButtonChecked(id));
                EXPECT_FALSE(setup.IsDlgButtonChecked(other));
            }
            if (c.listIndex >= 0)
                Combo(setup, CPrintSetupDialog::kPrinterList)->setCurrentIndex(c.listIndex);
            Click(setup, IDOK);
        });
        m_app.OnFilePrintSetup();
        EXPECT_EQ(m_app.m_printDialogRunner.GetSelection().m_strDestination, c.printer);

        // Accepting Print without touching it shows that the printer chosen in Print Setup is the
        // one a job would go to, and not just a stored name.
        m_host.OnDialog([](CDialog& dialog) { Click(dialog, IDOK); });
        CLedgerPrintDialog dialog(nullptr);
        ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
        const auto dc = dialog.TakePrinterDC();
        ASSERT_TRUE(dc);
        EXPECT_EQ(dc->GetSelection().m_strDestination, c.printer);
        EXPECT_EQ(dialog.GetPortName(), c.printer);
    }
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(PrintDialogTest, AKeptPrinterThatNoLongerFitsGivesWayToTheDefault)
{
    // Two ways for a kept selection to go stale: a destination that no longer exists, and an
    // existing printer kept with a paper it does not offer.
    CPrinterSelection gone = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvaneDraft"));
    gone.m_strDestination = "Removed";
    CPrinterSelection mismatched = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvaneDraft"));
    mismatched.m_strPaper = "Legal";
    for (const CPrinterSelection& kept : {gone, mismatched}) {
        m_app.m_printDialogRunner.SetSelection(kept);
        m_host.OnDialog([](CDialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_PD_PRINTER), "Folvane test printer FolvanePDF");
            Click(dialog, IDOK);
        });
        CLedgerPrintDialog dialog(nullptr);
        EXPECT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
        // The stale selection is replaced in the application too, so the next dialog does not meet
        // it again.
        EXPECT_EQ(m_app.m_printDialogRunner.GetSelection().m_strDestination, "FolvanePDF");
    }
}

TEST_F(PrintDialogTest, WithoutPrintersThePdfFileIsOffered)
{
    // TearDown stops the server once more after this, so Stop has to accept a server that is
    // already stopped.
    CPrivateCupsServer::Get().Stop();
    m_host.OnDialog([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PD_PRINTER), "PDF File");
        Click(dialog, IDOK);
    });
    CLedgerPrintDialog dialog(nullptr);
    ASSERT_EQ(m_app.m_printDialogRunner.DoPrintDialog(dialog), IDOK);
    EXPECT_EQ(dialog.GetPortName(), "FILE:");
    const auto dc = dialog.TakePrinterDC();
    ASSERT_TRUE(dc);

    // The file's name is asked for as the job starts; declining stops it.
    m_host.CancelFileDialog();
    // The answer is queued first because StartDoc itself opens the file dialog. Declining gives
    // SP_USERABORT, which the print job tells apart from a real failure to start.
    EXPECT_EQ(dc->StartDoc("LEDGER.FVN"), SP_USERABORT);
    const auto& asked = m_host.GetAsked();
    ASSERT_EQ(asked.back().m_kind, CScriptedModalHost::Asked::fileDialog);
    EXPECT_FALSE(asked.back().m_file.m_bOpen);
    // The proposed name is the document's title with its extension replaced: LEDGER.FVN becomes
    // LEDGER.pdf.
    EXPECT_EQ(asked.back().m_file.m_proposed, "LEDGER.pdf");
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

} // namespace
