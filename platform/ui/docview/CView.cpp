/*
 * Links a window to a document: SetDocument registers the view, a change notice passes through
 * OnUpdate to Invalidate, and the paint that follows runs OnPrepareDC and OnDraw on the same
 * device context.
 */
#include "platform/ui/docview/CView.h"

#include "platform/core/CDocument.h"
#include "platform/core/CProfileMoment.h"
#include "platform/ui/window/CPaintDC.h"

#include <QPalette>
#include <QWidget>

CView::~CView()
{
    // Unlinks, so that the document does not notify a view that is gone.
    SetDocument(nullptr);
}

void CView::SetDocument(CDocument* pDocument)
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = pDocument;
    if (m_pDocument)
        m_pDocument->AddView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, std::int32_t, CObject*)
{
    Invalidate();
}

void CView::OnPrepareDC(CDC*) {}

void CView::OnPaint()
{
    const CProfileMoment moment;
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnDocumentChanged(std::int32_t hint)
{
    OnUpdate(nullptr, hint, nullptr);
}

void CView::SetUpClient(QWidget* client)
{
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Base);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    // The palette changed above is a copy and takes effect only once set back.
    client->setPalette(palette);
}

QWidget* CView::CreateWidget(QWidget* parent, unsigned long dwStyle)
{
    QWidget* outer = CWnd::CreateWidget(parent, dwStyle);
    outer->setFocusPolicy(Qt::StrongFocus);
    // Without a separate client widget, the outer one serves as the client area.
    SetUpClient(GetClientWidget() ? GetClientWidget() : outer);
    return outer;
}
