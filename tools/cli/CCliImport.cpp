#include "tools/cli/CCliImport.h"

#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "model/CStableDateSort.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CMappedFile.h"
#include "platform/core/CProfileMoment.h"
#include "tools/cli/CCsvReader.h"
#include "tools/cli/CDuplicateFilter.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/COfxReader.h"
#include "tools/cli/CQifReader.h"

#include <ostream>

namespace {

constexpr std::size_t kErrorsShown = 20;

void Report(const std::vector<std::string>& errors, const std::filesystem::path& file, std::ostream& err)
{
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i)
        err << errors[i] << '\n';
    if (errors.size() > kErrorsShown)
        err << "... and " << errors.size() - kErrorsShown << " more.\n";
    err << "Nothing was imported; " << file.string() << " is unchanged.\n";
}

} // namespace

bool CCliImport::Order(std::span<const CLedgerRecord> ledger, std::vector<CPackedEntry>& entries)
{
    if (ledger.size() + entries.size() > static_cast<std::size_t>(CLedgerDoc::kMaxItems))
        return false;
    CStableDateSort::Sort(entries, [](const CPackedEntry& entry) { return entry.GetDateOrder(); });
    return true;
}

int CCliImport::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path& file = request.m_file;
    const std::filesystem::path& input = request.m_input;
    const CProfileMoment moment;
    // Mapped, not copied. A fault on an input cut short meanwhile ends the
    // command at once; the ledger is replaced only after the last read of
    // the input, so at worst a save's temporary is left, which the next save
    // or open sweeps away as a killed save's.
    CMappedFile bytes;
    if (EFileError error = bytes.Open(input, CFileMessages::ForCutShort(input) + "\nNothing was imported; "
                                                 + file.string() + " is unchanged.\n");
        error != EFileError::none) {
        err << CFileMessages::ForLoad(error, input) << '\n';
        return 1;
    }

    CLedgerFile ledger;
    std::error_code ec;
    const bool exists = std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
    if (exists) {
        CDocument::Outcome outcome = ledger.OpenForSave(file);
        if (!outcome.ok) {
            err << outcome.message << '\n';
            return 1;
        }
    }

    CImportBatch batch(AMoney().GetSymbol());
    const std::string_view text(reinterpret_cast<const char*>(bytes.Bytes().data()), bytes.Bytes().size());
    // The mapped file stays until the ledger is saved.
    batch.ViewTextsOf(text);
    switch (request.m_format) {
    case EInterchangeFormat::csv: CCsvReader::Read(text, batch, request.m_options); break;
    case EInterchangeFormat::qif: CQifReader::Read(text, batch, request.m_options); break;
    case EInterchangeFormat::ofx: COfxReader::Read(text, batch, request.m_options); break;
    }
    if (!batch.IsGood()) {
        Report(batch.Errors(), file, err);
        return 1;
    }
    std::string passedOver;
    if (request.m_bSkipDuplicates) {
        const std::size_t duplicates = CDuplicateFilter::Remove(ledger.GetRecords(), batch);
        passedOver = " and passed over " + std::to_string(duplicates) + " the ledger already held";
    }

    const std::span<const CLedgerRecord> held = ledger.GetRecords();
    const std::size_t added = batch.Entries().size();
    if (exists && added == 0) {
        out << "Imported 0 entries" << passedOver << "; the ledger holds " << held.size() << ".\n";
        return 0;
    }
    std::vector<CPackedEntry> entries = batch.TakeEntries();
    if (!Order(held, entries)) {
        err << "The ledger holds " << held.size() << " entries and " << input.string() << " adds " << added
            << ", but a ledger can hold at most 32,767.\n";
        Report({}, file, err);
        return 1;
    }
    CDocument::Outcome outcome = CLedgerFile::Save(file, held, entries, batch.GetSymbol());
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    out << "Imported " << added << (added == 1 ? " entry" : " entries") << passedOver << "; the ledger holds "
        << held.size() + added << ".\n";
    return 0;
}
