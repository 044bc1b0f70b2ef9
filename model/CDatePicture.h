#pragma once

#include "model/ADate.h"

#include <cstdint>
#include <cstring>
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

    // A field's or a character's text, at most three bytes, copied as four.
    struct Form {
        char bytes[4];
        std::uint8_t size;
    };

    explicit CDatePicture(std::string picture);
    // The picture of the regional settings as they are now; within a moment
    // (CProfileMoment), as the moment first saw them.
    static const CDatePicture& Current();

    // A picture's letter in lower case: picture letters are ASCII.
    static constexpr char LetterOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    // How many times the letter at at stands there in a row, letter case
    // aside.
    static std::size_t RunLength(const std::string& picture, std::size_t at);

    const std::string& GetPicture() const { return m_strPicture; }
    // The characters the picture shows between the fields, in order.
    const std::string& GetSeparators() const { return m_strSeparators; }

    // The date's text from out on, where there is room for kRoom bytes, cut
    // at ADate::kMaxText; returns its end. Inline: a listing writes a date
    // per line.
    char* Write(char* out, const ADate& date) const { return Write(out, date.GetYear(), date.GetMonth(), date.GetDay()); }
    // The same from a date's fields.
    char* Write(char* out, unsigned year, std::uint8_t month, std::uint8_t day) const
    {
        std::uint8_t slots[kSlots];
        slots[kNothing] = 0;
        slots[kMonth] = month;
        slots[kDay] = day;
        slots[kYearEnd] = static_cast<std::uint8_t>(year < 10 ? 100 + year : year % 100);
        slots[kYearStart] = static_cast<std::uint8_t>(year >= 1000 ? year / 100 % 100 : year >= 100 ? 100 + year / 100 : 110);
        char* p = out;
        for (const Step& step : m_steps) {
            const Form& form = step.table[slots[step.slot] + step.constant];
            std::memcpy(p, form.bytes, sizeof form.bytes);
            p += form.size;
        }
        return p < out + ADate::kMaxText ? p : out + ADate::kMaxText;
    }

private:
    // The slots a date fills before the steps are taken: its month, its day,
    // and the two parts of its year, the last two digits (or the one digit of
    // a year below 10) and the digits before them that "yyyy" shows; the
    // tables of the year parts hold two digits up to 99, one digit from 100
    // to 109 and nothing at 110.
    enum ESlot : std::uint8_t { kNothing, kMonth, kDay, kYearEnd, kYearStart, kSlots };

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
