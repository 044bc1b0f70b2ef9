/*
 * Covers AMoney, a 32-bit count of hundredths with a currency symbol: formatting by the regional
 * settings, parsing typed text, sums, copying and the stored form. The settings come from a
 * temporary home, which must exist before an AMoney is made, because the symbol is taken at
 * construction. The formatted text is kept until the value changes, so most cases use a new object
 * after changing the settings.
 */
#include "model/AMoney.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

std::string Show(std::int32_t amount)
{
    AMoney m;
    m.SetAmount(amount);
    return m.Format();
}

// Drops the result of Parse, so it suits only text that is accepted; refused text has its own
// test.
std::int32_t Read(const char* text)
{
    AMoney m;
    m.Parse(text);
    return m.GetAmount();
}

} // namespace

TEST(Money, FormatsWithDefaultSettings)
{
    CTempHome home;
    // The lowest amount is included because its magnitude, 2147483648, does not fit in 32 signed
    // bits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "$0.00"}, {105, "$1.05"}, {100000, "$1,000.00"}, {99999900, "$999,999.00"},
        {123456789, "$1,234,567.89"}, {2147483647, "$21,474,836.47"}, {-2100000000, "($21,000,000.00)"},
        {std::numeric_limits<std::int32_t>::min(), "($21,474,836.48)"},
    };
    for (auto [amount, text] : cases)
        EXPECT_EQ(Show(amount), text) << amount;
}

TEST(Money, FormatFollowsTheRegionalSettings)
{
    struct Case { const char* intl; std::int32_t amount; const char* text; };
    // Fewer digits cut the amount: 155 shows as "$1.5" with one digit and as "$1." with none,
    // where the separator stays. A negative digit count acts as none, and a negative pattern of -1
    // falls back to parentheses. Symbols and separators holding percent signs must appear
    // unchanged, so they may never be used as a format string.
    const Case cases[] = {
        {"iLzero=0", 0, "$.00"},
        {"iNegCurr=1", -5, "-$0.05"},
        {"iCurrDigits=3", 150, "$1.500"},
        {"iCurrDigits=1", 155, "$1.5"},
        {"iCurrDigits=0", 155, "$1."},
        {"iCurrDigits=-4", 155, "$1."},
        {"iCurrency=1", 123456, "1,234.56$"},
        {"iCurrency=2", 123456, "$ 1,234.56"},
        {"iCurrency=5", 123456, "1,234.56 $"},
        {"iNegCurr=2", -123456, "$-1,234.56"},
        {"iNegCurr=3", -123456, "$1,234.56-"},
        {"iNegCurr=4", -123456, "(1,234.56$)"},
        {"iNegCurr=5", -123456, "-1,234.56$"},
        {"iNegCurr=6", -123456, "1,234.56-$"},
        {"iNegCurr=7", -123456, "1,234.56$-"},
        {"iNegCurr=8", -123456, "-1,234.56 $"},
        {"iNegCurr=9", -123456, "-$ 1,234.56"},
        {"iNegCurr=12", -123456, "$ 1,234.56-"},
        {"iNegCurr=-1", -123456, "($1,234.56)"},
        {"sDecimal=,\nsThousand=.", 123450, "$1.234,50"},
        {"sCurrency=%s%d", 100, "%s%d1.00"},
        {"sThousand=%%s", 100000, "$1%%s000.00"},
    };
    for (const Case& c : cases) {
        CTempHome home;
        home.SetIntl(c.intl);
        EXPECT_EQ(Show(c.amount), c.text) << c.intl;
    }
}

TEST(Money, ParsesTypedText)
{
    CTempHome home;
    // Signs and parentheses are ignored, so "-12.50" gives 1250. After the first decimal point
    // other characters are skipped and the first two digits count as cents: "1.2.3" gives 123 and
    // "1.x9" gives 190. A third digit is dropped before the range matters, which is why
    // "21474836.479" still fits.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"$1,234.56", 123456}, {"(12.3)", 1230}, {".5", 50}, {"5.", 500}, {"1.2.3", 123},
        {"abc", 0}, {"", 0}, {"-12.50", 1250}, {"1.999", 199}, {"1.x9", 190},
        {"21474836.47", 2147483647}, {"021474836.47", 2147483647}, {"21474836.479", 2147483647},
    };
    for (auto [text, amount] : cases)
        EXPECT_EQ(Read(text), amount) << text;
}

// Text past the range is refused and changes nothing: never the nearest end.
TEST(Money, ParseRefusesTextPastTheRange)
{
    CTempHome home;
    // The first text is a single hundredth past the largest amount, 2147483647. The last has more
    // digits than even 64 bits can hold, so the check cannot wait until the whole number is built.
    for (const char* text : {"21474836.48", "99999999", "99999999999", "21,474,837", "1" "00000000000000000000000"}) {
        // Starts from 1234 so that a refusal that cleared or clamped the amount would be noticed.
        AMoney m(1234, "$");
        EXPECT_FALSE(m.Parse(text)) << text;
        EXPECT_EQ(m.GetAmount(), 1234) << text;
    }
    AMoney m;
    EXPECT_TRUE(m.Parse("21,474,836.47"));
}

TEST(Money, ParseUsesTheDecimalSeparatorOfTheSettings)
{
    CTempHome home;
    home.SetIntl("sDecimal=,\nsThousand=.");
    EXPECT_EQ(Read("1.234,5"), 123450);
    home.SetIntl("sDecimal=::");
    // A separator of two characters does not split off cents here: the colons are passed over and
    // the digits read as 1234 whole units.
    EXPECT_EQ(Read("12::34"), 123400);
}

