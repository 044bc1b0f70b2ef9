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
// one copied, when it is kept too.
char* CTextRecoder::Write(char* out, std::string_view text, bool& marked) const
{
    const char* at = text.data();
    const char* const end = at + text.size();
    if (m_bWords) {
        std::uint64_t word;
        for (; end - at >= 8; at += 8, out += 8) {
            std::memcpy(&word, at, 8);
            if (!Kept(word))
                break;
            std::memcpy(out, &word, 8);
        }
        if (end - at < 8 && at != end && text.size() >= 8) {
            std::memcpy(&word, end - 8, 8);
            if (Kept(word)) {
                std::memcpy(out - (8 - (end - at)), &word, 8);
                marked = false;
                return out + (end - at);
            }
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
