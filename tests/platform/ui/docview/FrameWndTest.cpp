#include "platform/ui/docview/CFrameWnd.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A destroyed frame's window is deleted later, from the event loop; what
// reaches it meanwhile must not call into the frame, which may be gone.
TEST(FrameWndTest, AWindowOutlivingItsFrameAsksNothingOfIt)
{
    CTempHome home;
    CQtTestApp::Ensure();
    auto frame = std::make_unique<CFrameWnd>();
    ASSERT_TRUE(frame->Create(WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0));
    QPointer<QWidget> window = frame->GetWidget();
    ASSERT_TRUE(frame->DestroyWindow());
    frame.reset();
    ASSERT_FALSE(window.isNull());

    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &activation);
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
