/*
 * Keeps one Qt widget per window and maps the window calls onto it. Create gets the widget from
 * the virtual CreateWidget, settles which widget is the client area, attaches the event bridge and
 * then applies place, enabled state and visibility. Position, focus and text go to the outer
 * widget, painting to the client widget. The widget and bridge pointers are cleared together
 * whichever way the window ends, so a null widget means no window, and calls made then do nothing
 * or return an empty or false result.
 */
#include "platform/ui/window/CWnd.h"

#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/CWndEventBridge.h"

#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

// The bridge is a child of the widget, so the pointer lives as long as the widget.
constexpr const char* kBridgeProperty = "folvaneBridge";

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (!m_pWidget)
        return;
    m_pBridge->Detach();
    QWidget* widget = m_pWidget;
    // Cleared before the delete, so that code reached while the widget is torn down finds no
    // window. OnDestroy and PostNcDestroy are not called from here: a derived class's overrides
    // are already out of reach in a base destructor.
    m_pWidget = m_pClient = nullptr;
    m_pBridge = nullptr;
    delete widget;
}

bool CWnd::Create(unsigned long dwStyle, const CRect& rect, CWnd* pParentWnd, unsigned nID)
{
    if (m_pWidget)
        return false;
    m_pParent = pParentWnd;
    m_nID = nID;
    QWidget* parentWidget = pParentWnd ? pParentWnd->GetClientWidget() : nullptr;
    // WS_CHILD without a parent that has a widget still gives a top-level window.
    const bool child = (dwStyle & WS_CHILD) && parentWidget;
    m_pWidget = CreateWidget(child ? parentWidget : nullptr, dwStyle);
    // Qt::Window keeps the widget top-level although it has a Qt parent, which makes it owned by
    // the parent's top-level window. Changing the parent hides a widget, so visibility is set
    // later.
    if (!child && parentWidget)
        m_pWidget->setParent(parentWidget->window(), m_pWidget->windowFlags() | Qt::Window);
    // CreateWidget may have named an inner widget through SetClientWidget; that choice stands.
    if (!m_pClient)
        m_pClient = m_pWidget;
    m_pBridge = new CWndEventBridge(this);
    m_pBridge->Watch();
    m_pWidget->setProperty(kBridgeProperty, QVariant::fromValue(static_cast<void*>(m_pBridge)));
    if (!rect.IsRectEmpty())
        m_pWidget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_pWidget->setEnabled(!(dwStyle & WS_DISABLED));
    // A child that is not hidden explicitly would appear with its parent.
    m_pWidget->setVisible((dwStyle & WS_VISIBLE) != 0);
    return true;
}

QWidget* CWnd::CreateWidget(QWidget* parent, unsigned long dwStyle)
{
    auto makeClient = [](QWidget* owner) {
        auto* client = new QWidget(owner);
        client->setAutoFillBackground(true);
        client->setBackgroundRole(QPalette::Base);
        return client;
    };
    if (!(dwStyle & WS_BORDER))
        return makeClient(parent);
    auto* frame = new QFrame(parent);
    SetUpBorder(frame);
    auto* layout = new QVBoxLayout(frame);
    // No margins, so the client area fills the frame right up to its border.
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* client = makeClient(frame);
    layout->addWidget(client);
    SetClientWidget(client);
    return frame;
}

void CWnd::SetUpBorder(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    // Styles draw a plain frame in the text colour or the window-text colour.
    QPalette palette = frame->palette();
    // The disabled colours are copied from the active ones, or the border would turn grey with the
    // window.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    frame->setPalette(palette);
}

bool CWnd::DestroyWindow()
{
    if (!m_pWidget)
        return false;
    // Runs while the widget still exists, so an override can still read its text or position.
    OnDestroy();
    m_pBridge->Detach();
    QWidget* widget = m_pWidget;
    m_pWidget = m_pClient = nullptr;
    m_pBridge = nullptr;
    // An owned window that goes while it is active hands the keys back to
    // its owner.
    QWidget* owner = widget->isWindow() && widget->isActiveWindow() && widget->parentWidget()
                         ? widget->parentWidget()->window()
                         : nullptr;
    // The owner was worked out above because a hidden window no longer counts as active.
    widget->hide();
    if (owner && owner->isVisible())
        owner->activateWindow();
    widget->deleteLater();
    // Comes last because an override may delete this object; no member may be touched after it.
    PostNcDestroy();
    return true;
}

