#pragma once

#include "model/CEntryView.h"
#include "model/CLedgerRecord.h"

#include <cstddef>
#include <span>

class CImportBatch;

// --skip-duplicates: an incoming entry is passed over when the ledger already
// holds one with the same date, signed amount, code and memo. Each entry of
// the ledger answers for one incoming entry only, so two equal entries in
// the file against one in the ledger bring in one: statements overlap, and a
// day can truly hold two equal coffees.
class CDuplicateFilter {
public:
    // Takes the duplicates out of the batch and says how many they were.
    static std::size_t Remove(std::span<const CLedgerRecord> ledger, CImportBatch& batch);
    // The same against the entries of a ledger open in the window.
    static std::size_t Remove(std::span<const CEntryView> ledger, CImportBatch& batch);
};
