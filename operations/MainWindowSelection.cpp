// Which vault items the item commands act on.
#include "MainWindow.h"

#include "IdlePause.h"
#include "ItemClipboard.h"
#include "LocalFileSystemModel.h"
#include "ZORDrop.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORItem.h"
#include "ZORItemContainer.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QStackedWidget>
#include <QUrl>

namespace
{
// The vault items behind the selected rows of the icon and list view, in
// selection order; none while it lists the computer pane.
QList<ZORItem *> selectedListItems(const QListView *view)
{
    QList<ZORItem *> items;
    // The computer pane's model is told apart by its object name, before any of its indexes could
    // reach itemOf.
    const QAbstractItemModel *shown = view->model();
    if (!shown || !view->selectionModel() || shown->objectName() == QLatin1String("LocalFileSystemModel"))
        return items;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // A selected row can give one index per column; taking column 0 alone keeps an item from
        // being listed twice.
        if (index.column() != 0)
            continue;
        if (ZORItem *item = ZORFileSystemModel::itemOf(index))
            items.append(item);
    }
    return items;
}
} // namespace

// Focus decides first: while dirView has it, its own selection counts. Otherwise page 1 means the
// list view and any other page the tree view. The answer can therefore change when the focus
// moves, even if no selection does.
QList<ZORItem *> MainWindow::getSelectedItems()
{
    if (ui->dirView->hasFocus())
        return ui->dirView->getSelectedZORItems();
    if (ui->zorViewStackedWidget->currentIndex() == 1)
        return selectedListItems(ui->listView);
    return ui->treeView->getSelectedZORItems();
}

// The item a command such as Paste acts in. Null means several are selected, so callers must test
// for it. With the focus in dirView or nothing selected it is the model's root item. A selected
// ZORFile gives way to its parent, while a ZORCloudFile is returned as it is and canPasteItems
// turns it away by class name.
ZORItem *MainWindow::getCurrentItem()
{
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (ui->dirView->hasFocus())
        return shown;
    const QList<ZORItem *> selected = ui->zorViewStackedWidget->currentIndex() == 1
                                          ? selectedListItems(ui->listView)
                                          : ui->treeView->getSelectedZORItems();
    if (selected.isEmpty())
        return shown;
    if (selected.size() > 1)
        return nullptr;
    ZORItem *item = selected.first();
    if (item->GetClassName() == QLatin1String("ZORFile"))
        return item->GetParent();
    return item;
}

// All or nothing: one refusing item among three gives false. The empty list needs its own test,
// since the loop alone would end in true. The pointers are not tested, so the list must hold no
// null.
bool MainWindow::canDelete(QList<ZORItem *> items)
{
    if (items.isEmpty())
        return false;
    for (const ZORItem *item : qAsConst(items))
        if (!item->canDelete())
            return false;
    return true;
}

bool MainWindow::canDecrypt(QList<ZORItem *> items)
{
    if (items.isEmpty())
        return false;
    for (const ZORItem *item : qAsConst(items)) {
        const QString kind = item->GetClassName();
        if (kind == QLatin1String("ZORFileSystem") || kind == QLatin1String("ZORVault") ||
            kind == QLatin1String("ZORCloudVault"))
            return false;
    }
    return true;
}

// False at the top, where the shown root is the ZORFileSystem item itself.
bool MainWindow::canMoveHome()
{
    const ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    return shown && shown->GetClassName() != QLatin1String("ZORFileSystem");
}

