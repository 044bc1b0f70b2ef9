#pragma once

#include "platform/ui/window/CAccessibleTableSource.h"
#include "platform/ui/gfx/CSize.h"
#include "platform/ui/docview/CView.h"

#include <cstdint>
#include <optional>

class CLedgerDoc;

// The one-line pane under the ledger: "Total:" and the ledger's total in the
// credit column, red when negative. It takes no input (the pane container
// makes it disabled) and is repainted whole when the ledger is replaced
// (hint 0) or its total changes; a change of rows that leaves the total alone
// (each exchange of a sort) does not repaint it. Assistive technology sees it
// as a table of one row: the label and the total.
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
    // The total at the last repaint asked for.
    std::optional<std::int64_t> m_lTotalShown;
};
