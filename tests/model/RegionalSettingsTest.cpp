/*
 * Puts extreme or malformed regional settings in place and runs money, dates, a new ledger
 * document and an entry line through them. The checks are limits, not exact texts: lengths stay
 * bounded, parsed amounts are not negative and parsed dates stay in the calendar. Everything is
 * built inside the loop, after SetIntl, so that it is made under the settings being tried.
 */
#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <limits>

// Settings a person or a broken tool may leave in win.ini: every text the
// program builds from them stays within 255 characters, and nothing fails.
TEST(RegionalSettings, AbsurdValuesGiveBoundedTexts)
{
    const std::string s31(31, 'S');
    // Forty euro signs of three bytes each, so a limit on the symbol can fall in the middle of a
    // character.
    const std::string euro31 = [] { std::string s; for (int i = 0; i < 40; ++i) s += "\xE2\x82\xAC"; return s; }();
    const std::vector<std::string> settings = {
        "iCurrDigits=2147483647\nsDecimal=" + s31 + "\nsThousand=" + s31 + "\nsCurrency=" + s31,
        "iCurrDigits=99999999999999999999\niNegCurr=-2147483648\niCurrency=-1\niLzero=-7",
        "iCurrDigits=-99999999999999999999\niNegCurr=99999\niCurrency=4",
        "sCurrency=" + euro31 + "\nsThousand=" + euro31 + "\nsDecimal=\"  \"\niNegCurr=9",
        "sCurrency=%s%%s%n%d\nsThousand=%%s\nsDecimal=%s\niCurrDigits=300",
        "sShortDate=" + std::string(255, 'm'),
        "sShortDate=" + std::string(1000, 'd'),
        "sShortDate=" + [] { std::string s; for (int i = 0; i < 128; ++i) s += "m/"; return s; }(),
        "sShortDate=" + std::string(255, 'y') + "\niCurrDigits=255",
        "sShortDate=" + std::string(255, '/'),
        "sShortDate=\niCurrDigits=\nsDecimal=\nsThousand=\nsCurrency=",
    };
    const std::int32_t amounts[] = {0, 5, -5, 123456789, std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min(), -2100000000};
    // Ten thousand digits overflow every integer type used here, so parsing must limit the number
    // while reading it.
    const std::string longDigits(10000, '9');
    for (const std::string& lines : settings) {
        CTempHome home;
        home.SetIntl(lines);
        for (std::int32_t amount : amounts) {
            AMoney money;
            money.SetAmount(amount);
            EXPECT_LE(money.Format().size(), AMoney::kMaxText) << lines;
        }
        AMoney parsed;
        // The result is ignored on purpose: whether or not the text is accepted, the amount left
        // behind must not be negative.
        parsed.Parse((longDigits + "." + longDigits).c_str());
        EXPECT_GE(parsed.GetAmount(), 0);
        for (ADate date : {ADate(1994, 12, 25), ADate(65535, 12, 31), ADate(0, 1, 1)}) {
            EXPECT_LE(date.Format().size(), ADate::kMaxText) << lines;
            // The date is overwritten by text no calendar can hold. Afterwards the month must
            // still be from 1 to 12 and the day no later than the last of that month.
            date.Parse((longDigits + "/" + longDigits + "/" + longDigits).c_str());
            EXPECT_GE(date.GetMonth(), 1);
            EXPECT_LE(date.GetMonth(), 12);
            EXPECT_LE(date.GetDay(), ADate::DaysInMonth(date.GetYear(), date.GetMonth()));
        }
        CLedgerDoc doc;
        EXPECT_LE(doc.m_strSampleDate.size(), ADate::kMaxText);
        EXPECT_LE(doc.m_strSampleAmount.size(), AMoney::kMaxText);
        CItem item;
        // The line may be three characters longer than the longest date and amount together.
        EXPECT_LE(CEntryLine::Build(item).size(), 3 + ADate::kMaxText + AMoney::kMaxText);
    }
}
