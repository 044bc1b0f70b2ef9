#pragma once

#include "platform/ui/dialog/CDialog.h"

// The order a file's dates are read in, where they leave it open: 0 month
// first, 1 day first, 2 year first (the order of EDateOrder); -1 after OK
// with none chosen.
class CImportDatesDialog : public CDialog {
public:
    explicit CImportDatesDialog(CWnd* pParentWnd);

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nOrder = 0;
};
