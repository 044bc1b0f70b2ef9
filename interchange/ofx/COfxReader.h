#pragma once

#include "interchange/import/CImportOptions.h"

#include <filesystem>

class CImportBatch;

// Reads the transactions of a bank or credit-card statement in OFX 1.x
// (SGML), 2.x (XML) or QFX, as banks hand them out, with libofx: DTPOSTED
// gives the date, TRNAMT the debit (below zero) or credit, CHECKNUM (else
// REFNUM) the code, NAME and MEMO the memo. A statement of several accounts
// is refused unless one is chosen; a refusal names the line of the
// transaction's STMTTRN. libofx writes to the standard streams by itself:
// what it writes is held back.
class COfxReader {
public:
    static void Read(const std::filesystem::path& file, CImportBatch& batch, const CImportOptions& options = {});
};
