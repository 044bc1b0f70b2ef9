#pragma once

#include "platform/ui/gfx/CDC.h"

#include <memory>

class QFont;
class QPaintDevice;
class QPainter;

// What the screen and printer contexts share: measuring with Qt's font
// metrics on a paint device, and drawing with a painter on it. Without a
// painter the drawing calls do nothing (Qt draws on a window only while it
// paints it, on a printer only while a job runs).
class CQtDC : public CDC {
public:
    ~CQtDC() override;

    CFont* SelectObject(CFont* pFont) override;
    CSize GetTextExtent(std::string_view text) const override;
    TEXTMETRIC GetTextMetrics() const override;
    int DrawText(std::string_view text, const CRect& rect, unsigned nFormat) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void DrawFocusRect(const CRect& rect) override;
    CRect GetClipBox() const override;

protected:
    // clip: the area that may be drawn, in device coordinates.
    CQtDC(QPaintDevice* device, std::unique_ptr<QPainter> painter, const CRect& clip);

    QPainter* GetPainter() const { return m_painter.get(); }
    void SetPainter(std::unique_ptr<QPainter> painter);
    void SetClip(const CRect& clip) { m_rcClip = clip; }

private:
    QPaintDevice* m_pDevice;
    std::unique_ptr<QPainter> m_painter;
    CRect m_rcClip;
    std::unique_ptr<QFont> m_font;
};
