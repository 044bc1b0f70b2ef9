#pragma once

#include "platform/ui/dialog/CModalHost.h"

// Asks a person: Qt message boxes, Qt's own file dialog (the same on every
// desktop, and drivable by keyboard), and the dialog's own modal loop.
class CInteractiveModalHost : public CModalHost {
public:
    int MessageBox(const CMessageBoxRequest& request) override;
    std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) override;
    int RunModalDialog(CDialog& dialog) override;
};
