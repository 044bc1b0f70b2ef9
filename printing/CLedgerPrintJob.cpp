/*
 * Carries out the Print command, from the dialog's answer to the end of the document. OnFilePrint
 * turns the answer into a Choice, and Print prepares the font, margins and status window before it
 * starts the document. PrintPages then walks the entries, with m_y as the running position on the
 * page; DrawTitle and BreakPage move it too. Drawing depends on the document's layout cache, so
 * KeepPrinterLayout has to come before each row.
 */
#include "printing/CLedgerPrintJob.h"

#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfileMoment.h"
#include "platform/ui/gfx/CDC.h"
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/gfx/MulDiv.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/ui/window/CQtPath.h"
#include "printing/APrintArea.h"
#include "printing/CLedgerPrintDialog.h"
#include "printing/CPrintStatusDialog.h"
#include "printing/CTerminationGuard.h"
#include "printing/PrintAbortProc.h"
#include "resources/PrintStatusTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "platform/core/CWindows1252.h"

#include <memory>

namespace {

// Title and page numbers: one line, centred both ways, "&" as itself.
constexpr unsigned kCentredLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CENTER;

std::string AppTitle()
{
    if (const CWinApp* app = CWinApp::GetApp())
        return app->m_strAppTitle;
    return LoadResourceString(IDS_APP_TITLE).value_or("");
}

CWnd* MainWindow()
{
    const CWinApp* app = CWinApp::GetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// The text with its "%1" replaced by value.
std::string Substituted(std::string text, const std::string& value)
{
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The ledger's name in the words of a message, UTF-8: as the file system
// spells it.
std::string ShownTitle(const CLedgerDoc& doc)
{
    // A ledger without a path has only its title, which is converted from Windows-1252.
    return doc.GetPathName().empty() ? CWindows1252::ToUtf8(doc.GetTitle()) : CQtPath::DisplayTitle(doc.GetPathName());
}

// "Could not print LEDGER.FVN."
void TellPrintFailed(const CLedgerDoc& doc)
{
    CMessageBox::ShowUtf8(MainWindow(),
                          Substituted(CWindows1252::ToUtf8(LoadResourceString(IDS_PRINT_FAILED).value_or("%1")),
                                      ShownTitle(doc)),
                          CWindows1252::ToUtf8(AppTitle()), MB_OK);
}

} // namespace

void CLedgerPrintJob::OnFilePrint(CWnd* pView, CLedgerDoc* pDoc, int nCurrentRow)
{
    CWinApp* app = CWinApp::GetApp();
    CLedgerPrintDialog dialog(pView);
    const int result = app ? app->m_printDialogRunner.DoPrintDialog(dialog) : dialog.DoModal();
    // A printer that went while the dialog was open fails as a job does.
    if (result != IDOK && dialog.IsPrinterGone() && pDoc)
        TellPrintFailed(*pDoc);
    if (result != IDOK || !pDoc)
        return;
    // The job takes over the printer context, which lives until this function returns. Without one
    // the command ends quietly.
    std::unique_ptr<CPrinterDC> dc = dialog.TakePrinterDC();
    if (!dc)
        return;
    Choice choice;
    // The selection is asked about first, then the dates; All is what remains.
    choice.m_range = dialog.PrintSelection() ? Choice::ERange::selection
                     : dialog.PrintRange()   ? Choice::ERange::dates
                                             : Choice::ERange::all;
    choice.m_dateFrom = dialog.m_dateFrom;
    choice.m_dateTo = dialog.m_dateTo;
    choice.m_strDevice = dialog.GetDeviceName();
    choice.m_strPort = dialog.GetPortName();
    CLedgerPrintJob(*pDoc, choice, nCurrentRow).Print(*dc, pView);
}

CLedgerPrintJob::CLedgerPrintJob(CLedgerDoc& doc, const Choice& choice, int nCurrentRow)
    : m_doc(doc)
    , m_choice(choice)
    , m_nCurrentRow(nCurrentRow)
{
}

bool CLedgerPrintJob::Print(CDC& dc, CWnd* pOwner)
{
    // The whole job is printed with the regional settings of its start.
    const CProfileMoment moment;
    dc.SetPrinting(true);
    CFont font;
    // Ten points in printer pixels: at 600 dots per inch, 10 * 600 / 72 rounds to 83. The minus
    // sign asks for the height of the characters rather than of their cell.
    font.CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_DONTCARE, false, false, false,
                    ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FIXED_PITCH,
                    "Courier");
    CFont* pOldFont = dc.SelectObject(&font);
    // Measured with the print font already selected. The row height found here becomes the line
    // height of the whole job, for the title and page number as well.
    Measure(dc);
    m_cyLine = m_layout.m_cyRow;

    APrintArea area(dc);
    // Half an inch on each side: 300 pixels at 600 dots per inch.
    const int mx = dc.GetDeviceCaps(LOGPIXELSX) / 2;
    const int my = dc.GetDeviceCaps(LOGPIXELSY) / 2;
    area.SetMargins(mx, my, mx, my);
    m_rcDraw = area.GetDrawRect();

    CPrintStatusDialog status(pOwner);
    status.Create(pOwner);
    const CTerminationGuard termination;
    // Cleared before the status window shows, so a Cancel from an earlier job cannot stop this
    // one, while one pressed from now on counts.
    g_bCancelPrinting = false;
    m_strTitle = m_doc.GetTitle();
    status.SetDlgItemText(IDC_PRINT_DOCNAME, m_strTitle);
    status.SetDlgItemText(IDC_PRINT_PRINTERNAME, m_choice.m_strDevice);
    status.SetDlgItemText(IDC_PRINT_PORTNAME,
                          Substituted(LoadResourceString(IDS_PRINT_ON_PORT).value_or("%1"), m_choice.m_strPort));
    status.ShowWindow(SW_SHOW);
    CWnd* pMainWnd = MainWindow();
    if (pMainWnd)
        pMainWnd->EnableWindow(false);

    dc.SetAbortProc(&PrintAbortProc);
    const int started = dc.StartDoc(m_strTitle);
    if (started == SP_ERROR)
        CMessageBox::Show(pMainWnd, LoadResourceString(IDS_PRINT_START_FAILED).value_or(""), AppTitle(), MB_OK);
    // A printer that would not start, or a PDF file the user declined to
    // name, prints nothing.
    const int ended = started > 0 ? PrintPages(dc, status) : started;

    // The font is a local object, so the old one goes back into the context before it is
    // destroyed.
    dc.SelectObject(pOldFont);
    // Asked for again instead of using pMainWnd, as the main window may have gone while events
    // were handled during the job.
    if (CWnd* pMainWndNow = MainWindow())
        pMainWndNow->EnableWindow(true);
    status.DestroyWindow();
    // Finished pages that could not be put in place (the PDF file, the print
    // queue) have gone; a cancelled job says nothing.
    if (started > 0 && ended == SP_ERROR)
        TellPrintFailed(m_doc);
    return ended > 0;
}

int CLedgerPrintJob::PrintPages(CDC& dc, CPrintStatusDialog& status)
{
    const int bottom = m_rcDraw.bottom;
    const int h = m_cyLine;
    dc.StartPage();
    m_nPage = 1;
    m_y = m_rcDraw.top;
    DrawTitle(dc);

    // A selection is the single step from the current row to the one after it; the other ranges
    // walk the whole ledger and leave the choice to InRange.
    int index = m_choice.m_range == Choice::ERange::selection ? m_nCurrentRow : 0;
    const int end = m_choice.m_range == Choice::ERange::selection ? index + 1 : m_doc.GetItemCount();
    m_total.Clear();
    // The count is read again at each step, so a ledger that shrinks during the job is not read
    // past its end. A current row outside the ledger prints no entry, only the total row.
    for (; index < end && index < m_doc.GetItemCount(); ++index) {
        // The last two lines of the page are kept for a gap and the page number. With a bottom of
        // 1000 and lines of 50, a row at 850 ends at 900 and fits; one at 900 starts a new page.
        if (m_y + h > bottom - 2 * h)
            BreakPage(dc, &status);
        if (!InRange(index))
            continue;
        m_total.Add(*m_doc.GetItem(index));
        const CRect row{m_rcDraw.left, m_y, m_rcDraw.right, m_y + h};
        KeepPrinterLayout(dc);
        CRowLayout::DrawEntryRow(m_doc, &dc, &row, index);
        m_y += h;
    }

    // The total takes a blank line and its own, so with the same numbers it fits after m_y = 800
    // but not after 850. On a new page the title has already left a blank line, so none is added.
    if (m_y + 2 * h > bottom - 2 * h)
        BreakPage(dc, nullptr);
    else
        m_y += h;
    const CRect totalRow{m_rcDraw.left, m_y, m_rcDraw.right, m_y + h};
    KeepPrinterLayout(dc);
    CRowLayout::DrawTotalRow(m_doc, &dc, &totalRow, &m_total);
    EndPage(dc);
    return dc.EndDoc();
}

bool CLedgerPrintJob::InRange(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_doc.GetItemCount())
        return false;
    if (m_choice.m_range != Choice::ERange::dates)
        return true;
    const ADate& date = m_doc.GetItem(nIndex)->m_date;
    // Both ends count as inside. If From lies after To, no entry matches.
    return date >= m_choice.m_dateFrom && date <= m_choice.m_dateTo;
}

