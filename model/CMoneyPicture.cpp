#include "model/CMoneyPicture.h"

#include "model/CDecimal.h"
#include "platform/core/CProfileSnapshot.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kPositivePatterns[] = {"%s%%s", "%%s%s", "%s %%s", "%%s %s"};
constexpr const char* kNegativePatterns[] = {
    "(%s%%s)", "-%s%%s", "%s-%%s", "%s%%s-", "(%%s%s)", "-%%s%s",
    "%%s-%s", "%%s%s-", "-%%s %s", "-%s %%s", "%s %%s-",
};

// Separators are mostly one character: that one is stored without a call.
char* Put(char* out, std::string_view text)
{
    if (text.size() == 1) {
        *out = text.front();
        return out + 1;
    }
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A copy of a fixed 16 bytes is a few moves; one of another size is a call.
void CopyPadded(char* out, const char* padded, std::size_t size)
{
    if (size <= 16)
        std::memcpy(out, padded, 16);
    else
        std::memcpy(out, padded, size);
}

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
    m_strSeparators = m_strThousand + m_strDecimal;
    for (const Layout* layout : {&m_negative, &m_positive})
        m_strSeparators += layout->before + layout->between + layout->after;
    m_aroundNegative = Placed(m_negative);
    m_aroundPositive = Placed(m_positive);
}

CMoneyPicture::Around CMoneyPicture::Placed(const Layout& layout) const
{
    const std::string before = layout.symbolFirst ? layout.before + m_strSymbol + layout.between : layout.before;
    const std::string after = layout.symbolFirst ? layout.after : layout.between + m_strSymbol + layout.after;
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
            p += number ? 2 : 1;
        } else {
            *text += *p;
        }
    }
    return layout;
}

const CMoneyPicture& CMoneyPicture::Current()
{
    thread_local std::optional<CProfileSnapshot> seen;
    thread_local std::optional<CMoneyPicture> picture;
    CProfileSnapshot intl = CProfileSnapshot::System();
    if (!seen || !seen->IsSameVersion(intl)) {
        picture.emplace(intl);
        seen = std::move(intl);
    }
    return *picture;
}

[[gnu::always_inline]] inline char* CMoneyPicture::WriteNumber(char* out, std::uint64_t magnitude) const
{
    std::uint64_t whole = magnitude / 100;
    char* p = out;
    if (whole == 0) {
        if (m_bLeadingZero)
            *p++ = '0';
    } else if (whole < 1000) {
        p = CDecimal::Write(p, whole);
    } else if (whole < 1000000) {
        const auto thousands = static_cast<unsigned>(whole / 1000);
        const auto rest = static_cast<unsigned>(whole % 1000);
        p = Put(CDecimal::Write(p, thousands), m_strThousand);
        *p++ = static_cast<char>('0' + rest / 100);
        p = CDecimal::WritePair(p, rest % 100);
    } else {
        // Written backwards from the end, which the count of digits gives:
        // each group of three with the separator before it, then the first.
        unsigned digits = 1;
        for (std::uint64_t v = whole; v >= 10; v /= 10)
            ++digits;
        p += digits + (digits - 1) / 3 * m_strThousand.size();
        char* at = p;
        while (whole >= 1000) {
            const auto group = static_cast<unsigned>(whole % 1000);
            whole /= 1000;
            at -= 2;
            CDecimal::WritePair(at, group % 100);
            *--at = static_cast<char>('0' + group / 100);
            at -= m_strThousand.size();
            Put(at, m_strThousand);
        }
        CDecimal::Write(out, whole);
    }
    p = Put(p, m_strDecimal);
    if (m_nDigits >= 2)
        p = CDecimal::WritePair(p, static_cast<unsigned>(magnitude % 100));
    else if (m_nDigits == 1)
        *p++ = static_cast<char>('0' + magnitude % 100 / 10);
    if (m_nDigits <= 2)
        return p;
    std::memset(p, '0', m_nDigits - 2);
    return p + (m_nDigits - 2);
}

char* CMoneyPicture::Write(char* out, std::int64_t amount) const
{
    const bool negative = amount < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const Around& around = negative ? m_aroundNegative : m_aroundPositive;
    CopyPadded(out, around.before, around.beforeSize);
    char* p = WriteNumber(out + around.beforeSize, magnitude);
    CopyPadded(p, around.after, around.afterSize);
    return std::min(p + around.afterSize, out + AMoney::kMaxText);
}

char* CMoneyPicture::Write(char* out, std::int64_t amount, std::string_view symbol) const
{
    // What a longer symbol holds past the cut is never shown.
    symbol = symbol.substr(0, AMoney::kMaxText);
    const bool negative = amount < 0;
    // Unsigned, so that the most negative count has its true magnitude.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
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
    return std::min(p, out + AMoney::kMaxText);
}
