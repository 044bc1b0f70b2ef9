#pragma once

#include "display/CRunningBalance.h"
#include "platform/ui/gfx/CRect.h"
#include "platform/ui/window/CCmdTarget.h"

#include <cstdint>
#include <string>

class CDC;
class CLedgerDoc;
class CLedgerView;

// The ledger view's optional sixth column: after the credit column, one gap
// apart, the balance after each entry in ledger order, a negative one in the
// total's red. It is as wide as the widest balance a full ledger can reach,
// so it never moves as entries come and go. While it is off the row is laid
// out, drawn and told to screen readers exactly as without it.
//
// The choice is kept in the program's profile, section "Window", key
// "UseBalanceColumn" (missing counts as off), read once at construction and
// written at every toggle. The row layout shared with paper knows nothing of
// it: the view gives the five columns a row narrowed by this one.
class CLedgerBalanceColumn : public CCmdTarget {
public:
    explicit CLedgerBalanceColumn(CLedgerView& view);

    bool IsShown() const { return m_bShown; }
    // The room the column adds to a row: its width and the gap before it,
    // measured in pDC's selected font; 0 while it is off.
    int Measure(const CLedgerDoc& doc, CDC* pDC);
    // The part of a row the five columns take.
    CRect EntryRect(const CRect& row) const;
    // The balance's cell in a row, on a screen context.
    CRect CellRect(const CLedgerDoc& doc, const CRect& row) const;
    // Draws the balance after row nIndex (an entry's row) in its cell.
    void Draw(const CLedgerDoc& doc, CDC* pDC, const CRect& row, int nIndex) const;
    // The balance after row nIndex as the cell shows it.
    std::string Text(const CLedgerDoc& doc, int nIndex) const;

    // The document told of a change: the rows after the hint's whose balance
    // changed with it, first past last when none (or the column is off).
    CRunningBalance::Rows OnUpdate(const CLedgerDoc& doc, std::int32_t lHint);

    void OnBalanceColumn();
    void OnUpdateBalanceColumn(CCmdUI& ui);

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    std::string Format(const CLedgerDoc& doc, std::int64_t llBalance) const;

    CLedgerView& m_view;
    bool m_bShown;
    // The width measured last, in that context's units.
    int m_cxBalance = 0;
    CRunningBalance m_balance;
};
