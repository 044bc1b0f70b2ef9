#pragma once

#include "platform/ui/dialog/CDialog.h"

// A modeless dialog owned by a window without being part of it: it stays
// above its owner and takes input while the owner is disabled, as the
// window of a running job must while the main window waits for it.
class COwnedDialog : public CDialog {
public:
    using CDialog::CDialog;

    bool Create(CWnd* pOwnerWnd);
};
