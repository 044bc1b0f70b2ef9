#pragma once

#include "platform/ui/dialog/CFileChoice.h"
#include "platform/ui/dialog/CFileDialogRequest.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"

#include <filesystem>
#include <optional>
#include <utility>

class CDialog;

// The one way through which the program asks the user something and waits:
// message boxes, file dialogs and every modal dialog run. A person answers
// through the interactive host; tests install a host that answers from a
// script (CModalSeam chooses). The program cannot tell which one answered.
class CModalHost {
public:
    virtual ~CModalHost() = default;

    virtual int MessageBox(const CMessageBoxRequest& request) = 0;
    virtual std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) = 0;
    // The same, with the filter the user left chosen. A host that cannot
    // tell reports the filter the dialog started on.
    virtual std::optional<CFileChoice> ChooseFileAndFilter(const CFileDialogRequest& request)
    {
        std::optional<std::filesystem::path> path = ChooseFile(request);
        if (!path)
            return std::nullopt;
        return CFileChoice{std::move(*path), request.m_nFilter};
    }
    // The dialog's window exists, its controls are filled and it is shown;
    // returns when the dialog has ended, with the value EndDialog gave, or
    // nothing when a person is to end it in the dialog's own modal loop.
    virtual std::optional<int> RunModalDialog(CDialog& dialog) = 0;
};
