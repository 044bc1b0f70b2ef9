#include "rows/CRowLayout.h"

#include "model/CLedgerDoc.h"

#include <algorithm>
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <cmath>
#include <string_view>

namespace {

// The gap kept free at each end of a screen row.
int EdgeInset(const CLedgerDoc& doc, const CDC* pDC)
{
    return pDC->IsPrinting() ? 0 : doc.m_cxGap;
}

// How much of a text its cell shows. In a font whose characters are all as
// wide as its space (as every sample measured, within a pixel of rounding), a
// cell shows a known number of characters and only those are drawn: a long
// memo then costs no more than a short one, and a printed page's text holds
// what the paper shows.
std::string_view Shown(const CLedgerDoc& doc, const std::string& text, int width)
{
    if (doc.m_strSampleMemo.empty() || doc.m_cxMemo <= 0)
        return text;
    const double c = static_cast<double>(doc.m_cxMemo) / static_cast<double>(doc.m_strSampleMemo.size());
    const auto even = [c](std::size_t chars, int cx) { return std::abs(static_cast<double>(chars) * c - cx) <= 1.0; };
    if (!even(1, doc.m_cxGap) || !even(doc.m_strSampleCode.size(), doc.m_cxCode)
        || !even(doc.m_strSampleDate.size(), doc.m_cxDate) || !even(doc.m_strSampleAmount.size(), doc.m_cxAmount))
        return text;
    // A character the cell shows less than the pixel of rounding of is not shown.
    const double chars = width <= 1 ? 0.0 : std::ceil(static_cast<double>(width - 1) / c);
    return std::string_view(text).substr(0, chars < static_cast<double>(text.size()) ? static_cast<std::size_t>(chars) : text.size());
}

} // namespace

CSize CRowLayout::Measure(CLedgerDoc& doc, CDC* pDC)
{
    doc.m_cxGap = pDC->GetTextExtent(" ").cx;
    const TEXTMETRIC tm = pDC->GetTextMetrics();
    const int height = tm.tmHeight + tm.tmExternalLeading;
    doc.m_cyRow = pDC->IsPrinting() ? height : height * 4 / 3;
    doc.m_cxCode = pDC->GetTextExtent(doc.m_strSampleCode).cx;
    doc.m_cxDate = pDC->GetTextExtent(doc.m_strSampleDate).cx;
    doc.m_cxMemo = pDC->GetTextExtent(doc.m_strSampleMemo).cx;
    doc.m_cxAmount = pDC->GetTextExtent(doc.m_strSampleAmount).cx;
    const int gaps = pDC->IsPrinting() ? 4 : 6;
    return {doc.m_cxCode + doc.m_cxDate + doc.m_cxMemo + 2 * doc.m_cxAmount + gaps * doc.m_cxGap, doc.m_cyRow};
}

void CRowLayout::DrawEntryRow(CLedgerDoc& doc, CDC* pDC, const CRect* pRect, int nIndex)
{
    if (nIndex < 0 || nIndex >= doc.GetItemCount())
        return;
    CItem& item = *doc.GetItem(nIndex);
    const int g = doc.m_cxGap;
    const int a = doc.m_cxAmount;
    const int e = EdgeInset(doc, pDC);
    const int top = pRect->top;
    const int bottom = pRect->bottom;

    const CRect code{pRect->left + e, top, pRect->left + e + doc.m_cxCode, bottom};
    const CRect date{code.right + g, top, code.right + g + doc.m_cxDate, bottom};
    const CRect memo{date.right + g, top, pRect->right - 2 * g - 2 * a, bottom};
    const CRect amount = item.m_bDebit ? CRect{pRect->right - e - 2 * a - g, top, pRect->right - e - a - g, bottom}
                                       : CRect{pRect->right - e - a, top, pRect->right - e, bottom};

    // A date is wider than its column after the short-date picture grows.
    const std::string dateText = item.m_date.Format();
    pDC->DrawText(Shown(doc, item.m_strCode, code.Width()), code, kLeftText);
    pDC->DrawText(Shown(doc, dateText, date.Width()), date, kLeftText);
    pDC->DrawText(Shown(doc, item.m_strMemo, memo.Width()), memo, kLeftText);
    pDC->DrawText(item.m_amount.Format().c_str(), amount, kRightText);
}

void CRowLayout::DrawTotalRow(CLedgerDoc& doc, CDC* pDC, const CRect* pRect, const CLedgerTotal* pTotal)
{
    const std::string text = (pTotal ? *pTotal : doc.GetTotal()).Format();
    const int e = EdgeInset(doc, pDC);
    const int width = std::max(doc.m_cxAmount, pDC->GetTextExtent(text).cx);
    const CRect amount{pRect->right - e - width, pRect->top, pRect->right - e, pRect->bottom};
    const int labelRight = amount.left - doc.m_cxGap;
    const CRect label{std::min(pRect->left, labelRight), pRect->top, labelRight, pRect->bottom};

    pDC->DrawText(text.c_str(), amount, kRightText);
    pDC->DrawText(LoadResourceString(IDS_TOTAL_LABEL).value_or("").c_str(), label, kRightText);
}
