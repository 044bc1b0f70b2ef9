#pragma once

#include <filesystem>
#include <string>

// The hidden file a save writes before it takes the target's place. It lies
// beside the target, named "." + the target's name + ".~folvane-" + six
// random characters, the target's part shortened so that the whole fits the
// folder's name limit. Its writer holds an advisory lock on it while it
// lives; one that nobody holds was left by a save that was killed, and is
// removed before the next save or open of the same file.
class CSaveTemporary {
public:
    // A new, locked temporary for target: its descriptor, or -1 with errno set.
    static int Create(const std::filesystem::path& target, std::string& tempPath);
    // Removes the temporaries of target that no live save holds.
    static void RemoveStale(const std::filesystem::path& target);
    // Whether name is one of the temporaries Create makes for fileName in a
    // folder whose names hold at most nameMax bytes.
    static bool IsTemporaryOf(const std::string& name, const std::string& fileName, std::size_t nameMax);
    // The longest name the folder can hold.
    static std::size_t NameMax(const std::filesystem::path& folder);
};
