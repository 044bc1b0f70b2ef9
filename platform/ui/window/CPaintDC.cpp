/*
 * Sets up drawing for a window's paint: the bridge's current paint event decides whether a
 * QPainter is opened and which area is the clip box.
 */
#include "platform/ui/window/CPaintDC.h"

#include "platform/ui/window/CWnd.h"
#include "platform/ui/window/CWndEventBridge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

CRect ClipOf(CWnd* pWnd, const QPaintEvent* event)
{
    if (!event)
        return pWnd->GetClientRect();
    const QRect r = event->rect();
    // QRect's right() is left + width - 1, so the outer edge is added up instead: left 10 and
    // width 20 give 30.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CPaintDC::CPaintDC(CWnd* pWnd)
    : CPaintDC(pWnd, pWnd->m_pBridge ? pWnd->m_pBridge->GetPaintEvent() : nullptr)
{
}

CPaintDC::CPaintDC(CWnd* pWnd, const QPaintEvent* event)
    : CScreenDC(pWnd->GetClientWidget(),
                event ? std::make_unique<QPainter>(pWnd->GetClientWidget()) : nullptr, ClipOf(pWnd, event))
{
}
