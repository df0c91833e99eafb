#pragma once

#include "TryWaits.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QtTest>

// Commands chosen as a user chooses them: a click on a title of the menu bar
// and then on the entry, or a right click on a row of a view and a click on
// the entry of the menu that opens. The command runs inside the click, its
// windows answered by a ModalDriver set up before. Header-only.
namespace MenuChoice
{
// The entries the menu shows, by object name, "|" for a separator.
inline QStringList shown(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        if (action->isVisible())
            names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

// Clicks the entry in the open menu; false, with the menu closed, when it
// is not shown there or is disabled.
inline bool clickEntry(QMenu *menu, QAction *entry)
{
    if (!menu->actions().contains(entry) || !entry->isVisible() || !entry->isEnabled()) {
        menu->close();
        return false;
    }
    const QPoint at = menu->actionGeometry(entry).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Opens `menu` from the window's menu bar and clicks `entry`.
inline bool fromMenuBar(QMainWindow *window, QMenu *menu, QAction *entry)
{
    QMenuBar *bar = window->menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction());
    if (!title.isValid())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, TryWaitMs))
        return false;
    return clickEntry(menu, entry);
}

// Right-clicks the row (which selects it, as a right press does) and clicks
// `entry` in the menu that opens; `entries` receives what that menu showed.
inline bool fromContextMenu(QAbstractItemView *view, const QModelIndex &row, QAction *entry,
                            QStringList *entries = nullptr)
{
    if (!row.isValid())
        return false;
    view->scrollTo(row);
    QWidget *viewport = view->viewport();
    const QPoint at = view->visualRect(row).center();
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, at);
    bool chosen = false;
    bool opened = false;
    // Gone when this returns: a menu that never opened leaves no timer behind.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        if (entries)
            *entries = shown(menu);
        chosen = clickEntry(menu, entry);
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    // The offscreen platform gives the window its activation back only when asked.
    QApplication::setActiveWindow(view->window());
    view->setFocus();
    return opened && chosen;
}
} // namespace MenuChoice
