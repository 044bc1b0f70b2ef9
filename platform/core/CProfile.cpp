/*
 * Reads and writes single settings in profile files, keeping no state of its own. Reads of the
 * system profile go through CProfileMoment, so an open moment serves them from one version;
 * private profiles are resolved to a path and looked at afresh on each call. Writes end in one
 * helper that parses the file, sets one key and replaces the whole file atomically. Values are
 * converted between Windows-1252 and UTF-8 on the way, except in the Native calls.
 */
#include "platform/core/CProfile.h"

#include "platform/core/CConfigFolder.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CIniFile.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CProfileSnapshot.h"
#include "platform/core/CWindows1252.h"


namespace {

bool Write(const std::filesystem::path& path, std::string_view section, std::string_view key, std::string_view utf8)
{
    // The error needs no check of its own: without the folder the write below fails and the result
    // is false.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A profile that is there but may not be read (not a regular file, too
    // large) is never replaced.
    const std::optional<std::string> old = CIniFile::ReadFile(path);
    if (!old)
        return false;
    CIniFile ini = CIniFile::Parse(*old);
    ini.Set(section, key, utf8);
    // Kept in a named string because the span below points into it until the write returns.
    std::string text = ini.Text();
    auto result = CFileAccess::WriteAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return result.error == EFileError::none;
}

} // namespace

std::string CProfile::GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                       std::size_t maxChars)
{
    return CProfileMoment::System().GetString(section, key, defaultValue, maxChars);
}

int CProfile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue)
{
    return CProfileMoment::System().GetInt(section, key, defaultValue);
}

bool CProfile::WriteProfileString(std::string_view section, std::string_view key, std::string_view value)
{
    // The next read within an open moment then takes the file anew; were the snapshot kept, it
    // would go on giving the old value.
    CProfileMoment::ForgetSystem();
    return Write(CConfigFolder::SystemProfilePath(), section, key, CWindows1252::ToUtf8(value));
}

bool CProfile::SystemProfileHasSection(std::string_view section)
{
    return CProfileMoment::System().HasSection(section);
}

std::string CProfile::GetPrivateProfileString(std::string_view section, std::string_view key,
                                              std::string_view defaultValue, const std::filesystem::path& file,
                                              std::size_t maxChars)
{
    // No moment covers private profiles: two calls may see different versions of the file, so
    // values that must agree are read from one CProfileSnapshot.
    return CProfileSnapshot::Of(CConfigFolder::ResolvePrivateProfile(file)).GetString(section, key, defaultValue, maxChars);
}

int CProfile::GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                                   const std::filesystem::path& file)
{
    return CProfileSnapshot::Of(CConfigFolder::ResolvePrivateProfile(file)).GetInt(section, key, defaultValue);
}

bool CProfile::WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                         const std::filesystem::path& file)
{
    return Write(CConfigFolder::ResolvePrivateProfile(file), section, key, CWindows1252::ToUtf8(value));
}

std::string CProfile::GetPrivateProfileNative(std::string_view section, std::string_view key,
                                              const std::filesystem::path& file)
{
    // A missing key comes back as an empty string, the same as a key with an empty value.
    return CProfileSnapshot::Of(CConfigFolder::ResolvePrivateProfile(file)).GetRaw(section, key).value_or(std::string());
}

bool CProfile::WritePrivateProfileNative(std::string_view section, std::string_view key, std::string_view utf8Value,
                                         const std::filesystem::path& file)
{
    return Write(CConfigFolder::ResolvePrivateProfile(file), section, key, utf8Value);
}
