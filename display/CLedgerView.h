#pragma once

#include "display/ATabletView.h"
#include "display/CLedgerBalanceColumn.h"
#include "display/CLedgerClipboardCommands.h"
#include "display/CLedgerEntryCommands.h"
#include "display/CLedgerExchangeCommands.h"
#include "display/CLedgerFindCommands.h"

#include <filesystem>

class CCmdUI;
class CFont;
class CLedgerDoc;

// The open ledger as a table, one row per entry in the document's order: each
// row's background (banded when split colouring is on), the entry's cells,
// and a focus rectangle on the current row. A change of the document repaints
// exactly the rows its hint names.
//
// Split colouring is kept in the program's profile, section "Window", key
// "UseSplitColor" (missing counts as on), read once at construction and
// written at every toggle. The balance column (CLedgerBalanceColumn) is kept
// beside it.
class CLedgerView : public ATabletView {
public:
    CLedgerView();

    // The ledger shown, or null when the view has no ledger document.
    CLedgerDoc* GetLedger() const;

    // The font both ledger panes measure and draw with: "Fixedsys" (or the
    // installed fixed-pitch font standing in for it), 10 points on pDC's
    // device. Made for one measuring or painting.
    static void CreateScreenFont(CFont& font, CDC* pDC);

    void OnUpdate(CView* pSender, std::int32_t lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void DrawRow(CDC* pDC, const CRect* pRect, int nIndex, bool bCurrent) override;
    void OnSize(unsigned nType, int cx, int cy) override;
    // Measures a row with the screen font and gives the table its size: at
    // least as wide as the client area.
    void UpdateRowSize();

    void OnSplitColor();
    void OnUpdateSplitColor(CCmdUI& ui);
    // Print: the print dialog, then the chosen entries on paper.
    void OnFilePrint();

    // The entry, clipboard, find, import and export commands come after the
    // view's own.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    void OnLButtonDblClk(unsigned nFlags, CPoint point) override;

    // The columns as the rows show them: code, date, memo, debit, credit,
    // and the balance while its column is shown.
    std::string AccessibleName() const override;
    int AccessibleColumnCount() const override;
    std::string AccessibleColumnName(int nColumn) const override;
    std::string AccessibleCellText(int nRow, int nColumn) const override;
    CRect AccessibleCellRect(int nRow, int nColumn) const override;

    // The program's own profile, where the view keeps its options.
    static std::filesystem::path ProfilePath();

    unsigned m_cfEntry;
    bool m_bSplitColor;

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    // Marks for repainting those of the rows that are in the window.
    void InvalidateVisibleRows(int nFirst, int nLast);

    CLedgerBalanceColumn m_balanceColumn{*this};

    CLedgerEntryCommands m_entryCommands{*this};
    CLedgerClipboardCommands m_clipboardCommands{*this, m_entryCommands};
    CLedgerFindCommands m_findCommands{*this};
    CLedgerExchangeCommands m_exchangeCommands{*this};
};
