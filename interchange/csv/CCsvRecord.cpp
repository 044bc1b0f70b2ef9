/*
 * Cuts CSV text into records, one for each call of Read, which moves the caller's position and
 * line number on to the next record. Read takes plain fields itself and hands quoted ones to
 * ReadQuoted; a record over the limits goes to Skip, so that reading can resume after it. Fields
 * are views, so the text must outlive them, and the buffers behind some of them are used again by
 * the next Read.
 */
#include "interchange/csv/CCsvRecord.h"

#include "interchange/values/CImportText.h"

#include <algorithm>
#include <cstring>

namespace {

bool AtLineEnd(std::string_view text, std::size_t at)
{
    return at >= text.size() || text[at] == '\n' || text[at] == '\r';
}

// Passes one line end: CRLF, LF or a lone CR.
void PassLineEnd(std::string_view text, std::size_t& at, std::size_t& line)
{
    // CRLF takes both steps but counts as one line. The count also rises when the text ends
    // without a line end.
    if (at < text.size() && text[at] == '\r')
        ++at;
    if (at < text.size() && text[at] == '\n')
        ++at;
    ++line;
}

// Where the unquoted field that starts at at ends: at the delimiter or the
// line end after it, or at the end of the text.
std::size_t FieldEnd(std::string_view text, std::size_t at, char delimiter)
{
    while (at < text.size() && text[at] != delimiter && text[at] != '\n' && text[at] != '\r')
        ++at;
    return at;
}

bool HoldsLineEnd(std::string_view text)
{
    // The empty case is tested first, as an empty view may hold a null pointer, which memchr must
    // not be given.
    return !text.empty() && (std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size()));
}

constexpr const char* kTooManyFields = "The row has more than 1,024 fields.";
constexpr const char* kTooLong = "The row is longer than 1,048,576 bytes.";

} // namespace

void CCsvRecord::Read(std::string_view text, std::size_t& at, std::size_t& line)
{
    m_nBuffers = 0;
    m_nCount = 0;
    m_nBytes = 0;
    // Taken before quoted line breaks move the count on, so a record is known by its first line.
    m_nLine = line;
    m_error = nullptr;
    for (;;) {
        // Reached only after a delimiter, so a row of exactly 1,024 fields passes and the start of
        // one more is refused.
        if (m_nCount == kMaxFields) {
            m_error = kTooManyFields;
            return Skip(text, at, line, false);
        }
        // Grows 8, 24, 56 and so on up to the limit, and is never shrunk, so later rows reuse the
        // room. It must come before the reference to the slot is taken, as resizing moves the
        // slots.
        if (m_nCount == m_fields.size())
            m_fields.resize(std::min(kMaxFields, 2 * m_fields.size() + 8));
        std::string_view& field = m_fields[m_nCount++];
        if (at < text.size() && text[at] == '"') {
            ++at;
            if (!ReadQuoted(text, at, line, field))
                return;
            if (!AtLineEnd(text, at) && text[at] != m_cDelimiter) {
                m_error = "Text follows a closing quote.";
                // The rest of the line is dropped, and the line-end test below then closes the
                // record with its error set.
                while (!AtLineEnd(text, at))
                    ++at;
            }
        } else {
            const std::size_t start = at;
            at = FieldEnd(text, at, m_cDelimiter);
            field = text.substr(start, at - start);
        }
        m_nBytes += field.size();
        if (m_nBytes > kMaxBytes) {
            m_error = kTooLong;
            return Skip(text, at, line, false);
        }
        if (AtLineEnd(text, at)) {
            PassLineEnd(text, at, line);
            return;
        }
        // The loop goes round even at the end of the text, so "a," gives two fields, the second
        // empty.
        ++at; // the delimiter
    }
}

bool CCsvRecord::ReadQuoted(std::string_view text, std::size_t& at, std::size_t& line, std::string_view& field)
{
    // Cannot wrap below zero, as Read stops as soon as the bytes pass the limit.
    const std::size_t room = kMaxBytes - m_nBytes;
    std::size_t length = 0;
    std::size_t taken = at; // where the text not yet in the buffer starts
    std::string* buffer = nullptr;
    for (;;) {
        const void* found = std::memchr(text.data() + at, '"', text.size() - at);
        const std::size_t quote = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        // Tested before anything is copied or counted: the line breaks of this stretch are left to
        // Skip, which starts again from at and would otherwise count them twice.
        if (length + (quote - at) > room) {
            // Skip starts inside the quotes, so a line break there does not end the record.
            m_error = kTooLong;
            Skip(text, at, line, true);
            return false;
        }
        // A quick search first, so that a stretch without line breaks is spared the byte-by-byte
        // loop. A CR followed by LF is left for the LF to count.
        if (HoldsLineEnd(text.substr(at, quote - at)))
            for (std::size_t i = at; i < quote; ++i)
                if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
        length += quote - at;
        if (!found) {
            m_error = "A quoted field is not closed.";
            // Without a closing quote the record has no known end, so it takes all the remaining
            // text.
            at = text.size();
            return false;
        }
        at = quote + 1;
        if (at < text.size() && text[at] == '"') {
            if (!buffer)
                buffer = NextBuffer();
            // The first quote of the pair is copied with the text before it and the second is
            // passed over. For "a""b" the buffer gets a and one quote here, then b at the closing
            // quote.
            buffer->append(text.substr(taken, at - taken));
            ++length;
            taken = ++at;
            continue;
        }
        // No doubled quote was met, so the field can stay a view of the text, without a copy.
        if (!buffer) {
            field = text.substr(taken, quote - taken);
            return true;
        }
        buffer->append(text.substr(taken, quote - taken));
        field = *buffer;
        return true;
    }
}

void CCsvRecord::Skip(std::string_view text, std::size_t& at, std::size_t& line, bool quoted)
{
    bool fieldStart = !quoted && (at == 0 || text[at - 1] == ',');
    while (at < text.size()) {
        const char c = text[at];
        if (quoted) {
            // Steps over the first quote of a pair; the increment below passes the second, and the
            // field stays open.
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
    // A row of delimiters alone has several fields and is not blank.
    return m_nCount == 1 && CImportText::Trim(m_fields[0]).empty();
}

bool CCsvRecord::HasColumns(std::size_t count)
{
    // The fields dropped here are gone from Fields() too. With 5 expected, a row of 7 whose last
    // two are empty becomes 5 and passes; if only the seventh is empty it stops at 6 and fails.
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

std::string* CCsvRecord::NextBuffer()
{
    // Buffers left from earlier records are used first; clearing one gives an empty string to
    // append to.
    if (m_nBuffers == m_buffers.size())
        m_buffers.emplace_back();
    std::string* buffer = &m_buffers[m_nBuffers++];
    buffer->clear();
    return buffer;
}
