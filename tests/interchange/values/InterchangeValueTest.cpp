/*
 * Holds the text readers and writers for plain amounts, interchange dates and imported text to
 * exact results. Amounts and dates are read by a quick path for common shapes and by a general
 * loop for the rest, and several tests send one text down both and compare the outcomes. Amount
 * and text calls report failure through an error string that is null on success, while a date that
 * cannot be read comes back as an empty optional. Tables pin the accepted and refused forms, and
 * sweeps over random texts, byte positions, calendar days and separator bytes cover the places
 * where the two paths could part.
 */
#include "interchange/values/CImportText.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/CPlainAmount.h"

#include <gtest/gtest.h>
#include <random>
#include <optional>
#include <string>
#include <tuple>

TEST(PlainAmount, FormatsExactHundredths)
{
    // The last two values are the ends of the 32-bit range. The lowest has no positive counterpart
    // in 32 bits, so its sign can be taken off only in a wider type. For -105 the sign must be
    // written once: plain division gives -1 and a remainder of -5, which must become "-1.05".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"}, {5, "0.05"}, {50, "0.50"}, {123456, "1234.56"}, {-105, "-1.05"},
        {2147483647, "21474836.47"}, {-2147483648LL, "-21474836.48"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CPlainAmount::Format(value), text);
}

TEST(PlainAmount, ParsesSignsGroupsAndShortFractions)
{
    struct Case {
        const char* text;
        std::int64_t hundredths;
        // Kept apart from the value because a zero cannot carry a sign: "-0.00" reads as 0
        // hundredths with negative true.
        bool negative;
    };
    // A short fraction is filled up on the right, so "12.5" is 12 * 100 + 50 = 1250 and not 1205.
    // A third decimal is accepted when it is zero, as in "12.500", since nothing is lost; "12.505"
    // is refused in the next test.
    const Case cases[] = {
        {"12", 1200, false}, {"12.5", 1250, false}, {"12.50", 1250, false}, {".5", 50, false},
        {"5.", 500, false}, {"+7.01", 701, false}, {"-7.01", -701, true}, {"-0.00", 0, true},
        {" 3.10 ", 310, false}, {"1,234.56", 123456, false}, {"1,234,567.00", 123456700, false},
        {"12.500", 1250, false}, {"0012.34", 1234, false}, {"21474836.47", 2147483647, false},
        {"-21,474,836.48", -2147483648LL, true},
    };
    for (const Case& c : cases) {
        CPlainAmount::Result r = CPlainAmount::Parse(c.text);
        EXPECT_EQ(r.error, nullptr) << c.text;
        EXPECT_EQ(r.hundredths, c.hundredths) << c.text;
        EXPECT_EQ(r.negative, c.negative) << c.text;
    }
}

TEST(PlainAmount, RefusesWhatItCannotKeepExactly)
{
    // Once a comma is used the groups must be right: one to three digits first, then exactly three
    // after each comma. That is why "12,34" and "1234,567" fail while "1,234.56" reads. The range
    // is not symmetric: -21474836.48 is accepted, but 21474836.48 is one hundredth too large.
    const std::pair<const char*, std::string> cases[] = {
        {"", "is not an amount"}, {"-", "is not an amount"}, {".", "is not an amount"},
        {"$12.00", "is not an amount"}, {"12,34", "is not an amount"}, {"1,2345", "is not an amount"},
        {",123", "is not an amount"}, {"1234,567", "is not an amount"}, {"1.2.3", "is not an amount"},
        {"1e3", "is not an amount"}, {"--1", "is not an amount"}, {"12.505", "has more than two decimals"},
        {"21474836.48", "is too large for an amount"}, {"-21474836.49", "is too large for an amount"},
        {"99999999999999999999999", "is too large for an amount"},
    };
    for (const auto& [text, error] : cases) {
        CPlainAmount::Result r = CPlainAmount::Parse(text);
        // This must stop the test on a null error, because the next line compares the pointer with
        // a std::string, which needs a real C string.
        ASSERT_NE(r.error, nullptr) << text;
        EXPECT_EQ(r.error, error) << text;
    }
}

