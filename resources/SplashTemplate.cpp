#include "resources/SplashTemplate.h"

#include "resources/ResourceIds.h"

const CDialogTemplate& SplashTemplate()
{
    static const CDialogTemplate dialog{
        IDD_SPLASH, "", 0, 0, 151, 50, WS_POPUP | DS_MODALFRAME, 8, "MS Sans Serif",
        {
            {EControlKind::icon, 0, "2", 11, 17, 18, 20, SS_LEFT, true, false},
            {EControlKind::text, 0, "Folvane for Windows", 40, 10, 100, 8, SS_LEFT, true, false},
            {EControlKind::text, 0, "Version 1.0, an exact ledger", 40, 25, 105, 8, SS_LEFT, true, false},
        }};
    return dialog;
}
