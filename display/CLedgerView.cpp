#include "display/CLedgerView.h"

#include "display/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfile.h"
#include "platform/ui/CClientDC.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CSystemColors.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"
#include "printing/CLedgerPrintJob.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* kSection = "Window";
constexpr const char* kSplitColorKey = "UseSplitColor";

} // namespace

FOLVANE_IMPLEMENT_DYNCREATE(CLedgerView, CView, -1)

CLedgerView::CLedgerView()
    : m_cfEntry(CClipboard::RegisterClipboardFormat("FolvaneEntry"))
    , m_bSplitColor(CProfile::GetPrivateProfileInt(kSection, kSplitColorKey, 1, ProfilePath()) != 0)
{
}

std::filesystem::path CLedgerView::ProfilePath()
{
    const CWinApp* app = CWinApp::GetApp();
    return app ? app->GetProfilePath() : CProfile::ResolvePrivateProfile("folvane.ini");
}

std::span<const CCmdTarget::CommandEntry> CLedgerView::GetCommandMap() const
{
    static constexpr std::array kMap{
        Command<CLedgerView, &CLedgerView::OnSplitColor, &CLedgerView::OnUpdateSplitColor>(ID_SPLIT_COLOR),
        Command<CLedgerView, &CLedgerView::OnFilePrint>(ID_FILE_PRINT),
    };
    return kMap;
}

void CLedgerView::OnFilePrint()
{
    CLedgerPrintJob::OnFilePrint(this, GetLedger(), GetCurrentRow());
}

bool CLedgerView::OnCmdMsg(unsigned id, CCmdUI* ui)
{
    return ATabletView::OnCmdMsg(id, ui) || m_entryCommands.OnCmdMsg(id, ui) || m_clipboardCommands.OnCmdMsg(id, ui);
}

void CLedgerView::OnLButtonDblClk(unsigned nFlags, CPoint point)
{
    m_entryCommands.OnLButtonDblClk(nFlags, point);
}

CLedgerDoc* CLedgerView::GetLedger() const
{
    return dynamic_cast<CLedgerDoc*>(GetDocument());
}

void CLedgerView::CreateScreenFont(CFont& font, CDC* pDC)
{
    const int height = static_cast<int>(std::lround(10.0 * pDC->GetDeviceCaps(LOGPIXELSY) / 72.0));
    font.CreateFont(-height, 0, 0, 0, FW_DONTCARE, false, false, false, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Fixedsys");
}

void CLedgerView::OnUpdate(CView*, std::int32_t lHint, CObject*)
{
    // Each exchange of a sort sends a hint; setting the scroll bars again
    // for each would cost far more than the exchange.
    CLedgerDoc* doc = GetLedger();
    const int count = doc ? doc->GetItemCount() : 0;
    if (lHint == 0 || count != GetRowCount())
        SetRowCount(count);
    if (lHint == 0) {
        Invalidate();
        return;
    }
    int first = static_cast<int>(static_cast<std::uint16_t>(lHint)) - 1;
    int last = static_cast<int>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(lHint) >> 16)) - 1;
    // Rows outside the window need no painting; skipping them keeps the cost
    // of a wide hint to the rows on the screen.
    if (m_nRowHeight != 0) {
        const int top = GetScrollPosition().y / m_nRowHeight;
        first = std::max(first, top);
        last = std::min(last, top + GetClientRect().Height() / m_nRowHeight + 1);
    }
    for (int row = first; row <= last; ++row)
        InvalidateRow(row);
}

void CLedgerView::OnDraw(CDC* pDC)
{
    CLedgerDoc* doc = GetLedger();
    if (!doc) {
        ATabletView::OnDraw(pDC);
        return;
    }
    CFont font;
    CreateScreenFont(font, pDC);
    CFont* previous = pDC->SelectObject(&font);
    CRowLayout::Measure(*doc, pDC);
    ATabletView::OnDraw(pDC);
    pDC->SelectObject(previous);
}

void CLedgerView::DrawRow(CDC* pDC, const CRect* pRect, int nIndex, bool bCurrent)
{
    const bool banded = m_bSplitColor && nIndex % 2 == 0;
    pDC->FillRect(*pRect, CSystemColors::GetSysColor(banded ? COLOR_APPWORKSPACE : COLOR_WINDOW));
    CLedgerDoc* doc = GetLedger();
    if (!doc || nIndex < 0 || nIndex >= doc->GetItemCount())
        return;
    pDC->SetBkMode(TRANSPARENT);
    CRowLayout::DrawEntryRow(*doc, pDC, pRect, nIndex);
    if (bCurrent)
        pDC->DrawFocusRect(*pRect);
}

void CLedgerView::OnSize(unsigned nType, int cx, int cy)
{
    ATabletView::OnSize(nType, cx, cy);
    UpdateRowSize();
}

void CLedgerView::UpdateRowSize()
{
    CLedgerDoc* doc = GetLedger();
    if (!doc || !IsWindow())
        return;
    CClientDC dc(this);
    CFont font;
    CreateScreenFont(font, &dc);
    CFont* previous = dc.SelectObject(&font);
    const CSize row = CRowLayout::Measure(*doc, &dc);
    dc.SelectObject(previous);
    SetRowSize({std::max(GetClientRect().Width(), row.cx), row.cy});
}

void CLedgerView::OnSplitColor()
{
    m_bSplitColor = !m_bSplitColor;
    CProfile::WritePrivateProfileString(kSection, kSplitColorKey, m_bSplitColor ? "1" : "0", ProfilePath());
    Invalidate();
}

void CLedgerView::OnUpdateSplitColor(CCmdUI& ui)
{
    ui.Enable();
    ui.SetCheck(m_bSplitColor);
}
