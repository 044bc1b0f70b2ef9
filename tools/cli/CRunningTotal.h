#pragma once

#include <cstdint>
#include <string>

class CItem;

// A sum of entries, credits added and debits taken away, kept exactly in 64
// bits and brought into the range of an amount only when it is shown, in the
// regional money format with the currency symbol of the settings, as the
// ledger's total is.
class CRunningTotal {
public:
    void Add(const CItem& item);
    std::int64_t Get() const { return m_nSum; }
    std::string Format() const;

private:
    std::int64_t m_nSum = 0;
};
