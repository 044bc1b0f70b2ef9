#pragma once

#include <QAbstractScrollArea>

#include <functional>

// The widget of a scrolling view: a scroll area whose bars the view sets,
// and which tells the view when a bar moves instead of repainting by itself.
class CScrollArea : public QAbstractScrollArea {
public:
    using Scrolled = std::function<void(int dx, int dy)>;

    CScrollArea(QWidget* parent, Scrolled scrolled);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    Scrolled m_scrolled;
};
