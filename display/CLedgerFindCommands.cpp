/*
 * Searches the ledger's entries for a text and moves the view's current row to the match. OnFind
 * asks for the text and stores it in m_strLast, OnFindNext reuses it, and both end in Search,
 * which needs m_strLast to be set.
 */
#include "display/CLedgerFindCommands.h"

#include "dialogs/CFindDialog.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <array>

namespace {

// Whether the text holds what, letter case aside.
bool Holds(std::string_view text, std::string_view what)
{
    const auto same = [](char x, char y) { return CWindows1252::ToUpper(x) == CWindows1252::ToUpper(y); };
    // An empty text would match every entry; OnFind keeps one from being stored.
    return std::search(text.begin(), text.end(), what.begin(), what.end(), same) != text.end();
}

} // namespace

CLedgerFindCommands::CLedgerFindCommands(CLedgerView& view)
    : m_view(view)
{
}

std::span<const CCmdTarget::CommandEntry> CLedgerFindCommands::GetCommandMap() const
{
    using C = CLedgerFindCommands;
    static constexpr std::array kMap{
        Command<C, &C::OnFind, &C::OnUpdateFind>(ID_FIND),
        Command<C, &C::OnFindNext, &C::OnUpdateFind>(ID_FIND_NEXT),
    };
    return kMap;
}

int CLedgerFindCommands::FindFrom(const CLedgerDoc& doc, int nCurrent, std::string_view text)
{
    const int count = doc.GetItemCount();
    if (count == 0)
        return -1;
    // With 5 entries and row 3 current, the rows tried are 4, 0, 1, 2, 3. A current row outside
    // the entries starts the search at row 0.
    const int start = nCurrent >= 0 && nCurrent < count ? nCurrent + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        const CItem& item = *doc.GetItem(row);
        if (Holds(item.m_strCode, text) || Holds(item.m_strMemo, text))
            return row;
    }
    return -1;
}

void CLedgerFindCommands::OnFind()
{
    CFindDialog dialog(&m_view);
    dialog.m_strFindWhat = m_strLast.value_or("");
    if (dialog.DoModal() != IDOK || dialog.m_strFindWhat.empty())
        return;
    // Stored before searching, so a text that is not found is still offered next time; Cancel or
    // an empty field leaves the former one.
    m_strLast = dialog.m_strFindWhat;
    Search();
}

void CLedgerFindCommands::OnFindNext()
{
    // Nothing has been looked for yet, so the command acts as Find and asks.
    if (!m_strLast) {
        OnFind();
        return;
    }
    Search();
}

void CLedgerFindCommands::Search()
{
    const CLedgerDoc* doc = m_view.GetLedger();
    if (!doc)
        return;
    const int row = FindFrom(*doc, m_view.GetCurrentRow(), *m_strLast);
    if (row >= 0) {
        // The row found may be the current one, scrolled out of sight.
        m_view.SetCurrentRow(row);
        m_view.ScrollRowIntoView(row);
        return;
    }
    CMessageBox::Show(&m_view, FormatResourceString(IDS_CANNOT_FIND, *m_strLast), LoadResourceString(IDS_APP_TITLE).value_or(""), MB_OK | MB_ICONINFORMATION);
}

void CLedgerFindCommands::OnUpdateFind(CCmdUI& ui)
{
    const CLedgerDoc* doc = m_view.GetLedger();
    ui.Enable(doc && doc->GetItemCount() > 0);
}
