/*
 * Turns a QIF, CSV or OFX file into ledger entries. Load must succeed first, as it fills m_bytes;
 * Read then parses those bytes and can be repeated with other options without touching the disk.
 * AddTo takes a batch that read well, drops duplicates if asked, and hands the document all
 * remaining entries in one call or none.
 */
#include "display/CLedgerImport.h"

#include "interchange/csv/CCsvReader.h"
#include "interchange/import/CDuplicateFilter.h"
#include "interchange/ofx/COfxReader.h"
#include "interchange/qif/CQifReader.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace {

// As many reasons as the tool lists.
constexpr std::size_t kReasonsShown = 20;

} // namespace

CLedgerImport::CLedgerImport(std::filesystem::path file, EFormat format)
    : m_file(std::move(file))
    , m_format(format)
{
}

std::optional<CLedgerImport::EFormat> CLedgerImport::NamedFormat(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // Lower-cased so that .QFX counts as .qfx. The lambda takes unsigned char because tolower is
    // undefined for negative values, which letters beyond ASCII can have as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".qif")
        return EFormat::qif;
    if (extension == ".csv")
        return EFormat::csv;
    if (extension == ".ofx" || extension == ".qfx")
        return EFormat::ofx;
    return std::nullopt;
}

CLedgerImport::EFormat CLedgerImport::FormatOf(const std::filesystem::path& file)
{
    return NamedFormat(file).value_or(EFormat::qif);
}

bool CLedgerImport::Load(std::string& error)
{
    if (const EFileError failed = CFileAccess::ReadAll(m_file, m_bytes); failed != EFileError::none) {
        error = CFileMessages::ForLoad(failed, m_file);
        return false;
    }
    return true;
}

CImportBatch CLedgerImport::Read(const CImportOptions& options) const
{
    // Each call starts a fresh batch, so nothing from a failed reading carries over. It gets the
    // symbol of a default amount, and AddTo gives the new entries the batch's symbol.
    CImportBatch batch(AMoney().GetSymbol());
    const std::string_view text(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    switch (m_format) {
    case EFormat::csv: CCsvReader::Read(text, batch, options); break;
    case EFormat::qif: CQifReader::Read(text, batch, options); break;
    case EFormat::ofx: COfxReader::Read(text, batch, options); break;
    }
    return batch;
}

std::optional<CLedgerImport::Added> CLedgerImport::AddTo(CLedgerDoc& doc, CImportBatch& batch, bool bSkipDuplicates,
                                                         std::string& error) const
{
    // A first row of -1 stands for nothing added, which is a success and not an error.
    Added added{0, 0, -1};
    if (bSkipDuplicates) {
        std::vector<CEntryView> held;
        held.reserve(static_cast<std::size_t>(doc.GetItemCount()));
        for (int i = 0; i < doc.GetItemCount(); ++i)
            held.push_back(doc.GetItem(i)->GetView());
        // Done before the room is checked, so entries passed over do not count against the limit.
        added.m_nPassedOver = CDuplicateFilter::Remove(held, batch);
    }
    const std::span<const CEntryView> entries = batch.Entries();
    if (entries.empty())
        return added;
    // Compared with the room left rather than by adding up: a ledger of 32,760 entries has room
    // for 7, so 10 more are refused before the document is touched.
    if (entries.size() > static_cast<std::size_t>(CLedgerDoc::kMaxItems - doc.GetItemCount())) {
        error = "The ledger holds " + std::to_string(doc.GetItemCount()) + " entries and " + m_file.string()
            + " adds " + std::to_string(entries.size()) + ", but a ledger can hold at most 32,767.";
        return std::nullopt;
    }
    std::vector<std::unique_ptr<CItem>> items;
    items.reserve(entries.size());
    for (const CEntryView& entry : entries) {
        auto item = std::make_unique<CItem>(ADate(entry.m_nYear, entry.m_nMonth, entry.m_nDay),
                                            AMoney(entry.m_lAmount, batch.GetSymbol()));
        item->m_strCode = entry.m_code;
        item->m_strMemo = entry.m_memo;
        item->m_bDebit = entry.m_bDebit ? 1 : 0;
        items.push_back(std::move(item));
    }
    // Counted before the vector is handed to AddItems, so the number holds whatever becomes of the
    // vector there.
    added.m_nImported = items.size();
    added.m_nFirstRow = doc.AddItems(items);
    return added;
}

std::string CLedgerImport::Refusal(const std::vector<std::string>& reasons, const std::string& ledger)
{
    std::string text;
    for (std::size_t i = 0; i < reasons.size() && i < kReasonsShown; ++i)
        text += reasons[i] + "\n";
    // With 23 reasons, 20 are listed and this line tells of the other 3; with exactly 20 it is
    // left out.
    if (reasons.size() > kReasonsShown)
        text += FormatResourceString(IDS_MORE_REASONS, std::to_string(reasons.size() - kReasonsShown)) + "\n";
    return text + FormatResourceString(IDS_NOTHING_IMPORTED, ledger);
}
