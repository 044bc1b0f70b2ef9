#pragma once

#include <QObject>

#include <functional>

class CWnd;

// Help keys and clicks of a frame: F1 in an open menu asks for the hovered
// command's topic; in context-help mode a click on the window asks for the
// window's topic and Escape leaves the mode. The filter holds the mode:
// while it lasts, the cursor asks what to explain and the filter watches the
// whole application.
class CContextHelpFilter : public QObject {
public:
    // showHelp opens the help on a context number.
    CContextHelpFilter(CWnd& frame, std::function<void(unsigned long)> showHelp);

    void Enter();
    void Leave();
    bool IsOn() const { return m_bOn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWnd& m_frame;
    std::function<void(unsigned long)> m_showHelp;
    bool m_bOn = false;
};
