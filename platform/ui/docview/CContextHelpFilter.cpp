/*
 * Turns F1 in a menu, and clicks or Escape in help mode, into help requests for the frame. Enter
 * and Leave pair the override cursor with the application-wide filter, and m_bOn keeps a repeated
 * call from stacking either.
 */
#include "platform/ui/docview/CContextHelpFilter.h"

#include "platform/ui/window/CWnd.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

CContextHelpFilter::CContextHelpFilter(CWnd& frame, std::function<void(unsigned long)> showHelp)
    : m_frame(frame)
    , m_showHelp(std::move(showHelp))
{
}

void CContextHelpFilter::Enter()
{
    if (m_bOn)
        return;
    m_bOn = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

void CContextHelpFilter::Leave()
{
    if (!m_bOn)
        return;
    m_bOn = false;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
}

bool CContextHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Works with the mode off too, since CFrameWnd::BuildMenu installs this filter on each
        // popup.
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && key == Qt::Key_F1) {
            // No highlighted item, or one without an id, gives 0 and falls back to the frame's
            // topic.
            const unsigned id = menu->activeAction() ? menu->activeAction()->data().toUInt() : 0;
            menu->close();
            m_showHelp(id ? HID_BASE_COMMAND + id : m_frame.GetHelpContext());
            return true;
        }
        if (m_bOn && key == Qt::Key_Escape) {
            Leave();
            return true;
        }
    }
    if (m_bOn && event->type() == QEvent::MouseButtonPress) {
        // Menus open as usual; choosing a command there shows its help.
        if (qobject_cast<QMenuBar*>(watched) || qobject_cast<QMenu*>(watched))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Clicks in other top-level windows pass through and the mode stays on.
        if (!widget || widget->window() != m_frame.GetWidget())
            return false;
        Leave();
        m_showHelp(m_frame.GetHelpContext());
        return true;
    }
    return false;
}
