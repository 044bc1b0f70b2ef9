#pragma once

#include <QObject>

class CWnd;
class QPaintEvent;

// Watches a CWnd's widgets and turns their events into the CWnd's message
// routines. It is a child of the outer widget, so it goes with it; when it
// goes it tells the CWnd that its window is gone.
class CWndEventBridge : public QObject {
public:
    explicit CWndEventBridge(CWnd* wnd);
    ~CWndEventBridge() override;

    void Watch();
    void Detach();

    // The routine running now hands its event back to the widget.
    void SetDefault() { m_bDefault = true; }
    CWnd* GetWnd() const { return m_pWnd; }
    // The paint event being handled, for a CPaintDC; null outside painting.
    const QPaintEvent* GetPaintEvent() const { return m_pPaintEvent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Routine>
    bool Dispatch(Routine routine);
    bool OnOuterEvent(QEvent* event);
    bool OnClientEvent(QEvent* event);

    CWnd* m_pWnd;
    bool m_bDefault = false;
    const QPaintEvent* m_pPaintEvent = nullptr;
};
