#pragma once

#include <cstdint>
#include <string_view>

// A TRNAMT as OFX writes it: an optional sign, digits, and a point or a comma
// before at most two decimals (more only when they are zeros), nothing else;
// no thousands separators, which OFX does not have. Below zero, also -0, is a debit.
class COfxAmount {
public:
    struct Result {
        std::int32_t amount = 0; // the magnitude, in hundredths
        bool debit = false;
        const char* error = nullptr; // what is wrong, to follow the text
    };

    static Result Parse(std::string_view text);
};
