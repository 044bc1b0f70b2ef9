#pragma once

#include <filesystem>
#include <string>

// What poppler's tools read from a PDF file: its pages and their text.
class CPdfFile {
public:
    explicit CPdfFile(std::filesystem::path path) : m_path(std::move(path)) {}

    // 0 when the file is missing or not a PDF.
    int GetPageCount() const;
    // Width and height of the first page in points, as "612 x 792".
    std::string GetPageSize() const;
    // The text of one page (from 1), laid out as on the page.
    std::string GetPageText(int page) const;

private:
    // The output of command with the file's path and then after as arguments.
    std::string Run(const std::string& command, const std::string& after = {}) const;

    std::filesystem::path m_path;
};
