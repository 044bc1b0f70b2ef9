/*
 * Gives a test its own home folder, named by FOLVANE_HOME for as long as the object lives. The
 * variable belongs to the whole process, so objects that overlap must end in reverse order to
 * restore it properly.
 */
#include "tests/support/CTempHome.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

// Profiles are re-read when their time stamp or size moves; keep successive
// writes in one test apart.
void Touch(const std::filesystem::path& path)
{
    static std::filesystem::file_time_type last;
    auto now = std::filesystem::file_time_type::clock::now();
    // Three writes within one clock tick at time t are stamped t, t + 1 ms and t + 2 ms.
    if (now <= last)
        now = last + std::chrono::milliseconds(1);
    last = now;
    std::filesystem::last_write_time(path, now);
}

} // namespace

CTempHome::CTempHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "folvane-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
    if (const char* previous = std::getenv("FOLVANE_HOME")) {
        m_hadPrevious = true;
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        m_previous = previous;
    }
    ::setenv("FOLVANE_HOME", m_path.c_str(), 1);
}

CTempHome::~CTempHome()
{
    if (m_hadPrevious)
        ::setenv("FOLVANE_HOME", m_previous.c_str(), 1);
    else
        ::unsetenv("FOLVANE_HOME");
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void CTempHome::SetIntl(const std::string& lines) const
{
    WriteFile("win.ini", "[intl]\n" + lines + "\n");
}

void CTempHome::WriteFile(const std::string& name, const std::string& text) const
{
    const auto path = m_path / name;
    {
        // The inner block closes the stream before Touch, since a later flush would replace the
        // time stamp set there.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Touch(path);
}
