#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which are
// kept as the C1 control of the same number so that no byte is ever lost.
constexpr char32_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

constexpr char32_t Unicode(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
}

constexpr CWindows1252::Utf8Bytes Encoded(char32_t u)
{
    if (u < 0x80)
        return {{static_cast<char>(u), 0, 0, 0}, 1};
    if (u < 0x800)
        return {{static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F)), 0, 0}, 2};
    return {{static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
             static_cast<char>(0x80 | (u & 0x3F)), 0},
            3};
}

// Every byte's UTF-8 form, worked out at compile time: a text is converted a
// table look-up per byte.
constexpr std::array<CWindows1252::Utf8Bytes, 256> kUtf8 = [] {
    std::array<CWindows1252::Utf8Bytes, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = Encoded(Unicode(static_cast<unsigned char>(c)));
    return table;
}();

} // namespace

char32_t CWindows1252::ToUnicode(unsigned char c)
{
    return Unicode(c);
}

const CWindows1252::Utf8Bytes& CWindows1252::Utf8Of(unsigned char c)
{
    return kUtf8[c];
}

char CWindows1252::FromUnicode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] ? kHigh[i] == u : u == static_cast<char32_t>(0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string CWindows1252::ToUtf8(std::string_view text)
{
    // Room for the longest form first, then each byte's form copied as one
    // word into it and the text cut to what was written.
    std::string out(text.size() * 3 + 1, '\0');
    char* end = out.data();
    for (char c : text) {
        const Utf8Bytes& utf8 = kUtf8[static_cast<unsigned char>(c)];
        std::memcpy(end, utf8.bytes, sizeof utf8.bytes);
        end += utf8.size;
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

std::string CWindows1252::FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Runs of ASCII, nearly all of most texts, are copied whole.
        const auto high = std::find_if(utf8.begin() + static_cast<std::ptrdiff_t>(i), utf8.end(),
                                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        out.append(utf8.begin() + static_cast<std::ptrdiff_t>(i), high);
        i = static_cast<std::size_t>(high - utf8.begin());
        if (i == utf8.size())
            break;
        auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        char32_t u = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            u = (u << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += FromUnicode(u);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

char CWindows1252::ToUpper(char c)
{
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 32);
    if ((u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char>(u - 32);
    if (u == 0x9A || u == 0x9C || u == 0x9E)
        return static_cast<char>(u - 16);
    if (u == 0xFF)
        return static_cast<char>(0x9F);
    return c;
}
