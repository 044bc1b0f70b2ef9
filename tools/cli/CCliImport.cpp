#include "tools/cli/CCliImport.h"

#include "interchange/csv/CCsvReader.h"
#include "interchange/import/CDuplicateFilter.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/ofx/COfxReader.h"
#include "interchange/qif/CQifReader.h"
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "platform/core/CChangeLock.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CSaveLock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>

namespace {

constexpr std::size_t kErrorsShown = 20;

void Report(const std::vector<std::string>& errors, const std::filesystem::path& file, std::ostream& err)
{
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i)
        err << errors[i] << '\n';
    // With 23 errors, 20 are printed and this line says "... and 3 more."
    if (errors.size() > kErrorsShown)
        err << "... and " << errors.size() - kErrorsShown << " more.\n";
    err << "Nothing was imported; " << file.string() << " is unchanged.\n";
}

// Tests stretch the time between reading the ledger and replacing it, to
// race other writers against an import as long as a large one.
void PauseBeforeSaveForTesting()
{
    if (const char* pause = std::getenv("FOLVANE_TEST_IMPORT_PAUSE_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pause)));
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
    // One writer at a time, from reading the ledger to replacing it: another
    // import, a restore or a window's Save waits here, and then reads what
    // this one leaves.
    CSaveLock lock;
    lock.Take(file);
    // Replacing it now would leave that window's changes to be saved over
    // the entries imported here.
    if (CChangeLock().IsHeldElsewhere(file)) {
        err << CFileMessages::ForChangedElsewhere(file) << '\n';
        Report({}, file, err);
        return 1;
    }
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
    // A link to nothing is neither a ledger to add to nor a missing one to
    // make: where it points may not be what was meant.
    if (exists && !std::filesystem::exists(file, ec)) {
        err << CFileMessages::ForSave(EFileError::danglingLink, true, file) << '\n';
        Report({}, file, err);
        return 1;
    }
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
    if (const std::size_t balances = batch.OpeningBalancesPassedOver()) {
        passedOver += (passedOver.empty() ? " and passed over " : " and ") + std::to_string(balances)
                      + (balances == 1 ? " opening balance" : " opening balances");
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
    PauseBeforeSaveForTesting();
    CSaveOptions options;
    options.m_bCheckExpected = true;
    if (exists)
        options.m_expected = ledger.GetStamp();
    options.m_bKeepVersion = true;
    CDocument::Outcome outcome = CLedgerFile::Save(file, held, entries, batch.GetSymbol(), options);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    out << "Imported " << added << (added == 1 ? " entry" : " entries") << passedOver << "; the ledger holds "
        << held.size() + added << ".\n";
    return 0;
}
