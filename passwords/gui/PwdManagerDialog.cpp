/*
 * Runs the password manager window: it reads the enciphered store into a PwdDatabase, shows it in
 * the group tree and the account list, and writes it back after a change. A command edits the
 * database, names the change with noteChange(), refills the views and calls save(). A refused save
 * leaves the names in unsavedChanges; a timer, the window's close or settleAtEnding() then tries
 * again or keeps an enciphered copy. Rows hold raw pointers into the database, so commands that
 * delete records clear the account rows first. A rebuild of the group tree also saves, through
 * PwdStartTimeout and OnStartTimeout().
 */
#include "PwdManagerDialog.h"

#include "AppExit.h"
#include "EditEntryDlg.h"
#include "EditGroupDialog.h"
#include "EntryViewItem.h"
#include "FormMirror.h"
#include "GroupViewItem.h"
#include "LongWork.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdLegacyFile.h"
#include "PwdOwedStore.h"
#include "ToolButtonHover.h"
#include "WindowLook.h"
#include "ZORFileWatcher.h"
#include "ZORMessageBox.h"
#include "crypto/FileCipher.h"
#include "crypto/WipedBytes.h"
#include "platform/ProductInfo.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "pwdprogressDialog.h"

#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QToolButton>
#include <QUrl>

#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

// Null until loadImages() has run, so setIcons(ListImage) must come after it; the constructor
// keeps that order.
QVector<QPixmap> *ListImage = nullptr;

// Cuts the icon sheet into 256 tiles of 16 by 16 pixels, numbered row by row: row 2, column 3
// becomes image 2 * 16 + 3 = 35 and is copied from x 48, y 32.
void loadImages()
{
    // One list object for the program's run: stores of older windows keep
    // pointing at it, while each run replaces (and so releases) its pixmaps.
    static QVector<QPixmap> images;
    const QPixmap sheet(QStringLiteral(":/res/listicon.png"));
    // Sized before the sheet is looked at: if the sheet does not load, the vector still has 256
    // null pixmaps, and an image number from 0 to 255 stays a valid index.
    QVector<QPixmap> fresh(256);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if (!sheet.isNull())
                fresh[row * 16 + column] = sheet.copy(16 * column, 16 * row, 16, 16);
    // The vector object keeps its address and takes the new content; the pixmaps of an earlier run
    // end up in fresh and go when the function returns.
    images.swap(fresh);
    ListImage = &images;
}

namespace
{

// Compared letter for letter with the stored group titles in addFavoriteGroup(), and therefore not
// translated: under another wording the group of an existing store would not be found and a second
// one would be added.
const QString favoriteGroupTitle = QStringLiteral("Favorite Web Sites");

} // namespace

// Takes over the key: releaseKey() wipes it up to its terminating zero and frees it with delete[],
// so it must be a zero-terminated string from new char[], and the caller must not free it. The
// order of the steps matters: the images exist before the store is given them, and the store is
// loaded before the signals are connected.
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
    // A store that did not read whole is left as it is, without the extra group.
    if (loaded)
        addFavoriteGroup();

    // Connected after the first fill on purpose of order: filling the tree emits PwdStartTimeout,
    // which from here on leads to save(). The fills in loadDatabase() and addFavoriteGroup()
    // therefore write nothing to the drive.
    connectSignals();
    fillMenus();

    const bool anyGroup = database && database->numGroups() > 0;
    ui->actionExportCSV->setEnabled(anyGroup);
    ui->actionExportPlainTextCSV->setEnabled(anyGroup);

    setLook();
}

// Takes things down in the order of their dependence: the views lose their pointer before the
// store is deleted, and ui goes last because the steps above still reach the views through it.
// Deleting ui frees only the struct of pointers; the widgets are children of the window and go
// with the QDialog part afterwards.
PwdManagerDialog::~PwdManagerDialog()
{
    releaseClipboardBlock();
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
    // The widgets below are each put in front of this action and so stand in the order of the
    // calls. On an empty bar value(0) gives null, and insertWidget() then appends, which leads to
    // the same order.
    QAction *firstAction = bar->actions().value(0);

    auto *logo = new QLabel(bar);
    logo->setContentsMargins(8, 0, 0, 0);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/tw_logo.png")));
    logo->setFixedSize(190, 37);
    bar->insertWidget(firstAction, logo);

    auto *space = new QWidget(bar);
    // The expanding width takes up the free room between the logo and the buttons and so pushes
    // them to opposite ends of the bar.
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

    // The bar runs against the reading direction, so the logo ends it and the
    // buttons start it; each button reads the usual way, its icon before its
    // label, as on the main window's bar.
    const Qt::LayoutDirection reading = layoutDirection();
    bar->setLayoutDirection(reading == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    for (QAction *action : bar->actions())
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setLayoutDirection(reading);
}

// Ends in one of three ways: no file gives a new, empty store; a readable file is shown; a damaged
// one leaves loaded false. That flag is what keeps save(), writeStore() and owedStore() from ever
// putting a partly read store on the drive or in a kept copy.
void PwdManagerDialog::loadDatabase()
{
    database = new PwdDatabase;
    database->setIcons(ListImage);
    // Looked at before the read: a change between the two only keeps a later save off.
    seen = PwdOwedStore::look(file);
    // A missing file is a first use and not damage, so the empty store counts as loaded and later
    // saves may write it.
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
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The password database [%1] is damaged and cannot be read. It has been left as it is. "
                       "Restore Data (in the Tools menu) can bring back the copy of your last backup.")
                        .arg(FormMirror::ownOrder(file)),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    // It did not read at the look, but did at the read: what it holds now
    // is what the window shows.
    if (seen == PwdOwedStore::unreadableMark())
        seen = PwdOwedStore::look(file);
    showViews();
    modified = true;
}

// Reads the file into the existing database object and records the outcome in loaded. A failure
// can leave records read so far in the database; the caller must close it and keep the views off
// it, as loadDatabase() does.
bool PwdManagerDialog::openDatabase(QString path, char *key)
{
    if (!QFileInfo::exists(path) || !database)
        return false;
    bool ok = false;
    try {
        QByteArray plain = FileCipher::readFile512(path, key);
        // The guard is set up before the parsing starts, so it also leaves scope, and does its
        // work on the deciphered bytes, when the reader throws.
        WipedBytes wipe(plain);
        QString error;
        // The old stream form is converted in memory; the drive keeps it until the first change.
        if (PwdLegacyFile::isLegacy(plain))
            ok = PwdLegacyFile::read(plain, *database);
        else
            ok = database->readFromBytes(plain, error);
        // The reader of the old form is given no place for an error text, so its failure gets one
        // here; otherwise the log line would end without a reason.
        if (!ok && error.isEmpty())
            error = QStringLiteral("the old form ends inside a record");
        if (!ok)
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database:" << error;
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database:" << e.message();
    } catch (const std::exception &e) {
        // A damaged store asks for more than there is: told as damaged.
        ok = false;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "password database:" << e.what();
    }
    loaded = ok;
    if (ok) {
        showViews();
        modified = false;
    }
    return ok;
}

