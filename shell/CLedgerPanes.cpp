#include "shell/CLedgerPanes.h"

#include "platform/ui/CCreateContext.h"
#include "platform/ui/FrameworkIds.h"

CLedgerPanes::~CLedgerPanes()
{
    m_pUpper.reset();
    m_pLower.reset();
    DestroyWindow();
}

bool CLedgerPanes::CreatePanes(CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!Create(WS_CHILD | WS_VISIBLE, {}, pParentWnd, AFX_IDW_PANE_FIRST))
        return false;
    m_pUpper.reset(pContext && pContext->m_pfnNewView ? pContext->m_pfnNewView() : new CWnd);
    if (!m_pUpper || !m_pUpper->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, this, AFX_IDW_PANE_FIRST))
        return false;
    m_pLower = std::make_unique<CWnd>();
    return m_pLower->Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER, {}, this, AFX_IDW_PANE_FIRST + 1);
}

int CLedgerPanes::GetLowerPaneHeight() const
{
    return 20;
}

void CLedgerPanes::OnSize(unsigned nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!m_pLower)
        return;
    const int h = GetLowerPaneHeight();
    m_pLower->MoveWindow(-1, cy - h + 1, cx + 2, h, true);
    if (m_pUpper)
        m_pUpper->MoveWindow(-1, -1, cx + 2, cy > h ? cy - h + 1 : 0, true);
}
