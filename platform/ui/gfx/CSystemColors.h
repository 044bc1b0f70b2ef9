#pragma once

#include "platform/ui/gfx/COLORREF.h"

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_APPWORKSPACE = 12;

// The desktop's colours by their old numbers, from the application palette:
// the window colour is the palette's base (where views and text fields are
// drawn), window text its text, and the application workspace its
// alternate base, which the desktop uses to band the rows of lists.
class CSystemColors {
public:
    // Black for a number without a colour.
    static COLORREF GetSysColor(int nIndex);
};
