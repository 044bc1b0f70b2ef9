#pragma once

#include "platform/core/CIniFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A profile file as it is at one moment: a text built from several values
// looks at the file once and sees them all from the same version of it.
// CProfileMoment keeps the one of the system profile.
class CProfileSnapshot {
public:
    static CProfileSnapshot Of(const std::filesystem::path& path);

    // Windows-1252 text, cut at maxChars; the default when the key is missing.
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          std::size_t maxChars = 255) const;
    // Leading digits with an optional sign; the default when the key is missing.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The value as the file spells it (UTF-8), without conversion.
    std::optional<std::string> GetRaw(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const { return m_ini->HasSection(section); }
    // True when both were taken from the same version of the same file, so
    // what was worked out from one holds for the other.
    bool IsSameVersion(const CProfileSnapshot& other) const { return m_ini == other.m_ini; }

private:
    explicit CProfileSnapshot(std::shared_ptr<const CIniFile> ini);

    std::shared_ptr<const CIniFile> m_ini;
};
