/*
 * Answers with the value a test has set, else from the system. The overrides are globals of the
 * whole process without locking, and an empty optional brings the real clock back.
 */
#include "platform/core/CClock.h"

#include <chrono>

namespace {

std::optional<std::uint32_t> g_fixedTime;
std::optional<std::tm> g_fixedToday;

} // namespace

std::uint32_t CClock::GetCurrentTime()
{
    if (g_fixedTime)
        return *g_fixedTime;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Unsigned differences stay right across the wrap: 5 minus 0xFFFFFFFB is 10.
    return static_cast<std::uint32_t>(ms.count());
}

std::tm CClock::LocalToday()
{
    if (g_fixedToday)
        return *g_fixedToday;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

void CClock::SetCurrentTimeForTesting(std::optional<std::uint32_t> ms)
{
    g_fixedTime = ms;
}

void CClock::SetTodayForTesting(std::optional<std::tm> today)
{
    g_fixedToday = today;
}
