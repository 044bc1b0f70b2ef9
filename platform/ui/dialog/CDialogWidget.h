#pragma once

#include <QDialog>

class CDialog;
class QAbstractButton;

// The Qt window of a CDialog: Escape and closing the window come to the
// dialog as Cancel, its edits report losing the focus, and a button's access
// key acts at once.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(CDialog& dialog, QWidget* parent);

    void reject() override;
    // Watches an edit for focus changes.
    void WatchEdit(QWidget* edit, unsigned nID);
    // Clicks the button as soon as its access key is pressed.
    void WatchAccessKey(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialog& m_dialog;
};
