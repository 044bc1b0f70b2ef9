#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

constexpr unsigned long REG_SZ = 1;
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_BADKEY = 1010;

// The registration database: text values under HKEY_CLASSES_ROOT, kept in
// registry.ini in the configuration folder. After each write the file types
// it describes are reflected into the desktop's own database (CDesktopDatabase),
// so that a file manager opens them with the program.
class CRegistry {
public:
    enum class EHive { HKEY_CLASSES_ROOT };
    static constexpr EHive HKEY_CLASSES_ROOT = EHive::HKEY_CLASSES_ROOT;

    static long RegSetValue(EHive hive, std::string_view subKey, unsigned long type, std::string_view value);
    static std::optional<std::string> RegQueryValue(EHive hive, std::string_view subKey);

    static std::filesystem::path StorePath();
};
