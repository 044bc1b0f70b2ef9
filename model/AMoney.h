#pragma once

#include "platform/core/CObject.h"

#include <cstdint>
#include <string>

// An exact amount in hundredths of the currency unit, with the currency symbol
// it was made with and its display text, built from the regional settings the
// first time it is asked for.
class AMoney : public CObject {
public:
    static constexpr std::size_t kMaxText = 255;

    AMoney();
    AMoney(std::int32_t amount, std::string symbol);
    AMoney(const AMoney& other);
    AMoney& operator=(const AMoney& other);

    AMoney& SetAmount(std::int32_t amount);
    std::int32_t GetAmount() const { return m_lAmount; }
    // Sums stop at the ends of the range instead of wrapping to the other sign.
    AMoney& operator+=(const AMoney& other);
    AMoney& operator-=(const AMoney& other);

    // Typed text: digits only, the decimal separator starts the cents; never
    // negative. Text whose value is past the range is refused: false, and the
    // amount stays as it was. Where the settings give no decimal separator
    // that can be told from the thousands separator, "." starts the cents.
    bool Parse(const char* text);
    std::string Format();
    // The display text of any count of hundredths, also one past the range
    // of an amount (a sum), with the regional settings as they are now.
    static std::string FormatHundredths(std::int64_t amount, const std::string& symbol);

    const std::string& GetSymbol() const { return m_strSymbol; }
    void Serialize(CArchive& ar) override;

private:
    std::int32_t m_lAmount = 0;
    std::string m_strSymbol;
    std::string m_strText;
};
