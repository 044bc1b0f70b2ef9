/*
 * Checks the fixed-size block that an entry is encoded into and decoded from. Encode puts each
 * field at a fixed offset and cuts long texts so that a closing NUL still fits. Decode takes the
 * fields as they stand, refuses a block that is too short and ignores bytes past the record size.
 * The offsets are written out as numbers, so a moved field fails here even if Encode and Decode
 * still agree with each other.
 */
#include "model/CEntryRecord.h"
#include "model/CItem.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

namespace {

// Reads four bytes, low byte first. The top byte is made unsigned before its shift, so the sum is
// unsigned and the last cast brings back a negative amount.
std::int32_t Int32At(const std::array<std::uint8_t, CEntryRecord::kSize>& b, std::size_t at)
{
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

} // namespace

TEST(EntryRecord, LayoutOfACreditAndADebit)
{
    CTempHome home;
    CItem item;
    item.m_strCode = "AB123";
    item.m_strMemo = "Lunch";
    item.m_date = ADate(1994, 12, 25);
    item.m_amount.SetAmount(1250);
    for (std::uint8_t debit : {0, 1}) {
        item.m_bDebit = debit;
        auto b = CEntryRecord::Encode(item);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "AB123");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 36)), "Lunch");
        EXPECT_EQ(b[32], 0xCA);
        EXPECT_EQ(b[33], 0x07);
        EXPECT_EQ(b[34], 12);
        EXPECT_EQ(b[35], 25);
        EXPECT_EQ(Int32At(b, 1060), 1250);
        EXPECT_EQ(b[1064], debit);
        EXPECT_EQ(b[1065], 0);
    }
}

TEST(EntryRecord, LongTextsAreCutAndKeepTheirNul)
{
    CTempHome home;
    CItem item;
    item.m_strCode = std::string(40, 'c');
    item.m_strMemo = std::string(2000, 'm');
    auto b = CEntryRecord::Encode(item);
    // These are the last bytes of the two text fields: 31 is the end of the 32 bytes from 0, and
    // 1059 the end of the 1024 bytes from 36.
    EXPECT_EQ(b[31], 0);
    EXPECT_EQ(b[1059], 0);
    auto back = CEntryRecord::Decode(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_strCode, std::string(31, 'c'));
    EXPECT_EQ(back->m_strMemo, std::string(1023, 'm'));
}

TEST(EntryRecord, DecodeTakesFieldsUnchanged)
{
    CTempHome home;
    CItem item;
    item.m_strCode = "7";
    item.m_date.SetPacked(0x1F0207CA); // 31 February stays as it is
    item.m_amount.SetAmount(-5);
    item.m_bDebit = 1;
    auto back = CEntryRecord::Decode(CEntryRecord::Encode(item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_date.GetPacked(), 0x1F0207CAu);
    EXPECT_EQ(back->m_amount.GetAmount(), -5);
    EXPECT_EQ(back->m_bDebit, 1);
}

TEST(EntryRecord, ForeignBlocksAreNeverReadPastTheirEnd)
{
    CTempHome home;
    std::vector<std::uint8_t> shortBlock(CEntryRecord::kSize - 1, 'x');
    EXPECT_FALSE(CEntryRecord::Decode(shortBlock));
    EXPECT_FALSE(CEntryRecord::Decode({}));

    // With no NUL anywhere a text ends at its field's edge, giving 32 and 1024 letters, one more
    // than Encode itself would store. The flag byte 'x' is nonzero and comes back as 1.
    std::vector<std::uint8_t> noNul(CEntryRecord::kSize + 10, 'x');
    auto item = CEntryRecord::Decode(noNul);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_strCode, std::string(32, 'x'));
    EXPECT_EQ(item->m_strMemo, std::string(1024, 'x'));
    EXPECT_EQ(item->m_bDebit, 1);
}
