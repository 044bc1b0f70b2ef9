#include "model/AMoney.h"

#include "platform/core/CArchive.h"
#include "platform/core/CProfileSnapshot.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

FOLVANE_IMPLEMENT_DYNCREATE(AMoney, CObject, 1)

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

std::int32_t Saturate(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, kMin, kMax));
}

constexpr const char* kPositivePatterns[] = {"%s%%s", "%%s%s", "%s %%s", "%%s %s"};
constexpr const char* kNegativePatterns[] = {
    "(%s%%s)", "-%s%%s", "%s-%%s", "%s%%s-", "(%%s%s)", "-%%s%s",
    "%%s-%s", "%%s%s-", "-%%s %s", "-%s %%s", "%s %%s-",
};

// Puts the symbol where "%s" stands and the number where "%%s" stands; what the
// symbol and the number hold is never read as a directive.
void Place(std::string& out, const char* pattern, const std::string& symbol, const std::string& number)
{
    for (const char* p = pattern; *p; ++p) {
        if (std::strncmp(p, "%%s", 3) == 0) {
            out += number;
            p += 2;
        } else if (std::strncmp(p, "%s", 2) == 0) {
            out += symbol;
            p += 1;
        } else {
            out += *p;
        }
    }
}

// The regional settings money texts are built with, worked out again only
// for another version of the system profile: one look at the file covers a
// whole text, and within a moment every text.
struct MoneySettings {
    std::string symbol;
    bool leadingZero = true;
    std::string thousand;
    int digits = 2;
    std::string decimal;
    // The separator typed text is read with: one that is empty, or that is
    // also the thousands separator, cannot mark the cents, so typed text is
    // then read as with the defaults.
    std::string typedDecimal;
    int negativePattern = 0;
    int positivePattern = 0;
};

const MoneySettings& Settings()
{
    thread_local std::optional<CProfileSnapshot> seen;
    thread_local MoneySettings settings;
    CProfileSnapshot intl = CProfileSnapshot::System();
    if (seen && seen->IsSameVersion(intl))
        return settings;
    settings.symbol = intl.GetString("intl", "sCurrency", "$", 31);
    settings.leadingZero = intl.GetInt("intl", "iLzero", 1) != 0;
    settings.thousand = intl.GetString("intl", "sThousand", ",", 31);
    // No more fraction digits than the display text can hold.
    settings.digits = std::clamp(intl.GetInt("intl", "iCurrDigits", 2), 0, static_cast<int>(AMoney::kMaxText));
    settings.decimal = intl.GetString("intl", "sDecimal", ".", 31);
    settings.typedDecimal
        = settings.decimal.empty() || settings.decimal == settings.thousand ? std::string(".") : settings.decimal;
    settings.negativePattern = std::clamp(intl.GetInt("intl", "iNegCurr", 0), 0, 10);
    settings.positivePattern = std::clamp(intl.GetInt("intl", "iCurrency", 0), 0, 3);
    seen = std::move(intl);
    return settings;
}

} // namespace

AMoney::AMoney()
    : m_strSymbol(Settings().symbol)
{
}

AMoney::AMoney(std::int32_t amount, std::string symbol)
    : m_lAmount(amount)
    , m_strSymbol(std::move(symbol))
{
}

AMoney::AMoney(const AMoney& other)
    : CObject()
    , m_lAmount(other.m_lAmount)
    , m_strSymbol(other.m_strSymbol)
{
}

AMoney& AMoney::operator=(const AMoney& other)
{
    m_lAmount = other.m_lAmount;
    m_strSymbol = other.m_strSymbol;
    m_strText.clear();
    return *this;
}

AMoney& AMoney::SetAmount(std::int32_t amount)
{
    m_lAmount = amount;
    m_strText.clear();
    return *this;
}

AMoney& AMoney::operator+=(const AMoney& other)
{
    return SetAmount(Saturate(std::int64_t{m_lAmount} + other.m_lAmount));
}

AMoney& AMoney::operator-=(const AMoney& other)
{
    return SetAmount(Saturate(std::int64_t{m_lAmount} - other.m_lAmount));
}

bool AMoney::Parse(const char* text)
{
    const std::string& separator = Settings().typedDecimal;
    // A separator of more than one character never matches a single character.
    const bool oneCharSeparator = separator.size() == 1;
    std::int64_t whole = 0;
    const char* p = text;
    for (; *p && !(oneCharSeparator && *p == separator[0]); ++p)
        if (*p >= '0' && *p <= '9')
            whole = std::min<std::int64_t>(whole * 10 + (*p - '0'), kMax + 1);
    std::int64_t amount = whole * 100;
    if (*p) {
        int place = 0;
        for (++p; *p && place < 2; ++p)
            if (*p >= '0' && *p <= '9')
                amount += (*p - '0') * (place++ == 0 ? 10 : 1);
    }
    if (amount > kMax)
        return false;
    SetAmount(static_cast<std::int32_t>(amount));
    return true;
}

std::string AMoney::Format()
{
    if (m_strText.empty())
        m_strText = FormatHundredths(m_lAmount, m_strSymbol);
    return m_strText;
}

std::string AMoney::FormatHundredths(std::int64_t amount, const std::string& symbol)
{
    const MoneySettings& intl = Settings();
    const bool negative = amount < 0;
    // Unsigned, so that the most negative count has its true magnitude.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::uint64_t whole = magnitude / 100;
    const int cents = static_cast<int>(magnitude % 100);

    // Built in one buffer, as a text is built for every entry shown.
    std::string number;
    if (whole == 0) {
        if (intl.leadingZero)
            number = "0";
    } else {
        const std::string digits = std::to_string(whole);
        const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
        number.append(digits, 0, lead);
        for (std::size_t i = lead; i < digits.size(); i += 3) {
            number += intl.thousand;
            number.append(digits, i, 3);
        }
    }
    number += intl.decimal;
    const char two[] = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
    const std::size_t shown = static_cast<std::size_t>(std::min(intl.digits, 2));
    number.append(two, shown);
    number.append(static_cast<std::size_t>(intl.digits) - shown, '0');

    const char* pattern = negative ? kNegativePatterns[intl.negativePattern] : kPositivePatterns[intl.positivePattern];
    std::string text;
    Place(text, pattern, symbol, number);
    if (text.size() > kMaxText)
        text.resize(kMaxText);
    return text;
}

void AMoney::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_strSymbol);
        ar << m_lAmount;
        return;
    }
    m_strSymbol = ar.ReadString();
    // An amount cut short keeps the bytes that are there; the entry's next
    // item then finds the end.
    std::uint8_t bytes[4] = {};
    ar.Read(bytes, sizeof bytes);
    m_lAmount = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8)
                                          | (static_cast<std::uint32_t>(bytes[2]) << 16)
                                          | (static_cast<std::uint32_t>(bytes[3]) << 24));
    m_strText.clear();
}
