/*
 * Turns a decimal text into a debit flag and a whole number of hundredths in one pass, without
 * floating point; problems are noted as flags and judged at the end.
 */
#include "interchange/ofx/COfxAmount.h"

#include <limits>

COfxAmount::Result COfxAmount::Parse(std::string_view text)
{
    Result result;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        result.debit = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    std::int64_t hundredths = 0;
    bool digits = false;
    bool tooLarge = false;
    bool tooPrecise = false;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        digits = true;
        hundredths = hundredths * 10 + (text[at] - '0');
        // Kept small enough to go on multiplying; the size is known already.
        if (hundredths > kMost) {
            // The capped value times ten plus a digit, or times 100 below, still fits 64 bits, and
            // tooLarge remembers the overflow.
            tooLarge = true;
            hundredths = kMost;
        }
    }
    hundredths *= 100;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        // 12,5 gives 1200 + 50 = 1250; 1.500 passes as 150, while 1.005 sets tooPrecise.
        for (std::size_t decimal = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++decimal) {
            digits = true;
            if (decimal < 2)
                hundredths += (text[at] - '0') * (decimal == 0 ? 10 : 1);
            else
                tooPrecise = tooPrecise || text[at] != '0';
        }
    }
    // Malformed text is reported before size or precision; on an error amount stays 0, though
    // debit may be set.
    if (!digits || at != text.size())
        result.error = "is not a number";
    else if (tooLarge || hundredths > kMost)
        result.error = "is too large for an amount";
    else if (tooPrecise)
        result.error = "has more than two decimals";
    else
        result.amount = static_cast<std::int32_t>(hundredths);
    return result;
}
