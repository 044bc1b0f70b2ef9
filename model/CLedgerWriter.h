#pragma once

#include "model/CLedgerRecord.h"
#include "model/CPackedEntry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A ledger file's bytes for records in their order, written a piece at a
// time into room of the caller's: a save streams them to disk through a small
// buffer instead of holding the whole file. Each piece ends after a whole
// record, so room must hold at least LargestPiece bytes.
class CLedgerWriter {
public:
    // The records, with added entries, which are in date order by themselves,
    // filed in as a ledger document's AddItem files them one by one: each
    // after the records of its date. An added entry is stored with symbol.
    explicit CLedgerWriter(std::span<const CLedgerRecord> records, std::span<const CPackedEntry> added = {},
                           std::string_view symbol = {});

    // The whole file's size, and the most one piece may need: the signature
    // and count, or the largest record.
    std::size_t Size() const { return m_nSize; }
    std::size_t LargestPiece() const { return m_nLargest; }
    // The next bytes from the start of room; how many, 0 once all are written.
    std::size_t Fill(std::span<std::uint8_t> room);

private:
    void Count(std::size_t size);

    std::span<const CLedgerRecord> m_records;
    std::span<const CPackedEntry> m_added;
    std::string_view m_symbol;
    std::size_t m_nNextRecord = 0;
    std::size_t m_nNextAdded = 0;
    bool m_bStarted = false;
    std::size_t m_nSize = 0;
    std::size_t m_nLargest = 0;
};
