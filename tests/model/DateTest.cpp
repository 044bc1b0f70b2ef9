/*
 * Pins down how a date is written and read by the short-date picture in the settings, and how it
 * orders, packs, stores and clamps. The settings live in a temporary home, so a picture has to be
 * put there before the call that formats or parses. Show opens a home of its own for one
 * formatting, while Parsed relies on the home its caller holds open. The later tests need no
 * settings and look at the value itself.
 */
#include "model/ADate.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

namespace {

std::string Show(ADate date, const char* picture)
{
    CTempHome home;
    home.SetIntl(std::string("sShortDate=") + picture);
    return date.Format();
}

// The start date fills in what the text leaves out: "7" read over 5 March 1994 gives 5 July 1994,
// and an empty text gives the start date back.
ADate Parsed(const char* text, ADate start = ADate(1994, 3, 5))
{
    start.Parse(text);
    return start;
}

} // namespace

TEST(Date, FormatsByThePicture)
{
    struct Case { ADate date; const char* picture; const char* text; };
    // "yy" takes the last two digits of the year without padding a shorter year, so 2005 gives
    // "05" but year 5 gives "5".
    const Case cases[] = {
        {ADate(1994, 3, 5), "m/d/yy", "3/5/94"},
        {ADate(1994, 3, 5), "MM/dd/yyyy", "03/05/1994"},
        {ADate(1994, 3, 5), "dd.MM.yy", "05.03.94"},
        {ADate(2005, 3, 5), "yy", "05"},
        {ADate(5, 3, 5), "yy", "5"},
        {ADate(5, 3, 5), "yyyy", "5"},
        {ADate(1994, 12, 25), "d-m-y!", "25-12-94!"},
        {ADate(1994, 11, 25), "ddd mmm", "2525 1111"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(c.date, c.picture), c.text) << c.picture;
    CTempHome home;
    EXPECT_EQ(ADate(1994, 3, 5).Format(), "3/5/94");
}

TEST(Date, ParsesInThePictureOrder)
{
    CTempHome home;
    struct Case { const char* text; ADate expect; };
    // Two-digit years turn at 50: 49 is 2049 and 50 is 1950. A month out of range is clamped
    // first, then the day to that month's length, so 2/30/96 becomes 29 February. A fourth number
    // is ignored.
    const Case cases[] = {
        {"12/25/49", ADate(2049, 12, 25)}, {"12/25/50", ADate(1950, 12, 25)}, {"12/25/1999", ADate(1999, 12, 25)},
        {"2/30/96", ADate(1996, 2, 29)}, {"2/29/1900", ADate(1900, 2, 28)}, {"2/29/2000", ADate(2000, 2, 29)},
        {"13/1/94", ADate(1994, 12, 1)}, {"0/0/94", ADate(1994, 1, 1)}, {"13/45/94", ADate(1994, 12, 31)},
        {"7", ADate(1994, 7, 5)}, {"", ADate(1994, 3, 5)}, {"abc", ADate(1994, 3, 5)},
        {"3-5-94", ADate(1994, 3, 5)}, {"3 5 94", ADate(1994, 3, 5)}, {"1/2/3/4", ADate(2003, 1, 2)},
        {"99999/1/1", ADate(2001, 12, 1)},
    };
    for (const Case& c : cases) {
        ADate d = Parsed(c.text);
        EXPECT_TRUE(d == c.expect) << c.text << " gave " << d.GetYear() << "-" << int(d.GetMonth()) << "-" << int(d.GetDay());
    }
    home.SetIntl("sShortDate=dd.MM.yyyy");
    EXPECT_TRUE(Parsed("5.3.94", ADate(2000, 1, 1)) == ADate(1994, 3, 5));
}

TEST(Date, CalendarOrder)
{
    // The later date has the smaller day here, so a comparison that looked at the day before the
    // month would fail.
    EXPECT_TRUE(ADate(1994, 1, 20) <= ADate(1994, 2, 10));
    EXPECT_TRUE(ADate(1994, 2, 10) >= ADate(1994, 1, 20));
    EXPECT_TRUE(ADate(1993, 12, 31) < ADate(1994, 1, 1));
    EXPECT_FALSE(ADate(1994, 1, 1) < ADate(1994, 1, 1));
    EXPECT_TRUE(ADate(1994, 1, 1) <= ADate(1994, 1, 1));
    EXPECT_TRUE(ADate(1994, 1, 31) < ADate(1994, 2, 1));
}

TEST(Date, PackedAndStoredForms)
{
    ADate d(1994, 12, 25);
    // Day 25 (0x19) is the top byte, month 12 (0x0C) the next, and 1994 (0x07CA) the low 16 bits.
    EXPECT_EQ(d.GetPacked(), 0x190C07CAu);
    ADate p(2000, 1, 1);
    p.SetPacked(0x1F0207CA); // 31 February, taken as it is
    EXPECT_EQ(p.GetDay(), 31);
    EXPECT_EQ(p.GetMonth(), 2);

    std::vector<std::uint8_t> bytes;
    CArchive out(bytes);
    d.Serialize(out);
    // The stored order is day, month, then the year low byte first, so it is not the packed number
    // written out from its low end.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x19, 0x0C, 0xCA, 0x07}));
    bytes.pop_back();
    CArchive in{std::span<const std::uint8_t>(bytes)};
    EXPECT_THROW(p.Serialize(in), CArchiveException);
}

TEST(Date, SettersClamp)
{
    ADate d(1996, 1, 31);
    d.SetMonth(2);
    EXPECT_EQ(d.GetDay(), 29);
    d.SetMonth(0x10D); // low 8 bits: 13
    EXPECT_EQ(d.GetMonth(), 12);
    d.SetDay(0);
    EXPECT_EQ(d.GetDay(), 1);
}
