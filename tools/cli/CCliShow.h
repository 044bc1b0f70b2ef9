#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

// `folvane-cli show FILE`: the ledger's entries as text lines, then their
// total (see CShowLine). The entries can be narrowed to those between two
// dates and those whose code or memo holds a text; each line can end in the
// running balance.
class CCliShow {
public:
    struct Request {
        std::filesystem::path m_file;
        bool m_bBalance = false;
        std::optional<std::string> m_strFrom; // UTF-8, as typed
        std::optional<std::string> m_strTo;
        std::optional<std::string> m_strMatch;
    };

    static int Run(const Request& request, std::ostream& out, std::ostream& err);
};
