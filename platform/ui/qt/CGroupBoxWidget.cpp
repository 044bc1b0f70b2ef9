#include "platform/ui/qt/CGroupBoxWidget.h"

#include <QEvent>

bool CGroupBoxWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && m_pBuddy) {
        m_pBuddy->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}
