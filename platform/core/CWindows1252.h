#pragma once

#include <string>
#include <string_view>

// Program text is single-byte Windows-1252; the outside world speaks UTF-8.
class CWindows1252 {
public:
    static std::string ToUtf8(std::string_view text);
    // The same, added to the end of out.
    static void AppendUtf8(std::string& out, std::string_view text);
    // A character that Windows-1252 cannot hold, or a malformed sequence, becomes "?".
    static std::string FromUtf8(std::string_view utf8);
    static char32_t ToUnicode(unsigned char c);
    static char FromUnicode(char32_t u);
    static char ToUpper(char c);
};
