/*
 * Measures, places and draws one extra cell at the right end of a ledger row and keeps the sums it
 * shows. Measure must run before EntryRect, CellRect and Draw can give the right places, because
 * it stores the width they take off the row. The sums live in m_balance: OnUpdate passes document
 * changes on to it, and switching the column on or off empties it.
 */
#include "display/CLedgerBalanceColumn.h"

#include "display/CLedgerView.h"
#include "model/AMoney.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfile.h"
#include "platform/ui/gfx/CDC.h"
#include "platform/ui/window/CAccessibleTable.h"
#include "resources/ResourceIds.h"
#include "rows/CRowLayout.h"

#include <array>
#include <limits>

namespace {

constexpr const char* kSection = "Window";
constexpr const char* kBalanceColumnKey = "UseBalanceColumn";

// Every entry of a full ledger a debit of the largest amount.
constexpr std::int64_t kWidestBalance =
    -std::int64_t{CLedgerDoc::kMaxItems} * std::int64_t{std::numeric_limits<std::int32_t>::max()};

} // namespace

CLedgerBalanceColumn::CLedgerBalanceColumn(CLedgerView& view)
    : m_view(view)
    , m_bShown(CProfile::GetPrivateProfileInt(kSection, kBalanceColumnKey, 0, CLedgerView::ProfilePath()) != 0)
{
}

std::span<const CCmdTarget::CommandEntry> CLedgerBalanceColumn::GetCommandMap() const
{
    using C = CLedgerBalanceColumn;
    // Static because the returned span only points at the array; a plain local would be gone once
    // the function returns.
    static constexpr std::array kMap{
        Command<C, &C::OnBalanceColumn, &C::OnUpdateBalanceColumn>(ID_BALANCE_COLUMN),
    };
    return kMap;
}

std::string CLedgerBalanceColumn::Format(const CLedgerDoc& doc, std::int64_t llBalance) const
{
    // The total's symbol, so that the last row's balance reads as the total.
    return AMoney::FormatHundredths(llBalance, doc.GetTotal().GetSymbol());
}

int CLedgerBalanceColumn::Measure(const CLedgerDoc& doc, CDC* pDC)
{
    if (!m_bShown)
        return 0;
    // Kept for EntryRect and CellRect, which get no context to measure in.
    m_cxBalance = pDC->GetTextExtent(Format(doc, kWidestBalance)).cx;
    return doc.m_cxGap + m_cxBalance;
}

CRect CLedgerBalanceColumn::EntryRect(const CRect& row) const
{
    if (!m_bShown)
        return row;
    CRect rect = row;
    // With a row from 0 to 600, a gap of 10 and a width of 90, the entry part ends at 500, exactly
    // where CellRect starts its cell, which runs on to 590. Without a ledger there is no gap to
    // read and the row stays whole.
    rect.right -= m_view.GetLedger() ? m_view.GetLedger()->m_cxGap + m_cxBalance : 0;
    return rect;
}

CRect CLedgerBalanceColumn::CellRect(const CLedgerDoc& doc, const CRect& row) const
{
    return {row.right - doc.m_cxGap - m_cxBalance, row.top, row.right - doc.m_cxGap, row.bottom};
}

void CLedgerBalanceColumn::Draw(const CLedgerDoc& doc, CDC* pDC, const CRect& row, int nIndex) const
{
    const std::int64_t balance = m_balance.At(doc, nIndex);
    if (balance < 0)
        pDC->SetTextColor(RGB(255, 0, 0));
    pDC->DrawText(Format(doc, balance), CellRect(doc, row), CRowLayout::kRightText);
}

std::string CLedgerBalanceColumn::Text(const CLedgerDoc& doc, int nIndex) const
{
    return Format(doc, m_balance.At(doc, nIndex));
}

CRunningBalance::Rows CLedgerBalanceColumn::OnUpdate(const CLedgerDoc& doc, std::int32_t lHint)
{
    // While the column is off nothing is summed: showing it sums again.
    if (lHint == 0 || !m_bShown) {
        m_balance.Reset();
        return {0, -1};
    }
    const auto [first, last] = CLedgerDoc::ReadHint(lHint);
    return m_balance.OnChange(doc, first, last);
}

void CLedgerBalanceColumn::OnBalanceColumn()
{
    m_bShown = !m_bShown;
    m_balance.Reset();
    CProfile::WritePrivateProfileString(kSection, kBalanceColumnKey, m_bShown ? "1" : "0", CLedgerView::ProfilePath());
    // The room Measure reports depends on the flag flipped above, so the row size is worked out
    // again before the repaint.
    m_view.UpdateRowSize();
    m_view.Invalidate();
    CAccessibleTable::NotifyRowCountChanged(m_view.GetWidget());
}

void CLedgerBalanceColumn::OnUpdateBalanceColumn(CCmdUI& ui)
{
    // Enabled even without a ledger, since the toggle touches only the setting and the view.
    ui.Enable();
    ui.SetCheck(m_bShown);
}
