#pragma once

#include <string_view>

class CImportBatch;

// Reads a bank, cash or credit-card register in the Quicken interchange format,
// as CQifWriter writes it and as other programs do: CRLF or LF, dates in the
// forms CInterchangeDate::ParseQif takes, amounts with a sign and thousands
// commas, U when T is missing, P as the memo when M is missing. Categories,
// splits, cleared marks and the other fields have no place in the ledger and
// are passed over.
class CQifReader {
public:
    static void Read(std::string_view text, CImportBatch& batch);
};
