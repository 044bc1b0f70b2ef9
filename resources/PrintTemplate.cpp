#include "resources/PrintTemplate.h"

#include "platform/ui/print/CPrintDialog.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& PrintTemplate()
{
    using enum EControlKind;
    static const CDialogTemplate dialog{
        IDD_PRINT, "Print", 36, 52, 225, 130, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 8, "Helv",
        {
            {text, IDC_PD_PRINTER_LABEL, "Printer:", 4, 4, 40, 8, SS_LEFT, true, false},
            {text, IDC_PD_PRINTER, "System Default", 44, 4, 120, 18, SS_LEFT, true, false},
            {groupBox, IDC_PD_RANGE, "Print Range", 4, 27, 156, 67, 0, true, false},
            {radioButton, IDC_PD_ALL, "&All", 10, 39, 76, 12, WS_GROUP, true, false},
            {radioButton, IDC_PD_SELECTION, "S&election", 10, 52, 76, 12, 0, true, false},
            {radioButton, IDC_PD_PAGES, "&Dates", 10, 65, 76, 12, 0, true, false},
            {text, IDC_PD_FROM_LABEL, "&From:", 15, 80, 20, 9, SS_RIGHT, true, false},
            {edit, IDC_PRINT_FROM, "", 40, 78, 45, 12, WS_TABSTOP | ES_AUTOHSCROLL, true, true},
            {text, IDC_PD_TO_LABEL, "&To:", 90, 80, 15, 9, SS_RIGHT, true, false},
            {edit, IDC_PRINT_TO, "", 110, 78, 45, 12, WS_TABSTOP | ES_AUTOHSCROLL, true, true},
            {text, IDC_PD_QUALITY_LABEL, "Print &Quality:", 4, 100, 50, 9, SS_LEFT, true, false},
            {dropDownList, IDC_PD_QUALITY, "", 55, 98, 81, 36, WS_VSCROLL | WS_TABSTOP, true, false},
            {text, IDC_PD_COPIES_LABEL, "&Copies:", 153, 100, 29, 9, SS_LEFT, true, false},
            {edit, IDC_PD_COPIES, "", 184, 98, 26, 12, WS_TABSTOP, true, true},
            {autoCheckBox, IDC_PD_PRINT_TO_FILE, "Print to Fi&le", 4, 113, 120, 12, WS_TABSTOP, true, false},
            {autoCheckBox, IDC_PD_COLLATE, "Collate Cop&ies", 153, 113, 67, 12, WS_TABSTOP, true, false},
            {defaultButton, IDOK, "OK", 170, 4, 50, 14, WS_TABSTOP | WS_GROUP, true, false},
            {pushButton, IDCANCEL, "Cancel", 170, 21, 50, 14, WS_TABSTOP, true, false},
            {pushButton, IDC_PD_SETUP, "&Setup...", 170, 41, 50, 14, WS_TABSTOP, true, false},
            {pushButton, IDC_PD_HELP, "&Help", 170, 75, 50, 14, WS_TABSTOP, true, false},
            {edit, IDC_PD_FIRST_PAGE, "", 105, 40, 21, 15, 0, false, true},
            {edit, IDC_PD_LAST_PAGE, "", 130, 40, 24, 15, 0, false, true},
        }};
    return dialog;
}
