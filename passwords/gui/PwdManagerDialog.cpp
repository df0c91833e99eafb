#include "PwdManagerDialog.h"

#include "GroupViewItem.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "ZORMessageBox.h"
#include "crypto/FileCipher.h"
#include "crypto/WipedBytes.h"
#include "platform/ProductInfo.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "pwdprogressDialog.h"

#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>

#include <openssl/crypto.h>

#include <cstring>

QVector<QPixmap> *ListImage = nullptr;

void loadImages()
{
    // One list object for the program's run: stores of older windows keep
    // pointing at it, while each run replaces (and so releases) its pixmaps.
    static QVector<QPixmap> images;
    const QPixmap sheet(QStringLiteral(":/res/listicon.png"));
    QVector<QPixmap> fresh(256);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if (!sheet.isNull())
                fresh[row * 16 + column] = sheet.copy(16 * column, 16 * row, 16, 16);
    images.swap(fresh);
    ListImage = &images;
}

namespace
{

const QString favoriteGroupTitle = QStringLiteral("Favorite Web Sites");

// The first string of a database in the old stream form.
bool isLegacyStream(const QByteArray &bytes)
{
    QByteArray tag;
    QDataStream stream(&tag, QIODevice::WriteOnly);
    stream.setVersion(11);
    stream << QStringLiteral("V1.0.0");
    return bytes.startsWith(tag);
}

} // namespace

PwdManagerDialog::PwdManagerDialog(const QString &databasePath, char *key, const QString &tempDir, QWidget *parent,
                                   Qt::WindowFlags)
    : QDialog(parent, Qt::Window), ui(new Ui_PwdManagerDialog), file(databasePath), pwkey(key)
{
    ui->setupUi(this);
    loadImages();
    ui->GroupView->manager = this;
    buildToolbar();

    clipboard = QApplication::clipboard();
    tempPath = tempDir;

    ui->actionAddGroup->setEnabled(true);
    for (QAction *action : {ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAddEntry, ui->actionAdvanceSearch,
                            ui->actionEditEntry, ui->actionDeleteEntry, ui->actionCopyPasswordToClipboard})
        action->setEnabled(false);
    ui->actionDeleteEntry->setText(tr("Delete Account"));

    progressDialog = new pwdprogressDialog(this);
    connect(progressDialog, &pwdprogressDialog::canceled, this, &PwdManagerDialog::on_progressDialog_canceled);

    hidePasswords = true;
    loadDatabase();
    if (loaded)
        addFavoriteGroup();

    connectSignals();
    fillMenus();

    const bool anyGroup = database && database->numGroups() > 0;
    ui->actionExportCSV->setEnabled(anyGroup);
    ui->actionExportPlainTextCSV->setEnabled(anyGroup);

    setLook();
}

PwdManagerDialog::~PwdManagerDialog()
{
    ui->EntryView->database = nullptr;
    ui->GroupView->database = nullptr;
    if (database)
        database->closeDatabase();
    delete database;
    database = nullptr;
    releaseKey();
    delete ui;
    ui = nullptr;
}

void PwdManagerDialog::buildToolbar()
{
    // The bar lays out right to left: the first item sits at the right edge.
    QToolBar *bar = ui->pwdToolbar;
    QAction *firstAction = bar->actions().value(0);

    auto *logo = new QLabel(bar);
    logo->setContentsMargins(8, 0, 0, 0);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/tw_logo.png")));
    logo->setFixedSize(190, 37);
    bar->insertWidget(firstAction, logo);

    auto *space = new QWidget(bar);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    space->setFixedHeight(42);
    bar->insertWidget(firstAction, space);

    auto *header = new QWidget(bar);
    header->setObjectName(QStringLiteral("gridLayoutWidget"));
    auto *headerLayout = new QGridLayout(header);
    headerLayout->setObjectName(QStringLiteral("zorHeaderLayout"));
    headerLayout->setSpacing(6);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->addItem(new QSpacerItem(8, 24, QSizePolicy::Fixed, QSizePolicy::Minimum));
    headerLayout->addLayout(row, 0, 0);
    bar->insertWidget(firstAction, header);
}

