#include "platform/ui/docview/CFrameWidget.h"

#include "platform/ui/docview/CFrameWnd.h"

#include <QCloseEvent>

CFrameWidget::CFrameWidget(CFrameWnd& frame, QWidget* parent)
    : QMainWindow(parent)
    , m_frame(frame)
{
}

void CFrameWidget::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::EnabledChange)
        return;
    if (isActiveWindow() && isEnabled() && !focusWidget())
        if (CWnd* view = m_frame.GetActiveView())
            view->SetFocus();
}

void CFrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame destroys the window itself once the document may close. A
    // disabled frame takes no input, its close button included: a print job
    // is using its document.
    event->ignore();
    if (isEnabled())
        m_frame.OnClose();
}
