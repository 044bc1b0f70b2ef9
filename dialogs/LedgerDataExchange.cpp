#include "dialogs/LedgerDataExchange.h"

#include "model/ADate.h"
#include "model/AMoney.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <limits>

namespace {

constexpr std::size_t kMaxTyped = 1023;

std::string Typed(const CDialog& dialog, unsigned nIDC)
{
    return dialog.GetDlgItemText(nIDC, kMaxTyped);
}

void RefuseMoney(CDataExchange* pDX, unsigned nIDC, const AMoney& value)
{
    AMoney largest(std::numeric_limits<std::int32_t>::max(), value.GetSymbol());
    CMessageBox::Show(pDX->m_pDlgWnd, FormatResourceString(IDS_AMOUNT_TOO_LARGE, largest.Format()), LoadResourceString(IDS_APP_TITLE).value_or(""), MB_OK | MB_ICONEXCLAMATION);
    pDX->m_pDlgWnd->GotoDlgCtrl(nIDC);
    pDX->m_bFailed = true;
}

} // namespace

void DDX_Money(CDataExchange* pDX, unsigned nIDC, AMoney& value)
{
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value.Format());
        return;
    }
    const std::string typed = Typed(*pDX->m_pDlgWnd, nIDC);
    // The value's own text, untouched, stands for the value: read as typed
    // text it can give another amount, where the decimal separator is empty
    // or is also the thousands separator ("12,50$" read as 1250 units).
    if (typed == value.Format())
        return;
    if (!value.Parse(typed.c_str()))
        RefuseMoney(pDX, nIDC, value);
}

void DDX_Date(CDataExchange* pDX, unsigned nIDC, ADate& value)
{
    if (pDX->m_bSaveAndValidate)
        value.Parse(Typed(*pDX->m_pDlgWnd, nIDC).c_str());
    else
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value.Format());
}

bool IsMoneyInRange(const CDialog& dialog, unsigned nIDC)
{
    // Parsing into a scratch amount answers the question without a message and without touching
    // the dialog's own value.
    AMoney probe(0, std::string());
    return probe.Parse(Typed(dialog, nIDC).c_str());
}
