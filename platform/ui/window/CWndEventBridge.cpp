/*
 * Filters the Qt events of a CWnd's outer and client widgets and calls the CWnd's message routines
 * for them. Client events are tried first; one left unhandled goes on to the outer handler when
 * the same widget serves as both. Key, mouse and paint routines run through Dispatch, which stops
 * the event unless the routine called SetDefault, while resize and focus events are reported and
 * then left to the widget. Watch needs the CWnd and its widgets, so it has to run before Detach.
 */
#include "platform/ui/window/CWndEventBridge.h"

#include "platform/ui/window/CAccessibleTable.h"
#include "platform/ui/window/CVirtualKey.h"
#include "platform/ui/window/CWnd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>

namespace {

// The buttons are those held once the event has happened, so a left press with Shift down gives
// MK_LBUTTON | MK_SHIFT.
unsigned MouseFlags(const QMouseEvent& event)
{
    unsigned flags = 0;
    if (event.buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event.buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

CPoint ClientPoint(const QMouseEvent& event)
{
    // Qt's position is fractional and toPoint rounds to the nearest pixel: 10.6 becomes 11.
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

CWndEventBridge::CWndEventBridge(CWnd* wnd)
    : QObject(wnd->GetWidget())
    , m_pWnd(wnd)
{
}

CWndEventBridge::~CWndEventBridge()
{
    if (m_pWnd)
        m_pWnd->ReleaseWidget();
}

void CWndEventBridge::Watch()
{
    m_pWnd->GetWidget()->installEventFilter(this);
    if (m_pWnd->GetClientWidget() != m_pWnd->GetWidget())
        m_pWnd->GetClientWidget()->installEventFilter(this);
}

// With the pointer cleared, eventFilter lets events through untouched and the destructor no longer
// calls ReleaseWidget.
void CWndEventBridge::Detach()
{
    m_pWnd = nullptr;
}

template <typename Routine>
bool CWndEventBridge::Dispatch(Routine routine)
{
    // A routine can cause another event to be filtered before it returns. The outer routine's
    // answer is kept aside, or the inner one would overwrite it.
    const bool outerDefault = m_bDefault;
    m_bDefault = false;
    routine();
    const bool handled = !m_bDefault;
    m_bDefault = outerDefault;
    return handled;
}

bool CWndEventBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pWnd)
        return false;
    // A disabled window takes no input at all; Qt hands the events to the
    // filters of a disabled widget all the same.
    if (IsInput(event->type()) && watched->isWidgetType() && !static_cast<QWidget*>(watched)->isEnabled())
        return true;
    bool handled = false;
    if (watched == m_pWnd->GetClientWidget())
        handled = OnClientEvent(event);
    // The client routine may have led to Detach, so the pointer is tested again before it is used.
    if (!handled && m_pWnd && watched == m_pWnd->GetWidget())
        handled = OnOuterEvent(event);
    return handled;
}

bool CWndEventBridge::OnOuterEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const unsigned vk = CVirtualKey::FromQtKey(key.key());
        // A key with code 0 reaches no routine and stays with the widget.
        if (vk == 0)
            return false;
        const unsigned flags = key.isAutoRepeat() ? CVirtualKey::kRepeatFlag : 0;
        const auto count = static_cast<unsigned>(key.count());
        return Dispatch([&] { m_pWnd->OnKeyDown(vk, count, flags); });
    }
    case QEvent::FocusIn:
        m_pWnd->OnSetFocus();
        CAccessibleTable::NotifyFocusIn(m_pWnd->GetWidget());
        return false;
    case QEvent::FocusOut:
        m_pWnd->OnKillFocus();
        return false;
    default:
        return false;
    }
}

bool CWndEventBridge::OnClientEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize: {
        const QSize size = static_cast<const QResizeEvent&>(*event).size();
        m_pWnd->OnSize(SIZE_RESTORED, size.width(), size.height());
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        const unsigned flags = MouseFlags(mouse);
        const CPoint point = ClientPoint(mouse);
        if (event->type() == QEvent::MouseButtonPress)
            return Dispatch([&] { m_pWnd->OnLButtonDown(flags, point); });
        return Dispatch([&] { m_pWnd->OnLButtonDblClk(flags, point); });
    }
    case QEvent::Paint: {
        // A paint can be nested in another. Restoring the earlier event keeps GetPaintEvent right
        // for the outer OnPaint, and puts back null after the outermost one, since the event does
        // not outlive its handling.
        const QPaintEvent* outer = m_pPaintEvent;
        m_pPaintEvent = static_cast<const QPaintEvent*>(event);
        const bool handled = Dispatch([&] { m_pWnd->OnPaint(); });
        m_pPaintEvent = outer;
        return handled;
    }
    default:
        return false;
    }
}
