#pragma once

#include "interchange/import/CImportOptions.h"

#include <string_view>

class CImportBatch;

// Reads the bank, cash, credit-card and other asset or liability registers
// (!Type:Bank, Cash, CCard, Oth A, Oth L) of a file in the Quicken
// interchange format, as CQifWriter writes it and as other programs do: CRLF
// or LF, dates in any one order (CDateOrder), amounts with a sign and
// thousands commas, U when T is missing, P as the memo when M is missing.
// Account lists, categories, classes, tags, memorised entries, prices and
// options are passed over, and so are categories, splits, cleared marks and
// the other fields of an entry, which have no place in the ledger. An
// !Account record names the account of the sections after it; a file that
// holds the entries of several accounts is refused unless one is chosen.
class CQifReader {
public:
    static void Read(std::string_view text, CImportBatch& batch, const CImportOptions& options = {});
};
