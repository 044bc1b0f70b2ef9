#pragma once

#include <filesystem>
#include <iosfwd>

// `folvane-cli show FILE`: the ledger's entries as text lines, then its total
// (see CShowLine).
class CCliShow {
public:
    static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
