#pragma once

#include "tools/cli/EInterchangeFormat.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

// `folvane-cli export FILE --csv|--qif`: the ledger's entries, in ledger order,
// on standard output; all of them, or those between two dates.
class CCliExport {
public:
    struct Request {
        std::filesystem::path m_file;
        EInterchangeFormat m_format = EInterchangeFormat::csv;
        bool m_bFormulaGuard = true;
        std::optional<std::string> m_strFrom; // UTF-8, as typed
        std::optional<std::string> m_strTo;
    };

    static int Run(const Request& request, std::ostream& out, std::ostream& err);
};
