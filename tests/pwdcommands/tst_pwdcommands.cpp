/*
 * Drives the password manager window through its group and account commands and checks the enabled
 * actions, the lists, the detail pane and the saved file. Each test builds a fresh window over the
 * same small database, selects rows by mouse clicks, queues the answers for the modal windows and
 * then triggers an action, which returns once those windows are closed. The account editor is
 * replaced by a function set on the dialog class, shared by all windows and therefore reset after
 * each test. Some list updates arrive only through the event loop, so a few checks wait for it or
 * run it first.
 */
#include "EditGroupDialog.h"
#include "EntryViewItem.h"
#include "FakeDocumentLauncher.h"
#include "FileCipher.h"
#include "GroupViewItem.h"
#include "ModalDriver.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

namespace
{
using Window = PwdWindow;

// The action states as a word: A add group, R rename, G delete group, N new
// account, E edit, D delete account, C copy, S search, X exports; '-' off.
QString states(const Ui_PwdManagerDialog *ui)
{
    // The order of this list fixes the position of each letter. With a group selected and no
    // account, \"ARGN---SX\" reads: the three group commands and new account on, edit, delete
    // account and copy off, search and export on.
    const QList<QPair<QAction *, char>> actions{{ui->actionAddGroup, 'A'},
                                                {ui->actionRenameGroup, 'R'},
                                                {ui->actionDeleteGroup, 'G'},
                                                {ui->actionAddEntry, 'N'},
                                                {ui->actionEditEntry, 'E'},
                                                {ui->actionDeleteEntry, 'D'},
                                                {ui->actionCopyPasswordToClipboard, 'C'},
                                                {ui->actionAdvanceSearch, 'S'},
                                                {ui->actionExportCSV, 'X'}};
    QString word;
    for (const auto &a : actions)
        word += a.first->isEnabled() ? QLatin1Char(a.second) : QLatin1Char('-');
    return word;
}
} // namespace

class TstPwdCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. The editors set below capture local
    // variables by reference, so none may stay installed once its test has returned.
    void cleanup() { PwdManagerDialog::setEntryEditor({}); }

    // Expected words for 0, 1 and 2 selected accounts, under a group and under the search results.
    // The two last rows of each half are not alike: two accounts in a group leave edit on and copy
    // off, two in the search results leave edit off and copy on.
    void selectionStates_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("deleteText");
        QTest::newRow("group") << false << 0 << "ARGN---SX"
                               << "Delete Account";
        QTest::newRow("group, one") << false << 1 << "AR-NEDCSX"
                                    << "Delete Account";
        QTest::newRow("group, two") << false << 2 << "AR-NED-SX"
                                    << "Delete Accounts";
        QTest::newRow("search") << true << 0 << "-------SX"
                                << "Delete Account";
        QTest::newRow("search, one") << true << 1 << "----EDCSX"
                                     << "Delete Account";
        QTest::newRow("search, two") << true << 2 << "-----DCSX"
                                     << "Delete Accounts";
    }
    void selectionStates()
    {
        QFETCH(bool, search);
        QFETCH(int, accounts);
        QFETCH(QString, expected);
        QFETCH(QString, deleteText);
        Window f;
        Ui_PwdManagerDialog *ui = f.ui();
        // Before a row is clicked, only adding a group and exporting are possible; even the search
        // is off.
        QCOMPARE(states(ui), QStringLiteral("A-------X"));
        QTreeWidgetItem *row = f.groupRow("A");
        if (search) {
            // The first three accounts are the ones in group A, so the search results and the
            // group both list three rows and the count below holds for either case.
            for (int i = 0; i < 3; ++i)
                f.w->searchResults << f.w->database->entry(i)->id;
            ui->GroupView->searchResultsShown = true;
            // Rebuilds the tree with the \"Search Results\" row, which stands last. Rows fetched
            // before this call should not be used after it, hence the new lookup.
            ui->GroupView->updateItems();
            row = ui->GroupView->groupItems.last();
        }
        f.clickGroup(row);
        QCOMPARE(ui->EntryView->topLevelItemCount(), 3);
        f.clickAccounts(accounts);
        QCOMPARE(states(ui), expected);
        QCOMPARE(ui->actionDeleteEntry->text(), deleteText);
        // The two delete commands exclude each other: \"ARGN---SX\" has G without D, \"AR-NEDCSX\"
        // has D without G.
        QVERIFY(!(ui->actionDeleteGroup->isEnabled() && ui->actionDeleteEntry->isEnabled()));
        // Clicking the group again clears the accounts.
        f.clickGroup(row);
        QCOMPARE(ui->EntryView->selectedItems().size(), 0);
        QCOMPARE(ui->DetailView->toPlainText(), QString());
    }

    // Compares the detail pane with HTML built by hand. The field values are picked to upset
    // careless formatting: %1 and %2 would be replaced by a later arg() call, < and & need
    // escaping, and a quote in the address would end the href attribute early.
    void detailPane()
    {
        Window f;
        Ui_PwdManagerDialog *ui = f.ui();
        CListGroup *a = f.w->database->group(0);
        a->title = QStringLiteral("A %2");
        CListEntry *e = f.w->database->entry(0);
        e->userName = QStringLiteral("%1 <me>");
        e->password = QStringLiteral("a<b&c");
        e->url = QStringLiteral("http://x/'y'");
        e->comment = QStringLiteral("one\n\n<b>three</b>\r");
        // Takes the row by its new title if the tree shows it already, else by the old one, since
        // the title was changed directly in the database.
        f.clickGroup(f.groupRow("A %2") ? f.groupRow("A %2") : f.groupRow("A"));
        f.clickAccounts(1);
        QCOMPARE(ui->EntryView->selectedItems().size(), 1);
        auto *row = static_cast<EntryViewItem *>(ui->EntryView->selectedItems().first());
        // Confirms that the first row stands for the entry changed above; otherwise the
        // comparisons below would look at another account.
        QCOMPARE(row->entry, e);
        // Qt marks this date format as deprecated. The three dates go in through one arg() call,
        // which replaces %1 to %3 in a single pass.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QString dates =
            QStringLiteral("<table><tr><td><B>Creation: </B></td><td>%1</td></tr><tr><td><B>Last Change: </B></td><td>"
                           "%2</td></tr><tr><td><B>Last Accessed: </B></td><td>%3</td></tr></table>")
                .arg(e->creation.toString(Qt::DefaultLocaleShortDate), e->lastMod.toString(Qt::DefaultLocaleShortDate),
                     e->lastAccess.toString(Qt::DefaultLocaleShortDate));
        QT_WARNING_POP
        const QString head = QStringLiteral("<p><B>Group: </B>A %2</p><B>Title: </B>a1<p><B>User Name: </B>%1 "
                                            "&lt;me&gt;</p>");
        const QString url = QStringLiteral("<p><B>URL: </B><a href='http://x/%27y%27'>http://x/'y'</a></p>");
        // The comment is cut at each line feed: \"one\", an empty line and the last line become
        // three paragraphs. The carriage return is not a separator and stays in the text.
        const QString comment = QStringLiteral("<p>one</p><p></p><p>&lt;b&gt;three&lt;/b&gt;\r</p>");
        // The expected HTML goes through a second browser with the same font, so both sides are
        // compared in the form that Qt writes out, font included, and not as raw source strings.
        QTextBrowser expected;
        expected.setFont(ui->DetailView->font());
        expected.setHtml(head + url + QStringLiteral("<p> <B>Comment: </B>") + comment + QStringLiteral(" </p>") +
                         dates);
        QCOMPARE(ui->DetailView->toHtml(), expected.toHtml());
        QVERIFY(ui->DetailView->toPlainText().contains(QStringLiteral("<b>three</b>")));

        // Shown passwords: the paragraph, the list's cells, the action.
        ui->actionHidePassword->trigger();
        // The action's text names what the next trigger will do, so it reads \"Hide Password\"
        // while passwords are shown.
        QCOMPARE(ui->actionHidePassword->text(), QStringLiteral("Hide Password"));
        // Besides the added password paragraph, the comment paragraph loses its blanks: \"<p>
        // <B>\" and \" </p>\" with hidden passwords, \"<p><B>\" and \"</p>\" with shown ones.
        expected.setHtml(head + QStringLiteral("<p><B>Password: </B>a&lt;b&amp;c</p>") + url +
                         QStringLiteral("<p><B>Comment: </B>") + comment + QStringLiteral("</p>") + dates);
        QCOMPARE(ui->DetailView->toHtml(), expected.toHtml());
        QCOMPARE(row->text(3), QStringLiteral("a<b&c"));
        ui->actionHidePassword->trigger();
        QCOMPARE(ui->actionHidePassword->text(), QStringLiteral("Unhide Password"));
        // Six stars stand for a password of five characters, so the mask does not follow its
        // length.
        QCOMPARE(row->text(3), QStringLiteral("******"));
        QVERIFY(!ui->DetailView->toPlainText().contains(QStringLiteral("a<b&c")));

        // An account of a missing group: an empty group title.
        e->groupId = 4242;
        // The group number was changed behind the window's back, so the pane has to be refreshed
        // by hand.
        f.w->updateDetailView();
        QVERIFY(ui->DetailView->toPlainText().startsWith(QStringLiteral("Group: \n")));
        // Several rows: nothing.
        f.clickAccounts(2);
        QCOMPARE(ui->DetailView->toPlainText(), QString());
    }

    // The groups column writes the tree as a flat list with one dash for each level, so \"--D\"
    // lies two levels below the top. Names are compared without regard to case or outer blanks,
    // and only among groups with the same parent.
    void newGroup_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("groups");
        const QStringList base{"A", "-B", "--D", "C", "Favorite Web Sites"};
        const QString taken = "A Group with this name already exists. Please choose another name.";
        // The new group goes to the end of the top level, and its name is stored as \"New\"
        // without the blanks.
        QTest::newRow("top") << ""
                             << "  New "
                             << "" << (base + QStringList{"New"});
        QTest::newRow("top, other case") << ""
                                         << " c " << taken << base;
        // \"<GROUP>\" is refused as taken although the list shows no group of that name.
        QTest::newRow("top, default name") << ""
                                           << "<GROUP>" << taken << base;
        QTest::newRow("empty") << ""
                               << "   "
                               << "The Group name cannot be empty." << base;
        // D lies under B, so a \"d\" directly under A meets no sibling of that name. In the next
        // row \"b\" does meet B and is refused.
        QTest::newRow("under A, D's name") << "A"
                                           << "d"
                                           << "" << QStringList{"A", "-B", "--D", "-d", "C", "Favorite Web Sites"};
        QTest::newRow("under A, B's name") << "A"
                                           << "b" << taken << base;
        QTest::newRow("under C, A's name") << "C"
                                           << "A"
                                           << "" << QStringList{"A", "-B", "--D", "C", "-A", "Favorite Web Sites"};
    }
    // Adds one group under the selected parent, or at the top when no row was clicked, and checks
    // the tree, the timer signals, the file and the new current row.
    void newGroup()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QFETCH(QStringList, groups);
        Window f;
        if (!parent.isEmpty())
            f.clickGroup(f.groupRow(parent));
        const QByteArray before = f.saved();
        QStringList order;
        connect(f.w.get(), &PwdManagerDialog::stopTimeOut_action, [&] { order << "stop"; });
        connect(f.w.get(), &PwdManagerDialog::user_action, [&] { order << "user"; });
        QSignalSpy copy(f.w.get(), &PwdManagerDialog::updateCopyPwd);
        ModalDriver driver;
        // Both windows are queued before the trigger, because the command does not return until
        // they are answered. Icon 37 is picked to be found again in the saved file.
        driver.expectClass("EditGroupDialog")
            .type("edtTitle", name)
            .run([](QWidget *d) { static_cast<EditGroupDialog *>(d)->cbIcon->setCurrentIndex(37); })
            .click("&OK");
        if (!warning.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        f.ui()->actionAddGroup->trigger();
        QCOMPARE(f.groups(), groups);
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
        // Adding a group leaves the accounts alone, so updateCopyPwd is not sent; deleting a group
        // or adding an account does send it.
        QCOMPARE(copy.count(), 0);
        // A refused name must leave the saved file the same byte for byte, not just the tree.
        if (!warning.isEmpty()) {
            QCOMPARE(driver.texts().last(), warning);
            QCOMPARE(f.saved(), before);
            return;
        }
        PwdDatabase back;
        QString error;
        // Decrypts and parses the saved bytes into a second database, which shows that the group
        // has reached the file and not only the window's memory.
        QVERIFY(back.readFromBytes(FileCipher::decryptBytes512(f.saved(), Window::driveKey().constData()), error));
        QCOMPARE(back.numGroups(), groups.size());
        // The pattern has to match a whole entry, with the dashes of its level skipped. The last
        // match is the new group: for \"A\" under C the list holds \"A\" at 0 and \"-A\" at 4, and
        // 4 is wanted.
        const int index = groups.lastIndexOf(QRegularExpression("-*" + QRegularExpression::escape(name.trimmed())));
        QCOMPARE(back.group(index)->image, 37u);
        QCOMPARE(f.ui()->GroupView->currentItem(), f.ui()->GroupView->groupItems.at(index));
    }

    // Goes through one window in steps, so each step builds on the names the step before has left:
    // B becomes b, and C becomes C2. Every command gets a ModalDriver in its own block, so
    // expectations do not carry over to the next.
    void cancelledAndRenamed()
    {
        Window f;
        const QByteArray before = f.saved();
        {
            ModalDriver driver;
            driver.expectClass("EditGroupDialog").type("edtTitle", "X").click("&Cancel");
            f.ui()->actionAddGroup->trigger();
        }
        QCOMPARE(f.groups(), QStringList({"A", "-B", "--D", "C", "Favorite Web Sites"}));
        QCOMPARE(f.saved(), before);

        // Rename B to D's name: refused; to "b " (case only): stored trimmed.
        f.clickGroup(f.groupRow("B"));
        {
            ModalDriver driver;
            // D is a child of B and not its sibling, yet the name is refused. Renaming is stricter
            // here than adding, where \"d\" under A is accepted.
            driver.expectClass("EditGroupDialog").type("edtTitle", "d").click("&OK");
            driver.expectClass("QMessageBox").click("OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-B"));
        f.clickGroup(f.groupRow("B"));
        {
            ModalDriver driver;
            // A group's own name in another case does not count as taken.
            driver.expectClass("EditGroupDialog").type("edtTitle", " b ").click("&OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-b"));
        QVERIFY(f.saved() != before);
        // Blank: the old name stays.
        f.clickGroup(f.groupRow("b"));
        {
            ModalDriver driver;
            // The dialog itself accepts the blank title; the warning comes in a second box
            // afterwards, so two windows are queued.
            driver.expectClass("EditGroupDialog").type("edtTitle", "  ").click("&OK");
            driver.expectClass("QMessageBox").click("OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-b"));

        // Collapsed state survives other commands.
        f.groupRow("A")->setExpanded(false);
        // Folding a row is written to the group at once, without a save or another command in
        // between.
        QVERIFY(!f.w->database->group(0)->expanded);
        f.clickGroup(f.groupRow("C"));
        {
            ModalDriver driver;
            driver.expectClass("EditGroupDialog").type("edtTitle", "C2").click("&OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QVERIFY(!f.groupRow("A")->isExpanded());
        // A double click on "Search Results" opens nothing.
        f.ui()->GroupView->searchResultsShown = true;
        f.ui()->GroupView->updateItems();
        f.ui()->GroupView->setCurrentItem(f.ui()->GroupView->groupItems.last());
        // This driver expects nothing and serves only to record a window that should not open.
        ModalDriver none;
        emit f.ui()->GroupView->itemActivated(f.ui()->GroupView->groupItems.last(), 0);
        QVERIFY(none.seen().isEmpty());
    }

    // Deletes A, which takes its subgroups B and D and its accounts along, and leaves c1 in C.
    void deleteGroup()
    {
        Window f;
        // One result lies in A and one in C, so exactly one number must drop out of the search
        // results when A goes.
        f.w->searchResults = {f.w->database->entry(0)->id, f.w->database->entry(3)->id};
        QSignalSpy copy(f.w.get(), &PwdManagerDialog::updateCopyPwd);
        f.clickGroup(f.groupRow("A"));
        const QByteArray before = f.saved();
        {
            ModalDriver driver;
            // The captions of the two buttons are written with a blank on each side, and the
            // driver is given them in that form.
            driver.expectClass("QMessageBox").click(" No ");
            f.ui()->actionDeleteGroup->trigger();
        }
        QCOMPARE(f.saved(), before);
        QCOMPARE(copy.count(), 0);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            f.ui()->actionDeleteGroup->trigger();
        }
        QCOMPARE(f.groups(), QStringList({"C", "Favorite Web Sites"}));
        QCOMPARE(f.accounts(), QStringList{"c1"});
        // The refused attempt sent no signal and the accepted one sends a single signal, however
        // many accounts went with the group.
        QCOMPARE(copy.count(), 1);
        QCOMPARE(f.w->searchResults.size(), 1);
        QVERIFY(f.saved() != before);
    }

    // Adds, edits, deletes and moves accounts in one window. The counts build on each other: 4
    // accounts at the start, 5 after the accepted addition, 3 after two are deleted.
    void accountCommands()
    {
        Window f;
        int result = 1;
        QString typedTitle;
        quint32 moveTo = 0;
        QStringList titles;
        // Stands in for the account editor. It captures by reference, so the test steers each run
        // by changing the variables beforehand: a null typedTitle leaves the title alone, a moveTo
        // of 0 leaves the group alone. It returns 0 for nothing to save, 1 for a change and 2 for
        // a change of group.
        PwdManagerDialog::setEntryEditor([&](PwdManagerDialog *, CListEntry *entry, const QString &title) {
            titles << title;
            if (!typedTitle.isNull())
                entry->title = typedTitle;
            if (moveTo)
                entry->groupId = moveTo;
            return result;
        });
        QSignalSpy copy(f.w.get(), &PwdManagerDialog::updateCopyPwd);
        f.clickGroup(f.groupRow("A"));

        // New: refused duplicate (case, blanks trimmed by the editor), another group accepted.
        typedTitle = QStringLiteral("A2");
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            f.ui()->actionAddEntry->trigger();
            QCOMPARE(driver.texts().last(), "An account with this name already exists. Please choose another name.");
        }
        QCOMPARE(f.w->database->numEntries(), 4);
        // The same name is free in C, because titles need to differ only within one group. The
        // total rises to 5 while the list, which still shows A, keeps its three rows.
        moveTo = f.w->database->group(3)->id; // C: saved, not listed
        typedTitle = QStringLiteral("a2");
        result = 2;
        f.ui()->actionAddEntry->trigger();
        QCOMPARE(f.w->database->numEntries(), 5);
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QCOMPARE(copy.count(), 1);
        moveTo = 0;
        // With result 0 the new account is thrown away, and neither the count nor the file may
        // change.
        result = 0;
        const QByteArray saved = f.saved();
        f.ui()->actionAddEntry->trigger();
        QCOMPARE(f.w->database->numEntries(), 5);
        QCOMPARE(f.saved(), saved);
        QCOMPARE(titles.first(), QStringLiteral("Create Account"));

        // Edit: result 0 saves nothing; 2 moves the account out after the event loop.
        f.clickAccounts(2);
        typedTitle = QString();
        f.ui()->actionEditEntry->trigger();
        QCOMPARE(titles.last(), QStringLiteral("Edit Account"));
        QCOMPARE(f.saved(), saved);
        result = 2;
        moveTo = f.w->database->group(3)->id;
        auto *first = static_cast<EntryViewItem *>(f.ui()->EntryView->selectedItems().first());
        // The entry is fetched before the command, because its row is gone from the list
        // afterwards, while the entry lives on in the database.
        CListEntry *edited = first->entry;
        f.ui()->actionEditEntry->trigger();
        // Right after the command the row is still there. It leaves once the event loop runs, so
        // the next check waits and does not compare at once.
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QTRY_COMPARE(f.ui()->EntryView->topLevelItemCount(), 2);
        QCOMPARE(edited->groupId, moveTo);
        QVERIFY(f.saved() != saved);
        moveTo = 0;

        // Delete: " No " nothing; " Yes " the selected rows; under search results the rest shows.
        f.clickAccounts(1);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" No ");
            f.ui()->actionDeleteEntry->trigger();
        }
        QCOMPARE(f.w->database->numEntries(), 5);
        // Puts all five accounts into the search results, so the deletion can be followed in the
        // database, the list and the results alike.
        for (int i = 0; i < f.w->database->numEntries(); ++i)
            f.w->searchResults << f.w->database->entry(i)->id;
        f.ui()->GroupView->searchResultsShown = true;
        f.ui()->GroupView->updateItems();
        f.clickGroup(f.ui()->GroupView->groupItems.last());
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 5);
        f.clickAccounts(2);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            f.ui()->actionDeleteEntry->trigger();
        }
        // Five less two gives three in each of the three places. Leaving the results and coming
        // back fills the list anew, which shows that no deleted number was left behind.
        QCOMPARE(f.w->database->numEntries(), 3);
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QCOMPARE(f.w->searchResults.size(), 3);
        f.clickGroup(f.groupRow("C"));
        f.clickGroup(f.ui()->GroupView->groupItems.last());
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);

        // A move from "Search Results": the results stay on show, as the tree
        // says, with the account now in its new group.
        f.clickAccounts(1);
        CListEntry *moved = static_cast<EntryViewItem *>(f.ui()->EntryView->selectedItems().first())->entry;
        // Picks a group the account is not in: C if it lies in A, otherwise A. Without this the
        // move could be none at all.
        moveTo =
            f.w->database->group(0)->id == moved->groupId ? f.w->database->group(3)->id : f.w->database->group(0)->id;
        result = 2;
        f.ui()->actionEditEntry->trigger();
        // Lets a postponed removal from the list happen, as it would for a group, before the
        // checks say that the row is still shown.
        QCoreApplication::processEvents();
        QCOMPARE(moved->groupId, moveTo);
        QVERIFY(f.ui()->EntryView->searchMode);
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QCOMPARE(f.ui()->GroupView->currentItem(), f.ui()->GroupView->groupItems.last());
    }

    // Every group and account command stops the idle timer first and starts
    // it last, on every way out; expand and collapse touch neither timer nor file.
    void idleTimerOrder_data()
    {
        // The windows are listed in the order they open. \"EditGroupDialog| |&OK\" types one blank
        // and presses OK, whereas an empty middle part leaves the title as the dialog filled it. A
        // result of -1 also means that the editor must not run.
        QTest::addColumn<QString>("group");       // row clicked first ("" none)
        QTest::addColumn<int>("accounts");        // account rows clicked then
        QTest::addColumn<QString>("command");     // an action's name, or what is done
        QTest::addColumn<QStringList>("windows"); // "class|typed title|button" ("" rejects, "closing")
        QTest::addColumn<int>("result");          // the account editor's result, -1 not expected
        QTest::addColumn<bool>("timed");
        const QString add = "actionAddGroup", rename = "actionRenameGroup", drop = "actionDeleteGroup";
        const QString box = "QMessageBox||OK";
        QTest::newRow("new group") << "" << 0 << add << QStringList{"EditGroupDialog|N|&OK"} << -1 << true;
        QTest::newRow("new sub-group") << "A" << 0 << add << QStringList{"EditGroupDialog|N|&OK"} << -1 << true;
        QTest::newRow("new group, cancel") << "" << 0 << add << QStringList{"EditGroupDialog|N|&Cancel"} << -1 << true;
        QTest::newRow("new group, closing") << "" << 0 << add << QStringList{"EditGroupDialog|N|closing"} << -1 << true;
        QTest::newRow("new group, empty") << "" << 0 << add << QStringList{"EditGroupDialog| |&OK", box} << -1 << true;
        QTest::newRow("new group, taken") << "" << 0 << add << QStringList{"EditGroupDialog|c|&OK", box} << -1 << true;
        // B can become \"E\" because that name is free; the \"taken\" row uses \"d\", which meets
        // D.
        QTest::newRow("rename") << "B" << 0 << rename << QStringList{"EditGroupDialog|E|&OK"} << -1 << true;
        QTest::newRow("rename, unchanged") << "B" << 0 << rename << QStringList{"EditGroupDialog||&OK"} << -1 << true;
        QTest::newRow("rename, cancel") << "B" << 0 << rename << QStringList{"EditGroupDialog|E|&Cancel"} << -1 << true;
        QTest::newRow("rename, empty") << "B" << 0 << rename << QStringList{"EditGroupDialog| |&OK", box} << -1 << true;
        QTest::newRow("rename, taken") << "B" << 0 << rename << QStringList{"EditGroupDialog|d|&OK", box} << -1 << true;
        QTest::newRow("group double click")
            << "C" << 0 << "double click group" << QStringList{"EditGroupDialog|E|&OK"} << -1 << true;
        QTest::newRow("delete group") << "A" << 0 << drop << QStringList{"QMessageBox|| Yes "} << -1 << true;
        QTest::newRow("delete group, no") << "A" << 0 << drop << QStringList{"QMessageBox|| No "} << -1 << true;
        // An empty button part rejects the box, so closing it is tested apart from pressing \" No
        // \".
        QTest::newRow("delete group, box closed") << "A" << 0 << drop << QStringList{"QMessageBox||"} << -1 << true;
        QTest::newRow("delete group, closing") << "A" << 0 << drop << QStringList{"QMessageBox||closing"} << -1 << true;
        // Folding is no command of its own: it must send neither signal and must not write the
        // file.
        QTest::newRow("expand") << "" << 0 << "expand" << QStringList() << -1 << false;
        QTest::newRow("collapse") << "" << 0 << "collapse" << QStringList() << -1 << false;

        const QString newAccount = "actionAddEntry", edit = "actionEditEntry", remove = "actionDeleteEntry";
        QTest::newRow("new account") << "A" << 0 << newAccount << QStringList() << 1 << true;
        QTest::newRow("new account, moved") << "A" << 0 << newAccount << QStringList() << 2 << true;
        QTest::newRow("new account, cancel") << "A" << 0 << newAccount << QStringList() << 0 << true;
        QTest::newRow("new account, taken") << "C" << 0 << newAccount << QStringList{box} << 1 << true;
        QTest::newRow("edit") << "A" << 1 << edit << QStringList() << 1 << true;
        QTest::newRow("edit, moved") << "A" << 2 << edit << QStringList() << 2 << true;
        QTest::newRow("edit, unchanged") << "A" << 1 << edit << QStringList() << 0 << true;
        QTest::newRow("delete accounts") << "A" << 2 << remove << QStringList{"QMessageBox|| Yes "} << -1 << true;
        QTest::newRow("delete account, no") << "A" << 1 << remove << QStringList{"QMessageBox|| No "} << -1 << true;
        QTest::newRow("delete account, box closed") << "A" << 1 << remove << QStringList{"QMessageBox||"} << -1 << true;
        QTest::newRow("account double click") << "C" << 0 << "double click account" << QStringList() << -1 << true;
    }
    // Runs one command in three stages: set up the selection, start recording and queue the
    // windows, then trigger. Recording has to begin after the set-up, as its clicks are not part
    // of the command.
    void idleTimerOrder()
    {
        QFETCH(QString, group);
        QFETCH(int, accounts);
        QFETCH(QString, command);
        QFETCH(QStringList, windows);
        QFETCH(int, result);
        QFETCH(bool, timed);
        Window f;
        int editorRuns = 0;
        // Counts its runs and returns the row's result. With result 2 it also takes a title that
        // is free in C, so the move is not stopped by the name check.
        PwdManagerDialog::setEntryEditor([&](PwdManagerDialog *, CListEntry *entry, const QString &) {
            ++editorRuns;
            // "c1" is taken in C; a move goes to C under a free name.
            entry->title = QStringLiteral(" C1 ");
            if (result == 2) {
                entry->title = QStringLiteral("moved");
                entry->groupId = f.w->database->group(3)->id;
            }
            return result;
        });
        // An activated account row opens its address: keep it in the test.
        FakeDocumentLauncher::Scope launcher;
        // Account 3 is c1, the first row of C and the one that the account double click opens.
        f.w->database->entry(3)->url = QStringLiteral("http://example.org");
        // The tree starts unfolded, so the row has to be folded first or expanding it would change
        // nothing.
        if (command == QLatin1String("expand"))
            f.groupRow("A")->setExpanded(false);
        if (!group.isEmpty())
            f.clickGroup(f.groupRow(group));
        f.clickAccounts(accounts);
        // Works off what the clicks left in the event queue, so it cannot mix with the signals
        // recorded next.
        QCoreApplication::processEvents();
        const QByteArray before = f.saved();

        QStringList order;
        connect(f.w.get(), &PwdManagerDialog::stopTimeOut_action, [&] { order << "stop"; });
        connect(f.w.get(), &PwdManagerDialog::user_action, [&] { order << "user"; });
        ModalDriver driver;
        // Turns each description into one expectation. \"EditGroupDialog|N|closing\" types N and
        // then sends the window's closing() signal while the dialog is open, to test that the
        // command also ends properly on that way out.
        for (const QString &window : windows) {
            const QStringList parts = window.split(QLatin1Char('|'));
            ModalDriver::Expectation &e = driver.expectClass(parts.at(0));
            if (!parts.at(1).isEmpty())
                e.type("edtTitle", parts.at(1));
            if (parts.at(2) == QLatin1String("closing"))
                e.run([&](QWidget *) { emit f.w->closing(); });
            else if (parts.at(2).isEmpty())
                e.reject();
            else
                e.click(parts.at(2));
        }
        if (command == QLatin1String("double click group")) {
            PwdGroupView *view = f.ui()->GroupView;
            // A double click needs a point inside the row, so the centre of its rectangle is used,
            // in the coordinates of the viewport.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(f.groupRow(group)).center());
        } else if (command == QLatin1String("double click account")) {
            PwdEntryView *view = f.ui()->EntryView;
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualItemRect(view->topLevelItem(0)).center());
        } else if (command == QLatin1String("expand") || command == QLatin1String("collapse")) {
            f.groupRow("A")->setExpanded(command == QLatin1String("expand"));
            QCOMPARE(f.w->database->group(0)->expanded, command == QLatin1String("expand"));
        } else {
            // Finds the action by its object name. The check catches a misspelt name or a disabled
            // action, which would otherwise do nothing when triggered.
            QAction *action = f.w->findChild<QAction *>(command);
            QVERIFY(action && action->isEnabled());
            action->trigger();
        }
        // None pending means that each queued window did open and was answered.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(editorRuns, result < 0 ? 0 : 1);
        QCoreApplication::processEvents(); // a moved account leaves the list
        if (!timed) {
            QCOMPARE(order, QStringList());
            QCOMPARE(f.saved(), before);
            return;
        }
        QVERIFY(!order.isEmpty());
        // Only the two ends are compared, since windows opened inside a command may send the same
        // signals in between.
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
    }

    // Checks which rows are selected after a context menu and which menu opens. The list and the
    // tree behave differently: an unselected account row is selected by the request, a group row
    // is not.
    void contextMenus()
    {
        Window f;
        Ui_PwdManagerDialog *ui = f.ui();
        // Sends the event straight to the viewport with both positions, local and global, as the
        // views use the first to find the row and the second is where a menu belongs on the
        // screen.
        auto menuAt = [](QTreeWidget *view, const QPoint &pos) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
            QCoreApplication::sendEvent(view->viewport(), &event);
        };
        f.clickGroup(f.groupRow("A"));
        PwdEntryView *list = ui->EntryView;
        f.clickAccounts(2);
        // A selected row keeps the selection; an unselected one becomes the only one.
        menuAt(list, list->visualItemRect(list->topLevelItem(1)).center());
        QTRY_VERIFY(list->contextMenu->isVisible());
        list->contextMenu->hide();
        QCOMPARE(list->selectedItems().size(), 2);
        // Row 2 was not among the two selected, so it replaces them as the single selection.
        menuAt(list, list->visualItemRect(list->topLevelItem(2)).center());
        QCOMPARE(list->selectedItems().size(), 1);
        QVERIFY(list->topLevelItem(2)->isSelected());
        list->contextMenu->hide();
        // A point just above the lower edge lies below the three rows and so hits empty space.
        // This holds while the rows do not fill the view.
        menuAt(list, QPoint(5, list->viewport()->height() - 3));
        QCOMPARE(list->selectedItems().size(), 0);
        QTRY_VERIFY(list->contextMenu->isVisible());
        list->contextMenu->hide();

        // The group tree: a row keeps the selection, empty space clears it.
        PwdGroupView *tree = ui->GroupView;
        // A stays selected although the menu was asked for on C.
        menuAt(tree, tree->visualItemRect(f.groupRow("C")).center());
        QVERIFY(f.groupRow("A")->isSelected());
        QTRY_VERIFY(tree->groupMenu->isVisible());
        tree->groupMenu->hide();
        menuAt(tree, QPoint(5, tree->viewport()->height() - 3));
        QCOMPARE(tree->selectedItems().size(), 0);
        tree->groupMenu->hide();
        tree->searchResultsShown = true;
        tree->updateItems();
        // The \"Search Results\" row has a menu of its own, searchMenu, in place of groupMenu.
        menuAt(tree, tree->visualItemRect(tree->groupItems.last()).center());
        QTRY_VERIFY(tree->searchMenu->isVisible());
        tree->searchMenu->hide();
    }

    // Tests the group dialog by itself, without the commands around it. The caller sets groupTitle
    // and imageIndex before exec() and reads them afterwards; they take over the input only when
    // OK ends the dialog.
    void groupEditor()
    {
        Window f;
        QSignalSpy activity(f.w.get(), &PwdManagerDialog::user_action);
        {
            EditGroupDialog d(f.w->database, f.w.get(), true);
            // Creating the dialog already counts as one sign of activity.
            QCOMPARE(activity.count(), 1);
            QCOMPARE(d.windowTitle(), QStringLiteral("Group Properties"));
            QCOMPARE(d.minimumSize(), QSize(350, 120));
            QCOMPARE(d.maximumSize(), QSize(350, 120));
            f.w->move(300, 200);
            QPoint centre;
            // A timer of 0 fires once exec() has started its event loop, so the position is read
            // while the dialog is shown and the click ends the loop.
            QTimer::singleShot(0, &d, [&] {
                centre = d.geometry().center();
                d.btnOK->click();
            });
            QCOMPARE(d.exec(), 1);
            // Shown over its window, not in a corner of the screen.
            QVERIFY2((centre - f.w->geometry().center()).manhattanLength() < 40,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
            QCOMPARE(d.groupTitle, QString());
            QCOMPARE(d.imageIndex, 0);
            QCOMPARE(d.cbIcon->count(), 256);
        }
        {
            EditGroupDialog d(f.w->database, f.w.get(), true);
            QTimer::singleShot(0, &d, [&] {
                // The dialog returns the title with its blanks. Trimming is left to the command,
                // which stores \"  New \" as \"New\".
                QTest::keyClicks(d.edtTitle, " x ");
                d.cbIcon->setCurrentIndex(37);
                d.btnOK->click();
            });
            // Drops the signal sent by the constructor. Three typed characters and one change of
            // icon then account for the four expected below.
            activity.clear();
            QCOMPARE(d.exec(), 1);
            QCOMPARE(d.groupTitle, QStringLiteral(" x "));
            QCOMPARE(d.imageIndex, 37);
            QVERIFY(activity.count() >= 4);
        }
        // Cancel, Escape, Ctrl+W and the window's closing() keep the caller's values.
        const QList<std::function<void(EditGroupDialog &)>> endings{
            [](EditGroupDialog &d) { d.btnCancel->click(); },
            [](EditGroupDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); },
            [](EditGroupDialog &d) {
                auto *close = d.findChild<QAction *>(QStringLiteral("actionclose"));
                // The action is triggered directly, so its key is compared separately to tie
                // Ctrl+W to it.
                QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));
                close->trigger();
            },
            [&](EditGroupDialog &) { emit f.w->closing(); },
        };
        // Each ending gets a new dialog with title \"keep\" and icon 5. The fields on screen are
        // changed first, so a dialog that copied its input on the wrong way out would return
        // \"changed\" and 9.
        for (const auto &end : endings) {
            EditGroupDialog d(f.w->database, f.w.get(), true);
            d.groupTitle = QStringLiteral("keep");
            d.imageIndex = 5;
            QTimer::singleShot(0, &d, [&] {
                d.edtTitle->setText(QStringLiteral("changed"));
                d.cbIcon->setCurrentIndex(9);
                end(d);
            });
            QCOMPARE(d.exec(), 0);
            QCOMPARE(d.groupTitle, QStringLiteral("keep"));
            QCOMPARE(d.imageIndex, 5);
        }
        // An icon number outside the list: nothing chosen, the number comes back.
        EditGroupDialog d(f.w->database, f.w.get(), true);
        // The list holds 256 icons, numbered 0 to 255, so 300 has no row to select and must pass
        // through OK unchanged.
        d.imageIndex = 300;
        QTimer::singleShot(0, &d, [&] { d.btnOK->click(); });
        QCOMPARE(d.exec(), 1);
        QCOMPARE(d.imageIndex, 300);
    }
};

QTEST_MAIN(TstPwdCommands)
#include "tst_pwdcommands.moc"