// Separators that cannot tell the cents from the thousands: typed text is read
// with the defaults' rule, and shown as the settings say.
TEST(Money, ParseReadsWithTheDefaultsWhereTheSeparatorsCannotWork)
{
    CTempHome home;
    struct Case {
        const char* intl;
        const char* typed;
        std::int32_t amount;
        const char* shown;
    };
    // With an empty decimal separator "12.50" is read by the default point as 1250, yet shown as
    // "$1250". With a comma for both, "1,234" is read as 1234 units, because the comma then counts
    // as the thousands separator.
    const Case cases[] = {
        {"sDecimal=", "12.50", 1250, "$1250"},
        {"sDecimal=", "1,234.5", 123450, "$1,23450"},
        {"sDecimal=,\nsThousand=,", "1,234", 123400, "$1,234,00"},
        {"sDecimal=,\nsThousand=,", "1,234.56", 123456, "$1,234,56"},
        {"sDecimal=.\nsThousand=.", "1.5", 150, "$1.50"},
        {"sDecimal=\" \"\nsThousand=\" \"", "1 234.5", 123450, "$1 234 50"},
        // Separators that can be told apart keep their own rule.
        {"sDecimal=,\nsThousand=", "1.234,5", 123450, "$1234,50"},
    };
    for (const Case& c : cases) {
        home.SetIntl(c.intl);
        AMoney m;
        EXPECT_TRUE(m.Parse(c.typed));
        EXPECT_EQ(m.GetAmount(), c.amount) << c.intl << " " << c.typed;
        EXPECT_EQ(m.Format(), c.shown) << c.intl << " " << c.typed;
    }
}

TEST(Money, TextIsCachedUntilTheValueChanges)
{
    CTempHome home;
    AMoney m;
    m.SetAmount(100);
    EXPECT_EQ(m.Format(), "$1.00");
    // Changing the settings alone does not refresh a text already made. The sum then changes the
    // value to 150, and the new text follows the setting of no digits.
    home.SetIntl("iCurrDigits=0");
    EXPECT_EQ(m.Format(), "$1.00");
    AMoney other;
    other.SetAmount(50);
    m += other;
    EXPECT_EQ(m.Format(), "$1.");
}

TEST(Money, SymbolIsTakenAtConstructionAndKeptByCopies)
{
    CTempHome home;
    home.SetIntl("sCurrency=DM");
    AMoney dm;
    // The symbol changes in the settings before the copies are made, so a copy that asked the
    // settings again would show "$" instead of DM.
    home.SetIntl("sCurrency=$");
    AMoney copy(dm);
    AMoney assigned;
    assigned = dm;
    dm.SetAmount(100);
    EXPECT_EQ(dm.Format(), "DM1.00");
    EXPECT_EQ(copy.GetSymbol(), "DM");
    EXPECT_EQ(assigned.GetSymbol(), "DM");
}

TEST(Money, SumsStopAtTheEndsOfTheRange)
{
    CTempHome home;
    AMoney a, b;
    // The sum would be 2147483700, 53 past the end, and stops at the largest value instead of
    // wrapping. The subtraction stops at the lowest in the same way. Parse differs: it refuses
    // such values.
    a.SetAmount(2147483600);
    b.SetAmount(100);
    a += b;
    EXPECT_EQ(a.GetAmount(), 2147483647);
    a.SetAmount(-2147483600);
    a -= b;
    EXPECT_EQ(a.GetAmount(), std::numeric_limits<std::int32_t>::min());
}

TEST(Money, DisplayTextIsBounded)
{
    CTempHome home;
    // The digits and separators ask for far more than 255 characters. The cut applies to the shown
    // text only, and the symbol itself keeps all 31 characters.
    home.SetIntl("iCurrDigits=30000\nsCurrency=" + std::string(31, 'S') + "\nsThousand=" + std::string(40, 'T'));
    AMoney m;
    m.SetAmount(-2147483647);
    EXPECT_LE(m.Format().size(), 255u);
    EXPECT_EQ(m.GetSymbol(), std::string(31, 'S'));
}

TEST(Money, StoredForm)
{
    CTempHome home;
    home.SetIntl("sCurrency=DM");
    AMoney m;
    m.SetAmount(45000);
    std::vector<std::uint8_t> bytes;
    CArchive out(bytes);
    m.Serialize(out);
    // The symbol comes first with its length byte, then the amount with its low byte first: 45000
    // is 0xAFC8.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x02, 'D', 'M', 0xC8, 0xAF, 0x00, 0x00}));

    home.SetIntl("sCurrency=$");
    // Built while the settings say "$", so the DM in the result can only come from the stored
    // bytes.
    AMoney loaded;
    CArchive in{std::span<const std::uint8_t>(bytes)};
    loaded.Serialize(in);
    EXPECT_EQ(loaded.Format(), "DM450.00");

    // Only two of the four amount bytes are there. They are taken as 0x2710, which is 10000,
    // without an exception. A symbol cut short is treated differently and throws, as the last case
    // shows.
    std::vector<std::uint8_t> cut = {0x01, '$', 0x10, 0x27};
    CArchive partial{std::span<const std::uint8_t>(cut)};
    loaded.Serialize(partial);
    EXPECT_EQ(loaded.GetAmount(), 10000);

    std::vector<std::uint8_t> noSymbol = {0x03, '$'};
    CArchive broken{std::span<const std::uint8_t>(noSymbol)};
    EXPECT_THROW(loaded.Serialize(broken), CArchiveException);
}
