/*
 * Copies values between a dialog's controls and variables; m_bSaveAndValidate set reads the
 * controls, clear fills them.
 */
#include "platform/ui/dialog/DataExchange.h"

#include "platform/ui/dialog/CDialog.h"

void DDX_Text(CDataExchange* pDX, unsigned nIDC, std::string& value)
{
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->GetDlgItemText(nIDC);
    else
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
}

void DDX_Radio(CDataExchange* pDX, unsigned nIDC, int& value)
{
    const std::vector<unsigned> group = pDX->m_pDlgWnd->GetRadioGroup(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (pDX->m_pDlgWnd->IsDlgButtonChecked(group[i]))
                value = static_cast<int>(i);
        return;
    }
    // Each button is given its state, not just the chosen one: value 1 of three sends false, true,
    // false, and -1 sends false to all.
    for (std::size_t i = 0; i < group.size(); ++i)
        pDX->m_pDlgWnd->CheckDlgButton(group[i], static_cast<int>(i) == value);
}
