/*
 * Measures text and draws text, fills and focus frames through Qt for a device context.
 * SelectObject builds the QFont once and keeps it in m_font, which both the measuring calls and
 * DrawText use, so text is drawn in the font it was measured with. The drawing calls convert a
 * copy of the caller's rectangle with LPtoDP and hand that to the painter. Measuring needs the
 * paint device alone and works without a painter.
 */
#include "platform/ui/gfx/CQtDC.h"

#include "platform/ui/gfx/CQtFont.h"
#include "platform/ui/qt/CQtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

QRect ToQRect(const CRect& r)
{
    // Sizes are passed, not corners, because QRect's corner form counts the right and bottom
    // pixels as inside: left 10 and right 20 must give a width of 10, not 11.
    return {r.left, r.top, r.Width(), r.Height()};
}

QColor ToQColor(COLORREF c)
{
    return {static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)), static_cast<int>(GetBValue(c))};
}

QString ToText(std::string_view text)
{
    // The text ends at its first NUL; without one, find gives npos and substr keeps the whole
    // view.
    return CQtText::ToQString(text.substr(0, text.find('\0')));
}

int QtFlags(unsigned nFormat)
{
    // Set whatever nFormat says, so Qt treats line breaks as spaces. DT_RIGHT wins when DT_CENTER
    // is given as well.
    int flags = Qt::TextSingleLine;
    if (nFormat & DT_RIGHT)
        flags |= Qt::AlignRight;
    else if (nFormat & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    flags |= (nFormat & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (!(nFormat & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (nFormat & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

} // namespace

CQtDC::CQtDC(QPaintDevice* device, std::unique_ptr<QPainter> painter, const CRect& clip)
    : m_pDevice(device)
    , m_painter(std::move(painter))
    , m_rcClip(clip)
    , m_font(std::make_unique<QFont>(CQtFont::Make(nullptr, device)))
{
}

// Defaulted here because unique_ptr needs the full QFont and QPainter types to delete them, and
// the header only declares them.
CQtDC::~CQtDC() = default;

void CQtDC::SetPainter(std::unique_ptr<QPainter> painter)
{
    m_painter = std::move(painter);
}

CFont* CQtDC::SelectObject(CFont* pFont)
{
    *m_font = CQtFont::Make(pFont, m_pDevice);
    return CDC::SelectObject(pFont);
}

CSize CQtDC::GetTextExtent(std::string_view text) const
{
    const QFontMetrics metrics(*m_font, m_pDevice);
    return {metrics.horizontalAdvance(CQtText::ToQString(text)), metrics.height()};
}

TEXTMETRIC CQtDC::GetTextMetrics() const
{
    const QFontMetrics metrics(*m_font, m_pDevice);
    TEXTMETRIC tm;
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmHeight = metrics.height();
    // Qt may report a negative leading for some fonts; it counts as no extra room between lines.
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = metrics.averageCharWidth();
    tm.tmMaxCharWidth = metrics.maxWidth();
    return tm;
}

int CQtDC::DrawText(std::string_view text, const CRect& rect, unsigned nFormat)
{
    const int height = QFontMetrics(*m_font, m_pDevice).height();
    // The line height is returned even when nothing is drawn, so a caller can still advance by it.
    if (!m_painter || rect.IsRectEmpty())
        return height;
    CRect device = rect;
    LPtoDP(device);
    const QString qtext = ToText(text);
    const int flags = QtFlags(nFormat);
    m_painter->setFont(*m_font);
    if (GetBkMode() == OPAQUE) {
        // The background covers the text's bounds, not the whole rectangle, and is cut to the
        // rectangle unless DT_NOCLIP lets the text run outside it.
        const QRect bounds = m_painter->boundingRect(ToQRect(device), flags, qtext);
        m_painter->fillRect((nFormat & DT_NOCLIP) ? bounds : bounds.intersected(ToQRect(device)), Qt::white);
    }
    m_painter->setPen(ToQColor(GetTextColor()));
    m_painter->drawText(ToQRect(device), flags, qtext);
    return height;
}

void CQtDC::FillRect(const CRect& rect, COLORREF color)
{
    if (!m_painter || rect.IsRectEmpty())
        return;
    CRect device = rect;
    LPtoDP(device);
    m_painter->fillRect(ToQRect(device), ToQColor(color));
}

void CQtDC::DrawFocusRect(const CRect& rect)
{
    if (!m_painter || rect.IsRectEmpty())
        return;
    CRect r = rect;
    LPtoDP(r);
    // Every other pixel of the frame, inverted, so a second call undoes the first.
    QPolygon dots;
    for (int x = r.left; x < r.right; x += 2) {
        dots << QPoint(x, r.top);
        if (r.bottom - 1 > r.top)
            dots << QPoint(x, r.bottom - 1);
    }
    // Starts two pixels down and stops before the bottom row because the corners are already in
    // the rows above. A point plotted twice would be inverted twice and vanish, which is also why
    // a frame one pixel high or wide gets a single line.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        dots << QPoint(r.left, y);
        if (r.right - 1 > r.left)
            dots << QPoint(r.right - 1, y);
    }
    // XOR with white flips the colour bits; save and restore keep this mode and pen out of later
    // drawing.
    m_painter->save();
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter->setPen(QPen(Qt::white, 0));
    m_painter->drawPoints(dots);
    m_painter->restore();
}

CRect CQtDC::GetClipBox() const
{
    // The stored clip stays in device coordinates and a copy is converted, so the result follows
    // the mapping in force at the call.
    CRect clip = m_rcClip;
    DPtoLP(clip);
    return clip;
}
