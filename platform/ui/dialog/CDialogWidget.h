#pragma once

#include <QDialog>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

// The Qt window of a CDialog: Escape and closing the window reach the
// dialog as a click of Cancel, and its edits report gaining and losing the
// focus, both through notify with a control id and a notification code. A
// button's access key acts at once, arrow keys move through a radio group
// checking the button reached, and F1 asks for the dialog's help.
//
// An Alt chord never types: Alt with a letter that is no access key is
// dropped, and Alt+Shift+letter acts as Alt+letter.
class CDialogWidget : public QDialog {
public:
    using Notify = std::function<void(unsigned nID, unsigned nCode)>;

    CDialogWidget(Notify notify, QWidget* parent);

    void reject() override;
    // Watches an edit for focus changes.
    void WatchEdit(QLineEdit* edit, unsigned nID);
    // Clicks the button as soon as its access key is pressed.
    void WatchAccessKey(QAbstractButton* button);
    // Watches any other control that takes the keys.
    void WatchControl(QWidget* control);

    // Selects the whole text with the cursor at its start, so that a text
    // longer than the field shows its start.
    static void SelectAllFromStart(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool OnAltChord(QObject* watched, QKeyEvent* key);
    static bool MoveInRadioGroup(QAbstractButton* radio, int qtKey);

    Notify m_notify;
};
