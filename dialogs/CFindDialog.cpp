/*
 * Exchanges the dialog's one edit field with m_strFindWhat, in the direction that pDX asks for.
 */
#include "dialogs/CFindDialog.h"

#include "platform/ui/dialog/DataExchange.h"
#include "resources/FindTemplate.h"
#include "resources/ResourceIds.h"

CFindDialog::CFindDialog(CWnd* pParentWnd)
    : CDialog(FindTemplate(), pParentWnd)
{
}

void CFindDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FIND_WHAT, m_strFindWhat);
}
