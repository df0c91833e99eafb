/*
 * Drives the password manager window against a store file in temporary folders, and then from the
 * main window after a login. Fixtures are made with fill() and writeStore(), and Folders opens a
 * window on them with a fresh copy of the key. Message boxes block their caller, so a ModalDriver
 * is told beforehand how to answer them. After a step the tests look at the window's store, at the
 * bytes on the drive and at the files left behind, since much of the contract is about when
 * something is written and when not.
 */
#include "CipherKeys.h"
#include "FileCipher.h"
#include "FileSizeLimit.h"
#include "GroupViewItem.h"
#include "LegacyPwdStream.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "PwdBrowserExport.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "WindowLook.h"
#include "ZORMessageBox.h"
#include "pwdprogressDialog.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

using Groups = QList<QPair<QString, int>>;

namespace
{
// A drive key: 64 bytes in 1..255.
QByteArray driveKey(int first = 1)
{
    // Taking the remainder by 255 and adding 1 keeps zero out, so the key also works as a
    // zero-terminated string. The bytes start 2, 75, 148, 221, 39; as 73 and 255 share no divisor,
    // the 64 bytes are all different.
    QByteArray key;
    for (int i = 0; i < 64; ++i)
        key.append(char((first + i * 73) % 255 + 1));
    return key;
}

char *keyCopy(const QByteArray &key)
{
    // The extra byte is for the closing zero, which QByteArray keeps behind its data. The array
    // comes from new[], so it has to be released with delete[].
    char *copy = new char[size_t(key.size()) + 1];
    std::memcpy(copy, key.constData(), size_t(key.size()) + 1);
    return copy;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker text, so that it is not mistaken for an empty
    // one when contents are compared before and after.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A store: groups by (title, level) in list order, accounts by (title, group position).
void fill(PwdDatabase &db, const QList<QPair<QString, int>> &groups, const QList<QPair<QString, int>> &accounts = {})
{
    QList<CListGroup *> made;
    for (const auto &g : groups) {
        CListGroup *parent = nullptr;
        // Looks back for the nearest earlier group one level up. With Mail 0, Work 1, Bank 1 both
        // later groups find Mail. A group of level 0 skips the loop and keeps a null parent.
        for (int i = made.size() - 1; i >= 0 && g.second > 0; --i)
            if (made[i]->level == g.second - 1) {
                parent = made[i];
                break;
            }
        CListGroup *group = db.addGroup(parent);
        group->title = g.first;
        made << group;
    }
    for (const auto &a : accounts) {
        CListEntry e;
        e.title = a.first;
        // The number is the position in the list passed in, taken from "made", not an index into
        // the store.
        e.groupId = made[a.second]->id;
        e.password = QStringLiteral("pw-") + a.first;
        db.addEntry(&e);
    }
}

void writeStore(PwdDatabase &db, const QString &path, const QByteArray &key)
{
    FileCipher::writeFile512(db.toBytes(), path, key.constData());
}

QStringList groupTitles(PwdDatabase *db)
{
    QStringList titles;
    // One dash per level goes before the title, so "-Work" is a subgroup and "Mail" a top group.
    for (int i = 0; i < db->numGroups(); ++i)
        titles << QString(db->group(i)->level, QLatin1Char('-')) + db->group(i)->title;
    return titles;
}

// The old stream form with per group its name, its count and that many
// accounts: title "<group><n>", a URL, a null user name, a non-ASCII password
// and an empty comment.
QByteArray legacyStream(const QString &tag, const QList<QPair<QString, qint32>> &groups)
{
    QList<LegacyPwd::Group> made;
    for (const auto &g : groups) {
        made.append({g.first, g.second, {}});
        // With a count of zero or less no account is added, but the count itself is still written
        // to the stream.
        for (qint32 i = 0; i < g.second; ++i)
            made.last().accounts.append({g.first + QString::number(i), QStringLiteral("https://x.example/"), QString(),
                                         QString::fromUtf8("pä§Ω"), QStringLiteral("")});
    }
    return LegacyPwd::stream(tag, made);
}

// A folder standing for the drive's "System Files", and the temporary folder.
struct Folders {
    // Both folders are removed with this object. Declared before the window in each test, it
    // outlives the window, which may still use the files while it closes.
    QTemporaryDir system;
    QTemporaryDir temp;
    QString database() const { return system.filePath(QStringLiteral("pwd.dat")); }
    std::unique_ptr<PwdManagerDialog> open(const QByteArray &key = driveKey()) const
    {
        // Each window gets its own copy of the key, so two windows on one file do not share it.
        return std::make_unique<PwdManagerDialog>(database(), keyCopy(key), temp.path());
    }
    QStringList leftovers() const
    {
        // Hidden files are listed as well, so a temporary file forgotten by a save shows up beside
        // "pwd.dat".
        return QDir(system.path()).entryList(QDir::Files | QDir::Hidden) +
               QDir(temp.path()).entryList(QDir::Files | QDir::Hidden);
    }
};
} // namespace

class TstPwdManager : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void icons();
    void favoriteGroup_data();
    void favoriteGroup();
    void showMessage();
    void relays();
    void saveAndReopen();
    void legacyDatabase();
    void badDatabase_data();
    void badDatabase();
    void failedSave();
    void browserExportText_data();
    void browserExportText();
    void browserExport();
    void command();
    void lock();
};

