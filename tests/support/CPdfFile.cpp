/*
 * Learns about a PDF by running poppler's command-line tools through the shell and searching what
 * they print. Each query starts a new process, so it sees the file as it is at that moment.
 */
#include "tests/support/CPdfFile.h"

#include <array>
#include <cstdio>
#include <regex>

std::string CPdfFile::Run(const std::string& command, const std::string& after) const
{
    std::string output;
    // The quotes keep a path with spaces in one piece. Error text is dropped, so a tool that fails
    // without output yields an empty string.
    FILE* pipe = ::popen((command + " '" + m_path.string() + "' " + after + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    std::size_t read;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    ::pclose(pipe);
    return output;
}

int CPdfFile::GetPageCount() const
{
    std::smatch match;
    const std::string info = Run("pdfinfo");
    if (!std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")))
        return 0;
    return std::stoi(match[1]);
}

std::string CPdfFile::GetPageSize() const
{
    std::smatch match;
    const std::string info = Run("pdfinfo");
    if (!std::regex_search(info, match, std::regex(R"(Page size:\s+([0-9.]+ x [0-9.]+))")))
        return {};
    return match[1];
}

std::string CPdfFile::GetPageText(int page) const
{
    const std::string range = std::to_string(page);
    // The same number as first and last page limits the output to one page, and "-" sends it to
    // standard output.
    return Run("pdftotext -layout -f " + range + " -l " + range, "-");
}
