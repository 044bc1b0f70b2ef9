#pragma once

#include "model/AMoney.h"

#include <cstdint>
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
    // the text was worked out with the rest.
    char* Write(char* out, std::int64_t amount) const;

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
    char* WriteNumber(char* out, std::uint64_t magnitude) const;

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
