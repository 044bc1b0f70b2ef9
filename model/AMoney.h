#pragma once

#include "platform/core/CObject.h"

#include <cstdint>
#include <string>

// An exact amount in hundredths of the currency unit, with the currency symbol
// it was made with and its display text, built from the regional settings the
// first time it is asked for.
class AMoney : public CObject {
    FOLVANE_DECLARE_DYNCREATE(AMoney)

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
    // negative, and a value past the range gives the largest amount.
    void Parse(const char* text);
    std::string Format();

    const std::string& GetSymbol() const { return m_strSymbol; }
    void Serialize(CArchive& ar) override;

private:
    void BuildText();

    std::int32_t m_lAmount = 0;
    std::string m_strSymbol;
    std::string m_strText;
};