// Gives both views the store before either is filled. Once the signals are connected this is also
// a save, because the rebuild of the tree emits PwdStartTimeout; adoptOwedStore() counts on that
// to write the store it took over.
void PwdManagerDialog::showViews()
{
    ui->EntryView->database = database;
    ui->GroupView->database = database;
    ui->GroupView->updateItems();
    ui->EntryView->updateItems(0, hidePasswords);
}

// Only a top-level group with exactly this title counts as present; one of the same name deeper in
// the tree does not stop the adding. The new group lives in memory until a later save writes the
// store.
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
    // Needed beside itemSelectionChanged: a click on the group already selected changes no
    // selection, yet it must bring the group commands back, since selecting an account has turned
    // Delete Group off in setStateEntrySelected().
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
    // Queued, so the list is rebuilt from the event loop after the command that emitted
    // entryChanged() has returned. A direct call would replace the rows while editEntry() and its
    // callers are still running.
    connect(this, &PwdManagerDialog::entryChanged, entries, QOverload<>::of(&PwdEntryView::updateItems),
            Qt::QueuedConnection);
    connect(ui->actionCopyPasswordToClipboard, &QAction::triggered, this, &PwdManagerDialog::OnCopyPasswordToClipboard);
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
    // A shortcut works once its action belongs to a widget. This action is in no menu, so the
    // window itself carries it.
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

// The menus take the same QAction objects as the rest of the window, so a state set in
// setStateGroupSelected() or setStateEntrySelected() shows in them at once and needs no second
// update. The tree has two menus, and the one for the search row offers the search alone.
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
        // The order concerns the display alone: the database and groupItems keep the store's
        // order, and positions are looked up there, never by the visible row.
        view->sortByColumn(0, Qt::AscendingOrder);
    }

    // The tool bar and its buttons look as on the main window; menus, which
    // are windows of their own, take the window's font.
    setStyleSheet(QStringLiteral("QToolBar{background-image: url(:/res/top_bar.png);border: none; "
                                 "border-top-color:black; border-left-color: black}\n") +
                  WindowLook::toolButtonRule() + QLatin1Char('\n') + WindowLook::menuFontRule(font()));
    ToolButtonHover::watch(this);
    setWindowTitle(ProductInfo::title() + tr(" - Password Manager"));
}

// Returns the place of the pressed button in buttons, or -1 when the box ended without one or was
// not shown at all. With " Yes " and " No ", Yes gives 0 and No gives 1, so a caller that tests
// answer != 0 treats -1 as a refusal. The box runs an event loop of its own: the store or the
// window's state may have changed by the time it returns, and callers must look again before they
// go on.
int PwdManagerDialog::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                  QStringList buttons, int defaultButton)
{
    // The window goes with the lock: its running work tells and asks nothing more.
    if (closedForLock)
        return -1;
    ZORMessageBox box(icon, title, text, QMessageBox::NoButton, this);
    QList<QAbstractButton *> added;
    for (const QString &caption : qAsConst(buttons)) {
        added << box.addButton(caption, QMessageBox::ActionRole);
        if (added.size() - 1 == defaultButton)
            box.setDefaultButton(static_cast<QPushButton *>(added.last()));
    }
    connect(&box, &ZORMessageBox::userAction, this, &PwdManagerDialog::userAction);
    // If the window closes while the box is open, the box is rejected, its exec() returns and the
    // caller gets -1 instead of waiting under a closed window.
    connect(this, &PwdManagerDialog::closing, &box, &QMessageBox::reject);
    {
        // However the box ends, the count goes on after it unless the
        // command that asked still holds it.
        const IdlePause pause;
        emit user_action();
        box.exec();
    }
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(added.indexOf(clicked)) : -1;
}

void PwdManagerDialog::setStateModified(bool state)
{
    modified = state;
}

// Writes the whole store and sorts out the result: saveTaken() on success, saveRefused() when a
// retry may help, and keepAsideRefused() when the drive answers with another key, as trying again
// is then of no use. Returns true only if the store was written.
bool PwdManagerDialog::save(QString path, char *key)
{
    // A store that was not read whole, or a window past the lock, writes nothing.
    if (!database || !loaded || !key)
        return false;
    // The name joins the list before the write, so a refusal already finds it there; saveTaken()
    // empties the list if the write goes through. The same words are listed once, however often
    // that change is refused.
    if (!pendingChange.isEmpty() && !unsavedChanges.contains(pendingChange))
        unsavedChanges << pendingChange;
    pendingChange.clear();
    int error = 0;
    if (!writeStore(path, key, &error)) {
        // Under the lock the change goes on with the main window, whose next
        // login tells it.
        if (error == PwdOwedStore::OtherKey && !closedForLock) {
            keptAsideWords << keepAsideRefused();
            // Told from the event loop and not here, since save() runs in the middle of commands
            // that still have steps to do.
            QTimer::singleShot(0, this, &PwdManagerDialog::tellKeptAside);
            return false;
        }
        saveRefused(error);
        return false;
    }
    saveTaken();
    return true;
}

// Puts the owed changes into a separate enciphered file, makes the window owe nothing and returns
// the words to show. It also appends the file's path to keptAsidePaths, empty if nothing was kept.
// save() queues the words beside it; a caller that shows the words itself, such as closeEvent() or
// settleAtEnding(), must take that last path back, or words and paths would no longer match in
// tellKeptAside().
QString PwdManagerDialog::keepAsideRefused()
{
    // A save without a change of its own (a refill) still holds the store.
    if (unsavedChanges.isEmpty())
        unsavedChanges << tr("The latest changes to your passwords");
    // Built while the list of changes is still filled: owedStore() returns an empty store once
    // nothing is owed, so the clearing below has to wait until after keepAside().
    const PwdOwedStore store = owedStore(driveSerial);
    QString aside;
    const bool kept = !store.isEmpty() && store.keepAside(keptFolder, &aside);
    keptAsidePaths << aside;
    const QStringList refused = unsavedChanges;
    if (!kept)
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << refused.size() << "password changes under a key the drive no longer has could not be kept";
    unsavedChanges.clear();
    keptChanges.clear();
    saveError = 0;
    // -1 means that no reason has been told yet; 0 cannot serve for that, because refusalReason()
    // has a text for it.
    toldSaveError = -1;
    if (retryTimer)
        retryTimer->stop();
    // Its file went aside with it.
    keptIsOwn = false;
    keptState.clear();
    return refusalText(refused, PwdOwedStore::OtherKey,
                       kept ? keptAsideText() : tr("These changes to your passwords could not be kept."));
}

// Shows the queued words one box at a time, each with the path queued beside it. While a command
// runs it puts itself off by 100 ms and looks again.
void PwdManagerDialog::tellKeptAside()
{
    // After the running command and its own boxes.
    if (commandsRunning > 0 && !closedForLock) {
        QTimer::singleShot(100, this, &PwdManagerDialog::tellKeptAside);
        return;
    }
    while (!keptAsideWords.isEmpty() && !closedForLock) {
        const QString aside = keptAsidePaths.isEmpty() ? QString() : keptAsidePaths.takeFirst();
        const int answer = showMessage(QMessageBox::Warning, windowTitle(), keptAsideWords.takeFirst(),
                                       {QCoreApplication::translate("MainWindowClass", "OK")});
        // Marked as told only if a button was pressed. A box ended by the lock or the window's
        // close gives -1, and the file stays unmarked.
        if (answer >= 0 && !aside.isEmpty())
            PwdOwedStore::markTold(aside);
        emit user_action();
    }
}

