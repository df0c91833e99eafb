#include "MainWindow.h"

#include "AppExit.h"
#include "DocumentLauncher.h"
#include "DriveSettings.h"
#include "LocalDirTreeModel.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "LongWork.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "VaultMoves.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORExpiredDate.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORListView.h"
#include "ZORLogger.h"
#include "ZORProgressDialog.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"
#include "vault/gui/ZORFileWatcher.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <exception>
#include <functional>

#include <openssl/crypto.h>

namespace
{
MainWindow::StartUpPhase g_lastStartUpPhase = MainWindow::StartUpPhase::H;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    // No session stands on a drive until this start reads its settings.
    DriveSettings::setSessionOnDrive(false);
    // An opener may fail after its call returned: the window tells the user then.
    DocumentLauncher::setFailureReport(
        [this](const QString &target, const QString &reason) { launchFailed(target, reason); });
    // Thousands of replaced files take a while to remove: the window answers meanwhile.
    PayloadOwners::setPace([] { LongWork::stepDone(); });
    VaultMoves::setPace([] { LongWork::stepDone(); });
    PayloadRecord::setPace([] { LongWork::letWindowAnswer(); }, &LongWork::runAnswering);
    if (startUpReaches(StartUpPhase::A))
        startMembers();
    if (startUpReaches(StartUpPhase::B))
        startForm();
    if (startUpReaches(StartUpPhase::C))
        startCommandLine();
    if (startUpReaches(StartUpPhase::C2))
        startCommandLineLanguage();
    bool firstRun = startUpReaches(StartUpPhase::D) && startDrives();
    // The first run: only when no attached drive has a record, and the drive
    // it would prepare holds no key or index.
    if (firstRun && startUpReaches(StartUpPhase::E1))
        firstRun = startFirstRunDrive();
    if (firstRun && startUpReaches(StartUpPhase::E2))
        startFirstRunLanguage();
    if (firstRun && startUpReaches(StartUpPhase::E3))
        startFirstRunPreparation();
    if (startUpReaches(StartUpPhase::F))
        startCommonPath();
    if (startUpReaches(StartUpPhase::G))
        startPanesModelsWorkerTimers();
    if (startUpReaches(StartUpPhase::H))
        startPlatformEventsAndWiring();
}

MainWindow::~MainWindow()
{
    // The idle time-out's watch reads the form, which goes before the window.
    qApp->removeEventFilter(this);
    // Nothing leaves the destructor: a step that fails is logged and the next
    // one runs. Each step touches only what start-up made.
    const auto step = [](const char *what, const std::function<void()> &run) {
        try {
            run();
            return true;
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << what << e.message();
        } catch (const std::exception &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << what << e.what();
        }
        return false;
    };
    DocumentLauncher::setFailureReport({});
    const bool formSetUp = ui && ui->centralStackedWidget;

    // Before the vault tree goes: an end that did not close the window (a
    // quit during start-up) still writes back what was edited.
    writeBackWorkingCopies();

    // The settings (read in phase F) into the work copy, then encrypted back,
    // also when the end is a quit for an update; a work copy that could not
    // be written or encrypted stays for the next start.
    if (formSetUp && sessionSettingsRead && step("shutdown: settings not written:", [this] { writeSettings(); })) {
        const DriveSettings drive = DriveSettings::workingDrive();
        if (drive.isValid())
            step("shutdown: settings not encrypted back:", [&drive] { drive.encryptBack(); });
    }
    DriveSettings::setSessionOnDrive(false);

    // Nothing may point at the items once they are gone: the search index
    // and the vault models let go of them first.
    step("shutdown: vault tree not emptied:", [this, formSetUp] {
        clearSearchIndex();
        ZORFileSystem *root = ZORFileSystem::getInstance();
        if (formSetUp) {
            for (QAbstractItemView *view :
                 {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView),
                  static_cast<QAbstractItemView *>(ui->dirView)}) {
                QAbstractItemModel *model = view->model();
                if (auto *contents = qobject_cast<ZORFileSystemModel *>(model))
                    contents->setRootItem(root);
                else if (auto *folders = qobject_cast<ZORFileSystemTreeModel *>(model))
                    folders->setRootItem(root);
                else if (auto *results = qobject_cast<ZORSearchModel *>(model))
                    results->setItemList({});
            }
        }
        root->removeAll();
    });

    // The worker's own destructor cancels a run and waits for it; its
    // progress window and the idle timer go with it.
    step("shutdown: worker not ended:", [this] {
        cryptoThread.reset();
        delete progressDialog;
        progressDialog = nullptr;
        delete idleTimer;
        idleTimer = nullptr;
    });
    // Its wait ends at once on the stop flag.
    step("shutdown: password-age watcher not ended:", [this] {
        if (expiredDate) {
            expiredDate->stopRunning();
            expiredDate->wait();
        }
    });
    step("shutdown: members not released:", [this] {
        // Wipes the working copies still open in other applications.
        fileWatcher.reset();
        for (QAction **action : {&actionShowName, &actionShowType, &actionShowSize, &actionShowOriginalSize,
                                 &actionShowDateCreated, &actionShowDateModified}) {
            delete *action;
            *action = nullptr;
        }
        // Its looks run on workers that are never joined: one stuck on a share
        // that stopped answering cannot hold the ending.
        delete localDirModel;
        localDirModel = nullptr;
        localFileModel.reset();
    });
    step("shutdown: working copies' folders not removed:", [this] { removeWorkingCopyFolders(); });
    // Every copy has been written back, kept or named by now.
    if (!noteWordKey.isEmpty())
        OPENSSL_cleanse(noteWordKey.data(), size_t(noteWordKey.size()));
}

