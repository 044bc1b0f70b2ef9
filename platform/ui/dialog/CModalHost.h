#pragma once

#include "platform/ui/dialog/CFileDialogRequest.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"

#include <filesystem>
#include <optional>

class CDialog;

// The one way through which the program asks the user something and waits:
// message boxes, file dialogs and every modal dialog run. A person answers
// through the interactive host; tests install a host that answers from a
// script. The program cannot tell which one answered.
class CModalHost {
public:
    virtual ~CModalHost() = default;

    virtual int MessageBox(const CMessageBoxRequest& request) = 0;
    virtual std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) = 0;
    // The dialog's window exists, its controls are filled and it is shown;
    // returns when the dialog has ended, with the value EndDialog gave.
    virtual int RunModalDialog(CDialog& dialog) = 0;

    // The host in use: the installed one, else the interactive host.
    static CModalHost& Current();
    // Installs a host (null puts the interactive host back); returns the one before.
    static CModalHost* Install(CModalHost* host);
};
