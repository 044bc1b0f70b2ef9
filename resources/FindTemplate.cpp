/*
 * Describes the Find dialog as data: a labelled text field with OK as the default button and
 * Cancel.
 */
#include "resources/FindTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

const CDialogTemplate& FindTemplate()
{
    using namespace DialogItems;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CDialogTemplate dialog{
        .m_nID = IDD_FIND, .m_strCaption = "Find",
        .x = 0, .y = 0, .cx = 216, .cy = 44,
        .m_dwStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
        .m_items = {
            Text(0, "Find what:", 10, 10, 40, 8),
            Edit(IDC_FIND_WHAT, 10, 20, 150, 12),
            DefaultButton(IDOK, "OK", 170, 6, 40, 15),
            PushButton(IDCANCEL, "Cancel", 170, 24, 40, 15),
        }};
    return dialog;
}
