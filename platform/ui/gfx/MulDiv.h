#pragma once

// a * b / c, rounded, with the product in 64 bits so that it cannot
// overflow: dialog units to pixels, point sizes to a device's pixels.
inline int MulDiv(int a, int b, int c)
{
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}
