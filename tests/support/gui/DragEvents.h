#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

// Drag events delivered to an item view as its viewport hands them on, for
// tests that drag without a drag running. Header-only.

// Delivers an event as the viewport's filter hands it to the view.
struct ViewAccess : QAbstractItemView {
    using QAbstractItemView::viewportEvent;
};
inline bool deliver(QAbstractItemView *view, QEvent *event)
{
    const auto handler = static_cast<bool (QAbstractItemView::*)(QEvent *)>(&ViewAccess::viewportEvent);
    return (view->*handler)(event);
}

struct Outcome {
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

inline Outcome enter(QAbstractItemView *view, const QPoint &pos, const QMimeData *mime,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QDragEnterEvent event(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
    event.setDropAction(Qt::CopyAction);
    event.ignore();
    deliver(view, &event);
    return {event.isAccepted(), event.dropAction()};
}

inline Outcome hover(QAbstractItemView *view, const QPoint &pos, const QMimeData *mime,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
    move.setDropAction(Qt::CopyAction);
    deliver(view, &move);
    return {move.isAccepted(), move.dropAction()};
}

// Presses the left button at `start` in the view and moves the mouse far
// enough for the view to start its drag, then lets go.
inline void dragOutOf(QAbstractItemView *view, const QPoint &start)
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    const QPoint end = start + QPoint(0, 40);
    QMouseEvent move(QEvent::MouseMove, end, view->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, end);
}

inline Outcome dropOn(QAbstractItemView *view, const QPoint &pos, const QMimeData *mime,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
    drop.setDropAction(Qt::MoveAction);
    drop.setAccepted(true);
    deliver(view, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}
