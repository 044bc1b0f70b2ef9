/*
 * Looks a command up in the target's map; the first entry whose inclusive range holds the number
 * wins, so order matters where ranges overlap.
 */
#include "platform/ui/window/CCmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned id, CCmdUI* ui)
{
    for (const CommandEntry& entry : GetCommandMap()) {
        if (id < entry.m_nFirst || id > entry.m_nLast)
            continue;
        if (ui) {
            if (entry.m_pfnUpdate)
                entry.m_pfnUpdate(*this, *ui);
        } else {
            entry.m_pfnCommand(*this, id);
        }
        return true;
    }
    return false;
}
