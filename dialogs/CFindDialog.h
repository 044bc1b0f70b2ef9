#pragma once

#include "platform/ui/dialog/CDialog.h"

#include <string>

// The "Find" dialog: the text to look for in the entries' codes and memos.
// The caller fills m_strFindWhat with the text looked for last, so the field
// opens on it, and reads it back after OK.
class CFindDialog : public CDialog {
public:
    explicit CFindDialog(CWnd* pParentWnd);

    void DoDataExchange(CDataExchange* pDX) override;

    std::string m_strFindWhat;
};
