/*
 * Holds one installed host for the whole process as a plain pointer, which is never deleted here,
 * so a host must outlive its installation.
 */
#include "platform/ui/dialog/CModalHost.h"

#include "platform/ui/dialog/CInteractiveModalHost.h"

namespace {

CModalHost* g_pInstalled = nullptr;

} // namespace

CModalHost& CModalHost::Current()
{
    static CInteractiveModalHost interactive;
    return g_pInstalled ? *g_pInstalled : interactive;
}

// Installing the returned pointer later restores the earlier state, null included.
CModalHost* CModalHost::Install(CModalHost* host)
{
    CModalHost* previous = g_pInstalled;
    g_pInstalled = host;
    return previous;
}
