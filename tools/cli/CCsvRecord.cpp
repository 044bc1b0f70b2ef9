#include "tools/cli/CCsvRecord.h"

#include "tools/cli/CImportText.h"

namespace {

bool AtLineEnd(std::string_view text, std::size_t at)
{
    return at >= text.size() || text[at] == '\n' || text[at] == '\r';
}

// Passes one line end: CRLF, LF or a lone CR.
void PassLineEnd(std::string_view text, std::size_t& at, std::size_t& line)
{
    if (at < text.size() && text[at] == '\r')
        ++at;
    if (at < text.size() && text[at] == '\n')
        ++at;
    ++line;
}

constexpr const char* kTooManyFields = "The row has more than 1,024 fields.";
constexpr const char* kTooLong = "The row is longer than 1,048,576 bytes.";

} // namespace

void CCsvRecord::Read(std::string_view text, std::size_t& at, std::size_t& line)
{
    m_nCount = 0;
    m_nBytes = 0;
    m_nLine = line;
    m_error = nullptr;
    for (;;) {
        std::string* field = NextField();
        if (!field) {
            m_error = kTooManyFields;
            return Skip(text, at, line, false);
        }
        if (at < text.size() && text[at] == '"') {
            for (++at;; ++at) {
                if (m_nBytes + field->size() > kMaxBytes) {
                    m_error = kTooLong;
                    return Skip(text, at, line, true);
                }
                if (at >= text.size()) {
                    m_error = "A quoted field is not closed.";
                    return;
                }
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        *field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
                    ++line;
                *field += text[at];
            }
            if (at < text.size() && text[at] != m_cDelimiter && !AtLineEnd(text, at)) {
                m_error = "Text follows a closing quote.";
                while (!AtLineEnd(text, at))
                    ++at;
            }
        } else {
            const std::size_t start = at;
            while (at < text.size() && text[at] != m_cDelimiter && !AtLineEnd(text, at))
                ++at;
            field->assign(text.substr(start, std::min(at - start, kMaxBytes + 1)));
        }
        m_nBytes += field->size();
        if (m_nBytes > kMaxBytes) {
            m_error = kTooLong;
            return Skip(text, at, line, false);
        }
        if (at < text.size() && text[at] == m_cDelimiter) {
            ++at;
            continue;
        }
        PassLineEnd(text, at, line);
        return;
    }
}

void CCsvRecord::Skip(std::string_view text, std::size_t& at, std::size_t& line, bool quoted)
{
    bool fieldStart = !quoted && (at == 0 || text[at - 1] == ',');
    while (at < text.size()) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"')
                ++at;
            else if (c == '"')
                quoted = false;
            else if (c == '\n' || (c == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
                ++line;
            ++at;
            continue;
        }
        if (AtLineEnd(text, at))
            break;
        quoted = c == '"' && fieldStart;
        fieldStart = c == ',';
        ++at;
    }
    PassLineEnd(text, at, line);
}

bool CCsvRecord::IsBlank() const
{
    return m_nCount == 1 && CImportText::Trim(m_fields[0]).empty();
}

bool CCsvRecord::HasColumns(std::size_t count)
{
    while (m_nCount > count && CImportText::Trim(m_fields[m_nCount - 1]).empty())
        --m_nCount;
    return m_nCount == count;
}

char CCsvRecord::DetectDelimiter(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == '\r' || text[at] == '\n' || text[at] == ' '))
        ++at;
    std::size_t counts[3] = {};
    constexpr char kDelimiters[3] = {',', ';', '\t'};
    for (bool quoted = false; at < text.size() && (quoted || !AtLineEnd(text, at)); ++at) {
        if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += text[at] == kDelimiters[i];
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return kDelimiters[best];
}

std::string* CCsvRecord::NextField()
{
    if (m_nCount == kMaxFields)
        return nullptr;
    if (m_nCount == m_fields.size())
        m_fields.emplace_back();
    m_fields[m_nCount].clear();
    return &m_fields[m_nCount++];
}
