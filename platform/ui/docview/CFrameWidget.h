#pragma once

#include <QMainWindow>

#include <functional>

class CWnd;

// The Qt window of a CFrameWnd: closing it asks the frame (onClose), which
// decides. Whenever the window is active and enabled with no focus inside (it
// came back from a dialog, or from being disabled), the keys go to the
// frame's active view.
class CFrameWidget : public QMainWindow {
public:
    CFrameWidget(QWidget* parent, std::function<void()> onClose, std::function<CWnd*()> activeView);

    // The frame goes before its window, which is deleted later and may still
    // be activated or closed meanwhile: from here on it asks nobody.
    void Detach();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> m_onClose;
    std::function<CWnd*()> m_activeView;
};
