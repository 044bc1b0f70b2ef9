#pragma once

#include <QObject>

#include <functional>

// Runs an idle step when the event queue has emptied, runs it again while it
// asks for more (after whatever events came meanwhile), and once it says no,
// not again until the next event arrives. It waits on the event queue like
// any Qt program: no timer, and while the step asks for more it gives the
// processor up between calls. While a modal window runs its own loop the
// step is not run.
class CIdleDriver : public QObject {
public:
    explicit CIdleDriver(std::function<bool(long)> onIdle);
    ~CIdleDriver() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    static bool InModalLoop();
    void OnAboutToBlock();

    std::function<bool(long)> m_onIdle;
    long m_lCount = 0;
    bool m_bArmed = true;
    bool m_bPosted = false;
    bool m_bAskedMore = false;
};
