#pragma once

#include "platform/ui/window/CAccessibleTableSource.h"
#include "platform/ui/gfx/CSize.h"
#include "platform/ui/docview/CView.h"

#include <cstdint>
#include <string>

class CLedgerDoc;

// The one-line pane under the ledger: "Total:" and the ledger's total in the
// credit column, red when negative. It takes no input (the pane container
// makes it disabled) and is repainted whole at every change the ledger
// announces, also one that leaves the total alone: the regional settings may
// have changed its text since the last paint. Assistive technology sees it as
// a table of one row: the label and the total.
class CLedgerTotalView : public CView, public CAccessibleTableSource {
public:
    CLedgerDoc* GetLedger() const;

    // The height the pane needs, border included: one screen row of the
    // ledger. 0 without a ledger or a window.
    CSize GetRequiredSize();

    void OnUpdate(CView* pSender, std::int32_t lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    std::string AccessibleName() const override;
    int AccessibleRowCount() const override;
    int AccessibleColumnCount() const override;
    std::string AccessibleColumnName(int nColumn) const override;
    std::string AccessibleCellText(int nRow, int nColumn) const override;
    CRect AccessibleCellRect(int nRow, int nColumn) const override;
    int AccessibleCurrentRow() const override;

private:
    // The total's text as a screen reader was last told it.
    std::string m_strTotalTold;
};
