/*
 * Turns Qt events into control notifications for the CDialog: a rejection becomes a click on
 * Cancel, and focus changes of watched edits become EN_SETFOCUS or EN_KILLFOCUS under the ID
 * stored on the widget.
 */
#include "platform/ui/CDialogWidget.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/FrameworkIds.h"

#include <QEvent>
#include <QVariant>

namespace {

constexpr const char* kIdProperty = "folvaneControlId";

} // namespace

CDialogWidget::CDialogWidget(CDialog& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
{
}

// QDialog::reject is not called, so the window closes only if the dialog's handling of Cancel ends
// it.
void CDialogWidget::reject()
{
    m_dialog.OnControlNotify(IDCANCEL, BN_CLICKED);
}

void CDialogWidget::WatchEdit(QWidget* edit, unsigned nID)
{
    edit->setProperty(kIdProperty, nID);
    edit->installEventFilter(this);
}

bool CDialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const unsigned id = watched->property(kIdProperty).toUInt();
        m_dialog.OnControlNotify(id, event->type() == QEvent::FocusIn ? EN_SETFOCUS : EN_KILLFOCUS);
    }
    return QDialog::eventFilter(watched, event);
}
