#pragma once

#include "model/ADate.h"

#include <optional>
#include <string>

// --from and --to as the Print dialog reads its date fields: a date typed in
// the short-date picture of the regional settings, the parts left out taken
// from today; when only one is given, the other is today. With neither, every
// date is in the range.
class CCliDateRange {
public:
    CCliDateRange(const std::optional<std::string>& from, const std::optional<std::string>& to);

    bool IsSet() const { return m_bSet; }
    bool Holds(const ADate& date) const { return !m_bSet || (date >= m_from && date <= m_to); }
    ADate& From() { return m_from; }
    ADate& To() { return m_to; }

    // A date field as the Print dialog fills it: today, then what was typed (UTF-8).
    static ADate Typed(const std::optional<std::string>& typed);

private:
    bool m_bSet;
    ADate m_from;
    ADate m_to;
};
