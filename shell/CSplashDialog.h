#pragma once

#include "platform/ui/dialog/CDialog.h"

// The splash window (template 104): modeless, centred over its owner.
class CSplashDialog : public CDialog {
public:
    CSplashDialog();

    bool OnInitDialog() override;
};
