#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep; breaking it is a finding like a crash.
inline void FuzzCheck(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
