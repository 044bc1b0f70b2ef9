#pragma once

#include "model/CLedgerRecord.h"
#include "model/CEntryView.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFileStamp.h"
#include "platform/core/CSaveOptions.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

class CArchive;

// A ledger file read as records: its bytes and its records in date order,
// without the entries a ledger document makes of them. Every file a ledger
// opens it takes, with the same records; every file a ledger refuses it
// refuses, with the same message. Records are saved in the bytes a ledger
// document of the same entries saves.
class CLedgerFile {
public:
    // What a ledger file starts with, before the count of its records.
    static constexpr char kSignature[4] = {'F', 'O', 'L', 'V'};

    // The records of the ledger file form, stably in date order, viewing the
    // bytes ar reads: the signature, the count, then as many records. Raises
    // CArchiveException when the bytes are no ledger or are cut short, and
    // std::bad_alloc when memory runs out.
    static std::vector<CLedgerRecord> Read(CArchive& ar);
    // The parts of Read for a reader that makes its own list of the records,
    // which it reads in turn with CLedgerRecord::Read and puts in date order
    // with std::stable_sort. ReadCount checks the signature and reads how many
    // records follow, none for a negative count; RoomFor is as many as the
    // bytes left can hold, at most count, which is all the room a list needs
    // made ahead whatever the count claims.
    static int ReadCount(CArchive& ar);
    static std::size_t RoomFor(int count, const CArchive& ar);

    // Reads the file at path. It is only read: no stamp is taken, nothing is
    // locked and no temporary of an earlier save is swept away, which a ledger
    // that will be saved needs and a listing does not.
    CDocument::Outcome Open(const std::filesystem::path& path);
    // Reads the file as Open does, for records that will be saved over it:
    // once the file is read, the temporaries a killed save of it left are
    // swept away, as a ledger document's open does, and GetStamp says which
    // version was read.
    CDocument::Outcome OpenForSave(const std::filesystem::path& path);
    const CFileStamp& GetStamp() const { return m_stamp; }
    // The records in the ledger file form, in their order, with added
    // entries filed in by date as CLedgerWriter files them.
    static void Write(std::span<const CLedgerRecord> records, std::vector<std::uint8_t>& out,
                      std::span<const CEntryView> added = {}, std::string_view symbol = {});
    // Writes the same over the file at path as a ledger document's save
    // does, with its messages.
    static CDocument::Outcome Save(const std::filesystem::path& path, std::span<const CLedgerRecord> records,
                                   std::span<const CEntryView> added = {}, std::string_view symbol = {},
                                   const CSaveOptions& options = {});
    std::span<const CLedgerRecord> GetRecords() const { return m_records; }

private:
    CDocument::Outcome Open(const std::filesystem::path& path, bool sweep);

    // The whole file, which the records view.
    std::vector<std::uint8_t> m_bytes;
    CFileStamp m_stamp;
    std::vector<CLedgerRecord> m_records;
};