// Second half of settleAtEnding(), which returns its words without showing them: the files it put
// aside are marked as told here, once the caller reports the words as read, and not before.
void PwdManagerDialog::endingWordsRead()
{
    for (const QString &aside : qAsConst(endingAsidePaths))
        if (!aside.isEmpty())
            PwdOwedStore::markTold(aside);
    endingAsidePaths.clear();
}

// Holds one name until the next save() picks it up; a second call before that replaces the first.
// Commands must call it before they rebuild the group tree, because the rebuild saves and would
// otherwise write the change without its name.
void PwdManagerDialog::noteChange(const QString &change)
{
    pendingChange = change;
}

// Enciphers the whole store in memory and only then goes to the drive, so a failure in enciphering
// leaves the file there untouched. On false, error holds the reason; 0 means that no system error
// stands behind it, which is also why callers start it at 0.
bool PwdManagerDialog::writeStore(const QString &path, const char *key, int *error)
{
    if (!database || !loaded || !key)
        return false;
    QByteArray enciphered;
    try {
        QByteArray plain = database->toBytes();
        WipedBytes wipe(plain);
        enciphered = FileCipher::encryptBytes512(plain, key);
    } catch (const ZORException &e) {
        *error = 0;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database not enciphered:" << e.message();
        return false;
    }
    // While a kept copy stands for this window, it first holds the very
    // bytes about to be written: a kill between the write and the kept
    // file's removal leaves the next login a store the drive holds already,
    // told as saved, never as changed elsewhere.
    if (keptIsOwn && owesSave() && key == pwkey)
        keepForNextLogin(enciphered);
    return PwdOwedStore::writeStore(path, driveSerial, enciphered, &seen, error);
}

// Sees to a refused save in a fixed order: name the change, record the reason, start the retry
// timer, keep a copy, then queue the message. The reason must be set before the copy is made,
// because owedStore() writes saveError into it.
void PwdManagerDialog::saveRefused(int error)
{
    // A save without a change of its own (a refill) still owes the store.
    if (unsavedChanges.isEmpty())
        unsavedChanges << tr("The latest changes to your passwords");
    saveError = error;
    if (!retryTimer) {
        retryTimer = new QTimer(this);
        retryTimer->setInterval(ZORFileWatcher::RetryMs);
        connect(retryTimer, &QTimer::timeout, this, &PwdManagerDialog::retryOwedSave);
    }
    if (!retryTimer->isActive())
        retryTimer->start();
    // The word for the next login, before anything else can happen.
    keepForNextLogin();
    // Told once for each reason; and not while the lock closes the window:
    // the main window tells after the next login.
    if (toldSaveError == error || refusalQueued || closedForLock)
        return;
    // Holds until tellRefusal() runs, so several refusals in a row lead to one queued message.
    refusalQueued = true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "refused save of" << unsavedChanges.size() << "password changes to be told, error" << error;
    QTimer::singleShot(0, this, &PwdManagerDialog::tellRefusal);
}

