#include "interchange/csv/CCsvRecord.h"

#include "interchange/values/CImportText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

using Bytes = unsigned char __attribute__((vector_size(16)));
// A comparison of Bytes: all ones or all zeros in each lane.
using Hits = signed char __attribute__((vector_size(16)));

Bytes Each(char c)
{
    return Bytes{} + static_cast<unsigned char>(c);
}

// Which lanes of a comparison of 16 bytes hold, a bit each in the bytes'
// order. The lanes of the compiler's vectors (SSE2 on x86-64) compare to all
// ones or all zeros, which SSE2 gathers into a bit each; elsewhere, kept at
// the weight of their place among eight, the eight bytes of a word hold
// distinct bits, which a multiply sums into its top byte whatever the byte order.
std::uint64_t Bits(Hits hits)
{
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(hits)));
#else
    const Bytes weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const Bytes weighted = reinterpret_cast<Bytes>(hits) & weights;
    std::uint64_t halves[2];
    std::memcpy(halves, &weighted, 16);
    constexpr std::uint64_t kSum = 0x0101010101010101u;
    return (halves[0] * kSum >> 56) | (halves[1] * kSum >> 56) << 8;
#endif
}

// Two masks of 64 bytes: the marks, delimiters and line ends, where a field
// of a row ends; and the stops, line ends and quotes, the first of which ends
// a row that needs no quote.
struct Masks {
    std::uint64_t m_nMarks = 0;
    std::uint64_t m_nStops = 0;
};

// The masks of the 64 bytes from at, none past the end of the text: both, or
// the marks alone, which are all the general reader needs.
template <bool kStops>
Masks MasksAt(std::string_view text, std::size_t at, char delimiter)
{
    constexpr std::size_t kBlock = 64;
    const std::size_t left = text.size() - at;
    const char* bytes = text.data() + at;
    char last[kBlock];
    if (left < kBlock) {
        std::memset(last, 0, kBlock);
        bytes = static_cast<const char*>(std::memcpy(last, bytes, left));
    }
    Masks masks;
    // Written out for each block, which a loop's counting would cost as much as.
    const auto add = [&](std::size_t i) {
        Bytes block;
        std::memcpy(&block, bytes + i, 16);
        const auto lineEnds = (block == Each('\n')) | (block == Each('\r'));
        masks.m_nMarks |= Bits((block == Each(delimiter)) | lineEnds) << i;
        if constexpr (kStops)
            masks.m_nStops |= Bits((block == Each('"')) | lineEnds) << i;
    };
    add(0);
    add(16);
    add(32);
    add(48);
    if (left < kBlock) {
        const std::uint64_t within = (std::uint64_t{1} << left) - 1;
        masks.m_nMarks &= within;
        masks.m_nStops &= within;
    }
    return masks;
}

// The delimiters and line ends of the 64 bytes from at, a bit for each in
// the bytes' order.
std::uint64_t Marks(std::string_view text, std::size_t at, char delimiter)
{
    return MasksAt<false>(text, at, delimiter).m_nMarks;
}

// The marks of the 64 bytes from m_nBase not yet passed, which serve every
// field that starts among them.
struct Scan {
    std::size_t m_nBase;
    std::uint64_t m_nMarks;

