#pragma once

#include "model/ADate.h"

#include <optional>
#include <string>

// --from and --to of show and export, each read as the Print dialog reads
// its date fields: a date typed in the short-date picture of the regional
// settings, the parts left out taken from today. The range is open at an end
// that is not given.
class CCliDateRange {
public:
    CCliDateRange(const std::optional<std::string>& from, const std::optional<std::string>& to);

    bool Holds(const ADate& date) const { return (!m_from || date >= *m_from) && (!m_to || date <= *m_to); }

    // A date field as the Print dialog fills it: today, then what was typed (UTF-8).
    static ADate Typed(const std::optional<std::string>& typed);

private:
    std::optional<ADate> m_from;
    std::optional<ADate> m_to;
};
