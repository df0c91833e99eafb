#pragma once

#include <QObject>

class QWidget;

// A tool button that opens a modal dialog or another window never hears that
// the pointer left it: the new window took the pointer. Back in its window it
// would keep its hover highlight until the pointer passes over it again.
// Watching a window, this drops such a stale highlight whenever the window
// becomes active again.
class ToolButtonHover : public QObject
{
    Q_OBJECT

public:
    // The watcher lives as long as the window.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ToolButtonHover(QWidget *window);
};
