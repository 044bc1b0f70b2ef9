/*
 * Checks the byte format of CArchive in both directions: little-endian numbers, texts with a
 * length in front, and reads that meet the end of the data. An archive made on a vector writes to
 * it, and one made on a span reads from it. At the end, the stream operators and ReadString throw,
 * while Read returns the number of bytes it got.
 */
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Stored(const std::string& s)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    ar.WriteString(s);
    return bytes;
}

} // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    ar << std::uint8_t{0x12} << std::int16_t{-2} << std::uint16_t{0x07CA} << std::int32_t{45000} << std::uint32_t{0x190C07CA};
    // The 13 bytes are 1 + 2 + 2 + 4 + 4 in writing order: -2 becomes FE FF and 45000 becomes C8
    // AF 00 00. Reading must use the same types in the same order, as the bytes carry no type
    // marks.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x12, 0xFE, 0xFF, 0xCA, 0x07, 0xC8, 0xAF, 0x00, 0x00, 0xCA, 0x07, 0x0C, 0x19}));

    CArchive in{std::span<const std::uint8_t>(bytes)};
    std::uint8_t a; std::int16_t b; std::uint16_t c; std::int32_t d; std::uint32_t e;
    in >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, 0x12); EXPECT_EQ(b, -2); EXPECT_EQ(c, 0x07CA); EXPECT_EQ(d, 45000); EXPECT_EQ(e, 0x190C07CAu);
    EXPECT_THROW(in >> a, CArchiveException);
}

TEST(Archive, StringLengthForms)
{
    EXPECT_EQ(Stored("").size(), 1u);
    // 254 is the longest text with one length byte, 255 bytes in all. At 255 the value 0xFF is
    // taken as the mark of the long form, so three bytes come in front and the total is 258.
    auto b254 = Stored(std::string(254, 'x'));
    ASSERT_EQ(b254.size(), 255u);
    EXPECT_EQ(b254[0], 0xFE);
    auto b255 = Stored(std::string(255, 'x'));
    ASSERT_EQ(b255.size(), 258u);
    EXPECT_EQ(b255[0], 0xFF);
    EXPECT_EQ(b255[1], 0xFF);
    EXPECT_EQ(b255[2], 0x00);

    // 65535 is the most that two length bytes can express. No bytes may remain, which shows that
    // the length was used up with the text.
    for (std::size_t n : {0u, 1u, 254u, 255u, 256u, 65535u}) {
        std::string s(n, 'q');
        auto bytes = Stored(s);
        CArchive in{std::span<const std::uint8_t>(bytes)};
        EXPECT_EQ(in.ReadString(), s) << n;
        EXPECT_EQ(in.RemainingBytes(), 0u);
    }
}

TEST(Archive, StringsRunningPastTheEndFailWithEndOfFile)
{
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},                   // no length byte
        {0x05, 'a', 'b'},     // short text
        {0xFF},               // long form without its length
        {0xFF, 0x10},         // long form with half its length
        {0xFF, 0xFF, 0xFF},   // 65,535 bytes claimed, none there
    };
    for (const auto& bytes : cases) {
        CArchive in{std::span<const std::uint8_t>(bytes)};
        try {
            in.ReadString();
            // Without this line a ReadString that returned normally would let the case pass
            // unnoticed.
            ADD_FAILURE() << "read past the end";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(Archive, PartialReadTakesWhatIsThere)
{
    std::vector<std::uint8_t> bytes = {1, 2};
    CArchive in{std::span<const std::uint8_t>(bytes)};
    std::uint8_t buf[4] = {};
    EXPECT_EQ(in.Read(buf, 4), 2u);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(in.Read(buf, 4), 0u);
}

// Texts and records are copied by sizes in steps: every size copies exactly
// its bytes, from anywhere, and touches nothing around them.
TEST(Archive, CopiesEveryLengthExactly)
{
    constexpr std::size_t kMost = 130;
    // Three extra bytes let the largest size be copied from the largest offset, 3 + 130.
    std::vector<std::uint8_t> from(kMost + 3);
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t n = 0; n <= kMost; ++n) {
        for (std::size_t offset : {0u, 1u, 3u}) {
            // Guard bytes surround the target, one before it and at least seven after. Comparing
            // the whole vector finds a write outside the range, and a size of 0 must leave it all
            // untouched.
            std::vector<std::uint8_t> to(kMost + 8, 0xEE);
            CArchive::CopyBytes(to.data() + 1, from.data() + offset, n);
            std::vector<std::uint8_t> expected(kMost + 8, 0xEE);
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), n, expected.begin() + 1);
            EXPECT_EQ(to, expected) << n << " from " << offset;
        }
    }
}
