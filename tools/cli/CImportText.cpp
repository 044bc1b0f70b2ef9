/*
 * Checks and prepares texts from import files. ToProgramText turns UTF-8 into the program's
 * Windows-1252 and returns null, or else the end of a sentence that the caller begins with the
 * field's name. Quoted makes a piece of the file fit for an error message.
 */
#include "tools/cli/CImportText.h"

#include "platform/core/CWindows1252.h"

#include <algorithm>

const char* CImportText::ToProgramText(std::string_view utf8, std::string& out)
{
    // No character takes more than four bytes: a longer text is refused
    // before it costs a copy.
    if (utf8.size() > 4 * kMaxLength)
        return "is longer than 65,535 characters";
    if (!IsUtf8(utf8))
        return "is not UTF-8 text";
    out = CWindows1252::FromUtf8(utf8);
    // The first check could only bound the bytes; this one counts converted characters. By now out
    // is overwritten, even when the text is refused.
    if (out.size() > kMaxLength)
        return "is longer than 65,535 characters";
    return nullptr;
}

bool CImportText::IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t u = lead;
        // The lead byte tells how many bytes follow and gives the top bits: for C3 A9, 3 << 6 |
        // 0x29 is 0xE9. A continuation byte in this place is refused.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            u = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            u = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            u = lead & 0x07;
        } else if (lead >= 0x80) {
            return false;
        }
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not UTF-8.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 AF would give 0x2F, less than the 0x80 that two bytes must reach.
        if (u < kLeast[extra] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

bool CImportText::SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return CWindows1252::ToUpper(x) == CWindows1252::ToUpper(y); });
}

std::string_view CImportText::Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string CImportText::Quoted(std::string_view utf8)
{
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (std::size_t i = 0; i < utf8.size() && shown.size() < kShown; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Control characters become "?", so that a line break in the file cannot split the
        // message.
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    // The cut counts bytes and may fall inside a character, so even good UTF-8 can end up here.
    if (!IsUtf8(shown))
        shown = CWindows1252::ToUtf8(CWindows1252::FromUtf8(shown));
    if (utf8.size() > kShown)
        shown += "...";
    return "\"" + shown + "\"";
}
