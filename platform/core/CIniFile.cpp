/*
 * Reads, looks up and edits the text of a profile while keeping its lines. Parse cuts the text
 * into lines, and AddLine notes where key and value stand in each and indexes the first line of
 * every key by section id and folded name. Get goes through that index and decodes the value on
 * the way out. Set changes only line texts and then parses the whole again, so index and offsets
 * never outlive the text they describe. ReadFile stands apart: it fetches the text that a caller
 * can hand to Parse.
 */
#include "platform/core/CIniFile.h"

#include <limits>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The result is a view into the same characters, which AddLine needs to work out offsets from it.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Names are compared with the ASCII letters folded, inline: every line of
// a file is looked up once as it is read.
constexpr char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes outside A to Z pass unchanged, so names with other letters match only when those are
// spelled alike.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = FoldAscii(c);
    return out;
}

// The length test keeps a lone quote from counting as both the opening and the closing one.
bool InQuotes(std::string_view value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// The value a line's text stands for.
std::string Decoded(std::string_view raw)
{
    // Without quotes a backslash is an ordinary character: C:\new stays as it is.
    if (!InQuotes(raw))
        return std::string(raw);
    const bool escapes = raw.front() == '"';
    raw = raw.substr(1, raw.size() - 2);
    if (!escapes)
        return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // After the last character next is 0, so a backslash at the very end is kept as text.
        const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        // Any other pair, such as \t, keeps both its characters. Skipping the second one makes \\n
        // a backslash and an n, not a line feed.
        if (raw[i] == '\\' && (next == 'n' || next == 'r' || next == '\\')) {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += raw[i];
        }
    }
    return out;
}

// The text that reads back as the value: the value itself where nothing in
// it would be read otherwise.
std::string Encoded(std::string_view value)
{
    // A line break would split the line, blanks at the ends would be trimmed by AddLine, and outer
    // quotes would be taken off by Decoded. An empty value needs no quotes.
    const bool plain = value.find_first_of("\r\n") == std::string_view::npos
        && (value.empty() || (!IsSpace(value.front()) && !IsSpace(value.back()))) && !InQuotes(value);
    if (plain)
        return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
        // Doubled, or a backslash followed by an n in the value would come back as a line feed.
        // Inner double quotes need nothing, as Decoded takes off only the outer pair.
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
    out += '"';
    return out;
}

} // namespace

CIniFile CIniFile::Parse(std::string_view text)
{
    CIniFile ini;
    // Taken off first, or it would hide a [ at the start of the first line.
    if (text.starts_with(kByteOrderMark)) {
        ini.m_bByteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    ini.m_lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    // Lines before the first header belong to the nameless section, which gets id 0 but does not
    // count as headed.
    std::uint32_t section = ini.SectionId("");
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        ini.AddLine(std::string(raw), section);
    }
    return ini;
}