void PwdManagerDialog::loadDatabase()
{
    database = new PwdDatabase;
    database->setIcons(ListImage);
    if (!QFileInfo::exists(file)) {
        database->newDatabase();
        loaded = true;
        showViews();
        modified = true;
        return;
    }
    if (!openDatabase(file, pwkey)) {
        // What was read stays in memory only: a damaged file is never
        // replaced by part of its content.
        ui->EntryView->database = nullptr;
        ui->GroupView->database = nullptr;
        database->closeDatabase();
        showMessage(QMessageBox::Information, windowTitle(), tr("Cannot load password to file ") + file,
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    showViews();
    modified = true;
}

bool PwdManagerDialog::openDatabase(QString path, char *key)
{
    if (!QFileInfo::exists(path) || !database)
        return false;
    bool ok = false;
    try {
        QByteArray plain = FileCipher::readFile512(path, key);
        WipedBytes wipe(plain);
        // The old stream form is not read here: it would need converting.
        if (!isLegacyStream(plain)) {
            QString error;
            ok = database->readFromBytes(plain, error);
            if (!ok)
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database:" << error;
        }
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database:" << e.message();
    }
    loaded = ok;
    if (ok) {
        showViews();
        modified = false;
    }
    return ok;
}

void PwdManagerDialog::showViews()
{
    ui->EntryView->database = database;
    ui->GroupView->database = database;
    ui->GroupView->updateItems();
    ui->EntryView->updateItems(0, hidePasswords);
}

void PwdManagerDialog::addFavoriteGroup()
{
    const int count = database->numGroups();
    for (int i = 0; i < count; ++i) {
        const CListGroup *group = database->group(i);
        if (group->level == 0 && group->title == favoriteGroupTitle)
            return;
    }
    CListGroup *group = database->addGroup(nullptr);
    group->title = favoriteGroupTitle;
    ui->GroupView->updateItems();
}

void PwdManagerDialog::connectSignals()
{
    PwdGroupView *groups = ui->GroupView;
    PwdEntryView *entries = ui->EntryView;
    connect(ui->actionAddGroup, &QAction::triggered, this, &PwdManagerDialog::OnNewGroup);
    connect(ui->actionRenameGroup, &QAction::triggered, this, &PwdManagerDialog::OnEditGroup);
    connect(ui->actionDeleteGroup, &QAction::triggered, this, &PwdManagerDialog::OnDeleteGroup);
    connect(groups, &PwdGroupView::fileModified, this, &PwdManagerDialog::OnModified);
    connect(groups, &PwdGroupView::PwdStartTimeout, this, &PwdManagerDialog::OnStartTimeout);
    connect(groups, &QTreeWidget::itemSelectionChanged, this, &PwdManagerDialog::OnGroupSelectionChanged);
    connect(groups, &QTreeWidget::itemClicked, this, &PwdManagerDialog::OnGroupSelectionChanged);
    connect(ui->ViewShowEntryDetailsAction, &QAction::toggled, this, &PwdManagerDialog::OnViewShowEntryDetails);
    connect(ui->actionAddEntry, &QAction::triggered, this, &PwdManagerDialog::OnNewEntry);
    connect(ui->actionEditEntry, &QAction::triggered, this, &PwdManagerDialog::OnEditEntry);
    connect(ui->actionDeleteEntry, &QAction::triggered, this, &PwdManagerDialog::OnDeleteEntry);
    connect(entries, &QTreeWidget::itemSelectionChanged, this, &PwdManagerDialog::OnEntrySelectionChanged);
    connect(groups, &PwdGroupView::entryDropped, entries, QOverload<>::of(&PwdEntryView::updateItems));
    connect(groups, &QTreeWidget::currentItemChanged, this, &PwdManagerDialog::OnCurrentGroupChanged);
    connect(groups, &QTreeWidget::itemExpanded, this, &PwdManagerDialog::OnItemExpanded);
    connect(groups, &QTreeWidget::itemCollapsed, this, &PwdManagerDialog::OnItemCollaped);
    connect(groups, &QTreeWidget::itemActivated, this, &PwdManagerDialog::OnGroupDoubleClicked);
    connect(entries, &QTreeWidget::itemActivated, this, &PwdManagerDialog::OnEntryItemDoubleClicked);
    connect(this, &PwdManagerDialog::entryChanged, entries, QOverload<>::of(&PwdEntryView::updateItems),
            Qt::QueuedConnection);
    connect(ui->actionCopyPasswordToClipboard, &QAction::triggered, this,
            &PwdManagerDialog::OnCopyPasswordToClipboard);
    connect(ui->actionHidePassword, &QAction::triggered, this, &PwdManagerDialog::OnHidePassword);
    connect(ui->actionAdvanceSearch, &QAction::triggered, this, &PwdManagerDialog::OnAdvanceSearch);
    connect(ui->actionExportCSV, &QAction::triggered, this, &PwdManagerDialog::OnExportCSV);
    connect(ui->actionExportPlainTextCSV, &QAction::triggered, this, &PwdManagerDialog::OnExportPlainTextCSV);
    connect(ui->actionImportCSV, &QAction::triggered, this, &PwdManagerDialog::OnImportCSV);
    connect(ui->actionImportLastPass, &QAction::triggered, this, &PwdManagerDialog::OnImportLastPass);
    connect(ui->actionImport1Password, &QAction::triggered, this, &PwdManagerDialog::OnImport1Password);
    connect(ui->DetailView, &QTextBrowser::anchorClicked, this, &PwdManagerDialog::OnUrlClicked);

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

void PwdManagerDialog::fillMenus()
{
    QMenu *groupMenu = ui->GroupView->groupMenu;
    for (QAction *action : {ui->actionAddGroup, ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAdvanceSearch,
                            ui->actionExportCSV, ui->actionExportPlainTextCSV, ui->actionImportCSV,
                            ui->actionImportLastPass, ui->actionImport1Password})
        groupMenu->addAction(action);
    ui->GroupView->searchMenu->addAction(ui->actionAdvanceSearch);
    for (QAction *action : {ui->actionAddEntry, ui->actionEditEntry, ui->actionDeleteEntry,
                            ui->actionCopyPasswordToClipboard, ui->actionHidePassword})
        ui->EntryView->contextMenu->addAction(action);
    ui->GroupView->addAction(ui->actionDeleteGroup);
    ui->EntryView->addAction(ui->actionDeleteEntry);
}

void PwdManagerDialog::setLook()
{
    PwdGroupView *groups = ui->GroupView;
    groups->setAttribute(Qt::WA_MacShowFocusRect, false);
    groups->setAutoFillBackground(true);
    groups->setIndentation(10);
    QPalette palette = groups->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(231, 237, 246));
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(168, 183, 205));
    groups->setPalette(palette);
    for (QTreeWidget *view : {static_cast<QTreeWidget *>(groups), static_cast<QTreeWidget *>(ui->EntryView)}) {
        QFont headerFont = view->header()->font();
        headerFont.setPointSize(11);
        view->header()->setFont(headerFont);
        view->sortByColumn(0, Qt::AscendingOrder);
    }

    setStyleSheet(QStringLiteral("QToolBar{background-image: url(:/res/top_bar.png);border: none; "
                                 "border-top-color:black; border-left-color: black}"));
    setWindowTitle(ProductInfo::title() + tr(" - Password Manager"));
}

int PwdManagerDialog::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                  QStringList buttons)
{
    ZORMessageBox box(icon, title, text, QMessageBox::NoButton, this);
    QList<QAbstractButton *> added;
    for (const QString &caption : qAsConst(buttons))
        added << box.addButton(caption, QMessageBox::ActionRole);
    connect(&box, &ZORMessageBox::userAction, this, &PwdManagerDialog::userAction);
    connect(this, &PwdManagerDialog::closing, &box, &QMessageBox::reject);
    emit user_action();
    box.exec();
    emit stopTimeOut_action();
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(added.indexOf(clicked)) : -1;
}

