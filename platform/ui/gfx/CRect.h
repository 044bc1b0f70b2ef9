#pragma once

#include "platform/ui/gfx/CPoint.h"
#include "platform/ui/gfx/CSize.h"

// Left, top, right and bottom edges; right and bottom lie just outside.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    bool operator==(const CRect&) const = default;
};
