/*
 * Passes CScreenDC the client widget and rectangle, but no painter.
 */
#include "platform/ui/window/CClientDC.h"

#include "platform/ui/window/CWnd.h"

#include <QPainter>

CClientDC::CClientDC(CWnd* pWnd)
    : CScreenDC(pWnd->GetClientWidget(), nullptr, pWnd->GetClientRect())
{
}