void PwdManagerDialog::tellRefusal()
{
    // Shown once the running command has finished (its own boxes first),
    // not in its middle.
    if (commandsRunning > 0 && !closedForLock) {
        QTimer::singleShot(100, this, &PwdManagerDialog::tellRefusal);
        return;
    }
    refusalQueued = false;
    // Looked at anew because time has passed since the message was queued: a retry may have saved
    // the changes, or the lock may have closed the window.
    if (!owesSave() || closedForLock || toldSaveError == saveError)
        return;
    // Set before the box opens, so a refusal for the same reason queues no second message. A new
    // reason, say a full drive that becomes write-protected, is told again, and a save that goes
    // through sets it back to -1.
    toldSaveError = saveError;
    showMessage(QMessageBox::Warning, windowTitle(),
                refusalText(unsavedChanges, saveError,
                            tr("They stay in this window, and their save is tried again every few seconds. "
                               "Closing the window before they are saved asks you first.")),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    emit user_action();
}

// Clears everything a refusal left behind: the names, the reason, the timer and the window's own
// kept copy. The names that came with an adopted store are in keptChanges, and for them the user
// is told that they are now saved.
void PwdManagerDialog::saveTaken()
{
    if (owesSave())
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "refused password changes saved:" << unsavedChanges.size();
    unsavedChanges.clear();
    saveError = 0;
    toldSaveError = -1;
    if (retryTimer)
        retryTimer->stop();
    // Gone on disk before the word below.
    dropOwnKept();
    if (!keptChanges.isEmpty() && !keptSavedQueued && !closedForLock) {
        keptSavedQueued = true;
        QTimer::singleShot(0, this, &PwdManagerDialog::tellKeptSaved);
    }
}

// Touches the kept file only if it stands for this window's store. keptIsOwn stays set when the
// removal fails, so the next save that goes through tries the removal again.
void PwdManagerDialog::dropOwnKept()
{
    if (!keptIsOwn)
        return;
    if (PwdOwedStore::dropKept(keptFolder, driveSerial)) {
        keptIsOwn = false;
        keptState.clear();
    }
}

void PwdManagerDialog::tellKeptSaved()
{
    // After the running command and its own boxes.
    if (commandsRunning > 0 && !closedForLock) {
        QTimer::singleShot(100, this, &PwdManagerDialog::tellKeptSaved);
        return;
    }
    keptSavedQueued = false;
    // If a later save was refused while this message waited, nothing is claimed as saved:
    // keptChanges stays filled, and the next saveTaken() queues the message again.
    if (keptChanges.isEmpty() || closedForLock || owesSave())
        return;
    QString list;
    for (const QString &change : qAsConst(keptChanges))
        list += QStringLiteral("\n- ") + change;
    // Emptied before the box opens, since its event loop may bring another save, which would queue
    // the same news twice.
    keptChanges.clear();
    showMessage(QMessageBox::Information, windowTitle(),
                tr("Password changes the drive refused earlier are now saved on the drive:%1").arg(list),
                {QCoreApplication::translate("MainWindowClass", "OK")});
    emit user_action();
}

// Writes the store as it is now and not as it was when refused, so changes made since then go
// along. The timer is stopped by saveTaken(), not here.
void PwdManagerDialog::retryOwedSave()
{
    // Its own step: not inside a command, a question or long work; the
    // timer comes again.
    if (!owesSave() || !pwkey || closedForLock || commandsRunning > 0 || LongWork::running() ||
        QApplication::activeModalWidget())
        return;
    // The writer writes only onto the drive the store was read from.
    save(file, pwkey);
}

// Packs the unsaved store for keeping off the drive: the enciphered bytes, the sealed names of the
// changes, and the facts a later login needs to judge them. The result is empty if nothing is
// owed, the store was not read whole, the key is gone or enciphering fails, so callers test
// isEmpty(). Bytes passed in are used as they are; writeStore() does that to keep exactly what it
// is about to write.
PwdOwedStore PwdManagerDialog::owedStore(const QString &serial, const QByteArray &enciphered) const
{
    PwdOwedStore store;
    if (!owesSave() || !database || !loaded || !pwkey)
        return store;
    try {
        if (enciphered.isEmpty()) {
            QByteArray plain = database->toBytes();
            WipedBytes wipe(plain);
            store.enciphered = FileCipher::encryptBytes512(plain, pwkey);
        } else {
            store.enciphered = enciphered;
        }
        store.sealedChanges = PwdOwedStore::sealChanges(unsavedChanges, pwkey);
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "refused password changes cannot be kept:" << e.message() << unsavedChanges.size();
        return PwdOwedStore();
    }
    store.serial = serial;
    store.path = file;
    store.changeCount = unsavedChanges.size();
    store.seen = seen;
    store.error = saveError;
    store.toldError = toldSaveError;
    // Signed last, when all the fields above have their final values.
    store.sign(pwkey);
    return store;
}

// Writes the owed store to the kept folder, or leaves the file there if it already says the same.
// Returns whether a copy stands.
bool PwdManagerDialog::keepForNextLogin(const QByteArray &enciphered)
{
    const PwdOwedStore store = owedStore(driveSerial, enciphered);
    // The retry refused again with nothing new: the kept copy stands.
    const QByteArray state =
        QCryptographicHash::hash(store.enciphered + store.sealedChanges + store.seen + QByteArray::number(store.error),
                                 QCryptographicHash::Sha256);
    // The state covers the store, the names, what was seen on the drive and the reason, so a
    // changed reason alone is enough for a new file. The file itself is looked for too, because a
    // remembered state proves nothing once the file is gone.
    if (!keptState.isEmpty() && state == keptState && PwdOwedStore::isKept(keptFolder, driveSerial))
        return true;
    const bool kept = store.keep(keptFolder);
    // Forgotten on failure, so the next refusal does not take the copy as done and tries to write
    // it again.
    keptState = kept ? state : QByteArray();
    // Stays true once it was true: if renewing the copy fails, an earlier file of this window may
    // still be there and has to be dropped after a save.
    keptIsOwn = keptIsOwn || kept;
    return kept;
}

// Hands the owed changes to the caller, which answers for them from then on: the window forgets
// their names and stops retrying. If the store cannot be packed, the window goes on owing them and
// an empty store is returned.
PwdOwedStore PwdManagerDialog::takeOwedStore(const QString &serial)
{
    PwdOwedStore store = owedStore(serial);
    if (store.isEmpty())
        return store;
    unsavedChanges.clear();
    if (retryTimer)
        retryTimer->stop();
    return store;
}

// Replaces the window's store with one kept across the lock. The kept bytes are deciphered and
// read into a second PwdDatabase first; if either step fails, false is returned and the store on
// show has not been touched.
bool PwdManagerDialog::adoptOwedStore(const PwdOwedStore &store)
{
    if (store.isEmpty() || !database || !pwkey)
        return false;
    QByteArray plain;
    QString error;
    try {
        plain = FileCipher::decryptBytes512(store.enciphered, pwkey);
    } catch (const ZORException &e) {
        error = e.message();
    }
    WipedBytes wipe(plain);
    auto *kept = new PwdDatabase;
    kept->setIcons(ListImage);
    bool read = false;
    if (error.isEmpty()) {
        try {
            read = kept->readFromBytes(plain, error);
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }
    }
    if (!read) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password database kept across the lock does not read:" << error;
        delete kept;
        return false;
    }
    // The rows and the id list refer to the old store, so they go before it is deleted; the new
    // rows come from showViews() below.
    ui->EntryView->clear();
    ui->EntryView->items.clear();
    ui->GroupView->clear();
    ui->GroupView->groupItems.clear();
    searchResults.clear();
    ui->GroupView->searchResultsShown = false;
    database->closeDatabase();
    delete database;
    database = kept;
    loaded = true;
    // Set before the refill, whose save either clears the names or reports them as refused again.
    // If the sealed names cannot be read back, general words stand in, so the store still counts
    // as owed.
    unsavedChanges = store.changes(pwkey);
    if (unsavedChanges.isEmpty())
        unsavedChanges << tr("The latest changes to your passwords");
    // Carried over, so a reason already told before the lock is not told a second time.
    toldSaveError = store.toldError;
    // The kept file stands for what the window now holds: its saves write
    // the kept change with them, and remove the file once one is taken.
    keptIsOwn = PwdOwedStore::isKept(keptFolder, driveSerial);
    keptChanges = unsavedChanges;
    // The refill saves: taken, or owed again with the drive's reason.
    showViews();
    // Still owed with no timer running means that the refill did not come through saveRefused().
    // It is called here with the reason the kept store brought, so the retries start in this case
    // too.
    if (owesSave() && (!retryTimer || !retryTimer->isActive()))
        saveRefused(store.error);
    return true;
}

// The last try before the program ends, without a box of its own: it returns the words to tell, or
// an empty list if nothing was owed or the save went through. A refused store is put aside when
// the key differs and kept for the next login otherwise; after that the window owes nothing.
QStringList PwdManagerDialog::settleAtEnding()
{
    if (!owesSave())
        return {};
    int error = 0;
    if (writeStore(file, pwkey, &error)) {
        saveTaken();
        return {};
    }
    if (error == PwdOwedStore::OtherKey) {
        const QString words = keepAsideRefused();
        // The path keepAsideRefused() has just appended. It moves to a list of its own, because
        // its words go to the caller and endingWordsRead() marks it later.
        endingAsidePaths << keptAsidePaths.takeLast();
        return {words};
    }
    saveError = error;
    const bool kept = keepForNextLogin();
    // Copied because the list is emptied below while its names are still needed for the text.
    const QStringList refused = unsavedChanges;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << refused.size() << "refused password changes at the end," << (kept ? "kept on this computer" : "lost")
        << "error" << error;
    unsavedChanges.clear();
    if (retryTimer)
        retryTimer->stop();
    return {refusalText(refused, error,
                        kept ? keptAtEndingText() : tr("These changes to your passwords could not be kept."))};
}

// Takes system error numbers and the writer's own codes in one switch, so a new code of
// PwdOwedStore must differ from the system numbers listed here. 0 is what writeStore() reports
// when enciphering failed.
QString PwdManagerDialog::refusalReason(int error)
{
    switch (error) {
    case 0:
        return tr("The drive refused the write.");
    case ENOSPC:
    case EDQUOT:
        return tr("The drive is full.");
    case EROFS:
    case EACCES:
    case EPERM:
        return tr("The drive is write-protected.");
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
        return tr("The drive is gone or cannot be reached.");
    case PwdOwedStore::StoreUnreadable:
        return tr("The passwords on the drive could not be read at this moment, so nothing was written over them.");
    case PwdOwedStore::OtherDrive:
        return tr("The drive now in its place is not the one these passwords were read from, or its passwords "
                  "were changed elsewhere since: nothing was written over them.");
    case PwdOwedStore::OtherKey:
    case PwdOwedStore::KeyNotHeld:
        return tr("The drive's key is not the one these passwords were read with, or it could not be checked: the "
                  "drive may have been set up again, or another drive's backup restored onto it. Nothing was "
                  "written to the drive.");
    default:
        return tr("The drive refused the write: %1").arg(qt_error_string(error));
    }
}

