/*
 * Lets the user pick one of several accounts by its position in a list.
 */
#include "dialogs/CImportAccountDialog.h"

#include "platform/ui/dialog/ListExchange.h"
#include "resources/ImportTemplate.h"
#include "resources/ResourceIds.h"

CImportAccountDialog::CImportAccountDialog(CWnd* pParentWnd, std::vector<std::string> names)
    : CDialog(ImportAccountTemplate(), pParentWnd)
    , m_names(std::move(names))
{
}

bool CImportAccountDialog::OnInitDialog()
{
    // The list is filled before the base class starts the exchange, which selects an item by
    // index.
    FillDlgList(*this, IDC_IMPORT_ACCOUNT, m_names);
    return CDialog::OnInitDialog();
}

void CImportAccountDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_IMPORT_ACCOUNT, m_nAccount);
}
