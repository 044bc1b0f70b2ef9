#pragma once

// Metrics of the font selected into a device context, in device units.
struct TEXTMETRIC {
    int tmHeight = 0;          // cell height: ascent plus descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmExternalLeading = 0; // room the font asks for between lines
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};
