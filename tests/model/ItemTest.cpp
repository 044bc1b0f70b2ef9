/*
 * Fixes the byte form of one ledger entry and the ways of reading it. Store writes an entry
 * through an archive into a vector, and the tests compare those bytes or feed them back. An entry
 * can be loaded by Serialize or by the constructor that takes an archive, and both must give the
 * same fields and fail on the same cut records. Loading takes stored values as they are, even a
 * day the month does not have.
 */
#include "model/CItem.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <memory>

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
    // In order: code and memo with a length byte before each, day 1, month 3, 1994 as CA 07, the
    // currency sign with its length, 45000 (0xAFC8) in four bytes low byte first, and the debit
    // flag.
    EXPECT_EQ(Store(item), (std::vector<std::uint8_t>{0x03, 0x31, 0x30, 0x31, 0x04, 0x52, 0x65, 0x6E, 0x74, 0x01, 0x03,
                                                       0xCA, 0x07, 0x01, 0x24, 0xC8, 0xAF, 0x00, 0x00, 0x01}));
}

TEST(Item, NewEntryIsATodayDebitOfZero)
{
    CTempHome home;
    home.SetIntl("sCurrency=EUR");
    CItem item;
    auto bytes = Store(item);
    // An entry with no texts and no symbol takes 12 bytes: two text lengths, four for the date,
    // one symbol length, four for the amount and one flag. "EUR" adds three, and its length stands
    // at index 6.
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

TEST(Item, ReadingConstructorMakesTheEntrySerializeLoads)
{
    CTempHome home;
    std::vector<std::vector<std::uint8_t>> records;
    {
        CItem rent;
        rent.m_strCode = "101";
        rent.m_strMemo = "Rent for the whole of March, paid late";
        rent.m_date = ADate(1994, 3, 1);
        // The lowest 32-bit amount is written as a subtraction because 2147483648 does not fit an
        // int literal before the minus is applied.
        rent.m_amount = AMoney(-2147483647 - 1, "EUR");
        rent.m_bDebit = 0;
        records.push_back(Store(rent));
        // 300 letters cannot be counted in one byte, so this record also covers the longer form of
        // a text's length.
        rent.m_strMemo = std::string(300, 'm');
        rent.m_bDebit = 1;
        records.push_back(Store(rent));
    }
    records.push_back({0x00, 0x00, 0x1F, 0x02, 0xCA, 0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02});
    for (const auto& bytes : records) {
        CItem loaded;
        CArchive in{std::span<const std::uint8_t>(bytes)};
        loaded.Serialize(in);
        CArchive again{std::span<const std::uint8_t>(bytes)};
        auto read = std::make_unique<CItem>(again);
        // The constructor must use up exactly one record, or the next entry in a ledger would be
        // read from the wrong place.
        EXPECT_EQ(again.RemainingBytes(), 0u);
        EXPECT_EQ(read->m_strCode, loaded.m_strCode);
        EXPECT_EQ(read->m_strMemo, loaded.m_strMemo);
        EXPECT_TRUE(read->m_date == loaded.m_date);
        EXPECT_EQ(read->m_amount.GetAmount(), loaded.m_amount.GetAmount());
        EXPECT_EQ(read->m_amount.GetSymbol(), loaded.m_amount.GetSymbol());
        EXPECT_EQ(read->m_bDebit, loaded.m_bDebit);
        EXPECT_EQ(Store(*read), Store(loaded));
    }
}

TEST(Item, RecordCutAnywhereFails)
{
    CTempHome home;
    CItem item;
    item.m_strCode = "C";
    item.m_strMemo = "Memo";
    auto bytes = Store(item);
    // Tries every prefix from no bytes to one short of the whole, so the cut falls before and
    // inside each field in turn.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        CItem loaded;
        CArchive in{std::span<const std::uint8_t>(cut)};
        EXPECT_THROW(loaded.Serialize(in), CArchiveException) << n;
        CArchive again{std::span<const std::uint8_t>(cut)};
        EXPECT_THROW(std::make_unique<CItem>(again), CArchiveException) << n;
        // The failed read still uses up what was left, so nothing remains that could be taken for
        // another record.
        EXPECT_EQ(again.RemainingBytes(), 0u) << n;
    }
}
