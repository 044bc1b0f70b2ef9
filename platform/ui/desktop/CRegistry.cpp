#include "platform/ui/desktop/CRegistry.h"

#include "platform/ui/desktop/CDesktopDatabase.h"
#include "platform/core/CConfigFolder.h"
#include "platform/core/CProfile.h"

namespace {

constexpr const char* kSection = "HKEY_CLASSES_ROOT";

} // namespace

std::filesystem::path CRegistry::StorePath()
{
    return CConfigFolder::Directory() / "registry.ini";
}

long CRegistry::RegSetValue(EHive, std::string_view subKey, unsigned long type, std::string_view value)
{
    // A key holds one line of text; "=" would end the key in the store.
    if (type != REG_SZ || subKey.empty() || subKey.find_first_of("=\r\n") != std::string_view::npos
        || value.find_first_of("\r\n") != std::string_view::npos)
        return ERROR_BADKEY;
    if (!CProfile::WritePrivateProfileNative(kSection, subKey, value, StorePath()))
        return ERROR_BADKEY;
    CDesktopDatabase::Reflect(subKey, [](std::string_view key) { return RegQueryValue(HKEY_CLASSES_ROOT, key); });
    return ERROR_SUCCESS;
}

std::optional<std::string> CRegistry::RegQueryValue(EHive, std::string_view subKey)
{
    const std::string value = CProfile::GetPrivateProfileNative(kSection, subKey, StorePath());
    // An empty stored value and an absent key both read as no value.
    if (value.empty())
        return std::nullopt;
    return value;
}
