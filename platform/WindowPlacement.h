#pragma once

#include <QPoint>
#include <QSize>

class WindowPlacement
{
public:
    // Top-left corner that centres a window (frame not counted) on a screen:
    // each half is taken in whole pixels before subtracting.
    static QPoint centredPosition(const QSize &screen, const QSize &window);
};
