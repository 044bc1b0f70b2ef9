#pragma once

#include "interchange/values/CDay.h"
#include "interchange/values/EDateOrder.h"
#include "model/ADate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Dates as interchange files carry them, whatever the regional settings say:
// written as ISO 8601 (1994-03-01) in CSV and month/day/year (03/01/1994) in
// QIF, read in whichever order the file uses.
class CInterchangeDate {
public:
    // The most either form writes: a year past 9999 has five digits, and a
    // stored month or day that is out of range up to three.
    static constexpr std::size_t kRoom = 13;

    static std::string FormatIso(const ADate& date);
    static std::string FormatQif(const ADate& date);
    // The same from out on, where there is room for kRoom bytes; they return the end.
    static char* WriteIso(char* out, const ADate& date);
    static char* WriteQif(char* out, const ADate& date);
    // The same from a date's fields.
    static char* WriteIso(char* out, unsigned year, unsigned month, unsigned day);
    static char* WriteQif(char* out, unsigned year, unsigned month, unsigned day);

    // Three fields of digits in the order given, with "/", "-" or "." between
    // them and blanks anywhere. Day and month take one or two digits; a year of
    // two digits after "'" is 2000-2099 and after another separator 2000-2049
    // or 1950-1999, as typed dates are. A date that is not in the calendar is
    // refused, never clamped.
    static std::optional<ADate> Parse(std::string_view text, EDateOrder order);

    // A text's three fields and the two characters between them, blanks left
    // out: what it says before an order gives each field its place, so that
    // one reading serves every order tried.
    struct Written {
        unsigned m_values[3] = {};
        std::uint8_t m_digits[3] = {};
        char m_separators[2] = {};
    };
    // Nothing when the text is no three fields of one to five digits.
    static std::optional<Written> Split(std::string_view text);
    static std::optional<CDay> Parse(const Written& written, EDateOrder order);
    // Whether Parse gives a date, without making it.
    static bool Fits(const Written& written, EDateOrder order);
};