// Works from the selection as it stands; the clicked index plays no part. The lock test has to
// stay last, because it overrides what the cases before it switched on.
void MainWindow::on_treeView_clicked(const QModelIndex &index)
{
    Q_UNUSED(index)
    const IdlePause pause;
    // These start disabled so that the branches below need only switch on what applies.
    for (QAction *action :
         {ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder, ui->actionRenameItem,
          ui->actionDeleteItem, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem})
        action->setEnabled(false);
    ui->actionCopyItem->setEnabled(canCopyItems());
    ui->actionCutItem->setEnabled(canCutItems());
    ui->actionPasteItem->setEnabled(canPasteItems());
    ui->actionMoveItem->setEnabled(ui->actionCutItem->isEnabled());
    if (ui->fsTreeView->selectionModel())
        ui->fsTreeView->selectionModel()->clearSelection();

    const QList<ZORItem *> selected = ui->zorViewStackedWidget->currentIndex() == 1
                                          ? selectedListItems(ui->listView)
                                          : ui->treeView->getSelectedZORItems();
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    // Plain and cloud targets are asked through different methods, and either yes is enough.
    // Neither rule tests its argument, so shown is checked before it is passed.
    const auto folderRule = [](const ZORItem *x) { return x->canAddFolder() || x->canAddCloudFolder(); };
    const auto fileRule = [](const ZORItem *x) { return x->canAddFile() || x->canAddCloudFile(); };

    // F2 and Ctrl+D go to the vault pane's pair after any click in it.
    removeAction(ui->actionLocalRenameItem);
    removeAction(ui->actionLocalDeleteItem);

    if (selected.isEmpty()) {
        ui->actionNew_Folder->setEnabled(shown && folderRule(shown));
        ui->actionAdd_Files->setEnabled(shown && fileRule(shown));
        ui->actionVaultProperty->setEnabled(shown && fileRule(shown));
    } else if (selected.size() == 1) {
        const ZORItem *item = selected.first();
        const QString kind = item->GetClassName();
        ui->actionDecrypt_File->setEnabled(kind == QLatin1String("ZORFile") || kind == QLatin1String("ZORFolder"));
        ui->actionRemove_Folder->setEnabled(kind == QLatin1String("ZORFolder") ||
                                            kind == QLatin1String("ZORCloudFolder"));
        ui->actionDeleteItem->setEnabled(item->canDelete());
        ui->actionNew_Folder->setEnabled(folderRule(item));
        ui->actionAdd_Files->setEnabled(fileRule(item));
        ui->actionVaultProperty->setEnabled(fileRule(item));
        // A shown container with a display path overrides the three answers just taken from the
        // item: if the item accepts no files but the container does, Add Files ends up enabled.
        if (shown && !shown->GetFullDisplayPath().isEmpty()) {
            ui->actionNew_Folder->setEnabled(folderRule(shown));
            ui->actionAdd_Files->setEnabled(fileRule(shown));
            ui->actionVaultProperty->setEnabled(fileRule(shown));
        }
        if (kind == QLatin1String("ZORVault") || kind == QLatin1String("ZORCloudVault")) {
            ui->actionRemove_Vault->setEnabled(item->canDelete());
            // static_cast tests nothing at run time; the class names compared above are what
            // justify it.
            const auto *vault = static_cast<const ZORVault *>(item);
            ui->actionRenameItem->setEnabled(vault->isLoaded());
        } else if (kind != QLatin1String("ZORFileSystem")) {
            ui->actionRenameItem->setEnabled(true);
        }
    } else {
        ui->actionNew_Folder->setEnabled(false);
        ui->actionAdd_Files->setEnabled(false);
        ui->actionDeleteItem->setEnabled(canDelete(selected));
        const QAbstractItemModel *model = ui->treeView->model();
        // While the tree shows the vault model, the shown container decides: below the
        // ZORFileSystem level Decrypt is on. With another model the selected items themselves are
        // checked.
        if (model && model->objectName() == QLatin1String("ZORFileSystemModel"))
            ui->actionDecrypt_File->setEnabled(shown && shown->GetClassName() != QLatin1String("ZORFileSystem"));
        else
            ui->actionDecrypt_File->setEnabled(canDecrypt(selected));
    }
    // Directs the next Copy to the vault items, since on_actionCopyItem_triggered takes local
    // files only while activeModel is localFileModel.
    activeModel = ZORFileSystemModel::getInstance(this);
    // Behind the login page the locked commands stay off, whatever the selection.
    if (isScreenLocked())
        setLockedCommandsEnabled(false);
}

// One vault among five files refuses the whole selection. It asks getSelectedItems, as
// putItemsOnClipboard does, so the answer fits what would be written.
bool MainWindow::canCopyItems()
{
    const QList<ZORItem *> items = getSelectedItems();
    if (items.isEmpty())
        return false;
    for (const ZORItem *item : items) {
        const QString kind = item->GetClassName();
        if (kind == QLatin1String("ZORFileSystem") || kind == QLatin1String("ZORVault") ||
            kind == QLatin1String("ZORCloudVault"))
            return false;
    }
    return true;
}

// Whether the source may be deleted is not asked here.
bool MainWindow::canCutItems()
{
    return canCopyItems();
}

