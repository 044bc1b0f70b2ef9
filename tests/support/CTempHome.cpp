/*
 * Makes two temporary folders, points four environment variables at them and restores the old
 * values at the end. The variables belong to the whole process, so overlapping objects must be
 * destroyed in reverse order. Files written through WriteFile get a time stamp later than that of
 * the write before.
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
    // When the clock reads the same for two writes, the second is stamped one millisecond after
    // the first. Since last is static, this holds across files and objects too.
    if (now <= last)
        now = last + std::chrono::milliseconds(1);
    last = now;
    std::filesystem::last_write_time(path, now);
}

} // namespace

CTempHome::CTempHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "folvane-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the folder's name can be taken only
    // after the call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
    std::string user = (std::filesystem::temp_directory_path() / "folvane-user-XXXXXX").string();
    if (!::mkdtemp(user.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_user = user;
    const std::pair<const char*, std::filesystem::path> kFolders[] = {{"FOLVANE_HOME", m_path},
                                                                      {"XDG_STATE_HOME", m_user / "state"},
                                                                      {"XDG_DATA_HOME", m_user / "data"},
                                                                      {"XDG_RUNTIME_DIR", m_user / "runtime"}};
    for (const auto& [name, folder] : kFolders) {
        // An unset variable is kept as nullopt rather than as an empty string, which lets the
        // destructor unset it again.
        const char* previous = std::getenv(name);
        m_previous.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        ::setenv(name, folder.c_str(), 1);
    }
    std::filesystem::create_directory(m_user / "runtime");
    std::filesystem::permissions(m_user / "runtime", std::filesystem::perms::owner_all);
}

CTempHome::~CTempHome()
{
    for (const auto& [name, previous] : m_previous) {
        if (previous)
            ::setenv(name.c_str(), previous->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::remove_all(m_user, ec);
}

void CTempHome::SetIntl(const std::string& lines) const
{
    WriteFile("win.ini", "[intl]\n" + lines + "\n");
}

void CTempHome::WriteFile(const std::string& name, const std::string& text) const
{
    const auto path = m_path / name;
    {
        // The block closes the stream before Touch runs, since a later flush would move the time
        // stamp again.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Touch(path);
}
