#include "tools/cli/CCliImport.h"

#include "interchange/csv/CCsvReader.h"
#include "interchange/import/CDuplicateFilter.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/qif/CQifReader.h"
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CProfileMoment.h"

#include <algorithm>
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

bool CCliImport::Order(std::span<const CLedgerRecord> ledger, std::vector<CEntryView>& entries)
{
    if (ledger.size() + entries.size() > static_cast<std::size_t>(CLedgerDoc::kMaxItems))
        return false;
    std::stable_sort(entries.begin(), entries.end(), [](const CEntryView& a, const CEntryView& b) {
        return a.GetDateOrder() < b.GetDateOrder();
    });
    return true;
}

int CCliImport::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path& file = request.m_file;
    const std::filesystem::path& input = request.m_input;
    const CProfileMoment moment;
    // Read once, whole: what another program does to the file from here on
    // changes nothing of what is imported.
    std::vector<std::uint8_t> bytes;
    if (EFileError error = CFileAccess::ReadAll(input, bytes); error != EFileError::none) {
        err << CFileMessages::ForLoad(error, input) << '\n';
        if (error == EFileError::cutShortWhileRead || error == EFileError::changedWhileRead)
            Report({}, file, err);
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
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (request.m_format) {
    case EInterchangeFormat::csv: CCsvReader::Read(text, batch, request.m_options); break;
    case EInterchangeFormat::qif: CQifReader::Read(text, batch, request.m_options); break;
    case EInterchangeFormat::ofx: request.m_readOfx(input, batch, request.m_options); break;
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
    std::vector<CEntryView> entries = batch.TakeEntries();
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
