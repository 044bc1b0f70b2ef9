#include "model/ADate.h"
#include "model/CDatePicture.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Written(const std::string& picture, const ADate& date)
{
    char text[CDatePicture::kRoom];
    return std::string(text, CDatePicture(picture).Write(text, date));
}

std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// The prepared picture takes runs of letters apart as the picture is read
// letter by letter: "yyy" is "yy" then "y", "mmm" is "mm" then "m".
TEST(DatePicture, WritesEveryFieldAsThePictureReads)
{
    struct Case { std::string picture; ADate date; std::string text; };
    const Case cases[] = {
        {"m/d/yy", ADate(1994, 3, 5), "3/5/94"},
        {"dd.MM.yyyy", ADate(1994, 3, 5), "05.03.1994"},
        {"yyyyy", ADate(1994, 3, 5), "199494"},
        {"yyy", ADate(2005, 3, 5), "0505"},
        {"Y", ADate(7, 3, 5), "7"},
        {"yyyy", ADate(10005, 3, 5), "0005"},
        {"yyyy|yy", ADate(65535, 3, 5), "5535|35"},
        {"yyyy", ADate(999, 3, 5), "999"},
        {"MMM", ADate(1994, 3, 5), "033"},
        {"m-mm d-dd", ADate(1994, 255, 0), "255-255 0-00"},
        {"", ADate(1994, 3, 5), ""},
        {"d \xE9t\xE9 \\ x", ADate(1994, 3, 25), "25 \xE9t\xE9 \\ x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.picture, c.date), c.text) << c.picture;
}

TEST(DatePicture, CutsTheTextAndThePictureAt255)
{
    // 128 fields of two digits: one past the cut.
    EXPECT_EQ(Written(std::string(255, 'm'), ADate(1994, 12, 5)), Repeated("12", 128).substr(0, 255));
    // A picture past 255 letters is read as the settings would cut it, and
    // three digits a letter stay within the room.
    EXPECT_EQ(Written(std::string(400, 'm') + "/", ADate(1994, 255, 5)), Repeated("255", 85));
    EXPECT_EQ(Written(std::string(300, '/'), ADate(1994, 3, 5)), std::string(255, '/'));
}

TEST(DatePicture, NamesItsSeparatorsAndFollowsTheSettings)
{
    EXPECT_EQ(CDatePicture("dd.MM.yyyy").GetSeparators(), "..");
    EXPECT_EQ(CDatePicture("yy\tm!").GetSeparators(), "\t!");
    CTempHome home;
    EXPECT_EQ(CDatePicture::Current().GetPicture(), "m/d/yy");
    home.SetIntl("sShortDate=yyyy-MM-dd");
    EXPECT_EQ(CDatePicture::Current().GetPicture(), "yyyy-MM-dd");
    EXPECT_EQ(ADate(1994, 3, 5).Format(), "1994-03-05");
}
