#include "interchange/output/CChunkedOutput.h"

#include <cstring>
#include <ostream>

CChunkedOutput::CChunkedOutput(std::ostream& out)
    : m_out(out)
    , m_buffer(kChunk)
{
}

void CChunkedOutput::Append(std::string_view text)
{
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    Commit(at + text.size());
}

bool CChunkedOutput::Finish()
{
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_nUsed));
    m_nUsed = 0;
    m_out.flush();
    return m_out.good();
}

void CChunkedOutput::MakeRoom(std::size_t n)
{
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_nUsed));
    m_nUsed = 0;
    // A piece larger than a chunk (a very long memo) gets a buffer of its own size.
    if (n > m_buffer.size())
        m_buffer.resize(n);
}
