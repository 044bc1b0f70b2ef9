/*
 * Turns a short-date picture into a list of steps, each a table of ready-made forms and the slot
 * that picks the entry. The constructor chooses the table for each field or character, and Write
 * then copies one form per step without asking what kind of field it is. Current keeps one parsed
 * picture per thread and parses again when the settings have another version.
 */
#include "model/CDatePicture.h"

#include "model/ADate.h"
#include "platform/core/CProfileMoment.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Form = CDatePicture::Form;

constexpr Form Decimal(unsigned value, unsigned width)
{
    Form form{};
    const unsigned digits = value >= 100 ? 3 : value >= 10 ? 2 : 1;
    form.size = static_cast<std::uint8_t>(std::max(digits, width));
    // Digits go in from the right and spare places get zeros: 5 with width 2 becomes "05".
    for (unsigned k = form.size; k > 0; --k, value /= 10)
        form.bytes[k - 1] = static_cast<char>('0' + value % 10);
    return form;
}

// A month or a day (any byte) with at least width digits.
constexpr std::array<Form, 256> Numbers(unsigned width)
{
    std::array<Form, 256> table{};
    for (unsigned v = 0; v < 256; ++v)
        table[v] = Decimal(v, width);
    return table;
}

// Parts of a year: 0..99 as two digits, 100..109 as the one digit past 100,
// and 110 as nothing.
constexpr std::array<Form, 111> YearParts()
{
    std::array<Form, 111> table{};
    for (unsigned v = 0; v < 100; ++v)
        table[v] = Decimal(v, 2);
    for (unsigned v = 0; v < 10; ++v)
        table[100 + v] = Decimal(v, 1);
    // Entry 110 keeps size 0, so its step adds nothing: under "yyyy", year 5 takes entries 110 and
    // 105 and shows "5", while 805 takes 108 and 5 and shows "805".
    return table;
}

constexpr std::array<Form, 256> Bytes()
{
    std::array<Form, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = {{static_cast<char>(c), 0, 0, 0}, 1};
    return table;
}

constexpr std::array<Form, 256> kOneDigit = Numbers(1);
constexpr std::array<Form, 256> kTwoDigits = Numbers(2);
constexpr std::array<Form, 111> kYearParts = YearParts();
constexpr std::array<Form, 256> kBytes = Bytes();

} // namespace

std::size_t CDatePicture::RunLength(const std::string& picture, std::size_t at)
{
    const char letter = LetterOf(picture[at]);
    std::size_t n = 0;
    while (at + n < picture.size() && LetterOf(picture[at + n]) == letter)
        ++n;
    return n;
}

CDatePicture::CDatePicture(std::string picture)
    : m_strPicture(std::move(picture))
{
    if (m_strPicture.size() > ADate::kMaxText)
        m_strPicture.resize(ADate::kMaxText);
    const std::string& p = m_strPicture;
    std::size_t at = 0;
    // Each turn uses up at least one character. A longer run is split: "mmm" becomes "mm" and then
    // "m", so March shows as "033".
    while (at < p.size()) {
        const char c = LetterOf(p[at]);
        const std::size_t run = RunLength(p, at);
        if (c == 'y') {
            // A lone y shows the year as "yy" does; "yyy" is "yy" and then "y".
            if (run >= 4)
                m_steps.push_back({kYearParts.data(), kYearStart, 0});
            m_steps.push_back({kYearParts.data(), kYearEnd, 0});
            at += run >= 4 ? 4 : std::min<std::size_t>(run, 2);
        } else if (c == 'm' || c == 'd') {
            const bool two = run >= 2;
            m_steps.push_back({two ? kTwoDigits.data() : kOneDigit.data(), c == 'm' ? kMonth : kDay, 0});
            at += two ? 2 : 1;
        } else {
            // The unsigned cast keeps the table index within 0 to 255 even where char is signed.
            m_steps.push_back({kBytes.data(), kNothing, static_cast<std::uint8_t>(p[at])});
            m_strSeparators += p[at];
            ++at;
        }
    }
}

const CDatePicture& CDatePicture::Current()
{
    thread_local std::optional<CProfileSnapshot> seen;
    thread_local std::optional<CDatePicture> picture;
    CProfileSnapshot intl = CProfileMoment::System();
    if (!seen || !seen->IsSameVersion(intl)) {
        // The text is read before intl is moved from. Replacing the picture ends the one earlier
        // calls on this thread returned, so a reference must not be kept across a change of
        // settings.
        picture.emplace(intl.GetString("intl", "sShortDate", "m/d/yy", ADate::kMaxText));
        seen = std::move(intl);
    }
    return *picture;
}
