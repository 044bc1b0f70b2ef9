#pragma once

#include "platform/ui/gfx/LOGFONT.h"

#include <string>

constexpr int ANSI_CHARSET = 0;
constexpr int OUT_CHARACTER_PRECIS = 2;
constexpr int CLIP_CHARACTER_PRECIS = 1;
constexpr int DEFAULT_QUALITY = 0;
constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// A font asked for by face, height and pitch, to be selected into a device
// context. It only describes the font; each kind of device context makes
// the face real for its device when the font is selected. A face that is
// not installed gives way to the font system's substitute for it (for
// "Courier" a metric-compatible face such as Nimbus Mono PS where one is
// installed), else to an installed face: to a fixed-pitch one when
// FIXED_PITCH is asked for (so "Fixedsys" and "Courier" stay fixed-pitch),
// else to the desktop's general font.
class CFont {
public:
    void CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, bool bItalic,
                    bool bUnderline, bool bStrikeOut, int nCharSet, int nOutPrecision, int nClipPrecision,
                    int nQuality, int nPitchAndFamily, const std::string& faceName);
    void CreateFontIndirect(const LOGFONT& logFont) { m_logFont = logFont; }
    const LOGFONT& GetLogFont() const { return m_logFont; }
    bool IsFixedPitch() const { return (m_logFont.lfPitchAndFamily & 0x3) == FIXED_PITCH; }

private:
    LOGFONT m_logFont;
};
