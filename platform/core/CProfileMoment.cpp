/*
 * Keeps a nesting count and a snapshot of the system profile for each thread, filled at the first
 * read and dropped when the outermost moment closes.
 */
#include "platform/core/CProfileMoment.h"

#include "platform/core/CConfigFolder.h"

#include <optional>

namespace {

thread_local int g_depth = 0;
thread_local std::optional<CProfileSnapshot> g_system;

} // namespace

CProfileMoment::CProfileMoment()
{
    ++g_depth;
}

CProfileMoment::~CProfileMoment()
{
    if (--g_depth == 0)
        ForgetSystem();
}

CProfileSnapshot CProfileMoment::System()
{
    // Nothing is kept here, since no closing moment would drop it.
    if (g_depth == 0)
        return CProfileSnapshot::Of(CConfigFolder::SystemProfilePath());
    if (!g_system)
        g_system = CProfileSnapshot::Of(CConfigFolder::SystemProfilePath());
    return *g_system;
}

void CProfileMoment::ForgetSystem()
{
    g_system.reset();
}
