#pragma once

#include <filesystem>
#include <iosfwd>

// `folvane-cli restore FILE N`: puts version N of the ledger (as versions
// numbers them) back as FILE, through the save every writer makes: under
// the ledger's writer lock, refused while a window holds it with unsaved
// changes, and keeping the version it replaces, so a restore can be undone
// in turn.
class CCliRestore {
public:
    static int Run(const std::filesystem::path& file, std::size_t number, std::ostream& out, std::ostream& err);
};
