#pragma once

#include "platform/ui/dialog/CDialog.h"

// The About box (template 100): modal, no data of its own.
class CAboutDialog : public CDialog {
public:
    explicit CAboutDialog(CWnd* pParentWnd = nullptr);
};
