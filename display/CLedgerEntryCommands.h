#pragma once

#include "platform/ui/window/CCmdTarget.h"
#include "platform/ui/gfx/CPoint.h"

#include <memory>

class CItem;
class CLedgerView;

// The ledger view's commands that change single entries: Add Entry, Edit
// Entry (also by a double click on a row), Delete Entry after a question,
// and Undelete. Each asks the document for the change and makes the row the
// entry ended up in the current row; the document keeps the order, the total
// and the modified flag.
class CLedgerEntryCommands : public CCmdTarget {
public:
    explicit CLedgerEntryCommands(CLedgerView& view);

    // Runs the entry dialog on the entry; true after OK, the dialog's values
    // then copied into it. The entry is untouched otherwise.
    bool EditItem(CItem* pItem);

    void OnAddEntry();
    void OnEditEntry();
    void OnLButtonDblClk(unsigned nFlags, CPoint point);
    void OnDeleteEntry();
    void OnUndelete();
    // Edit, Delete, Copy and Cut need an entry to act on.
    void OnUpdateNeedsEntry(CCmdUI& ui);
    void OnUpdateUndelete(CCmdUI& ui);

    // Files a new entry in date order and makes it current; a full ledger
    // takes nothing and says so.
    void AddNewEntry(std::unique_ptr<CItem> item);
    // The current row when it holds an entry, else -1.
    int GetCurrentEntry() const;
    // "Are you sure you want to delete this entry?"; true unless answered Cancel.
    bool ConfirmDelete();
    // Tells the user that the ledger takes no more entries.
    void ReportFull();

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    void EditRow(int index);

    CLedgerView& m_view;
};
