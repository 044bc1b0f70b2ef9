/*
 * Shows the ledger's entries as table rows and keeps the screen, the row count and assistive
 * technology in step with the document. A change comes in through OnUpdate, which reads the
 * changed rows from the hint and marks them for repainting. OnDraw then selects the font and
 * measures the columns before the base class paints, because DrawRow relies on both and sets up
 * neither. Commands the view does not handle itself are offered to its helper members in turn.
 */
#include "display/CLedgerView.h"

#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CConfigFolder.h"
#include "platform/core/CProfile.h"
#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CClientDC.h"
#include "platform/ui/desktop/CClipboard.h"
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "printing/CLedgerPrintJob.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* kSection = "Window";
constexpr const char* kSplitColorKey = "UseSplitColor";

} // namespace

CLedgerView::CLedgerView()
    : m_cfEntry(CClipboard::RegisterClipboardFormat("FolvaneEntry"))
    , m_bSplitColor(CProfile::GetPrivateProfileInt(kSection, kSplitColorKey, 1, ProfilePath()) != 0)
{
}

// The constructor reads the split colour option from this path and OnSplitColor writes it back to
// the same one. Without an application object the path is resolved from the file name alone.
std::filesystem::path CLedgerView::ProfilePath()
{
    const CWinApp* app = CWinApp::GetApp();
    return app ? app->GetProfilePath() : CConfigFolder::ResolvePrivateProfile("folvane.ini");
}

std::span<const CCmdTarget::CommandEntry> CLedgerView::GetCommandMap() const
{
    // The table is static because the span returned only points at it and must outlive the call.
    static constexpr std::array kMap{
        Command<CLedgerView, &CLedgerView::OnSplitColor, &CLedgerView::OnUpdateSplitColor>(ID_SPLIT_COLOR),
        Command<CLedgerView, &CLedgerView::OnFilePrint>(ID_FILE_PRINT),
    };
    return kMap;
}

void CLedgerView::OnFilePrint()
{
    CLedgerPrintJob::OnFilePrint(this, GetLedger(), GetCurrentRow());
}

bool CLedgerView::OnCmdMsg(unsigned id, CCmdUI* ui)
{
    // The first handler to return true ends the chain, so the order decides who gets an id that
    // two of them would take.
    return ATabletView::OnCmdMsg(id, ui) || m_balanceColumn.OnCmdMsg(id, ui) || m_entryCommands.OnCmdMsg(id, ui)
           || m_clipboardCommands.OnCmdMsg(id, ui) || m_findCommands.OnCmdMsg(id, ui)
           || m_exchangeCommands.OnCmdMsg(id, ui);
}

void CLedgerView::OnLButtonDblClk(unsigned nFlags, CPoint point)
{
    m_entryCommands.OnLButtonDblClk(nFlags, point);
}

CLedgerDoc* CLedgerView::GetLedger() const
{
    return dynamic_cast<CLedgerDoc*>(GetDocument());
}