QString PwdManagerDialog::refusalText(const QStringList &changes, int error, const QString &next)
{
    QString list;
    for (const QString &change : changes)
        list += QStringLiteral("\n- ") + change;
    // The list holds the user's titles. It goes in through one arg() call and the rest is joined
    // with +, so a title containing %1 is shown as typed and does not swallow the next argument.
    // Two changes A and B give two lines, "- A" and "- B".
    return tr("The password manager could not save these changes on the drive:%1").arg(list) + QStringLiteral("\n\n") +
           refusalReason(error) + QStringLiteral("\n\n") + next;
}

QString PwdManagerDialog::keptAtEndingText()
{
    return tr("They are kept on this computer, enciphered, and saved on the drive at its next login.");
}

QString PwdManagerDialog::keptAsideText()
{
    return tr("They are kept aside on this computer, enciphered, and not tried again.");
}

void PwdManagerDialog::stopTimeOut()
{
    emit stopTimeOut_action();
}

// Leaves the window open but without a store. database is null from here on, and save() and the
// commands that change the store test for that, in part once more after a box or editor has run.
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

// OPENSSL_cleanse() is used because a plain memset() right before the memory is freed may be
// dropped by the compiler. The null pointer afterwards makes a second call harmless and makes
// save() refuse.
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

void PwdManagerDialog::reject()
{
    // Refused changes are saved or asked about first.
    if (close())
        QDialog::reject();
}

// Decides whether the window may go while changes are owed. One more write is tried first, and the
// user is asked only if that fails too. With another key on the drive there is nothing to choose:
// the changes go aside and the close goes on.
void PwdManagerDialog::closeEvent(QCloseEvent *event)
{
    // Changes the drive refused are saved, or named and dropped knowingly; the
    // lock keeps them past the window (takeOwedStore), and a signal's quit,
    // which asks nothing, leaves them to the main window's ending.
    if (owesSave() && !closedForLock && !AppExit::quitRequested()) {
        int error = 0;
        if (writeStore(file, pwkey, &error)) {
            saveTaken();
        } else if (error == PwdOwedStore::OtherKey) {
            const QString words = keepAsideRefused();
            const QString aside = keptAsidePaths.takeLast();
            if (showMessage(QMessageBox::Warning, windowTitle(), words,
                            {QCoreApplication::translate("MainWindowClass", "OK")}) >= 0 &&
                !aside.isEmpty())
                PwdOwedStore::markTold(aside);
        } else {
            saveError = error;
            const int answer = showMessage(
                QMessageBox::Warning, windowTitle(),
                refusalText(unsavedChanges, error,
                            tr("Keep the window open to have their save tried again, or close it and drop them.")),
                {tr("Keep Window Open"), tr("Drop Changes")}, 0);
            // Only "Drop Changes" gives 1. A box that ended without a button counts as keeping the
            // window open, unless the lock came meanwhile: then the window closes and the names
            // stay in unsavedChanges for takeOwedStore().
            if (answer != 1 && !closedForLock) {
                event->ignore();
                return;
            }
            if (answer == 1) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << unsavedChanges.size() << "refused password changes dropped by the user";
                unsavedChanges.clear();
                keptChanges.clear();
                if (retryTimer)
                    retryTimer->stop();
                // The kept copy goes as well; left in place, it would bring the dropped changes
                // back at the next login.
                dropOwnKept();
            }
        }
    }
    emit closing();
    // A closed window saves nothing more: it holds the count no longer.
    unsavedHold.reset();
    // Accepted directly and not passed on to QDialog::closeEvent(), which calls reject() and would
    // so lead back into close().
    event->accept();
}

void PwdManagerDialog::changeEvent(QEvent *event)
{
    // The texts stay in the language the window was opened in.
    QWidget::changeEvent(event);
}

// Runs when a drop in the group tree has changed the store. It names the change but does not write
// it; the write comes with OnStartTimeout(), after the tree has been rebuilt.
void PwdManagerDialog::OnModified()
{
    // A change not yet saved holds the idle count until the save after it.
    if (!unsavedHold)
        unsavedHold = std::make_unique<IdlePause>();
    emit stopTimeOut_action();
    setStateModified(true);
    noteChange(tr("The groups and accounts moved"));
}

// Reached after each rebuild of the group tree, which makes PwdGroupView::updateItems() a save as
// well. The idle hold is given up even if the save was refused, since the retry timer then looks
// after the change.
void PwdManagerDialog::OnStartTimeout()
{
    save(file, pwkey);
    unsavedHold.reset();
    emit user_action();
}

void PwdManagerDialog::on_progressDialog_canceled()
{
    emit user_action();
}

// Selection states and the detail pane.

void PwdManagerDialog::setStateGroupSelected(SelectionState state)
{
    const CommandHold hold(this);
    // Kept because setStateEntrySelected() chooses the account commands by the kind of group row
    // that is selected.
    groupState = state;
    auto set = [](std::initializer_list<QAction *> actions, bool on) {
        for (QAction *action : actions)
            action->setEnabled(on);
    };
    switch (state) {
    case SelNone: {
        set({ui->actionAddGroup}, true);
        set({ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAddEntry, ui->actionAdvanceSearch}, false);
        const bool anyGroup = database && database->numGroups() > 0;
        set({ui->actionExportCSV, ui->actionExportPlainTextCSV}, anyGroup);
        break;
    }
    case SelSingle:
        set({ui->actionAddGroup, ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAddEntry,
             ui->actionAdvanceSearch, ui->actionExportCSV, ui->actionExportPlainTextCSV},
            true);
        break;
    // The search row stands for no group, so there is nothing to rename, delete or add to;
    // searching and exporting still make sense.
    case SelSearchResults:
        set({ui->actionAddGroup, ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAddEntry}, false);
        set({ui->actionAdvanceSearch, ui->actionExportCSV, ui->actionExportPlainTextCSV}, true);
        break;
    default:
        break;
    }
}

void PwdManagerDialog::setStateEntrySelected(SelectionState state)
{
    // A state that is neither none, one nor several accounts changes nothing at all.
    if (state != SelNone && state != SelSingle && state != SelMultiple)
        return;
    if (groupState != SelNone && groupState != SelSingle && groupState != SelSearchResults)
        return;
    QAction *add = ui->actionAddEntry;
    QAction *edit = ui->actionEditEntry;
    QAction *remove = ui->actionDeleteEntry;
    QAction *copy = ui->actionCopyPasswordToClipboard;
    remove->setText(state == SelMultiple ? tr("Delete Accounts") : tr("Delete Account"));
    remove->setEnabled(state != SelNone);
    // Turned off by each call that gets this far, even one for an empty selection.
    // OnGroupSelectionChanged() therefore clears the account selection first and sets the group
    // state afterwards, which turns it on again.
    ui->actionDeleteGroup->setEnabled(false);
    switch (groupState) {
    case SelSingle:
        add->setEnabled(true);
        edit->setEnabled(state != SelNone);
        copy->setEnabled(state == SelSingle);
        break;
    case SelSearchResults:
        if (state == SelNone) {
            add->setEnabled(false);
            edit->setEnabled(false);
            copy->setEnabled(false);
        } else if (state == SelSingle) {
            edit->setEnabled(true);
            copy->setEnabled(true);
        } else {
            edit->setEnabled(false);
        }
        break;
    default:
        add->setEnabled(false);
        edit->setEnabled(state != SelNone);
        copy->setEnabled(state == SelSingle);
        break;
    }
}

