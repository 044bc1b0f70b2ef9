#include "dialogs/LedgerDataExchange.h"

#include "model/ADate.h"
#include "model/AMoney.h"
#include "platform/ui/dialog/CDialog.h"

namespace {

constexpr std::size_t kMaxTyped = 1023;

template <typename Value>
void ExchangeValue(CDataExchange* pDX, unsigned nIDC, Value& value)
{
    if (pDX->m_bSaveAndValidate)
        value.Parse(pDX->m_pDlgWnd->GetDlgItemText(nIDC, kMaxTyped).c_str());
    else
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value.Format());
}

} // namespace

void DDX_Money(CDataExchange* pDX, unsigned nIDC, AMoney& value)
{
    ExchangeValue(pDX, nIDC, value);
}

void DDX_Date(CDataExchange* pDX, unsigned nIDC, ADate& value)
{
    ExchangeValue(pDX, nIDC, value);
}