void TstPwdManager::form()
{
    Folders f;
    auto w = f.open();
    Ui_PwdManagerDialog *ui = w->ui;
    w->show();
    // The positions measured further down are settled only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->size(), QSize(700, 480));
    QCOMPARE(w->minimumSize(), QSize(700, 480));
    QCOMPARE(w->maximumSize(), QSize(800, 600));
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Vennox Veltrane\u2122 V2.0 - Password Manager"));
    // The tool buttons and menus look as on the main window.
    QCOMPARE(w->styleSheet(), QStringLiteral("QToolBar{background-image: url(:/res/top_bar.png);border: none; "
                                             "border-top-color:black; border-left-color: black}\n") +
                                  WindowLook::toolButtonRule() + QLatin1Char('\n') +
                                  WindowLook::menuFontRule(w->font()));

    struct Expected {
        QAction *action;
        const char *text;
        const char *icon;
    };
    const Expected actions[] = {
        {ui->actionAddGroup, "New Group", "group_add"},
        {ui->actionRenameGroup, "Rename Group", "group_edit"},
        {ui->actionDeleteGroup, "Delete Group", "group_remove"},
        {ui->actionAddEntry, "New Account", "user_add"},
        {ui->actionEditEntry, "Edit Account", "user_edit"},
        {ui->actionDeleteEntry, "Delete Account", "user_remove"},
        {ui->ViewShowEntryDetailsAction, "", nullptr},
        {ui->actionCopyPasswordToClipboard, "Copy Password", "copy_password"},
        {ui->actionAdvanceSearch, "Advanced Search", "search"},
        {ui->actionExportCSV, "Export Account(s) to CSV (Encrypted)", nullptr},
        {ui->actionExportPlainTextCSV, "Export Account(s) to CSV (Plain Text)", nullptr},
        {ui->actionImportCSV, "Import Account(s) from CSV", nullptr},
        {ui->actionImportLastPass, "Import Account(s) from LastPass", nullptr},
        {ui->actionImport1Password, "Import Account(s) from 1Password", nullptr},
        {ui->actionHidePassword, "Unhide Password", "unhidepwd"},
    };
    for (const Expected &e : actions) {
        QCOMPARE(e.action->text(), QString::fromLatin1(e.text));
        if (e.icon) {
            const QImage expected(QStringLiteral(":/res/%1.png").arg(QLatin1String(e.icon)));
            QVERIFY2(!expected.isNull(), e.icon);
            // Exactly one size must be offered, that of the picture itself.
            QCOMPARE(e.action->icon().availableSizes(), QList<QSize>{expected.size()});
            const QIcon resource(QStringLiteral(":/res/%1.png").arg(QLatin1String(e.icon)));
            // The expected picture is also taken through a QIcon, so that both sides have gone
            // through the same conversion.
            QCOMPARE(e.action->icon().pixmap(expected.size()).toImage(), resource.pixmap(expected.size()).toImage());
        } else {
            QVERIFY(e.action->icon().isNull());
        }
    }
    QCOMPARE(ui->actionDeleteGroup->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Backspace));
    QCOMPARE(ui->actionDeleteEntry->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Backspace));
    QVERIFY(ui->ViewShowEntryDetailsAction->isCheckable() && ui->actionHidePassword->isCheckable());
    // This action is not taken from the form's members but found by its object name, so the name
    // is part of what is checked.
    auto *close = w->findChild<QAction *>(QStringLiteral("actionclose"));
    QVERIFY(close);
    QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));

    // Left to right: New Group, New Account, the space, the logo at the right edge.
    auto buttonX = [&](QAction *a) { return ui->pwdToolbar->widgetForAction(a)->mapTo(w.get(), QPoint(0, 0)).x(); };
    auto *logo = ui->pwdToolbar->findChild<QLabel *>();
    QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());
    const int logoRight = logo->mapTo(w.get(), QPoint(logo->width(), 0)).x();
    QVERIFY(buttonX(ui->actionAddGroup) < buttonX(ui->actionAddEntry));
    // The 100 pixels from the button's left edge leave room for the button itself, so the logo has
    // to stand well apart from it.
    QVERIFY(buttonX(ui->actionAddEntry) + 100 < logo->mapTo(w.get(), QPoint(0, 0)).x());
    QVERIFY(logoRight >= w->width() - 12);
    const int groupX = buttonX(ui->actionAddGroup);
    const int entryX = buttonX(ui->actionAddEntry);
    w->resize(800, 480);
    // The layout follows a resize through events, so the check is repeated until it holds. The
    // extra width must go into the space alone: the buttons stay where they were and the logo
    // keeps its size.
    QTRY_VERIFY(logo->mapTo(w.get(), QPoint(logo->width(), 0)).x() >= 800 - 12);
    QCOMPARE(buttonX(ui->actionAddGroup), groupX);
    QCOMPARE(buttonX(ui->actionAddEntry), entryX);
    QCOMPARE(logo->size(), QSize(190, 37));
    // Each button shows its icon before its label, in the reading direction.
    for (QAction *a : {ui->actionAddGroup, ui->actionAddEntry})
        QCOMPARE(ui->pwdToolbar->widgetForAction(a)->layoutDirection(), Qt::LeftToRight);

    QCOMPARE(ui->GroupView->sizePolicy().horizontalStretch(), 30);
    QCOMPARE(ui->HSplitter->sizePolicy().horizontalStretch(), 70);
    QCOMPARE(ui->EntryView->sizePolicy().verticalStretch(), 70);
    QCOMPARE(ui->DetailView->sizePolicy().verticalStretch(), 70);
    QCOMPARE(ui->VSplitter->orientation(), Qt::Horizontal);
    QCOMPARE(ui->HSplitter->orientation(), Qt::Vertical);
    QVERIFY(ui->DetailView->isReadOnly());
    QVERIFY(!ui->DetailView->openLinks() && !ui->DetailView->openExternalLinks());
    QCOMPARE(ui->GroupView->indentation(), 10);
    // All three colour groups are set, so the list looks the same when the window is inactive or
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(ui->GroupView->palette().color(group, QPalette::Base), QColor(231, 237, 246));
        QCOMPARE(ui->GroupView->palette().color(group, QPalette::Highlight), QColor(168, 183, 205));
    }
    QCOMPARE(ui->GroupView->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(ui->EntryView->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(ui->GroupView->dragEnabled() && ui->GroupView->acceptDrops());
    QVERIFY(ui->GroupView->isSortingEnabled() && ui->EntryView->isSortingEnabled());
    QVERIFY(!ui->EntryView->rootIsDecorated());

    // A new window's commands.
    QVERIFY(ui->actionAddGroup->isEnabled());
    QVERIFY(ui->actionExportCSV->isEnabled() && ui->actionExportPlainTextCSV->isEnabled());
    // These commands work on a selected group or account, and a new window has none selected.
    for (QAction *a : {ui->actionRenameGroup, ui->actionDeleteGroup, ui->actionAddEntry, ui->actionEditEntry,
                       ui->actionDeleteEntry, ui->actionCopyPasswordToClipboard, ui->actionAdvanceSearch})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));

    // The menus, in their order.
    auto names = [](QWidget *menu) {
        QStringList n;
        for (QAction *a : menu->actions())
            n << a->objectName();
        return n;
    };
    QCOMPARE(names(ui->GroupView->groupMenu),
             QStringList({"actionAddGroup", "actionRenameGroup", "actionDeleteGroup", "actionAdvanceSearch",
                          "actionExportCSV", "actionExportPlainTextCSV", "actionImportCSV", "actionImportLastPass",
                          "actionImport1Password"}));
    QCOMPARE(names(ui->GroupView->searchMenu), QStringList({"actionAdvanceSearch"}));
    QCOMPARE(names(ui->EntryView->contextMenu), QStringList({"actionAddEntry", "actionEditEntry", "actionDeleteEntry",
                                                             "actionCopyPasswordToClipboard", "actionHidePassword"}));
    // Both delete commands carry Ctrl+Backspace, so each is attached to the list it belongs to.
    QVERIFY(ui->GroupView->actions().contains(ui->actionDeleteGroup));
    QVERIFY(ui->EntryView->actions().contains(ui->actionDeleteEntry));

    // Ctrl+W closes, emitting closing().
    QSignalSpy closing(w.get(), &PwdManagerDialog::closing);
    close->trigger();
    QCOMPARE(closing.count(), 1);
    QVERIFY(!w->isVisible());
}

