#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(std::uint8_t v) { return Put(v); }
    CArchive& operator<<(std::int16_t v) { return Put(v); }
    CArchive& operator<<(std::uint16_t v) { return Put(v); }
    CArchive& operator<<(std::int32_t v) { return Put(v); }
    CArchive& operator<<(std::uint32_t v) { return Put(v); }
    CArchive& operator>>(std::uint8_t& v);
    CArchive& operator>>(std::int16_t& v);
    CArchive& operator>>(std::uint16_t& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(std::uint32_t& v);

    // A file form is written a few bytes at a time, into room Reserve made
    // ahead: numbers go byte by byte inline, which costs far less than an
    // insert each.
    void Write(const void* p, std::size_t n)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(p);
        if (n > 8) {
            m_out->insert(m_out->end(), bytes, bytes + n);
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            m_out->push_back(bytes[i]);
    }
    // Makes room for n more stored bytes at once.
    void Reserve(std::size_t n);
    // Reads up to n bytes and returns how many there were.
    std::size_t Read(void* p, std::size_t n);

    // The stored text form: a length byte below 255, else 0xFF and a 16-bit
    // length; then the characters without a terminator.
    void WriteString(const std::string& s);
    std::string ReadString();

    std::size_t RemainingBytes() const { return m_in.size() - m_pos; }

private:
    // Little-endian, inline: a file form stores a few numbers per record.
    template <typename T>
    CArchive& Put(T v)
    {
        const auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_out->push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    void ReadExactly(void* p, std::size_t n);
    template <typename T>
    T ReadValue();

    Mode m_mode;
    std::vector<std::uint8_t>* m_out = nullptr;
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};
