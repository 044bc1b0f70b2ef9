/*
 * Checks when the idle driver calls its step function within a running Qt event loop. The step
 * receives a count and returns whether it wants another turn; after a refusal the driver rests
 * until the next event. RunFor supplies the loop and ends it by a timer.
 */
#include "platform/ui/window/CIdleDriver.h"
#include "tests/support/CQtTestApp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class IdleDriverTest : public ::testing::Test {
protected:
    void SetUp() override { CQtTestApp::Ensure(); }

    // Runs the event loop until the test's own deadline.
    static void RunFor(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(IdleDriverTest, RunsAgainWhileAskedThenWaitsForTheNextEvent)
{
    std::vector<long> counts;
    int wanted = 3;
    CIdleDriver driver([&](long count) {
        counts.push_back(count);
        // Starting from 3 this answers yes, yes, no, and stays at no for later calls.
        return --wanted > 0;
    });
    RunFor(100);
    // Three calls, counted from 0, then nothing while no event came.
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ((std::vector<long>(counts.begin(), counts.begin() + 3)), (std::vector<long>{0, 1, 2}));
    const std::size_t settled = counts.size();
    // One call beyond the three is allowed, since a stray event may wake the driver.
    EXPECT_LE(settled, 4u);
    RunFor(50);
    const std::size_t afterQuiet = counts.size();

    // One event: the step runs once more, counting from 0 again.
    QObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    RunFor(50);
    EXPECT_GT(counts.size(), afterQuiet);
    // The old size is the index of the first new call, which must start a new count.
    EXPECT_EQ(counts[afterQuiet], 0);
    EXPECT_LE(counts.size(), afterQuiet + 3);
}

TEST_F(IdleDriverTest, AModalWindowsLoopIsNoIdleTime)
{
    int calls = 0;
    int callsWhileModal = 0;
    QDialog dialog;
    CIdleDriver driver([&](long) {
        ++calls;
        if (dialog.isVisible())
            ++callsWhileModal;
        // The step wants more turns without end, so only the modal loop can be what holds it back.
        return true;
    });
    RunFor(20);
    ASSERT_GT(calls, 0);
    QTimer::singleShot(100, &dialog, &QDialog::accept);
    dialog.exec();
    EXPECT_EQ(callsWhileModal, 0);
    const int afterModal = calls;
    RunFor(20);
    // The step gets its turns again once the dialog has closed, with no need for a new driver.
    EXPECT_GT(calls, afterModal);
}

} // namespace
