#include "EditGroupDialog.h"
#include "EntryViewItem.h"
#include "FileCipher.h"
#include "GroupViewItem.h"
#include "ModalDriver.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "ui_PwdManagerDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
QByteArray driveKey()
{
    QByteArray key;
    for (int i = 0; i < 64; ++i)
        key.append(char((1 + i * 73) % 255 + 1));
    return key;
}

char *keyCopy()
{
    const QByteArray key = driveKey();
    char *copy = new char[size_t(key.size()) + 1];
    std::memcpy(copy, key.constData(), size_t(key.size()) + 1);
    return copy;
}

// A window over a store of groups A (with sub-group B, which holds D) and C,
// accounts a1, a2, a3 in A and c1 in C.
struct Window {
    QTemporaryDir folder;
    std::unique_ptr<PwdManagerDialog> w;
    Window()
    {
        PwdDatabase db;
        CListGroup *a = db.addGroup(nullptr);
        a->title = QStringLiteral("A");
        CListGroup *b = db.addGroup(a);
        b->title = QStringLiteral("B");
        CListGroup *d = db.addGroup(b);
        d->title = QStringLiteral("D");
        CListGroup *c = db.addGroup(nullptr);
        c->title = QStringLiteral("C");
        CListGroup *f = db.addGroup(nullptr);
        f->title = QStringLiteral("Favorite Web Sites");
        for (const auto &t : {qMakePair(QStringLiteral("a1"), a), qMakePair(QStringLiteral("a2"), a),
                              qMakePair(QStringLiteral("a3"), a), qMakePair(QStringLiteral("c1"), c)}) {
            CListEntry e;
            e.title = t.first;
            e.groupId = t.second->id;
            e.password = QStringLiteral("pw-") + t.first;
            db.addEntry(&e);
        }
        FileCipher::writeFile512(db.toBytes(), file(), driveKey().constData());
        w = std::make_unique<PwdManagerDialog>(file(), keyCopy(), folder.path());
        w->show();
    }
    QString file() const { return folder.filePath(QStringLiteral("pwd.dat")); }
    Ui_PwdManagerDialog *ui() const { return w->ui; }
    QTreeWidgetItem *groupRow(const QString &title) const
    {
        for (GroupViewItem *row : w->ui->GroupView->groupItems)
            if (row->text(0) == title)
                return row;
        return nullptr;
    }
    void clickGroup(QTreeWidgetItem *row) const
    {
        PwdGroupView *view = w->ui->GroupView;
        view->scrollToItem(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(row).center());
    }
    void clickAccounts(int count) const
    {
        PwdEntryView *view = w->ui->EntryView;
        for (int i = 0; i < count; ++i)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              view->visualItemRect(view->topLevelItem(i)).center());
    }
    QStringList groups() const
    {
        QStringList titles;
        for (int i = 0; i < w->database->numGroups(); ++i)
            titles << QString(w->database->group(i)->level, QLatin1Char('-')) + w->database->group(i)->title;
        return titles;
    }
    QStringList accounts() const
    {
        QStringList titles;
        for (int i = 0; i < w->database->numEntries(); ++i)
            titles << w->database->entry(i)->title;
        return titles;
    }
    QByteArray saved() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The action states as a word: A add group, R rename, G delete group, N new
