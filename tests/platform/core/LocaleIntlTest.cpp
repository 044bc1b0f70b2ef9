/*
 * Checks how a locale's currency, number and date formats become the Windows-style [intl] keys,
 * whose text is in Windows-1252. The formats are filled in by hand and passed to IntlKeys or
 * ShortDatePicture, so the mapping is tested without any locale being installed. The keys are also
 * sent through win.ini and back, and the last test sets LC_ALL to see when nothing may be written.
 */
#include "platform/core/CLocaleIntl.h"
#include "platform/core/CProfile.h"
#include "tests/support/CTempHome.h"

#include <climits>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

namespace {

// As a map the keys can be compared in any order and looked up by name.
std::map<std::string, std::string> Keys(const CLocaleIntl::SFormats& f)
{
    const auto list = CLocaleIntl::IntlKeys(f);
    return {list.begin(), list.end()};
}

TEST(LocaleIntlTest, LocalesGiveTheirIntlKeys)
{
    // After the symbol come its place and blank for positive amounts, the same pair for negative
    // ones, and the place of the sign. In de_DE 0, 1 puts the symbol after the amount with a
    // blank, which is iCurrency 3; the same pair with sign place 1 is iNegCurr 8, as in -1.1 €.
    struct Case {
        const char* name;
        CLocaleIntl::SFormats formats;
        // Whole maps are compared, so a key left out matters too. The ar case has no separators,
        // since Windows-1252 holds neither of them, and CHAR_MAX, the C library's mark for a value
        // not given, produces no key.
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"en_US", {"$", 1, 0, 1, 0, 1, ",", ".", 2, "%m/%d/%Y", "USD "},
         {{"sCurrency", "$"}, {"iCurrency", "0"}, {"iNegCurr", "1"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "mm/dd/yyyy"}}},
        {"de_DE", {"\u20AC", 0, 1, 0, 1, 1, ".", ",", 2, "%d.%m.%Y", "EUR "},
         {{"sCurrency", "\x80"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "."}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd.mm.yyyy"}}},
        {"fr_FR", {"\u20AC", 0, 1, 0, 1, 1, "\u202F", ",", 2, "%d/%m/%Y", "EUR "},
         {{"sCurrency", "\x80"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "\xA0"}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd/mm/yyyy"}}},
        {"en_GB in brackets", {"\u00A3", 1, 0, 1, 0, 0, ",", ".", 2, "%d/%m/%y", "GBP "},
         {{"sCurrency", "\xA3"}, {"iCurrency", "0"}, {"iNegCurr", "0"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd/mm/yy"}}},
        {"symbol after, sign after", {"kr", 0, 1, 0, 1, 2, " ", ",", 2, "%Y-%m-%d", "SEK "},
         {{"sCurrency", "kr"}, {"iCurrency", "3"}, {"iNegCurr", "7"}, {"sThousand", " "}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "yyyy-mm-dd"}}},
        // What Windows-1252 cannot hold: the ISO code for the symbol, the
        // default for a separator, nothing of it in the date picture.
        {"ru_RU", {"\u20BD", 0, 1, 0, 1, 1, "\u202F", ",", 2, "%d.%m.%Y", "RUB "},
         {{"sCurrency", "RUB"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "\xA0"}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd.mm.yyyy"}}},
        {"pl_PL", {"z\u0142", 0, 1, 0, 1, 1, "\u202F", ",", 2, "%d.%m.%Y", "PLN "},
         {{"sCurrency", "PLN"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "\xA0"}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd.mm.yyyy"}}},
        {"ja_JP", {"\uFFE5", 1, 0, 1, 0, 4, ",", ".", 0, "%Y\u5E74%m\u6708%d\u65E5", "JPY "},
         {{"sCurrency", "JPY"}, {"iCurrency", "0"}, {"iNegCurr", "2"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "0"}, {"iLzero", "1"}, {"sShortDate", "yyyy/mm/dd"}}},
        {"ko_KR", {"\u20A9", 1, 0, 1, 0, 4, ",", ".", 0, "%Y\uB144 %m\uC6D4 %d\uC77C", "KRW "},
         {{"sCurrency", "KRW"}, {"iCurrency", "0"}, {"iNegCurr", "2"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "0"}, {"iLzero", "1"}, {"sShortDate", "yyyy mm dd"}}},
        {"ar, decimal not held", {"\u062F.\u0625.", 1, 1, 1, 1, 2, "\u066C", "\u066B", 3, "%d/%m/%Y", "AED "},
         {{"sCurrency", "AED"}, {"iCurrency", "2"}, {"iNegCurr", "10"}, {"iCurrDigits", "3"}, {"iLzero", "1"},
          {"sShortDate", "dd/mm/yyyy"}}},
        {"nothing said", {"", CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, "", "", CHAR_MAX, "", ""},
         {{"sThousand", ""}, {"iLzero", "1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(c.formats), c.expected) << c.name;
        // Written to win.ini, each reads back as it is, blanks and all.
        CTempHome home;
        // The home is new for each case, so a key written for an earlier locale cannot answer
        // here.
        for (const auto& [key, value] : c.expected)
            ASSERT_TRUE(CProfile::WriteProfileString("intl", key, value));
        // No case expects "?", so a key that was lost cannot pass for one read back.
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(CProfile::GetProfileString("intl", key, "?"), value) << c.name << " " << key;
    }
}

TEST(LocaleIntlTest, NegativePatternsFollowSignAndSymbolPlaces)
{
    // posn is numbered as in C's n_sign_posn: 0 brackets, 1 sign before amount and symbol, 2 after
    // both, 3 just before the symbol, 4 just after it. So 1, 0, 2 is $1.1-, pattern 3, and 1, 0, 4
    // is $-1.1, pattern 2.
    struct Case {
        int precedes, sep, posn, expected;
    } cases[] = {
        {1, 0, 0, 0}, {0, 0, 0, 4}, {1, 0, 1, 1}, {1, 1, 1, 9}, {0, 0, 1, 5}, {0, 1, 1, 8},
        {1, 0, 2, 3}, {1, 1, 2, 10}, {0, 0, 2, 7}, {1, 0, 3, 1}, {0, 0, 3, 6}, {1, 0, 4, 2}, {0, 0, 4, 7},
    };
    for (const Case& c : cases) {
        const auto keys = Keys({"$", 1, 0, c.precedes, c.sep, c.posn, ",", ".", 2, "", "USD "});
        EXPECT_EQ(keys.at("iNegCurr"), std::to_string(c.expected)) << c.precedes << c.sep << c.posn;
    }
}

TEST(LocaleIntlTest, DatePicturesKeepOnlyWhatTheProgramReads)
{
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%e/%m/%y"), "d/mm/yy");
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%D"), "mm/dd/yy");
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%F"), "yyyy-mm-dd");
    // The E modifier is passed over. Of the plain word "day" only the a stays, because d and y
    // would be read as parts of the picture.
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%Ey.%m.%d day"), "yy.mm.dd a");
    // A month name has no counterpart and leaves nothing between its two blanks; the single % at
    // the end is dropped.
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%d %b %Y%"), "dd  yyyy");
}

TEST(LocaleIntlTest, PlainLocalesAndAnExistingSectionWriteNothing)
{
    for (const char* name : {"", "C", "POSIX", "C.UTF-8", "C.utf8"})
        EXPECT_TRUE(CLocaleIntl::IsPlainLocale(name)) << name;
    EXPECT_FALSE(CLocaleIntl::IsPlainLocale("de_DE.UTF-8"));

    CTempHome home;
    ::setenv("LC_ALL", "C", 1);
    EXPECT_FALSE(CLocaleIntl::WriteIntlIfMissing());
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "win.ini"));
    home.SetIntl("sCurrency=DM");
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The user's own section wins even when the locale is not a plain one; DM must survive
    // untouched.
    EXPECT_FALSE(CLocaleIntl::WriteIntlIfMissing());
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "DM");
    ::unsetenv("LC_ALL");
}

} // namespace
