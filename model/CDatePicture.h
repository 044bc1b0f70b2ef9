#pragma once

#include "model/ADate.h"

#include <cstdint>
#include <string>
#include <vector>

// A short-date picture taken apart once into the fields it shows and the
// characters between them, so that a date is written without reading the
// picture again: "m" and "d" show the number, "mm" and "dd" at least two
// digits, "yy" (and a lone "y") the last two digits of the year, "yyyy" the
// last four; letter case aside. Any other character is shown as it is.
class CDatePicture {
public:
    // What Write can need before its text is cut: no field shows more than
    // three characters per letter of the picture, which is cut as the
    // regional settings cut it.
    static constexpr std::size_t kRoom = 3 * ADate::kMaxText;

    explicit CDatePicture(std::string picture);
    // The picture of the regional settings as they are now; within a moment
    // (CProfileMoment), as the moment first saw them.
    static const CDatePicture& Current();

    const std::string& GetPicture() const { return m_strPicture; }
    // The characters the picture shows between the fields, in order.
    const std::string& GetSeparators() const { return m_strSeparators; }

    // The date's text from out on, where there is room for kRoom bytes, cut
    // at ADate::kMaxText; returns its end.
    char* Write(char* out, const ADate& date) const;

private:
    enum class EField : std::uint8_t { text, year2, year4, month1, month2, day1, day2 };
    struct Step {
        EField field;
        char text; // for EField::text
    };

    std::string m_strPicture;
    std::string m_strSeparators;
    std::vector<Step> m_steps;
};