// Rebuilds the detail pane from the selected account. With no account or several selected it is
// blank, so it never shows values of an account that is no longer the single choice.
void PwdManagerDialog::updateDetailView()
{
    const QList<QTreeWidgetItem *> selected = ui->EntryView->selectedItems();
    if (selected.size() != 1 || !static_cast<EntryViewItem *>(selected.first())->entry) {
        ui->DetailView->setPlainText(QString());
        return;
    }
    const CListEntry *entry = static_cast<EntryViewItem *>(selected.first())->entry;
    // Every value is the user's or an imported file's text: shown as typed,
    // never read as markup.
    auto plain = [](const QString &text) { return text.toHtmlEscaped(); };

    QString groupTitle;
    // The group may not be found; an index outside 0 to numGroups() - 1 leaves the title empty.
    const int index = database->getGroupIndex(entry->groupId);
    if (index >= 0 && index < database->numGroups())
        groupTitle = database->group(index)->title;
    const bool hasUser = !entry->userName.isEmpty();
    // The four values go in through one arg() call, which fills all places in a single pass: a
    // title that contains %3 is shown as it is. Chained calls would replace it with the next
    // value.
    QString html = tr("<p><B>Group: </B>%1</p><B>Title: </B>%2<p><B>%3 </B>%4</p>")
                       .arg(plain(groupTitle), plain(entry->title), hasUser ? QStringLiteral("User Name:") : QString(),
                            hasUser ? plain(entry->userName) : QString());
    // arg() fills the places in rising order of their numbers, so %8 takes the label and %9 the
    // password.
    if (!hidePasswords)
        html += QStringLiteral("<p><B>%8 </B>%9</p>").arg(QStringLiteral("Password:"), plain(entry->password));
    // A single-quoted attribute is taken as it stands (entities stay
    // undecoded), so the address goes in raw; only a quote would end it.
    QString href = entry->url;
    href.replace(QLatin1Char('\''), QStringLiteral("%27"));
    // Joined with + because an address is full of percent signs: in "a%20b", arg() would take %20
    // for a place to fill.
    html += QStringLiteral("<p><B>URL: </B><a href='") + href + QStringLiteral("'>") + plain(entry->url) +
            QStringLiteral("</a></p>");
    // Each line of the comment becomes a paragraph of its own, as a bare line break would show as
    // a space in HTML. An empty line gives an empty paragraph.
    QString paragraphs;
    if (!entry->comment.isEmpty())
        for (const QString &part : entry->comment.split(QLatin1Char('\n')))
            paragraphs += QStringLiteral("<p>") + plain(part) + QStringLiteral("</p>");
    const QString label = entry->comment.isEmpty() ? QString() : QStringLiteral("Comment:");
    html += (hidePasswords ? QStringLiteral("<p> <B>%1 </B>%2 </p>") : QStringLiteral("<p><B>%1 </B>%2</p>"))
                .arg(label, paragraphs);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    html += QStringLiteral("<table><tr><td><B>Creation: </B></td><td>%1</td></tr><tr><td><B>Last Change: "
                           "</B></td><td>%2</td></tr><tr><td><B>Last Accessed: </B></td><td>%3</td></tr></table>")
                .arg(FormMirror::ownOrder(entry->creation.toString(Qt::DefaultLocaleShortDate)),
                     FormMirror::ownOrder(entry->lastMod.toString(Qt::DefaultLocaleShortDate)),
                     FormMirror::ownOrder(entry->lastAccess.toString(Qt::DefaultLocaleShortDate)));
    QT_WARNING_POP
    ui->DetailView->setHtml(html);
}

void PwdManagerDialog::OnGroupSelectionChanged()
{
    const CommandHold hold(this);
    PwdEntryView *entries = ui->EntryView;
    // The selection is fetched anew in each round, because each deselection emits
    // itemSelectionChanged and runs OnEntrySelectionChanged(). This has to be finished before the
    // group state is set below; the other way round Delete Group would end up disabled.
    while (!entries->selectedItems().isEmpty())
        entries->selectedItems().first()->setSelected(false);
    const QList<QTreeWidgetItem *> groups = ui->GroupView->selectedItems();
    if (groups.isEmpty())
        setStateGroupSelected(SelNone);
    else if (groups.size() == 1)
        setStateGroupSelected(ui->GroupView->isSearchResultGroup(groups.first()) ? SelSearchResults : SelSingle);
}

// Fills the account list for the new current row: the found accounts for the search row, a group's
// accounts otherwise. A null current row, as after clearing the tree, leaves the list as it is.
void PwdManagerDialog::OnCurrentGroupChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    const CommandHold hold(this);
    if (current) {
        if (ui->GroupView->isSearchResultGroup(current)) {
            ui->EntryView->showSearchResults(searchResults, hidePasswords);
        } else if (CListGroup *group = static_cast<GroupViewItem *>(current)->group) {
            ui->EntryView->updateItems(group->id, hidePasswords);
        }
    }
}

void PwdManagerDialog::OnEntrySelectionChanged()
{
    const CommandHold hold(this);
    updateDetailView();
    const int count = ui->EntryView->selectedItems().size();
    setStateEntrySelected(count == 0 ? SelNone : count == 1 ? SelSingle : SelMultiple);
}

void PwdManagerDialog::OnHidePassword()
{
    const CommandHold hold(this);
    hidePasswords = !hidePasswords;
    // The action's caption and icon tell what the next click will do, not the present state: while
    // passwords are hidden it reads "Unhide Password".
    if (hidePasswords) {
        ui->actionHidePassword->setText(QStringLiteral("Unhide Password"));
        ui->actionHidePassword->setIcon(QIcon(QStringLiteral(":/res/unhidepwd.png")));
    } else {
        ui->actionHidePassword->setText(QStringLiteral("Hide Password"));
        ui->actionHidePassword->setIcon(QIcon(QStringLiteral(":/res/hidepwd.png")));
    }
    ui->EntryView->refreshItems(hidePasswords);
    updateDetailView();
}

void PwdManagerDialog::OnViewShowEntryDetails(bool)
{
    ui->DetailView->setVisible(true);
}

// Group commands.

CListGroup *PwdManagerDialog::selectedGroup() const
{
    // Null can mean that no row is selected or that the selected row has no group, as with the
    // search row. OnNewGroup() has to tell the two apart, since the first means a top-level group
    // and the second means nothing to do.
    const QList<QTreeWidgetItem *> rows = ui->GroupView->selectedItems();
    return rows.isEmpty() ? nullptr : static_cast<GroupViewItem *>(rows.first())->group;
}

// Compares without regard to case. Without a parent only top-level groups count, whatever anyDepth
// says; with one, its direct children count, or its whole sub-tree if anyDepth is set.
bool PwdManagerDialog::groupNameTaken(const QString &name, CListGroup *parent, bool anyDepth) const
{
    const QString wanted = name.toLower();
    const int count = database->numGroups();
    if (!parent) {
        for (int i = 0; i < count; ++i) {
            const CListGroup *group = database->group(i);
            if (group->level == 0 && group->title.toLower() == wanted)
                return true;
        }
        return false;
    }
    const int start = database->getGroupIndex(parent);
    // Relies on the store's pre-order, where a sub-tree directly follows its root. For a parent of
    // level 1 at index 4, followed by levels 2, 3, 2, 1, the loop visits 5, 6 and 7 and stops at
    // 8. Index 6 is compared only with anyDepth.
    for (int i = start + 1; i < count; ++i) {
        const CListGroup *group = database->group(i);
        if (group->level <= parent->level)
            break;
        if ((anyDepth || group->level == parent->level + 1) && group->title.toLower() == wanted)
            return true;
    }
    return false;
}