void CLedgerView::CreateScreenFont(CFont& font, CDC* pDC)
{
    // A point is 1/72 inch: at 96 dots per inch 10 points give 13.33, rounded to 13, and at 600
    // they give 83. The height is passed on negative, which asks for the height of the characters
    // instead of that of the whole cell.
    const int height = static_cast<int>(std::lround(10.0 * pDC->GetDeviceCaps(LOGPIXELSY) / 72.0));
    font.CreateFont(-height, 0, 0, 0, FW_DONTCARE, false, false, false, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Fixedsys");
}

void CLedgerView::OnUpdate(CView*, std::int32_t lHint, CObject*)
{
    // Each exchange of a sort sends a hint; setting the scroll bars again
    // for each would cost far more than the exchange.
    CLedgerDoc* doc = GetLedger();
    const int count = doc ? doc->GetItemCount() : 0;
    if (lHint == 0 || count != GetRowCount())
        SetRowCount(count);
    // The balance column has to hear of every hint, 0 included, so this call stays ahead of the
    // early return below. Its answer is the further rows whose balance moved; 0 to -1 stands for
    // none.
    const CRunningBalance::Rows balances = doc ? m_balanceColumn.OnUpdate(*doc, lHint) : CRunningBalance::Rows{0, -1};
    if (lHint == 0) {
        Invalidate();
        CAccessibleTable::NotifyRowsChanged(GetWidget(), 0, GetRowCount() - 1);
        return;
    }
    const auto [first, last] = CLedgerDoc::ReadHint(lHint);
    // Listeners are told the full range, while painting is cut down to the rows in the window.
    CAccessibleTable::NotifyRowsChanged(GetWidget(), first, last);
    InvalidateVisibleRows(first, last);
    if (balances.m_nFirst <= balances.m_nLast) {
        CAccessibleTable::NotifyRowsChanged(GetWidget(), balances.m_nFirst, balances.m_nLast);
        InvalidateVisibleRows(balances.m_nFirst, balances.m_nLast);
    }
}

void CLedgerView::InvalidateVisibleRows(int nFirst, int nLast)
{
    // Rows outside the window need no painting; skipping them keeps the cost
    // of a wide range to the rows on the screen.
    if (m_nRowHeight != 0) {
        // Scrolled to 255 with rows 20 high and a client height of 110, top is 12 and the last row
        // is 12 + 5 + 1 = 18. The extra one is needed because a row cut off at the top lets
        // another show in part at the bottom. Before a row height is known there is nothing to
        // divide by, and the whole range is marked.
        const int top = GetScrollPosition().y / m_nRowHeight;
        nFirst = std::max(nFirst, top);
        nLast = std::min(nLast, top + GetClientRect().Height() / m_nRowHeight + 1);
    }
    for (int row = nFirst; row <= nLast; ++row)
        InvalidateRow(row);
}

std::string CLedgerView::AccessibleName() const
{
    return "Ledger";
}

int CLedgerView::AccessibleColumnCount() const
{
    return m_balanceColumn.IsShown() ? 6 : 5;
}

std::string CLedgerView::AccessibleColumnName(int nColumn) const
{
    static constexpr const char* kNames[] = {"Code", "Date", "Memo", "Debit", "Credit", "Balance"};
    // The bound is the current column count, so the balance has no name while its column is
    // hidden.
    return nColumn >= 0 && nColumn < AccessibleColumnCount() ? kNames[nColumn] : "";
}

std::string CLedgerView::AccessibleCellText(int nRow, int nColumn) const
{
    CLedgerDoc* doc = GetLedger();
    CItem* item = doc ? doc->GetItem(nRow) : nullptr;
    if (!item)
        return {};
    switch (nColumn) {
    case 0: return item->m_strCode;
    case 1: return item->m_date.Format();
    case 2: return item->m_strMemo;
    case 3: return item->m_bDebit ? item->m_amount.Format() : std::string();
    case 4: return item->m_bDebit ? std::string() : item->m_amount.Format();
    case 5: return m_balanceColumn.IsShown() ? m_balanceColumn.Text(*doc, nRow) : std::string();
    default: return {};
    }
}

CRect CLedgerView::AccessibleCellRect(int nRow, int nColumn) const
{
    const CRect whole = RowClientRect(nRow);
    const CLedgerDoc* doc = GetLedger();
    if (!doc)
        return whole;
    if (nColumn == 5 && m_balanceColumn.IsShown())
        return m_balanceColumn.CellRect(*doc, whole);
    // The cells as the screen rows lay them out, a gap kept at each end.
    const CRect row = m_balanceColumn.EntryRect(whole);
    const int g = doc->m_cxGap;
    const int a = doc->m_cxAmount;
    const int code = row.left + g + doc->m_cxCode;
    const int date = code + g + doc->m_cxDate;
    // Code and date are placed from the left edge, the two amounts from the right, and the memo
    // takes what lies between. For a row from 0 to 600 with a gap of 10, amounts 80, code 50 and
    // date 70 wide, the code spans 10 to 60, the date 70 to 140, the debit 420 to 500 and the
    // credit 510 to 590.
    const int lefts[] = {row.left + g, code + g, date + g, row.right - g - 2 * a - g, row.right - g - a};
    const int rights[] = {code, date, row.right - 2 * g - 2 * a, row.right - g - a - g, row.right - g};
    // This must come before the arrays are indexed; it also catches column 5 while the balance is
    // hidden.
    if (nColumn < 0 || nColumn >= 5)
        return whole;
    return {lefts[nColumn], row.top, rights[nColumn], row.bottom};
}

void CLedgerView::OnDraw(CDC* pDC)
{
    CLedgerDoc* doc = GetLedger();
    if (!doc) {
        ATabletView::OnDraw(pDC);
        return;
    }
    CFont font;
    CreateScreenFont(font, pDC);
    CFont* previous = pDC->SelectObject(&font);
    // The widths are measured again for each painting, since they depend on the device being drawn
    // on.
    CRowLayout::Measure(*doc, pDC);
    m_balanceColumn.Measure(*doc, pDC);
    ATabletView::OnDraw(pDC);
    pDC->SelectObject(previous);
}

void CLedgerView::DrawRow(CDC* pDC, const CRect* pRect, int nIndex, bool bCurrent)
{
    // Rows 0, 2, 4 and so on get the band. The background is filled before the index is checked,
    // so a row without an entry is still painted, but gets no text or focus rectangle.
    const bool banded = m_bSplitColor && nIndex % 2 == 0;
    pDC->FillRect(*pRect, CSystemColors::GetSysColor(banded ? COLOR_APPWORKSPACE : COLOR_WINDOW));
    CLedgerDoc* doc = GetLedger();
    if (!doc || nIndex < 0 || nIndex >= doc->GetItemCount())
        return;
    // The text's colour goes with the background's, so a dark theme stays readable.
    pDC->SetTextColor(CSystemColors::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    if (m_balanceColumn.IsShown()) {
        const CRect entry = m_balanceColumn.EntryRect(*pRect);
        CRowLayout::DrawEntryRow(*doc, pDC, &entry, nIndex);
        m_balanceColumn.Draw(*doc, pDC, *pRect, nIndex);
    } else {
        CRowLayout::DrawEntryRow(*doc, pDC, pRect, nIndex);
    }
    // Drawn last, so that neither the background nor the cells cover it.
    if (bCurrent)
        pDC->DrawFocusRect(*pRect);
}

void CLedgerView::OnSize(unsigned nType, int cx, int cy)
{
    ATabletView::OnSize(nType, cx, cy);
    UpdateRowSize();
}

void CLedgerView::UpdateRowSize()
{
    CLedgerDoc* doc = GetLedger();
    if (!doc || !IsWindow())
        return;
    CClientDC dc(this);
    CFont font;
    CreateScreenFont(font, &dc);
    CFont* previous = dc.SelectObject(&font);
    const CSize row = CRowLayout::Measure(*doc, &dc);
    const int balance = m_balanceColumn.Measure(*doc, &dc);
    dc.SelectObject(previous);
    // If the entry cells and the balance together need 520, a client area of 500 gives rows of 520
    // and one of 800 gives rows of 800.
    SetRowSize({std::max(GetClientRect().Width(), row.cx + balance), row.cy});
}

void CLedgerView::OnSplitColor()
{
    m_bSplitColor = !m_bSplitColor;
    CProfile::WritePrivateProfileString(kSection, kSplitColorKey, m_bSplitColor ? "1" : "0", ProfilePath());
    Invalidate();
}

void CLedgerView::OnUpdateSplitColor(CCmdUI& ui)
{
    ui.Enable();
    ui.SetCheck(m_bSplitColor);
}
