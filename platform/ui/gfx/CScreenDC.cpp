/*
 * Answers capability queries for a window's client area: dots per inch come from the widget, and
 * the extent from the screen it is on, or from the widget's own size when there is no screen;
 * other indexes give 0.
 */
#include "platform/ui/gfx/CScreenDC.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

CScreenDC::CScreenDC(QWidget* client, std::unique_ptr<QPainter> painter, const CRect& clip)
    : CQtDC(client, std::move(painter), clip)
    , m_pClient(client)
{
}

int CScreenDC::GetDeviceCaps(int nIndex) const
{
    const QScreen* screen = m_pClient->screen();
    switch (nIndex) {
    case LOGPIXELSX:
        return m_pClient->logicalDpiX();
    case LOGPIXELSY:
        return m_pClient->logicalDpiY();
    case HORZRES:
        return screen ? screen->geometry().width() : m_pClient->width();
    case VERTRES:
        return screen ? screen->geometry().height() : m_pClient->height();
    default:
        return 0;
    }
}
