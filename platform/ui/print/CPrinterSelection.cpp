/*
 * Makes a selection from a destination's defaults and checks a kept one against a destination.
 */
#include "platform/ui/print/CPrinterSelection.h"

CPrinterSelection CPrinterSelection::ForDestination(const CPrintDestination& dest)
{
    CPrinterSelection selection;
    selection.m_strDestination = dest.m_strName;
    selection.m_strPaper = dest.m_strDefaultPaper;
    selection.m_nResolution = dest.GetDefaultResolution();
    return selection;
}

bool CPrinterSelection::Fits(const CPrintDestination& dest) const
{
    // An empty paper or resolution list rules nothing out, but the resolution must still be
    // positive.
    if (dest.m_strName != m_strDestination || m_nCopies < 1)
        return false;
    if (!dest.m_papers.empty() && !dest.OffersPaper(m_strPaper))
        return false;
    if (!dest.m_resolutions.empty() && !dest.OffersResolution(m_nResolution))
        return false;
    return m_nResolution > 0;
}
