#pragma once

#include <cstdint>
#include <cstring>

// Decimal digits written straight into a buffer, two at a time from a table:
// every date and amount of a listing goes through here.
class CDecimal {
public:
    // At most 20 digits, or width when that is more. Values of four digits
    // and less take no count of their digits.
    static char* Write(char* out, std::uint64_t value, unsigned width = 1)
    {
        // Days, months, cents and years, without counting.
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
        unsigned n = 1;
        for (std::uint64_t v = value; v >= 10; v /= 10)
            ++n;
        char* const end = out + (n > width ? n : width);
        char* p = end;
        while (value >= 100) {
            p -= 2;
            std::memcpy(p, kPairs + value % 100 * 2, 2);
            value /= 100;
        }
        if (value >= 10) {
            p -= 2;
            std::memcpy(p, kPairs + value * 2, 2);
        } else {
            *--p = static_cast<char>('0' + value);
        }
        while (p > out)
            *--p = '0';
        return end;
    }

    // Exactly two digits of a value below 100.
    static char* WritePair(char* out, unsigned value)
    {
        std::memcpy(out, kPairs + value * 2, 2);
        return out + 2;
    }

private:
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
};
