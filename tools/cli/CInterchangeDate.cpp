#include "tools/cli/CInterchangeDate.h"

#include "model/CDecimal.h"

#include <bit>
#include <cstring>

namespace {

// The year, month and day packed as year << 16 | month << 8 | day; 0, which
// no date packs to, when the fields are no date of the calendar in the order.
std::uint32_t Resolve(const CInterchangeDate::Written& written, EDateOrder order)
{
    // Where the year, the month and the day stand in each order.
    static constexpr int kPlaces[3][3] = {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}};
    // The days of each month in a year that is not a leap year.
    static constexpr unsigned kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int (&place)[3] = kPlaces[static_cast<int>(order)];
    const bool yearLast = place[0] == 2;
    // "-", "." and "/" stand next to each other in ASCII.
    const auto between = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'-'} <= 2; };
    const char second = written.m_separators[1];
    const bool apostrophe = yearLast && second == '\'';
    if (!between(written.m_separators[0]) || (!between(second) && !apostrophe))
        return 0;
    const unsigned yearDigits = written.m_digits[place[0]];
    if (written.m_digits[place[1]] > 2 || written.m_digits[place[2]] > 2 || yearDigits == 3)
        return 0;
    unsigned year = written.m_values[place[0]];
    if (yearDigits <= 2)
        year += apostrophe || year < 50 ? 2000 : 1900;
    const unsigned month = written.m_values[place[1]];
    const unsigned day = written.m_values[place[2]];
    if (year > 0xFFFF || month - 1 > 11 || day - 1 >= kDays[month]) {
        // The 29th of February, in the years that ADate::DaysInMonth gives it.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        if (year > 0xFFFF || month != 2 || day != 29 || !leap)
            return 0;
    }
    return year << 16 | month << 8 | day;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Eight bytes of text as a word whose lowest byte is the first, whatever the
// machine's byte order.
std::uint64_t Word(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Whether the bytes of word that mask marks (0xFF each) are all digits: their
// high half is 3, and stays 3 with 6 added. A carry out of a byte that is no
// digit can only fail the next one, which sends the text to the general loop.
bool AllDigits(std::uint64_t word, std::uint64_t mask)
{
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
    constexpr std::uint64_t kThrees = 0x3030303030303030u;
    constexpr std::uint64_t kSixes = 0x0606060606060606u;
    const std::uint64_t high = kHigh & mask;
    return ((word & high) ^ (kThrees & mask)) == 0 && (((word + (kSixes & mask)) & high) ^ (kThrees & mask)) == 0;
}

// The forms the writers write, 1994-03-01 and 03/01/1994, read as the
// general loop would read them but without it: nothing for any other text.
// The ten bytes are read as two words, of bytes 0-7 and 2-9; each pair of
// digits is summed in its byte at once.
std::optional<CInterchangeDate::Written> SplitTen(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    const std::uint64_t head = Word(text.data());
    const std::uint64_t tail = Word(text.data() + 2);
    // Bytes 8 and 9 are the tail's last two.
    constexpr std::uint64_t kLastTwo = 0xFFFF000000000000u;
    const auto separator = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - unsigned{'0'} > 9 && !IsBlank(text[i]);
    };
    // Byte i of pairs holds ten times the digit at i and the one after it.
    const auto pairs = [](std::uint64_t word) {
        const std::uint64_t digits = word & 0x0F0F0F0F0F0F0F0Fu;
        return digits * 10 + (digits >> 8);
    };
    const auto byte = [](std::uint64_t word, int i) { return static_cast<unsigned>(word >> (8 * i) & 0xFF); };
    CInterchangeDate::Written written;
    if (AllDigits(head, 0x00FFFF00FFFFFFFFu) && AllDigits(tail, kLastTwo) && separator(4) && separator(7)) {
        const std::uint64_t two = pairs(head);
        written.m_values[0] = byte(two, 0) * 100 + byte(two, 2);
        written.m_values[1] = byte(two, 5);
        written.m_values[2] = byte(pairs(tail), 6);
        written.m_digits[0] = 4;
        written.m_digits[1] = written.m_digits[2] = 2;
        written.m_separators[0] = text[4];
        written.m_separators[1] = text[7];
        return written;
    }
    if (AllDigits(head, 0xFFFF00FFFF00FFFFu) && AllDigits(tail, kLastTwo) && separator(2) && separator(5)) {
        const std::uint64_t two = pairs(head);
        written.m_values[0] = byte(two, 0);
        written.m_values[1] = byte(two, 3);
        written.m_values[2] = byte(two, 6) * 100 + byte(pairs(tail), 6);
        written.m_digits[0] = written.m_digits[1] = 2;
        written.m_digits[2] = 4;
        written.m_separators[0] = text[2];
        written.m_separators[1] = text[5];
        return written;
    }
    return std::nullopt;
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
    if (const std::optional<Written> written = SplitTen(text))
        return written;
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
    // Resolve packs as ADate::Order does.
    const std::uint32_t packed = Resolve(written, order);
    return packed == 0 ? std::nullopt : std::optional<CDay>(CDay{packed});
}

bool CInterchangeDate::Fits(const Written& written, EDateOrder order)
{
    return Resolve(written, order) != 0;
}
