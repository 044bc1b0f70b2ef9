#pragma once

#include <cstdint>
#include <cstring>

// Decimal digits written straight into a buffer, two at a time from a table:
// every date and amount of a listing goes through here, so the values of up
// to four digits are written inline and only longer ones take a call.
class CDecimal {
public:
    // At most 20 digits, or width when that is more.
    static char* Write(char* out, std::uint64_t value, unsigned width = 1)
    {
        if (value < 10 && width <= 1) {
            *out = static_cast<char>('0' + value);
            return out + 1;
        }
        if (value < 100 && width <= 2)
            return WritePair(out, static_cast<unsigned>(value));
        if (value < 1000 && width <= 3) {
            *out = static_cast<char>('0' + value / 100);
            return WritePair(out + 1, static_cast<unsigned>(value % 100));
        }
        if (value < 10000 && width <= 4)
            return WritePair(WritePair(out, static_cast<unsigned>(value / 100)), static_cast<unsigned>(value % 100));
        return WriteLong(out, value, width);
    }

    // Exactly two digits of a value below 100.
    static char* WritePair(char* out, unsigned value)
    {
        std::memcpy(out, kPairs + value * 2, 2);
        return out + 2;
    }

private:
    static char* WriteLong(char* out, std::uint64_t value, unsigned width);

    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
};
