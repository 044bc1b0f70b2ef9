/*
 * Lays out the splash window, built once and shared. It has no caption, button or other control to
 * close it, so it stays until code takes it down, as CLedgerApp::EndSplash does.
 */
#include "resources/SplashTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& SplashTemplate()
{
    using namespace DialogItems;
    static const CDialogTemplate dialog{
        .m_nID = IDD_SPLASH, .m_strCaption = "",
        .x = 0, .y = 0, .cx = 151, .cy = 50,
        .m_dwStyle = WS_POPUP | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Icon(IDR_MAINFRAME, 11, 17, 18, 20),
            Text(0, "Folvane for Windows", 40, 10, 100, 8),
            Text(0, "Version 1.0, an exact ledger", 40, 25, 105, 8),
        }};
    return dialog;
}
