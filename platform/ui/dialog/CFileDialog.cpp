/*
 * Asks the current modal host for a path and, when saving, completes a missing extension and has a
 * replacement confirmed, starting over on No. Prompt does the same and drops the filter. The
 * request is taken by value because each new round rewrites its proposed name and filter.
 */
#include "platform/ui/dialog/CFileDialog.h"

#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CWindows1252.h"

#include <utility>

namespace {

// The extension a saved name without one is given, without its dot.
std::string EndingFor(const CFileDialogRequest& request, std::size_t nFilter)
{
    if (nFilter < request.m_filters.size()) {
        const std::string& pattern = request.m_filters[nFilter].m_strPattern;
        // "*.csv" gives "csv"; "*.*" and "*.htm;*.html" name no single extension and fall through
        // to the default.
        if (pattern.size() > 2 && pattern.starts_with("*.") && pattern.find_first_of("*?; ", 2) == std::string::npos)
            return pattern.substr(2);
    }
    return request.m_strDefExt;
}

} // namespace

std::optional<std::filesystem::path> CFileDialog::Prompt(CFileDialogRequest request)
{
    std::optional<CFileChoice> choice = PromptForFilter(std::move(request));
    if (!choice)
        return std::nullopt;
    return std::move(choice->m_path);
}

std::optional<CFileChoice> CFileDialog::PromptForFilter(CFileDialogRequest request)
{
    for (;;) {
        std::optional<CFileChoice> chosen = CModalSeam::Current().ChooseFileAndFilter(request);
        if (!chosen)
            return chosen;
        // This comes before the existence check, so that "march" under "*.csv" is looked up, and
        // asked about, as "march.csv".
        if (!request.m_bOpen && !chosen->m_path.has_extension())
            if (const std::string ending = EndingFor(request, chosen->m_nFilter); !ending.empty())
                chosen->m_path += "." + ending;
        if (request.m_bOpen || !(request.m_dwFlags & OFN_OVERWRITEPROMPT))
            return chosen;
        std::error_code ec;
        // With an error code given, a check that fails reads as no file, and the path is returned
        // without a question.
        if (!std::filesystem::exists(chosen->m_path, ec))
            return chosen;
        const std::string text = chosen->m_path.native() + "\nThis file already exists.\nReplace existing file?";
        if (CMessageBox::ShowUtf8(request.m_pOwner, text, CWindows1252::ToUtf8(request.m_strTitle),
                                  MB_YESNO | MB_ICONEXCLAMATION)
            == IDYES)
            return chosen;
        request.m_proposed = chosen->m_path;
        // The dialog comes back on the filter the user had chosen.
        request.m_nFilter = chosen->m_nFilter;
    }
}
