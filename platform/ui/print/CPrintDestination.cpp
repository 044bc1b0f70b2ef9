/*
 * Answers what a destination offers by searching its lists, and picks a resolution for jobs
 * without one.
 */
#include "platform/ui/print/CPrintDestination.h"

#include <algorithm>

bool CPrintDestination::OffersResolution(int dpi) const
{
    return std::ranges::find(m_resolutions, dpi) != m_resolutions.end();
}

bool CPrintDestination::OffersPaper(const std::string& key) const
{
    return std::ranges::any_of(m_papers, [&](const Paper& paper) { return paper.m_strKey == key; });
}

int CPrintDestination::GetDefaultResolution() const
{
    constexpr int kFinest = 1200;
    if (m_nQueueResolution > 0 && m_nQueueResolution <= kFinest
        && (m_resolutions.empty() || OffersResolution(m_nQueueResolution)))
        return m_nQueueResolution;
    int best = 0;
    // 300, 600 and 2400 give 600.
    for (int dpi : m_resolutions)
        if (dpi <= kFinest)
            best = std::max(best, dpi);
    // Nothing fitted: an empty list gives 300, one wholly above the limit its first entry.
    if (best == 0)
        best = m_resolutions.empty() ? 300 : m_resolutions.front();
    return best;
}
