/*
 * Runs the commands that add, edit, delete and restore single entries, taking the ledger and the
 * current row from the view. Adding and editing both go through EditItem, which changes an entry
 * only after OK; the document then files the entry and returns a row, which becomes the current
 * one. A new entry belongs to the document only once AddItem has accepted it.
 */
#include "display/CLedgerEntryCommands.h"

#include "dialogs/CEntryDialog.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <array>

CLedgerEntryCommands::CLedgerEntryCommands(CLedgerView& view)
    : m_view(view)
{
}

std::span<const CCmdTarget::CommandEntry> CLedgerEntryCommands::GetCommandMap() const
{
    using C = CLedgerEntryCommands;
    static constexpr std::array kMap{
        Command<C, &C::OnAddEntry>(ID_ADD_ENTRY),
        Command<C, &C::OnEditEntry, &C::OnUpdateNeedsEntry>(ID_EDIT_ENTRY),
        Command<C, &C::OnDeleteEntry, &C::OnUpdateNeedsEntry>(ID_DELETE_ENTRY),
        Command<C, &C::OnUndelete, &C::OnUpdateUndelete>(ID_UNDELETE),
    };
    return kMap;
}

bool CLedgerEntryCommands::EditItem(CItem* pItem)
{
    if (!pItem)
        return false;
    CEntryDialog dialog(&m_view);
    dialog.m_strCode = pItem->m_strCode;
    dialog.m_strMemo = pItem->m_strMemo;
    dialog.m_date = pItem->m_date;
    dialog.m_amount = pItem->m_amount;
    // The dialog holds the side as a choice, 0 for debit and 1 for credit, and it is mapped back
    // after OK: a credit entry has m_bDebit 0, goes in as 1 and comes out as 0.
    dialog.m_nDebitCredit = pItem->m_bDebit ? 0 : 1;
    if (dialog.DoModal() != IDOK)
        return false;
    pItem->m_strCode = dialog.m_strCode;
    pItem->m_strMemo = dialog.m_strMemo;
    pItem->m_date = dialog.m_date;
    pItem->m_amount = dialog.m_amount;
    pItem->m_bDebit = dialog.m_nDebitCredit == 0 ? 1 : 0;
    return true;
}

void CLedgerEntryCommands::OnAddEntry()
{
    CLedgerDoc* doc = m_view.GetLedger();
    if (!doc)
        return;
    // Said before anything is typed, so that no typing is lost.
    if (doc->IsFull()) {
        ReportFull();
        return;
    }
    auto item = std::make_unique<CItem>();
    if (EditItem(item.get()))
        AddNewEntry(std::move(item));
}

void CLedgerEntryCommands::AddNewEntry(std::unique_ptr<CItem> item)
{
    // The unique_ptr still owns the entry during this call, so a refused entry is freed on return.
    // After success release() must follow, or the entry would be deleted while the ledger holds
    // it.
    const int index = m_view.GetLedger()->AddItem(item.get());
    if (index < 0) {
        ReportFull();
        return;
    }
    item.release();
    m_view.SetCurrentRow(index);
}

void CLedgerEntryCommands::OnEditEntry()
{
    EditRow(m_view.GetCurrentRow());
}

void CLedgerEntryCommands::OnLButtonDblClk(unsigned, CPoint point)
{
    EditRow(m_view.RowFromPoint(&point));
}

void CLedgerEntryCommands::EditRow(int index)
{
    CLedgerDoc* doc = m_view.GetLedger();
    // The range test must come before GetItem, and EditItem last, so that the dialog opens just
    // for an existing row. Cancel also returns here, and the document is not told of a change.
    if (!doc || index < 0 || index >= doc->GetItemCount() || !EditItem(doc->GetItem(index)))
        return;
    // A new date can move the entry, so the row comes from ItemChanged and not from index.
    m_view.SetCurrentRow(doc->ItemChanged(index));
}

void CLedgerEntryCommands::OnDeleteEntry()
{
    const int index = GetCurrentEntry();
    // Without a ledger the index is -1, so the pointer used below is not null.
    if (index >= 0 && ConfirmDelete())
        m_view.GetLedger()->DeleteItem(index);
}

void CLedgerEntryCommands::OnUndelete()
{
    CLedgerDoc* doc = m_view.GetLedger();
    if (!doc)
        return;
    if (doc->IsFull() && doc->GetUndeleteCount() > 0) {
        ReportFull();
        return;
    }
    m_view.SetCurrentRow(doc->UndeleteItem());
}

void CLedgerEntryCommands::OnUpdateNeedsEntry(CCmdUI& ui)
{
    const CLedgerDoc* doc = m_view.GetLedger();
    ui.Enable(doc && doc->GetItemCount() > 0);
}

void CLedgerEntryCommands::OnUpdateUndelete(CCmdUI& ui)
{
    const CLedgerDoc* doc = m_view.GetLedger();
    ui.Enable(doc && doc->GetUndeleteCount() > 0);
}

int CLedgerEntryCommands::GetCurrentEntry() const
{
    const CLedgerDoc* doc = m_view.GetLedger();
    const int index = m_view.GetCurrentRow();
    // With 3 entries, a current row of 3 gives -1.
    return doc && index >= 0 && index < doc->GetItemCount() && doc->GetItem(index) ? index : -1;
}

bool CLedgerEntryCommands::ConfirmDelete()
{
    return CMessageBox::Show(&m_view, LoadResourceString(IDS_DELETE_QUESTION).value_or(""),
                             LoadResourceString(IDS_DELETE_CAPTION).value_or(""), MB_OKCANCEL | MB_ICONQUESTION)
           != IDCANCEL;
}

void CLedgerEntryCommands::ReportFull()
{
    CMessageBox::Show(&m_view, LoadResourceString(IDS_LEDGER_FULL).value_or(""),
                      LoadResourceString(IDS_APP_TITLE).value_or(""), MB_OK | MB_ICONEXCLAMATION);
}
