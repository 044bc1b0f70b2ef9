/*
 * Hands scroll movements to the owner's callback instead of moving the viewport's contents.
 */
#include "platform/ui/qt/CScrollArea.h"

CScrollArea::CScrollArea(QWidget* parent, Scrolled scrolled)
    : QAbstractScrollArea(parent)
    , m_scrolled(std::move(scrolled))
{
    setFrameStyle(QFrame::NoFrame);
}

void CScrollArea::scrollContentsBy(int dx, int dy)
{
    m_scrolled(dx, dy);
}
