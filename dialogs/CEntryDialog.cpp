#include "dialogs/CEntryDialog.h"

#include "dialogs/LedgerDataExchange.h"
#include "platform/ui/dialog/DataExchange.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/EntryTemplate.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

// The longest code or memo a ledger file can store.
constexpr std::size_t kMaxText = 0xFFFF;

// Reads the field as OK would and shows what that gives.
template <typename Value>
void Reformat(CDialog& dialog, void (*exchange)(CDataExchange*, unsigned, Value&), unsigned nIDC, Value& value)
{
    CDataExchange read{true, &dialog};
    exchange(&read, nIDC, value);
    if (read.m_bFailed)
        return;
    CDataExchange show{false, &dialog};
    exchange(&show, nIDC, value);
}

} // namespace

CEntryDialog::CEntryDialog(CWnd* pParentWnd)
    : CDialog(EntryTemplate(), pParentWnd)
{
}

std::span<const CDialog::NotifyEntry> CEntryDialog::GetNotifyMap() const
{
    static constexpr std::array kMap{
        Notify<CEntryDialog, &CEntryDialog::OnKillFocusAmount>(EN_KILLFOCUS, IDC_AMOUNT),
        Notify<CEntryDialog, &CEntryDialog::OnKillFocusDate>(EN_KILLFOCUS, IDC_DATE),
    };
    return kMap;
}

bool CEntryDialog::OnInitDialog()
{
    LimitDlgItemText(IDC_CODE, kMaxText);
    LimitDlgItemText(IDC_MEMO, kMaxText);
    return CDialog::OnInitDialog();
}

void CEntryDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CODE, m_strCode);
    DDX_Text(pDX, IDC_MEMO, m_strMemo);
    DDX_Date(pDX, IDC_DATE, m_date);
    DDX_Money(pDX, IDC_AMOUNT, m_amount);
    DDX_Radio(pDX, IDC_DEBIT, m_nDebitCredit);
}

void CEntryDialog::OnKillFocusAmount()
{
    // An amount past the range is refused when the focus moves on to another
    // field. Leaving for OK (which refuses it itself), for Cancel (which
    // drops it) or for another window keeps it as typed, without a message.
    const unsigned nNext = GetFocusDlgItem();
    if ((nNext == 0 || nNext == IDOK || nNext == IDCANCEL) && !IsMoneyInRange(*this, IDC_AMOUNT))
        return;
    Reformat(*this, DDX_Money, IDC_AMOUNT, m_amount);
}

void CEntryDialog::OnKillFocusDate()
{
    Reformat(*this, DDX_Date, IDC_DATE, m_date);
}
