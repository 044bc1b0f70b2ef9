/*
 * Carries SIGTERM, SIGHUP and SIGINT from signal context to the event loop. The constructor opens
 * a pipe, sets a notifier on its read end and only then installs the handlers; OnSignal writes a
 * byte at one end, and OnReadable takes it out at the other and passes it to the callback. The
 * pipe and the saved actions are shared by the whole process.
 */
#include "platform/ui/window/CTerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};
struct sigaction g_previous[std::size(kSignals)] {};

extern "C" void OnSignal(int signal)
{
    // Only what a signal handler may do: one write, errno kept.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

CTerminationSignals::CTerminationSignals(std::function<void(int)> onSignal)
    : m_onSignal(std::move(onSignal))
{
    // Non-blocking ends let a write to a full pipe fail at once instead of stalling the handler.
    // Without a pipe the signals keep their earlier actions.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // One ignored from the start stays so: nohup, or a shell's background
    // job, asked for the program to outlive it.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (sigaction(kSignals[i], nullptr, &g_previous[i]) == 0 && g_previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
}

CTerminationSignals::~CTerminationSignals()
{
    // No notifier means the constructor stopped before it touched a signal, so there is nothing to
    // restore.
    if (!m_pNotifier)
        return;
    // The old actions return before the pipe closes, so that no handler writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    m_pNotifier.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CTerminationSignals::OnReadable()
{
    unsigned char number = 0;
    // One byte per activation; the notifier fires again while more are waiting. SIGTERM arrives as
    // 15.
    if (::read(g_pipe[0], &number, 1) == 1)
        m_onSignal(number);
}
