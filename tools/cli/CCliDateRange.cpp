/*
 * Turns the two typed ends of a range into date orders that compare as plain integers; an absent
 * end keeps its open default.
 */
#include "tools/cli/CCliDateRange.h"

#include "platform/core/CWindows1252.h"

CCliDateRange::CCliDateRange(const std::optional<std::string>& from, const std::optional<std::string>& to)
{
    if (from)
        m_nFrom = Typed(from).GetOrder();
    if (to)
        m_nTo = Typed(to).GetOrder();
}

ADate CCliDateRange::Typed(const std::optional<std::string>& typed)
{
    ADate date;
    date.SetToday();
    if (typed)
        date.Parse(CWindows1252::FromUtf8(*typed).c_str());
    return date;
}
