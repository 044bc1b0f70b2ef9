#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The text of a profile file: [sections] of key=value lines, looked up without
// regard to case. Lines it does not understand are kept as they are, so that
// writing one value leaves the rest of a hand-edited file alone; a leading
// UTF-8 byte-order mark is read past and kept.
//
// A value in quotes ("..." or '...') loses them and keeps its blanks; inside
// double quotes \n, \r and \\ stand for a line feed, a return and a backslash.
// A value is written in that form only when it must be (blanks at its ends,
// quotes round it, a line break), so it reads back as written and can never
// add a line, a section or a key.
//
// Parsing and looking up cost time and memory in proportion to the text.
class CIniFile {
public:
    // What a profile may hold; a larger file is not read.
    static constexpr std::uintmax_t kMaxFileSize = 256 * 1024;

    static CIniFile Parse(std::string_view text);
    // The file's text; nullopt for a file that is there but may not be read:
    // one that is not a regular file (a FIFO, a device), larger than
    // kMaxFileSize, or unreadable. Never blocks. An absent file is empty.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    // A number as profiles write it: leading digits, with an optional sign;
    // anything else reads as 0, and a number out of range as the nearest int.
    static int ParseInt(std::string_view value);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    struct Line {
        std::string text;
        std::uint32_t section = 0; // the section this line belongs to
        bool header = false;
        // Where the key and the value stand in the text; no key: a line that
        // holds no value.
        std::uint32_t keyAt = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t valueAt = 0;
        std::uint32_t valueLength = 0;

        std::string_view Key() const { return std::string_view(text).substr(keyAt, keyLength); }
        std::string_view Value() const { return std::string_view(text).substr(valueAt, valueLength); }
    };

    std::uint32_t SectionId(std::string_view name);
    std::optional<std::uint32_t> FindSection(std::string_view name) const;
    void AddLine(std::string text, std::uint32_t& section);

    bool m_bByteOrderMark = false;
    std::vector<Line> m_lines;
    // Section names in lower case, each with its id, and whether a header names it.
    std::unordered_map<std::string, std::uint32_t> m_sectionIds;
    std::vector<bool> m_headed;
    // The first line of each key, by section id and key in lower case.
    std::map<std::pair<std::uint32_t, std::string>, std::size_t> m_keys;
};
