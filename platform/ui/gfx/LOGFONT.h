#pragma once

#include <string>

// What a font is asked for with. A negative height asks for that character
// height (the cell without its internal leading), a positive one for that cell
// height, 0 for the device's default; all in the device units of the context
// the font is selected into.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0; // 0 the face's default, 400 normal, 700 bold
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = 0;
    int lfOutPrecision = 0;
    int lfClipPrecision = 0;
    int lfQuality = 0;
    int lfPitchAndFamily = 0; // low bits: DEFAULT_PITCH, FIXED_PITCH, VARIABLE_PITCH
    std::string lfFaceName;   // Windows-1252
};
