#include "platform/ui/dialog/CDialogWidget.h"

#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QVariant>

namespace {

constexpr const char* kIdProperty = "folvaneControlId";

} // namespace

CDialogWidget::CDialogWidget(CDialog& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
{
}

void CDialogWidget::reject()
{
    m_dialog.OnControlNotify(IDCANCEL, BN_CLICKED);
}

void CDialogWidget::WatchEdit(QWidget* edit, unsigned nID)
{
    edit->setProperty(kIdProperty, nID);
    edit->installEventFilter(this);
}

void CDialogWidget::WatchAccessKey(QAbstractButton* button)
{
    button->installEventFilter(this);
}

bool CDialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        // Qt shows the press for a tenth of a second before it clicks; a key
        // typed meanwhile (Enter for OK) would act on the old state.
        if (button->isEnabled()) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    if (!button && event->type() == QEvent::FocusOut) {
        // The edit ends its own focus first (its selection goes), so that a
        // dialog that gives the focus back to it finds the change settled.
        watched->event(event);
        m_dialog.OnControlNotify(watched->property(kIdProperty).toUInt(), EN_KILLFOCUS);
        return true;
    }
    if (!button && event->type() == QEvent::FocusIn)
        m_dialog.OnControlNotify(watched->property(kIdProperty).toUInt(), EN_SETFOCUS);
    return QDialog::eventFilter(watched, event);
}
