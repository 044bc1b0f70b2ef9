#pragma once

#include "platform/ui/gfx/CDC.h"
#include "platform/ui/gfx/LOGFONT.h"

#include <map>
#include <string>
#include <vector>

// A device context for tests: nothing is drawn, every call is recorded, and
// the metrics are fixed so that layouts can be checked to the pixel.
//
// Metrics: every character, space included, is kCharWidth wide; a text's
// extent is kCharWidth per character by tmHeight; tmHeight 16 (ascent 13,
// descent 3), no external leading, average and widest character kCharWidth,
// whatever font is selected. SetTextMetrics changes the height and leading.
// Device: 96 pixels per inch both ways, 640 by 480, printing offset (0, 0),
// a screen context until SetPrinting. The clip box is the whole device until
// SetClipBox.
//
// Printing: StartDoc returns 1 (or what SetStartDocResult set); EndPage
// and EndDoc ask the abort procedure first, and once it has answered false
// the job counts as cancelled: EndDoc answers SP_APPABORT, as on a printer,
// and the other document calls fail with SP_ERROR.
class CRecordingDC : public CDC {
public:
    static constexpr int kCharWidth = 8;

    enum class Op {
        SelectObject,
        SetTextColor,
        SetBkMode,
        SetViewportOrg,
        GetTextExtent,
        GetTextMetrics,
        DrawText,
        FillRect,
        DrawFocusRect,
        SetAbortProc,
        StartDoc,
        StartPage,
        EndPage,
        EndDoc,
        AbortDoc,
    };

    // One call with what it was given: rect in logical coordinates as
    // passed, text for DrawText, GetTextExtent and StartDoc, format for
    // DrawText, color for SetTextColor, FillRect and (the text colour then in
    // force) DrawText, value for SetBkMode and (the mode then in force)
    // DrawText, font for SelectObject (with a copy of its description in
    // logFont, since the font is usually gone when a test looks), point for
    // SetViewportOrg.
    struct Call {
        Op op;
        CRect rect;
        std::string text;
        unsigned format = 0;
        COLORREF color = 0;
        int value = 0;
        const CFont* font = nullptr;
        LOGFONT logFont;
        CPoint point;
    };

    CRecordingDC();

    void SetTextMetrics(int nHeight, int nExternalLeading);
    void SetDeviceCaps(int nIndex, int nValue) { m_caps[nIndex] = nValue; }
    void SetPrintingOffset(CPoint offset) { m_ptOffset = offset; }
    // In device coordinates.
    void SetClipBox(const CRect& clip) { m_rcClip = clip; }
    void SetStartDocResult(int nResult) { m_nStartDocResult = nResult; }

    const std::vector<Call>& GetCalls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<Call> GetCalls(Op op) const;
    void ClearCalls() { m_calls.clear(); }
    bool IsCancelled() const { return m_bCancelled; }

    CFont* SelectObject(CFont* pFont) override;
    COLORREF SetTextColor(COLORREF color) override;
    int SetBkMode(int nMode) override;
    CPoint SetViewportOrg(CPoint origin) override;
    CSize GetTextExtent(std::string_view text) const override;
    TEXTMETRIC GetTextMetrics() const override;
    int DrawText(std::string_view text, const CRect& rect, unsigned nFormat) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void DrawFocusRect(const CRect& rect) override;
    CRect GetClipBox() const override;
    int GetDeviceCaps(int nIndex) const override;
    CPoint GetPrintingOffset() const override { return m_ptOffset; }

    int SetAbortProc(AbortProc pfn) override;
    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

private:
    Call& Record(Op op) const;
    bool AskAbortProc();

    mutable std::vector<Call> m_calls;
    TEXTMETRIC m_tm;
    std::map<int, int> m_caps;
    CPoint m_ptOffset;
    CRect m_rcClip;
    int m_nStartDocResult = 1;
    bool m_bCancelled = false;
};
