#include "MainWindow.h"

#include "AppExit.h"
#include "LocalDirTreeView.h"
#include "LocalFileSystemModel.h"
#include "ZORCryptoThread.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"
#include "vault/gui/ZORFileWatcher.h"

#include <QAction>

namespace
{
MainWindow::StartUpPhase g_lastStartUpPhase = MainWindow::StartUpPhase::H;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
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

MainWindow::~MainWindow() = default;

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

    navigationHistory = std::make_unique<QStringList>();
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
