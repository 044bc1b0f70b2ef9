#pragma once

#include <QObject>

class CFrameWnd;

// Help keys and clicks of a frame: F1 in an open menu asks for the hovered
// command's topic; in context-help mode a click on the window asks for the
// window's topic and Escape leaves the mode.
class CContextHelpFilter : public QObject {
public:
    explicit CContextHelpFilter(CFrameWnd& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFrameWnd& m_frame;
};
