/*
 * Adds two date fields to the standard print dialog and keeps the range buttons in step with them.
 * The notify map routes focus, click and change notifications to the handlers. Leaving a field
 * parses its text and writes the date back, with m_bWritingDate raised so that the change handlers
 * can tell this from typing.
 */
#include "printing/CLedgerPrintDialog.h"

#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/PrintTemplate.h"

namespace {

// A date field holds at most 63 characters of text worth reading.
constexpr std::size_t kMaxDateText = 63;

} // namespace

CLedgerPrintDialog::CLedgerPrintDialog(CWnd* pParentWnd) : CPrintDialog(PrintTemplate(), kOptions, pParentWnd)
{
    m_dateFrom.SetToday();
    m_dateTo.SetToday();
    if (CWinApp* app = CWinApp::GetApp())
        m_selection = app->m_printDialogRunner.GetSelection();
}

std::span<const CDialog::NotifyEntry> CLedgerPrintDialog::GetNotifyMap() const
{
    // The returned span only points at the entries, so the map is static and outlives the call.
    static constexpr NotifyEntry map[] = {
        Notify<CLedgerPrintDialog, &CLedgerPrintDialog::OnKillFocusFrom>(EN_KILLFOCUS, IDC_PRINT_FROM),
        Notify<CLedgerPrintDialog, &CLedgerPrintDialog::OnKillFocusTo>(EN_KILLFOCUS, IDC_PRINT_TO),
        Notify<CLedgerPrintDialog, &CLedgerPrintDialog::OnDatesClicked>(BN_CLICKED, IDC_PD_PAGES),
        Notify<CLedgerPrintDialog, &CLedgerPrintDialog::OnChangeFrom>(EN_CHANGE, IDC_PRINT_FROM),
        Notify<CLedgerPrintDialog, &CLedgerPrintDialog::OnChangeTo>(EN_CHANGE, IDC_PRINT_TO),
    };
    return map;
}

int CLedgerPrintDialog::DoModal()
{
    CWinApp* app = CWinApp::GetApp();
    const CPrinterSelection before = app ? app->m_printDialogRunner.GetSelection() : m_selection;
    const int result = CPrintDialog::DoModal();
    // The application's selection is replaced here only when the dialog was not accepted and its
    // printer differs from the one before; on IDOK this override stores nothing.
    if (result != IDOK && app && m_selection != before)
        app->m_printDialogRunner.SetSelection(m_selection);
    return result;
}

bool CLedgerPrintDialog::OnInitDialog()
{
    CPrintDialog::OnInitDialog();
    WriteDateField(IDC_PRINT_FROM, m_dateFrom);
    WriteDateField(IDC_PRINT_TO, m_dateTo);
    return true;
}

void CLedgerPrintDialog::OnOK()
{
    // Closing takes the focus from a date field, which reads it.
    const unsigned focus = GetFocusDlgItem();
    if (focus == IDC_PRINT_FROM)
        OnKillFocusFrom();
    else if (focus == IDC_PRINT_TO)
        OnKillFocusTo();
    CPrintDialog::OnOK();
}

void CLedgerPrintDialog::ReadDateField(unsigned nID, ADate& date)
{
    const std::string text = GetDlgItemText(nID, kMaxDateText);
    date.Parse(text.c_str());
    // Whatever Parse made of the text, the field ends up showing the date that the job will use.
    WriteDateField(nID, date);
}

void CLedgerPrintDialog::WriteDateField(unsigned nID, ADate& date)
{
    // The flag is up only during the call, so this relies on EN_CHANGE arriving before
    // SetDlgItemText returns.
    m_bWritingDate = true;
    SetDlgItemText(nID, date.Format());
    m_bWritingDate = false;
}

void CLedgerPrintDialog::OnKillFocusFrom()
{
    ReadDateField(IDC_PRINT_FROM, m_dateFrom);
}

void CLedgerPrintDialog::OnKillFocusTo()
{
    ReadDateField(IDC_PRINT_TO, m_dateTo);
}

void CLedgerPrintDialog::OnChangeFrom()
{
    if (!m_bWritingDate)
        SelectDatesRange();
}

void CLedgerPrintDialog::OnChangeTo()
{
    if (!m_bWritingDate)
        SelectDatesRange();
}

void CLedgerPrintDialog::OnDatesClicked()
{
    SelectDatesRange();
    GotoDlgCtrl(IDC_PRINT_FROM);
    // From 0 to -1 selects the whole text, so typing replaces the date.
    SetEditSel(IDC_PRINT_FROM, 0, -1);
}

void CLedgerPrintDialog::SelectDatesRange()
{
    // All three buttons are set, which leaves exactly one checked whatever was chosen before.
    CheckDlgButton(IDC_PD_PAGES, true);
    CheckDlgButton(IDC_PD_ALL, false);
    CheckDlgButton(IDC_PD_SELECTION, false);
}
