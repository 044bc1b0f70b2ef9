/*
 * Turns a field's bytes, as cut from the statement, into text for the program. ToProgramText
 * refuses a NUL, has Unescaped replace the entities unless the value is CDATA, then checks the
 * result by its encoding. Unescaped asks CharacterOf for each entity's character and writes it in
 * the encoding of the text around it. A refusal comes back as a phrase that can follow a field's
 * name, success as null.
 */
#include "interchange/ofx/COfxText.h"

#include "interchange/values/CImportText.h"
#include "platform/core/CWindows1252.h"

#include <charconv>
#include <optional>

namespace {

// Relies on CharacterOf to have refused surrogates and values above 0x10FFFF. U+00E9 takes the
// second branch: 0xC0 | 3, then 0x80 | 0x29, giving C3 A9.
std::string Utf8Of(char32_t u)
{
    std::string bytes;
    if (u < 0x80) {
        bytes += static_cast<char>(u);
    } else if (u < 0x800) {
        bytes += static_cast<char>(0xC0 | (u >> 6));
        bytes += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        bytes += static_cast<char>(0xE0 | (u >> 12));
        bytes += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (u >> 18));
        bytes += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (u & 0x3F));
    }
    return bytes;
}

// The character an entity's name (between & and ;) stands for.
std::optional<char32_t> CharacterOf(std::string_view name)
{
    static constexpr std::pair<const char*, char32_t> kNamed[]
        = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    // Compared exactly, so AMP in capitals is no entity.
    for (const auto& [named, u] : kNamed)
        if (name == named)
            return u;
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t u = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), u, hex ? 16 : 10);
    // The digits must be used up, so #12z is refused, as is a number too large for u. Refusing 0
    // keeps a reference from bringing in a NUL after ToProgramText has looked for one.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || u == 0 || u > 0x10FFFF
        || (u >= 0xD800 && u <= 0xDFFF))
        return std::nullopt;
    return static_cast<char32_t>(u);
}

// The text with its entities replaced, in the same encoding; an & that
// starts no entity stays, as banks write "AT&T" in SGML.
std::string Unescaped(std::string_view text, COfxStatement::EEncoding encoding)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t amp = text.find('&', at);
        out.append(text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
        if (amp == std::string_view::npos)
            break;
        // No entity is longer than &#x10FFFF;: looked for further, a text of
        // & alone costs the square of its length.
        const std::size_t semicolon = text.substr(0, amp + 10).find(';', amp);
        const std::optional<char32_t> u = semicolon == std::string_view::npos
                                              ? std::nullopt
                                              : CharacterOf(text.substr(amp + 1, semicolon - amp - 1));
        if (!u) {
            // Only the & is passed, as a true entity may start before the semicolon found: in
            // "AT&T &lt;" the first try is "T &lt", and the next & then gives <.
            out += '&';
            at = amp + 1;
            continue;
        }
        if (encoding == COfxStatement::EEncoding::utf8)
            out += Utf8Of(*u);
        else
            out += CWindows1252::FromUnicode(*u);
        // What was replaced is not read again, so "&amp;lt;" becomes "&lt;".
        at = semicolon + 1;
    }
    return out;
}

} // namespace

const char* COfxText::ToProgramText(std::string_view value, bool cdata, COfxStatement::EEncoding encoding,
                                    std::string& room, std::string_view& text)
{
    if (value.find('\0') != std::string_view::npos)
        return "holds a NUL character";
    std::string unescaped;
    if (!cdata && value.find('&') != std::string_view::npos) {
        unescaped = Unescaped(value, encoding);
        value = unescaped;
    }
    if (encoding == COfxStatement::EEncoding::utf8) {
        const char* error = CImportText::ToProgramText(value, room, text);
        // A text still viewing the local string would dangle after the return, so the string moves
        // to the caller's room, which must outlive text.
        if (!error && text.data() == unescaped.data())
            text = room = std::move(unescaped);
        return error;
    }
    // Measured after the entities are replaced, one byte being one character in Windows-1252.
    if (value.size() > CImportText::kMaxLength)
        return "is longer than 65,535 characters";
    // The view is set anew from room, since moving a short string copies its bytes to another
    // place.
    if (value.data() == unescaped.data())
        value = room = std::move(unescaped);
    text = value;
    return nullptr;
}
