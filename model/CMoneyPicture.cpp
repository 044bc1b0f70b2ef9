/*
 * Works the regional money settings out into separators, digits and two sign layouts, then
 * composes amounts from them. The constructor splits the chosen patterns with Laid and folds the
 * settings' own symbol into them with Placed, which serves the short Write in the header; the
 * Write here takes a symbol from the caller and so goes through the layouts. Current keeps one
 * picture per thread and rebuilds it when the settings change.
 */
#include "model/CMoneyPicture.h"

#include "platform/core/CProfileMoment.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kPositivePatterns[] = {"%s%%s", "%%s%s", "%s %%s", "%%s %s"};
// Indexed by iNegCurr, which is clamped to 0 to 10 when read, so 15 picks the last pattern. The
// clamp must follow if patterns are added or removed.
constexpr const char* kNegativePatterns[] = {
    "(%s%%s)", "-%s%%s", "%s-%%s", "%s%%s-", "(%%s%s)", "-%%s%s",
    "%%s-%s", "%%s%s-", "-%%s %s", "-%s %%s", "%s %%s-",
};

} // namespace

CMoneyPicture::CMoneyPicture(const CProfileSnapshot& intl)
    : m_strSymbol(intl.GetString("intl", "sCurrency", "$", kMaxSeparator))
    , m_bLeadingZero(intl.GetInt("intl", "iLzero", 1) != 0)
    , m_strThousand(intl.GetString("intl", "sThousand", ",", kMaxSeparator))
    // No more fraction digits than the display text can hold.
    , m_nDigits(static_cast<std::size_t>(std::clamp(intl.GetInt("intl", "iCurrDigits", 2), 0, static_cast<int>(AMoney::kMaxText))))
    , m_strDecimal(intl.GetString("intl", "sDecimal", ".", kMaxSeparator))
    , m_strTypedDecimal(m_strDecimal.empty() || m_strDecimal == m_strThousand ? std::string(".") : m_strDecimal)
    , m_negative(Laid(kNegativePatterns[std::clamp(intl.GetInt("intl", "iNegCurr", 0), 0, 10)]))
    , m_positive(Laid(kPositivePatterns[std::clamp(intl.GetInt("intl", "iCurrency", 0), 0, 3)]))
{
    // Gathers the literal characters of both layouts too: with the default settings this gives
    // ",.()". Repeated characters are kept.
    m_strSeparators = m_strThousand + m_strDecimal;
    for (const Layout* layout : {&m_negative, &m_positive})
        m_strSeparators += layout->before + layout->between + layout->after;
    m_aroundNegative = Placed(m_negative);
    m_aroundPositive = Placed(m_positive);
}

// With the symbol "$" and the pattern "(%s%%s)", before becomes "($" and after ")". A symbol of 31
// characters and at most two marks make 33, within the 62 each array holds.
CMoneyPicture::Around CMoneyPicture::Placed(const Layout& layout) const
{
    const std::string before = layout.symbolFirst ? layout.before + m_strSymbol + layout.between : layout.before;
    const std::string after = layout.symbolFirst ? layout.after : layout.between + m_strSymbol + layout.after;
    // The braces zero the arrays, as CopyPadded copies 16 bytes even when fewer are in use.
    Around around{};
    std::copy(before.begin(), before.end(), around.before);
    around.beforeSize = static_cast<std::uint8_t>(before.size());
    std::copy(after.begin(), after.end(), around.after);
    around.afterSize = static_cast<std::uint8_t>(after.size());
    return around;
}

// "%s" stands for the symbol and "%%s" for the number; each stands once.
CMoneyPicture::Layout CMoneyPicture::Laid(const char* pattern)
{
    // Text collects in before, moves to between at the first marker and to after at the second.
    // "-%s %%s" gives "-", " " and an empty after, with symbolFirst true.
    Layout layout;
    std::string* text = &layout.before;
    bool first = true;
    for (const char* p = pattern; *p; ++p) {
        const bool number = std::strncmp(p, "%%s", 3) == 0;
        if (number || std::strncmp(p, "%s", 2) == 0) {
            if (first)
                layout.symbolFirst = !number;
            text = first ? &layout.between : &layout.after;
            first = false;
            // Stops on the marker's last character, which the loop's own step then passes.
            p += number ? 2 : 1;
        } else {
            *text += *p;
        }
    }
    return layout;
}

const CMoneyPicture& CMoneyPicture::Current()
{
    // The reference returned lasts until a later call on the same thread finds changed settings
    // and builds the picture anew.
    thread_local std::optional<CProfileSnapshot> seen;
    thread_local std::optional<CMoneyPicture> picture;
    CProfileSnapshot intl = CProfileMoment::System();
    if (!seen || !seen->IsSameVersion(intl)) {
        // The picture is built before intl is moved from.
        picture.emplace(intl);
        seen = std::move(intl);
    }
    return *picture;
}

char* CMoneyPicture::Write(char* out, std::int64_t amount, std::string_view symbol) const
{
    // What a longer symbol holds past the cut is never shown.
    symbol = symbol.substr(0, AMoney::kMaxText);
    const bool negative = amount < 0;
    // Unsigned, so that the most negative count has its true magnitude.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    // Zero takes the positive layout.
    const Layout& layout = negative ? m_negative : m_positive;
    char* p = Put(out, layout.before);
    if (layout.symbolFirst) {
        p = Put(Put(p, symbol), layout.between);
        p = WriteNumber(p, magnitude);
    } else {
        p = WriteNumber(p, magnitude);
        p = Put(Put(p, layout.between), symbol);
    }
    p = Put(p, layout.after);
    // The bytes past the cut have been written, which is why out needs kRoom and not just
    // kMaxText; they are only left out of the text.
    return std::min(p, out + AMoney::kMaxText);
}