void TstPwdManager::icons()
{
    loadImages();
    QVERIFY(ListImage);
    QCOMPARE(ListImage->size(), 256);
    const QImage sheet(QStringLiteral(":/res/listicon.png"));
    QCOMPARE(sheet.size(), QSize(256, 256));
    // The sheet holds 16 by 16 tiles of 16 pixels, counted row by row: tile n lies at x = n % 16 *
    // 16 and y = n / 16 * 16. So 15 ends the first row at 240,0 and 16 begins the second at 0,16.
    const QList<QPair<int, QPoint>> tiles{{0, {0, 0}}, {15, {240, 0}}, {16, {0, 16}}, {255, {240, 240}}};
    for (const auto &t : tiles)
        QCOMPARE(ListImage->at(t.first).toImage().convertToFormat(sheet.format()),
                 sheet.copy(QRect(t.second, QSize(16, 16))));
    // A later run replaces the pixmaps of the same list.
    QVector<QPixmap> *first = ListImage;
    // The list must stay at its address because others hold a pointer to it; a changed cache key
    // proves that the pixmap inside is new.
    const qint64 before = ListImage->at(0).cacheKey();
    loadImages();
    QCOMPARE(ListImage, first);
    QVERIFY(ListImage->at(0).cacheKey() != before);

    // The window hands them to its store: icons by number, blank outside.
    Folders f;
    auto w = f.open();
    QCOMPARE(w->database->icon(15)->toImage(), ListImage->at(15).toImage());
    // A number past the 256 icons still gives a pixmap and not a null pointer, so callers can draw
    // it without a check.
    QVERIFY(w->database->icon(300));
}

