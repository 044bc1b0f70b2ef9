/*
 * Holds one pointer, shared by the whole program, to the installed host, with an interactive host
 * made on first use behind it.
 */
#include "platform/ui/dialog/CModalSeam.h"

#include "platform/ui/dialog/CInteractiveModalHost.h"

namespace {

CModalHost* g_pInstalled = nullptr;

} // namespace

CModalHost& CModalSeam::Current()
{
    static CInteractiveModalHost interactive;
    return g_pInstalled ? *g_pInstalled : interactive;
}

// The host is not owned here and must outlive its installation.
CModalHost* CModalSeam::Install(CModalHost* host)
{
    CModalHost* previous = g_pInstalled;
    g_pInstalled = host;
    return previous;
}
