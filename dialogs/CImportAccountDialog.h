#pragma once

#include "platform/ui/dialog/CDialog.h"

#include <string>
#include <vector>

// Which account of a file that holds several is imported: the caller gives
// the names (Windows-1252, as shown) and reads the position of the one
// chosen after OK.
class CImportAccountDialog : public CDialog {
public:
    CImportAccountDialog(CWnd* pParentWnd, std::vector<std::string> names);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nAccount = 0;

private:
    std::vector<std::string> m_names;
};
