#pragma once

#include "model/CEntryView.h"
#include "model/CLedgerRecord.h"

#include <cstddef>
#include <span>

class CImportBatch;

// --skip-duplicates: an incoming entry is passed over when the ledger already
// holds the same entry as another program gives it back: the same date and
// signed amount, the same memo once blanks at its ends and letter case are
// set aside (peers trim memos and may change their case), and the same code
// or no code on one side (peers drop codes). Each entry of the ledger
// answers for one incoming entry only, so two equal entries in the file
// against one in the ledger bring in one: statements overlap, and a day can
// truly hold two equal coffees.
class CDuplicateFilter {
public:
    // Takes the duplicates out of the batch and says how many they were.
    static std::size_t Remove(std::span<const CLedgerRecord> ledger, CImportBatch& batch);
    // The same against the entries of a ledger open in the window.
    static std::size_t Remove(std::span<const CEntryView> ledger, CImportBatch& batch);
};
