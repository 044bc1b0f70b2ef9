/*
 * Packs an entry into a block of fixed size and unpacks it again, each field at its own offset.
 * Texts end in a zero byte and are cut to fit, so a long code or memo does not survive the round
 * trip whole; numbers are stored low byte first.
 */
#include "model/CEntryRecord.h"

#include "model/CItem.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

void PutText(std::uint8_t* field, std::size_t fieldSize, const std::string& text)
{
    // One byte is kept back for the closing zero, so fieldSize must be at least 1.
    const std::size_t n = std::min(text.size(), fieldSize - 1);
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

std::string GetText(const std::uint8_t* field, std::size_t fieldSize)
{
    const auto* begin = reinterpret_cast<const char*>(field);
    // A field without a zero byte is read to its full size and no further.
    return std::string(begin, std::find(begin, begin + fieldSize, '\0'));
}

void PutUint32(std::uint8_t* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetUint32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8)
        | (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

} // namespace

std::array<std::uint8_t, CEntryRecord::kSize> CEntryRecord::Encode(const CItem& item)
{
    // Starting from zeros gives the bytes after a short text a fixed value, so equal entries give
    // equal blocks.
    std::array<std::uint8_t, kSize> block {};
    PutText(block.data() + kCodeOffset, kCodeField, item.m_strCode);
    PutUint32(block.data() + kDateOffset, item.m_date.GetPacked());
    PutText(block.data() + kMemoOffset, kMemoField, item.m_strMemo);
    PutUint32(block.data() + kAmountOffset, static_cast<std::uint32_t>(item.m_amount.GetAmount()));
    block[kFlagOffset] = item.m_bDebit ? 1 : 0;
    block[kFlagOffset + 1] = 0;
    return block;
}

std::unique_ptr<CItem> CEntryRecord::Decode(std::span<const std::uint8_t> block)
{
    // A longer block is accepted and its extra bytes are ignored.
    if (block.size() < kSize)
        return nullptr;
    auto item = std::make_unique<CItem>();
    item->m_strCode = GetText(block.data() + kCodeOffset, kCodeField);
    item->m_strMemo = GetText(block.data() + kMemoOffset, kMemoField);
    item->m_date.SetPacked(GetUint32(block.data() + kDateOffset));
    item->m_amount.SetAmount(static_cast<std::int32_t>(GetUint32(block.data() + kAmountOffset)));
    item->m_bDebit = block[kFlagOffset] ? 1 : 0;
    return item;
}
