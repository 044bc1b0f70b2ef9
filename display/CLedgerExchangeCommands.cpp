/*
 * Carries out the ledger's import and export commands: asks for a file, runs the entries through a
 * reader or writer and reports what went wrong or, for an import, what came in. Import loads the
 * file's bytes once, then reads them anew after each question until the batch is good, a dialog is
 * cancelled or the errors are final. CLedgerImport does the parsing and adding, while the
 * questions and messages are put here. Both commands return at once when no ledger is open, and
 * the helpers rely on that.
 */
#include "display/CLedgerExchangeCommands.h"

#include "dialogs/CImportAccountDialog.h"
#include "dialogs/CImportDatesDialog.h"
#include "dialogs/CImportDialog.h"
#include "display/CLedgerImport.h"
#include "display/CLedgerView.h"
#include "interchange/csv/CCsvWriter.h"
#include "interchange/qif/CQifWriter.h"
#include "interchange/values/CImportText.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"
#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The dialog's file types, in its list's order.
constexpr std::array kTypes{CLedgerImport::EFormat::qif, CLedgerImport::EFormat::csv, CLedgerImport::EFormat::ofx};
// Export's, in its dialog's order.
constexpr std::array kExportTypes{CLedgerImport::EFormat::qif, CLedgerImport::EFormat::csv};

// Gives 0 for QIF, 1 for CSV and 2 for OFX; the number goes into the type dialog and comes back as
// an index into kTypes.
int TypeIndex(CLedgerImport::EFormat format)
{
    return static_cast<int>(std::find(kTypes.begin(), kTypes.end(), format) - kTypes.begin());
}

// A name ending in .qif or .csv is written as it says, whichever type was
// chosen, so that the name never belies the bytes; any other name is
// written as the chosen type.
CLedgerImport::EFormat ExportFormat(const std::filesystem::path& file, std::size_t nFilter)
{
    // OFX is no export type, so that ending does not decide: book.ofx with the second filter is
    // written as CSV, while book.qif with the same filter is written as QIF.
    if (const auto named = CLedgerImport::NamedFormat(file); named && *named != CLedgerImport::EFormat::ofx)
        return *named;
    // A filter number past the list falls back to QIF instead of reading outside the array.
    return nFilter < kExportTypes.size() ? kExportTypes[nFilter] : CLedgerImport::EFormat::qif;
}

} // namespace

CLedgerExchangeCommands::CLedgerExchangeCommands(CLedgerView& view)
    : m_view(view)
{
}

std::span<const CCmdTarget::CommandEntry> CLedgerExchangeCommands::GetCommandMap() const
{
    using C = CLedgerExchangeCommands;
    static constexpr std::array kMap{
        Command<C, &C::OnFileImport, &C::OnUpdateNeedsLedger>(ID_FILE_IMPORT),
        Command<C, &C::OnFileExport, &C::OnUpdateNeedsLedger>(ID_FILE_EXPORT),
    };
    return kMap;
}

void CLedgerExchangeCommands::OnUpdateNeedsLedger(CCmdUI& ui)
{
    ui.Enable(m_view.GetLedger() != nullptr);
}

void CLedgerExchangeCommands::OnFileImport()
{
    CLedgerDoc* doc = m_view.GetLedger();
    if (!doc)
        return;
    CFileDialogRequest request;
    request.m_pOwner = &m_view;
    request.m_strTitle = "Import";
    request.m_filters = {{"QIF Files (*.qif)", "*.qif"},
                         {"CSV Files (*.csv)", "*.csv"},
                         {"OFX Files (*.ofx;*.qfx)", "*.ofx *.qfx"},
                         {"All Files (*.*)", "*.*"}};
    request.m_dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    request.m_nHelpContext = HID_BASE_COMMAND + ID_FILE_IMPORT;
    const std::optional<std::filesystem::path> file = CFileDialog::Prompt(request);
    if (!file)
        return;
    CImportDialog how(&m_view);
    // The file's ending only preselects a type; the type the dialog returns decides which reader
    // runs.
    how.m_nType = TypeIndex(CLedgerImport::FormatOf(*file));
    // A negative type ends the command as Cancel does, since it could not index kTypes below.
    if (how.DoModal() != IDOK || how.m_nType < 0)
        return;

    // One reading of the settings for every pass over the file, as the tool's.
    const CProfileMoment moment;
    CLedgerImport import(*file, kTypes[static_cast<std::size_t>(how.m_nType)]);
    std::string error;
    if (!import.Load(error)) {
        Tell(error, MB_ICONEXCLAMATION);
        return;
    }
    CImportOptions options;
    // Runs three times at most: a question is put only while its option is unset, and an answer
    // sets it. A file that needs both goes read, account, read, dates, read.
    for (;;) {
        CImportBatch batch = import.Read(options);
        if (batch.IsGood()) {
            const std::optional<CLedgerImport::Added> added = import.AddTo(*doc, batch, how.m_bSkipDuplicates, error);
            if (!added) {
                // With no reasons to list, Refusal adds just its closing sentence that nothing was
                // imported.
                Tell(error + "\n" + CLedgerImport::Refusal({}, LedgerName()), MB_ICONEXCLAMATION);
                return;
            }
            // The first entry that came in, also when it was already the
            // current row and scrolled out of sight.
            m_view.SetCurrentRow(added->m_nFirstRow);
            // When no entry was added the row is -1, which both calls ignore, so the current row
            // stays and only the counts are told.
            m_view.ScrollRowIntoView(added->m_nFirstRow);
            Tell(FormatResourceString(IDS_IMPORTED, std::to_string(added->m_nImported), std::to_string(added->m_nPassedOver)),
                 MB_ICONINFORMATION);
            return;
        }
        // The account is settled before the dates. Once it is chosen, a batch that still fails
        // moves on to the date question and, with that answered or not on offer, to the refusal.
        if (!options.m_strAccount && !batch.OfferedAccounts().empty()) {
            if (!AskAccount(batch.OfferedAccounts(), options))
                return;
        } else if (!options.m_dates && batch.OffersDateOrders()) {
            if (!AskDates(options))
                return;
        } else {
            Tell(CLedgerImport::Refusal(batch.Errors(), LedgerName()), MB_ICONEXCLAMATION);
            return;
        }
    }
}

