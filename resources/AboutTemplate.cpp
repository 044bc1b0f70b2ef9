#include "resources/AboutTemplate.h"

#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

const CDialogTemplate& AboutTemplate()
{
    static const CDialogTemplate dialog{
        IDD_ABOUTBOX, "About Folvane", 34, 22, 201, 53, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 8, "MS Sans Serif",
        {
            {EControlKind::icon, 0, "2", 11, 17, 18, 20, SS_LEFT, true, false},
            {EControlKind::text, 0, "Folvane for Windows", 40, 10, 75, 8, SS_LEFT, true, false},
            {EControlKind::text, 0, "Version 1.0, an exact ledger", 40, 25, 105, 8, SS_LEFT, true, false},
            {EControlKind::defaultButton, IDOK, "OK", 163, 6, 32, 14, WS_TABSTOP | WS_GROUP, true, false},
        }};
    return dialog;
}