// Copy and Cut share this and differ only in the format name; the items themselves stay untouched.
// An empty selection leaves the clipboard contents as they were.
void MainWindow::putItemsOnClipboard(const char *format)
{
    const QList<ZORItem *> items = getSelectedItems();
    // canPasteItems compares this with vaultType and refuses vault items taken under another type.
    clipboardVaultType = vaultType;
    if (items.isEmpty())
        return;
    QList<ItemClipboard::Entry> entries;
    for (const ZORItem *item : items)
        entries.append(ItemClipboard::entryOf(item));
    auto *data = new QMimeData;
    data->setData(QLatin1String(format), ItemClipboard::encode(entries));
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void MainWindow::on_actionCopyItem_triggered()
{
    if (isScreenLocked())
        return;
    // After a click in the computer pane Copy takes its files, as a file manager's would.
    if (activeModel && activeModel == localFileModel.get()) {
        const QStringList paths = selectedLocalPaths();
        if (paths.isEmpty())
            return;
        // Written as file URLs without a vault format, so canPasteItems treats them as local
        // files.
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        auto *data = new QMimeData;
        data->setUrls(urls);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        return;
    }
    putItemsOnClipboard(ItemClipboard::CopyFormat);
}

void MainWindow::on_actionCutItem_triggered()
{
    if (isScreenLocked())
        return;
    putItemsOnClipboard(ItemClipboard::CutFormat);
}

// Reads back what putItemsOnClipboard wrote. cut may be null; otherwise it is cleared before the
// early returns, so it is defined even for an empty clipboard. The copy format is looked for first
// and wins if both are present.
QList<ItemClipboard::Entry> MainWindow::clipboardEntries(bool *cut)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (cut)
        *cut = false;
    if (!data)
        return {};
    if (data->hasFormat(QLatin1String(ItemClipboard::CopyFormat)))
        return ItemClipboard::decode(data->data(QLatin1String(ItemClipboard::CopyFormat)));
    if (data->hasFormat(QLatin1String(ItemClipboard::CutFormat))) {
        if (cut)
            *cut = true;
        return ItemClipboard::decode(data->data(QLatin1String(ItemClipboard::CutFormat)));
    }
    return {};
}

// An entry whose item no longer exists can come back as null, so test each pointer before use, as
// canPasteItems does.
QList<ZORItem *> MainWindow::clipboardItems(bool *cut)
{
    const QList<ItemClipboard::Entry> entries = clipboardEntries(cut);
    return entries.isEmpty() ? QList<ZORItem *>() : ItemClipboard::itemsOf(entries);
}

bool MainWindow::sameStore(const ZORItem *a, const ZORItem *b)
{
    // Vaults of one kind, cipher and drive at the top of both branches.
    return otherStoreWords(a, b).isEmpty();
}

bool MainWindow::canPasteItems()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return false;
    // Vault items keep their own paste; local files go in as a drop of them would.
    if (!data->hasFormat(QLatin1String(ItemClipboard::CopyFormat)) &&
        !data->hasFormat(QLatin1String(ItemClipboard::CutFormat)))
        return !clipboardFilePaths().isEmpty();
    if (clipboardVaultType != vaultType)
        return false;
    const ZORItem *target = getCurrentItem();
    if (!target)
        return false;
    const QString kind = target->GetClassName();
    if (kind == QLatin1String("ZORFileSystem") || kind == QLatin1String("ZORFile") ||
        kind == QLatin1String("ZORCloudFile"))
        return false;
    const QList<ZORItem *> items = clipboardItems();
    bool found = false;
    bool goes = false;
    for (const ZORItem *item : items) {
        // Gone since the copy: the paste names it.
        if (!item)
            continue;
        found = true;
        // An item cannot go into itself, its own sub-tree or the container that already holds it.
        // One such item refuses the whole paste, even if others could go.
        if (target == item || isInside(target, item) || target == item->GetParent())
            return false;
        // Payloads go over as they are: only into a vault of the same kind
        // and drive; the paste names the others.
        if (sameStore(item, target))
            goes = true;
    }
    // With two items, one gone and one from another store, found is true and goes is false, so the
    // paste is refused. With both gone found stays false and the paste is allowed, so that it can
    // name them.
    return goes || !found;
}

// An empty result means there is nothing to paste as files, which is how canPasteItems reads it. A
// vault format on the clipboard rules the files out.
QStringList MainWindow::clipboardFilePaths()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || data->hasFormat(QLatin1String(ItemClipboard::CopyFormat)) ||
        data->hasFormat(QLatin1String(ItemClipboard::CutFormat)))
        return {};
    const QStringList paths = ZORDrop::localPaths(data);
    // The cast gives null both for a null current item, as with several selected, and for one that
    // is no container; the test below covers both.
    auto *target = dynamic_cast<ZORItemContainer *>(getCurrentItem());
    if (paths.isEmpty() || !target || !target->canAddFile() || !getItemVault(target) ||
        !ZORDrop::clipboardPathsMayGo(paths))
        return {};
    return paths;
}

QStringList MainWindow::selectedLocalPaths() const
{
    QStringList paths;
    // The drive list has no files to copy.
    if (!localFileModel || localFileModel->rootPath().isEmpty())
        return paths;
    const QAbstractItemView *view = ui->computerViewStackedWidget->currentIndex() == 1
                                        ? static_cast<const QAbstractItemView *>(ui->fsListView)
                                        : static_cast<const QAbstractItemView *>(ui->fsTreeView);
    if (!view->selectionModel())
        return paths;
    // Column 0 stands for the row, so a file appears once however many columns are selected.
    const QModelIndexList indexes = view->selectionModel()->selectedIndexes();
    // An entry that has not answered is left out.
    for (const QModelIndex &index : indexes)
        if (index.column() == 0 && localFileModel->fileInfo(index).exists())
            paths.append(localFileModel->fileInfo(index).absoluteFilePath());
    return paths;
}