void PwdManagerDialog::setStateModified(bool state)
{
    modified = state;
}

bool PwdManagerDialog::save(QString path, char *key)
{
    // A store that was not read whole, or a window past the lock, writes nothing.
    if (!database || !loaded || !key)
        return false;
    try {
        QByteArray plain = database->toBytes();
        WipedBytes wipe(plain);
        FileCipher::writeFile512(plain, path, key);
    } catch (const ZORException &e) {
        reportSaveFailure(e.message());
        return false;
    }
    saveFailureReported = false;
    return true;
}

void PwdManagerDialog::reportSaveFailure(const QString &message)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database not saved:" << message;
    if (saveFailureReported)
        return;
    saveFailureReported = true;
    // Shown once the running command has finished, not in its middle.
    QTimer::singleShot(0, this, [this, message] {
        showMessage(QMessageBox::Warning, windowTitle(), message,
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        emit user_action();
    });
}

void PwdManagerDialog::stopTimeOut()
{
    emit stopTimeOut_action();
}

bool PwdManagerDialog::closeDatabase()
{
    delete database;
    database = nullptr;
    ui->EntryView->database = nullptr;
    ui->EntryView->clear();
    ui->EntryView->items.clear();
    ui->GroupView->database = nullptr;
    ui->GroupView->clear();
    ui->GroupView->groupItems.clear();
    ui->GroupView->searchResultsShown = false;
    return true;
}

