#pragma once

#include "platform/ui/gfx/CSize.h"
#include "platform/ui/docview/CView.h"

class CLedgerDoc;

// The one-line pane under the ledger: "Total:" and the ledger's total in the
// credit column, red when negative. It takes no input (the pane container
// makes it disabled) and is repainted whole on every change of the ledger.
class CLedgerTotalView : public CView {
    FOLVANE_DECLARE_DYNCREATE(CLedgerTotalView)

public:
    CLedgerDoc* GetLedger() const;

    // The height the pane needs, border included: one screen row of the
    // ledger. 0 without a ledger or a window.
    CSize GetRequiredSize();

    void OnDraw(CDC* pDC) override;
};
