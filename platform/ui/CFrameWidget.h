#pragma once

#include <QMainWindow>

class CFrameWnd;

// The Qt window of a CFrameWnd: closing it asks the frame, which decides.
class CFrameWidget : public QMainWindow {
public:
    CFrameWidget(CFrameWnd& frame, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CFrameWnd& m_frame;
};
