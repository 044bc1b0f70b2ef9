#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A little-endian byte stream in one direction: storing appends to a buffer,
// loading reads from bytes that stay owned by the caller. Loading never reads
// past the end; running out raises CArchiveException::endOfFile.
class CArchive {
public:
    enum Mode { store, load };

    explicit CArchive(std::vector<std::uint8_t>& out);
    explicit CArchive(std::span<const std::uint8_t> in);

    bool IsStoring() const { return m_mode == store; }

    CArchive& operator<<(std::uint8_t v) { return Put(v); }
    CArchive& operator<<(std::int16_t v) { return Put(v); }
    CArchive& operator<<(std::uint16_t v) { return Put(v); }
    CArchive& operator<<(std::int32_t v) { return Put(v); }
    CArchive& operator<<(std::uint32_t v) { return Put(v); }
    CArchive& operator>>(std::uint8_t& v) { return Get(v); }
    CArchive& operator>>(std::int16_t& v) { return Get(v); }
    CArchive& operator>>(std::uint16_t& v) { return Get(v); }
    CArchive& operator>>(std::int32_t& v) { return Get(v); }
    CArchive& operator>>(std::uint32_t& v) { return Get(v); }

    void Write(const void* p, std::size_t n)
    {
        if (n)
            std::memcpy(Extend(n), p, n);
    }
    // Makes room for n more stored bytes at once.
    void Reserve(std::size_t n);
    // Reads up to n bytes and returns how many there were.
    std::size_t Read(void* p, std::size_t n)
    {
        // A whole read of a constant count copies inline.
        if (n <= RemainingBytes()) {
            if (n)
                std::memcpy(p, m_in.data() + m_pos, n);
            m_pos += n;
            return n;
        }
        const std::size_t count = RemainingBytes();
        if (count)
            std::memcpy(p, m_in.data() + m_pos, count);
        m_pos = m_in.size();
        return count;
    }

    // The stored text form: a length byte below 255, else 0xFF and a 16-bit
    // length; then the characters without a terminator. Longer texts
    // cannot be stored: callers keep them within 65,535 bytes.
    void WriteString(std::string_view s) { PutString(Extend(StoredSize(s)), s); }
    // The text in place among the loaded bytes, valid as long as they are.
    std::string_view ReadString()
    {
        std::size_t length = 0;
        if (m_pos < m_in.size() && m_in[m_pos] != 0xFF) {
            length = m_in[m_pos++];
        } else {
            std::uint8_t shortLength = 0;
            std::uint16_t longLength = 0;
            *this >> shortLength >> longLength;
            length = longLength;
        }
        // Checked before the text is taken, so a length that runs past the end
        // costs nothing.
        if (RemainingBytes() < length)
            RanOut();
        const std::string_view text(reinterpret_cast<const char*>(m_in.data() + m_pos), length);
        m_pos += length;
        return text;
    }

    std::size_t RemainingBytes() const { return m_in.size() - m_pos; }

    // A stored record is best written as one piece: Extend makes room for its
    // n bytes at the end and returns where they start, and the Put functions
    // fill it, each returning where it stopped.
    std::uint8_t* Extend(std::size_t n)
    {
        const std::size_t at = m_out->size();
        m_out->resize(at + n);
        return m_out->data() + at;
    }
    static std::size_t StoredSize(std::string_view s) { return StoredSize(StoredLength(s)); }
    // The same for a text of that stored length: one length byte, or three
    // from 255 on.
    static constexpr std::size_t StoredSize(std::size_t length) { return (length < 0xFF ? 1 : 3) + length; }
    [[gnu::always_inline]] static std::uint8_t* PutString(std::uint8_t* p, std::string_view s)
    {
        const std::size_t length = StoredLength(s);
        if (length < 0xFF) {
            *p++ = static_cast<std::uint8_t>(length);
        } else {
            *p++ = 0xFF;
            p = PutValue(p, static_cast<std::uint16_t>(length));
        }
        CopyBytes(p, s.data(), length);
        return p + length;
    }
    // Most texts and records are short: up to 64 bytes are copied inline, in
    // moves that may overlap, without a call.
    [[gnu::always_inline]] static void CopyBytes(void* to, const void* from, std::size_t n)
    {
        auto* d = static_cast<std::uint8_t*>(to);
        const auto* s = static_cast<const std::uint8_t*>(from);
        // A copy of a size the compiler knows is a move or two of registers.
        const auto ends = [&](auto size) {
            std::memcpy(d, s, size);
            std::memcpy(d + n - size, s + n - size, size);
        };
        if (n > 64) {
            std::memcpy(d, s, n);
        } else if (n > 32) {
            ends(std::integral_constant<std::size_t, 32>());
        } else if (n > 16) {
            ends(std::integral_constant<std::size_t, 16>());
        } else if (n >= 8) {
            ends(std::integral_constant<std::size_t, 8>());
        } else if (n >= 4) {
            ends(std::integral_constant<std::size_t, 4>());
        } else if (n > 0) {
            d[0] = s[0];
            d[n / 2] = s[n / 2];
            d[n - 1] = s[n - 1];
        }
    }
    template <typename T>
    static std::uint8_t* PutValue(std::uint8_t* p, T v)
    {
        const auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            *p++ = static_cast<std::uint8_t>(u >> (8 * i));
        return p;
    }

    // How much of s the stored form keeps.
    static std::size_t StoredLength(std::string_view s) { return s.size() < 0xFFFF ? s.size() : 0xFFFF; }

private:
    template <typename T>
    CArchive& Put(T v)
    {
        PutValue(Extend(sizeof(T)), v);
        return *this;
    }
    template <typename T>
    CArchive& Get(T& v)
    {
        if (RemainingBytes() < sizeof(T))
            RanOut();
        const std::uint8_t* bytes = m_in.data() + m_pos;
        std::make_unsigned_t<T> u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u = static_cast<std::make_unsigned_t<T>>(u | (static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i)));
        v = static_cast<T>(u);
        m_pos += sizeof(T);
        return *this;
    }
    // Leaves nothing to read and raises endOfFile.
    [[noreturn]] void RanOut();

    Mode m_mode;
    std::vector<std::uint8_t>* m_out = nullptr;
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};