// Plain amounts are read without the general loop; a blank before one sends
// it through that loop, which must give the same, at the ends of the range
// and for the texts just outside the plain form.
TEST(PlainAmount, PlainTextsReadAsAnyOther)
{
    // The last literal is written in two pieces because a hex escape takes in every hex digit that
    // follows it; in one piece, the "1" would become part of the escape.
    const char* cases[] = {
        "0", "-0", "+0", "-0.00", "7", "12.50", "-7.01", "+7.01", "2293.62", "21474836.47", "21474836.48",
        "-21474836.48", "-21474836.49", "-21474836.47", "999999999", "999999999.99", "-999999999.99", "1000000000",
        "000000001.00", "0000000001.00", "1,234.5", "1,234.50", "1.005", "1.000", "1.00", "1.0", "1.", ".55", "-.55",
        "-", "+", "", ".", "..55", "1.2a", "1a.23", "a1.23", "1.-5", "12.3.", "--1.00", "-+1", "1 .00", "1e3", "\xFF" "1.00",
    };
    // A null error is turned into an empty string, since std::string cannot be built from null.
    // The value and the sign are compared for refused texts too, so both paths must leave the same
    // values behind when they fail.
    const auto same = [](const auto& a, const auto& b) {
        return std::tuple(a.hundredths, a.negative, std::string(a.error ? a.error : "")) ==
               std::tuple(b.hundredths, b.negative, std::string(b.error ? b.error : ""));
    };
    for (const char* text : cases) {
        const std::string padded = std::string(" ") + text;
        EXPECT_TRUE(same(CPlainAmount::Parse(text), CPlainAmount::Parse(padded))) << text;
        const CPlainAmount::SignedResult a = CPlainAmount::ParseSigned(text);
        const CPlainAmount::SignedResult b = CPlainAmount::ParseSigned(padded);
        EXPECT_EQ(std::tuple(a.amount, a.debit, std::string(a.error ? a.error : "")),
                  std::tuple(b.amount, b.debit, std::string(b.error ? b.error : "")))
            << text;
    }
    // The loop shows that both paths agree, not that they are right. These fixed results would
    // catch a mistake shared by the two.
    EXPECT_EQ(CPlainAmount::Parse("-21474836.48").hundredths, -2147483648LL);
    EXPECT_STREQ(CPlainAmount::Parse("21474836.48").error, "is too large for an amount");
    // ParseSigned takes a text that Parse refuses: 2147483648 hundredths do not fit a positive
    // 32-bit amount, so they are held as the lowest negative one. The constant is written as a
    // subtraction to keep it an int.
    EXPECT_EQ(CPlainAmount::ParseSigned("21474836.48").amount, -2147483647 - 1);
    EXPECT_STREQ(CPlainAmount::Parse("999999999.99").error, "is too large for an amount");
    EXPECT_TRUE(CPlainAmount::Parse("-0").negative);
}

