#pragma once

#include "platform/ui/dialog/CFileChoice.h"
#include "platform/ui/dialog/CFileDialogRequest.h"

#include <filesystem>
#include <optional>

// A file dialog through the modal host. Saving, a name typed without an
// extension gets the chosen filter's, where that filter names a single one
// ("*.csv"), else m_strDefExt. With OFN_OVERWRITEPROMPT, choosing a file that
// exists, by the name so completed, asks before it is replaced; No goes back
// to the dialog.
class CFileDialog {
public:
    static std::optional<std::filesystem::path> Prompt(CFileDialogRequest request);
    // The same, with the filter the user chose.
    static std::optional<CFileChoice> PromptForFilter(CFileDialogRequest request);
};
