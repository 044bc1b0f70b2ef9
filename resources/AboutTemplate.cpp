/*
 * Builds the About box's template on the first call and returns that same object from then on. The
 * version line is a literal that the splash template repeats, while --version prints
 * FOLVANE_VERSION, so a new version touches all three.
 */
#include "resources/AboutTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

const CDialogTemplate& AboutTemplate()
{
    using namespace DialogItems;
    static const CDialogTemplate dialog{
        .m_nID = IDD_ABOUTBOX, .m_strCaption = "About Folvane",
        .x = 34, .y = 22, .cx = 201, .cy = 53,
        .m_dwStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Icon(IDR_MAINFRAME, 11, 17, 18, 20),
            Text(0, "Folvane for Windows", 40, 10, 75, 8),
            Text(0, "Version 1.0, an exact ledger", 40, 25, 105, 8),
            DefaultButton(IDOK, "OK", 163, 6, 32, 14, WS_TABSTOP | WS_GROUP),
        }};
    return dialog;
}