// Takes the group's index in the store, which is also its place in groupItems after a rebuild. An
// index out of range is ignored. Making the row current also fills the account list, through
// OnCurrentGroupChanged().
void PwdManagerDialog::selectGroupRow(int position)
{
    PwdGroupView *groups = ui->GroupView;
    if (position < 0 || position >= groups->groupItems.size())
        return;
    // Selected where it is: a row inside a collapsed group stays hidden.
    const bool autoScroll = groups->hasAutoScroll();
    groups->setAutoScroll(false);
    groups->setCurrentItem(groups->groupItems.at(position));
    groups->setAutoScroll(autoScroll);
}

void PwdManagerDialog::warn(const QString &text)
{
    showMessage(QMessageBox::Warning, windowTitle(), text, {QCoreApplication::translate("MainWindowClass", "OK")});
}

void PwdManagerDialog::OnNewGroup()
{
    const CommandHold hold(this);
    if (!database)
        return;
    CListGroup *parent = selectedGroup();
    if (!ui->GroupView->selectedItems().isEmpty() && !parent) {
        // The "Search Results" row is no group to add to.
        return;
    }
    // The group is in the store before the editor opens, so each way out before it gets its name
    // has to delete it again; a new early return needs the same.
    CListGroup *group = database->addGroup(parent);
    const int position = database->getGroupIndex(group);

    EditGroupDialog editor(database, this, true);
    if (editor.exec() != QDialog::Accepted) {
        database->deleteGroup(group);
        return;
    }
    const QString name = editor.groupTitle.trimmed();
    if (name.isEmpty()) {
        warn(tr("The Group name cannot be empty."));
        database->deleteGroup(group);
        return;
    }
    // Checked before the title is set, or the group would find itself. Only brothers and sisters
    // count here: the same name may exist deeper in the tree.
    if (groupNameTaken(name, parent, false)) {
        database->deleteGroup(group);
        warn(tr("A Group with this name already exists. Please choose another name."));
        return;
    }
    group->title = name;
    group->image = quint32(editor.imageIndex);
    setStateModified(true);
    // Must come before updateItems(), which already saves through OnStartTimeout() and takes this
    // name along.
    noteChange(tr("The new group \"%1\"").arg(FormMirror::ownOrder(name)));
    ui->GroupView->updateItems();
    selectGroupRow(position);
    save(file, pwkey);
    ui->EntryView->setFocus(Qt::OtherFocusReason);
    // A new group has no accounts yet, so an empty list is its right content.
    ui->EntryView->clear();
    ui->EntryView->items.clear();
}

void PwdManagerDialog::OnEditGroup()
{
    const CommandHold hold(this);
    CListGroup *group = database ? selectedGroup() : nullptr;
    if (!group)
        return;
    // Still right after the rebuild below, because a new title or icon does not move the group
    // within the store.
    const int position = database->getGroupIndex(group);
    QTreeWidgetItem *parentRow = ui->GroupView->selectedItems().first()->parent();
    CListGroup *parent = parentRow ? static_cast<GroupViewItem *>(parentRow)->group : nullptr;

    EditGroupDialog editor(database, this, true);
    editor.groupTitle = group->title;
    editor.imageIndex = int(group->image);
    if (editor.exec() != QDialog::Accepted)
        return;
    const QString name = editor.groupTitle.trimmed();
    if (name.isEmpty()) {
        warn(tr("The Group name cannot be empty."));
        return;
    }
    // The name is looked up only if it differs by more than case. From "Mail" to "MAIL" the search
    // would find the group itself and refuse the change.
    if (name.toLower() != group->title.toLower()) {
        setStateModified(true);
        // Searches the parent's whole sub-tree, which is stricter than for a new group; at the top
        // level only the top-level groups count.
        if (groupNameTaken(name, parent, true)) {
            warn(tr("A Group with this name already exists. Please choose another name."));
            return;
        }
        group->title = name;
    } else if (editor.groupTitle != group->title) {
        group->title = name;
    }
    // Also reached when just the icon changed; the change is noted and saved in that case too.
    group->image = quint32(editor.imageIndex);
    noteChange(tr("The changes to the group \"%1\"").arg(FormMirror::ownOrder(group->title)));
    ui->GroupView->updateItems();
    save(file, pwkey);
    selectGroupRow(position);
    ui->EntryView->setFocus(Qt::OtherFocusReason);
    ui->EntryView->updateItems(group->id, hidePasswords);
}

// Deletes the group with its sub-groups and their accounts, and takes those accounts out of the
// search results. What is needed from the records, their ids and the title, is read before
// deleteGroup().
void PwdManagerDialog::OnDeleteGroup()
{
    const CommandHold hold(this);
    CListGroup *group = database ? selectedGroup() : nullptr;
    if (!group)
        return;
    const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                   QStringLiteral("Deleting this group will also delete any existing sub groups and "
                                                  "accounts in it. \n Are you really sure that you want to continue?"),
                                   {QCoreApplication::translate("MainWindowClass", " Yes "),
                                    QCoreApplication::translate("MainWindowClass", " No ")},
                                   1);
    // The box may have run into the lock or the window's close; Enter keeps the group.
    if (answer != 0 || !database || database->getGroupIndex(group) >= database->numGroups())
        return;
    // Ids of the accounts that go: a later account may get one of them again.
    QSet<quint32> groupIds;
    groupIds.insert(group->id);
    for (unsigned int id : database->getListChildId(group))
        groupIds.insert(id);
    QSet<quint32> gone;
    for (int i = 0; i < database->numEntries(); ++i)
        if (groupIds.contains(database->entry(i)->groupId))
            gone.insert(database->entry(i)->id);
    searchResults.erase(
        std::remove_if(searchResults.begin(), searchResults.end(), [&](quint32 id) { return gone.contains(id); }),
        searchResults.end());

    // Read here because the group's title is gone after deleteGroup(), and noted before the
    // rebuild of the tree, which already saves.
    noteChange(tr("The deletion of the group \"%1\"").arg(FormMirror::ownOrder(group->title)));
    // No row may point at a record that is about to go.
    ui->EntryView->clear();
    ui->EntryView->items.clear();
    database->deleteGroup(group);
    ui->GroupView->updateItems();
    ui->EntryView->updateItems();
    setStateModified(true);
    save(file, pwkey);
    emit updateCopyPwd();
}

void PwdManagerDialog::OnGroupDoubleClicked()
{
    OnEditGroup();
}

// Remembers the state in the group, so that a rebuild of the rows can start from it. No save is
// started for this alone. A row without a group, such as the search row, is skipped.
void PwdManagerDialog::OnItemExpanded(QTreeWidgetItem *item)
{
    if (CListGroup *group = item ? static_cast<GroupViewItem *>(item)->group : nullptr)
        group->expanded = true;
}

