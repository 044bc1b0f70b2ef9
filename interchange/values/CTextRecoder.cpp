/*
 * Fills a table with one output form per byte value, starting from UTF-8, and after each change
 * works out the exceptions that tell the inline Write whether whole words can be tested or
 * WriteBytes must look up each byte.
 */
#include "interchange/values/CTextRecoder.h"

#include "platform/core/CWindows1252.h"

#include <cstring>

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

// Leaves the mark as it was; a form longer than kMaxForm would overrun the entry.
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
    std::size_t n = 0;
    m_bWords = true;
    for (unsigned c = 0x20; c < 0x7F; ++c) {
        const Form& form = m_forms[c];
        if (form.size == 1 && form.bytes[0] == static_cast<char>(c) && !form.marked)
            continue;
        // A third exception has no room; m_bTwoExceptions may then be stale, but Write reads it
        // only while m_bWords is true.
        if (n == kMaxExceptions) {
            m_bWords = false;
            return;
        }
        m_exceptions[n++] = kOnes * c;
    }
    m_bTwoExceptions = n == 2;
    for (; n < kMaxExceptions; ++n)
        m_exceptions[n] = 0;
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

char* CTextRecoder::WriteBytes(char* out, std::string_view text, bool& marked) const
{
    bool any = false;
    for (char c : text) {
        const Form& form = m_forms[static_cast<unsigned char>(c)];
        // Copies four bytes whatever the size, so even the last byte needs kMaxForm bytes of room.
        std::memcpy(out, form.bytes, kMaxForm);
        out += form.size;
        any |= form.marked;
    }
    marked = any;
    return out;
}
