#include "interchange/values/CPlainAmount.h"

#include "interchange/values/CImportText.h"
#include "model/CDecimal.h"

#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// The form the writers write and most files hold: an optional sign, one to
// nine digits, and no point or a point and two digits; false, with nothing
// read, for any other text, which the general loop reads to the same result.
bool ParsePlain(std::string_view text, std::int64_t max, CPlainAmount::Result& result)
{
    const char* at = text.data();
    const char* end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'}; };
    std::int64_t cents = 0;
    if (end - at >= 3 && end[-3] == '.') {
        const unsigned tens = digit(end[-2]);
        const unsigned ones = digit(end[-1]);
        if (tens > 9 || ones > 9)
            return false;
        cents = tens * 10 + ones;
        end -= 3;
    }
    if (at == end || end - at > 9)
        return false;
    std::int64_t whole = 0;
    for (; at != end; ++at) {
        const unsigned d = digit(*at);
        if (d > 9)
            return false;
        whole = whole * 10 + d;
    }
    const std::int64_t magnitude = whole * 100 + cents;
    const std::int64_t hundredths = negative ? -magnitude : magnitude;
    if (hundredths < kMin || hundredths > max)
        result = {0, false, "is too large for an amount"};
    else
        result = {hundredths, negative, nullptr};
    return true;
}

} // namespace

std::string CPlainAmount::Format(std::int64_t hundredths)
{
    char text[kRoom];
    return std::string(text, Write(text, hundredths));
}

char* CPlainAmount::Write(char* out, std::int64_t hundredths)
{
    const bool negative = hundredths < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
    if (negative)
        *out++ = '-';
    out = CDecimal::Write(out, magnitude / 100);
    *out++ = '.';
    return CDecimal::WritePair(out, static_cast<unsigned>(magnitude % 100));
}

CPlainAmount::Result CPlainAmount::Parse(std::string_view text)
{
    return Parse(text, kMax);
}

CPlainAmount::SignedResult CPlainAmount::ParseSigned(std::string_view text)
{
    // A debit of the most negative amount adds one hundredth past the largest.
    const Result value = Parse(text, kMax + 1);
    if (value.error)
        return {0, false, value.error};
    const bool debit = value.negative;
    const std::int64_t amount = debit ? -value.hundredths : value.hundredths;
    if (amount > kMax)
        return {static_cast<std::int32_t>(value.hundredths), !debit, nullptr};
    return {static_cast<std::int32_t>(amount), debit, nullptr};
}

CPlainAmount::Result CPlainAmount::Parse(std::string_view text, std::int64_t max)
{
    if (Result plain; ParsePlain(text, max, plain))
        return plain;
    constexpr Result kNoAmount = {0, false, "is not an amount"};
    text = CImportText::Trim(text);
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    // One pass: a fault of form outranks one of decimals, which outranks one
    // of size. The whole part stops growing once past max, which it then stays.
    std::int64_t whole = 0;
    std::size_t digits = 0; // of the whole part
    std::size_t group = 0;  // digits since the last comma
    bool grouped = false;
    for (; at != end && *at != '.'; ++at) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
        if (digit <= 9) {
            ++digits;
            ++group;
            if (whole <= max)
                whole = whole * 10 + digit;
        } else if (*at == ',') {
            // Commas stand between groups of exactly three digits, the first of one to three.
            if (grouped ? group != 3 : group == 0 || group > 3)
                return kNoAmount;
            grouped = true;
            group = 0;
        } else {
            return kNoAmount;
        }
    }
    if (grouped && group != 3)
        return kNoAmount;
    std::int64_t cents = 0;
    std::size_t decimals = 0;
    bool tooPrecise = false;
    if (at != end)
        for (++at; at != end; ++at) {
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
            if (digit > 9)
                return kNoAmount;
            if (decimals < 2)
                cents = cents * 10 + digit;
            else
                tooPrecise = tooPrecise || digit != 0;
            ++decimals;
        }
    if (digits + decimals == 0)
        return kNoAmount;
    if (tooPrecise)
        return {0, false, "has more than two decimals"};
    if (whole > max)
        return {0, false, "is too large for an amount"};
    for (; decimals < 2; ++decimals)
        cents *= 10;
    const std::int64_t magnitude = whole * 100 + cents;
    const std::int64_t hundredths = negative ? -magnitude : magnitude;
    if (hundredths < kMin || hundredths > max)
        return {0, false, "is too large for an amount"};
    return {hundredths, negative, nullptr};
}