void PwdManagerDialog::OnItemCollaped(QTreeWidgetItem *item)
{
    if (CListGroup *group = item ? static_cast<GroupViewItem *>(item)->group : nullptr)
        group->expanded = false;
}

// Account commands.

PwdManagerDialog::EntryEditor &PwdManagerDialog::entryEditorSeam()
{
    // Lives inside the function, so it is made at first use; returning a reference lets
    // setEntryEditor() and runEntryEditor() work on the same object. It is shared by all windows
    // of the program.
    static EntryEditor editor;
    return editor;
}

void PwdManagerDialog::setEntryEditor(EntryEditor editor)
{
    entryEditorSeam() = std::move(editor);
}

PwdManagerDialog::ProgressStepHook &PwdManagerDialog::progressStepSeam()
{
    static ProgressStepHook hook;
    return hook;
}

void PwdManagerDialog::setProgressStepHook(ProgressStepHook hook)
{
    progressStepSeam() = std::move(hook);
}

// Lets the user edit the account in place and returns a number the callers act on: 0 is a cancel,
// 1 means changed and 2, when editing, moved to another group. An editor set with setEntryEditor()
// takes the dialog's place and has to return the same numbers; setting an empty one brings the
// dialog back.
int PwdManagerDialog::runEntryEditor(CListEntry *entry, const QString &title)
{
    if (const EntryEditor &editor = entryEditorSeam())
        return editor(this, entry, title);
    EditEntryDlg editor(database, entry, this, true);
    editor.setWindowTitle(title);
    editor.configFolder = systemPath;
    return editor.exec();
}

void PwdManagerDialog::OnNewEntry()
{
    const CommandHold hold(this);
    CListGroup *group = database ? selectedGroup() : nullptr;
    if (!group)
        return;
    // Remembered apart from entry.groupId, which the editor may change. The name is then checked
    // in the group chosen there, while the list goes on showing the group it was opened from.
    const quint32 shownGroup = group->id;
    // A local record: unlike a new group, the account enters the store only with addEntry() below,
    // so a cancel or a taken name has nothing to undo.
    CListEntry entry;
    entry.groupId = shownGroup;
    const int result = runEntryEditor(&entry, QStringLiteral("Create Account"));
    // The editor may have run its own event loop, during which the store can be closed, hence the
    // second look at database.
    if (result == 0 || !database)
        return;
    const QString title = entry.title.trimmed().toLower();
    for (int i = 0; i < database->numEntries(); ++i) {
        const CListEntry *other = database->entry(i);
        if (other->groupId == entry.groupId && other->title.toLower() == title) {
            warn(tr("An account with this name already exists. Please choose another name."));
            return;
        }
    }
    database->addEntry(&entry);
    setStateModified(true);
    noteChange(tr("The new account \"%1\"").arg(FormMirror::ownOrder(entry.title)));
    ui->EntryView->updateItems(shownGroup, hidePasswords);
    updateDetailView();
    save(file, pwkey);
    emit updateCopyPwd();
}

void PwdManagerDialog::OnEditEntry()
{
    const CommandHold hold(this);
    const QList<QTreeWidgetItem *> rows = ui->EntryView->selectedItems();
    if (!rows.isEmpty())
        if (CListEntry *entry = static_cast<EntryViewItem *>(rows.first())->entry)
            editEntry(entry);
}

// Acts on the editor's result: 1 redraws the rows in place, 2 means the account changed its group,
// and with any other number nothing is noted or saved.
void PwdManagerDialog::editEntry(CListEntry *entry)
{
    const int result = runEntryEditor(entry, QStringLiteral("Edit Account"));
    if (result == 1 || result == 2)
        noteChange(tr("The changes to the account \"%1\"").arg(FormMirror::ownOrder(entry->title)));
    if (result == 1) {
        ui->EntryView->refreshItems(hidePasswords);
        updateDetailView();
        setStateModified(true);
        save(file, pwkey);
        emit updateCopyPwd();
    } else if (result == 2) {
        // Moved to another group: search results stay on show, with the
        // account now in its new group; a group's list loses it.
        if (ui->EntryView->searchMode) {
            ui->EntryView->showSearchResults(searchResults, hidePasswords);
            updateDetailView();
        } else {
            emit entryChanged();
        }
        setStateModified(true);
        save(file, pwkey);
        emit updateCopyPwd();
    }
}

// Deletes the selected accounts after a question whose preset answer is No. The selection is read
// after the question, so it is the one in force when the user answered.
void PwdManagerDialog::OnDeleteEntry()
{
    const CommandHold hold(this);
    const int answer = showMessage(QMessageBox::Question, windowTitle(),
                                   QStringLiteral("Do you really want to delete these accounts?"),
                                   {QCoreApplication::translate("MainWindowClass", " Yes "),
                                    QCoreApplication::translate("MainWindowClass", " No ")},
                                   1);
    if (answer != 0 || !database)
        return;
    // Collected as records, since clearing the list below deletes the rows and the selection with
    // them. The ids are gathered as well, because the records cannot be asked once they are
    // deleted.
    QList<CListEntry *> doomed;
    for (QTreeWidgetItem *row : ui->EntryView->selectedItems())
        if (CListEntry *entry = static_cast<EntryViewItem *>(row)->entry)
            doomed << entry;
    QSet<quint32> gone;
    for (CListEntry *entry : qAsConst(doomed))
        gone.insert(entry->id);
    if (doomed.size() == 1)
        noteChange(tr("The deletion of the account \"%1\"").arg(FormMirror::ownOrder(doomed.first()->title)));
    else if (!doomed.isEmpty())
        noteChange(tr("The deletion of %n accounts", nullptr, int(doomed.size())));
    // No row may point at a record that is about to go.
    ui->EntryView->clear();
    ui->EntryView->items.clear();
    for (CListEntry *entry : qAsConst(doomed)) {
        // deleteEntry() is given a copy, which stays valid while the record it describes is being
        // removed from the store.
        CListEntry copy = *entry;
        database->deleteEntry(&copy);
    }
    searchResults.erase(
        std::remove_if(searchResults.begin(), searchResults.end(), [&](quint32 id) { return gone.contains(id); }),
        searchResults.end());

    // The list is refilled by what the tree has selected: nothing, the search row or a group.
    // Search results come from the id list, which has just lost the deleted accounts.
    const QList<QTreeWidgetItem *> groups = ui->GroupView->selectedItems();
    if (groups.isEmpty())
        ui->EntryView->updateItems();
    else if (ui->GroupView->isSearchResultGroup(groups.first()))
        ui->EntryView->showSearchResults(searchResults, hidePasswords);
    else if (CListGroup *group = static_cast<GroupViewItem *>(groups.first())->group)
        ui->EntryView->updateItems(group->id, hidePasswords);
    setStateModified(true);
    save(file, pwkey);
    emit updateCopyPwd();
}

// Activating an account opens its address and not the editor. A row without an account does
// nothing; which addresses may be opened is decided in openAccountUrl().
void PwdManagerDialog::OnEntryItemDoubleClicked(QTreeWidgetItem *item)
{
    const CommandHold hold(this);
    if (CListEntry *entry = item ? static_cast<EntryViewItem *>(item)->entry : nullptr)
        openAccountUrl(entry->url, entry);
}
