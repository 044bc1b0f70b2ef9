/*
 * Keeps prefix sums and recomputes as few of them as it can. OnChange redoes the changed rows at
 * once, while At fills in rows past the mark only when one is asked for.
 */
#include "display/CRunningBalance.h"

#include "model/CLedgerDoc.h"

#include <algorithm>

void CRunningBalance::Reset()
{
    m_nValid = 0;
}

CRunningBalance::Rows CRunningBalance::OnChange(const CLedgerDoc& doc, int nFirst, int nLast)
{
    const int count = doc.GetItemCount();
    m_nValid = std::min(m_nValid, count);
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, count - 1);
    // A change past the mark only adds to what is already stale.
    if (nFirst > m_nValid || nFirst > nLast)
        return {0, -1};
    const int valid = m_nValid;
    const bool tailKept = nLast + 1 < valid;
    // Must be read before Sum overwrites it. With amounts 5, 3, 2, 4 the sums are 5, 8, 10, 14:
    // swapping the middle two leaves 10 after row 2, so row 3 stays valid. Turning the 3 into 6
    // makes 8 into 11, so the mark drops to 2 and rows 2 to 3 are returned.
    const std::int64_t before = tailKept ? m_llSums[static_cast<std::size_t>(nLast)] : 0;
    Sum(doc, nFirst, nLast);
    if (tailKept && m_llSums[static_cast<std::size_t>(nLast)] == before)
        return {0, -1};
    m_nValid = nLast + 1;
    return {nLast + 1, valid - 1};
}

std::int64_t CRunningBalance::At(const CLedgerDoc& doc, int nRow) const
{
    if (nRow >= m_nValid) {
        Sum(doc, m_nValid, nRow);
        m_nValid = nRow + 1;
    }
    return m_llSums[static_cast<std::size_t>(nRow)];
}

void CRunningBalance::Sum(const CLedgerDoc& doc, int nFrom, int nTo) const
{
    // The vector only grows; entries left over past the mark are not read until summed again.
    if (m_llSums.size() < static_cast<std::size_t>(doc.GetItemCount()))
        m_llSums.resize(static_cast<std::size_t>(doc.GetItemCount()));
    std::int64_t sum = nFrom > 0 ? m_llSums[static_cast<std::size_t>(nFrom - 1)] : 0;
    for (int row = nFrom; row <= nTo; ++row) {
        sum += doc.GetItem(row)->GetSignedAmount();
        m_llSums[static_cast<std::size_t>(row)] = sum;
    }
}
