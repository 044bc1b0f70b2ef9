/*
 * Draws the ledger's total as a single row and reports that same row to assistive technology.
 * Sizing and painting both measure with the font that CLedgerView makes, so the pane keeps step
 * with the rows above it. A change of the ledger arrives in OnUpdate, which repaints and then
 * compares the cell's text with the one last told. Without a ledger the pane asks for no height,
 * draws nothing and reports no rows.
 */
#include "display/CLedgerTotalView.h"

#include "display/CLedgerView.h"
#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CClientDC.h"
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

CLedgerDoc* CLedgerTotalView::GetLedger() const
{
    return dynamic_cast<CLedgerDoc*>(GetDocument());
}

CSize CLedgerTotalView::GetRequiredSize()
{
    CLedgerDoc* doc = GetLedger();
    if (!doc || !IsWindow())
        return {};
    CClientDC dc(this);
    CFont font;
    CLedgerView::CreateScreenFont(font, &dc);
    CFont* previous = dc.SelectObject(&font);
    const CSize row = CRowLayout::Measure(*doc, &dc);
    // The previous font goes back before the local one is destroyed, or the device context would
    // be left holding a font that is gone.
    dc.SelectObject(previous);
    return {0, row.cy};
}

void CLedgerTotalView::OnUpdate(CView*, std::int32_t, CObject*)
{
    Invalidate();
    // A screen reader hears the total when its text changes, and only then.
    std::string told = AccessibleCellText(0, 1);
    // The remembered text starts out empty, so the first total that has a text is told too.
    if (told != m_strTotalTold) {
        m_strTotalTold = std::move(told);
        CAccessibleTable::NotifyRowsChanged(GetWidget(), 0, 0);
    }
}

void CLedgerTotalView::OnDraw(CDC* pDC)
{
    CLedgerDoc* doc = GetLedger();
    if (!doc)
        return;
    CFont font;
    CLedgerView::CreateScreenFont(font, pDC);
    CFont* previous = pDC->SelectObject(&font);
    CRowLayout::Measure(*doc, pDC);
    const CRect rect = GetClientRect();
    const bool negative = doc->GetTotal().GetAmount() < 0;
    // Red is for a total below zero on the screen only; on paper a negative total keeps the
    // ordinary text colour.
    pDC->SetTextColor(negative && !pDC->IsPrinting() ? RGB(255, 0, 0) : CSystemColors::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    CRowLayout::DrawTotalRow(*doc, pDC, &rect, nullptr);
    pDC->SelectObject(previous);
}

std::string CLedgerTotalView::AccessibleName() const
{
    return "Total";
}

int CLedgerTotalView::AccessibleRowCount() const
{
    return GetLedger() ? 1 : 0;
}

int CLedgerTotalView::AccessibleColumnCount() const
{
    return 2;
}

std::string CLedgerTotalView::AccessibleColumnName(int nColumn) const
{
    return nColumn == 1 ? "Total" : "";
}

std::string CLedgerTotalView::AccessibleCellText(int nRow, int nColumn) const
{
    const CLedgerDoc* doc = GetLedger();
    if (!doc || nRow != 0)
        return {};
    if (nColumn == 0)
        return LoadResourceString(IDS_TOTAL_LABEL).value_or("");
    return nColumn == 1 ? doc->GetTotal().Format() : std::string();
}

CRect CLedgerTotalView::AccessibleCellRect(int, int nColumn) const
{
    const CRect client = GetClientRect();
    const CLedgerDoc* doc = GetLedger();
    if (!doc)
        return client;
    // The amount in the credit column, the label before it.
    const int amount = client.right - doc->m_cxGap - doc->m_cxAmount;
    // With a client area from 0 to 400, a gap of 8 and an amount width of 80, the amount starts at
    // 312: the label spans 0 to 304 and the total 312 to 392.
    return nColumn == 0 ? CRect{client.left, client.top, amount - doc->m_cxGap, client.bottom}
                        : CRect{amount, client.top, client.right - doc->m_cxGap, client.bottom};
}

int CLedgerTotalView::AccessibleCurrentRow() const
{
    return -1;
}