void TstPwdManager::favoriteGroup_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QStringList>("expected");
    using G = QList<QPair<QString, int>>;
    QTest::newRow("no file") << G{} << QStringList{"Favorite Web Sites"};
    // Only a top group counts: the subgroup of the same name does not keep the window from adding
    // its own.
    QTest::newRow("subgroup") << G{{"Web", 0}, {"Favorite Web Sites", 1}}
                              << QStringList{"Web", "-Favorite Web Sites", "Favorite Web Sites"};
    // The title is compared with its case, so a lower-case one leads to a second group.
    QTest::newRow("other case") << G{{"favorite web sites", 0}}
                                << QStringList{"favorite web sites", "Favorite Web Sites"};
    QTest::newRow("exact") << G{{"Mail", 0}, {"Favorite Web Sites", 0}} << QStringList{"Mail", "Favorite Web Sites"};
}

void TstPwdManager::favoriteGroup()
{
    QFETCH(Groups, groups);
    QFETCH(QStringList, expected);
    Folders f;
    // The same marker readAll() gives for an absent file, so the row without a file also proves
    // that opening creates none.
    QByteArray before("<missing>");
    if (!groups.isEmpty()) {
        PwdDatabase db;
        fill(db, groups);
        writeStore(db, f.database(), driveKey());
        before = readAll(f.database());
    }
    auto w = f.open();
    QVERIFY(w->isLoaded());
    QCOMPARE(groupTitles(w->database), expected);
    QCOMPARE(w->database->numEntries(), 0);
    // The pattern keeps titles that do not begin with a dash, which are the top groups.
    QCOMPARE(w->ui->GroupView->topLevelItemCount(), expected.filter(QRegularExpression("^[^-]")).size());
    QCOMPARE(w->ui->EntryView->topLevelItemCount(), 0);
    // Nothing is written until the first change.
    QCOMPARE(readAll(f.database()), before);
    QCOMPARE(f.leftovers(), groups.isEmpty() ? QStringList() : QStringList{"pwd.dat"});
}

void TstPwdManager::showMessage()
{
    Folders f;
    auto w = f.open();
    QSignalSpy user(w.get(), &PwdManagerDialog::user_action);
    QSignalSpy stop(w.get(), &PwdManagerDialog::stopTimeOut_action);
    const QStringList captions{QStringLiteral(" Yes "), QStringLiteral(" No ")};
    {
        ModalDriver driver;
        // The answer must be queued before showMessage() is called, as that call returns only when
        // the box is closed.
        driver.expectClass("QMessageBox").click(" Yes ");
        // The result is the position of the pressed caption in the list, 0 for Yes and 1 for No;
        // -1 means that the box ended without a button.
        QCOMPARE(w->showMessage(QMessageBox::Question, "t", "q", captions), 0);
        driver.expectClass("QMessageBox").click(" No ");
        QCOMPARE(w->showMessage(QMessageBox::Question, "t", "q", captions), 1);
        // The window closing, and the lock rejecting every box.
        driver.expectClass("QMessageBox").run([&](QWidget *) { w->close(); });
        QCOMPARE(w->showMessage(QMessageBox::Question, "t", "q", captions), -1);
        driver.expectClass("QMessageBox").run([](QWidget *box) { static_cast<QMessageBox *>(box)->reject(); });
        QCOMPARE(w->showMessage(QMessageBox::Question, "t", "q", {QStringLiteral("OK")}), -1);
    }
    // One report for each of the four boxes, however it was closed.
    QCOMPARE(user.count(), 4);
    // A box holds the count only while it stands: it asks for no stop after it.
    QCOMPARE(stop.count(), 0);

    // Input inside the box is reported.
    user.clear();
    ModalDriver driver;
    driver.expectClass("QMessageBox").run([](QWidget *box) {
        QTest::keyClick(box, Qt::Key_Shift);
        static_cast<QMessageBox *>(box)->reject();
    });
    w->showMessage(QMessageBox::Question, "t", "q", captions);
    // One report comes from the box itself, and at least one more from the key pressed inside it.
    QVERIFY(user.count() >= 2);
}

void TstPwdManager::relays()
{
    Folders f;
    auto w = f.open();
    // Each entry holds the state at the moment of the signal: "stop0" means that "modified" was
    // still false, "user1" that the file already existed.
    QStringList order;
    connect(w.get(), &PwdManagerDialog::user_action,
            [&] { order << "user" + QString::number(QFile::exists(f.database())); });
    connect(w.get(), &PwdManagerDialog::stopTimeOut_action, [&] { order << "stop" + QString::number(w->modified); });

    w->modified = false;
    emit w->ui->GroupView->fileModified();
    // The idle count is stopped first and the change noted afterwards.
    QCOMPARE(order, QStringList{"stop0"});
    QVERIFY(w->modified);

    order.clear();
    emit w->ui->GroupView->PwdStartTimeout();
    // The change is on the drive before the user action is reported, so the idle count does not
    // start again with an unsaved store.
    QCOMPARE(order, QStringList{"user1"});

    order.clear();
    w->userAction();
    QVERIFY(QMetaObject::invokeMethod(w.get(), "on_progressDialog_canceled"));
    emit w->progressDialog->canceled();
    // The direct call, the slot and the progress dialog's signal each report once.
    QCOMPARE(order.size(), 3);
    order.clear();
    w->stopTimeOut();
    QCOMPARE(order.size(), 1);

    QVERIFY(w->closeDatabase());
    QVERIFY(!w->database);
    QCOMPARE(w->ui->GroupView->topLevelItemCount(), 0);
    // The views keep their own lists of items for the store's records. These must be emptied along
    // with the store, or they would refer to records that are gone.
    QVERIFY(w->ui->GroupView->groupItems.isEmpty() && w->ui->EntryView->items.isEmpty());
    // Closing again with no store left is allowed and also counts as a success.
    QVERIFY(w->closeDatabase());
}

