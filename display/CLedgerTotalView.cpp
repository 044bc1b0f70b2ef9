#include "display/CLedgerTotalView.h"

#include "display/CLedgerView.h"
#include "display/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/CClientDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CSystemColors.h"

FOLVANE_IMPLEMENT_DYNCREATE(CLedgerTotalView, CView, -1)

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
    dc.SelectObject(previous);
    return {0, row.cy};
}

void CLedgerTotalView::OnUpdate(CView*, std::int32_t lHint, CObject*)
{
    const CLedgerDoc* doc = GetLedger();
    const std::optional<std::int64_t> total = doc ? std::optional<std::int64_t>(doc->GetTotal().GetAmount()) : std::nullopt;
    if (lHint != 0 && total == m_lTotalShown)
        return;
    m_lTotalShown = total;
    Invalidate();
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
    pDC->SetTextColor(negative && !pDC->IsPrinting() ? RGB(255, 0, 0) : CSystemColors::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    CRowLayout::DrawTotalRow(*doc, pDC, &rect, nullptr);
    pDC->SelectObject(previous);
}
