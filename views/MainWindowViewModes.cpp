// The view modes of the vault contents (details, list, icons) and the search box.
#include "MainWindow.h"

#include "IdlePause.h"
#include "ZORFileSystemModel.h"
#include "ZORItemContainer.h"
#include "ZORListView.h"
#include "ZORSearchIndex.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

namespace
{
// Results from this many on are laid out in batches.
const int LargeResult = 1000;

bool isTreeRoot(const ZORItemContainer *container)
{
    return container->GetFullPath().isEmpty();
}
} // namespace

void MainWindow::setNameWrapped(bool wrapped)
{
    ZORFileSystemModel *model = ZORFileSystemModel::getInstance(this);
    if (model->isNameWrapped() == wrapped)
        return;
    model->setNameWrapped(wrapped);
    // The names' sizes change with their lines.
    ui->treeView->doItemsLayout();
    ui->listView->doItemsLayout();
}

void MainWindow::takeCurrentIndex(QAbstractItemView *to, const QAbstractItemView *from)
{
    const QModelIndex current = from->currentIndex();
    const ZORItem *item = ZORFileSystemModel::itemOf(current);
    if (item && item != ZORFileSystemModel::getInstance(this)->getRootItem() && current.model() == to->model())
        to->setCurrentIndex(current);
}

void MainWindow::on_actionDetails_triggered()
{
    const IdlePause pause;
    ui->actionDetails->setChecked(true);
    ui->actionList->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    setNameWrapped(false);
    if (isTreeRoot(ZORFileSystemModel::getInstance(this)->getRootItem())) {
        // The vaults themselves always show as icons; the mark stays.
        on_actionThumbnail_triggered();
        ui->actionDetails->setChecked(true);
        ui->actionList->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else if (ui->zorViewStackedWidget->currentIndex() == 1) {
        ui->zorViewStackedWidget->setCurrentIndex(0);
        takeCurrentIndex(ui->treeView, ui->listView);
    }
}

void MainWindow::on_actionList_triggered()
{
    const IdlePause pause;
    ui->actionList->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionThumbnail->setChecked(false);
    setNameWrapped(false);
    if (isTreeRoot(ZORFileSystemModel::getInstance(this)->getRootItem())) {
        on_actionThumbnail_triggered();
        ui->actionList->setChecked(true);
        ui->actionDetails->setChecked(false);
        ui->actionThumbnail->setChecked(false);
    } else {
        if (ui->zorViewStackedWidget->currentIndex() == 0) {
            ui->zorViewStackedWidget->setCurrentIndex(1);
            takeCurrentIndex(ui->listView, ui->treeView);
        }
        ZORListView *view = ui->listView;
        view->setSpacing(0);
        view->setUniformItemSizes(false);
        view->setGridSize(QSize());
        view->setIconSize(QSize(16, 16));
        view->setViewMode(QListView::ListMode);
        view->setMovement(QListView::Snap);
        view->setFrameStyle(0);
    }
}

void MainWindow::on_actionThumbnail_triggered()
{
    const IdlePause pause;
    ui->actionThumbnail->setChecked(true);
    ui->actionDetails->setChecked(false);
    ui->actionList->setChecked(false);
    setNameWrapped(true);
    if (ui->zorViewStackedWidget->currentIndex() == 0) {
        ui->zorViewStackedWidget->setCurrentIndex(1);
        takeCurrentIndex(ui->listView, ui->treeView);
    }
    ZORListView *view = ui->listView;
    view->setSpacing(10);
    view->setResizeMode(QListView::Adjust);
    view->setMovement(QListView::Free);
    view->setIconSize(QSize(48, 48));
    view->setViewMode(QListView::IconMode);
}

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    const IdlePause pause;
    if (text.isEmpty()) {
        // The contents take the focus when they come back; a user who erased
        // the word is still typing in the box.
        const bool typing = ui->qSearchLed->hasFocus();
        showFileSystemView();
        if (typing)
            ui->qSearchLed->setFocus(Qt::OtherFocusReason);
    } else {
        ZORSearchModel *results = ZORSearchModel::getInstance(this);
        const QList<ZORItem *> found = ZORSearchIndex::getInstance()->searchItems(text);
        // Thousands of icons laid out in one pass block the window for a while.
        ui->listView->setLayoutMode(found.size() > LargeResult ? QListView::Batched : QListView::SinglePass);
        results->setItemList(found);
        // Results come from many containers: nothing is dragged from or dropped on them.
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)}) {
            view->setModel(results);
            view->setDragEnabled(false);
            view->setAcceptDrops(false);
        }
        connectContentsSelection();
        ui->actionAdd_Files->setEnabled(false);
        ui->actionNew_Folder->setEnabled(false);
        ui->actionAdd_Existing_Vault->setEnabled(false);
    }
}
