#pragma once

#include <filesystem>
#include <iosfwd>

// `folvane-cli versions FILE`: the versions of the ledger that saves
// replaced (CPreviousVersions), newest first, one line each: its number for
// restore, the local time it was replaced, its entry count and its total,
// in the regional money form, tab-separated as show's lines are.
class CCliVersions {
public:
    static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
