#pragma once

#include "model/ADate.h"

#include <optional>
#include <string>
#include <string_view>

// Dates as interchange files carry them, whatever the regional settings say:
// ISO 8601 (1994-03-01) in CSV, month/day/year (03/01/1994) in QIF.
class CInterchangeDate {
public:
    static std::string FormatIso(const ADate& date);
    static std::string FormatQif(const ADate& date);

    // YYYY-MM-DD; a date that is not in the calendar is refused, never clamped.
    static std::optional<ADate> ParseIso(std::string_view text);
    // M/D/YYYY and the usual variants: blanks anywhere, "-" or "." between the
    // fields, a two-digit year after "'" in 2000-2099 and after another
    // separator 2000-2049 or 1950-1999 as typed dates are; YYYY-MM-DD too.
    static std::optional<ADate> ParseQif(std::string_view text);
};
