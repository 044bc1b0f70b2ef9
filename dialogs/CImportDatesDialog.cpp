/*
 * Exchanges a radio group with m_nOrder, as the position of the selected button counted from
 * IDC_DATES_MDY.
 */
#include "dialogs/CImportDatesDialog.h"

#include "platform/ui/dialog/DataExchange.h"
#include "resources/ImportTemplate.h"
#include "resources/ResourceIds.h"

CImportDatesDialog::CImportDatesDialog(CWnd* pParentWnd)
    : CDialog(ImportDatesTemplate(), pParentWnd)
{
}

void CImportDatesDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_DATES_MDY, m_nOrder);
}
