/*
 * Drags the current folder out of the tree and takes drops onto its rows. While a drag moves over
 * the view, dragMoveEvent() turns the row under the pointer into a folder with folderAt(), asks
 * writable() whether it can take files, and passes the outcome to ZORDrop. dropEvent() checks the
 * folder afresh and hands the transfer on. The answer kept by writable() lasts for one drag at
 * most: entering, leaving and dropping clear its folder.
 */
#include "LocalDirTreeView.h"

#include "DriveFile.h"
#include "LocalDirTreeModel.h"
#include "LocalLook.h"
#include "MainWindow.h"
#include "ZORDrop.h"
#include "ZORView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

LocalDirTreeView::LocalDirTreeView(QWidget *parent) : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

LocalDirTreeView::~LocalDirTreeView() = default;

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    // First, so that the current index is already the pressed row when clicked is emitted.
    QTreeView::mousePressEvent(event);
    // Every press, also on empty space, lets the pane follow the current folder.
    emit clicked(selectionModel() ? selectionModel()->currentIndex() : QModelIndex());
    if (event->button() == Qt::LeftButton)
        dragStartPoint = event->pos();
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // While the left button is held the base class gets no moves, so its own drag and its
    // selection by dragging stay off.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (ZORView::dragDue(this, event, dragStartPoint))
        startDrag();
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    ZORView::keyPressed(this, event);
}

void LocalDirTreeView::startDrag()
{
    // The look below is waited for, and the cursor shows it.
    setCursor(Qt::BusyCursor);
    const auto *files = qobject_cast<const LocalDirTreeModel *>(model());
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const QString path = files && current.isValid() ? files->filePath(current) : QString();
    // Asked off this thread: a folder that does not answer is not dragged.
    const LocalLook::Info look = path.isEmpty() ? LocalLook::Info() : LocalLook::info(path);
    const QFileInfo &info = look.info;
    // The file-system root has no name and is never dragged.
    if (look.answered && info.exists() && !info.fileName().isEmpty()) {
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
        // The drag owns its MIME data; freeing the drag later frees both.
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        ZORView::execDrag(drag);
        drag->deleteLater();
    }
    setCursor(Qt::ArrowCursor);
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    probedFolder.clear();
    ZORView::dragEnter(event, "file:///");
}

QString LocalDirTreeView::folderAt(const QModelIndex &index) const
{
    const auto *files = qobject_cast<const LocalDirTreeModel *>(model());
    // A row already known not to answer is refused without another look, which would otherwise
    // start at every move over it.
    if (!files || !index.isValid() || files->isNotAnswering(index))
        return QString();
    // Asked off this thread: a folder that does not answer takes nothing.
    const LocalLook::Info look = LocalLook::info(files->filePath(index));
    return look.answered && look.info.isDir() ? look.info.absoluteFilePath() : QString();
}

bool LocalDirTreeView::writable(const QString &folder)
{
    // The probe makes and removes a folder, which the pane's watcher reports.
    if (folder != probedFolder) {
        // Only the last folder is remembered: moves within one row probe once, while going from A
        // to B and back to A probes three times.
        probedFolder = folder;
        probedWritable = mainWindow && mainWindow->canAddFile(QFileInfo(folder));
    }
    return probedWritable;
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class comes first, so that what is accepted or ignored below has the last word.
    QTreeView::dragMoveEvent(event);
    if (!ZORDrop::hasUsableData(event->mimeData())) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->posF().toPoint());
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    const QString folder = folderAt(index);
    // An empty path tells that the row takes no drop; writable() is not asked about an empty
    // folder, which would match a cleared probedFolder and return an old answer.
    ZORDrop::localDragMove(this, mainWindow, event, index, folder.isEmpty() || !writable(folder) ? QString() : folder);
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTreeView::dragLeaveEvent(event);
    probedFolder.clear();
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    QTreeView::dropEvent(event);
    probedFolder.clear();
    if (!ZORDrop::hasUsableData(event->mimeData()))
        return;
    const QString folder = folderAt(indexAt(event->posF().toPoint()));
    // One behind a drive's link goes on to the drop, which says why it refuses.
    if (folder.isEmpty() || !mainWindow ||
        (!DriveFile::leadsOffDrive(folder) && !mainWindow->canAddFile(QFileInfo(folder)))) {
        event->ignore();
        return;
    }
    // Taken at the drop, so Shift counts only if it is still held when the button is released.
    moveFlag = event->keyboardModifiers() & Qt::ShiftModifier;
    ZORDrop::localDrop(mainWindow, event, folder, moveFlag, ZORDrop::LocalPolicy::FolderTree);
}
