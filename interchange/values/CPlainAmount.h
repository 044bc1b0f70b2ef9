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

    // The entry that adds a signed value to a total.
    struct SignedResult {
        std::int32_t amount = 0;
        bool debit = false;
        const char* error = nullptr;
    };

    // The most Write writes: a sign, 17 digits, the point and two decimals.
    static constexpr std::size_t kRoom = 21;

    static std::string Format(std::int64_t hundredths);
    // The same from out on, where there is room for kRoom bytes; returns the end.
    static char* Write(char* out, std::int64_t hundredths);
    // An optional sign, digits that may be grouped in threes by commas, and up
    // to two decimals (more only when they are zeros). The value must fit the
    // range of an amount.
    static Result Parse(std::string_view text);
    // The same text as what an entry adds to a total (an entry's signed
    // amount): a debit of its magnitude when it is negative (also "-0"), else
    // a credit. Every signed amount an entry can have reads back: the two
    // whose magnitude no amount holds, -21474836.48 and 21474836.48, are a
    // credit and a debit of -21474836.48.
    static SignedResult ParseSigned(std::string_view text);

private:
    static Result Parse(std::string_view text, std::int64_t max);
};
