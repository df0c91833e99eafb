#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ItemsProgressDialog;
class MainWindow;
class QAbstractItemView;
class QModelIndex;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;
class ZORItem;
class ZORItemContainer;

// The drop rules the explorer's views share: reading a drag's data, whether
// it may go where the pointer is, and the transfers a drop starts. No
// instances; every transfer runs inside the view's drop handler.
class ZORDrop
{
public:
    ZORDrop() = delete;

    // Vault items dragged out of this program's vault pane.
    static const char ItemFormat[];

    // Data a drop can use: URLs or vault items.
    static bool hasUsableData(const QMimeData *mime);
    // The dragged vault items as they are now, in the drag's order, found by
    // their vaults' index files (the drag's internal format); null for one
    // that names nothing, its vault gone or renamed. Data with the display
    // paths alone names nothing: a namesake may show the same path.
    static QList<ZORItem *> draggedItems(const QMimeData *mime);
    // The local paths of the file URLs, in order; other URLs are left out.
    static QStringList localPaths(const QMimeData *mime);

    // Whether the dragged vault items may go into the container: it is not
    // the container the vault pane shows, and none of them holds it, is it,
    // lies in it already or sits in a vault of another cipher kind or drive.
    // Null items are passed over.
    static bool vaultItemsMayGo(const QList<ZORItem *> &items, const ZORItemContainer *target);
    // Whether a drop of the dragged items on the target would copy or move
    // nothing: the target is the shown container, the first item or lies
    // below it.
    static bool dropsInPlace(const QList<ZORItem *> &items, const ZORItemContainer *target,
                             const ZORItemContainer *shown);
    // Whether the local paths may be encrypted into a vault: none is, holds
    // or lies inside a drive's vault area or a vault's folder.
    // One look at the drives and vaults judges all the paths.
    static bool localPathsMayGo(const QStringList &paths);
    // localPathsMayGo for the paths of the drag under way, judged once: the
    // verdict is kept while the drag's paths, the drives and the vault list
    // stay the same, and forgotten at the drag's end (forgetDragVerdict).
    static bool draggedPathsMayGo(const QStringList &paths);
    // The same for the files on the clipboard, judged once per clipboard.
    static bool clipboardPathsMayGo(const QStringList &paths);
    // At a drag's end (a drop, the pointer leaving the view).
    static void forgetDragVerdict();
    // Every kept verdict: at the lock, at a change of the clipboard or of
    // the attached drives.
    static void forgetKeptVerdicts();

    // A drag moving over the vault pane: the row under the pointer (`hovered`)
    // becomes the only selected one; `target` is the container the view found
    // there (null for none).
    static void vaultDragMove(QAbstractItemView *view, MainWindow *window, QDragMoveEvent *event,
                              const QModelIndex &hovered, ZORItemContainer *target);

    // Where the folder tree is synchronised in the finish of a vault-pane drop.
    enum class SyncDirView { Last, BeforeUnblock };
    // A drop on the vault pane: local files are encrypted into the target,
    // vault items copied or moved (with Shift) there; then the indexes and
    // views are refreshed. The event ends ignored with the copy action.
    static void vaultDrop(QWidget *view, MainWindow *window, QDropEvent *event, ZORItemContainer *target, bool move,
                          SyncDirView sync);
    // Paste of local files (copied in the computer pane or another file
    // manager) into the target: what a drop of them there does, as a copy.
    static void pasteFiles(MainWindow *window, ZORItemContainer *target, const QStringList &paths);

    // The computer pane. Whether the local paths may be copied into the
    // folder: none of them is it, holds it or lies directly in it.
    static bool localPathsMayCopy(const QStringList &paths, const QString &folder);
    // A drag moving over the computer pane: the row under the pointer
    // (`hovered`) becomes the only selected one; `folder` is the existing
    // folder the view found there ("" for none).
    static void localDragMove(QAbstractItemView *view, MainWindow *window, QDragMoveEvent *event,
                              const QModelIndex &hovered, const QString &folder);

    // How a computer-pane view finishes a drop. The folder tree asks once
    // after extracting and before removing each copied source; the details
    // view asks before deleting each extracted item and removes copied
    // sources without a question.
    enum class LocalPolicy { FolderTree, Details };
    // A drop into the local folder: vault items are extracted there, local
    // files copied (moved with Shift); then the pane is listed again and the
    // event accepted. A folder that is gone, a drop onto the sources
    // themselves and the lock leave the event ignored.
    static void localDrop(MainWindow *window, QDropEvent *event, const QString &folder, bool move, LocalPolicy policy);

private:
    // Runs a transfer with the window's busy flag set and its cancel flag
    // cleared; afterwards, however it ended, `beforeUnblock` runs (the
    // progress dialog still shows unless it closed it), the progress dialog
    // is closed, the busy flag is cleared and a lock that came meanwhile is
    // finished.
    static void runTransfer(MainWindow *window, const std::function<void()> &transfer,
                            const std::function<void()> &beforeUnblock = {});
    static void hover(QAbstractItemView *view, const QModelIndex &index);
    // The transfer of a drop into the vault pane with its finish: the
    // indexes written, the views refreshed.
    static void transferInto(QWidget *view, MainWindow *window, ZORItemContainer *target, bool items,
                             const QStringList &paths, const QList<ZORItem *> &dragged, bool move, SyncDirView sync);
    // Runs a step of the finish; its failure is shown, and the finish goes on.
    static void attempt(MainWindow *window, const std::function<void()> &step);
    static void vaultToLocal(MainWindow *window, const QString &folder, const QList<ZORItem *> &dragged, bool move,
                             LocalPolicy policy);
    static void localToLocal(MainWindow *window, const QString &folder, const QStringList &paths, bool move,
                             LocalPolicy policy);
    // Deletes an extracted item from its own parent and saves its vault.
    static void deleteExtracted(MainWindow *window, ZORItem *item);
    static void localToVault(MainWindow *window, ZORItemContainer *target, const QStringList &paths, bool move);
    // What a drop's transfer leaves for its finish: the containers moved
    // items left and the payloads left behind, to write and remove; how many
    // items went; the container the vault pane is to show; and the progress
    // window of a drop of items, shown until the finish is done.
    struct Transfer {
        QList<QPointer<ZORItemContainer>> sources;
        QStringList leftPayloads;
        int went = 0;
        QPointer<ZORItemContainer> shown;
        std::unique_ptr<ItemsProgressDialog> progress;
    };
    // Copies or moves the items into the target, into `transfer`.
    static void vaultToVault(QWidget *view, MainWindow *window, ZORItemContainer *target,
                             const QList<ZORItem *> &dragged, bool move, Transfer &transfer);
};
