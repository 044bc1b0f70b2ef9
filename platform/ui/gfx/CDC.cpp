/*
 * Keeps the drawing state of a device context and converts between logical and device coordinates.
 * The state setters return the previous value, so a caller can restore it afterwards.
 */
#include "platform/ui/gfx/CDC.h"

#include <utility>

CFont* CDC::SelectObject(CFont* pFont)
{
    return std::exchange(m_pFont, pFont);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_crText, color);
}

int CDC::SetBkMode(int nMode)
{
    return std::exchange(m_nBkMode, nMode);
}

CPoint CDC::SetViewportOrg(CPoint origin)
{
    return std::exchange(m_ptViewportOrg, origin);
}

void CDC::LPtoDP(CPoint& point) const
{
    // With a viewport origin of (0, -40), logical y 100 becomes device y 60; DPtoLP subtracts the
    // origin to get 100 back.
    point.x += m_ptViewportOrg.x;
    point.y += m_ptViewportOrg.y;
}

void CDC::LPtoDP(CRect& rect) const
{
    rect.OffsetRect(m_ptViewportOrg.x, m_ptViewportOrg.y);
}

void CDC::DPtoLP(CPoint& point) const
{
    point.x -= m_ptViewportOrg.x;
    point.y -= m_ptViewportOrg.y;
}

void CDC::DPtoLP(CRect& rect) const
{
    rect.OffsetRect(-m_ptViewportOrg.x, -m_ptViewportOrg.y);
}

int CDC::SetAbortProc(AbortProc pfn)
{
    // Only stored here; derived contexts read it through GetAbortProc.
    m_pfnAbort = pfn;
    return 1;
}

int CDC::StartDoc(const std::string&)
{
    return SP_ERROR;
}

int CDC::StartPage()
{
    return SP_ERROR;
}

int CDC::EndPage()
{
    return SP_ERROR;
}

int CDC::EndDoc()
{
    return SP_ERROR;
}

int CDC::AbortDoc()
{
    return SP_ERROR;
}
