#pragma once

#include "platform/ui/gfx/CSize.h"
#include "platform/ui/docview/CView.h"

class CScrollArea;

// Mapping mode of SetScrollSizes: one logical unit is one pixel, y grows
// downwards.
constexpr int MM_TEXT = 1;

// A view larger than its window, scrolled by scroll bars that appear when
// the total size is larger than the client area. Logical coordinates are
// measured from the top-left of the whole view; the scroll position is the
// logical point shown at the client area's top-left corner, so
// client = logical - scroll position. OnPrepareDC sets a device context's
// viewport origin to match.
//
// A line step of a bar moves by the line size, a page step by the page
// size; the mouse wheel moves three lines. Keys are the derived view's: a
// scroll view does not scroll on keys by itself.
class CScrollView : public CView {
public:
    // Sizes are 32-bit, so a view may be far taller than 32,767 pixels.
    // Zero page or line sizes take a tenth of the total and a tenth of that.
    void SetScrollSizes(int nMapMode, CSize sizeTotal, CSize sizePage = {}, CSize sizeLine = {});
    CSize GetTotalSize() const { return m_sizeTotal; }
    CPoint GetScrollPosition() const { return m_ptScroll; }
    // Clamped to the scrollable range. Scrolls what is shown and marks what
    // that uncovers for painting; it does not paint (UpdateWindow does).
    void ScrollToPosition(CPoint point);

    void OnPrepareDC(CDC* pDC) override;
    void OnSize(unsigned nType, int cx, int cy) override;

protected:
    QWidget* CreateWidget(QWidget* parent, unsigned long dwStyle) override;

private:
    void UpdateBars();
    void ApplyBars();
    void OnScrolled(int dx, int dy);

    CScrollArea* m_pArea = nullptr;
    CSize m_sizeTotal;
    CSize m_sizePage;
    CSize m_sizeLine;
    CPoint m_ptScroll;
    // The client size last told to OnSize.
    CSize m_sizeClient;
    bool m_bInUpdateBars = false;
    bool m_bBarsAgain = false;
};
