/*
 * Gives a reader a file's bytes from a mapping, or from m_copy when mapping is not possible. Open
 * publishes the mapping's range and message in file-wide atomics and installs OnBusError for
 * SIGBUS; Release takes both back. That state exists once per process, so two objects must not
 * hold mappings at the same time.
 */
#include "platform/core/CMappedFile.h"

#include "platform/core/CFileAccess.h"

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What the fault handler needs, set before a mapping is read and cleared
// after: it may run at any point of a read.
std::atomic<const std::uint8_t*> g_begin{nullptr};
std::atomic<std::size_t> g_length{0};
std::atomic<const char*> g_message{nullptr};
std::atomic<std::size_t> g_messageLength{0};
struct sigaction g_previous {};

// Calls only functions allowed in a signal handler. For a foreign fault it restores the previous
// action and returns, so the access is repeated and meets that action.
void OnBusError(int signal, siginfo_t* info, void*)
{
    const auto* at = static_cast<const std::uint8_t*>(info->si_addr);
    const std::uint8_t* begin = g_begin.load();
    if (begin && at >= begin && at < begin + g_length.load()) {
        const char* message = g_message.load();
        std::size_t left = g_messageLength.load();
        while (left > 0) {
            const ssize_t n = ::write(STDERR_FILENO, message, left);
            if (n <= 0)
                break;
            message += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(1);
    }
    // Not a mapped file's: the fault is what it would have been without us.
    ::sigaction(signal, &g_previous, nullptr);
}

} // namespace

EFileError CMappedFile::Open(const std::filesystem::path& path, std::string cutShort)
{
    Release();
    int fd = -1;
    struct stat st {};
    if (EFileError error = CFileAccess::OpenToRead(path, fd, st); error != EFileError::none)
        return error;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    void* bytes = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (bytes == MAP_FAILED)
        return CFileAccess::ReadAll(path, m_copy);
    m_pBytes = static_cast<const std::uint8_t*>(bytes);
    m_nSize = size;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded up to whole pages: 5000 bytes with 4096-byte pages give 8192.
    m_nMapped = (size + page - 1) / page * page;
    m_strCutShort = std::move(cutShort);
    // The handler reads this string's own buffer, so m_strCutShort must stay unchanged while the
    // file is mapped.
    g_message = m_strCutShort.c_str();
    g_messageLength = m_strCutShort.size();
    g_length = m_nMapped;
    g_begin = m_pBytes;
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &g_previous);
    return EFileError::none;
}

CMappedFile::~CMappedFile()
{
    Release();
}

void CMappedFile::Release()
{
    m_copy.clear();
    // Without a mapping no handler was installed, so g_previous must not be put back.
    if (!m_pBytes)
        return;
    ::sigaction(SIGBUS, &g_previous, nullptr);
    g_begin = nullptr;
    ::munmap(const_cast<std::uint8_t*>(m_pBytes), m_nMapped);
    m_pBytes = nullptr;
    m_nSize = 0;
}
