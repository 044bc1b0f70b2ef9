#pragma once

#include <QWidget>

// A closed modal window hands the keys back to its owner. On X that is the
// window manager's part, and without one the keys would go nowhere.
inline void ReactivateOwner(QWidget* owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}
