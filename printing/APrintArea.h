#pragma once

#include "platform/ui/gfx/CPoint.h"
#include "platform/ui/gfx/CRect.h"
#include "platform/ui/gfx/CSize.h"

class CDC;

// The page geometry of a print job in printer device units: the printable
// area, where it lies on the paper, and the rectangle the job draws in, in
// the coordinates of the printable area.
class APrintArea {
public:
    // The drawing rectangle starts as the whole printable area.
    explicit APrintArea(const CDC& printer);

    // Margins measured from the paper's edges. The printer reports only the
    // unprintable strips at the left and top; those at the right and bottom
    // are taken to be as wide.
    void SetMargins(int left, int top, int right, int bottom);

    const CRect& GetDrawRect() const { return m_rcDraw; }
    CSize GetPrintableSize() const { return m_sizePrintable; }
    CPoint GetPrintingOffset() const { return m_ptOffset; }

private:
    CRect m_rcDraw;
    CSize m_sizePrintable;
    CPoint m_ptOffset;
};
