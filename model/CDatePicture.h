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
    // regional settings cut it, and the last is copied as four bytes.
    static constexpr std::size_t kRoom = 3 * ADate::kMaxText + 1;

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

    // A field's or a character's text, at most three bytes, copied as four.
    struct Form {
        char bytes[4];
        std::uint8_t size;
    };

private:
    // Every step copies one form from a table: the one for the value a date
    // has in the slot, moved on by constant. A character of the picture is
    // slot 0, which is 0 for every date, and the character as constant.
    struct Step {
        const Form* table;
        std::uint8_t slot;
        std::uint8_t constant;
    };

    std::string m_strPicture;
    std::string m_strSeparators;
    std::vector<Step> m_steps;
};