void TstPwdManager::saveAndReopen()
{
    Folders f;
    PwdDatabase fixture;
    fill(fixture, {{"Mail", 0}, {"Work", 1}, {"Favorite Web Sites", 0}}, {{"a", 0}, {"b", 1}, {"c", 1}});
    writeStore(fixture, f.database(), driveKey());
    {
        // The inner block ends the first window before the second one opens the same file.
        auto w = f.open();
        QVERIFY(w->isLoaded());
        CListGroup *group = w->database->addGroup(w->database->group(0));
        group->title = QStringLiteral("Bank äü");
        CListEntry e;
        e.title = QStringLiteral("new");
        e.groupId = group->id;
        w->database->addEntry(&e);
        w->ui->GroupView->updateItems(); // saves, as every rebuild does
        // The file is deciphered here without the window, so it is the drive's content that is
        // compared with the store.
        QByteArray deciphered = FileCipher::readFile512(f.database(), driveKey().constData());
        QCOMPARE(deciphered, w->database->toBytes());
        QCOMPARE(f.leftovers(), QStringList{"pwd.dat"});
    }
    auto again = f.open();
    // The new group was added under Mail and stands after its last subgroup, ahead of the next top
    // group.
    QCOMPARE(groupTitles(again->database), QStringList({"Mail", "-Work", "-Bank äü", "Favorite Web Sites"}));
    QCOMPARE(again->database->numEntries(), 4);
    QCOMPARE(again->ui->GroupView->groupItems.size(), 4);
    QCOMPARE(again->ui->GroupView->topLevelItemCount(), 2);
    QCOMPARE(f.leftovers(), QStringList{"pwd.dat"});
}

// An old-form file opens converted; the drive keeps it until the first change.
void TstPwdManager::legacyDatabase()
{
    Folders f;
    // The counts -1 and 0 both give groups without accounts, which must still appear in the
    // window.
    FileCipher::writeFile512(legacyStream("V1.0.0", {{"Work", 2}, {"Favorite Web Sites", 1}, {"Old", -1}, {"Nil", 0}}),
                             f.database(), driveKey().constData());
    const QByteArray before = readAll(f.database());
    auto w = f.open();
    QVERIFY(w->isLoaded());
    QCOMPARE(groupTitles(w->database), QStringList({"Work", "Favorite Web Sites", "Old", "Nil"}));
    QCOMPARE(w->ui->GroupView->groupItems.size(), 4);
    QStringList accounts;
    for (int i = 0; i < w->database->numEntries(); ++i) {
        const CListEntry *e = w->database->entry(i);
        const CListGroup *g = w->database->group(w->database->getGroupIndex(e->groupId));
        accounts << g->title + "/" + e->title;
        QCOMPARE(e->password, QString::fromUtf8("pä§Ω"));
        // The old stream holds a null user name and an empty comment, and the conversion must keep
        // the two apart.
        QVERIFY(e->userName.isNull() && !e->comment.isNull() && e->comment.isEmpty());
    }
    QCOMPARE(accounts, QStringList({"Work/Work0", "Work/Work1", "Favorite Web Sites/Favorite Web Sites0"}));
    QCOMPARE(readAll(f.database()), before);

    w->database->group(2)->title = QStringLiteral("Renamed");
    w->ui->GroupView->updateItems(); // saves, as every rebuild does
    auto again = f.open();
    QCOMPARE(groupTitles(again->database), QStringList({"Work", "Favorite Web Sites", "Renamed", "Nil"}));
    QCOMPARE(again->database->numEntries(), 3);
    // After the first change the file holds the current form, byte for byte what the store gives,
    // and no longer the old stream.
    QCOMPARE(FileCipher::readFile512(f.database(), driveKey().constData()), again->database->toBytes());
}

void TstPwdManager::badDatabase_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"truncated", "flipped byte", "foreign", "other key", "folder", "legacy, odd name",
                             "legacy, cut short", "v1.0.0", "empty"})
        QTest::newRow(kind) << kind;
}

