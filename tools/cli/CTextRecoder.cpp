#include "tools/cli/CTextRecoder.h"

#include "platform/core/CWindows1252.h"

#include <cstring>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether a byte of the word is zero.
constexpr std::uint64_t HasZero(std::uint64_t word)
{
    return (word - kOnes) & ~word & kHighBits;
}

} // namespace

CTextRecoder::CTextRecoder()
{
    for (unsigned c = 0; c < m_forms.size(); ++c) {
        const CWindows1252::Utf8Bytes& utf8 = CWindows1252::Utf8Of(static_cast<unsigned char>(c));
        Form& form = m_forms[c];
        std::memcpy(form.bytes, utf8.bytes, kMaxForm);
        form.size = utf8.size;
        form.marked = false;
    }
    FindExceptions();
}

void CTextRecoder::Set(unsigned char c, std::string_view form)
{
    Form& f = m_forms[c];
    std::memset(f.bytes, 0, kMaxForm);
    std::memcpy(f.bytes, form.data(), form.size());
    f.size = static_cast<std::uint8_t>(form.size());
    FindExceptions();
}

void CTextRecoder::Mark(unsigned char c)
{
    m_forms[c].marked = true;
    FindExceptions();
}

void CTextRecoder::FindExceptions()
{
    // A zero byte stands for no exception: zero is unprintable anyway.
    std::size_t n = 0;
    m_bWords = true;
    for (unsigned c = 0x20; c < 0x7F; ++c) {
        const Form& form = m_forms[c];
        if (form.size == 1 && form.bytes[0] == static_cast<char>(c) && !form.marked)
            continue;
        if (n == kMaxExceptions) {
            m_bWords = false;
            return;
        }
        m_exceptions[n++] = kOnes * c;
    }
    for (; n < kMaxExceptions; ++n)
        m_exceptions[n] = 0;
}

inline bool CTextRecoder::Kept(std::uint64_t word) const
{
    static_assert(kMaxExceptions == 2);
    const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighBits; // a byte under 0x20
    const std::uint64_t above = ((word + kOnes) | word) & kHighBits;        // a byte over 0x7E
    return (below | above | HasZero(word ^ m_exceptions[0]) | HasZero(word ^ m_exceptions[1])) == 0;
}

bool CTextRecoder::KeepsAll(std::string_view text) const
{
    for (char c : text) {
        const Form& form = m_forms[static_cast<unsigned char>(c)];
        if (form.size != 1 || form.bytes[0] != c || form.marked)
            return false;
    }
    return true;
}

char* CTextRecoder::Write(char* out, std::string_view text) const
{
    bool marked = false;
    return Write(out, text, marked);
}

// Whole words while they are kept, each copied once; the rest a form per
// byte, each copied as one word with the end moved by its size: no branch per
// byte. A text of eight bytes or more ends in a word that overlaps the last
// one copied; a shorter one is tested as one word of its first and last four
// bytes, or of its first, middle and last byte.
char* CTextRecoder::Write(char* out, std::string_view text, bool& marked) const
{
    const char* at = text.data();
    const char* const end = at + text.size();
    const std::size_t size = text.size();
    marked = false;
    if (m_bWords && size >= 8) {
        std::uint64_t word;
        for (; end - at >= 8; at += 8, out += 8) {
            std::memcpy(&word, at, 8);
            if (!Kept(word))
                break;
            std::memcpy(out, &word, 8);
        }
        if (at == end)
            return out;
        if (end - at < 8) {
            std::memcpy(&word, end - 8, 8);
            if (Kept(word)) {
                std::memcpy(out - (8 - (end - at)), &word, 8);
                return out + (end - at);
            }
        }
    } else if (m_bWords && size >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, end - 4, 4);
        if (Kept(first | std::uint64_t{last} << 32)) {
            std::memcpy(out, &first, 4);
            std::memcpy(out + size - 4, &last, 4);
            return out + size;
        }
    } else if (m_bWords && size > 0) {
        const auto a = static_cast<unsigned char>(at[0]);
        const auto b = static_cast<unsigned char>(at[size / 2]);
        const auto c = static_cast<unsigned char>(at[size - 1]);
        // The bytes past the three are the first again, which is tested anyway.
        if (Kept((kOnes * a & ~std::uint64_t{0xFFFFFF}) | a | b << 8 | std::uint64_t{c} << 16)) {
            out[0] = static_cast<char>(a);
            out[size / 2] = static_cast<char>(b);
            out[size - 1] = static_cast<char>(c);
            return out + size;
        }
    }
    bool any = false;
    for (; at != end; ++at) {
        const Form& form = m_forms[static_cast<unsigned char>(*at)];
        std::memcpy(out, form.bytes, kMaxForm);
        out += form.size;
        any |= form.marked;
    }
    marked = any;
    return out;
}
