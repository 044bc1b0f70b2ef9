#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Profile files in the configuration folder: the system profile win.ini, whose
// [intl] section holds the regional settings, and the program's own profile.
// Files are UTF-8 on disk; values reach the program as Windows-1252 text,
// except through the Native calls, which keep paths as the system spells them.
// Every call reads the file as it is now (a parsed copy is kept while the file
// on disk does not change).
class CProfile {
public:
    // A bare file name of the calls below lies in the configuration folder
    // (CConfigFolder).
    static std::string GetProfileString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue, std::size_t maxChars = 255);
    static int GetProfileInt(std::string_view section, std::string_view key, int defaultValue);
    static bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    static bool SystemProfileHasSection(std::string_view section);

    static std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                               std::string_view defaultValue, const std::filesystem::path& file,
                                               std::size_t maxChars = 255);
    static int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                                    const std::filesystem::path& file);
    static bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                          const std::filesystem::path& file);

    static std::string GetPrivateProfileNative(std::string_view section, std::string_view key,
                                               const std::filesystem::path& file);
    static bool WritePrivateProfileNative(std::string_view section, std::string_view key, std::string_view utf8Value,
                                          const std::filesystem::path& file);
};