void MainWindow::FormDeleter::operator()(Ui_MainWindowClass *form) const
{
    // The path list has no parent.
    delete form->cboPathNavigator;
    delete form;
}

void MainWindow::setLastStartUpPhase(StartUpPhase phase)
{
    g_lastStartUpPhase = phase;
}

bool MainWindow::startUpReaches(StartUpPhase phase)
{
    // An update accepted during start-up ends the program: nothing further runs.
    return phase <= g_lastStartUpPhase && !AppExit::quitRequested();
}

// Phase A: members.
void MainWindow::startMembers()
{
    // The form is built in phase B; until then it is only allocated.
    // Value-initialised: the destructor may look at a form that was never set up.
    ui.reset(new Ui_MainWindowClass());
    // No qsrand here: everything random draws from QRandomGenerator::system().
    doNotShowHowTo = false;
    createColumnActions();
}

void MainWindow::createColumnActions()
{
    // Not in any menu: the header's context menu offers them.
    const auto make = [this](const char *objectName, const char *text) {
        auto *action = new QAction(QCoreApplication::translate("MainWindowClass", text), this);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setCheckable(true);
        return action;
    };
    actionShowName = make("actionShowName", QT_TRANSLATE_NOOP("MainWindowClass", "Name"));
    actionShowType = make("actionShowType", QT_TRANSLATE_NOOP("MainWindowClass", "Type"));
    // The stored size of the encrypted payload.
    actionShowSize = make("actionShowSize", QT_TRANSLATE_NOOP("MainWindowClass", "Compressed Size"));
    // The size of the file before encryption.
    actionShowOriginalSize = make("actionShowOriginalSize", QT_TRANSLATE_NOOP("MainWindowClass", "Size"));
    actionShowDateCreated = make("actionShowDateCreated", QT_TRANSLATE_NOOP("MainWindowClass", "Date Created"));
    actionShowDateModified = make("actionShowDateModified", QT_TRANSLATE_NOOP("MainWindowClass", "Date"));
}

// Phase B: form and navigation.
void MainWindow::startForm()
{
    ui->setupUi(this);
    completeForm();
    ui->centralStackedWidget->setCurrentIndex(0);

    tempPath.clear();

    // The explorer's views call the window from their drag-and-drop handlers.
    ui->dirView->setMainWindow(this);
    ui->treeView->setMainWindow(this);
    ui->listView->setMainWindow(this);
    ui->fsTreeView->setMainWindow(this);
    ui->fsListView->setMainWindow(this);
    ui->fsDirView->setMainWindow(this);

    fileWatcher = std::make_unique<ZORFileWatcher>();
    // A write-back's index goes the way every command's does.
    fileWatcher->setSaveRoad([this](ZORItemContainer *container) { onFileSystemChanged(container); });
    fileWatcher->setKeptEditRoad([this](const QString &note) { return takeEditKeptWhileWritten(note); });
    fileWatcher->setUnlinkedRoad([this](const QString &item) { noteCopyOnlyUnlinked(item); });
    fileWatcher->setOrphanRoad([this](const QString &copy, const QString &note, const QString &refused) {
        takeOrphanedEdit(copy, note, refused);
    });

    navigationHistory = std::make_unique<QList<ItemClipboard::Entry>>();
    historyIndex = 0;
    failedLoginCount = 0;
    langFromCommandLine = false;
    pwdManager = nullptr;

    languageCodes =
        QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
                    QStringLiteral("it_IT"), QStringLiteral("ko_KO"), QStringLiteral("ja_JP"), QStringLiteral("pt_PT"),
                    QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ar_AR")};

    connect(ui->actionMoveBack, SIGNAL(triggered()), this, SLOT(actionMoveBack_triggered()));
    connect(ui->actionMoveForward, SIGNAL(triggered()), this, SLOT(actionMoveForward_triggered()));
    connect(ui->actionMoveHome, SIGNAL(triggered(bool)), this, SLOT(actionMoveHome_triggered(bool)));

    // The form's own entry stays untranslated; the second one follows the
    // language. The slot is connected only after the index is set, so setting
    // it here runs nothing.
    ui->cboPathNavigator->addItem(tr("[Display all vaults]"));
    ui->cboPathNavigator->setCurrentIndex(0);
    connect(ui->cboPathNavigator, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(cboPathNavigator_currentIndexChanged(QString)));
}
