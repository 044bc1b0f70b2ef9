#include "model/CLedgerWriter.h"

#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kHeader = sizeof CLedgerFile::kSignature + sizeof(std::int16_t);

} // namespace

CLedgerWriter::CLedgerWriter(std::span<const CLedgerRecord> records)
    : m_records(records)
    , m_nSize(kHeader)
    , m_nLargest(kHeader)
{
    for (const CLedgerRecord& record : records) {
        const std::size_t size = record.StoredSize();
        m_nSize += size;
        m_nLargest = std::max(m_nLargest, size);
    }
}

std::size_t CLedgerWriter::Fill(std::span<std::uint8_t> room)
{
    std::uint8_t* p = room.data();
    std::uint8_t* const end = p + room.size();
    if (!m_bStarted) {
        m_bStarted = true;
        std::memcpy(p, CLedgerFile::kSignature, sizeof CLedgerFile::kSignature);
        p = CArchive::PutValue(p + sizeof CLedgerFile::kSignature, static_cast<std::int16_t>(m_records.size()));
    }
    for (; m_nNext < m_records.size(); ++m_nNext) {
        const CLedgerRecord& record = m_records[m_nNext];
        const std::size_t size = record.StoredSize();
        if (static_cast<std::size_t>(end - p) < size)
            break;
        p = record.Put(p, size);
    }
    return static_cast<std::size_t>(p - room.data());
}
