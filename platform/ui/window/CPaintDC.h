#pragma once

#include "platform/ui/gfx/CScreenDC.h"

class CWnd;
class QPaintEvent;

// The device context of one paint, made inside CWnd::OnPaint: it draws on the
// part of the client area being repainted (its clip box). Made outside a
// paint it only measures.
class CPaintDC : public CScreenDC {
public:
    explicit CPaintDC(CWnd* pWnd);

private:
    CPaintDC(CWnd* pWnd, const QPaintEvent* event);
};
