#include "platform/ui/window/CIdleDriver.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace {

const QEvent::Type kIdleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

CIdleDriver::CIdleDriver(std::function<bool(long)> onIdle)
    : m_onIdle(std::move(onIdle))
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { OnAboutToBlock(); });
}

CIdleDriver::~CIdleDriver()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool CIdleDriver::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != kIdleEvent)
        m_bArmed = true;
    return false;
}

bool CIdleDriver::InModalLoop()
{
    // A modal window's own loop is no idle time of the program: the step
    // waits until the window has closed.
    return QApplication::activeModalWidget() != nullptr;
}

void CIdleDriver::OnAboutToBlock()
{
    if (!m_bArmed || m_bPosted || InModalLoop())
        return;
    // The step asked again and nothing else is waiting: let other programs
    // run for a moment rather than spin.
    if (m_bAskedMore)
        QThread::msleep(1);
    m_bPosted = true;
    // Low priority: events that arrive meanwhile are handled first.
    QCoreApplication::postEvent(this, new QEvent(kIdleEvent), Qt::LowEventPriority);
}

void CIdleDriver::customEvent(QEvent* event)
{
    if (event->type() != kIdleEvent)
        return;
    m_bPosted = false;
    if (InModalLoop())
        return;
    m_bArmed = false;
    m_bAskedMore = m_onIdle(m_lCount++);
    if (m_bAskedMore)
        m_bArmed = true;
    else
        m_lCount = 0;
}