void PwdManagerDialog::releaseKey()
{
    if (!pwkey)
        return;
    OPENSSL_cleanse(pwkey, std::strlen(pwkey));
    delete[] pwkey;
    pwkey = nullptr;
}

void PwdManagerDialog::userAction()
{
    emit user_action();
}

void PwdManagerDialog::closeEvent(QCloseEvent *event)
{
    emit closing();
    event->accept();
}

void PwdManagerDialog::changeEvent(QEvent *event)
{
    // The texts stay in the language the window was opened in.
    QWidget::changeEvent(event);
}

void PwdManagerDialog::OnModified()
{
    emit stopTimeOut_action();
    setStateModified(true);
}

void PwdManagerDialog::OnStartTimeout()
{
    save(file, pwkey);
    emit user_action();
}

void PwdManagerDialog::on_progressDialog_canceled()
{
    emit user_action();
}

// Group and account commands, selection and the detail pane.

void PwdManagerDialog::OnNewGroup() {}

void PwdManagerDialog::OnDeleteGroup() {}

void PwdManagerDialog::OnEditGroup() {}

void PwdManagerDialog::OnGroupDoubleClicked() {}

void PwdManagerDialog::OnItemExpanded(QTreeWidgetItem *) {}

void PwdManagerDialog::OnItemCollaped(QTreeWidgetItem *) {}

void PwdManagerDialog::OnGroupSelectionChanged() {}

void PwdManagerDialog::OnViewShowEntryDetails(bool) {}

void PwdManagerDialog::OnEntrySelectionChanged() {}

void PwdManagerDialog::OnCurrentGroupChanged(QTreeWidgetItem *, QTreeWidgetItem *) {}

void PwdManagerDialog::OnHidePassword() {}

void PwdManagerDialog::OnNewEntry() {}

void PwdManagerDialog::OnEditEntry() {}

void PwdManagerDialog::OnDeleteEntry() {}

void PwdManagerDialog::OnEntryItemDoubleClicked(QTreeWidgetItem *) {}
