#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text, cut into its fields. A field is a view into the
// text, or, when it doubles quotes, into a buffer of the record, which is
// filled row after row so that its buffers, once grown, cost no allocation.
// The fields hold until the next Read.
//
// What one record may cost is bounded: a row of more fields or bytes than any
// ledger entry needs is refused and passed over, whatever its length.
class CCsvRecord {
public:
    // The character between fields: ",", ";" or a tab.
    void SetDelimiter(char delimiter) { m_cDelimiter = delimiter; }
    // The delimiter a header line uses: the one of the three that occurs most
    // often outside quotes in the first line that is not blank, "," when none.
    static char DetectDelimiter(std::string_view text);
    static constexpr std::size_t kColumnCount = 5;
    // Room for spreadsheets' empty columns, and for the longest code and memo
    // a ledger holds (65,535 characters, up to four bytes each in UTF-8).
    static constexpr std::size_t kMaxFields = 1024;
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Cuts the record that starts at at; line counts the line ends passed.
    void Read(std::string_view text, std::size_t& at, std::size_t& line);

    std::span<const std::string_view> Fields() const { return {m_fields.data(), m_nCount}; }
    std::size_t Line() const { return m_nLine; }
    const char* Error() const { return m_error; }
    bool IsBlank() const;
    // Columns after the first count are taken only when empty, as spreadsheets pad rows.
    bool HasColumns(std::size_t count);

private:
    std::string* NextBuffer();
    // The field in quotes that starts after the opening quote at at; false,
    // with the error set, when the record is to be passed over.
    bool ReadQuoted(std::string_view text, std::size_t& at, std::size_t& line, std::string_view& field);
    // Passes the rest of a refused record, quoted line breaks and all.
    void Skip(std::string_view text, std::size_t& at, std::size_t& line, bool quoted);

    std::vector<std::string_view> m_fields;
    std::deque<std::string> m_buffers; // a deque, as its strings stay in place when it grows
    std::size_t m_nBuffers = 0;
    std::size_t m_nCount = 0;
    std::size_t m_nBytes = 0;
    std::size_t m_nLine = 0;
    const char* m_error = nullptr;
    char m_cDelimiter = ',';
};