void CWnd::ReleaseWidget()
{
    // Qt is already deleting the widget on this path, so the pointers are only dropped, never used
    // or deleted.
    m_pWidget = m_pClient = nullptr;
    m_pBridge = nullptr;
    PostNcDestroy();
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // The property sits on the outer widget only, so the inner client widget of a bordered window
    // gives null. A widget without the property gives null too.
    auto* bridge = static_cast<CWndEventBridge*>(widget->property(kBridgeProperty).value<void*>());
    return bridge ? bridge->GetWnd() : nullptr;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint)
{
    if (!m_pWidget)
        return;
    m_pWidget->setGeometry(x, y, nWidth, nHeight);
    if (bRepaint)
        m_pWidget->update();
}

void CWnd::MoveWindow(const CRect& rect, bool bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

CRect CWnd::GetWindowRect() const
{
    if (!m_pWidget)
        return {};
    const QRect r = m_pWidget->geometry();
    // The right and bottom edges lie one past the last pixel, whereas QRect::right() is the last
    // pixel itself: left 10 and width 100 give 110, not 109.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

CRect CWnd::GetClientRect() const
{
    if (!m_pClient)
        return {};
    return {0, 0, m_pClient->width(), m_pClient->height()};
}

void CWnd::Invalidate()
{
    if (m_pClient)
        m_pClient->update();
}

void CWnd::InvalidateRect(const CRect* pRect)
{
    if (!pRect) {
        Invalidate();
        return;
    }
    // An empty rectangle marks nothing, unlike a null pointer, which marks everything.
    if (m_pClient && !pRect->IsRectEmpty())
        m_pClient->update(pRect->left, pRect->top, pRect->Width(), pRect->Height());
}

void CWnd::UpdateWindow()
{
    // Qt collects marked areas in one update request to the top-level window.
    if (m_pClient)
        QCoreApplication::sendPostedEvents(m_pClient->window(), QEvent::UpdateRequest);
}

void CWnd::SetFocus()
{
    if (!m_pWidget)
        return;
    // Focus in another top-level window activates that window and brings it
    // to the top, as the keys go there now.
    QWidget* top = m_pWidget->window();
    // A hidden window is not raised or activated; it only has its focus widget set for when it is
    // shown.
    if (top->isVisible() && !top->isActiveWindow()) {
        top->raise();
        top->activateWindow();
    }
    m_pWidget->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const
{
    return m_pWidget && m_pWidget->hasFocus();
}

bool CWnd::EnableWindow(bool bEnable)
{
    if (!m_pWidget)
        return false;
    // isEnabled also counts disabled parents, so a window can report itself disabled without
    // having been disabled directly.
    const bool wasDisabled = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const
{
    return m_pWidget && m_pWidget->isEnabled();
}

bool CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return false;
    const bool wasVisible = m_pWidget->isVisible();
    // Every command but SW_HIDE simply shows the window; SW_SHOW and SW_SHOWNORMAL do the same
    // here.
    m_pWidget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

bool CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

void CWnd::SetWindowText(const std::string& text)
{
    if (!m_pWidget)
        return;
    const QString qtext = CQtText::ToQString(text);
    // Widgets with a text property, such as buttons and labels, take the text there; others take
    // it as their window title. GetWindowText makes the same test, so both use the same place.
    if (m_pWidget->metaObject()->indexOfProperty("text") >= 0)
        m_pWidget->setProperty("text", qtext);
    else
        m_pWidget->setWindowTitle(qtext);
}

std::string CWnd::GetWindowText() const
{
    if (!m_pWidget)
        return {};
    if (m_pWidget->metaObject()->indexOfProperty("text") >= 0)
        return CQtText::FromQString(m_pWidget->property("text").toString());
    return CQtText::FromQString(m_pWidget->windowTitle());
}

void CWnd::Default()
{
    // After DestroyWindow the bridge is gone, so a routine that destroyed its window may still
    // call its base version.
    if (m_pBridge)
        m_pBridge->SetDefault();
}

void CWnd::OnSize(unsigned, int, int) {}

void CWnd::OnKeyDown(unsigned, unsigned, unsigned)
{
    Default();
}

void CWnd::OnLButtonDown(unsigned, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(unsigned, CPoint)
{
    Default();
}

void CWnd::OnSetFocus() {}

void CWnd::OnKillFocus() {}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnDestroy() {}

void CWnd::PostNcDestroy() {}
