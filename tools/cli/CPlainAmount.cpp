/*
 * Writes hundredths as plain decimals and reads them back in whole numbers, with no floating
 * point. Parse and ParseSigned share one parser that takes the upper bound as an argument;
 * ParseSigned allows one hundredth more and turns the sign into a debit or a credit. On failure
 * the value is zero and the error continues a sentence that starts with the quoted text.
 */
#include "tools/cli/CPlainAmount.h"

#include "model/CDecimal.h"
#include "tools/cli/CImportText.h"

#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Commas, when there are any, stand between groups of exactly three digits.
bool WellGrouped(std::string_view integer)
{
    if (integer.find(',') == std::string_view::npos)
        return true;
    std::size_t first = integer.find(',');
    if (first == 0 || first > 3)
        return false;
    // From the first comma on, every fourth character must be a comma with three digits after it:
    // "1,234,567" passes, "1,23" and "1,2345" do not.
    for (std::size_t at = first; at < integer.size(); at += 4)
        if (integer[at] != ',' || integer.size() - at < 4 || integer.substr(at + 1, 3).find(',') != std::string_view::npos)
            return false;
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
    // Negated as unsigned, since the most negative value has no positive counterpart in the signed
    // type.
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
    // The written sign decides, not the value, so "-0.00" is a debit of zero.
    const bool debit = value.negative;
    const std::int64_t amount = debit ? -value.hundredths : value.hundredths;
    // Only 2147483648 gets here, one more than 32 bits hold, so the side is swapped and the amount
    // made negative: "21474836.48" becomes a debit of -2147483648, and "-21474836.48" a credit of
    // the same.
    if (amount > kMax)
        return {static_cast<std::int32_t>(value.hundredths), !debit, nullptr};
    return {static_cast<std::int32_t>(amount), debit, nullptr};
}

CPlainAmount::Result CPlainAmount::Parse(std::string_view text, std::int64_t max)
{
    Result result;
    text = CImportText::Trim(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    bool anyDigit = false;
    for (char c : integer) {
        if (!IsDigit(c) && c != ',')
            return {0, false, "is not an amount"};
        anyDigit = anyDigit || IsDigit(c);
    }
    for (char c : fraction) {
        if (!IsDigit(c))
            return {0, false, "is not an amount"};
        anyDigit = true;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while ".", "+" and an empty
    // text do not.
    if (!anyDigit || !WellGrouped(integer))
        return {0, false, "is not an amount"};
    if (fraction.size() > 2 && fraction.substr(2).find_first_not_of('0') != std::string_view::npos)
        return {0, false, "has more than two decimals"};

    std::int64_t whole = 0;
    for (char c : integer) {
        if (c == ',')
            continue;
        whole = whole * 10 + (c - '0');
        // Compares whole units with a bound in hundredths, so it is no range check yet: it stops
        // long numbers before they overflow. The exact check follows once the cents are in.
        if (whole > max)
            return {0, false, "is too large for an amount"};
    }
    std::int64_t cents = 0;
    // Missing decimals count as zeros: "12.5" gives 50 cents, 1250 in all.
    for (std::size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    const std::int64_t magnitude = whole * 100 + cents;
    result.hundredths = result.negative ? -magnitude : magnitude;
    if (result.hundredths < kMin || result.hundredths > max)
        return {0, false, "is too large for an amount"};
    return result;
}
