#include "platform/core/CArchive.h"

#include "platform/core/CArchiveException.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename T>
T FromLittleEndian(const std::uint8_t* bytes)
{
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u = static_cast<std::make_unsigned_t<T>>(u | (static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i)));
    return static_cast<T>(u);
}

} // namespace

CArchive::CArchive(std::vector<std::uint8_t>& out)
    : m_mode(store)
    , m_out(&out)
{
}

CArchive::CArchive(std::span<const std::uint8_t> in)
    : m_mode(load)
    , m_in(in)
{
}

void CArchive::Reserve(std::size_t n)
{
    m_out->reserve(m_out->size() + n);
}

std::size_t CArchive::Read(void* p, std::size_t n)
{
    std::size_t count = std::min(n, RemainingBytes());
    if (count)
        std::memcpy(p, m_in.data() + m_pos, count);
    m_pos += count;
    return count;
}

void CArchive::ReadExactly(void* p, std::size_t n)
{
    if (RemainingBytes() < n) {
        m_pos = m_in.size();
        throw CArchiveException(CArchiveException::endOfFile);
    }
    Read(p, n);
}

template <typename T>
T CArchive::ReadValue()
{
    std::uint8_t bytes[sizeof(T)];
    ReadExactly(bytes, sizeof(T));
    return FromLittleEndian<T>(bytes);
}

CArchive& CArchive::operator>>(std::uint8_t& v) { v = ReadValue<std::uint8_t>(); return *this; }
CArchive& CArchive::operator>>(std::int16_t& v) { v = ReadValue<std::int16_t>(); return *this; }
CArchive& CArchive::operator>>(std::uint16_t& v) { v = ReadValue<std::uint16_t>(); return *this; }
CArchive& CArchive::operator>>(std::int32_t& v) { v = ReadValue<std::int32_t>(); return *this; }
CArchive& CArchive::operator>>(std::uint32_t& v) { v = ReadValue<std::uint32_t>(); return *this; }

void CArchive::WriteString(const std::string& s)
{
    // Longer texts cannot be stored; callers keep them within 65,535 bytes.
    std::size_t length = std::min<std::size_t>(s.size(), 0xFFFF);
    if (length < 0xFF) {
        *this << static_cast<std::uint8_t>(length);
    } else {
        *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(length);
    }
    Write(s.data(), length);
}

std::string CArchive::ReadString()
{
    std::uint8_t shortLength = 0;
    *this >> shortLength;
    std::size_t length = shortLength;
    if (shortLength == 0xFF) {
        std::uint16_t longLength = 0;
        *this >> longLength;
        length = longLength;
    }
    // Checked before allocating, so a length that runs past the end costs nothing.
    if (RemainingBytes() < length) {
        m_pos = m_in.size();
        throw CArchiveException(CArchiveException::endOfFile);
    }
    std::string s(reinterpret_cast<const char*>(m_in.data() + m_pos), length);
    m_pos += length;
    return s;
}
