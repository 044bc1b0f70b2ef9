#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class CItem;

// An entry as it travels on the clipboard between running copies: a fixed
// block of 1066 bytes holding the code, the packed date, the memo, the raw
// amount and the debit flag, with no currency symbol.
class CEntryRecord {
public:
    static constexpr std::size_t kSize = 1066;
    static constexpr std::size_t kCodeOffset = 0;
    static constexpr std::size_t kCodeField = 32;
    static constexpr std::size_t kDateOffset = 32;
    static constexpr std::size_t kMemoOffset = 36;
    static constexpr std::size_t kMemoField = 1024;
    static constexpr std::size_t kAmountOffset = 1060;
    static constexpr std::size_t kFlagOffset = 1064;

    // Texts too long for their fields are cut so that each keeps its NUL.
    static std::array<std::uint8_t, kSize> Encode(const CItem& item);
    // A new entry from a block placed by any program; null when the block is
    // too short to hold a record. A text without its NUL ends at its field.
    static std::unique_ptr<CItem> Decode(std::span<const std::uint8_t> block);
};
