#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

// The system clock as the program sees it: milliseconds since start-up in 32
// bits (wrapping after 49.7 days), and today's local date. Tests set both.
class CClock {
public:
    static std::uint32_t GetCurrentTime();
    static std::tm LocalToday();

    static void SetCurrentTimeForTesting(std::optional<std::uint32_t> ms);
    static void SetTodayForTesting(std::optional<std::tm> today);
};
