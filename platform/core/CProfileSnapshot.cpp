/*
 * Answers lookups from one parsed profile shared with CProfileCache, so a snapshot stays as it was
 * after the cache loads a newer version.
 */
#include "platform/core/CProfileSnapshot.h"

#include "platform/core/CProfileCache.h"
#include "platform/core/CWindows1252.h"

CProfileSnapshot::CProfileSnapshot(std::shared_ptr<const CIniFile> ini)
    : m_ini(std::move(ini))
{
}

CProfileSnapshot CProfileSnapshot::Of(const std::filesystem::path& path)
{
    return CProfileSnapshot(CProfileCache::Load(path));
}

std::optional<std::string> CProfileSnapshot::GetRaw(std::string_view section, std::string_view key) const
{
    return m_ini->Get(section, key);
}

std::string CProfileSnapshot::GetString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue, std::size_t maxChars) const
{
    std::optional<std::string> value = GetRaw(section, key);
    std::string text = value ? CWindows1252::FromUtf8(*value) : std::string(defaultValue);
    // Cut after conversion, when each character is one byte: an é, two bytes in UTF-8, counts once
    // and is never split. The default is cut too.
    if (text.size() > maxChars)
        text.resize(maxChars);
    return text;
}

int CProfileSnapshot::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    std::optional<std::string> value = GetRaw(section, key);
    // The default serves only a missing key; a value that is there goes to ParseInt whatever it
    // holds.
    return value ? CIniFile::ParseInt(*value) : defaultValue;
}
