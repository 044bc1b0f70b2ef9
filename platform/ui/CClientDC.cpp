/*
 * Opens a screen drawing context over a window's client area; pWnd must not be null.
 */
#include "platform/ui/CClientDC.h"

#include "platform/ui/CWnd.h"

#include <QPainter>

CClientDC::CClientDC(CWnd* pWnd)
    : CScreenDC(pWnd->GetClientWidget(), nullptr, pWnd->GetClientRect())
{
}
