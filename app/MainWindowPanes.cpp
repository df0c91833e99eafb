// Start-up phase G: the crypto worker, the models and views of both panes, the
// caps-lock timer and the password-age watcher; after a first run that ends on
// the explorer page, also what a login does.
#include "MainWindow.h"

#include "LocalDirTreeModel.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "ProductInfo.h"
#include "ZORCryptoThread.h"
#include "ZORDrop.h"
#include "ZORExpiredDate.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORStick.h"
#include "ZORStickAuth.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORView.h"
#include "ui_MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

namespace
{
// The idle time-out while the login page shows.
constexpr int LoginIdleMsecs = 300000;
} // namespace

void MainWindow::startPanesModelsWorkerTimers()
{
    // The worker is started by each transfer.
    cryptoThread = std::make_unique<ZORCryptoThread>();
    ZORCryptoThread *worker = cryptoThread.get();
    connect(worker, SIGNAL(progress(int)), this, SLOT(crypto_progress(int)));
    connect(worker, SIGNAL(ZORCryptToError(QString)), this, SLOT(crypto_Message(QString)));
    connect(worker, SIGNAL(ZORFileAccessDeny(QString)), this, SLOT(crypto_AccessDeny_Message(QString)));

    progressDialog = new ZORProgressDialog(this);
    connect(progressDialog, SIGNAL(canceled()), this, SLOT(progress_canceled()));

    // The computer pane's folder tree: folders only, hidden ones left out.
    localDirModel = new LocalDirTreeModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    for (int column = 1; column <= 4; ++column)
        ui->fsDirView->hideColumn(column);
    ui->fsDirView->header()->setStretchLastSection(true);
    ui->fsDirView->expand(localDirModel->index(0, 0));
    ui->fsDirView->setRootIsDecorated(true);
    ui->fsDirView->setRootIndex(localDirModel->index(QStringLiteral("/")));
    localDirModel->sort(0, Qt::AscendingOrder);

    // The vault pane's folder tree.
    ZORFileSystemTreeModel *treeModel = ZORFileSystemTreeModel::getInstance(this);
    treeModel->setTreeView(ui->dirView);
    ui->dirView->setModel(treeModel);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showDirViewContextMenu(QPoint)));

    // The vault pane's contents, in details and as a list or icons.
    ZORFileSystemModel *listModel = ZORFileSystemModel::getInstance(this);
    ui->treeView->setModel(listModel);
    ui->listView->setModel(listModel);
    for (int column : {1, 2, 4})
        ui->treeView->hideColumn(column);
    const std::pair<int, int> widths[] = {{0, 250}, {2, 70}, {3, 140}, {4, 140}, {5, 70}, {6, 70}};
    for (const auto &width : widths)
        ui->treeView->setColumnWidth(width.first, width.second);
    // Sorts the model before its modelSorted() is joined, so no slot runs.
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showContextMenu(QPoint)));
    QHeaderView *header = ui->treeView->header();
    header->setSectionsClickable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showHeaderContextMenu(QPoint)));
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->fsTreeView, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(localShowContextMenu(QPoint)));
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listView, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(showContextMenu(QPoint)));
    connect(listModel, SIGNAL(modelSorted()), this, SLOT(onModelSorted()));
    updateView(listModel->getRootItem());

    // The computer pane's contents, starting at the root folder. The window
    // parents only the model's directory watcher.
    localFileModel = std::make_unique<LocalFileSystemModel>(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel.get());
    ui->fsListView->setModel(localFileModel.get());
    localFileModel->setRootPath(QStringLiteral("/"));
    ui->fsListView->setAcceptDrops(false);
    for (int column : {1, 2})
        ui->fsTreeView->hideColumn(column);
    ui->fsTreeView->setColumnWidth(0, 250);
    ui->fsTreeView->setColumnWidth(3, 140);
    ui->fsTreeView->setColumnWidth(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);

    activeModel = listModel;
    // Paste follows what the clipboard holds, also when another program filled it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // The clipboard's files are judged anew, once.
        ZORDrop::forgetKeptVerdicts();
        if (!isScreenLocked() && activeModel != localFileModel.get())
            ui->actionPasteItem->setEnabled(canPasteItems());
    });

    // Plain copies of finished drags wait for file managers to read them, but
    // not past the lock or the window's end.
    connect(this, &MainWindow::appLocked, this, [] {
        ZORView::removePendingDragFolders();
        // No verdict on the drives' folders outlasts the lock.
        ZORDrop::forgetKeptVerdicts();
    });
    connect(this, &QObject::destroyed, [] { ZORView::removePendingDragFolders(); });

    const bool explorer = ui->centralStackedWidget->currentIndex() == 1;
    ui->mainToolBar->setEnabled(explorer);
    ui->actionDetails->setEnabled(explorer);
    ui->actionList->setEnabled(explorer);
    ui->actionThumbnail->setEnabled(explorer);
    ui->actionDeleteItem->setEnabled(false);
    ui->cboPathNavigator->setEnabled(explorer);

    transferRunning = false;

    if (ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID))
        iconVaultDir(stick->getPhysicalDrive());

    // Each column action mirrors whether its column shows; Name always does.
    actionShowName->setChecked(true);
    actionShowName->setEnabled(false);
    const std::pair<QAction *, int> columnActions[] = {{actionShowType, 1},
                                                       {actionShowDateCreated, 4},
                                                       {actionShowDateModified, 3},
                                                       {actionShowSize, 2},
                                                       {actionShowOriginalSize, 5}};
    for (const auto &columnAction : columnActions)
        columnAction.first->setChecked(!ui->treeView->isColumnHidden(columnAction.second));

    // Polls the caps-lock state on both pages.
    capsLockTimer = new QTimer(this);
    connect(capsLockTimer, SIGNAL(timeout()), this, SLOT(capsLock_triggered()));
    capsLockTimer->setSingleShot(false);
    capsLockTimer->setInterval(1000);
    capsLockTimer->start();

    connect(ui->qSearchLed, SIGNAL(textChanged(QString)), this, SLOT(on_qSearchLed_textChanged(QString)));

    // Started by the login, or below after a first run.
    expiredDate = new ZORExpiredDate(this);
    connect(expiredDate, SIGNAL(expired()), this, SLOT(actionPasswordExpired_triggered()));

    if (ui->centralStackedWidget->currentIndex() == 0) {
        idleTimer->setInterval(LoginIdleMsecs);
        return;
    }

    // A first run ended on the explorer page: what a login does, but for the
    // first record the interval falls back to the login page's.
    if (!ZORStickAuthManager::getInstance()->getStickAuth(workingDeviceID))
        idleTimer->setInterval(LoginIdleMsecs);
    setWindowTitle(ProductInfo::title());
    openExplorerPage();
}
