// What the main window's form cannot state for itself, completed right after it is set up.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QComboBox>
#include <QFileIconProvider>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QSizePolicy>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

void MainWindow::completeForm()
{
    setWindowFlags(Qt::Window);

    // Each button shows its action's icon, takes its text as tool tip and follows its enabled state.
    const std::pair<QToolButton *, QAction *> buttons[] = {
        {ui->btnMoveBack, ui->actionMoveBack},
        {ui->btnMoveForward, ui->actionMoveForward},
        {ui->btnMoveHome, ui->actionMoveHome},
        {ui->btnAddFiles, ui->actionAdd_Files},
        {ui->btnNewFolder, ui->actionNew_Folder},
        {ui->btnCopyItem, ui->actionCopyItem},
        {ui->btnCutItem, ui->actionCutItem},
        {ui->btnPasteItem, ui->actionPasteItem},
        {ui->btnBrowseComputer, ui->actionBrowseComputer},
        {ui->btnBrowseDesktop, ui->actionBrowseDesktop},
        {ui->btnBrowseMyDocuments, ui->actionBrowseMyDocuments},
    };
    for (const auto &button : buttons)
        button.first->setDefaultAction(button.second);

    // The pane titles are sized in pixels, whatever the window's point size.
    for (QLabel *title : {ui->lblVaultTitle, ui->lblComputerTitle}) {
        QFont font = title->font();
        font.setPixelSize(14);
        title->setFont(font);
    }

    ui->qSearchLed->setSelectionSquare(false);
    retranslateFormTexts();

    {
        QFileIconProvider provider;
        ui->actionBrowseDesktop->setIcon(provider.icon(QFileIconProvider::Desktop));
        ui->actionBrowseComputer->setIcon(provider.icon(QFileIconProvider::Computer));
    }

    ui->paneSplitter->setSizes({350, 250});
    ui->computerSplitter->setSizes({225, 575});

    // The path list is never shown: it only keeps the navigation history in its items. The
    // destructor deletes it.
    ui->cboPathNavigator->setParent(nullptr);

    // Left to right: a margin, the spacer that actionLock is inserted before, the logo.
    QToolBar *toolBar = ui->mainToolBar;
    // Placing the bar in its area drops the height the form gave it.
    toolBar->setFixedHeight(42);
    toolBar->setContentsMargins(0, 0, 1, 0);
    auto *margin = new QWidget(toolBar);
    margin->setFixedSize(10, 42);
    toolBar->addWidget(margin);
    auto *spacer = new QWidget(toolBar);
    spacer->setFixedHeight(42);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toolbarSpacerAction = toolBar->addWidget(spacer);
    lblToolbarLogo = new QLabel(toolBar);
    lblToolbarLogo->setPixmap(QPixmap(QStringLiteral(":/res/tw_logo_vennox.png")));
    lblToolbarLogo->setFixedSize(190, 38);
    toolBar->addWidget(lblToolbarLogo);

    ui->statusBar->setContentsMargins(10, 0, 10, 0);
    ui->statusBar->addWidget(ui->lblVaultIcon);
    ui->statusBar->addWidget(ui->lblVaultStats);
    // The vault statistics show them once there is something to show.
    ui->lblVaultIcon->setVisible(false);
    ui->lblVaultStats->setVisible(false);

    // These carry no object name. The search box in particular is joined to its slot by hand,
    // so a join by name must not double it.
    QObject *unnamed[] = {ui->paneSplitter,     ui->vaultPaneFrame,    ui->lblVaultTitle,
                          ui->qSearchLed,       ui->computerPaneFrame, ui->lblComputerTitle,
                          ui->computerSplitter, ui->lblVaultIcon,      ui->lblVaultStats};
    for (QObject *object : unnamed)
        object->setObjectName(QString());
    disconnect(ui->qSearchLed, nullptr, this, nullptr);

    // Their shortcuts work wherever the focus is in the window. The computer pane's Rename and
    // Delete share the keys but belong to no widget outside their short-lived menu.
    addAction(ui->actionDeleteItem);
    addAction(ui->actionRenameItem);
}

// Texts of the form that code sets rather than the form's retranslateUi; the
// language switch sets them again with it.
void MainWindow::retranslateFormTexts()
{
    ui->qSearchLed->setHintText(QLatin1Char(' ') + QCoreApplication::translate("MainWindowClass", "Search..."));
}
