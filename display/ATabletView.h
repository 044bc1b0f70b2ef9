#pragma once

#include "platform/ui/window/CAccessibleTableSource.h"
#include "platform/ui/docview/CScrollView.h"

// A scrolling table of equal rows numbered from 0, with exactly one current
// row, moved by the keys and the mouse and kept in sight. It knows nothing
// of what the rows hold: the derived view sets the row count and size and
// draws each row in DrawRow.
//
// Row i occupies left 0, top i × row height, right row width, bottom
// (i + 1) × row height, in logical coordinates from the top of the table.
// Coordinates are 32-bit, so tables far taller than 32,767 pixels scroll
// to their last row.
//
// Assistive technology sees the rows as a table; the derived view names its
// columns and gives each cell's text and place.
class ATabletView : public CScrollView, public CAccessibleTableSource {
public:
    // False, changing nothing, for a negative count or one whose total height
    // would not fit a coordinate.
    bool SetRowCount(int nRowCount);
    bool SetRowSize(CSize size);
    int GetCurrentRow() const { return m_nCurRow; }
    // Ignores a row that is negative, past the end or already current;
    // otherwise repaints the old and new current rows and scrolls the new one
    // into sight with the least movement, painting at once.
    void SetCurrentRow(int nRow);
    // Scrolls row nRow into sight with the least movement, painting at once;
    // a row out of range is ignored.
    void ScrollRowIntoView(int nRow);
    // Converts a client point in place to logical coordinates and returns the
    // row it lies in, not checked against the count; -1 for a null point,
    // while the rows have no height, or without a window.
    int RowFromPoint(CPoint* pPoint);
    // Marks the row's rectangle for painting, background erased.
    void InvalidateRow(int nRow);

    int GetRowCount() const { return m_nRowCount; }
    CSize GetRowSize() const { return {m_nRowWidth, m_nRowHeight}; }

    // Draws every row that meets the clip box, rows past the count included.
    void OnDraw(CDC* pDC) override;
    void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void OnLButtonDown(unsigned nFlags, CPoint point) override;

    // Draws one row in pRect (logical coordinates); bCurrent is true exactly
    // for the current row. The base version draws nothing.
    virtual void DrawRow(CDC* pDC, const CRect* pRect, int nIndex, bool bCurrent);

    // Without a derived view's columns: one column of empty cells.
    std::string AccessibleName() const override;
    int AccessibleRowCount() const override;
    int AccessibleColumnCount() const override;
    std::string AccessibleColumnName(int nColumn) const override;
    std::string AccessibleCellText(int nRow, int nColumn) const override;
    CRect AccessibleCellRect(int nRow, int nColumn) const override;
    int AccessibleCurrentRow() const override;

protected:
    // The row's rectangle in client coordinates, as scrolled now.
    CRect RowClientRect(int nRow) const;

    int m_nRowWidth = 0;
    int m_nRowHeight = 0;
    int m_nRowCount = 0;
    int m_nCurRow = 0;

private:
    CRect RowRect(int nRow) const;
    int RowsPerPage() const;
};
