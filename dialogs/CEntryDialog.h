#pragma once

#include "model/ADate.h"
#include "model/AMoney.h"
#include "platform/ui/dialog/CDialog.h"

#include <string>

// The "Ledger Entry" dialog in which one entry is typed. The caller fills the
// members, runs the dialog and reads them back after OK. The amount and the
// date are read and shown again in their regional form as soon as their field
// loses the focus, so what the field then shows is what OK stores. An amount
// past the range is refused with a message and keeps the focus in its field.
class CEntryDialog : public CDialog {
public:
    explicit CEntryDialog(CWnd* pParentWnd);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnKillFocusAmount();
    void OnKillFocusDate();

    std::string m_strCode;
    std::string m_strMemo;
    ADate m_date;
    AMoney m_amount;
    // 0: Debit; 1: Credit; -1: neither button selected.
    int m_nDebitCredit = 0;

protected:
    std::span<const NotifyEntry> GetNotifyMap() const override;
};
