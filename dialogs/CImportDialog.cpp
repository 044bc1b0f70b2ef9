/*
 * Exchanges the import format and the duplicates check box with the members.
 */
#include "dialogs/CImportDialog.h"

#include "platform/ui/dialog/CDataExchange.h"
#include "platform/ui/dialog/ListExchange.h"
#include "resources/ImportTemplate.h"
#include "resources/ResourceIds.h"

CImportDialog::CImportDialog(CWnd* pParentWnd)
    : CDialog(ImportTemplate(), pParentWnd)
{
}

bool CImportDialog::OnInitDialog()
{
    // The order must match kQif, kCsv and kOfx, as m_nType is the position in this list; it is
    // filled before the exchange selects from it.
    FillDlgList(*this, IDC_IMPORT_TYPE, {"QIF", "CSV", "OFX/QFX"});
    return CDialog::OnInitDialog();
}

void CImportDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_IMPORT_TYPE, m_nType);
    if (pDX->m_bSaveAndValidate)
        m_bSkipDuplicates = IsDlgButtonChecked(IDC_SKIP_DUPLICATES);
    else
        CheckDlgButton(IDC_SKIP_DUPLICATES, m_bSkipDuplicates);
}
