/*
 * Splits CSV text into records, one for each call of Read, which moves the caller's offset and
 * line number on, after an error too, so that a caller can carry on from there. Fields are views:
 * most point into the text itself, and a quoted field with doubled quotes points into a buffer
 * that the next Read uses again. They must therefore be used before that call and while the text
 * lives. The delimiter has to be set before Read relies on it.
 */
#include "tools/cli/CCsvRecord.h"

#include "tools/cli/CImportText.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The end of the text counts as a line end, so a last row without one closes like the others.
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

// The first place at or after at that holds the delimiter or a line end, or
// the end of the text; sixteen bytes at a time, compared in the compiler's
// vectors (SSE2 on x86-64), whose lanes each come out all ones or all zeros.
std::size_t FindStop(std::string_view text, std::size_t at, char delimiter)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const Bytes delimiters = Bytes{} + static_cast<unsigned char>(delimiter);
    const Bytes feeds = Bytes{} + static_cast<unsigned char>('\n');
    const Bytes returns = Bytes{} + static_cast<unsigned char>('\r');
    for (; at + 16 <= text.size(); at += 16) {
        Bytes bytes;
        std::memcpy(&bytes, text.data() + at, 16);
        const auto marks = (bytes == delimiters) | (bytes == feeds) | (bytes == returns);
        std::uint64_t halves[2];
        std::memcpy(halves, &marks, 16);
        // A matching lane is eight set bits. With the first match at byte 10, the low half is zero
        // and the high half has its byte 2 set: 16 zero bits come before it, so the result is at +
        // 8 + 16 / 8, which is at + 10.
        if (halves[0] | halves[1]) {
            const bool low = halves[0] != 0;
            const std::uint64_t half = low ? halves[0] : halves[1];
            // The byte first in memory is the lowest of a little-endian word.
            const int before = std::endian::native == std::endian::little ? std::countr_zero(half) : std::countl_zero(half);
            return at + (low ? 0 : 8) + static_cast<std::size_t>(before) / 8;
        }
    }
    // Fewer than sixteen bytes are left, and loading a whole block would read past the end of the
    // text.
    while (at < text.size() && text[at] != delimiter && text[at] != '\n' && text[at] != '\r')
        ++at;
    return at;
}

bool HoldsLineEnd(std::string_view text)
{
    return !text.empty() && (std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size()));
}

constexpr const char* kTooManyFields = "The row has more than 1,024 fields.";
constexpr const char* kTooLong = "The row is longer than 1,048,576 bytes.";

} // namespace

void CCsvRecord::Read(std::string_view text, std::size_t& at, std::size_t& line)
{
    m_nBuffers = 0;
    m_nLine = line;
    m_error = nullptr;
    // Kept in locals, which nothing written through a field can alias.
    const char delimiter = m_cDelimiter;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t pos = at;
    const auto finish = [&] {
        m_nCount = count;
        m_nBytes = bytes;
        at = pos;
    };
    for (;;) {
        // Tested before a field is added, so a row of exactly kMaxFields passes, while one more
        // delimiter after the last field is refused.
        if (count == kMaxFields) {
            m_error = kTooManyFields;
            finish();
            return Skip(text, at, line, false);
        }
        // The vector never shrinks here, so it may hold fields of a longer, earlier row; m_nCount
        // says how many belong to this one.
        if (count == m_fields.size())
            m_fields.emplace_back();
        std::string_view& field = m_fields[count++];
        if (pos < text.size() && text[pos] == '"') {
            // ReadQuoted works out the room left from the member, so the local count has to be
            // stored first.
            m_nBytes = bytes;
            if (!ReadQuoted(text, ++pos, line, field)) {
                finish();
                return;
            }
            // The rest of the line is passed without looking at quotes, then the row ends the
            // usual way with its error kept.
            if (pos < text.size() && text[pos] != delimiter && !AtLineEnd(text, pos)) {
                m_error = "Text follows a closing quote.";
                while (!AtLineEnd(text, pos))
                    ++pos;
            }
        } else {
            const std::size_t stop = FindStop(text, pos, delimiter);
            field = std::string_view(text.data() + pos, stop - pos);
            pos = stop;
        }
        bytes += field.size();
        if (bytes > kMaxBytes) {
            m_error = kTooLong;
            finish();
            return Skip(text, at, line, false);
        }
        if (pos < text.size() && text[pos] == delimiter) {
            ++pos;
            continue;
        }
        // Must come before PassLineEnd, since it sets at back to pos, which still stands before
        // the line end.
        finish();
        PassLineEnd(text, at, line);
        return;
    }
}

bool CCsvRecord::ReadQuoted(std::string_view text, std::size_t& at, std::size_t& line, std::string_view& field)
{
    // Cannot wrap, as Read stops a row once its bytes exceed kMaxBytes.
    const std::size_t room = kMaxBytes - m_nBytes;
    std::size_t length = 0;
    std::size_t taken = at; // where the text not yet in the buffer starts
    std::string* buffer = nullptr;
    for (;;) {
        const void* found = std::memchr(text.data() + at, '"', text.size() - at);
        const std::size_t quote = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        // Tested before this stretch's line ends are counted, because Skip starts again from at
        // and would count them twice.
        if (length + (quote - at) > room) {
            m_error = kTooLong;
            Skip(text, at, line, true);
            return false;
        }
        // The CR of a CRLF is left to its LF, so the pair counts once. The search up front spares
        // most fields the loop over their bytes.
        if (HoldsLineEnd(text.substr(at, quote - at)))
            for (std::size_t i = at; i < quote; ++i)
                if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
        length += quote - at;
        if (!found) {
            m_error = "A quoted field is not closed.";
            at = text.size();
            return false;
        }
        at = quote + 1;
        if (at < text.size() && text[at] == '"') {
            if (!buffer)
                buffer = NextBuffer();
            // Copies up to and including the first quote of the pair and leaves out the second:
            // a""b gives a" here, and b is added when the field closes.
            buffer->append(text.substr(taken, at - taken));
            ++length;
            taken = ++at;
            continue;
        }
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
        // Inside quotes a line end is counted but does not end the row, and a doubled quote is
        // passed as a pair so that it does not close the field.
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
    // An empty line still has one field, since Read adds a field before it looks for the end.
    return m_nCount == 1 && CImportText::Trim(m_fields[0]).empty();
}

bool CCsvRecord::HasColumns(std::size_t count)
{
    // Lowers m_nCount itself, so the dropped fields stay dropped. Where 5 are wanted, 7 fields
    // with the last two blank pass, but a filled sixth does not.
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
    // Only the first line that is not blank is counted. A doubled quote flips the state twice and
    // so changes nothing.
    for (bool quoted = false; at < text.size() && (quoted || !AtLineEnd(text, at)); ++at) {
        if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += text[at] == kDelimiters[i];
    }
    int best = 0;
    // Only a strictly higher count wins, so a tie, or a line with no delimiter, goes to the
    // earlier one, the comma first: a;b;c,d counts 1, 2 and 0 and gives the semicolon.
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return kDelimiters[best];
}

std::string* CCsvRecord::NextBuffer()
{
    if (m_nBuffers == m_buffers.size())
        m_buffers.emplace_back();
    std::string* buffer = &m_buffers[m_nBuffers++];
    buffer->clear();
    return buffer;
}