bool CLedgerExchangeCommands::AskAccount(const std::vector<std::string>& accounts, CImportOptions& options)
{
    // Shown as program text; chosen by the name as the file spells it, in
    // UTF-8 or, from older programs, in Windows-1252.
    std::vector<std::string> shown;
    // One shown name for each account, in the same order, so that the dialog's index fits both
    // lists.
    for (const std::string& account : accounts)
        shown.push_back(CImportText::IsUtf8(account) ? CWindows1252::FromUtf8(account) : account);
    CImportAccountDialog dialog(&m_view, shown);
    if (dialog.DoModal() != IDOK || dialog.m_nAccount < 0 || dialog.m_nAccount >= static_cast<int>(accounts.size()))
        return false;
    options.m_strAccount = accounts[static_cast<std::size_t>(dialog.m_nAccount)];
    return true;
}

bool CLedgerExchangeCommands::AskDates(CImportOptions& options)
{
    // The dialog's number picks from this array, 0 giving mdy, 1 dmy and 2 ymd, so its choices
    // must stand in the same order.
    static constexpr std::array kOrders{EDateOrder::mdy, EDateOrder::dmy, EDateOrder::ymd};
    CImportDatesDialog dialog(&m_view);
    if (dialog.DoModal() != IDOK || dialog.m_nOrder < 0 || dialog.m_nOrder >= static_cast<int>(kOrders.size()))
        return false;
    options.m_dates = kOrders[static_cast<std::size_t>(dialog.m_nOrder)];
    return true;
}

void CLedgerExchangeCommands::OnFileExport()
{
    const CLedgerDoc* doc = m_view.GetLedger();
    if (!doc)
        return;
    CFileDialogRequest request;
    request.m_pOwner = &m_view;
    request.m_bOpen = false;
    request.m_strTitle = "Export";
    request.m_filters = {{"QIF Files (*.qif)", "*.qif"}, {"CSV Files (*.csv)", "*.csv"}};
    request.m_strDefExt = "qif";
    request.m_dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    request.m_nHelpContext = HID_BASE_COMMAND + ID_FILE_EXPORT;
    // A ledger with a path proposes the same folder and name with the ending .qif; one without a
    // path proposes nothing.
    if (!doc->GetPathName().empty())
        request.m_proposed = std::filesystem::path(doc->GetPathName()).replace_extension(".qif");
    const std::optional<CFileChoice> choice = CFileDialog::PromptForFilter(request);
    if (!choice)
        return;
    const std::filesystem::path& file = choice->m_path;

    // Lives until the function returns, so the whole export works from one reading of the
    // settings, as Import does.
    const CProfileMoment moment;
    // The entries stay owned by the document; the writers only look at them through these
    // pointers.
    std::vector<const CItem*> items;
    items.reserve(static_cast<std::size_t>(doc->GetItemCount()));
    for (int i = 0; i < doc->GetItemCount(); ++i)
        items.push_back(doc->GetItem(i));
    const std::string text = ExportFormat(file, choice->m_nFilter) == CLedgerImport::EFormat::csv
                                 ? CCsvWriter::Write(items, true)
                                 : CQifWriter::Write(items);
    // Points into text, which must therefore live until the write has returned.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const CFileAccess::WriteResult written = CFileAccess::WriteAtomically(file, std::span(bytes, text.size()));
    if (written.error != EFileError::none)
        Tell(CFileMessages::ForSave(written.error, written.whileCreating, file), MB_ICONEXCLAMATION);
}

std::string CLedgerExchangeCommands::LedgerName() const
{
    // Called only after OnFileImport has found a ledger, so the pointer is taken as set.
    const CLedgerDoc* doc = m_view.GetLedger();
    if (!doc->GetPathName().empty())
        return doc->GetPathName().string();
    // A ledger without a path goes by its title, converted because Tell takes UTF-8.
    return CWindows1252::ToUtf8(doc->GetTitle());
}

void CLedgerExchangeCommands::Tell(const std::string& utf8, unsigned nType) const
{
    // The message is UTF-8 already; only the caption, a Windows-1252 resource string, needs
    // converting. A missing string gives an empty caption.
    CMessageBox::ShowUtf8(&m_view, utf8, CWindows1252::ToUtf8(LoadResourceString(IDS_APP_TITLE).value_or("")),
                          MB_OK | nType);
}
