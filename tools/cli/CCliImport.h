#pragma once

#include "tools/cli/CImportOptions.h"
#include "tools/cli/EInterchangeFormat.h"

#include <filesystem>
#include <iosfwd>
#include <memory>

class CImportBatch;
class CLedgerDoc;

// `folvane-cli import FILE --csv|--qif|--ofx IN`: adds the entries of IN to
// the ledger FILE, which is made when it does not exist. All or nothing: when
// a row is bad, or the ledger would hold too many entries, the rows are named
// and FILE is not touched.
class CCliImport {
public:
    struct Request {
        std::filesystem::path m_file;
        EInterchangeFormat m_format = EInterchangeFormat::csv;
        std::filesystem::path m_input;
        CImportOptions m_options;
        bool m_bSkipDuplicates = false;
    };

    static int Run(const Request& request, std::ostream& out, std::ostream& err);

    // The ledger with the batch's entries filed in as Add does it: each after
    // the entries of its date that are already there, in the order of the file.
    // The entries move into it: the ledger is left empty and the batch keeps
    // only their count. Null, and nothing moved, when the ledger would hold
    // more than it can.
    static std::unique_ptr<CLedgerDoc> Merge(CLedgerDoc& ledger, CImportBatch& batch);
};
