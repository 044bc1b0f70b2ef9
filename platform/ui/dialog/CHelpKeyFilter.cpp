/*
 * Turns a press of F1 without modifiers into a help request and swallows it; other events go on to
 * the watched object.
 */
#include "platform/ui/dialog/CHelpKeyFilter.h"

#include "platform/ui/window/CHelpRequest.h"

#include <QKeyEvent>

bool CHelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            CHelpRequest::Send();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
