#pragma once

#include "platform/ui/gfx/CDC.h"

class CLedgerDoc;
class CLedgerTotal;

// How every ledger row is laid out and drawn, on the screen and on paper, in
// five columns: code, date, memo, debit, credit. The columns come from the
// document's four sample strings, measured in the font selected into the
// device context, never from the entries; Measure keeps the result in the
// document's layout cache, and the drawing calls use whatever was measured
// last, so each caller measures on its own context just before it draws.
//
// Two rules depend on the kind of context: a screen row is a third taller
// than the font and keeps one gap free at each end; a printed row is as tall
// as the font and uses the whole width. None of the calls selects a font,
// sets a colour or background mode, or fills a background.
class CRowLayout {
public:
    // Single line, vertically centred, "&" as itself.
    static constexpr unsigned kLeftText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    static constexpr unsigned kRightText = kLeftText | DT_RIGHT;

    // Writes the layout cache; returns the row width and height.
    static CSize Measure(CLedgerDoc& doc, CDC* pDC);
    // The entry's code, date, memo and amount, each clipped to its cell;
    // nothing for an index outside the entries.
    static void DrawEntryRow(CLedgerDoc& doc, CDC* pDC, const CRect* pRect, int nIndex);
    // "Total:" and the amount (the document's total when pTotal is null) in
    // the credit column, widened to the left for a sum too long for it, so
    // that every digit shows.
    static void DrawTotalRow(CLedgerDoc& doc, CDC* pDC, const CRect* pRect, const CLedgerTotal* pTotal);
};
