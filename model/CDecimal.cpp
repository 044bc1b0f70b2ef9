/*
 * Writes the longer or wider numbers, counting digits first so it can fill from the right.
 */
#include "model/CDecimal.h"

char* CDecimal::WriteLong(char* out, std::uint64_t value, unsigned width)
{
    unsigned n = 1;
    for (std::uint64_t v = value; v >= 10; v /= 10)
        ++n;
    char* const end = out + (n > width ? n : width);
    char* p = end;
    while (value >= 100) {
        p -= 2;
        WritePair(p, static_cast<unsigned>(value % 100));
        value /= 100;
    }
    if (value >= 10) {
        p -= 2;
        WritePair(p, static_cast<unsigned>(value));
    } else {
        *--p = static_cast<char>('0' + value);
    }
    // Places still free become leading zeros: 42 at width 5 gives "00042".
    while (p > out)
        *--p = '0';
    return end;
}