    // The first mark once these are passed, or the end of the text.
    [[gnu::noinline]] std::size_t Next(std::string_view text, char delimiter)
    {
        while (m_nBase + 64 < text.size()) {
            m_nBase += 64;
            m_nMarks = Marks(text, m_nBase, delimiter);
            if (m_nMarks)
                return m_nBase + static_cast<std::size_t>(std::countr_zero(m_nMarks));
        }
        return text.size();
    }
    // The marks from at on, where a quoted field has moved to.
    [[gnu::noinline]] void Seek(std::string_view text, std::size_t at, char delimiter)
    {
        if (at - m_nBase < 64) {
            m_nMarks &= ~std::uint64_t{0} << (at - m_nBase);
            return;
        }
        m_nBase = at;
        m_nMarks = Marks(text, at, delimiter);
    }
};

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
    // The marks a short row is cut from serve the general loop too.
    std::uint64_t marks = 0;
    if (ReadShort(text, at, line, marks))
        return;
    // Kept in locals, which nothing written through a field can alias.
    const char delimiter = m_cDelimiter;
    std::string_view* fields = m_fields.data();
    std::size_t room = m_fields.size();
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t pos = at;
    const auto finish = [&] {
        m_nCount = count;
        m_nBytes = bytes;
        at = pos;
    };
    Scan scan{pos, marks};
    for (;;) {
        if (count == room) {
            if (count == kMaxFields) {
                m_error = kTooManyFields;
                finish();
                return Skip(text, at, line, false);
            }
            room = std::min(kMaxFields, 2 * room + 8);
            m_fields.resize(room);
            fields = m_fields.data();
        }
        std::string_view& field = fields[count++];
        if (pos < text.size() && text[pos] == '"') {
            m_nBytes = bytes;
            std::size_t after = pos + 1; // kept apart, as pos does not then live in memory
            const bool read = ReadQuoted(text, after, line, field);
            pos = after;
            if (!read) {
                finish();
                return;
            }
            if (pos < text.size() && text[pos] != delimiter && !AtLineEnd(text, pos)) {
                m_error = "Text follows a closing quote.";
                while (!AtLineEnd(text, pos))
                    ++pos;
            }
            scan.Seek(text, pos, delimiter);
        } else {
            const std::size_t stop = scan.m_nMarks ? scan.m_nBase + static_cast<std::size_t>(std::countr_zero(scan.m_nMarks))
                                                   : scan.Next(text, delimiter);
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
            scan.m_nMarks &= scan.m_nMarks - 1;
            ++pos;
            continue;
        }
        finish();
        PassLineEnd(text, at, line);
        return;
    }
}

bool CCsvRecord::ReadShort(std::string_view text, std::size_t& at, std::size_t& line, std::uint64_t& marks)
{
    const Masks masks = MasksAt<true>(text, at, m_cDelimiter);
    marks = masks.m_nMarks;
    // The row ends at its first line end, or where the text does; a quote
    // before that needs the general loop.
    std::size_t end = text.size() - at;
    if (masks.m_nStops) {
        end = static_cast<std::size_t>(std::countr_zero(masks.m_nStops));
        if (text[at + end] == '"')
            return false;
    } else if (end > 64) {
        return false;
    }
    // No row within 64 bytes has more fields than this.
    constexpr std::size_t kMostFields = 65;
    if (m_fields.size() < kMostFields)
        m_fields.resize(kMostFields);
    const char* const row = text.data() + at;
    std::string_view* const first = m_fields.data();
    std::string_view* field = first;
    std::size_t start = 0;
    for (std::uint64_t delimiters = end == 64 ? masks.m_nMarks : masks.m_nMarks & ((std::uint64_t{1} << end) - 1);
         delimiters; delimiters &= delimiters - 1) {
        const auto stop = static_cast<std::size_t>(std::countr_zero(delimiters));
        *field++ = std::string_view(row + start, stop - start);
        start = stop + 1;
    }
    *field = std::string_view(row + start, end - start);
    m_nCount = static_cast<std::size_t>(field - first) + 1;
    m_nBytes = end - (m_nCount - 1);
    at += end;
    PassLineEnd(text, at, line);
    return true;
}

bool CCsvRecord::ReadQuoted(std::string_view text, std::size_t& at, std::size_t& line, std::string_view& field)
{
    const std::size_t room = kMaxBytes - m_nBytes;
    std::size_t length = 0;
    std::size_t taken = at; // where the text not yet in the buffer starts
    std::string* buffer = nullptr;
    for (;;) {
        const void* found = std::memchr(text.data() + at, '"', text.size() - at);
        const std::size_t quote = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        if (length + (quote - at) > room) {
            m_error = kTooLong;
            Skip(text, at, line, true);
            return false;
        }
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

std::string* CCsvRecord::NextBuffer()
{
    if (m_nBuffers == m_buffers.size())
        m_buffers.emplace_back();
    std::string* buffer = &m_buffers[m_nBuffers++];
    buffer->clear();
    return buffer;
}
