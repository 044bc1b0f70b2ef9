#include "platform/ui/dialog/CDialogWidget.h"

#include "platform/ui/dialog/DialogNotifications.h"
#include "platform/ui/window/CHelpRequest.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QVariant>

namespace {

constexpr const char* kIdProperty = "folvaneControlId";

Qt::KeyboardModifiers ChordModifiers(const QKeyEvent& key)
{
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool IsLetterOrDigit(int qtKey)
{
    return (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
}

} // namespace

CDialogWidget::CDialogWidget(Notify notify, QWidget* parent)
    : QDialog(parent)
    , m_notify(std::move(notify))
{
}

void CDialogWidget::reject()
{
    m_notify(IDCANCEL, BN_CLICKED);
}

void CDialogWidget::WatchEdit(QLineEdit* edit, unsigned nID)
{
    edit->setProperty(kIdProperty, nID);
    edit->installEventFilter(this);
}

void CDialogWidget::WatchAccessKey(QAbstractButton* button)
{
    button->installEventFilter(this);
}

void CDialogWidget::WatchControl(QWidget* control)
{
    control->installEventFilter(this);
}

void CDialogWidget::SelectAllFromStart(QLineEdit* edit)
{
    const int length = static_cast<int>(edit->text().size());
    edit->setSelection(length, -length);
}

void CDialogWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && ChordModifiers(*event) == Qt::NoModifier) {
        CHelpRequest::Send();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Alt+Shift+letter goes to the access keys as Alt+letter; an Alt chord that
// no access key takes is dropped rather than typed. Ctrl+Alt stays for the
// keyboards that type with it.
bool CDialogWidget::OnAltChord(QObject* watched, QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = ChordModifiers(*key);
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (key->type() == QEvent::ShortcutOverride) {
        if (!(modifiers & Qt::ShiftModifier) || !IsLetterOrDigit(key->key()))
            return false;
        // A key press sent by the program passes the access keys first.
        QKeyEvent plain(QEvent::KeyPress, key->key(), Qt::AltModifier, key->text().toLower());
        QCoreApplication::sendEvent(watched, &plain);
        key->accept();
        return true;
    }
    return key->type() == QEvent::KeyPress && !key->text().isEmpty() && key->text().front().isPrint();
}

bool CDialogWidget::MoveInRadioGroup(QAbstractButton* radio, int qtKey)
{
    const QButtonGroup* group = radio->group();
    if (!group)
        return false;
    const QList<QAbstractButton*> buttons = group->buttons();
    const auto count = buttons.size();
    const qsizetype step = qtKey == Qt::Key_Up || qtKey == Qt::Key_Left ? count - 1 : 1;
    for (qsizetype at = (buttons.indexOf(radio) + step) % count; buttons[at] != radio; at = (at + step) % count) {
        QAbstractButton* next = buttons[at];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            return true;
        }
    }
    return true;
}

bool CDialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (OnAltChord(watched, key))
            return true;
        const int qtKey = key->key();
        const bool arrow = qtKey == Qt::Key_Up || qtKey == Qt::Key_Down || qtKey == Qt::Key_Left
                           || qtKey == Qt::Key_Right;
        if (auto* radio = qobject_cast<QRadioButton*>(watched);
            radio && type == QEvent::KeyPress && arrow && ChordModifiers(*key) == Qt::NoModifier)
            return MoveInRadioGroup(radio, qtKey);
        return QDialog::eventFilter(watched, event);
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && type == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        // Qt shows the press for a tenth of a second before it clicks; a key
        // typed meanwhile (Enter for OK) would act on the old state.
        if (button->isEnabled()) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Where Qt would select the whole text, it is selected so that the
        // field shows its start.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            && !edit->hasSelectedText())
            SelectAllFromStart(edit);
        m_notify(watched->property(kIdProperty).toUInt(), EN_SETFOCUS);
    }
    if (edit && type == QEvent::FocusOut) {
        // The edit ends its own focus first (its selection goes), so that a
        // dialog that gives the focus back to it finds the change settled.
        watched->event(event);
        m_notify(watched->property(kIdProperty).toUInt(), EN_KILLFOCUS);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
