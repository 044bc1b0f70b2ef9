/*
 * Lays out the Print dialog, built on the first call and shared afterwards. It mixes the print
 * dialog's standard control numbers with two of the program's own, IDC_PRINT_FROM and
 * IDC_PRINT_TO, which take the limits of a date range in place of page numbers.
 */
#include "resources/PrintTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/print/CPrintDialog.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& PrintTemplate()
{
    using namespace DialogItems;
    // The Dates button carries the standard number IDC_PD_PAGES, so code that asks for the page
    // range is really asking about dates. The standard first and last page fields stay in the
    // template but hidden, as the visible From and To fields have their own numbers. WS_GROUP on
    // All opens the group of three radio buttons.
    static const CDialogTemplate dialog{
        .m_nID = IDD_PRINT, .m_strCaption = "Print",
        .x = 36, .y = 52, .cx = 225, .cy = 130,
        .m_dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "Helv",
        .m_items = {
            Text(IDC_PD_PRINTER_LABEL, "Printer:", 4, 4, 40, 8),
            Text(IDC_PD_PRINTER, "System Default", 44, 4, 120, 18),
            GroupBox(IDC_PD_RANGE, "Print Range", 4, 27, 156, 67),
            RadioButton(IDC_PD_ALL, "&All", 10, 39, 76, 12, WS_GROUP),
            RadioButton(IDC_PD_SELECTION, "S&election", 10, 52, 76, 12),
            RadioButton(IDC_PD_PAGES, "&Dates", 10, 65, 76, 12),
            Text(IDC_PD_FROM_LABEL, "&From:", 15, 80, 20, 9, SS_RIGHT),
            Edit(IDC_PRINT_FROM, 40, 78, 45, 12),
            Text(IDC_PD_TO_LABEL, "&To:", 90, 80, 15, 9, SS_RIGHT),
            Edit(IDC_PRINT_TO, 110, 78, 45, 12),
            Text(IDC_PD_QUALITY_LABEL, "Print &Quality:", 4, 100, 50, 9),
            DropDownList(IDC_PD_QUALITY, 55, 98, 81, 36),
            Text(IDC_PD_COPIES_LABEL, "&Copies:", 153, 100, 29, 9),
            Edit(IDC_PD_COPIES, 184, 98, 26, 12, WS_TABSTOP),
            AutoCheckBox(IDC_PD_PRINT_TO_FILE, "Print to Fi&le", 4, 113, 120, 12),
            AutoCheckBox(IDC_PD_COLLATE, "Collate Cop&ies", 153, 113, 67, 12),
            DefaultButton(IDOK, "OK", 170, 4, 50, 14, WS_TABSTOP | WS_GROUP),
            PushButton(IDCANCEL, "Cancel", 170, 21, 50, 14),
            PushButton(IDC_PD_SETUP, "&Setup...", 170, 41, 50, 14),
            PushButton(IDC_PD_HELP, "&Help", 170, 75, 50, 14),
            Hidden(Edit(IDC_PD_FIRST_PAGE, 105, 40, 21, 15, 0)),
            Hidden(Edit(IDC_PD_LAST_PAGE, 130, 40, 24, 15, 0)),
        }};
    return dialog;
}
