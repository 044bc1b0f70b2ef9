/*
 * Keeps a list of the drawing and printing calls it receives and answers them from fixed numbers,
 * so that a test can compare layouts exactly. Overrides that change drawing state record the call
 * first and then pass it to CDC, which holds the state that DrawText later reads back. The
 * printing calls share one cancelled flag, which StartDoc clears and which a refusal by the abort
 * procedure or AbortDoc sets.
 */
#include "tests/support/CRecordingDC.h"

#include "platform/ui/gfx/CFont.h"

#include <algorithm>

CRecordingDC::CRecordingDC()
    : m_caps{{LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {HORZRES, 640}, {VERTRES, 480}}
    , m_rcClip{0, 0, 640, 480}
{
    m_tm.tmAscent = 13;
    m_tm.tmDescent = 3;
    m_tm.tmHeight = 16;
    m_tm.tmAveCharWidth = kCharWidth;
    m_tm.tmMaxCharWidth = kCharWidth;
}

void CRecordingDC::SetTextMetrics(int nHeight, int nExternalLeading)
{
    m_tm.tmHeight = nHeight;
    // The division rounds down and the ascent takes the rest, so the two always add up to the
    // height: 16 gives 3 and 13, 24 gives 4 and 20.
    m_tm.tmDescent = nHeight / 5;
    m_tm.tmAscent = nHeight - m_tm.tmDescent;
    m_tm.tmExternalLeading = nExternalLeading;
}

std::vector<CRecordingDC::Call> CRecordingDC::GetCalls(Op op) const
{
    std::vector<Call> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls),
                 [op](const Call& call) { return call.op == op; });
    return calls;
}

CRecordingDC::Call& CRecordingDC::Record(Op op) const
{
    // The reference is into m_calls, so it must be filled in before another call is recorded, as
    // growth of the vector can move the elements.
    return m_calls.emplace_back(Call{op, {}, {}, 0, 0, 0, nullptr, {}, {}});
}

CFont* CRecordingDC::SelectObject(CFont* pFont)
{
    Call& call = Record(Op::SelectObject);
    call.font = pFont;
    if (pFont)
        call.logFont = pFont->GetLogFont();
    return CDC::SelectObject(pFont);
}

COLORREF CRecordingDC::SetTextColor(COLORREF color)
{
    Record(Op::SetTextColor).color = color;
    return CDC::SetTextColor(color);
}

int CRecordingDC::SetBkMode(int nMode)
{
    Record(Op::SetBkMode).value = nMode;
    return CDC::SetBkMode(nMode);
}

CPoint CRecordingDC::SetViewportOrg(CPoint origin)
{
    Record(Op::SetViewportOrg).point = origin;
    return CDC::SetViewportOrg(origin);
}

CSize CRecordingDC::GetTextExtent(std::string_view text) const
{
    Record(Op::GetTextExtent).text = text;
    // A text of 5 single-byte characters measures 40 wide, by 16 high with the starting metrics.
    return {static_cast<int>(text.size()) * kCharWidth, m_tm.tmHeight};
}

TEXTMETRIC CRecordingDC::GetTextMetrics() const
{
    Record(Op::GetTextMetrics);
    return m_tm;
}

int CRecordingDC::DrawText(std::string_view text, const CRect& rect, unsigned nFormat)
{
    Call& call = Record(Op::DrawText);
    call.rect = rect;
    // Keeps the text up to its first NUL. When there is none, find returns npos and substr keeps
    // everything.
    call.text = text.substr(0, text.find('\0'));
    call.format = nFormat;
    call.color = GetTextColor();
    call.value = GetBkMode();
    return m_tm.tmHeight;
}

void CRecordingDC::FillRect(const CRect& rect, COLORREF color)
{
    Call& call = Record(Op::FillRect);
    call.rect = rect;
    call.color = color;
}

void CRecordingDC::DrawFocusRect(const CRect& rect)
{
    Record(Op::DrawFocusRect).rect = rect;
}

CRect CRecordingDC::GetClipBox() const
{
    // The box is stored in device coordinates and a copy is converted on each call, so the answer
    // follows the mapping in force at that time.
    CRect clip = m_rcClip;
    DPtoLP(clip);
    return clip;
}

int CRecordingDC::GetDeviceCaps(int nIndex) const
{
    const auto found = m_caps.find(nIndex);
    return found == m_caps.end() ? 0 : found->second;
}

int CRecordingDC::SetAbortProc(AbortProc pfn)
{
    Record(Op::SetAbortProc);
    return CDC::SetAbortProc(pfn);
}

bool CRecordingDC::AskAbortProc()
{
    // Once the job is cancelled the procedure is not asked again, and without a procedure the job
    // goes on.
    if (!m_bCancelled && GetAbortProc() && !GetAbortProc()(this, 0))
        m_bCancelled = true;
    return !m_bCancelled;
}

int CRecordingDC::StartDoc(const std::string& docName)
{
    Record(Op::StartDoc).text = docName;
    m_bCancelled = false;
    return m_nStartDocResult;
}

int CRecordingDC::StartPage()
{
    Record(Op::StartPage);
    // Does not ask the abort procedure; it reports a cancellation that an earlier EndPage or
    // AbortDoc caused.
    return m_bCancelled ? SP_ERROR : 1;
}

int CRecordingDC::EndPage()
{
    Record(Op::EndPage);
    return AskAbortProc() ? 1 : SP_ERROR;
}

int CRecordingDC::EndDoc()
{
    Record(Op::EndDoc);
    return AskAbortProc() ? 1 : SP_APPABORT;
}

int CRecordingDC::AbortDoc()
{
    Record(Op::AbortDoc);
    m_bCancelled = true;
    return 1;
}