void TstPwdManager::badDatabase()
{
    QFETCH(QString, kind);
    Folders f;
    PwdDatabase db;
    fill(db, {{"Mail", 0}}, {{"a", 0}});
    const QByteArray plain = db.toBytes();
    const QByteArray key = driveKey();
    if (kind == "truncated") {
        writeStore(db, f.database(), key);
        QFile file(f.database());
        QVERIFY(file.resize(plain.size() / 3));
    } else if (kind == "flipped byte") {
        // The form carries no check of its own, so a flip inside a title, a
        // date or an id reads as other data; a flip in a field's size is what
        // the reader must catch. The first field's size gets a high bit.
        QByteArray damaged = plain;
        const int sizeTop = PwdDatabase::HeaderSize + 5;
        // The exclusive or turns over a single bit, so everything else in the file is still a good
        // store under the right key.
        damaged[sizeTop] = char(damaged[sizeTop] ^ 0x40);
        FileCipher::writeFile512(damaged, f.database(), key.constData());
    } else if (kind == "foreign") {
        QFile file(f.database());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
    } else if (kind == "other key") {
        writeStore(db, f.database(), driveKey(7));
    } else if (kind == "folder") {
        // A folder in the file's place cannot be opened for reading, and that must count as
        // damage, not as a missing file.
        QVERIFY(QDir(f.system.path()).mkdir("pwd.dat"));
    } else if (kind == "legacy, odd name") {
        QByteArray legacy;
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out.setVersion(11);
        // A string is stored in two-byte units, so a length of one byte cannot be a name and the
        // reading must fail there.
        out << QStringLiteral("V1.0.0") << quint32(1) << QStringLiteral("Mail");
        FileCipher::writeFile512(legacy, f.database(), key.constData());
    } else if (kind == "legacy, cut short") {
        const QByteArray legacy = legacyStream("V1.0.0", {{"Mail", 2}});
        FileCipher::writeFile512(legacy.left(legacy.size() - 5), f.database(), key.constData());
    } else if (kind == "v1.0.0") {
        // Not the old form's tag: read as the current form, which it is not.
        FileCipher::writeFile512(legacyStream("v1.0.0", {{"Mail", 1}}), f.database(), key.constData());
    } else {
        // An existing file of no bytes is damaged, whereas no file at all simply starts a new
        // store, as favoriteGroup() shows.
        QFile file(f.database());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An earlier export lies beside the store to show that a failed opening does not replace it
    // with an empty one.
    const QString exportPath = f.system.filePath("pwdbrowser.zor");
    {
        QFile e(exportPath);
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.write("old export");
    }
    const QByteArray before = kind == "folder" ? QByteArray() : readAll(f.database());

    ModalDriver driver;
    // The box appears while the window is being built, so its answer has to be ready before
    // open().
    driver.expectClass("QMessageBox").click("OK");
    auto w = f.open(key);
    QVERIFY(!w->isLoaded());
    QCOMPARE(driver.seen().value(0).title, QStringLiteral("Password Manager"));
    QCOMPARE(driver.seen().value(0).text,
             QStringLiteral("The password database [%1] is damaged and cannot be read. It has been left as it is. "
                            "Restore Data (in the Tools menu) can bring back the copy of your last backup.")
                 .arg(f.database()));
    // Nothing read is ever written back.
    w->database->addGroup(nullptr);
    // The view is given the store by hand, so that its rebuild has something to save and the
    // refusal is really put to the test.
    w->ui->GroupView->database = w->database;
    w->ui->GroupView->updateItems();
    QVERIFY(!w->save(f.database(), w->pwkey));
    if (kind != "folder")
        QCOMPARE(readAll(f.database()), before);
    QCOMPARE(readAll(exportPath), QByteArray("old export"));
}

void TstPwdManager::failedSave()
{
    Folders f;
    auto w = f.open();
    QVERIFY(w->isLoaded());
    // The folder is made after the window has opened, so the store itself is loaded and just the
    // writing fails.
    QVERIFY(QDir(f.system.path()).mkdir("pwd.dat"));
    ModalDriver driver;
    driver.expectClass("QMessageBox").click("OK");
    // Reported once, after the command, however often it fails meanwhile.
    w->ui->GroupView->updateItems();
    w->ui->GroupView->updateItems();
    // The box is not shown from within the failing call; it waits for the event loop, which lets
    // two failures share one box.
    QCOMPARE(driver.pending(), 1);
    QTRY_COMPARE(driver.pending(), 0);
    // The change, and why the drive refused it: a folder stands where the file goes.
    QCOMPARE(driver.seen().value(0).text.section("\n\n", 0, 1),
             "The password manager could not save these changes on the drive:\n- The latest changes to your "
             "passwords\n\nThe drive refused the write: Is a directory");
    // A short wait gives a second box the chance to appear. The same failure once more stays
    // silent too, until a save has succeeded in between.
    QTest::qWait(50);
    QCOMPARE(driver.seen().size(), 1);
    w->ui->GroupView->updateItems();
    QTest::qWait(50);
    QCOMPARE(driver.seen().size(), 1);

    // A success, then a write cut short: the file stays whole, the box shows again.
    QVERIFY(QDir(f.system.path()).rmdir("pwd.dat"));
    // This success ends the silence, so the next failure is reported again.
    QVERIFY(w->save(w->file, w->pwkey));
    const QByteArray saved = readAll(f.database());
    // The titles alone add 30,000 characters, far more than the 100 bytes the limit below leaves,
    // so the write must break off partway.
    for (int i = 0; i < 300; ++i) {
        CListEntry e;
        e.title = QString(100, QLatin1Char('x'));
        w->database->addEntry(&e);
    }
    driver.expectClass("QMessageBox").click("OK");
    {
        // The limit holds for this block only; the checks after it read files as usual.
        FileSizeLimit limit(saved.size() + 100);
        QVERIFY(!w->save(w->file, w->pwkey));
    }
    QTRY_COMPARE(driver.pending(), 0);
    QCOMPARE(driver.seen().value(1).text.section("\n\n", 1, 1), "The drive refused the write: File too large");
    // The old content must survive the broken write, so the new one cannot be written straight
    // over it, and the attempt may leave no second file.
    QCOMPARE(readAll(f.database()), saved);
    QCOMPARE(f.leftovers(), QStringList{"pwd.dat"});
}

void TstPwdManager::browserExportText_data()
{
    QTest::addColumn<QStringList>("fields"); // title, url, user, password
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("quote") << QStringList{"a\"b", "u", "n", "p"} << QByteArray("\"a\"\"b\",\"u\",\"n\",\"p\"\n");
    QTest::newRow("comma and breaks") << QStringList{"a,b", "u", "x\ny", "p\r\nq"}
                                      << QByteArray("\"a,b\",\"u\",\"x\ny\",\"p\r\nq\"\n");
    // The percent sign in the address becomes a blank and its digits stay, while the other fields
    // keep theirs. "%1" and "%2" must not be filled in as placeholders.
    QTest::newRow("percent") << QStringList{"%1", "http://a/b%20c", "50%", "%2"}
                             << QByteArray("\"%1\",\"http://a/b 20c\",\"50%\",\"%2\"\n");
    QTest::newRow("utf-8") << QStringList{"ä€", "", "", ""} << QByteArray("\"\xC3\xA4\xE2\x82\xAC\",\"\",\"\",\"\"\n");
}

void TstPwdManager::browserExportText()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    const QByteArray header("\"Title\",\"Url\",\"userName\",\"Password\"\n");
    PwdDatabase db;
    // A store without accounts still gives the header line.
    QCOMPARE(PwdBrowserExport::toBytes(db), header);
    fill(db, {{"A", 0}, {"B", 1}, {"C", 0}});
    // The accounts are added out of group order and to a subgroup as well, and each must give
    // exactly one line.
    for (int i : {2, 0, 1}) {
        CListEntry e;
        e.groupId = db.group(i)->id;
        e.title = fields[0];
        e.url = fields[1];
        e.userName = fields[2];
        e.password = fields[3];
        e.comment = QStringLiteral("not written");
        db.addEntry(&e);
    }
    QCOMPARE(PwdBrowserExport::toBytes(db), header + line + line + line);
}

