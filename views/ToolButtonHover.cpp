/*
 * Filters a window's events and, on activation, clears the hover mark of tool buttons the pointer
 * is no longer over.
 */
#include "ToolButtonHover.h"

#include <QCursor>
#include <QEvent>
#include <QToolButton>

ToolButtonHover::ToolButtonHover(QWidget *window) : QObject(window) {}

void ToolButtonHover::watch(QWidget *window)
{
    window->installEventFilter(new ToolButtonHover(window));
}

bool ToolButtonHover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const QPoint pointer = QCursor::pos();
        for (QToolButton *button : watched->findChildren<QToolButton *>()) {
            // rect() is in the button's own coordinates, so the screen position is mapped first; a
            // button truly under the pointer keeps its highlight.
            if (button->testAttribute(Qt::WA_UnderMouse) && !button->rect().contains(button->mapFromGlobal(pointer))) {
                button->setAttribute(Qt::WA_UnderMouse, false);
                button->update();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
