#pragma once

#include "platform/ui/CWnd.h"

#include <memory>

struct CCreateContext;

// The frame's client: the ledger pane above the one-line total pane, laid
// out again whenever its size changes. There is no split bar.
class CLedgerPanes : public CWnd {
public:
    ~CLedgerPanes() override;

    bool CreatePanes(CWnd* pParentWnd, CCreateContext* pContext);
    void OnSize(unsigned nType, int cx, int cy) override;

    CWnd* GetUpperPane() const { return m_pUpper.get(); }
    CWnd* GetLowerPane() const { return m_pLower.get(); }

private:
    int GetLowerPaneHeight() const;

    std::unique_ptr<CWnd> m_pUpper;
    std::unique_ptr<CWnd> m_pLower;
};
