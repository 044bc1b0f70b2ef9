#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Program text is single-byte Windows-1252; the outside world speaks UTF-8.
class CWindows1252 {
public:
    // The UTF-8 form of one byte, padded with zeros to four bytes so that it
    // can be copied as one word.
    struct Utf8Bytes {
        char bytes[4];
        std::uint8_t size;
    };

    static std::string ToUtf8(std::string_view text);
    // A character that Windows-1252 cannot hold, or a malformed sequence, becomes "?".
    static std::string FromUtf8(std::string_view utf8);
    static const Utf8Bytes& Utf8Of(unsigned char c);
    static char32_t ToUnicode(unsigned char c);
    static char FromUnicode(char32_t u);
    static char ToUpper(char c);
};
