/*
 * Packs the separate arguments of a font request into one LOGFONT and stores it through
 * CreateFontIndirect. No Qt font is made here, so a face that is not installed goes unnoticed
 * until a device context selects the font and CQtFont::Make reads the record.
 */
#include "platform/ui/gfx/CFont.h"

void CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, bool bItalic,
                       bool bUnderline, bool bStrikeOut, int nCharSet, int nOutPrecision, int nClipPrecision,
                       int nQuality, int nPitchAndFamily, const std::string& faceName)
{
    LOGFONT logFont;
    logFont.lfHeight = nHeight;
    logFont.lfWidth = nWidth;
    logFont.lfEscapement = nEscapement;
    logFont.lfOrientation = nOrientation;
    logFont.lfWeight = nWeight;
    logFont.lfItalic = bItalic;
    logFont.lfUnderline = bUnderline;
    logFont.lfStrikeOut = bStrikeOut;
    logFont.lfCharSet = nCharSet;
    logFont.lfOutPrecision = nOutPrecision;
    logFont.lfClipPrecision = nClipPrecision;
    logFont.lfQuality = nQuality;
    logFont.lfPitchAndFamily = nPitchAndFamily;
    logFont.lfFaceName = faceName;
    CreateFontIndirect(logFont);
}
