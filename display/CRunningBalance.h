#pragma once

#include <cstdint>
#include <vector>

class CLedgerDoc;

// The balance after each entry, in ledger order, kept as prefix sums of the
// entries' signed amounts in 64 bits (as the total sums them), so that no
// balance is ever cut to one amount's range.
//
// Sums are valid up to a mark: a change lowers the mark to its first row and
// reading a balance past the mark extends the sums from there, so a repaint of
// a screenful costs the same at any ledger size once the sums are made. A
// change that leaves the balance after its last row as it was (an exchange of
// two rows by a sort, an entry appended) keeps the rows after it valid.
class CRunningBalance {
public:
    struct Rows {
        int m_nFirst;
        int m_nLast;
    };

    // The whole ledger may have changed.
    void Reset();
    // Rows nFirst to nLast of the ledger changed (nLast may be past the end).
    // Returns the rows after them whose balance changed with them, first past
    // last when none did; the rows at or past the mark are not among them,
    // being stale since a change that has already named them.
    Rows OnChange(const CLedgerDoc& doc, int nFirst, int nLast);
    // The balance after row nRow, which must hold an entry.
    std::int64_t At(const CLedgerDoc& doc, int nRow) const;

private:
    // Makes the sums of rows nFrom to nTo (inclusive) from the one before.
    void Sum(const CLedgerDoc& doc, int nFrom, int nTo) const;

    // A cache, filled as balances are read.
    mutable std::vector<std::int64_t> m_llSums;
    // Rows below it hold their balance.
    mutable int m_nValid = 0;
};
