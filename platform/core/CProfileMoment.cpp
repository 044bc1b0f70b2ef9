/*
 * Counts each thread's open moments and drops its held system profile when the last one closes.
 */
#include "platform/core/CProfileMoment.h"

#include "platform/core/CProfileSnapshot.h"

namespace {

thread_local int g_depth = 0;

} // namespace

CProfileMoment::CProfileMoment()
{
    ++g_depth;
}

CProfileMoment::~CProfileMoment()
{
    if (--g_depth == 0)
        CProfileSnapshot::ForgetSystem();
}

bool CProfileMoment::IsOpen()
{
    return g_depth > 0;
}
