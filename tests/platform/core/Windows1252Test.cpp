/*
 * Checks the conversion between UTF-8 and the single-byte code page in both directions, by a round
 * trip over the byte values 1 to 255 and by a table of UTF-8 inputs, where a character or broken
 * sequence without a counterpart becomes one question mark.
 */
#include "platform/core/CWindows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, RoundTripsEveryByte)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(CWindows1252::FromUtf8(CWindows1252::ToUtf8(all)), all);
}

TEST(Windows1252, ConvertsAndReplaces)
{
    struct Case { const char* utf8; const char* cp1252; };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xE2\x82\xAC", "\x80"},          // euro sign
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE4\xB8\xAD", "?"},             // not in the code page
        {"\xF0\x9F\x98\x80", "?"},         // outside the basic plane
        {"a\xC3", "a?"},                   // cut sequence
        {"\x80z", "?z"},                   // stray continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWindows1252::FromUtf8(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(CWindows1252::ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(CWindows1252::ToUpper('\xE9'), '\xC9');
    // 0xF7 is the division sign: it lies among the small letters of the code page but has no
    // capital, so taking 0x20 off would wrongly give 0xD7, the multiplication sign.
    EXPECT_EQ(CWindows1252::ToUpper('\xF7'), '\xF7');
}
