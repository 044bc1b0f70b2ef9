/*
 * An event filter that adds up a widget's repainted areas until a test empties the sum.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Collects the areas Qt repaints in a widget.
class CPaintSpy : public QObject {
public:
    explicit CPaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on, so the widget still paints.
        return false;
    }
    QRegion m_region;
};
