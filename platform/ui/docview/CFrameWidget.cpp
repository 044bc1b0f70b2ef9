#include "platform/ui/docview/CFrameWidget.h"

#include "platform/ui/window/CWnd.h"

#include <QCloseEvent>

CFrameWidget::CFrameWidget(QWidget* parent, std::function<void()> onClose, std::function<CWnd*()> activeView)
    : QMainWindow(parent)
    , m_onClose(std::move(onClose))
    , m_activeView(std::move(activeView))
{
}

void CFrameWidget::Detach()
{
    m_onClose = nullptr;
    m_activeView = nullptr;
}

void CFrameWidget::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::EnabledChange)
        return;
    if (m_activeView && isActiveWindow() && isEnabled() && !focusWidget())
        if (CWnd* view = m_activeView())
            view->SetFocus();
}

void CFrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame destroys the window itself once the document may close. A
    // disabled frame takes no input, its close button included: a print job
    // is using its document.
    event->ignore();
    if (m_onClose && isEnabled())
        m_onClose();
}
