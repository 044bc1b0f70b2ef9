/*
 * Works out the user's folders from environment variables and names each ledger within them.
 * State, Data and Locks only build paths, and KeyOf only a name; a folder comes to exist when Make
 * is called on it.
 */
#include "platform/core/CUserFolders.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::filesystem::path FromEnv(const char* name, const char* fallback)
{
    // An empty or relative value counts as unset: XDG_STATE_HOME=state still gives .local/state
    // under HOME.
    if (const char* value = std::getenv(name); value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback;
}

} // namespace

std::filesystem::path CUserFolders::State()
{
    return FromEnv("XDG_STATE_HOME", ".local/state") / "folvane";
}

std::filesystem::path CUserFolders::Data()
{
    return FromEnv("XDG_DATA_HOME", ".local/share") / "folvane";
}

std::filesystem::path CUserFolders::Locks()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return std::filesystem::path(runtime) / "folvane";
    return State() / "locks";
}

std::string CUserFolders::KeyOf(const std::filesystem::path& ledger)
{
    std::error_code ec;
    // Links in the part of the path that exists are resolved, so a ledger reached through a
    // symbolic link gets the same key as by its real path.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(ledger, ec), ec);
    if (ec)
        canonical = std::filesystem::absolute(ledger, ec).lexically_normal();
    // FNV-1a: a name for the path, not a secret; two ledgers sharing one by
    // chance (one in 2^64) would only share their folders' names.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : canonical.native())
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool CUserFolders::Make(const std::filesystem::path& folder)
{
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // EEXIST also comes back for a plain file, so the stat below decides. A folder already
        // there keeps its mode.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
