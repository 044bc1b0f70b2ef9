/*
 * Lists the key chords of the main window and the command each one sends. Cut, copy and paste have
 * two chords apiece, and a key with a modifier is a separate entry from the bare key: Del deletes
 * an entry, Shift+Del cuts it.
 */
#include "resources/MainAccelerators.h"

#include "resources/ResourceIds.h"
#include "platform/ui/window/CVirtualKey.h"
#include "platform/ui/window/FrameworkIds.h"

std::span<const CAccelerator> MainAccelerators()
{
    // Function keys have consecutive codes, so VK_F1 + 2 is F3 and VK_F1 + 5 is F6. The array is
    // static because the returned span only points at it.
    static constexpr CAccelerator keys[] = {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
        {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
        {FVIRTKEY | FCONTROL, 'Z', ID_UNDELETE},
        {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
        {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
        {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FVIRTKEY, VK_RETURN, ID_EDIT_ENTRY},
        {FVIRTKEY, VK_INSERT, ID_ADD_ENTRY},
        {FVIRTKEY, VK_DELETE, ID_DELETE_ENTRY},
        {FVIRTKEY | FCONTROL, 'F', ID_FIND},
        {FVIRTKEY, VK_F1 + 2, ID_FIND_NEXT},
        {FVIRTKEY, VK_F1, ID_HELP},
        {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
        {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
        {FVIRTKEY, VK_F1 + 5, ID_NEXT_PANE},
        {FVIRTKEY | FSHIFT, VK_F1 + 5, ID_PREV_PANE},
    };
    return keys;
}
