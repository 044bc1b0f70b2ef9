#pragma once

#include "interchange/import/CImportOptions.h"
#include "model/CLedgerRecord.h"
#include "model/CEntryView.h"
#include "tools/cli/EInterchangeFormat.h"

#include <filesystem>
#include <iosfwd>
#include <span>
#include <vector>

class CImportBatch;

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

    // Puts the incoming entries in date order by themselves, stably, so that
    // a save of the ledger's records files them in as a ledger document's
    // AddItem, called for each in turn, files them: each after the entries of
    // its date that are already there, in the order of the file. False, and
    // nothing moved, when the ledger would hold more than it can.
    static bool Order(std::span<const CLedgerRecord> ledger, std::vector<CEntryView>& entries);
};
