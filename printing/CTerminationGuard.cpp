/*
 * Swaps in a SIGTERM handler that only sets a flag while guards stand. Guards nest by a depth
 * count: the first installs the handler, and the last to go restores the old one.
 */
#include "printing/CTerminationGuard.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_nRequested = 0;
struct sigaction g_previous {};
int g_nDepth = 0;

extern "C" void OnTerminate(int)
{
    g_nRequested = 1;
}

} // namespace

CTerminationGuard::CTerminationGuard()
{
    if (g_nDepth++ > 0)
        return;
    g_nRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_previous);
}

CTerminationGuard::~CTerminationGuard()
{
    if (--g_nDepth > 0)
        return;
    // The old handling must be back before the raise, or OnTerminate would just set the flag
    // again.
    sigaction(SIGTERM, &g_previous, nullptr);
    if (g_nRequested) {
        g_nRequested = 0;
        std::raise(SIGTERM);
    }
}

bool CTerminationGuard::Requested()
{
    return g_nRequested != 0;
}
