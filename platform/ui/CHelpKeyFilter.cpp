/*
 * Sends a plain F1 press to the application's OnHelp and consumes it, even without an application
 * object; F1 with a modifier passes through.
 */
#include "platform/ui/CHelpKeyFilter.h"

#include "platform/ui/CWinApp.h"

#include <QKeyEvent>

bool CHelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            if (CWinApp* app = CWinApp::GetApp())
                app->OnHelp();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
