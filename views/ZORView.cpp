#include "ZORView.h"
#include "DropData.h"

#include "ItemClipboard.h"
#include "LocalFileSystemModel.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORItemContainer.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace
{

// Loaded once: paint runs for every update of the view.
const QImage &watermark(bool mirrored)
{
    static const QImage image(QStringLiteral(":/res/vennox_watermark_vault.png"));
    static const QImage flipped = image.mirrored(true, false);
    return mirrored ? flipped : image;
}

} // namespace

void ZORView::dragEnter(QDragEnterEvent *event, const char *uriPrefix)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QStringLiteral("application/x-zoritem"))) {
        event->acceptProposedAction();
        return;
    }
    if (mime->hasUrls() && DropData::uriListStartsWith(mime->data(QStringLiteral("text/uri-list")), uriPrefix)) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ZORView::paint(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    const auto *local = qobject_cast<const LocalFileSystemModel *>(model);
    if (local && local->folderNotAnswering()) {
        QPainter painter(view->viewport());
        painter.setPen(view->palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(view->viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("MainWindowClass", "This folder does not answer."));
        return;
    }
    if (!model || model->objectName() != QLatin1String("ZORFileSystemModel"))
        return;
    const int w = view->width();
    const int h = view->height();
    const bool rightToLeft = view->layoutDirection() == Qt::RightToLeft;
    const QImage &image = watermark(rightToLeft);

    QPainter painter(view->viewport());
    if (model->rowCount(QModelIndex()) <= 0) {
        const auto *contents = qobject_cast<const ZORFileSystemModel *>(model);
        const ZORItemContainer *root = contents ? contents->getRootItem() : nullptr;
        const QString hint = root && root->GetClassName() == QLatin1String("ZORFileSystem")
                                 ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
                                 : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
        painter.setPen(QColor(Qt::lightGray));
        painter.setFont(QFont(QStringLiteral("Arial"), 20, 75, false));
        painter.drawText(QRect(rightToLeft ? 0 : -100, 0, w, h), Qt::AlignCenter, hint);
    } else {
        painter.setOpacity(2.0 / 9.0);
    }
    painter.drawImage(rightToLeft ? -50 : w + 50 - image.width(), 0, image);
}

namespace
{

ZORView::DragRunner &dragRunner()
{
    static ZORView::DragRunner runner;
    return runner;
}

int g_removalDelayMsecs = 60000;

// Every drag folder not removed yet, from before its first plain byte to its
// removal: what the lock wipes.
QStringList &pendingFolders()
{
    static QStringList folders;
    return folders;
}

// The drag out of the vault pane that the user holds now.
QPointer<QDrag> &heldDrag()
{
    static QPointer<QDrag> drag;
    return drag;
}

// Counts the wipes: a preparation that sees it change stops. The lock or a
// lost drive came inside one of its boxes: the copies are gone, and the keys
// and the vaults may be.
quint64 g_wipes = 0;

// Names come from the drive's index: a name that would leave its folder or
// name no file is refused as the item tree refuses it.
QString targetIn(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        throw ZORException(QStringLiteral("Invalid file name."));
    const QString base = QDir::cleanPath(folder);
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!target.startsWith(base + QLatin1Char('/')))
        throw ZORException(QStringLiteral("Invalid file name."));
    return target;
}

// Queued after a drag returned; the lock or the window's end may take it first.
void scheduleRemoval(const QString &folder)
{
    QTimer::singleShot(g_removalDelayMsecs, QCoreApplication::instance(), [folder] {
        if (pendingFolders().removeOne(folder))
            FileUtils::removeDelayed(folder, true);
    });
}

Qt::DropAction runDrag(QDrag *drag)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    if (dragRunner())
        return dragRunner()(drag, actions);
    return drag->exec(actions);
}

} // namespace

