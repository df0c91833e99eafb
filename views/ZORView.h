#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <Qt>

#include <functional>

class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QKeyEvent;
class QMimeData;
class QModelIndex;
class QMouseEvent;
class QWidget;
class ZORItem;

// What the explorer's tree and list views share; no instances.
class ZORView
{
public:
    ZORView() = delete;

    // Runs a prepared drag and returns the action the target chose.
    using DragRunner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions actions)>;

    // Accepts drags of vault items of this program and of local files (a URI
    // list that starts with `uriPrefix`); ignores the rest.
    static void dragEnter(QDragEnterEvent *event, const char *uriPrefix = "file://");
    // Draws the empty-pane hint and the watermark over the viewport of a vault
    // contents view; any other view gets nothing.
    static void paint(QAbstractItemView *view);
    // One file or several: the drag image and its hot spot.
    static void setDragAndDropCursor(QDrag *drag, bool many);

    // After the base view handled a press: `hit` is the index under the press,
    // looked up before. A left press records the drag start point; one on no
    // item clears the selection and returns true (the view then emits its
    // zorClearSelection()); any other press emits clicked() with the current
    // index.
    static bool pressed(QAbstractItemView *view, const QModelIndex &hit, const QMouseEvent *event,
                        QPoint &dragStartPoint);
    // A move with the left button held: true when it starts a drag.
    static bool dragDue(const QAbstractItemView *view, const QMouseEvent *event, const QPoint &dragStartPoint);
    // After the base view handled a key: Return (not the keypad's Enter) acts
    // as a double click on the current index.
    static void keyPressed(QAbstractItemView *view, const QKeyEvent *event);

    // The "|"-joined full display paths, as the UTF-16 codec writes them:
    // FF FE, then little-endian code units.
    static QByteArray itemPaths(const QList<ZORItem *> &items);
    // The items by their vaults' index files and their paths inside them, in
    // the same order (ItemClipboard's entries): the program's own drops act
    // on these, never on a display path, which a namesake may show too.
    static QByteArray itemRefs(const QList<ZORItem *> &items);
    // Writes the plain copy of each item into `folder`; the URLs of those that
    // succeeded, in order. Failures show a warning box over `view`.
    static QList<QUrl> prepareUrls(QWidget *view, const QList<ZORItem *> &items, const QString &folder);
    // The plain copy of one file, or of a container with everything beneath
    // it, in `folder`; false when it failed (after the box) or has no plain
    // form (cloud files).
    static bool prepareItem(QWidget *view, ZORItem *item, const QString &folder);
    // The payload of a drag out of the vault pane. Plain copies go into
    // `folder`, which must exist.
    static QMimeData *vaultPayload(QWidget *view, const QList<ZORItem *> &items, const QString &folder);
    // The payload of a drag out of the computer pane: the URLs of the selected
    // rows that exist, the file-system root left out.
    static QMimeData *localPayload(const QAbstractItemView *view);

    // Runs a drag of the view's selection to its end; `items` are the view's
    // selected vault items. Refused drags leave the arrow cursor.
    static void startDrag(QAbstractItemView *view, const QList<ZORItem *> &items);

    // Runs a prepared drag with copy and move allowed, through the runner
    // when a test set one.
    static Qt::DropAction execDrag(QDrag *drag);
    // For tests: runs drags instead of QDrag::exec(); an empty runner restores it.
    static void setDragRunner(DragRunner runner);
    // A drag folder is removed this long after its drag returned: a file
    // manager may still be copying from it. 60 s unless a test sets it.
    static void setDragFolderRemovalDelay(int msecs);
    // Drag folders not removed yet: of drags being prepared, held or finished.
    static QStringList pendingDragFolders();
    // Wipes every drag folder now, also of a drag still held, and ends that
    // drag (the lock, a lost drive, the window's end).
    static void removePendingDragFolders();
};
