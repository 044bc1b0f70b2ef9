#pragma once

#include <QGroupBox>

// A dialog's group box: its caption stands on the frame's top line, and
// its access key moves the focus to the control that follows the box in
// the template (Qt would look for one inside the box, where the template
// places none). A buddy without a caption of its own (an edit, a list) is
// named by the box's caption for screen readers, as a label names its buddy.
class CGroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    void SetBuddy(QWidget* buddy);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pBuddy = nullptr;
};