void TstPwdManager::browserExport()
{
    PwdDatabase db;
    fill(db, {{"A", 0}, {"B", 1}, {"Favorite Web Sites", 0}}, {{"x\"y", 1}, {"z,1", 0}, {"%1", 2}});
    const QByteArray text = PwdBrowserExport::toBytes(db);

    // The main window's run: "pwd.dat" read under the drive key, the text
    // written under the archive key, nothing plain on the drive.
    LoginSession s;
    QVERIFY(s.start());
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    QVERIFY(!s.w->isScreenLocked());
    const QString folder = s.systemFolder();
    // The key comes as an array that the caller releases. The byte array made from it is a copy up
    // to the closing zero.
    char *key = s.stick()->getKey();
    writeStore(db, folder + "/pwd.dat", QByteArray(key));
    delete[] key;
    s.ui()->actionPassword_Manager->trigger();
    PwdManagerDialog *manager = MainWindowTestAccess::pwdManager(s.w.get());
    QVERIFY(manager);
    // The export is started by the manager's signal and takes its data from the file on the drive,
    // not from the open window's store, which is still an empty one.
    emit manager->updateCopyPwd();
    const QByteArray written = readAll(folder + "/pwdbrowser.zor");
    // The cipher keeps the length, so text and file are equally long.
    QCOMPARE(written.size(), text.size());
    QCOMPARE(FileCipher::decryptBytes512(written, CipherKeys::archiveKey().constData()), text);
    QVERIFY(!QFile::exists(folder + "/temppwdbrowser.zor"));

    // A vanished or unreadable database writes nothing.
    QVERIFY(QFile::remove(folder + "/pwd.dat"));
    emit manager->updateCopyPwd();
    QCOMPARE(readAll(folder + "/pwdbrowser.zor"), written);
    // Under another key the file is there but not readable, and the earlier export must stay.
    writeStore(db, folder + "/pwd.dat", driveKey(9));
    emit manager->updateCopyPwd();
    QCOMPARE(readAll(folder + "/pwdbrowser.zor"), written);
}

