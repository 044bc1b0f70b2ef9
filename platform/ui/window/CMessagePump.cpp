/*
 * Handles waiting events from inside a long call and tells whether a quit request came by, which
 * an event filter on the application notes.
 */
#include "platform/ui/window/CMessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <utility>

namespace {

// Notes a request to quit and lets it go on to the application.
class CQuitWatch : public QObject {
public:
    bool m_bQuit = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            m_bQuit = true;
        return false;
    }
};

} // namespace

bool CMessagePump::PumpWaitingMessages()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return true;
    // Installed at the first call and left in place, so a quit that arrives between two calls is
    // noticed too.
    static CQuitWatch* watch = [app] {
        auto* w = new CQuitWatch;
        app->installEventFilter(w);
        return w;
    }();
    if (!watch->m_bQuit)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Clears the note as it is read, so one request is reported once.
    return !std::exchange(watch->m_bQuit, false);
}
