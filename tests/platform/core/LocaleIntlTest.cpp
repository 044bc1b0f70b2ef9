#include "platform/core/CLocaleIntl.h"
#include "platform/core/CProfile.h"
#include "tests/support/CTempHome.h"

#include <climits>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

namespace {

std::map<std::string, std::string> Keys(const CLocaleIntl::SFormats& f)
{
    const auto list = CLocaleIntl::IntlKeys(f);
    return {list.begin(), list.end()};
}

TEST(LocaleIntlTest, LocalesGiveTheirIntlKeys)
{
    struct Case {
        const char* name;
        CLocaleIntl::SFormats formats;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"en_US", {"$", 1, 0, 1, 0, 1, ",", ".", 2, "%m/%d/%Y"},
         {{"sCurrency", "$"}, {"iCurrency", "0"}, {"iNegCurr", "1"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "mm/dd/yyyy"}}},
        {"de_DE", {"\u20AC", 0, 1, 0, 1, 1, ".", ",", 2, "%d.%m.%Y"},
         {{"sCurrency", "\x80"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "."}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd.mm.yyyy"}}},
        {"fr_FR", {"\u20AC", 0, 1, 0, 1, 1, "\u202F", ",", 2, "%d/%m/%Y"},
         {{"sCurrency", "\x80"}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"sThousand", "\xA0"}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd/mm/yyyy"}}},
        {"en_GB in brackets", {"\u00A3", 1, 0, 1, 0, 0, ",", ".", 2, "%d/%m/%y"},
         {{"sCurrency", "\xA3"}, {"iCurrency", "0"}, {"iNegCurr", "0"}, {"sThousand", ","}, {"sDecimal", "."},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "dd/mm/yy"}}},
        {"symbol after, sign after", {"kr", 0, 1, 0, 1, 2, " ", ",", 2, "%Y-%m-%d"},
         {{"sCurrency", "kr"}, {"iCurrency", "3"}, {"iNegCurr", "7"}, {"sThousand", "\" \""}, {"sDecimal", ","},
          {"iCurrDigits", "2"}, {"iLzero", "1"}, {"sShortDate", "yyyy-mm-dd"}}},
        {"nothing said", {"", CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, "", "", CHAR_MAX, ""},
         {{"sThousand", ""}, {"iLzero", "1"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Keys(c.formats), c.expected) << c.name;
}

TEST(LocaleIntlTest, NegativePatternsFollowSignAndSymbolPlaces)
{
    struct Case {
        int precedes, sep, posn, expected;
    } cases[] = {
        {1, 0, 0, 0}, {0, 0, 0, 4}, {1, 0, 1, 1}, {1, 1, 1, 9}, {0, 0, 1, 5}, {0, 1, 1, 8},
        {1, 0, 2, 3}, {1, 1, 2, 10}, {0, 0, 2, 7}, {1, 0, 3, 1}, {0, 0, 3, 6}, {1, 0, 4, 2}, {0, 0, 4, 7},
    };
    for (const Case& c : cases) {
        const auto keys = Keys({"$", 1, 0, c.precedes, c.sep, c.posn, ",", ".", 2, ""});
        EXPECT_EQ(keys.at("iNegCurr"), std::to_string(c.expected)) << c.precedes << c.sep << c.posn;
    }
}

TEST(LocaleIntlTest, DatePicturesKeepOnlyWhatTheProgramReads)
{
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%e/%m/%y"), "d/mm/yy");
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%D"), "mm/dd/yy");
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%F"), "yyyy-mm-dd");
    EXPECT_EQ(CLocaleIntl::ShortDatePicture("%Ey.%m.%d day"), "yy.mm.dd a");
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
    EXPECT_FALSE(CLocaleIntl::WriteIntlIfMissing());
    EXPECT_EQ(CProfile::GetProfileString("intl", "sCurrency", "$"), "DM");
    ::unsetenv("LC_ALL");
}

} // namespace
