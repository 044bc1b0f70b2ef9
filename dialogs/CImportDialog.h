#pragma once

#include "platform/ui/dialog/CDialog.h"

// How a chosen file is imported: the format it is read as (0 QIF, 1 CSV,
// 2 OFX, as the file's name suggests when the dialog opens) and whether the
// entries the ledger already holds are passed over, as they are unless the
// user says otherwise.
class CImportDialog : public CDialog {
public:
    static constexpr int kQif = 0;
    static constexpr int kCsv = 1;
    static constexpr int kOfx = 2;

    explicit CImportDialog(CWnd* pParentWnd);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nType = kQif;
    bool m_bSkipDuplicates = true;
};
