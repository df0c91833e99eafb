/*
 * Filters one window's events and swallows its close requests and the Escape key before the
 * window's own handlers see them.
 */
#include "KeepShown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

KeepShown::KeepShown(QWidget *window) : m_window(window)
{
    if (window)
        window->installEventFilter(this);
}

KeepShown::~KeepShown()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool KeepShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // Not accepted: the window stays open.
        event->ignore();
        return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // A dialog takes Escape for its reject().
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // An accepted ShortcutOverride keeps Escape from firing a shortcut; Qt then sends it
            // as a key press, which is swallowed here too.
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}
