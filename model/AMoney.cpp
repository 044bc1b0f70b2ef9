/*
 * Keeps an amount as a 32-bit count of hundredths and builds its display text late. Format fills
 * the cached text when it is empty, and the functions here that change the amount clear it, so
 * that the next Format writes it afresh. Sums and Parse work in 64 bits and end in SetAmount, once
 * the result is brought into the 32-bit range or checked against it.
 */
#include "model/AMoney.h"

#include "model/CMoneyPicture.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

std::int32_t Saturate(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, kMin, kMax));
}

} // namespace

AMoney::AMoney()
    : m_strSymbol(CMoneyPicture::Current().GetSymbol())
{
}

AMoney::AMoney(std::int32_t amount, std::string symbol)
    : m_lAmount(amount)
    , m_strSymbol(std::move(symbol))
{
}

// The cached text is not copied, so the copy builds its own on its first Format.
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
    // Two 32-bit values cannot overflow a 64-bit sum: 2147483647 plus 1 is 2147483648 here, which
    // Saturate brings back to 2147483647.
    return SetAmount(Saturate(std::int64_t{m_lAmount} + other.m_lAmount));
}

AMoney& AMoney::operator-=(const AMoney& other)
{
    return SetAmount(Saturate(std::int64_t{m_lAmount} - other.m_lAmount));
}

bool AMoney::Parse(const char* text)
{
    const std::string& separator = CMoneyPicture::Current().GetTypedDecimal();
    // A separator of more than one character never matches a single character.
    const bool oneCharSeparator = separator.size() == 1;
    std::int64_t whole = 0;
    const char* p = text;
    // Holding whole at kMax + 1 keeps a long run of digits from overflowing; times 100 it is still
    // past kMax, so such text is refused.
    for (; *p && !(oneCharSeparator && *p == separator[0]); ++p)
        if (*p >= '0' && *p <= '9')
            whole = std::min<std::int64_t>(whole * 10 + (*p - '0'), kMax + 1);
    std::int64_t amount = whole * 100;
    if (*p) {
        // Counts digits, not characters: with "." as separator, "12.5" gives 1200 + 50, and
        // "12.345" gives 1200 + 30 + 4 with the 5 dropped.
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
    char text[CMoneyPicture::kRoom];
    return std::string(text, CMoneyPicture::Current().Write(text, amount, symbol));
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
    // Low byte first, and unsigned until the end because the top byte reaches the sign bit.
    m_lAmount = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8)
                                          | (static_cast<std::uint32_t>(bytes[2]) << 16)
                                          | (static_cast<std::uint32_t>(bytes[3]) << 24));
    m_strText.clear();
}
