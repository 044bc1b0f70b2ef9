#pragma once

#include <filesystem>
#include <string>

// The folders of the user's own that hold what the program keeps about a
// ledger away from it: the locks its writers share, the recovery copy of its
// unsaved changes and its previous versions. Each is made on first use,
// readable by the user alone, and each ledger has its own name in them,
// taken from its canonical path, which stays the same when a save puts a new
// file in its place.
class CUserFolders {
public:
    // $XDG_STATE_HOME/folvane, else ~/.local/state/folvane.
    static std::filesystem::path State();
    // $XDG_DATA_HOME/folvane, else ~/.local/share/folvane.
    static std::filesystem::path Data();
    // $XDG_RUNTIME_DIR/folvane, which the system empties at logout; the
    // state folder's locks/ where there is none.
    static std::filesystem::path Locks();

    // The ledger's name in these folders: a digest of its canonical path
    // (a ledger that does not exist yet is named as it will be).
    static std::string KeyOf(const std::filesystem::path& ledger);
    // Makes the folder and those above it that are missing, mode 0700;
    // false when it cannot be made.
    static bool Make(const std::filesystem::path& folder);
};
