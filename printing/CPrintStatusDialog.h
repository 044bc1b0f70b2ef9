#pragma once

#include "platform/ui/dialog/COwnedDialog.h"

// The small window that shows a running print job: the title, the printer,
// its port and the page being printed, with a Cancel button that stops the
// job. It lives from the job's start to its end.
class CPrintStatusDialog : public COwnedDialog {
public:
    explicit CPrintStatusDialog(CWnd* pParentWnd);

    bool OnInitDialog() override;
    void OnCancel() override;
};
