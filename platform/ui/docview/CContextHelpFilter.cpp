/*
 * Watches the events of a frame's window and menus and turns some of them into calls of the
 * application's WinHelp. A handled event is swallowed even when there is no application object;
 * the rest pass on untouched. The context-help mode itself is kept by the frame, which is asked
 * anew at each event.
 */
#include "platform/ui/docview/CContextHelpFilter.h"

#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

CContextHelpFilter::CContextHelpFilter(CFrameWnd& frame)
    : m_frame(frame)
{
}

bool CContextHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    CWinApp* app = CWinApp::GetApp();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && key == Qt::Key_F1) {
            // Read while the menu is still open. With no hovered action, or one without a number,
            // the id is 0 and the frame's own topic is shown instead.
            const unsigned id = menu->activeAction() ? menu->activeAction()->data().toUInt() : 0;
            menu->close();
            if (app)
                app->WinHelp(id ? HID_BASE_COMMAND + id : m_frame.GetHelpContext(), HELP_CONTEXT);
            return true;
        }
        if (m_frame.IsInContextHelpMode() && key == Qt::Key_Escape) {
            m_frame.LeaveContextHelpMode();
            return true;
        }
    }
    if (m_frame.IsInContextHelpMode() && event->type() == QEvent::MouseButtonPress) {
        // Menus open as usual; choosing a command there shows its help.
        if (qobject_cast<QMenuBar*>(watched) || qobject_cast<QMenu*>(watched))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Clicks in other top-level windows keep their normal effect and leave the mode on.
        if (!widget || widget->window() != m_frame.GetWidget())
            return false;
        m_frame.LeaveContextHelpMode();
        if (app)
            app->WinHelp(m_frame.GetHelpContext(), HELP_CONTEXT);
        return true;
    }
    return false;
}
