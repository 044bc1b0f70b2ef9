#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (logout, a closed terminal, shutdown, Ctrl+C in
// the terminal) reach the program as a call from its event loop rather than
// ending it where it stands, unless they were ignored when it started: the
// handler only writes the signal's number into a pipe, and the loop reads it
// and calls onSignal, which may then do real work before the program ends.
// While the object lives; one at a time.
class CTerminationSignals {
public:
    explicit CTerminationSignals(std::function<void(int)> onSignal);
    ~CTerminationSignals();
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

private:
    void OnReadable();

    std::function<void(int)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};
