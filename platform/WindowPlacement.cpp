/*
 * Centres by integer halves, so a window larger than the screen gets negative coordinates.
 */
#include "WindowPlacement.h"

QPoint WindowPlacement::centredPosition(const QSize &screen, const QSize &window)
{
    return QPoint(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2);
}
