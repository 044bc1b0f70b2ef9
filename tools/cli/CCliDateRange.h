#pragma once

#include "model/ADate.h"

#include <cstdint>
#include <optional>
#include <string>

// --from and --to of show and export, each read as the Print dialog reads
// its date fields: a date typed in the short-date picture of the regional
// settings, the parts left out taken from today. The range is open at an end
// that is not given.
class CCliDateRange {
public:
    CCliDateRange(const std::optional<std::string>& from, const std::optional<std::string>& to);

    // Whether a date, as ADate::Order gives it, is within the range.
    bool Holds(std::uint32_t order) const { return order >= m_nFrom && order <= m_nTo; }

    // A date field as the Print dialog fills it: today, then what was typed (UTF-8).
    static ADate Typed(const std::optional<std::string>& typed);

private:
    // An open end holds every date there is.
    std::uint32_t m_nFrom = 0;
    std::uint32_t m_nTo = UINT32_MAX;
};
