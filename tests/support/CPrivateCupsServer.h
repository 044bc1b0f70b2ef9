#pragma once

#include <filesystem>
#include <string>

// A CUPS server of the test's own (tests/e2e/print-cups-server.sh) with the
// PDF-writing queues FolvanePDF (the default) and FolvaneDraft. CUPS_SERVER
// points this process at it, and CUPS_SERVERROOT at its client settings,
// from the first Start on: CUPS remembers the server a process first spoke
// to, so one process has one server folder, which Stop and Start keep.
class CPrivateCupsServer {
public:
    static CPrivateCupsServer& Get();

    void Start();
    void Stop();

    // The file a queue writes each job to.
    std::filesystem::path OutputOf(const std::string& queue) const;
    // Waits until the server has finished every job; false after 30 seconds.
    bool WaitForJobs() const;
    // Jobs the server has seen since it started, finished or not.
    int CountJobs() const;
    // The printer options its clients read (lpoptions lines, as
    // "Dest FolvanePDF PageSize=A4"); the server's start clears them.
    void SetClientOptions(const std::string& lines) const;

private:
    CPrivateCupsServer();
    ~CPrivateCupsServer();

    std::filesystem::path m_dir;
    bool m_bRunning = false;
};
