#pragma once

#include "platform/ui/gfx/COLORREF.h"
#include "platform/ui/gfx/CPoint.h"
#include "platform/ui/gfx/CRect.h"
#include "platform/ui/gfx/CSize.h"
#include "platform/ui/gfx/TEXTMETRIC.h"

#include <string>
#include <string_view>

class CFont;

// DrawText formats.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_NOPREFIX = 0x0800;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetDeviceCaps indices.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// StartDoc's failure value, and what the abort procedure is told; EndDoc's
// when the finished job could not reach its destination.
constexpr int SP_ERROR = -1;
// What the document calls answer once the job has been cancelled.
constexpr int SP_APPABORT = -2;
// What StartDoc answers when the user declines to name the PDF file.
constexpr int SP_USERABORT = -3;

// A device context: where text is measured and drawn. Three kinds:
// CPaintDC and CClientDC for a window on the screen, CPrinterDC for a printer
// (or a PDF file), CRecordingDC for tests.
//
// Coordinates. Drawing calls take logical coordinates; one logical unit is
// one device pixel (the text mapping mode), and device = logical + viewport
// origin. Rectangles include their left and top edges and exclude their
// right and bottom edges.
//
// State. The selected font, text colour and background mode hold until
// changed. A new context has no font selected (the device's own font is
// used), black text and opaque background mode. The text background colour
// is the device's (white); the Parts only ever draw text transparently.
//
// Text is Windows-1252. DrawText stops at the first zero byte, as text up
// to the terminator would.
//
// Printing. The document calls are meaningful on a printer context (and the
// recording one); on the screen each of them fails with SP_ERROR. EndPage
// and EndDoc call the abort procedure first, which keeps the application's
// events flowing; once it answers false the job is cancelled and nothing of
// it reaches the printer.
class CDC {
public:
    using AbortProc = bool (*)(CDC* pDC, int nCode);

    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // True for a printer context; the print job marks its context so.
    bool IsPrinting() const { return m_bPrinting; }
    void SetPrinting(bool bPrinting) { m_bPrinting = bPrinting; }

    // Returns the font selected before (null for the device's own font).
    virtual CFont* SelectObject(CFont* pFont);
    CFont* GetCurrentFont() const { return m_pFont; }
    // Each returns the previous value.
    virtual COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    virtual int SetBkMode(int nMode);
    int GetBkMode() const { return m_nBkMode; }

    virtual CPoint SetViewportOrg(CPoint origin);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }
    void LPtoDP(CPoint& point) const;
    void LPtoDP(CRect& rect) const;
    void DPtoLP(CPoint& point) const;
    void DPtoLP(CRect& rect) const;

    // Width and height of a single line of text in the selected font.
    virtual CSize GetTextExtent(std::string_view text) const = 0;
    virtual TEXTMETRIC GetTextMetrics() const = 0;
    // Draws text in rect with the DT_ format bits: DT_SINGLELINE with
    // DT_LEFT, DT_CENTER or DT_RIGHT and DT_VCENTER; "&" is an ordinary
    // character with DT_NOPREFIX (the only way the Parts draw it); clipped
    // to rect unless DT_NOCLIP. Returns the height of the text drawn.
    virtual int DrawText(std::string_view text, const CRect& rect, unsigned nFormat) = 0;
    // Fills rect with a solid colour.
    virtual void FillRect(const CRect& rect, COLORREF color) = 0;
    // The dotted frame of the keyboard focus, inside rect, drawn by
    // inverting; drawing it twice restores the pixels.
    virtual void DrawFocusRect(const CRect& rect) = 0;
    // The smallest rectangle around the area that may be drawn, in logical
    // coordinates: for a paint, the part of the window being repainted.
    virtual CRect GetClipBox() const = 0;
    // HORZRES and VERTRES: the printable (or client) area in device units;
    // LOGPIXELSX and LOGPIXELSY: device units per inch. 0 for other indices.
    virtual int GetDeviceCaps(int nIndex) const = 0;
    // From the paper's top-left corner to the printable area's, in device
    // units; (0, 0) on the screen.
    virtual CPoint GetPrintingOffset() const { return {}; }

    virtual int SetAbortProc(AbortProc pfn);
    // Begins a job named docName; the job id (> 0) or SP_ERROR.
    virtual int StartDoc(const std::string& docName);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();
    virtual int AbortDoc();

protected:
    AbortProc GetAbortProc() const { return m_pfnAbort; }

private:
    bool m_bPrinting = false;
    CFont* m_pFont = nullptr;
    COLORREF m_crText = RGB(0, 0, 0);
    int m_nBkMode = OPAQUE;
    CPoint m_ptViewportOrg;
    AbortProc m_pfnAbort = nullptr;
};
