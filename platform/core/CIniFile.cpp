#include "platform/core/CIniFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Names are compared with the ASCII letters folded, inline: a lookup runs
// over every line of the file.
constexpr char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

} // namespace

CIniFile CIniFile::Parse(std::string_view text)
{
    CIniFile ini;
    std::string section;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        Line line{std::string(raw), {}, {}, {}};
        std::string_view body = Trim(raw);
        if (!body.empty() && body.front() == '[') {
            std::size_t close = body.find(']');
            section = std::string(Trim(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        } else if (!body.empty() && body.front() != ';') {
            std::size_t equals = body.find('=');
            if (equals != std::string_view::npos && equals > 0) {
                line.key = std::string(Trim(body.substr(0, equals)));
                line.value = std::string(Trim(body.substr(equals + 1)));
            }
        }
        line.section = section;
        ini.m_lines.push_back(std::move(line));
    }
    return ini;
}

std::optional<std::string> CIniFile::Get(std::string_view section, std::string_view key) const
{
    for (const Line& line : m_lines)
        if (!line.key.empty() && SameName(line.section, section) && SameName(line.key, key))
            return line.value;
    return std::nullopt;
}

bool CIniFile::HasSection(std::string_view section) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        std::string_view body = Trim(line.text);
        return !body.empty() && body.front() == '[' && SameName(line.section, section);
    });
}

void CIniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string text = std::string(key) + "=" + std::string(value);
    for (Line& line : m_lines) {
        if (!line.key.empty() && SameName(line.section, section) && SameName(line.key, key)) {
            line.text = text;
            line.value = std::string(value);
            return;
        }
    }
    // New keys go at the end of their section, or into a new section at the end.
    auto last = m_lines.end();
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        if (SameName(it->section, section) && (!it->key.empty() || Trim(it->text).starts_with('[')))
            last = it;
    Line line{text, std::string(section), std::string(key), std::string(value)};
    if (last == m_lines.end()) {
        if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
            m_lines.push_back(Line{"", m_lines.back().section, {}, {}});
        m_lines.push_back(Line{"[" + std::string(section) + "]", std::string(section), {}, {}});
        m_lines.push_back(std::move(line));
    } else {
        m_lines.insert(last + 1, std::move(line));
    }
}

std::string CIniFile::Text() const
{
    std::string text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += '\n';
    }
    return text;
}
