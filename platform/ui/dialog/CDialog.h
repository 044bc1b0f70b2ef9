#pragma once

#include "platform/ui/dialog/CDataExchange.h"
#include "platform/ui/dialog/CDialogTemplate.h"
#include "platform/ui/dialog/DialogNotifications.h"
#include "platform/ui/gfx/CRect.h"
#include "platform/ui/window/CWnd.h"

#include <map>
#include <span>
#include <string>
#include <vector>

class QWidget;

// A dialog built from a template (CDialogBuilder makes its widgets), and the
// program's access to its controls by id.
//
// Modal: DoModal builds the window, runs OnInitDialog (the data exchange into
// the controls), and hands the dialog to the modal host, which returns once
// EndDialog ran: 1 (IDOK) after OK or Enter, 2 (IDCANCEL) after Cancel,
// Escape or closing the window. Modeless: Create builds it and it lives until
// DestroyWindow.
//
// Notifications (a button clicked, an edit's text changed, an edit losing
// the focus) go to the dialog's notification table; clicks of the buttons
// IDOK and IDCANCEL not in the table go to OnOK and OnCancel.
class CDialog : public CWnd {
public:
    explicit CDialog(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    virtual int DoModal();
    bool Create(CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Returns false when the exchange cannot run (no window) or a control's
    // text was refused.
    bool UpdateData(bool bSaveAndValidate = true);

    // The control's widget (for the platform and for tests), or null.
    QWidget* GetDlgItemWidget(unsigned nID) const;
    void SetDlgItemText(unsigned nID, const std::string& text);
    // At most maxChars characters of the control's text.
    std::string GetDlgItemText(unsigned nID, std::size_t maxChars = std::string::npos) const;
    void CheckDlgButton(unsigned nID, bool bCheck);
    bool IsDlgButtonChecked(unsigned nID) const;
    // Checks nIDCheck and clears the other buttons from nIDFirst to nIDLast.
    void CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck);
    // The ids of the radio buttons from this one to the next control marked
    // WS_GROUP, in template order.
    std::vector<unsigned> GetRadioGroup(unsigned nIDFirst) const;
    // Gives the control the focus; an edit's whole text is selected.
    void GotoDlgCtrl(unsigned nID);
    // The id of the control that has the focus; 0 when the focus is in no
    // control of this dialog (another window, a message box).
    unsigned GetFocusDlgItem() const;
    void SetEditSel(unsigned nID, int nStart, int nEnd);
    // The most characters the edit takes, typed or set.
    void LimitDlgItemText(unsigned nID, std::size_t nMaxChars);
    void ShowDlgItem(unsigned nID, bool bShow);
    void EnableDlgItem(unsigned nID, bool bEnable);

    // Centres the window over its owner (the screen when it has none) and
    // keeps it whole on the screen.
    void CenterWindow();
    // Dialog units to pixels with this dialog's font.
    CRect MapDialogRect(const CRect& units) const;

    const CDialogTemplate& GetTemplate() const { return m_template; }
    // The topic of the template's id; 0 for a template without one.
    unsigned GetHelpContext() const override;
    bool IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

    // Called by the dialog's widgets; returns whether something handled it.
    virtual bool OnControlNotify(unsigned nID, unsigned nCode);

protected:
    struct NotifyEntry {
        unsigned m_nCode;
        unsigned m_nID;
        void (*m_pfn)(CDialog& dialog);
    };

    virtual std::span<const NotifyEntry> GetNotifyMap() const { return {}; }

    template <typename T, void (T::*Handler)()>
    static constexpr NotifyEntry Notify(unsigned code, unsigned id)
    {
        return {code, id, [](CDialog& d) { (static_cast<T&>(d).*Handler)(); }};
    }

    QWidget* CreateWidget(QWidget* parent, unsigned long dwStyle) override;

private:
    // Waits for a person to end the dialog, unless it has ended already.
    int RunModalLoop();
    bool Build(CWnd* pParentWnd);

    const CDialogTemplate& m_template;
    CWnd* m_pParentWnd;
    std::map<unsigned, QWidget*> m_controls;
    int m_cxChar = 4;
    int m_cyChar = 8;
    bool m_bEnded = false;
    bool m_bModal = false;
    int m_nModalResult = -1;
};
