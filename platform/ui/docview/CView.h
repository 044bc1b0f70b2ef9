#pragma once

#include "platform/core/CDocumentObserver.h"
#include "platform/ui/window/CWnd.h"

#include <cstdint>

class CDC;
class CDocument;
class CObject;

// A window that shows a document. The document tells the view of every
// change through OnUpdate; painting prepares a device context (OnPrepareDC)
// and hands it to OnDraw.
//
// A view takes the keyboard focus when clicked or given it, receives double
// clicks, and is repainted whole, erased in the window colour, when its size
// changes. A view made with WS_DISABLED takes neither focus nor input.
class CView : public CWnd, public CDocumentObserver {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Links the view to the document (null unlinks); the document then
    // notifies it of every change. Sends no update by itself.
    void SetDocument(CDocument* pDocument);

    // The first update once the view has its window and document: by default
    // OnUpdate with hint 0.
    virtual void OnInitialUpdate();
    // A change of the document; lHint is the document's row-range hint (0:
    // anything may have changed). By default the whole view is repainted.
    virtual void OnUpdate(CView* pSender, std::int32_t lHint, CObject* pHint);
    // Sets up a device context of this view for drawing: by default nothing.
    virtual void OnPrepareDC(CDC* pDC);
    virtual void OnDraw(CDC* pDC) = 0;

    void OnPaint() override;
    void OnDocumentChanged(std::int32_t hint) override;

protected:
    QWidget* CreateWidget(QWidget* parent, unsigned long dwStyle) override;
    // The client area of a view: focus on click, window-colour background
    // also while disabled.
    static void SetUpClient(QWidget* client);

private:
    CDocument* m_pDocument = nullptr;
};
