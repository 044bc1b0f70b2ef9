/*
 * Shows a scrolling list of rows of equal height, one of which is current. Keys and mouse clicks
 * end in SetCurrentRow, which repaints the old and new rows, tells the accessibility layer and
 * scrolls the new row into view. Painting goes through OnDraw, which calls DrawRow for the rows in
 * the clip box. Row positions are row number times m_nRowHeight, so much of the code first checks
 * that the height has been set.
 */
#include "display/ATabletView.h"

#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CClientDC.h"
#include "platform/ui/window/CVirtualKey.h"

#include <algorithm>
#include <limits>

bool ATabletView::SetRowCount(int nRowCount)
{
    // Keeps the total height within an int: at 21 pixels a row, at most 102,261,126 rows pass. A
    // refused count changes nothing.
    if (nRowCount < 0 || (m_nRowHeight != 0 && nRowCount > std::numeric_limits<int>::max() / m_nRowHeight))
        return false;
    if (nRowCount != m_nRowCount) {
        const int nOld = m_nRowCount;
        // Removal is announced before the count changes and insertion after it. Going from 8 rows
        // to 5 removes 5 to 7, and the insertion range, 8 to 4, is empty; growing reverses the
        // roles.
        CAccessibleTable::NotifyRowsRemoving(GetWidget(), nRowCount, nOld - 1);
        m_nRowCount = nRowCount;
        CAccessibleTable::NotifyRowsInserted(GetWidget(), nOld, nRowCount - 1);
    }
    if (IsWindow() && m_nRowWidth != 0 && m_nRowHeight != 0) {
        const CRect client = GetClientRect();
        SetScrollSizes(MM_TEXT, {m_nRowWidth, m_nRowHeight * nRowCount},
                       {client.Width(), client.bottom / m_nRowHeight * m_nRowHeight},
                       {client.Width(), m_nRowHeight});
    }
    // With no rows left, SetCurrentRow(0) returns at once and m_nCurRow keeps its old value, which
    // is why AccessibleCurrentRow tests the count.
    if (m_nCurRow >= nRowCount)
        SetCurrentRow(nRowCount > 0 ? nRowCount - 1 : 0);
    return true;
}

bool ATabletView::SetRowSize(CSize size)
{
    m_nRowWidth = size.cx;
    m_nRowHeight = size.cy;
    // The count is unchanged, so no rows are announced; the call checks the new height and sets
    // the scroll sizes again.
    return SetRowCount(m_nRowCount);
}

void ATabletView::SetCurrentRow(int nRow)
{
    // Callers rely on this check: a click outside the rows, or End in an empty list, passes a
    // number out of range.
    if (nRow == m_nCurRow || nRow < 0 || nRow >= m_nRowCount)
        return;
    InvalidateRow(m_nCurRow);
    m_nCurRow = nRow;
    InvalidateRow(nRow);
    CAccessibleTable::NotifyCurrentRow(GetWidget(), nRow);
    ScrollRowIntoView(nRow);
}

void ATabletView::ScrollRowIntoView(int nRow)
{
    if (nRow < 0 || nRow >= m_nRowCount)
        return;
    const CPoint position = GetScrollPosition();
    const CRect client = GetClientRect();
    int y = position.y;
    const int top = nRow * m_nRowHeight;
    const int bottom = top + m_nRowHeight;
    // With 21-pixel rows, a client height of 480 and position 0, row 23 ends at 504, so y becomes
    // 24. The top is tested last, so it wins if the row is taller than the window.
    if (bottom > y + client.Height())
        y = bottom - client.Height();
    if (top < y)
        y = top;
    if (y != position.y) {
        ScrollToPosition({position.x, y});
        UpdateWindow();
    }
}

int ATabletView::RowFromPoint(CPoint* pPoint)
{
    if (!pPoint || m_nRowHeight == 0 || !IsWindow())
        return -1;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(*pPoint);
    // Not limited to the row count, so a point below the last row gives a number past the end. The
    // caller's point is left in logical coordinates.
    return pPoint->y / m_nRowHeight;
}

CRect ATabletView::RowRect(int nRow) const
{
    return {0, nRow * m_nRowHeight, m_nRowWidth, (nRow + 1) * m_nRowHeight};
}

CRect ATabletView::RowClientRect(int nRow) const
{
    const CPoint position = GetScrollPosition();
    const CRect row = RowRect(nRow);
    return {row.left - position.x, row.top - position.y, row.right - position.x, row.bottom - position.y};
}

std::string ATabletView::AccessibleName() const
{
    return {};
}

int ATabletView::AccessibleRowCount() const
{
    return m_nRowCount;
}

int ATabletView::AccessibleColumnCount() const
{
    return 1;
}

std::string ATabletView::AccessibleColumnName(int) const
{
    return {};
}

std::string ATabletView::AccessibleCellText(int, int) const
{
    return {};
}

CRect ATabletView::AccessibleCellRect(int nRow, int) const
{
    return RowClientRect(nRow);
}

int ATabletView::AccessibleCurrentRow() const
{
    return m_nRowCount > 0 ? m_nCurRow : -1;
}

void ATabletView::InvalidateRow(int nRow)
{
    if (!IsWindow())
        return;
    CRect rect = RowRect(nRow);
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.LPtoDP(rect);
    InvalidateRect(&rect);
}

void ATabletView::OnDraw(CDC* pDC)
{
    if (m_nRowWidth == 0 || m_nRowHeight == 0)
        return;
    const CRect clip = pDC->GetClipBox();
    const int first = clip.top / m_nRowHeight;
    // Rows past the last one are included when the clip box reaches below them, so DrawRow must
    // accept any such number.
    const int last = clip.bottom / m_nRowHeight;
    for (int i = first; i <= last; ++i) {
        const CRect rect = RowRect(i);
        DrawRow(pDC, &rect, i, i == m_nCurRow);
    }
}

int ATabletView::RowsPerPage() const
{
    // Counts whole rows only: 480 / 21 gives 22. Callers must first make sure the height is not 0.
    return GetClientRect().Height() / m_nRowHeight;
}

void ATabletView::OnKeyDown(unsigned nChar, unsigned, unsigned)
{
    switch (nChar) {
    case VK_UP:
        if (m_nCurRow > 0)
            SetCurrentRow(m_nCurRow - 1);
        break;
    case VK_DOWN:
        if (m_nCurRow < m_nRowCount - 1)
            SetCurrentRow(m_nCurRow + 1);
        break;
    case VK_PRIOR:
        if (m_nRowHeight != 0)
            SetCurrentRow(std::max(0, m_nCurRow - RowsPerPage()));
        break;
    case VK_NEXT:
        if (m_nRowHeight != 0)
            SetCurrentRow(std::min(m_nRowCount - 1, m_nCurRow + RowsPerPage()));
        break;
    case VK_HOME:
        SetCurrentRow(0);
        break;
    case VK_END:
        SetCurrentRow(m_nRowCount - 1);
        break;
    default:
        break;
    }
}

void ATabletView::OnLButtonDown(unsigned, CPoint point)
{
    SetCurrentRow(RowFromPoint(&point));
}

void ATabletView::DrawRow(CDC*, const CRect*, int, bool) {}
