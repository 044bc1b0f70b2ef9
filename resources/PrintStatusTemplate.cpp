#include "resources/PrintStatusTemplate.h"

#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& PrintStatusTemplate()
{
    using enum EControlKind;
    static const CDialogTemplate dialog{
        IDD_PRINT_STATUS, "", 0, 0, 133, 95, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 8, "Helv",
        {
            {text, 0, "Printing", 0, 9, 133, 8, SS_CENTER, true, false},
            {text, IDC_PRINT_DOCNAME, "", 0, 19, 133, 8, SS_CENTER, true, false},
            {text, 0, "on the", 0, 29, 133, 8, SS_CENTER, true, false},
            {text, IDC_PRINT_PRINTERNAME, "", 0, 39, 133, 8, SS_CENTER, true, false},
            {text, IDC_PRINT_PORTNAME, "", 0, 49, 133, 8, SS_CENTER, true, false},
            {text, IDC_PRINT_PAGENUM, "", 0, 59, 133, 8, SS_CENTER, true, false},
            {pushButton, IDCANCEL, "Cancel", 46, 74, 40, 14, WS_TABSTOP | WS_GROUP, true, false},
        }};
    return dialog;
}
