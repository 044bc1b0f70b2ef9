#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Amounts as interchange files carry them: a plain decimal with a point and two
// digits, no symbol, exact in hundredths.
class CPlainAmount {
public:
    struct Result {
        std::int64_t hundredths = 0;
        bool negative = false;     // a minus sign was written, also before zero
        const char* error = nullptr; // what is wrong with the text, after it in quotes
    };

    static std::string Format(std::int64_t hundredths);
    // An optional sign, digits that may be grouped in threes by commas, and up
    // to two decimals (more only when they are zeros). The value must fit the
    // range of an amount.
    static Result Parse(std::string_view text);
};
