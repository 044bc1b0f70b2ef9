#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"
#include "platform/ui/dialog/CDialogWidget.h"
#include "platform/ui/gfx/CRect.h"

#include <map>

class QWidget;

// Turns a dialog template into Qt widgets: the window in the template's font,
// with its caption, frame and size, and every control at its place, in tab
// order, its access key linked. Dialog units become pixels with the font's
// average character size. The controls report clicks, typing and focus
// changes through notify; the builder keeps nothing of them once it is gone.
class CDialogBuilder {
public:
    CDialogBuilder(const CDialogTemplate& dialogTemplate, CDialogWidget::Notify notify);

    CDialogWidget* Build(QWidget* parent);

    // What Build made and measured.
    const std::map<unsigned, QWidget*>& GetControls() const { return m_controls; }
    int GetCharWidth() const { return m_cxChar; }
    int GetCharHeight() const { return m_cyChar; }

    static CRect MapDialogRect(const CRect& units, int cxChar, int cyChar);

private:
    void BuildControls(CDialogWidget* dialog);

    const CDialogTemplate& m_template;
    CDialogWidget::Notify m_notify;
    std::map<unsigned, QWidget*> m_controls;
    int m_cxChar = 4;
    int m_cyChar = 8;
};
