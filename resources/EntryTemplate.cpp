#include "resources/EntryTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

const CDialogTemplate& EntryTemplate()
{
    // Tab order: Memo, Amount, Date, Code, OK, Cancel. The radio buttons are
    // reached with the mouse or their access keys; "&Debit" and "Co&de:"
    // share D.
    using namespace DialogItems;
    static const CDialogTemplate dialog{
        .m_nID = IDD_ENTRY, .m_strCaption = "Ledger Entry",
        .x = 0, .y = 0, .cx = 266, .cy = 78,
        .m_dwStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Text(0, "&Memo:", 10, 10, 40, 8),
            Edit(IDC_MEMO, 10, 20, 200, 12),
            GroupBox(0, "&Amount", 10, 35, 95, 35),
            Edit(IDC_AMOUNT, 20, 50, 45, 12),
            AutoRadioButton(IDC_DEBIT, "&Debit", 70, 45, 28, 10, WS_GROUP),
            AutoRadioButton(IDC_CREDIT, "&Credit", 70, 55, 33, 13),
            Text(0, "Da&te:", 115, 45, 20, 8, SS_LEFT | WS_GROUP),
            Edit(IDC_DATE, 115, 55, 45, 12),
            Text(0, "Co&de:", 165, 45, 20, 8),
            Edit(IDC_CODE, 165, 55, 45, 12),
            DefaultButton(IDOK, "OK", 220, 6, 40, 15),
            PushButton(IDCANCEL, "Cancel", 220, 24, 40, 15),
        }};
    return dialog;
}