void ZORView::setDragAndDropCursor(QDrag *drag, bool many)
{
    const QPixmap image(many ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    drag->setHotSpot(QPoint(image.width() - 20, 0));
    drag->setPixmap(image);
}

bool ZORView::pressed(QAbstractItemView *view, const QModelIndex &hit, const QMouseEvent *event, QPoint &dragStartPoint)
{
    if (event->button() == Qt::LeftButton)
        dragStartPoint = event->pos();
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return false;
    if (event->button() == Qt::LeftButton && hit.row() == -1) {
        view->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
        return true;
    }
    emit view->clicked(selection->currentIndex());
    return false;
}

bool ZORView::dragDue(const QAbstractItemView *view, const QMouseEvent *event, const QPoint &dragStartPoint)
{
    return view->dragEnabled() &&
           (event->pos() - dragStartPoint).manhattanLength() >= QApplication::startDragDistance();
}

void ZORView::keyPressed(QAbstractItemView *view, const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return && view->selectionModel())
        emit view->doubleClicked(view->selectionModel()->currentIndex());
}

QByteArray ZORView::itemPaths(const QList<ZORItem *> &items)
{
    QStringList paths;
    for (const ZORItem *item : items)
        paths.append(item->GetFullDisplayPath());
    const QString text = paths.join(QLatin1Char('|'));
    QByteArray bytes;
    bytes.reserve(2 + 2 * text.size());
    bytes.append(char(0xFF)).append(char(0xFE));
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray ZORView::itemRefs(const QList<ZORItem *> &items)
{
    QList<ItemClipboard::Entry> entries;
    entries.reserve(items.size());
    for (const ZORItem *item : items)
        entries.append(ItemClipboard::entryOf(item));
    return ItemClipboard::encode(entries);
}

QList<QUrl> ZORView::prepareUrls(QWidget *view, const QList<ZORItem *> &items, const QString &folder)
{
    QList<QUrl> urls;
    const quint64 wipes = g_wipes;
    for (ZORItem *item : items) {
        const QString name = item->GetDisplayName();
        const bool prepared = prepareItem(view, item, folder);
        // Locked inside a box: nothing more is deciphered, and the items are
        // no longer touched.
        if (g_wipes != wipes)
            return {};
        if (prepared)
            urls.append(QUrl::fromLocalFile(folder + QLatin1Char('/') + name));
    }
    return urls;
}

bool ZORView::prepareItem(QWidget *view, ZORItem *item, const QString &folder)
{
    if (!item)
        return false;
    const QString kind = item->GetClassName();
    // A cloud file's content lies with the plug-in: no plain copy here.
    if (kind == QLatin1String("ZORCloudFile"))
        return false;
    try {
        const QString target = targetIn(folder, item->GetDisplayName());
        if (kind == QLatin1String("ZORFile")) {
            const auto *file = static_cast<const ZORFile *>(item);
            // The kind of the file's own vault, not of the vault last opened.
            file->decrypt(target, ZOREncryptionTypes(file->vaultKind()));
            FileUtils::setModificationTime(target, item->GetModifiedDate());
            return true;
        }
        auto *container = dynamic_cast<ZORItemContainer *>(item);
        if (!container)
            return false;
        QDir().mkdir(target);
        const quint64 wipes = g_wipes;
        for (int i = 0; i < container->getItemCount(); ++i) {
            prepareItem(view, container->getItemAt(i), target);
            if (g_wipes != wipes)
                return false;
        }
        return true;
    } catch (const ZORException &e) {
        QMessageBox::warning(view, view ? view->window()->windowTitle() : QString(), e.message(), QMessageBox::Ok);
        return false;
    }
}

QMimeData *ZORView::vaultPayload(QWidget *view, const QList<ZORItem *> &items, const QString &folder)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-zoritem"), itemPaths(items));
    mime->setData(QLatin1String(ItemClipboard::DragFormat), itemRefs(items));
    try {
        mime->setUrls(prepareUrls(view, items, folder));
    } catch (...) {
        delete mime;
        throw;
    }
    return mime;
}

