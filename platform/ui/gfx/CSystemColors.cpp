/*
 * Maps a numbered desktop colour to a role of the application palette and returns that role's
 * colour. The palette is read at each call, so a changed theme shows at the next one, and the
 * active group is used even while the window is inactive.
 */
#include "platform/ui/gfx/CSystemColors.h"

#include <QGuiApplication>
#include <QPalette>

COLORREF CSystemColors::GetSysColor(int nIndex)
{
    QPalette::ColorRole role;
    switch (nIndex) {
    case COLOR_WINDOW:
        role = QPalette::Base;
        break;
    case COLOR_WINDOWTEXT:
        role = QPalette::Text;
        break;
    case COLOR_APPWORKSPACE:
        role = QPalette::AlternateBase;
        break;
    default:
        return RGB(0, 0, 0);
    }
    const QColor color = QGuiApplication::palette().color(QPalette::Active, role);
    return RGB(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
               static_cast<unsigned>(color.blue()));
}
