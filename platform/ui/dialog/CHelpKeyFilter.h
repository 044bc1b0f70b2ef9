#pragma once

#include <QObject>

// F1 that reaches the watched window unhandled asks the application for
// help on the window in use. For windows that are no CWnd (the file
// dialogs); a CDialog's own window does the same.
class CHelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
