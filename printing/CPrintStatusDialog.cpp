/*
 * Ties the status window to the running job: Cancel raises the flag that PrintAbortProc reads, and
 * the base class then closes the window.
 */
#include "printing/CPrintStatusDialog.h"

#include "platform/ui/docview/CWinApp.h"
#include "printing/PrintAbortProc.h"
#include "resources/PrintStatusTemplate.h"

CPrintStatusDialog::CPrintStatusDialog(CWnd* pParentWnd) : COwnedDialog(PrintStatusTemplate(), pParentWnd) {}

bool CPrintStatusDialog::OnInitDialog()
{
    if (const CWinApp* app = CWinApp::GetApp())
        SetWindowText(app->m_strAppTitle);
    CenterWindow();
    return CDialog::OnInitDialog();
}

void CPrintStatusDialog::OnCancel()
{
    // The job itself stops later, when the abort procedure next returns false.
    g_bCancelPrinting = true;
    CDialog::OnCancel();
}