QMimeData *ZORView::localPayload(const QAbstractItemView *view)
{
    QList<QUrl> urls;
    const auto *local = qobject_cast<const LocalFileSystemModel *>(view->model());
    const QModelIndexList selected =
        view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
    for (const QModelIndex &index : selected) {
        if (!local || !index.isValid() || !index.model() || index.column() != 0)
            continue;
        const QFileInfo info = local->fileInfo(index);
        if (info.exists() && !info.fileName().isEmpty())
            urls.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

void ZORView::startDrag(QAbstractItemView *view, const QList<ZORItem *> &items)
{
    view->setCursor(Qt::BusyCursor);
    const QAbstractItemModel *model = view->model();
    if (model && model->objectName() == QLatin1String("LocalFileSystemModel")) {
        if (!view->selectionModel() || view->selectionModel()->selectedIndexes().isEmpty()) {
            view->setCursor(Qt::ArrowCursor);
            return;
        }
        auto *drag = new QDrag(view);
        QMimeData *mime = localPayload(view);
        const bool many = mime->urls().size() > 1;
        drag->setMimeData(mime);
        setDragAndDropCursor(drag, many);
        view->setCursor(Qt::ArrowCursor);
        runDrag(drag);
        drag->deleteLater();
        view->setCursor(Qt::ArrowCursor);
        return;
    }

    bool refused = items.isEmpty();
    if (!refused && view->objectName() == QLatin1String("dirView")) {
        // One vault refuses the whole drag out of the folder tree.
        for (const ZORItem *item : items) {
            const QString kind = item->GetClassName();
            if (kind == QLatin1String("ZORVault") || kind == QLatin1String("ZORCloudVault"))
                refused = true;
        }
    } else if (!refused) {
        // The contents views listing the vaults themselves.
        const ZORItemContainer *root = ZORFileSystemModel::getInstance(nullptr)->getRootItem();
        refused = !root || root->GetClassName() == QLatin1String("ZORFileSystem");
    }
    if (refused) {
        view->setCursor(Qt::ArrowCursor);
        return;
    }

    const QString folder = FileUtils::makeUniqueTempPath();
    if (!QFileInfo(folder).isDir()) {
        view->setCursor(Qt::ArrowCursor);
        return;
    }
    // Known to the lock before the first plain byte is written.
    pendingFolders().append(folder);
    try {
        QMimeData *mime = vaultPayload(view, items, folder);
        // The lock came inside a box of the preparation and wiped the copies.
        if (!pendingFolders().contains(folder)) {
            delete mime;
            view->setCursor(Qt::ArrowCursor);
            return;
        }
        QPointer<QDrag> drag = new QDrag(view);
        const bool many = mime->urls().size() > 1;
        drag->setMimeData(mime);
        setDragAndDropCursor(drag, many);
        view->setCursor(Qt::ArrowCursor);
        heldDrag() = drag;
        runDrag(drag);
        heldDrag() = nullptr;
        if (drag)
            drag->deleteLater();
    } catch (...) {
        // Nothing may escape into the event loop; the plain copies go at once.
        heldDrag() = nullptr;
        view->setCursor(Qt::ArrowCursor);
        if (pendingFolders().removeOne(folder))
            FileUtils::removeDelayed(folder, true);
        return;
    }
    // A lock while the drag was held wiped the folder already.
    if (pendingFolders().contains(folder))
        scheduleRemoval(folder);
}

Qt::DropAction ZORView::execDrag(QDrag *drag)
{
    return runDrag(drag);
}

void ZORView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

void ZORView::setDragFolderRemovalDelay(int msecs)
{
    g_removalDelayMsecs = msecs;
}

QStringList ZORView::pendingDragFolders()
{
    return pendingFolders();
}

void ZORView::removePendingDragFolders()
{
    ++g_wipes;
    // A held drag ends without a drop. Where the platform cannot end it, a
    // drop that still comes names files that are gone.
    if (heldDrag() && !dragRunner())
        QDrag::cancel();
    // Wiped before the login page is left to the user, not queued.
    const QStringList folders = pendingFolders();
    pendingFolders().clear();
    for (const QString &folder : folders)
        FileUtils::remove(folder, true);
}
