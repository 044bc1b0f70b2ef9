#include "interchange/values/CInterchangeDate.h"

#include "model/CDecimal.h"

namespace {

// "-", "." and "/" stand next to each other in ASCII.
bool Between(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'-'} <= 2;
}

// The year, month and day packed as year << 16 | month << 8 | day; 0, which
// no date packs to, when they are no date of the calendar.
std::uint32_t InCalendar(unsigned year, unsigned month, unsigned day)
{
    // The days of each month in a year that is not a leap year.
    static constexpr unsigned kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year > 0xFFFF || month - 1 > 11 || day - 1 >= kDays[month]) {
        // The 29th of February, in the years that ADate::DaysInMonth gives it.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        if (year > 0xFFFF || month != 2 || day != 29 || !leap)
            return 0;
    }
    return year << 16 | month << 8 | day;
}

// The date the fields give in the order, packed as InCalendar packs it.
std::uint32_t Resolve(const CInterchangeDate::Written& written, EDateOrder order)
{
    // Where the year, the month and the day stand in each order.
    static constexpr int kPlaces[3][3] = {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}};
    const int (&place)[3] = kPlaces[static_cast<int>(order)];
    const bool yearLast = place[0] == 2;
    const char second = written.m_separators[1];
    const bool apostrophe = yearLast && second == '\'';
    if (!Between(written.m_separators[0]) || (!Between(second) && !apostrophe))
        return 0;
    const unsigned yearDigits = written.m_digits[place[0]];
    if (written.m_digits[place[1]] > 2 || written.m_digits[place[2]] > 2 || yearDigits == 3)
        return 0;
    unsigned year = written.m_values[place[0]];
    if (yearDigits <= 2)
        year += apostrophe || year < 50 ? 2000 : 1900;
    return InCalendar(year, written.m_values[place[1]], written.m_values[place[2]]);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string CInterchangeDate::FormatIso(const ADate& date)
{
    char text[kRoom];
    return std::string(text, WriteIso(text, date));
}

std::string CInterchangeDate::FormatQif(const ADate& date)
{
    char text[kRoom];
    return std::string(text, WriteQif(text, date));
}

char* CInterchangeDate::WriteIso(char* out, const ADate& date)
{
    return WriteIso(out, date.GetYear(), date.GetMonth(), date.GetDay());
}

char* CInterchangeDate::WriteQif(char* out, const ADate& date)
{
    return WriteQif(out, date.GetYear(), date.GetMonth(), date.GetDay());
}

char* CInterchangeDate::WriteIso(char* out, unsigned year, unsigned month, unsigned day)
{
    out = CDecimal::Write(out, year, 4);
    *out++ = '-';
    out = CDecimal::Write(out, month, 2);
    *out++ = '-';
    return CDecimal::Write(out, day, 2);
}

char* CInterchangeDate::WriteQif(char* out, unsigned year, unsigned month, unsigned day)
{
    out = CDecimal::Write(out, month, 2);
    *out++ = '/';
    out = CDecimal::Write(out, day, 2);
    *out++ = '/';
    return CDecimal::Write(out, year, 4);
}

std::optional<ADate> CInterchangeDate::Parse(std::string_view text, EDateOrder order)
{
    const std::optional<Written> written = Split(text);
    const std::optional<CDay> day = written ? Parse(*written, order) : std::nullopt;
    return day ? std::optional<ADate>(ADate(day->GetYear(), day->GetMonth(), day->GetDay())) : std::nullopt;
}

std::optional<CInterchangeDate::Written> CInterchangeDate::Split(std::string_view text)
{
    Written written;
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // Blanks count for nothing, also between the digits of a field.
        unsigned value = 0;
        std::size_t digits = 0;
        for (; at < text.size(); ++at) {
            const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
            if (digit <= 9) {
                value = value * 10 + digit;
                ++digits;
            } else if (!IsBlank(text[at])) {
                break;
            }
        }
        if (digits == 0 || digits > 5)
            return std::nullopt;
        written.m_values[i] = value;
        written.m_digits[i] = static_cast<std::uint8_t>(digits);
        if (i < 2) {
            if (at >= text.size())
                return std::nullopt;
            written.m_separators[i] = text[at++];
        }
    }
    return at == text.size() ? std::optional<Written>(written) : std::nullopt;
}

std::optional<CDay> CInterchangeDate::Parse(const Written& written, EDateOrder order)
{
    // InCalendar packs as ADate::Order does.
    const std::uint32_t packed = Resolve(written, order);
    return packed == 0 ? std::nullopt : std::optional<CDay>(CDay{packed});
}

bool CInterchangeDate::Fits(const Written& written, EDateOrder order)
{
    return Resolve(written, order) != 0;
}
