#pragma once

#include "platform/ui/gfx/CScreenDC.h"

class CWnd;

// A device context of a window's client area outside painting, for measuring
// text with the window's fonts; its drawing calls do nothing (a window is
// drawn by invalidating it and painting). The window must exist.
class CClientDC : public CScreenDC {
public:
    explicit CClientDC(CWnd* pWnd);
};
