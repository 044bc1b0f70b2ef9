#pragma once

#include "platform/ui/dialog/CModalHost.h"

// Asks a person: Qt message boxes, Qt's own file dialog (the same on every
// desktop, and drivable by keyboard), and a modal dialog in its own loop.
class CInteractiveModalHost : public CModalHost {
public:
    int MessageBox(const CMessageBoxRequest& request) override;
    std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) override;
    std::optional<CFileChoice> ChooseFileAndFilter(const CFileDialogRequest& request) override;
    std::optional<int> RunModalDialog(CDialog& dialog) override;
};
