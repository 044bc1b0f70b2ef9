#pragma once

#include "model/CLedgerRecord.h"
#include "model/CEntryView.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A ledger file's bytes for records in their order, written a piece at a
// time into room of the caller's: a save streams them to disk through a small
// buffer instead of holding the whole file. Each piece ends after a whole
// record, so room must hold at least kLargestPiece bytes.
class CLedgerWriter {
public:
    // The records, with added entries, which are in date order by themselves,
    // filed in as a ledger document's AddItem files them one by one: each
    // after the records of its date. An added entry is stored with symbol.
    explicit CLedgerWriter(std::span<const CLedgerRecord> records, std::span<const CEntryView> added = {},
                           std::string_view symbol = {});

    // The most one piece may need: a record of three texts of 65,535 bytes,
    // each with its three length bytes, and nine bytes of numbers.
    static constexpr std::size_t kLargestPiece = 3 * (3 + 0xFFFF) + 9;
    // The whole file's size.
    std::size_t Size() const;
    // The next bytes from the start of room; how many, 0 once all are written.
    std::size_t Fill(std::span<std::uint8_t> room);

private:
    std::span<const CLedgerRecord> m_records;
    std::span<const CEntryView> m_added;
    std::string_view m_symbol;
    std::size_t m_nNextRecord = 0;
    std::size_t m_nNextAdded = 0;
    bool m_bStarted = false;
};
