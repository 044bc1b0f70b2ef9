#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

// Text on its way to a stream, gathered in a buffer that goes out whenever
// the next piece would not fit in 64 KiB: a long listing is neither held
// whole nor handed over a few bytes at a time. Writers ask for room, write
// into it and say where they stopped.
class CChunkedOutput {
public:
    static constexpr std::size_t kChunk = 64 * 1024;

    explicit CChunkedOutput(std::ostream& out);
    CChunkedOutput(const CChunkedOutput&) = delete;
    CChunkedOutput& operator=(const CChunkedOutput&) = delete;

    // Room for n bytes from the pointer returned on.
    char* Room(std::size_t n)
    {
        if (m_nUsed + n > m_buffer.size())
            MakeRoom(n);
        return m_buffer.data() + m_nUsed;
    }
    // The bytes before end, within the last room given, are written.
    void Commit(const char* end) { m_nUsed = static_cast<std::size_t>(end - m_buffer.data()); }
    void Append(std::string_view text);

    // What is left goes out and the stream is flushed; whether it took all.
    bool Finish();

private:
    void MakeRoom(std::size_t n);

    std::ostream& m_out;
    std::vector<char> m_buffer;
    std::size_t m_nUsed = 0;
};
