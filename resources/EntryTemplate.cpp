#include "resources/EntryTemplate.h"

#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

const CDialogTemplate& EntryTemplate()
{
    constexpr unsigned long kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
    // Tab order: Memo, Amount, Date, Code, OK, Cancel. The radio buttons are
    // reached with the mouse or their access keys; "&Debit" and "Co&de:"
    // share D.
    static const CDialogTemplate dialog{
        IDD_ENTRY, "Ledger Entry", 0, 0, 266, 78, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 8, "MS Sans Serif",
        {
            {EControlKind::text, 0, "&Memo:", 10, 10, 40, 8, SS_LEFT, true, false},
            {EControlKind::edit, IDC_MEMO, "", 10, 20, 200, 12, kEdit, true, true},
            {EControlKind::groupBox, 0, "&Amount", 10, 35, 95, 35, 0, true, false},
            {EControlKind::edit, IDC_AMOUNT, "", 20, 50, 45, 12, kEdit, true, true},
            {EControlKind::autoRadioButton, IDC_DEBIT, "&Debit", 70, 45, 28, 10, WS_GROUP, true, false},
            {EControlKind::autoRadioButton, IDC_CREDIT, "&Credit", 70, 55, 33, 13, 0, true, false},
            {EControlKind::text, 0, "Da&te:", 115, 45, 20, 8, SS_LEFT | WS_GROUP, true, false},
            {EControlKind::edit, IDC_DATE, "", 115, 55, 45, 12, kEdit, true, true},
            {EControlKind::text, 0, "Co&de:", 165, 45, 20, 8, SS_LEFT, true, false},
            {EControlKind::edit, IDC_CODE, "", 165, 55, 45, 12, kEdit, true, true},
            {EControlKind::defaultButton, IDOK, "OK", 220, 6, 40, 15, WS_TABSTOP, true, false},
            {EControlKind::pushButton, IDCANCEL, "Cancel", 220, 24, 40, 15, WS_TABSTOP, true, false},
        }};
    return dialog;
}
