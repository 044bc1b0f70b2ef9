#pragma once

#include "interchange/import/CImportOptions.h"

#include <string_view>

class CImportBatch;

// Reads the transactions of a bank or credit-card statement in OFX 1.x
// (SGML), 2.x (XML) or QFX, as banks hand them out, from its text in
// memory, in one pass: DTPOSTED gives the date (the day the bank wrote,
// whatever time and zone follow), TRNAMT the debit (below zero) or credit,
// CHECKNUM (else REFNUM) the code, NAME (or PAYEE's NAME) and MEMO the memo,
// joined with " - ". A statement of several accounts is refused unless one
// is chosen by its ACCTID as the bank wrote it; a statement cut short is
// refused whole. A refusal of one transaction names the line of its
// STMTTRN.
class COfxReader {
public:
    static void Read(std::string_view text, CImportBatch& batch, const CImportOptions& options = {});
};
