#pragma once

#include "model/AMoney.h"
#include "model/CDecimal.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class CProfileSnapshot;

// The regional money settings worked out once into the pieces of a money
// text (the number's separators and places, and where the sign and the
// symbol stand), so that an amount is written without reading them again.
class CMoneyPicture {
public:
    // The longest separator the settings give.
    static constexpr std::size_t kMaxSeparator = 31;
    // What Write can need before its text is cut: 20 digits in 7 groups, the
    // separators, the fraction digits, the sign's marks and a symbol cut as
    // the text is.
    static constexpr std::size_t kRoom = 20 + 6 * kMaxSeparator + kMaxSeparator + AMoney::kMaxText + 3 + AMoney::kMaxText;

    explicit CMoneyPicture(const CProfileSnapshot& intl);
    // The settings as they are now; within a moment (CProfileMoment), as the
    // moment first saw them.
    static const CMoneyPicture& Current();

    // The symbol a new amount gets.
    const std::string& GetSymbol() const { return m_strSymbol; }
    // The separator typed text is read with: one that is empty, or that is
    // also the thousands separator, cannot mark the cents, so typed text is
    // then read as with the defaults.
    const std::string& GetTypedDecimal() const { return m_strTypedDecimal; }
    // Every character a text can hold besides the digits and the symbol.
    const std::string& GetSeparators() const { return m_strSeparators; }

    // The text of a count of hundredths with the symbol given, from out on,
    // where there is room for kRoom bytes, cut at AMoney::kMaxText; returns
    // its end.
    char* Write(char* out, std::int64_t amount, std::string_view symbol) const;
    // The same with the symbol of the settings (GetSymbol), whose place in
    // the text was worked out with the rest. Inline: a listing writes an
    // amount per line.
    char* Write(char* out, std::int64_t amount) const
    {
        const bool negative = amount < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
        const Around& around = negative ? m_aroundNegative : m_aroundPositive;
        CopyPadded(out, around.before, around.beforeSize);
        char* p = WriteNumber(out + around.beforeSize, magnitude);
        CopyPadded(p, around.after, around.afterSize);
        return p + around.afterSize < out + AMoney::kMaxText ? p + around.afterSize : out + AMoney::kMaxText;
    }

private:
    // A pattern as the characters before, between and after the symbol and
    // the number, which stand in this order or the other.
    struct Layout {
        std::string before;
        std::string between;
        std::string after;
        bool symbolFirst = true;
    };

    // The characters before and after the number with the symbol of the
    // settings in its place, padded so that a short one is copied as 16 bytes.
    struct Around {
        char before[2 * kMaxSeparator];
        std::uint8_t beforeSize = 0;
        char after[2 * kMaxSeparator];
        std::uint8_t afterSize = 0;
    };

    static Layout Laid(const char* pattern);
    Around Placed(const Layout& layout) const;

    // Separators are mostly one character: that one is stored without a call.
    static char* Put(char* out, std::string_view text)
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
    static void CopyPadded(char* out, const char* padded, std::size_t size)
    {
        if (size <= 16)
            std::memcpy(out, padded, 16);
        else
            std::memcpy(out, padded, size);
    }

    char* WriteNumber(char* out, std::uint64_t magnitude) const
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

    std::string m_strSymbol;
    bool m_bLeadingZero = true;
    std::string m_strThousand;
    std::size_t m_nDigits = 2;
    std::string m_strDecimal;
    std::string m_strTypedDecimal;
    Layout m_negative;
    Layout m_positive;
    Around m_aroundNegative;
    Around m_aroundPositive;
    std::string m_strSeparators;
};
