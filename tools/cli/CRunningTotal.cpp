/*
 * Sums entries in 64 bits and narrows the sum only for display.
 */
#include "tools/cli/CRunningTotal.h"

#include "model/AMoney.h"
#include "model/CItem.h"

#include <algorithm>
#include <limits>

void CRunningTotal::Add(const CItem& item)
{
    const std::int64_t amount = item.m_amount.GetAmount();
    m_nSum += item.m_bDebit ? -amount : amount;
}

std::string CRunningTotal::Format() const
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    AMoney money;
    // Clamping first keeps the cast from wrapping: a sum of 3000000000 is shown as 2147483647, not
    // as a negative amount.
    money.SetAmount(static_cast<std::int32_t>(std::clamp(m_nSum, kMin, kMax)));
    return money.Format();
}
