/*
 * Checks how CMoneyPicture turns the regional currency settings into text, directly and through
 * AMoney::FormatHundredths. Each case sets the intl lines in a temporary home before asking for
 * the current picture, since the expected text depends on the settings in force at that moment.
 * Amounts are 64-bit hundredths, and the finished text is cut at 255 characters.
 */
#include "model/AMoney.h"
#include "model/CMoneyPicture.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

// Amounts are written from settings worked out once; these are the paths
// that working out opens: separators of no or several characters, the
// groups of a 64-bit sum, fraction digits past two and the cut.
TEST(MoneyPicture, WritesAmountsInOddSettings)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case { const char* intl; std::int64_t amount; std::string text; };
    // The lowest 64-bit amount has no positive counterpart, so its digits cannot come from simply
    // negating it. Fraction digits are dropped, not rounded: -5 with one digit gives "($.0)" and
    // keeps its parentheses. The two-byte UTF-8 separator comes out as the single byte E9; the
    // literal is split there so that "21" is not read as part of the hex escape.
    const Case cases[] = {
        {"", 99999, "$999.99"},
        {"", 100000, "$1,000.00"},
        {"", 100000000, "$1,000,000.00"},
        {"", kMin, "($92,233,720,368,547,758.08)"},
        {"", kMax, "$92,233,720,368,547,758.07"},
        {"sThousand=::", 123456700, "$1::234::567.00"},
        {"sThousand=\nsDecimal=", 123456, "$123456"},
        {"sThousand=.\nsDecimal=\xC3\xA9", -987654321, "($9.876.543\xE9" "21)"},
        {"iCurrDigits=5", 105, "$1.05000"},
        {"iCurrDigits=1\niLzero=0", -5, "($.0)"},
        {"sCurrency=\niNegCurr=8", -1000, "-10.00 "},
        {"iCurrDigits=255", 0, "$0." + std::string(252, '0')},
    };
    for (const Case& c : cases) {
        CTempHome home;
        home.SetIntl(c.intl);
        EXPECT_EQ(AMoney::FormatHundredths(c.amount, CMoneyPicture::Current().GetSymbol()), c.text) << c.intl;
    }
}

TEST(MoneyPicture, ASymbolPastTheCutIsCutWithTheText)
{
    CTempHome home;
    // The cut counts the whole text from its start. With the symbol first nothing else fits, the
    // parenthesis of a negative amount takes one place, and "0.05" in front leaves 251.
    EXPECT_EQ(AMoney::FormatHundredths(5, std::string(300, 'S')), std::string(255, 'S'));
    EXPECT_EQ(AMoney::FormatHundredths(-5, std::string(300, 'S')), "(" + std::string(254, 'S'));
    home.SetIntl("iCurrency=1");
    EXPECT_EQ(AMoney::FormatHundredths(5, std::string(300, 'S')), "0.05" + std::string(251, 'S'));
}

TEST(MoneyPicture, NamesEveryCharacterBesidesDigitsAndSymbol)
{
    CTempHome home;
    home.SetIntl("sThousand=_\nsDecimal=,\niNegCurr=8\niCurrency=2");
    const CMoneyPicture& picture = CMoneyPicture::Current();
    // Order matters: thousands, decimal, minus, then two spaces. Negative pattern 8 and positive
    // pattern 2 each contain one space.
    EXPECT_EQ(picture.GetSeparators(), "_,-  ");
    EXPECT_EQ(picture.GetTypedDecimal(), ",");
}

// The settings' own symbol is placed once for all amounts: every pattern
// gives what placing it for each amount gives.
TEST(MoneyPicture, TheOwnSymbolIsPlacedAsAnyOther)
{
    const std::int64_t amounts[] = {-123456789012, -123456789, -5, 0, 5, 99999, 123456789};
    // Runs all 11 negative patterns with all 4 positive ones, 44 settings with seven amounts each.
    for (int negative = 0; negative <= 10; ++negative) {
        for (int positive = 0; positive <= 3; ++positive) {
            CTempHome home;
            home.SetIntl("sCurrency=" + std::string(31, 'F') + "\niNegCurr=" + std::to_string(negative)
                         + "\niCurrency=" + std::to_string(positive) + "\nsThousand=::");
            const CMoneyPicture& picture = CMoneyPicture::Current();
            for (std::int64_t amount : amounts) {
                char own[CMoneyPicture::kRoom];
                char given[CMoneyPicture::kRoom];
                EXPECT_EQ(std::string(own, picture.Write(own, amount)),
                          std::string(given, picture.Write(given, amount, picture.GetSymbol())))
                    << negative << " " << positive << " " << amount;
            }
        }
    }
}
