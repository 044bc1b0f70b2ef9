/*
 * Checks that PrintAbortProc lets waiting Qt events through and answers true until a quit event
 * arrives or g_bCancelPrinting is set.
 */
#include "printing/PrintAbortProc.h"
#include "tests/support/CQtTestApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(PrintAbortProcTest, GoesOnUntilCancelOrQuit)
{
    CQtTestApp::Ensure();
    g_bCancelPrinting = false;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_TRUE(PrintAbortProc(nullptr, 0));
    EXPECT_TRUE(handled) << "waiting events are handled";

    // The application is asked to quit while the job lets events through.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    EXPECT_FALSE(PrintAbortProc(nullptr, 0));

    g_bCancelPrinting = true;
    EXPECT_FALSE(PrintAbortProc(nullptr, 0));
    // The earlier quit request is not remembered: with the flag cleared, the answer is true again.
    g_bCancelPrinting = false;
    EXPECT_TRUE(PrintAbortProc(nullptr, 0));
}

} // namespace
