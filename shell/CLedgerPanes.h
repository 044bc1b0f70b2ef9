#pragma once

#include "platform/ui/window/CWnd.h"

#include <memory>

class CLedgerTotalView;
class CLedgerView;
struct CCreateContext;

// The frame's client: the ledger pane above the one-line total pane, laid
// out again whenever its size changes. There is no split bar. The container
// keeps the two view objects; their windows are its children.
class CLedgerPanes : public CWnd {
public:
    CLedgerPanes();
    ~CLedgerPanes() override;

    bool CreatePanes(CWnd* pParentWnd, CCreateContext* pContext);
    void OnSize(unsigned nType, int cx, int cy) override;

    CLedgerView* GetUpperPane() const { return m_pUpper.get(); }
    CLedgerTotalView* GetLowerPane() const { return m_pLower.get(); }

private:
    std::unique_ptr<CLedgerView> m_pUpper;
    std::unique_ptr<CLedgerTotalView> m_pLower;
};
