#pragma once

#include "model/ADate.h"
#include "platform/ui/print/CPrintDialog.h"

// The Print dialog of a ledger: the standard print dialog on template 1538,
// whose range is All, the Selection (the view's current entry) or the
// entries between two Dates typed into From and To. Typing into a date
// field chooses Dates; leaving a field reads the date typed and shows it
// again in the short-date picture. The dialog opens on All with today's
// date in both fields.
class CLedgerPrintDialog : public CPrintDialog {
public:
    // The range starts at All.
    static constexpr unsigned long kOptions = PD_ENABLEPRINTTEMPLATE | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;

    explicit CLedgerPrintDialog(CWnd* pParentWnd);

    // Around the standard dialog: a printer chosen with Setup stays the
    // application's printer even when the dialog is cancelled.
    int DoModal() override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnKillFocusFrom();
    void OnKillFocusTo();
    void OnDatesClicked();
    void OnChangeFrom();
    void OnChangeTo();

    ADate m_dateFrom;
    ADate m_dateTo;

protected:
    std::span<const NotifyEntry> GetNotifyMap() const override;

private:
    void SelectDatesRange();
    // Reads the field into the date and writes the date back into the field.
    void ReadDateField(unsigned nID, ADate& date);
    // The dialog's own writing of a date is no typing: it leaves the range alone.
    void WriteDateField(unsigned nID, ADate& date);

    bool m_bWritingDate = false;
};
