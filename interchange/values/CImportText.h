#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text read from an interchange file: UTF-8 outside, Windows-1252 in the ledger.
class CImportText {
public:
    // The longest text a ledger file can store.
    static constexpr std::size_t kMaxLength = 0xFFFF;

    // Converts into out; on failure returns what is wrong, to follow the
    // field's name. A character the ledger cannot hold becomes "?", as when typed.
    static const char* ToProgramText(std::string_view utf8, std::string& out);
    // The same without a copy where none is needed: text is utf8 itself when
    // it needs no conversion, else the conversion in room.
    static const char* ToProgramText(std::string_view utf8, std::string& room, std::string_view& text);
    static bool IsUtf8(std::string_view text);
    static std::string_view Trim(std::string_view text)
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        return text;
    }
    // Names in headers are matched without regard to case.
    static bool SameName(std::string_view a, std::string_view b);
    // Room for a reader's entries: as many as the text could hold at least
    // bytes each, but never more than a ledger holds, however large the file.
    // A guess from the size costs no pass over the text; room never used is
    // never touched, and so costs no memory.
    static std::size_t EntriesToReserve(std::string_view text, std::size_t least);
    // For messages: the text in quotes, shortened when long, controls shown as "?".
    static std::string Quoted(std::string_view utf8);
};
