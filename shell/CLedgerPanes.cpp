/*
 * Builds the two views inside one container window and stacks them again on each size change. Both
 * views get the same document, and each gets it before its window is created.
 */
#include "shell/CLedgerPanes.h"

#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "platform/ui/docview/CCreateContext.h"
#include "platform/ui/window/FrameworkIds.h"

CLedgerPanes::CLedgerPanes() = default;

CLedgerPanes::~CLedgerPanes()
{
    // The views' windows go first, while their container still stands.
    m_pUpper.reset();
    m_pLower.reset();
}

bool CLedgerPanes::CreatePanes(CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!Create(WS_CHILD | WS_VISIBLE, {}, pParentWnd, IDW_PANE_FIRST))
        return false;
    CWnd* upper = pContext && pContext->m_pfnNewView ? pContext->m_pfnNewView() : nullptr;
    m_pUpper.reset(dynamic_cast<CLedgerView*>(upper));
    if (!m_pUpper) {
        // A view of another class fails the cast, so no unique_ptr owns it.
        delete upper;
        return false;
    }
    CDocument* doc = pContext->m_pCurrentDoc;
    m_pUpper->SetDocument(doc);
    if (!m_pUpper->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, this, IDW_PANE_FIRST))
        return false;
    m_pLower = std::make_unique<CLedgerTotalView>();
    m_pLower->SetDocument(doc);
    return m_pLower->Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER, {}, this, IDW_PANE_FIRST + 1);
}

void CLedgerPanes::OnSize(unsigned nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!m_pLower)
        return;
    const int h = m_pLower->GetRequiredSize().cy;
    // Starting at -1 with width cx + 2 puts the side borders just outside the container.
    m_pLower->MoveWindow(-1, cy - h + 1, cx + 2, h, true);
    // A container no taller than the total pane gives the upper pane height 0.
    if (m_pUpper)
        m_pUpper->MoveWindow(-1, -1, cx + 2, cy > h ? cy - h + 1 : 0, true);
}
