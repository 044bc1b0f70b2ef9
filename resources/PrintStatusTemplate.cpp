/*
 * Lays out the print status window, built once and shared by its callers. The texts with
 * IDC_PRINT_ numbers start empty for the job to fill, and the empty caption is set by
 * CPrintStatusDialog::OnInitDialog, which also centers the window.
 */
#include "resources/PrintStatusTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& PrintStatusTemplate()
{
    using namespace DialogItems;
    // Each text spans the full width of 133, so SS_CENTER centers it in the window; Cancel, 40
    // wide at 46, leaves 47 on its right.
    static const CDialogTemplate dialog{
        .m_nID = IDD_PRINT_STATUS, .m_strCaption = "",
        .x = 0, .y = 0, .cx = 133, .cy = 95,
        .m_dwStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "Helv",
        .m_items = {
            Text(0, "Printing", 0, 9, 133, 8, SS_CENTER),
            Text(IDC_PRINT_DOCNAME, "", 0, 19, 133, 8, SS_CENTER),
            Text(0, "on the", 0, 29, 133, 8, SS_CENTER),
            Text(IDC_PRINT_PRINTERNAME, "", 0, 39, 133, 8, SS_CENTER),
            Text(IDC_PRINT_PORTNAME, "", 0, 49, 133, 8, SS_CENTER),
            Text(IDC_PRINT_PAGENUM, "", 0, 59, 133, 8, SS_CENTER),
            PushButton(IDCANCEL, "Cancel", 46, 74, 40, 14, WS_TABSTOP | WS_GROUP),
        }};
    return dialog;
}
