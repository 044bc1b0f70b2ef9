/*
 * Finds the one order that all dates of a file share, by elimination. Add is called for each date
 * and keeps in m_nFits the bits of the orders that fitted so far. Decide is called after the last
 * date and settles what is left with the regional settings, or refuses. An order given at
 * construction bypasses both. m_nFits never becomes 0, as a date that would empty it is recorded
 * as a conflict instead.
 */
#include "interchange/values/CDateOrder.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/values/CImportText.h"
#include "platform/core/CProfile.h"

#include <bit>
#include <cctype>

namespace {

// kOrders, kNames and kForms list the orders in the same sequence. The names and forms are indexed
// by the enum's value, so a change to the enum must be made in all of them.
constexpr EDateOrder kOrders[] = {EDateOrder::mdy, EDateOrder::dmy, EDateOrder::ymd};
constexpr const char* kNames[] = {"month-first", "day-first", "year-first"};
constexpr const char* kChoose = " Choose the order with --dates mdy, dmy or ymd.";

unsigned Bit(EDateOrder order)
{
    return 1u << static_cast<unsigned>(order);
}

// "month-first or day-first"
std::string Names(unsigned fits, const char* joint)
{
    std::string text;
    for (EDateOrder order : kOrders) {
        if (!(fits & Bit(order)))
            continue;
        if (!text.empty())
            text += joint;
        text += kNames[static_cast<int>(order)];
    }
    return text;
}

} // namespace

CDateOrder::CDateOrder(std::optional<EDateOrder> chosen)
    : m_chosen(chosen)
{
}

void CDateOrder::Add(std::string_view text, const std::optional<CInterchangeDate::Written>& written, std::size_t line)
{
    // Once a conflict is recorded later dates are ignored, so the message names the first date
    // that broke the order.
    if (m_chosen || !m_strConflict.empty() || !written)
        return;
    // The orders still open first: once the first dates have narrowed them,
    // the others need trying only for a date that fits none of them.
    const auto fitsOf = [&written](unsigned orders) {
        unsigned fits = 0;
        // Takes the set bits one at a time from the lowest: 6 gives bit 2, is reduced to 4, gives
        // bit 4 and ends at 0.
        for (; orders != 0; orders &= orders - 1) {
            const unsigned bit = orders & (0u - orders);
            if (CInterchangeDate::Fits(*written, static_cast<EDateOrder>(std::countr_zero(bit))))
                fits |= bit;
        }
        return fits;
    };
    unsigned fits = fitsOf(m_nFits);
    if (fits == 0)
        fits = fitsOf(~m_nFits & 7u);
    // Such a date leaves m_nFits alone, so one mistyped date does not make the whole file
    // conflict.
    if (fits == 0) {
        // No date in any order: its own line says so once the order is known,
        // in the form its year's place names, when the others do not decide.
        if (written->m_digits[0] > 2)
            m_nShapes |= Bit(EDateOrder::ymd);
        else if (written->m_digits[2] > 2)
            m_nShapes |= Bit(EDateOrder::mdy) | Bit(EDateOrder::dmy);
        return;
    }
    if (m_nFirstLine == 0)
        m_nFirstLine = line;
    // After 13/02/2025 only day-first is open. 02/13/2025 fits month-first alone, shares no bit
    // with that, and is the conflict.
    if ((m_nFits & fits) == 0) {
        m_nConflictLine = line;
        m_strConflict = "The dates fit no single order: " + CImportText::Quoted(text) + " is not " + Names(m_nFits, " or ")
            + " as the dates before it are." + kChoose;
        return;
    }
    m_nFits &= fits;
}

std::optional<EDateOrder> CDateOrder::Decide(CImportBatch& batch) const
{
    if (m_chosen)
        return m_chosen;
    if (!m_strConflict.empty()) {
        batch.AddError(m_nConflictLine, m_strConflict);
        batch.OfferDateOrders();
        return std::nullopt;
    }
    // The year's place decides only where it names one order.
    const unsigned narrowed = m_nFits & m_nShapes;
    // If 2025-13-45 is the only date, m_nFits is still 7 and m_nShapes has the year-first bit, so
    // that order is taken. A year in last place sets two bits and by itself settles nothing.
    const unsigned fits = std::popcount(narrowed) == 1 ? narrowed : m_nFits;
    const EDateOrder settings = FromSettings();
    // With only 01/02/2025 in the file, month-first and day-first both remain, and settings that
    // start with the day make it 1 February.
    if (fits & Bit(settings))
        return settings;
    if (std::popcount(fits) == 1)
        for (EDateOrder order : kOrders)
            if (fits == Bit(order))
                return order;
    // Reached only with two orders left, as all three would include that of the settings. Some
    // date has therefore narrowed them, and m_nFirstLine is set.
    batch.AddError(m_nFirstLine, "The dates fit " + Names(fits, " and ") + " order alike, and the regional settings (sShortDate) read "
                                     + kNames[static_cast<int>(settings)] + "." + kChoose);
    batch.OfferDateOrders();
    return std::nullopt;
}

EDateOrder CDateOrder::FromSettings()
{
    // The first d, m or y in the picture decides, in either case: dd.MM.yyyy is day-first. A
    // picture without these letters counts as month-first.
    const std::string picture = CProfile::GetProfileString("intl", "sShortDate", "m/d/yy", 255);
    for (char c : picture) {
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'm': return EDateOrder::mdy;
        case 'd': return EDateOrder::dmy;
        case 'y': return EDateOrder::ymd;
        default: break;
        }
    }
    return EDateOrder::mdy;
}

const char* CDateOrder::Form(EDateOrder order)
{
    static constexpr const char* kForms[] = {"MM/DD/YYYY", "DD/MM/YYYY", "YYYY-MM-DD"};
    return kForms[static_cast<int>(order)];
}
