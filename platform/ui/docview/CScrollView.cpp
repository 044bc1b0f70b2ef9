#include "platform/ui/docview/CScrollView.h"

#include "platform/ui/gfx/CDC.h"
#include "platform/ui/qt/CScrollArea.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

QWidget* CScrollView::CreateWidget(QWidget* parent, unsigned long dwStyle)
{
    m_pArea = new CScrollArea(parent, [this](int dx, int dy) { OnScrolled(dx, dy); });
    if (dwStyle & WS_BORDER)
        SetUpBorder(m_pArea);
    m_pArea->setFocusPolicy(Qt::StrongFocus);
    SetUpClient(m_pArea->viewport());
    SetClientWidget(m_pArea->viewport());
    return m_pArea;
}

void CScrollView::SetScrollSizes(int, CSize sizeTotal, CSize sizePage, CSize sizeLine)
{
    m_sizeTotal = {std::max(0, sizeTotal.cx), std::max(0, sizeTotal.cy)};
    m_sizePage = {sizePage.cx > 0 ? sizePage.cx : m_sizeTotal.cx / 10,
                  sizePage.cy > 0 ? sizePage.cy : m_sizeTotal.cy / 10};
    m_sizeLine = {sizeLine.cx > 0 ? sizeLine.cx : m_sizePage.cx / 10,
                  sizeLine.cy > 0 ? sizeLine.cy : m_sizePage.cy / 10};
    UpdateBars();
}

void CScrollView::UpdateBars()
{
    if (!m_pArea)
        return;
    // Showing or hiding a bar resizes the client area at once, and a derived
    // view may answer that (OnSize) with new sizes, which land here again; the
    // outer call then starts over with them.
    if (m_bInUpdateBars) {
        m_bBarsAgain = true;
        return;
    }
    m_bInUpdateBars = true;
    for (int pass = 0; pass < 4; ++pass) {
        m_bBarsAgain = false;
        ApplyBars();
        // Qt does not report every change of the client area that a bar
        // makes (none while the window is first shown), so the view is told
        // here, as a bar that comes or goes resizes its client area.
        const CRect client = GetClientRect();
        if (!m_bBarsAgain && CSize{client.Width(), client.Height()} != m_sizeClient)
            OnSize(SIZE_RESTORED, client.Width(), client.Height());
        if (!m_bBarsAgain)
            break;
    }
    m_bInUpdateBars = false;
}

void CScrollView::ApplyBars()
{
    // Which bars are needed is decided here rather than by the scroll area
    // once the event loop has run: callers read the client area right after
    // setting sizes.
    const int frame = 2 * m_pArea->frameWidth();
    const int width = m_pArea->width() - frame;
    const int height = m_pArea->height() - frame;
    const int bar = m_pArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pArea);
    bool needV = m_sizeTotal.cy > height;
    const bool needH = m_sizeTotal.cx > width - (needV ? bar : 0);
    if (needH && !needV)
        needV = m_sizeTotal.cy > height - bar;
    m_pArea->setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_pArea->setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (m_bBarsAgain)
        return;

    const CSize client{width - (needV ? bar : 0), height - (needH ? bar : 0)};
    QScrollBar* h = m_pArea->horizontalScrollBar();
    QScrollBar* v = m_pArea->verticalScrollBar();
    h->setRange(0, std::max(0, m_sizeTotal.cx - client.cx));
    h->setPageStep(std::max(1, m_sizePage.cx));
    h->setSingleStep(std::max(1, m_sizeLine.cx));
    v->setRange(0, std::max(0, m_sizeTotal.cy - client.cy));
    v->setPageStep(std::max(1, m_sizePage.cy));
    v->setSingleStep(std::max(1, m_sizeLine.cy));
}

void CScrollView::ScrollToPosition(CPoint point)
{
    if (!m_pArea)
        return;
    m_pArea->horizontalScrollBar()->setValue(point.x);
    m_pArea->verticalScrollBar()->setValue(point.y);
}

void CScrollView::OnScrolled(int, int)
{
    const QScrollBar* h = m_pArea->horizontalScrollBar();
    const QScrollBar* v = m_pArea->verticalScrollBar();
    const CPoint next{h->value(), v->value()};
    const int dx = m_ptScroll.x - next.x;
    const int dy = m_ptScroll.y - next.y;
    if (dx == 0 && dy == 0)
        return;
    // What is marked for painting was marked where it lay before the scroll;
    // paint it there first, then move the pixels.
    UpdateWindow();
    m_ptScroll = next;
    GetClientWidget()->scroll(dx, dy);
}

void CScrollView::OnPrepareDC(CDC* pDC)
{
    pDC->SetViewportOrg({-m_ptScroll.x, -m_ptScroll.y});
}

void CScrollView::OnSize(unsigned, int cx, int cy)
{
    m_sizeClient = {cx, cy};
    UpdateBars();
}