// account, E edit, D delete account, C copy, S search, X exports; '-' off.
QString states(const Ui_PwdManagerDialog *ui)
{
    const QList<QPair<QAction *, char>> actions{
        {ui->actionAddGroup, 'A'},    {ui->actionRenameGroup, 'R'},   {ui->actionDeleteGroup, 'G'},
        {ui->actionAddEntry, 'N'},    {ui->actionEditEntry, 'E'},     {ui->actionDeleteEntry, 'D'},
        {ui->actionCopyPasswordToClipboard, 'C'}, {ui->actionAdvanceSearch, 'S'}, {ui->actionExportCSV, 'X'}};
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
    void cleanup() { PwdManagerDialog::setEntryEditor({}); }

    void selectionStates_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("deleteText");
        QTest::newRow("group") << false << 0 << "ARGN---SX" << "Delete Account";
        QTest::newRow("group, one") << false << 1 << "AR-NEDCSX" << "Delete Account";
        QTest::newRow("group, two") << false << 2 << "AR-NED-SX" << "Delete Accounts";
        QTest::newRow("search") << true << 0 << "-------SX" << "Delete Account";
        QTest::newRow("search, one") << true << 1 << "----EDCSX" << "Delete Account";
        QTest::newRow("search, two") << true << 2 << "-----DCSX" << "Delete Accounts";
    }
    void selectionStates()
    {
        QFETCH(bool, search);
        QFETCH(int, accounts);
        QFETCH(QString, expected);
        QFETCH(QString, deleteText);
        Window f;
        Ui_PwdManagerDialog *ui = f.ui();
        QCOMPARE(states(ui), QStringLiteral("A-------X"));
        QTreeWidgetItem *row = f.groupRow("A");
        if (search) {
            for (int i = 0; i < 3; ++i)
                f.w->searchResults << f.w->database->entry(i)->id;
            ui->GroupView->searchResultsShown = true;
            ui->GroupView->updateItems();
            row = ui->GroupView->groupItems.last();
        }
        f.clickGroup(row);
        QCOMPARE(ui->EntryView->topLevelItemCount(), 3);
        f.clickAccounts(accounts);
        QCOMPARE(states(ui), expected);
        QCOMPARE(ui->actionDeleteEntry->text(), deleteText);
        QVERIFY(!(ui->actionDeleteGroup->isEnabled() && ui->actionDeleteEntry->isEnabled()));
        // Clicking the group again clears the accounts.
        f.clickGroup(row);
        QCOMPARE(ui->EntryView->selectedItems().size(), 0);
        QCOMPARE(ui->DetailView->toPlainText(), QString());
    }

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
        f.clickGroup(f.groupRow("A %2") ? f.groupRow("A %2") : f.groupRow("A"));
        f.clickAccounts(1);
        QCOMPARE(ui->EntryView->selectedItems().size(), 1);
        auto *row = static_cast<EntryViewItem *>(ui->EntryView->selectedItems().first());
        QCOMPARE(row->entry, e);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QString dates =
            QStringLiteral("<table><tr><td><B>Creation: </B></td><td>%1</td></tr><tr><td><B>Last Change: </B></td><td>"
                           "%2</td></tr><tr><td><B>Last Accessed: </B></td><td>%3</td></tr></table>")
                .arg(e->creation.toString(Qt::SystemLocaleDate), e->lastMod.toString(Qt::SystemLocaleDate),
                     e->lastAccess.toString(Qt::SystemLocaleDate));
        QT_WARNING_POP
        const QString head = QStringLiteral("<p><B>Group: </B>A %2</p><B>Title: </B>a1<p><B>User Name: </B>%1 "
                                            "&lt;me&gt;</p>");
        const QString url = QStringLiteral("<p><B>URL: </B><a href='http://x/%27y%27'>http://x/'y'</a></p>");
        const QString comment = QStringLiteral("<p>one</p><p></p><p>&lt;b&gt;three&lt;/b&gt;\r</p>");
        QTextBrowser expected;
        expected.setFont(ui->DetailView->font());
        expected.setHtml(head + url + QStringLiteral("<p> <B>Comment: </B>") + comment + QStringLiteral(" </p>") + dates);
        QCOMPARE(ui->DetailView->toHtml(), expected.toHtml());
        QVERIFY(ui->DetailView->toPlainText().contains(QStringLiteral("<b>three</b>")));

        // Shown passwords: the paragraph, the list's cells, the action.
        ui->actionHidePassword->trigger();
        QCOMPARE(ui->actionHidePassword->text(), QStringLiteral("Hide Password"));
        expected.setHtml(head + QStringLiteral("<p><B>Password: </B>a&lt;b&amp;c</p>") + url +
                         QStringLiteral("<p><B>Comment: </B>") + comment + QStringLiteral("</p>") + dates);
        QCOMPARE(ui->DetailView->toHtml(), expected.toHtml());
        QCOMPARE(row->text(3), QStringLiteral("a<b&c"));
        ui->actionHidePassword->trigger();
        QCOMPARE(ui->actionHidePassword->text(), QStringLiteral("Unhide Password"));
        QCOMPARE(row->text(3), QStringLiteral("******"));
        QVERIFY(!ui->DetailView->toPlainText().contains(QStringLiteral("a<b&c")));

        // An account of a missing group: an empty group title.
        e->groupId = 4242;
        f.w->updateDetailView();
        QVERIFY(ui->DetailView->toPlainText().startsWith(QStringLiteral("Group: \n")));
        // Several rows: nothing.
        f.clickAccounts(2);
        QCOMPARE(ui->DetailView->toPlainText(), QString());
    }

    void newGroup_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("groups");
        const QStringList base{"A", "-B", "--D", "C", "Favorite Web Sites"};
        const QString taken = "A Group with this name already exists. Please choose another name.";
        QTest::newRow("top") << "" << "  New " << "" << (base + QStringList{"New"});
        QTest::newRow("top, other case") << "" << " c " << taken << base;
        QTest::newRow("top, default name") << "" << "<GROUP>" << taken << base;
        QTest::newRow("empty") << "" << "   " << "The Group name cannot be empty." << base;
        QTest::newRow("under A, D's name") << "A" << "d" << ""
                                           << QStringList{"A", "-B", "--D", "-d", "C", "Favorite Web Sites"};
        QTest::newRow("under A, B's name") << "A" << "b" << taken << base;
        QTest::newRow("under C, A's name") << "C" << "A" << ""
                                           << QStringList{"A", "-B", "--D", "C", "-A", "Favorite Web Sites"};
    }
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
        driver.expectClass("EditGroupDialog").type("edtTitle", name).run([](QWidget *d) {
            static_cast<EditGroupDialog *>(d)->cbIcon->setCurrentIndex(37);
        }).click("&OK");
        if (!warning.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        f.ui()->actionAddGroup->trigger();
        QCOMPARE(f.groups(), groups);
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
        QCOMPARE(copy.count(), 0);
        if (!warning.isEmpty()) {
            QCOMPARE(driver.texts().last(), warning);
            QCOMPARE(f.saved(), before);
            return;
        }
        PwdDatabase back;
        QString error;
        QVERIFY(back.readFromBytes(FileCipher::decryptBytes512(f.saved(), driveKey().constData()), error));
        QCOMPARE(back.numGroups(), groups.size());
        const int index = groups.lastIndexOf(QRegularExpression("-*" + QRegularExpression::escape(name.trimmed())));
        QCOMPARE(back.group(index)->image, 37u);
        QCOMPARE(f.ui()->GroupView->currentItem(), f.ui()->GroupView->groupItems.at(index));
    }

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
            driver.expectClass("EditGroupDialog").type("edtTitle", "d").click("&OK");
            driver.expectClass("QMessageBox").click("OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-B"));
        f.clickGroup(f.groupRow("B"));
        {
            ModalDriver driver;
            driver.expectClass("EditGroupDialog").type("edtTitle", " b ").click("&OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-b"));
        QVERIFY(f.saved() != before);
        // Blank: the old name stays.
        f.clickGroup(f.groupRow("b"));
        {
            ModalDriver driver;
            driver.expectClass("EditGroupDialog").type("edtTitle", "  ").click("&OK");
            driver.expectClass("QMessageBox").click("OK");
            f.ui()->actionRenameGroup->trigger();
        }
        QCOMPARE(f.groups().at(1), QStringLiteral("-b"));

        // Collapsed state survives other commands.
        f.groupRow("A")->setExpanded(false);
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
        ModalDriver none;
        emit f.ui()->GroupView->itemActivated(f.ui()->GroupView->groupItems.last(), 0);
        QVERIFY(none.seen().isEmpty());
    }

    void deleteGroup()
    {
        Window f;
        f.w->searchResults = {f.w->database->entry(0)->id, f.w->database->entry(3)->id};
        QSignalSpy copy(f.w.get(), &PwdManagerDialog::updateCopyPwd);
        f.clickGroup(f.groupRow("A"));
        const QByteArray before = f.saved();
        {
            ModalDriver driver;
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
        QCOMPARE(copy.count(), 1);
        QCOMPARE(f.w->searchResults.size(), 1);
        QVERIFY(f.saved() != before);
    }

    void accountCommands()
    {
        Window f;
        int result = 1;
        QString typedTitle;
        quint32 moveTo = 0;
        QStringList titles;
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
        moveTo = f.w->database->group(3)->id; // C: saved, not listed
        typedTitle = QStringLiteral("a2");
        result = 2;
        f.ui()->actionAddEntry->trigger();
        QCOMPARE(f.w->database->numEntries(), 5);
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QCOMPARE(copy.count(), 1);
        moveTo = 0;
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
        CListEntry *edited = first->entry;
        f.ui()->actionEditEntry->trigger();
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
        QCOMPARE(f.w->database->numEntries(), 3);
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
        QCOMPARE(f.w->searchResults.size(), 3);
        f.clickGroup(f.groupRow("C"));
        f.clickGroup(f.ui()->GroupView->groupItems.last());
        QCOMPARE(f.ui()->EntryView->topLevelItemCount(), 3);
    }

    void contextMenus()
    {
        Window f;
        Ui_PwdManagerDialog *ui = f.ui();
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
        menuAt(list, list->visualItemRect(list->topLevelItem(2)).center());
        QCOMPARE(list->selectedItems().size(), 1);
        QVERIFY(list->topLevelItem(2)->isSelected());
        list->contextMenu->hide();
        menuAt(list, QPoint(5, list->viewport()->height() - 3));
        QCOMPARE(list->selectedItems().size(), 0);
        QTRY_VERIFY(list->contextMenu->isVisible());
        list->contextMenu->hide();

        // The group tree: a row keeps the selection, empty space clears it.
        PwdGroupView *tree = ui->GroupView;
        menuAt(tree, tree->visualItemRect(f.groupRow("C")).center());
        QVERIFY(f.groupRow("A")->isSelected());
        QTRY_VERIFY(tree->groupMenu->isVisible());
        tree->groupMenu->hide();
        menuAt(tree, QPoint(5, tree->viewport()->height() - 3));
        QCOMPARE(tree->selectedItems().size(), 0);
        tree->groupMenu->hide();
        tree->searchResultsShown = true;
        tree->updateItems();
        menuAt(tree, tree->visualItemRect(tree->groupItems.last()).center());
        QTRY_VERIFY(tree->searchMenu->isVisible());
        tree->searchMenu->hide();
    }

    void groupEditor()
    {
        Window f;
        QSignalSpy activity(f.w.get(), &PwdManagerDialog::user_action);
        {
            EditGroupDialog d(f.w->database, f.w.get(), true);
            QCOMPARE(activity.count(), 1);
            QCOMPARE(d.windowTitle(), QStringLiteral("Group Properties"));
            QCOMPARE(d.minimumSize(), QSize(350, 120));
            QCOMPARE(d.maximumSize(), QSize(350, 120));
            QTimer::singleShot(0, &d, [&] { d.btnOK->click(); });
            QCOMPARE(d.exec(), 1);
            QCOMPARE(d.groupTitle, QString());
            QCOMPARE(d.imageIndex, 0);
            QCOMPARE(d.cbIcon->count(), 256);
        }
        {
            EditGroupDialog d(f.w->database, f.w.get(), true);
            QTimer::singleShot(0, &d, [&] {
                QTest::keyClicks(d.edtTitle, " x ");
                d.cbIcon->setCurrentIndex(37);
                d.btnOK->click();
            });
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
                QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));
                close->trigger();
            },
            [&](EditGroupDialog &) { emit f.w->closing(); },
        };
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
        d.imageIndex = 300;
        QTimer::singleShot(0, &d, [&] { d.btnOK->click(); });
        QCOMPARE(d.exec(), 1);
        QCOMPARE(d.imageIndex, 300);
    }
};

QTEST_MAIN(TstPwdCommands)
#include "tst_pwdcommands.moc"
