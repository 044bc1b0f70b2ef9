#pragma once

#include "platform/ui/window/CCmdTarget.h"

class CLedgerEntryCommands;
class CLedgerView;

// The ledger view's clipboard commands. Copy places the current entry as a
// "FolvaneEntry" record, which every running copy of the program reads, and
// as a line of text for other programs; Cut copies after the delete question
// and deletes through the document, so Undelete brings the entry back; Paste
// adds the entry of a record placed by any program.
class CLedgerClipboardCommands : public CCmdTarget {
public:
    CLedgerClipboardCommands(CLedgerView& view, CLedgerEntryCommands& entryCommands);

    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    // Copy and Cut need an entry, as Edit and Delete do.
    void OnUpdateNeedsEntry(CCmdUI& ui);
    // Asks the clipboard itself, so Paste is on as soon as any program has
    // placed a record, whatever this ledger holds.
    void OnUpdateEditPaste(CCmdUI& ui);

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    CLedgerView& m_view;
    CLedgerEntryCommands& m_entryCommands;
};
