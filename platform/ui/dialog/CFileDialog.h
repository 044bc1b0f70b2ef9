#pragma once

#include "platform/ui/dialog/CFileDialogRequest.h"

#include <filesystem>
#include <optional>

// A file dialog through the modal host. With OFN_OVERWRITEPROMPT, choosing a
// file that exists asks before it is replaced; No goes back to the dialog.
class CFileDialog {
public:
    static std::optional<std::filesystem::path> Prompt(CFileDialogRequest request);
};
