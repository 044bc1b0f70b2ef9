/*
 * Runs a CUPS server in a temporary folder and asks it about its jobs through the CUPS client
 * library. The constructor makes the folder and sets the environment, so Get must be called before
 * anything else in the process speaks to CUPS. Start and Stop hand the folder to a shell script,
 * and m_bRunning makes repeated calls harmless.
 */
#include "tests/support/CPrivateCupsServer.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

int CountJobsOf(int which)
{
    cups_job_t* jobs = nullptr;
    // The null name and the 0 ask for the jobs of all printers and all users; the list is needed
    // just for its length.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, which);
    cupsFreeJobs(count, jobs);
    return count;
}

void RunServerScript(const char* command, const std::filesystem::path& dir)
{
    const std::string line = std::string(FOLVANE_CUPS_SERVER_SCRIPT) + " " + command + " '" + dir.string() + "' >/dev/null";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error(std::string("the private CUPS server did not ") + command);
}

} // namespace

CPrivateCupsServer& CPrivateCupsServer::Get()
{
    // Made on the first call and destroyed at normal exit, which is when a server still running is
    // stopped.
    static CPrivateCupsServer server;
    return server;
}

CPrivateCupsServer::CPrivateCupsServer()
{
    // Short: the server's socket path must fit a socket address.
    std::string pattern = "/tmp/fvcups.XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the CUPS server");
    m_dir = pattern;
    ::setenv("CUPS_SERVER", (m_dir / "cups.sock").c_str(), 1);
    // The client settings and printer options are the server's, not the
    // system's.
    ::setenv("CUPS_SERVERROOT", m_dir.c_str(), 1);
}

CPrivateCupsServer::~CPrivateCupsServer()
{
    Stop();
    std::error_code error;
    std::filesystem::remove_all(m_dir, error);
}

void CPrivateCupsServer::Start()
{
    if (m_bRunning)
        return;
    RunServerScript("start", m_dir);
    // Set after the script has succeeded: a failed start throws and leaves the flag false, so
    // Start can be tried again.
    m_bRunning = true;
}

void CPrivateCupsServer::Stop()
{
    if (!m_bRunning)
        return;
    RunServerScript("stop", m_dir);
    m_bRunning = false;
}

std::filesystem::path CPrivateCupsServer::OutputOf(const std::string& queue) const
{
    return m_dir / (queue + ".pdf");
}

bool CPrivateCupsServer::WaitForJobs() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (CountJobsOf(CUPS_WHICHJOBS_ACTIVE) > 0) {
        // Checked after a count above zero, so jobs found finished after the deadline still give
        // true.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void CPrivateCupsServer::SetClientOptions(const std::string& lines) const
{
    std::ofstream(m_dir / "lpoptions") << lines;
}

int CPrivateCupsServer::CountJobs() const
{
    return CountJobsOf(CUPS_WHICHJOBS_ALL);
}
