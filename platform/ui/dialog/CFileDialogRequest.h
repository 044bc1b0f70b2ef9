#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class CWnd;

// Options of a file dialog, with the values the program uses.
constexpr unsigned long OFN_OVERWRITEPROMPT = 0x0002;
constexpr unsigned long OFN_HIDEREADONLY = 0x0004;
constexpr unsigned long OFN_PATHMUSTEXIST = 0x0800;
constexpr unsigned long OFN_FILEMUSTEXIST = 0x1000;

// One choice of a file name to be answered with a path, or with nothing for
// Cancel.
struct CFileDialogRequest {
    struct Filter {
        std::string m_strName;    // "Folvane Files (*.fvn)"
        std::string m_strPattern; // "*.fvn"
    };

    CWnd* m_pOwner = nullptr;
    bool m_bOpen = true;
    std::string m_strTitle; // Windows-1252
    std::vector<Filter> m_filters;
    std::size_t m_nFilter = 0; // the filter the dialog starts on
    std::filesystem::path m_proposed; // the name the dialog starts with
    unsigned long m_dwFlags = 0;
    // Saving: the extension (without its dot) given to a typed name that has
    // none, "march" becoming "march.fvn", when the chosen filter does not
    // name a single one of its own.
    std::string m_strDefExt;
    // The help context F1 shows; 0 for the Open or Save As topic.
    unsigned m_nHelpContext = 0;
};