void TstPwdManager::command()
{
    LoginSession s;
    QVERIFY(s.start());
    Ui_MainWindowClass *ui = s.ui();
    QAction *command = ui->actionPassword_Manager;
    QVERIFY(!command->isEnabled());
    QVERIFY(!ui->mainToolBar->actions().contains(command));
    // On the login page it builds nothing.
    QVERIFY(QMetaObject::invokeMethod(s.w.get(), "on_actionPassword_Manager_triggered"));
    QVERIFY(!MainWindowTestAccess::pwdManager(s.w.get()));

    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    QVERIFY(!s.w->isScreenLocked());
    QVERIFY(command->isEnabled());
    const QList<QAction *> bar = ui->mainToolBar->actions();
    // The button is put in directly before Lock after the login.
    QCOMPARE(bar.indexOf(command) + 1, bar.indexOf(ui->actionLock));

    QTimer *idle = MainWindowTestAccess::idleTimer(s.w.get());
    command->trigger();
    PwdManagerDialog *first = MainWindowTestAccess::pwdManager(s.w.get());
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->systemPath, s.systemFolder());
    QVERIFY(idle->isActive());
    QVERIFY(!QFile::exists(s.systemFolder() + "/pwd.dat"));

    // The idle timer stands still during a manager command, and runs after it.
    bool activeInside = true;
    // Slots run in the order they were connected, so the main window has already handled the
    // signal when this one looks at the timer.
    connect(first, &PwdManagerDialog::stopTimeOut_action, [&] { activeInside = idle->isActive(); });
    emit first->ui->GroupView->fileModified();
    QVERIFY(!activeInside);
    emit first->ui->GroupView->PwdStartTimeout();
    QVERIFY(idle->isActive());
    // The end of the command brought the save: the file was not there when the window opened.
    QVERIFY(QFile::exists(s.systemFolder() + "/pwd.dat"));

    // Visible: only raised.
    command->trigger();
    QCOMPARE(MainWindowTestAccess::pwdManager(s.w.get()), first);

    // Hidden: replaced by a window on the database now on the drive.
    QPointer<PwdManagerDialog> old(first);
    first->close();
    PwdDatabase db;
    fill(db, {{"Favorite Web Sites", 0}, {"Later", 0}});
    char *key = s.stick()->getKey();
    // Written after the window was closed, so the groups found later can only come from a fresh
    // reading.
    writeStore(db, s.systemFolder() + "/pwd.dat", QByteArray(key));
    delete[] key;
    command->trigger();
    PwdManagerDialog *second = MainWindowTestAccess::pwdManager(s.w.get());
    QVERIFY(second && second != first && second->isVisible());
    QCOMPARE(groupTitles(second->database), QStringList({"Favorite Web Sites", "Later"}));
    // Deletion was merely scheduled, and a test function does not return to the event loop that
    // would carry it out, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    // A database that cannot be read: the box, and no window.
    second->close();
    // Twenty bytes are too few for a store, so the command meets a damaged file.
    QFile::resize(s.systemFolder() + "/pwd.dat", 20);
    ModalDriver driver;
    driver.expectClass("QMessageBox").click("OK");
    command->trigger();
    QVERIFY(!MainWindowTestAccess::pwdManager(s.w.get()));
    QCOMPARE(driver.pending(), 0);
}

void TstPwdManager::lock()
{
    LoginSession s;
    QVERIFY(s.start());
    MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    s.login(s.options.password);
    s.ui()->actionPassword_Manager->trigger();
    QPointer<PwdManagerDialog> manager(MainWindowTestAccess::pwdManager(s.w.get()));
    QVERIFY(manager);

    // The lock comes while the manager's box waits.
    int answer = 0;
    bool keyGone = false;
    // The timer fires inside the box's own event loop, so the lock arrives while showMessage() is
    // still waiting.
    QTimer::singleShot(0, s.w.get(), [&] { s.w->on_actionLock_triggered(); });
    answer = manager->showMessage(QMessageBox::Question, "t", "q", {" Yes ", " No "});
    // The key is gone at once, but the window object is not: its own function has yet to return,
    // so it may be deleted only by a later event.
    keyGone = !manager->pwkey;
    QCOMPARE(answer, -1);
    QVERIFY(keyGone);
    QVERIFY(!manager->isVisible());
    QVERIFY(!MainWindowTestAccess::pwdManager(s.w.get()));
    QVERIFY(!s.ui()->actionPassword_Manager->isEnabled());
    QVERIFY(!s.ui()->mainToolBar->actions().contains(s.ui()->actionPassword_Manager));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager);

    // After the next login the command builds a fresh window.
    s.login(s.options.password);
    QVERIFY(!s.w->isScreenLocked());
    const QList<QAction *> bar = s.ui()->mainToolBar->actions();
    QCOMPARE(bar.indexOf(s.ui()->actionPassword_Manager) + 1, bar.indexOf(s.ui()->actionLock));
    s.ui()->actionPassword_Manager->trigger();
    manager = MainWindowTestAccess::pwdManager(s.w.get());
    QVERIFY(manager);
    QVERIFY(manager->pwkey);

    // The lock comes while the search dialog waits: it ends, nothing is found.
    PwdGroupView *groups = manager->ui->GroupView;
    // The search command is disabled until a group is selected.
    groups->setCurrentItem(groups->groupItems.first());
    {
        ModalDriver driver;
        driver.expectClass("CAdvanceSearchDlg").type("edtSearch", "x").run([&](QWidget *) {
            // The lock runs in the middle of the manager's search command. The dialog has to end,
            // and the command must then return without touching the closed store.
            s.w->on_actionLock_triggered();
        });
        manager->ui->actionAdvanceSearch->trigger();
    }
    QVERIFY(manager);
    QVERIFY(!manager->isVisible());
    // "groups" is a plain pointer into the window and is valid only until the deferred deletion
    // below.
    QVERIFY(!groups->searchResultsShown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager);
}

QTEST_MAIN(TstPwdManager)
#include "tst_pwdmanager.moc"
