/*
 * Merges stored records and added entries by date into the ledger file form, behind a header with
 * the signature and the count. Size measures the whole without moving on, while Fill keeps its
 * place in both lists between calls, so repeated calls yield consecutive pieces.
 */
#include "model/CLedgerWriter.h"

#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"

#include <cstring>

namespace {

constexpr std::size_t kHeader = sizeof CLedgerFile::kSignature + sizeof(std::int16_t);

} // namespace

// Only views are kept, so the records, the entries and the symbol's text must outlive the writer.
CLedgerWriter::CLedgerWriter(std::span<const CLedgerRecord> records, std::span<const CEntryView> added,
                             std::string_view symbol)
    : m_records(records)
    , m_added(added)
    , m_symbol(symbol)
{
}

std::size_t CLedgerWriter::Size() const
{
    std::size_t size = kHeader;
    for (const CLedgerRecord& record : m_records)
        size += record.StoredSize();
    for (const CEntryView& entry : m_added)
        size += CLedgerRecord::StoredSize(entry, m_symbol);
    return size;
}

std::size_t CLedgerWriter::Fill(std::span<std::uint8_t> room)
{
    std::uint8_t* p = room.data();
    std::uint8_t* const end = p + room.size();
    // The header goes out once and is not checked against the room. If the first record does not
    // fit after it, the call returns just these 6 bytes and the next one carries on.
    if (!m_bStarted) {
        m_bStarted = true;
        std::memcpy(p, CLedgerFile::kSignature, sizeof CLedgerFile::kSignature);
        p = CArchive::PutValue(p + sizeof CLedgerFile::kSignature,
                               static_cast<std::int16_t>(m_records.size() + m_added.size()));
    }
    while (m_nNextRecord < m_records.size() || m_nNextAdded < m_added.size()) {
        // Strictly earlier, so on equal dates the stored record goes first: records of days 3 and
        // 5 with an added day 3 come out as record 3, added 3, record 5.
        const bool added = m_nNextRecord == m_records.size()
                           || (m_nNextAdded < m_added.size()
                               && m_added[m_nNextAdded].GetDateOrder() < m_records[m_nNextRecord].GetDateOrder());
        if (added) {
            const CEntryView& entry = m_added[m_nNextAdded];
            // Stopping before the index moves leaves this entry to start the next piece.
            if (static_cast<std::size_t>(end - p) < CLedgerRecord::StoredSize(entry, m_symbol))
                break;
            p = CLedgerRecord::Put(p, entry, m_symbol);
            ++m_nNextAdded;
        } else {
            const CLedgerRecord& record = m_records[m_nNextRecord];
            const std::size_t size = record.StoredSize();
            if (static_cast<std::size_t>(end - p) < size)
                break;
            p = record.Put(p, size);
            ++m_nNextRecord;
        }
    }
    return static_cast<std::size_t>(p - room.data());
}
