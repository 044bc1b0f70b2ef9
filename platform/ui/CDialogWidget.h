#pragma once

#include <QDialog>

class CDialog;

// The Qt window of a CDialog: Escape and closing the window come to the
// dialog as Cancel, and its edits report losing the focus.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(CDialog& dialog, QWidget* parent);

    void reject() override;
    // Watches an edit for focus changes.
    void WatchEdit(QWidget* edit, unsigned nID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialog& m_dialog;
};
