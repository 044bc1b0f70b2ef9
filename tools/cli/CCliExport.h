#pragma once

#include "tools/cli/EInterchangeFormat.h"

#include <filesystem>
#include <iosfwd>

// `folvane-cli export FILE --csv|--qif`: the ledger's entries, in ledger order,
// on standard output.
class CCliExport {
public:
    static int Run(const std::filesystem::path& file, EInterchangeFormat format, std::ostream& out, std::ostream& err);
};
