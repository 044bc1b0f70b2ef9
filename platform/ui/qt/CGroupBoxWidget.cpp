#include "platform/ui/qt/CGroupBoxWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

void CGroupBoxWidget::SetBuddy(QWidget* buddy)
{
    m_pBuddy = buddy;
    if (!qobject_cast<QLineEdit*>(buddy) && !qobject_cast<QComboBox*>(buddy))
        return;
    // The caption without its access-key marks ("&&" is a plain "&").
    QString name;
    const QString caption = title();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size())
            break;
        name += caption[i];
    }
    buddy->setAccessibleName(name);
}

bool CGroupBoxWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && m_pBuddy) {
        m_pBuddy->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

void CGroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // An etched frame whose top line runs through the middle of the caption
    // (styles draw a group box's frame below its title).
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const int indent = metrics.averageCharWidth();
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    const QRect room(indent, 0, std::max(0, width() - 2 * indent), metrics.height());
    const QRect caption = style()->itemTextRect(metrics, room, flags, isEnabled(), title());
    // The caption's own background breaks the line behind it.
    painter.fillRect(caption.adjusted(-2, 0, 2, 0), palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), title(), QPalette::WindowText);
}
