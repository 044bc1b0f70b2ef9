#pragma once

#include <cstddef>
#include <filesystem>

// A file dialog's answer: the path, and the filter the user left chosen as
// an index into the request's filters.
struct CFileChoice {
    std::filesystem::path m_path;
    std::size_t m_nFilter = 0;
};
