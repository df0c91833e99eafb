#pragma once

#include <QEvent>

// Input that counts as the user being at work in a dialog: it restarts the idle lock's timer. Moving the
// mouse, turning the wheel and releasing a mouse button do not count.
inline bool isUserActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
