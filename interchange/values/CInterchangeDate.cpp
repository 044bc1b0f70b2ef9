#include "interchange/values/CInterchangeDate.h"

#include "model/CDecimal.h"

#include <bit>
#include <cstring>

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

// Ten bytes as two words, of bytes 0-7 and 2-9: bytes 8 and 9 are the
// tail's last two.
class Ten {
public:
    explicit Ten(std::string_view text)
        : m_nHead(Word(text.data()))
        , m_nTail(Word(text.data() + 2))
    {
    }

    // 1994-03-01 and 03/01/1994 by their digits.
    bool IsIso() const { return AllDigits(m_nHead, 0x00FFFF00FFFFFFFFu) && AllDigits(m_nTail, kLastTwo); }
    bool IsQif() const { return AllDigits(m_nHead, 0xFFFF00FFFF00FFFFu) && AllDigits(m_nTail, kLastTwo); }
    // The value of the two digits from byte i, of the head or of bytes 8 and 9.
    unsigned Pair(int i) const { return Byte(Pairs(m_nHead), i); }
    unsigned LastPair() const { return Byte(Pairs(m_nTail), 6); }

private:
    static constexpr std::uint64_t kLastTwo = 0xFFFF000000000000u;

    // Byte i of the result holds ten times the digit at i and the one after it.
    static std::uint64_t Pairs(std::uint64_t word)
    {
        const std::uint64_t digits = word & 0x0F0F0F0F0F0F0F0Fu;
        return digits * 10 + (digits >> 8);
    }
    static unsigned Byte(std::uint64_t word, int i) { return static_cast<unsigned>(word >> (8 * i) & 0xFF); }

    std::uint64_t m_nHead;
    std::uint64_t m_nTail;
};

// The forms the writers write, 1994-03-01 and 03/01/1994, read as the
// general loop would read them but without it: nothing for any other text.
std::optional<CInterchangeDate::Written> SplitTen(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    const auto separator = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - unsigned{'0'} > 9 && !IsBlank(text[i]);
    };
    const Ten ten(text);
    CInterchangeDate::Written written;
    if (ten.IsIso() && separator(4) && separator(7)) {
        written.m_values[0] = ten.Pair(0) * 100 + ten.Pair(2);
        written.m_values[1] = ten.Pair(5);
        written.m_values[2] = ten.LastPair();
        written.m_digits[0] = 4;
        written.m_digits[1] = written.m_digits[2] = 2;
        written.m_separators[0] = text[4];
        written.m_separators[1] = text[7];
        return written;
    }
    if (ten.IsQif() && separator(2) && separator(5)) {
        written.m_values[0] = ten.Pair(0);
        written.m_values[1] = ten.Pair(3);
        written.m_values[2] = ten.Pair(6) * 100 + ten.LastPair();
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

std::optional<CDay> CInterchangeDate::ParseWritten(std::string_view text, EDateOrder order)
{
    if (text.size() != 10)
        return std::nullopt;
    const Ten ten(text);
    std::uint32_t packed = 0;
    if (order == EDateOrder::ymd) {
        if (!ten.IsIso() || !Between(text[4]) || !Between(text[7]))
            return std::nullopt;
        packed = InCalendar(ten.Pair(0) * 100 + ten.Pair(2), ten.Pair(5), ten.LastPair());
    } else {
        if (!ten.IsQif() || !Between(text[2]) || (!Between(text[5]) && text[5] != '\''))
            return std::nullopt;
        const unsigned year = ten.Pair(6) * 100 + ten.LastPair();
        packed = order == EDateOrder::mdy ? InCalendar(year, ten.Pair(0), ten.Pair(3))
                                          : InCalendar(year, ten.Pair(3), ten.Pair(0));
    }
    return packed == 0 ? std::nullopt : std::optional<CDay>(CDay{packed});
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
