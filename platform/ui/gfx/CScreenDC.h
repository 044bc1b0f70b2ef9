#pragma once

#include "platform/ui/gfx/CQtDC.h"

class QWidget;

// A device context of a window's client area on the screen; device
// coordinates are client coordinates.
class CScreenDC : public CQtDC {
public:
    int GetDeviceCaps(int nIndex) const override;

protected:
    CScreenDC(QWidget* client, std::unique_ptr<QPainter> painter, const CRect& clip);

private:
    QWidget* m_pClient;
};
