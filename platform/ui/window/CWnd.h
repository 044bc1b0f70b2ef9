#pragma once

#include "platform/ui/window/CCmdTarget.h"
#include "platform/ui/gfx/CPoint.h"
#include "platform/ui/gfx/CRect.h"

#include <string>

class QFrame;
class QWidget;
class CWndEventBridge;

// Style bits of Create, with the values the program's resources use.
constexpr unsigned long WS_CHILD = 0x40000000UL;
constexpr unsigned long WS_VISIBLE = 0x10000000UL;
constexpr unsigned long WS_DISABLED = 0x08000000UL;
constexpr unsigned long WS_BORDER = 0x00800000UL;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// OnSize types.
constexpr unsigned SIZE_RESTORED = 0;

// Key flags of the mouse routines.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

// A window: a command target that owns one Qt widget and turns the widget's
// events into the virtual message routines below.
//
// Life: the constructor makes no widget; Create makes it through the virtual
// CreateWidget, so a derived class chooses the kind of widget (a scroll area,
// a button, a dialog). The widget is deleted with the CWnd. A widget that Qt
// deletes first (its parent went) leaves the CWnd without a window, and
// PostNcDestroy runs; a derived class that lives on the heap may delete
// itself there.
//
// Coordinates are 32-bit pixels. The client area is the part of the widget
// the window paints and takes the mouse in (for a scroll area: its viewport);
// client coordinates start at its top-left corner.
//
// Message routines: the base versions hand the event back to the widget's own
// handling (a button still clicks); an override that does not call the base
// version consumes the event. A routine must not delete its own CWnd; it
// calls DestroyWindow instead.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Makes the widget: a child of pParentWnd's client area when WS_CHILD is
    // set and a parent is given, else a top-level window (owned by the parent
    // when one is given). rect is in the parent's client coordinates (screen
    // coordinates for a top-level window); an empty rect leaves the size to
    // the widget. Returns false when the window exists already.
    bool Create(unsigned long dwStyle, const CRect& rect, CWnd* pParentWnd, unsigned nID);
    // Hides and releases the widget now; Qt deletes it once the event that is
    // being handled has returned. OnDestroy and PostNcDestroy run before this
    // returns.
    bool DestroyWindow();
    bool IsWindow() const { return m_pWidget != nullptr; }

    // The outer widget (null before Create and after DestroyWindow).
    QWidget* GetWidget() const { return m_pWidget; }
    // The widget of the client area; the outer widget unless the kind sets another.
    QWidget* GetClientWidget() const { return m_pClient; }
    // The CWnd that owns a widget made by Create, or null.
    static CWnd* FromWidget(const QWidget* widget);

    CWnd* GetParent() const { return m_pParent; }
    unsigned GetDlgCtrlID() const { return m_nID; }

    // x, y in the parent's client coordinates; width and height of the whole window.
    void MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint = true);
    void MoveWindow(const CRect& rect, bool bRepaint = true);
    // The whole window in the parent's client coordinates (screen coordinates
    // for a top-level window).
    CRect GetWindowRect() const;
    // Always at 0, 0: width and height of the client area.
    CRect GetClientRect() const;

    // Marks the client area, or part of it (client coordinates; null for all),
    // for painting. Qt always erases: a marked area is filled with the
    // window's background colour before OnPaint draws on it.
    void Invalidate();
    void InvalidateRect(const CRect* pRect);
    // Paints what is marked, now, before returning.
    void UpdateWindow();

    void SetFocus();
    bool HasFocus() const;
    // Returns whether the window was disabled before.
    bool EnableWindow(bool bEnable = true);
    bool IsWindowEnabled() const;
    // Returns whether the window was visible before.
    bool ShowWindow(int nCmdShow);
    bool IsWindowVisible() const;

    // The window's help topic (a help context); 0 for none of its own.
    virtual unsigned GetHelpContext() const { return 0; }

    // The window's caption, or a control's text, in Windows-1252.
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // The routines are public so that the event bridge can call them; the
    // program's code calls them only through the base versions.
    virtual void OnSize(unsigned nType, int cx, int cy);
    // nChar is a Windows virtual-key code (platform/ui/window/CVirtualKey.h); bit 14
    // of nFlags is set for an automatic repeat.
    virtual void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    // point in client coordinates; nFlags of MK_ bits.
    virtual void OnLButtonDown(unsigned nFlags, CPoint point);
    virtual void OnLButtonDblClk(unsigned nFlags, CPoint point);
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    // Runs while Qt paints the client area: a CPaintDC made here paints the
    // part of the client area that needs it. The base version lets the
    // widget paint itself.
    virtual void OnPaint();
    virtual void OnDestroy();
    virtual void PostNcDestroy();

protected:
    // Makes the widget for Create. The base version makes a plain widget
    // (framed when WS_BORDER is set) whose background is the window colour.
    virtual QWidget* CreateWidget(QWidget* parent, unsigned long dwStyle);
    // Called by CreateWidget overrides whose client area is an inner widget.
    void SetClientWidget(QWidget* client) { m_pClient = client; }
    // The thin border of WS_BORDER, drawn alike whether the window is
    // enabled or not.
    static void SetUpBorder(QFrame* frame);
    // The current event goes on to the widget's own handling.
    void Default();

private:
    friend class CWndEventBridge;
    friend class CPaintDC;
    void ReleaseWidget();

    QWidget* m_pWidget = nullptr;
    QWidget* m_pClient = nullptr;
    CWndEventBridge* m_pBridge = nullptr;
    CWnd* m_pParent = nullptr;
    unsigned m_nID = 0;
};
