#pragma once

#include <QMainWindow>

class CFrameWnd;

// The Qt window of a CFrameWnd: closing it asks the frame, which decides.
// Whenever the window is active and enabled with no focus inside (it came
// back from a dialog, or from being disabled), the keys go to the active view.
class CFrameWidget : public QMainWindow {
public:
    CFrameWidget(CFrameWnd& frame, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CFrameWnd& m_frame;
};