void CLedgerPrintJob::EndPage(CDC& dc)
{
    // The number takes the lowest line of the drawing rectangle, wherever the rows ended.
    const CRect line{m_rcDraw.left, m_rcDraw.bottom - m_cyLine, m_rcDraw.right, m_rcDraw.bottom};
    dc.DrawText(std::to_string(m_nPage), line, kCentredLine);
    dc.EndPage();
}

void CLedgerPrintJob::DrawTitle(CDC& dc)
{
    const CRect line{m_rcDraw.left, m_y, m_rcDraw.right, m_y + m_cyLine};
    dc.DrawText(m_strTitle, line, kCentredLine);
    // One line for the title and one left blank: from a top of 0 with lines of 50, the rows start
    // at 100.
    m_y += 2 * m_cyLine;
}

void CLedgerPrintJob::BreakPage(CDC& dc, CPrintStatusDialog* pStatus)
{
    // The page number is drawn before m_nPage goes up, so the finished page gets its own number.
    EndPage(dc);
    dc.StartPage();
    ++m_nPage;
    m_y = m_rcDraw.top;
    DrawTitle(dc);
    if (pStatus)
        pStatus->SetDlgItemText(IDC_PRINT_PAGENUM, std::to_string(m_nPage));
}

void CLedgerPrintJob::Measure(CDC& dc)
{
    CRowLayout::Measure(m_doc, &dc);
    // The copy is what KeepPrinterLayout compares with, to notice that the document's cache was
    // measured for something else.
    m_layout = m_doc.GetLayout();
}

void CLedgerPrintJob::KeepPrinterLayout(CDC& dc)
{
    if (m_doc.GetLayout() != m_layout)
        Measure(dc);
}
