#pragma once

#include <QString>
#include <QStringList>

class MainWindow;
class QAbstractItemView;
class QModelIndex;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;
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
    // The dragged items' display paths: the UTF-16 text split at "|", empty
    // parts kept (they name nothing).
    static QStringList itemPaths(const QMimeData *mime);
    // The local paths of the file URLs, in order; other URLs are left out.
    static QStringList localPaths(const QMimeData *mime);

    // Whether the dragged vault items may go into the container: none of
    // them holds it, is it, lies in it already or sits in a vault of another
    // cipher kind or drive.
    static bool vaultItemsMayGo(const QStringList &paths, const ZORItemContainer *target);
    // Whether the local paths may be encrypted into a vault: none is, holds
    // or lies inside a drive's vault area or a vault's folder.
    static bool localPathsMayGo(const QStringList &paths);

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

private:
    static void localToVault(MainWindow *window, ZORItemContainer *target, const QStringList &paths, bool move);
    static void vaultToVault(QWidget *view, MainWindow *window, ZORItemContainer *target, const QStringList &paths,
                             bool move);
};
