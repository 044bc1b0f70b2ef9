#include "tools/cli/CCliImport.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CProfileMoment.h"
#include "tools/cli/CCsvReader.h"
#include "tools/cli/CDuplicateFilter.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/COfxReader.h"
#include "tools/cli/CQifReader.h"

#include <memory>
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

std::unique_ptr<CLedgerDoc> CCliImport::Merge(CLedgerDoc& ledger, CImportBatch& batch)
{
    const std::size_t count = static_cast<std::size_t>(ledger.GetItemCount()) + batch.Items().size();
    if (count > static_cast<std::size_t>(CLedgerDoc::kMaxItems))
        return nullptr;
    // Filed all at once, each entry lands exactly where Add would file it.
    std::vector<std::unique_ptr<CItem>> entries = ledger.ReleaseItems();
    auto merged = std::make_unique<CLedgerDoc>();
    merged->AddItems(entries);
    entries.reserve(batch.Items().size());
    for (auto& item : batch.Items())
        entries.push_back(std::move(item));
    merged->AddItems(entries);
    return merged;
}

int CCliImport::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path& file = request.m_file;
    const std::filesystem::path& input = request.m_input;
    const CProfileMoment moment;
    std::vector<std::uint8_t> bytes;
    if (EFileError error = CFileAccess::ReadAll(input, bytes); error != EFileError::none) {
        err << CFileMessages::ForLoad(error, input) << '\n';
        return 1;
    }

    CLedgerDoc ledger;
    std::error_code ec;
    const bool exists = std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
    if (exists) {
        CDocument::Outcome outcome = ledger.OnOpenDocument(file);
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
    case EInterchangeFormat::ofx: COfxReader::Read(input, batch, request.m_options); break;
    }
    if (!batch.IsGood()) {
        Report(batch.Errors(), file, err);
        return 1;
    }
    std::string passedOver;
    if (request.m_bSkipDuplicates) {
        const std::size_t duplicates = CDuplicateFilter::Remove(ledger, batch);
        passedOver = " and passed over " + std::to_string(duplicates) + " the ledger already held";
    }

    if (exists && batch.Items().empty()) {
        out << "Imported 0 entries" << passedOver << "; the ledger holds " << ledger.GetItemCount() << ".\n";
        return 0;
    }
    std::unique_ptr<CLedgerDoc> merged = Merge(ledger, batch);
    if (!merged) {
        err << "The ledger holds " << ledger.GetItemCount() << " entries and " << input.string() << " adds "
            << batch.Items().size() << ", but a ledger can hold at most 32,767.\n";
        Report({}, file, err);
        return 1;
    }
    CDocument::Outcome outcome = merged->OnSaveDocument(file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    out << "Imported " << batch.Items().size() << (batch.Items().size() == 1 ? " entry" : " entries") << passedOver
        << "; the ledger holds "
        << merged->GetItemCount() << ".\n";
    return 0;
}
