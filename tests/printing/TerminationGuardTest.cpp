#include "printing/CTerminationGuard.h"
#include "printing/PrintAbortProc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child, as the signal ends the process once the guard has gone: what
// the job saw is written to a pipe first.
TEST(TerminationGuardTest, SigtermCancelsTheJobThenEndsTheProgram)
{
    struct Case {
        bool signalled;
        char saw;   // 'c' cancelled, 'g' going on
        bool ended; // by SIGTERM after the guard
    };
    for (const Case c : {Case{true, 'c', true}, Case{false, 'g', false}}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            {
                const CTerminationGuard guard;
                g_bCancelPrinting = false;
                if (c.signalled)
                    std::raise(SIGTERM);
                const char saw = PrintAbortProc(nullptr, 0) ? 'g' : 'c';
                (void)!::write(fds[1], &saw, 1);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        char saw = 0;
        EXPECT_EQ(::read(fds[0], &saw, 1), 1);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(saw, c.saw);
        EXPECT_EQ(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM, c.ended);
        EXPECT_EQ(WIFEXITED(status) && WEXITSTATUS(status) == 0, !c.ended);
    }
}

} // namespace
