/*
 * Computes a job's drawing rectangle from the printer's figures. With a printable width of 2400,
 * an offset of 50 and margins of 300, it runs from 250 to 2150.
 */
#include "printing/APrintArea.h"

#include "platform/ui/gfx/CDC.h"

APrintArea::APrintArea(const CDC& printer)
    : m_sizePrintable{printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES)}
    , m_ptOffset(printer.GetPrintingOffset())
{
    m_rcDraw = {0, 0, m_sizePrintable.cx, m_sizePrintable.cy};
}

void APrintArea::SetMargins(int left, int top, int right, int bottom)
{
    m_rcDraw.left = left - m_ptOffset.x;
    m_rcDraw.top = top - m_ptOffset.y;
    m_rcDraw.right = m_sizePrintable.cx - right + m_ptOffset.x;
    m_rcDraw.bottom = m_sizePrintable.cy - bottom + m_ptOffset.y;
}
