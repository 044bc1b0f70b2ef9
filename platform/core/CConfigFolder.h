#pragma once

#include <filesystem>

// The folder that holds the program's configuration: the system profile
// win.ini, the program's own profile and the registry file.
class CConfigFolder {
public:
    // $FOLVANE_HOME, else $XDG_CONFIG_HOME/folvane, else ~/.config/folvane.
    // Worked out again only when one of those variables has changed.
    static const std::filesystem::path& Directory();
    static const std::filesystem::path& SystemProfilePath();
    // A bare file name lies in the configuration folder.
    static std::filesystem::path ResolvePrivateProfile(const std::filesystem::path& fileName);
};
