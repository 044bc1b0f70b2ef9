#include "interchange/values/CImportText.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// How many bytes the text starts with below 0x80, eight at a time.
std::size_t AsciiPrefix(std::string_view text)
{
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        if (word & 0x8080808080808080u)
            break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

// Whether no byte of the text is 0x80 or above: eight at a time, the last
// eight, or the last four, read over bytes already tested rather than one by one.
bool IsAscii(std::string_view text)
{
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        std::uint64_t word;
        std::uint64_t any = 0;
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            std::memcpy(&word, bytes + at, 8);
            any |= word;
        }
        std::memcpy(&word, bytes + size - 8, 8);
        return ((any | word) & kHigh) == 0;
    }
    if (size >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        return ((first | last) & static_cast<std::uint32_t>(kHigh)) == 0;
    }
    return size == 0 || ((bytes[0] | bytes[size / 2] | bytes[size - 1]) & 0x80) == 0;
}

// The character whose sequence starts at at, which then passes it; kBad for
// a sequence that is no UTF-8: malformed, cut short, overlong, a surrogate or
// past Unicode.
char32_t Decode(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    char32_t u = lead;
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
        return kBad;
    }
    if (text.size() - at <= extra)
        return kBad;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[at + k]);
        if ((cont & 0xC0) != 0x80)
            return kBad;
        u = (u << 6) | (cont & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (u < kLeast[extra] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)
        return kBad;
    at += extra + 1;
    return u;
}

constexpr const char* kTooLong = "is longer than 65,535 characters";

// A text that is not all ASCII, into out only once it is known good; kept out
// of line, as the texts of most files never come here.
[[gnu::noinline]] const char* Convert(std::string_view utf8, std::string& out)
{
    const std::size_t ascii = AsciiPrefix(utf8);
    std::string converted;
    converted.reserve(utf8.size());
    converted.append(utf8.substr(0, ascii));
    for (std::size_t i = ascii; i < utf8.size();) {
        const char32_t u = Decode(utf8, i);
        if (u == kBad)
            return "is not UTF-8 text";
        converted += CWindows1252::FromUnicode(u);
        const std::size_t run = AsciiPrefix(utf8.substr(i));
        converted.append(utf8.substr(i, run));
        i += run;
    }
    if (converted.size() > CImportText::kMaxLength)
        return kTooLong;
    out = std::move(converted);
    return nullptr;
}

} // namespace

const char* CImportText::ToProgramText(std::string_view utf8, std::string& room, std::string_view& text)
{
    // No character takes more than four bytes: a longer text is refused
    // before it costs a copy.
    if (utf8.size() > 4 * kMaxLength)
        return kTooLong;
    if (!IsAscii(utf8)) {
        const char* error = Convert(utf8, room);
        if (!error)
            text = room;
        return error;
    }
    if (utf8.size() > kMaxLength)
        return kTooLong;
    text = utf8;
    return nullptr;
}

const char* CImportText::ToProgramText(std::string_view utf8, std::string& out)
{
    std::string_view text;
    const char* error = ToProgramText(utf8, out, text);
    if (error || text.data() != utf8.data())
        return error;
    // Into the room out has, or into a string made to the size.
    if (utf8.size() <= out.capacity())
        out.assign(utf8);
    else
        out = std::string(utf8);
    return nullptr;
}

bool CImportText::IsUtf8(std::string_view text)
{
    for (std::size_t i = AsciiPrefix(text); i < text.size(); i += AsciiPrefix(text.substr(i)))
        if (Decode(text, i) == kBad)
            return false;
    return true;
}

bool CImportText::SameName(std::string_view a, std::string_view b)
{
    // Most names are compared with themselves, row after row.
    return a == b
           || std::equal(a.begin(), a.end(), b.begin(), b.end(),
                         [](char x, char y) { return CWindows1252::ToUpper(x) == CWindows1252::ToUpper(y); });
}

std::string CImportText::Quoted(std::string_view utf8)
{
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (std::size_t i = 0; i < utf8.size() && shown.size() < kShown; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (!IsUtf8(shown))
        shown = CWindows1252::ToUtf8(CWindows1252::FromUtf8(shown));
    if (utf8.size() > kShown)
        shown += "...";
    return "\"" + shown + "\"";
}

std::size_t CImportText::EntriesToReserve(std::string_view text, std::size_t least)
{
    constexpr auto kMost = static_cast<std::size_t>(CLedgerDoc::kMaxItems) + 1;
    return std::min(kMost, text.size() / least + 1);
}
