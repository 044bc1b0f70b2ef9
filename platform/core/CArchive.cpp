/*
 * Binds an archive to either a buffer to append to or bytes to read, leaving the other unset, so
 * Reserve needs a storing archive.
 */
#include "platform/core/CArchive.h"

#include "platform/core/CArchiveException.h"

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

void CArchive::RanOut()
{
    m_pos = m_in.size();
    throw CArchiveException(CArchiveException::endOfFile);
}
