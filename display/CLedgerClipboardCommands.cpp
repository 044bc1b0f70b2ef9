/*
 * Carries out Copy, Cut and Paste for the ledger view's current entry. Copy places the entry on
 * the clipboard twice, as a record in the view's own format and as a line of plain text; Paste
 * reads only the record. Which entry is current, the question before deleting and the adding of a
 * pasted entry are left to the entry commands object, which must outlive this one, as must the
 * view.
 */
#include "display/CLedgerClipboardCommands.h"

#include "display/CLedgerEntryCommands.h"
#include "display/CLedgerView.h"
#include "model/CEntryLine.h"
#include "model/CEntryRecord.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/desktop/CClipboard.h"
#include "platform/ui/window/FrameworkIds.h"

#include <array>

CLedgerClipboardCommands::CLedgerClipboardCommands(CLedgerView& view, CLedgerEntryCommands& entryCommands)
    : m_view(view)
    , m_entryCommands(entryCommands)
{
}

std::span<const CCmdTarget::CommandEntry> CLedgerClipboardCommands::GetCommandMap() const
{
    using C = CLedgerClipboardCommands;
    // Static, because the returned span only refers to the array and must stay valid after the
    // call.
    static constexpr std::array kMap{
        Command<C, &C::OnEditCopy, &C::OnUpdateNeedsEntry>(ID_EDIT_COPY),
        Command<C, &C::OnEditCut, &C::OnUpdateNeedsEntry>(ID_EDIT_CUT),
        Command<C, &C::OnEditPaste, &C::OnUpdateEditPaste>(ID_EDIT_PASTE),
    };
    return kMap;
}

void CLedgerClipboardCommands::OnEditCopy()
{
    // If the clipboard cannot be opened, its contents are left alone.
    if (!CClipboard::OpenClipboard(&m_view))
        return;
    // Emptied also when there is nothing to copy.
    CClipboard::EmptyClipboard();
    if (const int index = m_entryCommands.GetCurrentEntry(); index >= 0) {
        CItem& item = *m_view.GetLedger()->GetItem(index);
        const auto record = CEntryRecord::Encode(item);
        // The record goes first, so programs that list the formats in order see it first.
        CClipboard::SetClipboardData(m_view.m_cfEntry, {record.begin(), record.end()});
        const std::string line = CEntryLine::Build(item);
        std::vector<std::uint8_t> text(line.begin(), line.end());
        // CF_TEXT must end with a zero byte, by which readers find the end of the text.
        text.push_back(0);
        CClipboard::SetClipboardData(CClipboard::CF_TEXT, std::move(text));
    }
    CClipboard::CloseClipboard();
}

void CLedgerClipboardCommands::OnEditCut()
{
    const int index = m_entryCommands.GetCurrentEntry();
    if (index < 0 || !m_entryCommands.ConfirmDelete())
        return;
    // Copying comes before deleting because the record and the line are built from the entry while
    // it is still in the ledger.
    OnEditCopy();
    CClipboard::MarkOnlyCopy();
    m_view.GetLedger()->DeleteItem(index);
}

void CLedgerClipboardCommands::OnEditPaste()
{
    if (!m_view.GetLedger())
        return;
    if (!CClipboard::OpenClipboard(&m_view))
        return;
    const auto block = CClipboard::GetClipboardData(m_view.m_cfEntry);
    // Closed before decoding, so the clipboard is not held while the new entry is added.
    CClipboard::CloseClipboard();
    // A block too short for a record gives nothing.
    if (std::unique_ptr<CItem> item = block ? CEntryRecord::Decode(*block) : nullptr)
        m_entryCommands.AddNewEntry(std::move(item));
}

void CLedgerClipboardCommands::OnUpdateNeedsEntry(CCmdUI& ui)
{
    m_entryCommands.OnUpdateNeedsEntry(ui);
}

void CLedgerClipboardCommands::OnUpdateEditPaste(CCmdUI& ui)
{
    // Looks only at whether the format is present, not at the data, so Paste can be enabled for a
    // block that then adds nothing.
    ui.Enable(CClipboard::IsClipboardFormatAvailable(m_view.m_cfEntry));
}