// section is carried from line to line: a header changes it for itself and for the lines that
// follow.
void CIniFile::AddLine(std::string text, std::uint32_t& section)
{
    Line line;
    line.text = std::move(text);
    const std::string_view raw = line.text;
    // Offsets are kept instead of views because moving a Line may move its characters. In "  Key =
    // 5" the key is at 2 with length 3 and the value at 8 with length 1.
    const auto at = [&](std::string_view part) { return static_cast<std::uint32_t>(part.data() - raw.data()); };
    const std::string_view body = Trim(raw);
    if (!body.empty() && body.front() == '[') {
        // Without a closing bracket the name runs to the end of the line; text after the bracket
        // is ignored. For [intl] close is 5, so four characters are taken.
        const std::size_t close = body.find(']');
        section = SectionId(Trim(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        m_headed[section] = true;
        line.header = true;
    } else if (!body.empty() && body.front() != ';') {
        const std::size_t equals = body.find('=');
        // The body starts with a non-blank, so an equals sign past position 0 ensures a key that
        // is not empty; Set tells key lines by that length.
        if (equals != std::string_view::npos && equals > 0) {
            const std::string_view key = Trim(body.substr(0, equals));
            const std::string_view value = Trim(body.substr(equals + 1));
            line.keyAt = at(key);
            line.keyLength = static_cast<std::uint32_t>(key.size());
            line.valueAt = value.empty() ? 0 : at(value);
            line.valueLength = static_cast<std::uint32_t>(value.size());
            // emplace keeps the first line of a repeated key; later ones stay in the text but are
            // not looked up. The index is the place this line takes when it is pushed below.
            m_keys.emplace(std::pair(section, Lower(key)), m_lines.size());
        }
    }
    line.section = section;
    m_lines.push_back(std::move(line));
}

// Ids are positions in m_headed, so a new name must add one entry there. A repeated header gets
// the id it had.
std::uint32_t CIniFile::SectionId(std::string_view name)
{
    const auto [it, added] = m_sectionIds.emplace(Lower(name), static_cast<std::uint32_t>(m_headed.size()));
    if (added)
        m_headed.push_back(false);
    return it->second;
}

std::optional<std::uint32_t> CIniFile::FindSection(std::string_view name) const
{
    const auto it = m_sectionIds.find(Lower(name));
    return it == m_sectionIds.end() ? std::nullopt : std::optional(it->second);
}

std::optional<std::string> CIniFile::ReadFile(const std::filesystem::path& path)
{
    // Without blocking: opening a FIFO for reading waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // An absent file gives empty text, which callers can tell from the nullopt of a file that
    // could not be read.
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional(std::string()) : std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= kMaxFileSize) {
        // One byte more than may be held tells a file that grew meanwhile.
        std::string buffer(kMaxFileSize + 1, '\0');
        std::size_t length = 0;
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data() + length, buffer.size() - length);
            if (n < 0 && errno == EINTR)
                continue;
            // Only a clean end of file within the limit sets text; a read error leaves it nullopt.
            if (n <= 0) {
                if (n == 0 && length <= kMaxFileSize)
                    text = buffer.substr(0, length);
                break;
            }
            length += static_cast<std::size_t>(n);
            // A full buffer is 262145 bytes, one over the limit, so the file is refused.
            if (length == buffer.size())
                break;
        }
    }
    ::close(fd);
    return text;
}

// A key with nothing after its equals sign gives an empty string, not nullopt.
std::optional<std::string> CIniFile::Get(std::string_view section, std::string_view key) const
{
    const std::optional<std::uint32_t> id = FindSection(section);
    if (!id)
        return std::nullopt;
    const auto it = m_keys.find(std::pair(*id, Lower(key)));
    if (it == m_keys.end())
        return std::nullopt;
    return Decoded(m_lines[it->second].Value());
}

bool CIniFile::HasSection(std::string_view section) const
{
    const std::optional<std::uint32_t> id = FindSection(section);
    return id && m_headed[*id];
}

// Each call costs a full parse, in proportion to the whole text.
void CIniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string text = std::string(key) + "=" + Encoded(value);
    const std::optional<std::uint32_t> id = FindSection(section);
    const auto found = id ? m_keys.find(std::pair(*id, Lower(key))) : m_keys.end();
    if (found != m_keys.end()) {
        // The whole line is replaced, so its indentation and the blanks round the equals sign go,
        // and the key takes the caller's spelling.
        m_lines[found->second].text = std::move(text);
    } else {
        // New keys go at the end of their section, or into a new section at the end.
        auto last = m_lines.end();
        // The last header or key line is sought, so blank lines and comments that close the
        // section stay below the new key.
        if (id)
            for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
                if (it->section == *id && (it->keyLength > 0 || it->header))
                    last = it;
        const auto textLine = [](std::string t) {
            Line line;
            line.text = std::move(t);
            return line;
        };
        if (last == m_lines.end()) {
            // A blank line sets the new section apart, unless the text is empty or already ends in
            // one.
            if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
                m_lines.push_back(textLine(""));
            m_lines.push_back(textLine("[" + std::string(section) + "]"));
            m_lines.push_back(textLine(std::move(text)));
        } else {
            m_lines.insert(last + 1, textLine(std::move(text)));
        }
    }
    // The lines are read again, so that what they mean follows their text.
    *this = Parse(Text());
}

std::string CIniFile::Text() const
{
    // The mark goes back in front, or the parse at the end of Set would lose it.
    std::string text = m_bByteOrderMark ? std::string(kByteOrderMark) : std::string();
    for (const Line& line : m_lines) {
        text += line.text;
        text += '\n';
    }
    return text;
}

// Blanks are not skipped: "12px" gives 12, but " 5" gives 0.
int CIniFile::ParseInt(std::string_view value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        // Held at 2147483648, n cannot overflow however many digits follow. That value negated is
        // the lowest int; without a sign it is cut to 2147483647 below.
        if (n > std::numeric_limits<int>::max())
            n = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<int>::max())
        n = std::numeric_limits<int>::max();
    return static_cast<int>(n);
}
