#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a profile file: [sections] of key=value lines, looked up without
// regard to case. Lines it does not understand are kept as they are, so that
// writing one value leaves the rest of a hand-edited file alone.
class CIniFile {
public:
    static CIniFile Parse(std::string_view text);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    struct Line {
        std::string text;
        std::string section; // the section this line belongs to
        std::string key;     // empty for lines that hold no value
        std::string value;
    };

    std::vector<Line> m_lines;
};
