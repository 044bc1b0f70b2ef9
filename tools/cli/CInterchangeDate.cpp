#include "tools/cli/CInterchangeDate.h"

#include "model/CDecimal.h"

namespace {

struct Field {
    unsigned value = 0;
    std::size_t digits = 0;
};

// Reads a run of at most five digits; more are no date field.
Field ReadDigits(std::string_view text, std::size_t& at)
{
    Field field;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && field.digits <= 5) {
        field.value = field.value * 10 + static_cast<unsigned>(text[at] - '0');
        ++field.digits;
        ++at;
    }
    return field;
}

std::optional<ADate> Checked(unsigned year, unsigned month, unsigned day)
{
    if (year > 0xFFFF || month < 1 || month > 12 || day < 1 || day > static_cast<unsigned>(ADate::DaysInMonth(year, month)))
        return std::nullopt;
    return ADate(static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day));
}

// Three fields of digits and the two characters between them, nothing more.
bool Split(std::string_view text, Field (&fields)[3], char (&separators)[2])
{
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        fields[i] = ReadDigits(text, at);
        if (fields[i].digits == 0 || fields[i].digits > 5)
            return false;
        if (i < 2) {
            if (at >= text.size())
                return false;
            separators[i] = text[at++];
        }
    }
    return at == text.size();
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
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
    out = CDecimal::Write(out, date.GetYear(), 4);
    *out++ = '-';
    out = CDecimal::Write(out, date.GetMonth(), 2);
    *out++ = '-';
    return CDecimal::Write(out, date.GetDay(), 2);
}

char* CInterchangeDate::WriteQif(char* out, const ADate& date)
{
    out = CDecimal::Write(out, date.GetMonth(), 2);
    *out++ = '/';
    out = CDecimal::Write(out, date.GetDay(), 2);
    *out++ = '/';
    return CDecimal::Write(out, date.GetYear(), 4);
}

std::optional<ADate> CInterchangeDate::Parse(std::string_view text, EDateOrder order)
{
    Field fields[3];
    char separators[2];
    if (!Split(WithoutBlanks(text), fields, separators))
        return std::nullopt;
    // Where the year, the month and the day stand in each order.
    static constexpr int kPlaces[3][3] = {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}};
    const int (&place)[3] = kPlaces[static_cast<int>(order)];
    const bool yearLast = place[0] == 2;
    const std::string_view between = "/-.";
    if (between.find(separators[0]) == std::string_view::npos
        || (between.find(separators[1]) == std::string_view::npos && !(yearLast && separators[1] == '\'')))
        return std::nullopt;
    const Field& year = fields[place[0]];
    const Field& month = fields[place[1]];
    const Field& day = fields[place[2]];
    if (month.digits > 2 || day.digits > 2 || year.digits == 3)
        return std::nullopt;
    unsigned fullYear = year.value;
    if (year.digits <= 2)
        fullYear += (yearLast && separators[1] == '\'') || fullYear < 50 ? 2000 : 1900;
    return Checked(fullYear, month.value, day.value);
}
