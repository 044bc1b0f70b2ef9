#include "model/CItem.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Store(CItem& item)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    item.Serialize(ar);
    return bytes;
}

} // namespace

TEST(Item, RecordBytes)
{
    CTempHome home;
    CItem item;
    item.m_strCode = "101";
    item.m_strMemo = "Rent";
    item.m_date = ADate(1994, 3, 1);
    item.m_amount.SetAmount(45000);
    item.m_bDebit = 1;
    EXPECT_EQ(Store(item), (std::vector<std::uint8_t>{0x03, 0x31, 0x30, 0x31, 0x04, 0x52, 0x65, 0x6E, 0x74, 0x01, 0x03,
                                                       0xCA, 0x07, 0x01, 0x24, 0xC8, 0xAF, 0x00, 0x00, 0x01}));
}

TEST(Item, NewEntryIsATodayDebitOfZero)
{
    CTempHome home;
    home.SetIntl("sCurrency=EUR");
    CItem item;
    auto bytes = Store(item);
    ASSERT_EQ(bytes.size(), 12u + 3u);
    ADate today;
    EXPECT_TRUE(item.m_date == today);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[6], 3);
    EXPECT_EQ(bytes.back(), 1);
}

TEST(Item, LoadTakesFieldsAsStoredAndAnyNonzeroFlagIsDebit)
{
    CTempHome home;
    std::vector<std::uint8_t> bytes = {0x00, 0x00, 0x1F, 0x02, 0xCA, 0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02};
    CItem item;
    CArchive in{std::span<const std::uint8_t>(bytes)};
    item.Serialize(in);
    EXPECT_EQ(item.m_date.GetDay(), 31);
    EXPECT_EQ(item.m_amount.GetAmount(), -1);
    EXPECT_TRUE(item.m_bDebit);
}

TEST(Item, RecordCutAnywhereFails)
{
    CTempHome home;
    CItem item;
    item.m_strCode = "C";
    item.m_strMemo = "Memo";
    auto bytes = Store(item);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        CItem loaded;
        CArchive in{std::span<const std::uint8_t>(cut)};
        EXPECT_THROW(loaded.Serialize(in), CArchiveException) << n;
    }
}
