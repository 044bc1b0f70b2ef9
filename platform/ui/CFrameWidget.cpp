#include "platform/ui/CFrameWidget.h"

#include "platform/ui/CFrameWnd.h"

#include <QCloseEvent>

CFrameWidget::CFrameWidget(CFrameWnd& frame, QWidget* parent)
    : QMainWindow(parent)
    , m_frame(frame)
{
}

void CFrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame destroys the window itself once the document may close.
    event->ignore();
    m_frame.OnClose();
}
