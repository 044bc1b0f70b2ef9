/*
 * Works out the configuration folder from three environment variables and keeps the answer per
 * thread. Both path getters go through Paths(), which rebuilds the folder and the profile path
 * together when a variable differs from what it saw last. The references they return point into
 * that cache, so a later call on the same thread may change what they refer to.
 */
#include "platform/core/CConfigFolder.h"

#include <cstdlib>
#include <string>

namespace {

// The folders as the environment named them when they were last worked out.
struct ConfigPaths {
    std::string folvaneHome;
    std::string xdgConfigHome;
    std::string home;
    bool known = false;
    std::filesystem::path directory;
    std::filesystem::path systemProfile;
};

bool Same(const std::string& seen, const char* value)
{
    // An unset variable counts as an empty one.
    return seen == (value ? value : "");
}

const ConfigPaths& Paths()
{
    thread_local ConfigPaths paths;
    const char* folvaneHome = std::getenv("FOLVANE_HOME");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Without the known flag, a first call with all three variables unset would match the empty
    // strings and return empty paths.
    if (paths.known && Same(paths.folvaneHome, folvaneHome) && Same(paths.xdgConfigHome, xdg) && Same(paths.home, home))
        return paths;
    paths.folvaneHome = folvaneHome ? folvaneHome : "";
    paths.xdgConfigHome = xdg ? xdg : "";
    paths.home = home ? home : "";
    if (!paths.folvaneHome.empty())
        paths.directory = paths.folvaneHome;
    else if (!paths.xdgConfigHome.empty())
        paths.directory = std::filesystem::path(paths.xdgConfigHome) / "folvane";
    else
        paths.directory = std::filesystem::path(paths.home.empty() ? "." : paths.home) / ".config" / "folvane";
    paths.systemProfile = paths.directory / "win.ini";
    paths.known = true;
    return paths;
}

} // namespace

const std::filesystem::path& CConfigFolder::Directory()
{
    return Paths().directory;
}

const std::filesystem::path& CConfigFolder::SystemProfilePath()
{
    return Paths().systemProfile;
}

std::filesystem::path CConfigFolder::ResolvePrivateProfile(const std::filesystem::path& fileName)
{
    return fileName.has_parent_path() ? fileName : Directory() / fileName;
}