// The same over random texts of the plain shape with a few bytes changed to
// anything, bytes next to the digits' among them.
TEST(PlainAmount, PlainShapesReadAsTheGeneralLoopByteForByte)
{
    // "/" and ":" are the characters just before "0" and just after "9", and 0xB9 is "9" with its
    // top bit set, so a loose digit test would let them through. The zero byte is added by itself
    // because a C string literal ends at the first one when a std::string is made from it.
    const std::string odd = std::string("/:-+.,a \xFA\xFF\xB9") + std::string(1, '\0');
    // The fixed seed gives the same texts on every run of a build, so a failure can be repeated.
    std::mt19937 random(2293);
    const auto pick = [&](const std::string& from) { return from[random() % from.size()]; };
    for (int n = 0; n < 100000; ++n) {
        std::string text = std::string(random() % 3 == 0 ? "-" : "");
        // The count, 0 to 10, is drawn once when the loop starts. The largest amount has eight
        // whole digits, so both readable and too large values come up.
        for (std::size_t digits = random() % 11; digits > 0; --digits)
            text += pick("0123456789");
        if (random() % 2)
            text += std::string(".") + pick("0123456789") + pick("0123456789");
        // By turns a text gets no, one or two changes, so a third of them keep their plain shape.
        // An empty text is possible and must be skipped here, as the remainder by its size would
        // divide by zero.
        for (int changes = n % 3; changes > 0 && !text.empty(); --changes)
            text[random() % text.size()] = pick(odd + "0123456789");
        const CPlainAmount::Result fast = CPlainAmount::Parse(text);
        const CPlainAmount::Result general = CPlainAmount::Parse(" " + text);
        ASSERT_EQ(std::tuple(fast.hundredths, fast.negative, std::string(fast.error ? fast.error : "")),
                  std::tuple(general.hundredths, general.negative, std::string(general.error ? general.error : "")))
            << text;
    }
}

TEST(InterchangeDate, FormatsIsoAndQif)
{
    EXPECT_EQ(CInterchangeDate::FormatIso(ADate(1994, 3, 1)), "1994-03-01");
    EXPECT_EQ(CInterchangeDate::FormatQif(ADate(1994, 3, 1)), "03/01/1994");
    EXPECT_EQ(CInterchangeDate::FormatIso(ADate(5, 12, 25)), "0005-12-25");
    // Writing does not check the calendar: month 13 and day 0 go out as they are. A year is filled
    // up to four digits, but one of five digits is not cut.
    EXPECT_EQ(CInterchangeDate::FormatIso(ADate(65535, 13, 0)), "65535-13-00");
}

