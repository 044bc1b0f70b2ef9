#pragma once

#include "platform/ui/dialog/CModalHost.h"

#include <iosfwd>

// Answers for the command line, where no one is there to ask: a message box
// is written out as a line and taken as OK (or Cancel where that is offered),
// a file dialog and any other dialog are cancelled.
class CCliModalHost : public CModalHost {
public:
    explicit CCliModalHost(std::ostream& err) : m_err(err) {}

    int MessageBox(const CMessageBoxRequest& request) override;
    std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) override;
    std::optional<int> RunModalDialog(CDialog& dialog) override;

private:
    std::ostream& m_err;
};
