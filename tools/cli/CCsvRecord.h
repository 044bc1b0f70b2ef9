#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text, cut into its fields. The same record is filled row after
// row, so that its field buffers, once grown, cost no allocation.
class CCsvRecord {
public:
    static constexpr std::size_t kColumnCount = 5;

    // Cuts the record that starts at at; line counts the line ends passed.
    void Read(std::string_view text, std::size_t& at, std::size_t& line);

    std::span<const std::string> Fields() const { return {m_fields.data(), m_nCount}; }
    std::size_t Line() const { return m_nLine; }
    const char* Error() const { return m_error; }
    bool IsBlank() const;
    // Columns after the fifth are taken only when empty, as spreadsheets pad rows.
    bool HasFiveColumns();

private:
    std::string& NextField();

    std::vector<std::string> m_fields;
    std::size_t m_nCount = 0;
    std::size_t m_nLine = 0;
    const char* m_error = nullptr;
};
