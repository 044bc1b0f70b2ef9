#include "platform/ui/dialog/COwnedDialog.h"

#include <QWidget>
#include <QWindow>

bool COwnedDialog::Create(CWnd* pOwnerWnd)
{
    if (!CDialog::Create(pOwnerWnd))
        return false;
    // Qt disables a disabled widget's child windows with it; an owned window
    // is kept apart from its owner and only stacked above it.
    QWidget* dialog = GetWidget();
    QWidget* owner = pOwnerWnd && pOwnerWnd->GetWidget() ? pOwnerWnd->GetWidget()->window() : nullptr;
    if (owner) {
        const QPoint place = dialog->pos();
        dialog->setParent(nullptr, dialog->windowFlags());
        dialog->move(place);
        dialog->winId();
        if (dialog->windowHandle() && owner->windowHandle())
            dialog->windowHandle()->setTransientParent(owner->windowHandle());
    }
    return true;
}