TEST(InterchangeDate, ReadsEachOrderAndIsStrictAboutTheCalendar)
{
    constexpr EDateOrder mdy = EDateOrder::mdy;
    constexpr EDateOrder dmy = EDateOrder::dmy;
    constexpr EDateOrder ymd = EDateOrder::ymd;
    struct Case {
        const char* text;
        EDateOrder order;
        ADate date;
    };
    // After a plain separator, a two-digit year from 50 up belongs to the 1900s and one below 50
    // to the 2000s: "12/25/50" is 1950 and "12/25/49" is 2049. After an apostrophe a short year
    // counts from 2000, so "3/1'94" is 2094.
    const Case cases[] = {
        {"03/01/1994", mdy, ADate(1994, 3, 1)}, {"3/1/94", mdy, ADate(1994, 3, 1)}, {"3/1'94", mdy, ADate(2094, 3, 1)},
        {"12/25'04", mdy, ADate(2004, 12, 25)}, {" 1/ 5' 4", mdy, ADate(2004, 1, 5)}, {"12/25/49", mdy, ADate(2049, 12, 25)},
        {"12/25/50", mdy, ADate(1950, 12, 25)}, {"3-1-1994", mdy, ADate(1994, 3, 1)}, {"3.1.94", mdy, ADate(1994, 3, 1)},
        {"2/29'00", mdy, ADate(2000, 2, 29)},
        {"03.01.2025", dmy, ADate(2025, 1, 3)}, {"25/12/94", dmy, ADate(1994, 12, 25)}, {"1.5'04", dmy, ADate(2004, 5, 1)},
        {"1994-03-01", ymd, ADate(1994, 3, 1)}, {" 1996-2-29 ", ymd, ADate(1996, 2, 29)}, {"2000/02/29", ymd, ADate(2000, 2, 29)},
        {"25.01.03", ymd, ADate(2025, 1, 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInterchangeDate::Parse(c.text, c.order), c.date) << c.text;
    // A year of three digits is refused rather than guessed at, and a month of three digits is too
    // long even when its value is 1. The apostrophe is refused where no year follows it, and 1900
    // is no leap year.
    const std::pair<const char*, EDateOrder> bad[] = {
        {"", mdy}, {"3/1", mdy}, {"13/1/94", mdy}, {"2/30/96", mdy}, {"3/1/994", mdy}, {"3'1/94", mdy}, {"3/1/94/1", mdy},
        {"031/01/1994", mdy}, {"a/b/c", mdy}, {"1994-03-01", mdy}, {"1/13/2025", dmy}, {"29.02.1900", dmy},
        {"1994-13-01", ymd}, {"1994-02-29", ymd}, {"1994-04-31", ymd}, {"1994-03-00", ymd}, {"1994-03-01x", ymd},
        {"65536-01-01", ymd}, {"994-03-01", ymd}, {"1994-03'01", ymd}, {"03/01/1994", ymd},
    };
    for (const auto& [text, order] : bad)
        EXPECT_FALSE(CInterchangeDate::Parse(text, order)) << text;
}

// Texts of ten characters are read without the general loop when they have
// the writers' shapes; blanks and other shapes still read by the general rules.
TEST(InterchangeDate, TenCharacterTextsReadAsAnyOther)
{
    constexpr EDateOrder mdy = EDateOrder::mdy;
    constexpr EDateOrder dmy = EDateOrder::dmy;
    constexpr EDateOrder ymd = EDateOrder::ymd;
    // Ten characters alone do not make the quick shape: "1994-03-1 " reaches that length through
    // its blank and must still read. A four-digit year after an apostrophe stands as written, so
    // "03/01'1994" is 1994.
    const std::tuple<const char*, EDateOrder, std::optional<ADate>> cases[] = {
        {"1994-03-01", ymd, ADate(1994, 3, 1)}, {"03/01/1994", mdy, ADate(1994, 3, 1)},
        {"03/01/1994", dmy, ADate(1994, 1, 3)}, {"03/01'1994", mdy, ADate(1994, 3, 1)},
        {"1994-03-1 ", ymd, ADate(1994, 3, 1)}, {"12/2 /1994", mdy, ADate(1994, 12, 2)},
        {"1994 03-01", ymd, std::nullopt},      {"1994-03-01", mdy, std::nullopt},
        {"1994.03'01", ymd, std::nullopt},      {"0a/01/1994", mdy, std::nullopt},
        {"1994-02-29", ymd, std::nullopt},      {"1994x03x01", ymd, std::nullopt},
    };
    for (const auto& [text, order, date] : cases)
        EXPECT_EQ(CInterchangeDate::Parse(text, order), date) << text;
}

TEST(ImportText, ChecksUtf8AndTheStoredLength)
{
    std::string out;
    EXPECT_EQ(CImportText::ToProgramText("Caf\xC3\xA9 \xE2\x82\xAC", out), nullptr);
    EXPECT_EQ(out, "Caf\xE9 \x80");
    // A character with no place in the target set becomes "?" and the call still succeeds; an
    // error is kept for bytes that are not UTF-8.
    EXPECT_EQ(CImportText::ToProgramText("\xE4\xB8\xAD", out), nullptr); // no room in Windows-1252
    EXPECT_EQ(out, "?");
    // In order: a lone lead byte as Windows-1252 text would have it, a sequence cut short, an
    // overlong form, a surrogate, a code point past U+10FFFF, and a byte that UTF-8 never uses.
    for (const char* bad : {"Caf\xE9", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_STREQ(CImportText::ToProgramText(bad, out), "is not UTF-8 text") << bad;
    EXPECT_EQ(CImportText::ToProgramText(std::string(65535, 'a'), out), nullptr);
    EXPECT_STREQ(CImportText::ToProgramText(std::string(65536, 'a'), out), "is longer than 65,535 characters");
}

// A text is tested for bytes past ASCII several at a time: one in any place
// of a text of any length is seen, converted or refused.
TEST(ImportText, SeesABytePastAsciiInAnyPlace)
{
    std::string out;
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string ascii(size, 'a');
        EXPECT_EQ(CImportText::ToProgramText(ascii, out), nullptr);
        EXPECT_EQ(out, ascii);
        // The last position equals the size, which puts the character behind the whole text.
        for (std::size_t at = 0; at <= size; ++at) {
            const std::string before = ascii.substr(0, at);
            const std::string after = ascii.substr(at);
            EXPECT_EQ(CImportText::ToProgramText(before + "\xC3\xA9" + after, out), nullptr) << size << " " << at;
            EXPECT_EQ(out, before + "\xE9" + after) << size << " " << at;
            // The marker shows that a refused text leaves the output as it was. The second refusal
            // ends in the middle of a sequence, so the missing byte must be noticed at the end of
            // the text.
            out = "kept";
            EXPECT_STREQ(CImportText::ToProgramText(before + "\xE9" + after, out), "is not UTF-8 text") << size << " " << at;
            EXPECT_STREQ(CImportText::ToProgramText(before + "\xE2\x82", out), "is not UTF-8 text") << size << " " << at;
            EXPECT_EQ(out, "kept");
        }
    }
}

// The calendar a written date is held to is the ledger's own, at the ends of
// months, of leap years and of the years a date holds.
TEST(InterchangeDate, TakesTheDaysTheLedgersCalendarHas)
{
    for (unsigned year : {0u, 4u, 100u, 400u, 1900u, 1996u, 2000u, 2023u, 2024u, 2100u, 65532u, 65535u}) {
        for (unsigned month = 0; month <= 13; ++month) {
            for (unsigned day = 0; day <= 32; ++day) {
                char text[CInterchangeDate::kRoom];
                // The writer returns the length, which sets the end of the string. The text is
                // copied out here, so the next line can reuse the buffer.
                const std::string iso(text, CInterchangeDate::WriteIso(text, year, month, day));
                const std::string qif(text, CInterchangeDate::WriteQif(text, year, month, day));
                // The month is tested first so that DaysInMonth is asked only about months 1 to
                // 12.
                const bool real = month >= 1 && month <= 12 && day >= 1
                    && day <= static_cast<unsigned>(ADate::DaysInMonth(year, month));
                const std::optional<ADate> date = real ? std::optional<ADate>(ADate(year, month, day)) : std::nullopt;
                // Early years must come back unchanged: year 4 is expected as 4, not as the 2004 a
                // short year would give.
                EXPECT_EQ(CInterchangeDate::Parse(iso, EDateOrder::ymd), date) << iso;
                // With a blank the text is read by the general loop.
                EXPECT_EQ(CInterchangeDate::Parse(" " + qif, EDateOrder::mdy), date) << qif;
            }
        }
    }
    EXPECT_FALSE(CInterchangeDate::Parse("65536-01-01", EDateOrder::ymd));
    // A field is refused for its length even when its value, here 3, would fit.
    EXPECT_FALSE(CInterchangeDate::Parse("1994-00003-01", EDateOrder::ymd));
    EXPECT_FALSE(CInterchangeDate::Parse("1994-03-123456", EDateOrder::ymd));
}

// Only "-", "." and "/" stand between the fields, and "'" before a year last.
TEST(InterchangeDate, TakesTheSeparatorsItNames)
{
    // An int counter, since one of eight bits could never reach 256 and end the loop.
    for (int c = 1; c < 256; ++c) {
        const char between = static_cast<char>(c);
        // A digit would lengthen a field instead of parting two, so digits are passed over. The
        // ten-character test has a case for a blank between year and month.
        if (between == ' ' || between == '\t' || (between >= '0' && between <= '9'))
            continue;
        const bool named = between == '-' || between == '.' || between == '/';
        EXPECT_EQ(CInterchangeDate::Parse(std::string("1994") + between + "03-01", EDateOrder::ymd).has_value(), named) << c;
        EXPECT_EQ(CInterchangeDate::Parse(std::string("03/01") + between + "1994", EDateOrder::mdy).has_value(),
                  named || between == '\'')
            << c;
        EXPECT_EQ(CInterchangeDate::Parse(std::string("1994-03") + between + "01", EDateOrder::ymd).has_value(), named) << c;
    }
}
