/*
 * Tests account search from three sides: the search dialog over a small store built here, the
 * manager window that opens that dialog, and PwdSearch::run called directly. The dialog tests fill
 * the store with account(), show the dialog with open(), press Search through search(), and
 * compare the found ids with ids(), which lists them in store order. The window tests use a
 * PwdWindow with its own store and script the dialog through ModalDriver before triggering the
 * action. The fixture members are rebuilt before a test function or data row and torn down after
 * it, so accounts do not carry over.
 */
#include "CAdvanceSearchDlg.h"
#include "FixtureFolder.h"
#include "GroupViewItem.h"
#include "ModalDriver.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "passwords/PwdDatabase.h"
#include "passwords/PwdSearch.h"
#include "ui_PwdManagerDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

#include <functional>

#include <memory>

// QObject has to stay the first base class, because moc requires that of a class with Q_OBJECT.
class TstPwdSearch : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // The dialog gets plain pointers to the manager and the store, so it is declared last and
    // would be destroyed first even without cleanup().
    std::unique_ptr<PwdManagerDialog> manager;
    std::unique_ptr<PwdDatabase> db;
    std::unique_ptr<CAdvanceSearchDlg> dlg;
    // A > B > C, then D, a sibling of A.
    CListGroup *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;

    // A null parent makes a top-level group, as for A and D.
    CListGroup *group(CListGroup *parent, const char *title)
    {
        CListGroup *g = db->addGroup(parent);
        g->title = QString::fromLatin1(title);
        return g;
    }
    // Fields left out stay null strings, so a test account holds just the texts that its test
    // names and cannot match through another field.
    unsigned int account(CListGroup *g, const QString &title, const QString &user = QString(),
                         const QString &url = QString(), const QString &comment = QString(),
                         const QString &password = QString())
    {
        CListEntry e;
        e.groupId = g->id;
        e.title = title;
        e.userName = user;
        e.url = url;
        e.comment = comment;
        e.password = password;
        return db->addEntry(&e)->id;
    }
    // Turns titles into ids in store order, whatever order the titles come in. With accounts
    // stored as "in D", "in C", "in B", "in A", asking for {"in A", "in B"} gives the id of "in B"
    // first. A title that no account has is dropped without notice.
    QList<unsigned int> ids(const QStringList &titles) const
    {
        QList<unsigned int> out;
        for (int i = 0; i < db->numEntries(); ++i) {
            if (titles.contains(db->entry(i)->title))
                out.append(db->entry(i)->id);
        }
        return out;
    }
    // Shows the dialog without running a modal loop, so the test keeps control and can inspect it.
    // A null scope means that no group is selected. A second call builds the new dialog before the
    // old one is destroyed.
    void open(CListGroup *scope)
    {
        dlg = std::make_unique<CAdvanceSearchDlg>(db.get(), scope, manager.get(), true);
        dlg->show();
    }
    // Types the text, ticks the named boxes on or off, presses Search.
    int search(const QString &text, const QStringList &on = {}, const QStringList &off = {})
    {
        // Key clicks add to what the box already holds, so this helper suits a freshly opened
        // dialog. The box names below must be exact object names, since findChild gives null for
        // an unknown one and the call would crash.
        QTest::keyClicks(dlg->edtSearch, text);
        for (const QString &name : on)
            dlg->findChild<QCheckBox *>(name)->setChecked(true);
        for (const QString &name : off)
            dlg->findChild<QCheckBox *>(name)->setChecked(false);
        // -1 is neither Accepted (1) nor Rejected (0), so getting it back after the click means
        // that the dialog did not end.
        dlg->setResult(-1);
        QTest::mouseClick(dlg->btnSearch, Qt::LeftButton);
        return dlg->result();
    }

    // "Advanced Search" on the window from the group row `from`, the dialog
    // answered by `answer`; the window's idle-timer signals in order.
    QStringList runSearch(PwdWindow &f, const QString &from,
                          const std::function<void(ModalDriver::Expectation &)> &answer)
    {
        f.clickGroup(f.groupRow(from));
        QStringList order;
        // Ties the two connections to this call. The lambdas write to a local list, so they must
        // be disconnected on return, or a later signal from the same window would write to a list
        // that is gone.
        QObject context;
        connect(f.w.get(), &PwdManagerDialog::stopTimeOut_action, &context, [&] { order << "stop"; });
        connect(f.w.get(), &PwdManagerDialog::user_action, &context, [&] { order << "user"; });
        // The answer is registered before the action is triggered, because the dialog has come and
        // gone by the time the callers look at the window.
        ModalDriver driver;
        answer(driver.expectClass("CAdvanceSearchDlg"));
        f.ui()->actionAdvanceSearch->trigger();
        return order;
    }
    QStringList find(PwdWindow &f, const QString &from, const QString &text)
    {
        return runSearch(f, from, [&](ModalDriver::Expectation &e) { e.type("edtSearch", text).click("Search"); });
    }

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so a row starts
    // with the four groups and no accounts.
    void init()
    {
        renew();
        manager = std::make_unique<PwdManagerDialog>(path(QStringLiteral("pwd.dat")), nullptr, path());
        db = std::make_unique<PwdDatabase>();
        a = group(nullptr, "A");
        b = group(a, "B");
        c = group(b, "C");
        d = group(nullptr, "D");
    }

    // The dialog goes first, while the store and the manager it points to still exist.
    void cleanup()
    {
        dlg.reset();
        db.reset();
        manager.reset();
    }

    // Checks the dialog's starting state twice: opened from a group, then opened without one.
    void form()
    {
        open(a);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Advanced Search"));
        QCOMPARE(dlg->minimumSize(), QSize(390, 270));
        QCOMPARE(dlg->maximumSize(), QSize(390, 270));
        QCOMPARE(dlg->font().pointSize(), 12);
        QVERIFY(dlg->chkregExp->isChecked());
        QVERIFY(!dlg->chkCaseSensitive->isChecked());
        for (QCheckBox *on : {dlg->chkTitle, dlg->chkUsername, dlg->chkComment, dlg->chkURL, dlg->chkSubgroup})
            QVERIFY(on->isChecked());
        QVERIFY(!dlg->chkPassword->isChecked());
        QVERIFY(dlg->chkSubgroup->isEnabled());
        QVERIFY(dlg->rbGroup->isChecked());
        QCOMPARE(dlg->chkSubgroup->text(), QStringLiteral("Include Subgroups (recursive)"));
        const QList<QPair<QAbstractButton *, QString>> shortcuts{
            {dlg->chkregExp, "Alt+X"}, {dlg->chkCaseSensitive, "Alt+C"}, {dlg->chkTitle, "Alt+T"},
            {dlg->chkUsername, "Alt+U"}, {dlg->chkComment, "Alt+O"}, {dlg->chkURL, "Alt+R"},
            {dlg->chkPassword, "Alt+W"}, {dlg->btnClose, "Alt+S"}};
        for (const auto &s : shortcuts)
            QCOMPARE(s.first->shortcut(), QKeySequence(s.second));
        // The expected tab order. The subgroup box and the radio buttons are not listed, so their
        // places in the chain are not checked.
        const QList<QWidget *> tabs{dlg->edtSearch,   dlg->chkCaseSensitive, dlg->chkregExp,  dlg->chkTitle,
                                    dlg->chkUsername, dlg->chkPassword,      dlg->chkComment, dlg->chkURL,
                                    dlg->btnSearch,   dlg->btnClose};
        QWidget *w = tabs.first();
        for (int i = 1; i < tabs.size(); ++i) {
            // The focus chain also holds widgets that are not in the list, so these are stepped
            // over until a listed one turns up. The chain is a ring, so the loop ends at the
            // latest back at its starting widget, and a wrong order then shows as a name mismatch.
            do
                w = w->nextInFocusChain();
            while (!tabs.contains(w));
            QCOMPARE(w->objectName(), tabs.at(i)->objectName());
        }
        QCOMPARE(dlg->findChild<QAction *>(QStringLiteral("actionclose"))->shortcut(),
                 QKeySequence(Qt::CTRL + Qt::Key_W));

        // Without a group there are no subgroups to include: the box is off and disabled, though
        // the group radio button remains the chosen one.
        open(nullptr);
        QVERIFY(!dlg->chkSubgroup->isChecked());
        QVERIFY(!dlg->chkSubgroup->isEnabled());
        QVERIFY(dlg->rbGroup->isChecked());
    }

    // "on" and "off" name the boxes to change from their defaults, and "found" holds the titles
    // expected. The accounts themselves are added in matches().
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QStringList>("found");
        const QStringList none;
        // As a pattern the dot stands for one character and case is ignored, so "a.c" finds "ABC"
        // too. The next row reads the same text literally and loses that match.
        QTest::newRow("pattern, defaults") << "a.c" << none << none << QStringList{"ABC", "a.c literal"};
        QTest::newRow("plain text") << "a.c" << none << QStringList{"chkregExp"} << QStringList{"a.c literal"};
        QTest::newRow("case off") << "abc" << none << none << QStringList{"ABC"};
        QTest::newRow("case on") << "abc" << QStringList{"chkCaseSensitive"} << none << QStringList{};
        QTest::newRow("password not searched") << "hunter2" << none << none << QStringList{};
        QTest::newRow("password searched") << "hunter2" << QStringList{"chkPassword"} << none
                                           << QStringList{"Secret holder"};
        // The pattern means one or more x directly followed by y. That fits "xxy" but not the
        // title "x+y", where a plus sign stands between the two letters.
        QTest::newRow("plus is a pattern") << "x+y" << none << none << QStringList{"xxy"};
        QTest::newRow("plus as text") << "x+y" << none << QStringList{"chkregExp"} << QStringList{"x+y"};
        // The unclosed parenthesis makes the pattern invalid. The search still counts as done:
        // matches() expects the dialog to be accepted here too, with an empty result.
        QTest::newRow("invalid pattern") << "a(" << none << none << QStringList{};
        QTest::newRow("invalid pattern as text") << "a(" << none << QStringList{"chkregExp"}
                                                 << QStringList{"a(b"};
        // "Mail twice" matches in its title, user name and URL but must be listed once. "Webmail"
        // was stored first and so comes first.
        QTest::newRow("two fields, once, store order") << "mail" << none << none
                                                       << QStringList{"Webmail", "Mail twice"};
        // With the other fields off, the title "Webmail" no longer counts, and "Mail twice" is
        // found through its user name "mail user".
        QTest::newRow("user names only") << "mail" << none << QStringList{"chkTitle", "chkURL", "chkComment"}
                                         << QStringList{"Mail twice"};
        QTest::newRow("comments") << "note" << none << none << QStringList{"xxy"};
        QTest::newRow("urls off") << "example" << none << QStringList{"chkURL"} << QStringList{};
    }

    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        QFETCH(QStringList, found);
        // A user name that matches comes before a title that matches: the
        // results keep store order, not field order.
        account(a, QStringLiteral("Webmail"), QString(), QStringLiteral("https://example.org/"));
        account(b, QStringLiteral("ABC"));
        account(c, QStringLiteral("a.c literal"));
        account(a, QStringLiteral("Secret holder"), QString(), QString(), QString(), QStringLiteral("hunter2"));
        account(d, QStringLiteral("xxy"), QString(), QString(), QStringLiteral("a note"));
        account(d, QStringLiteral("x+y"));
        account(d, QStringLiteral("a(b"));
        account(d, QStringLiteral("Mail twice"), QStringLiteral("mail user"), QStringLiteral("http://mail"));
        // No group is given, so the accounts in D are searched along with those in A, B and C.
        open(nullptr);
        // 1 is QDialog::Accepted. It is expected for rows with no match as well, so finding
        // nothing does not keep the dialog open.
        QCOMPARE(search(text, on, off), 1);
        QCOMPARE(dlg->results, ids(found));
        QVERIFY(!dlg->isVisible());
    }

    // An empty "from" opens the dialog without a group. "clicks" names the radio buttons to press
    // in order, and "boxEnabled" is the state of the subgroup box after those clicks.
    void scope_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("subgroups");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<bool>("boxEnabled");
        QTest::newRow("A with subgroups") << "A" << QStringList{} << true << QStringList{"in A", "in B", "in C"} << true;
        QTest::newRow("A alone") << "A" << QStringList{} << false << QStringList{"in A"} << true;
        QTest::newRow("B with subgroups") << "B" << QStringList{} << true << QStringList{"in B", "in C"} << true;
        QTest::newRow("search results row") << "" << QStringList{} << false
                                            << QStringList{"in A", "in B", "in C", "in D"} << false;
        // Searching the whole store disables the subgroup box, so the true in this row is not
        // applied and D is found although it lies outside A.
        QTest::newRow("all groups") << "A" << QStringList{"rbDatabase"} << true
                                    << QStringList{"in A", "in B", "in C", "in D"} << false;
        // Going back to the group must enable the subgroup box again. Clearing it then has an
        // effect, and just "in A" is left.
        QTest::newRow("this group again") << "A" << QStringList{"rbDatabase", "rbGroup"} << false
                                          << QStringList{"in A"} << true;
        QTest::newRow("this group again, subgroups")
            << "A" << QStringList{"rbDatabase", "rbGroup"} << true << QStringList{"in A", "in B", "in C"} << true;
    }

    void scope()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, clicks);
        QFETCH(bool, subgroups);
        QFETCH(QStringList, found);
        QFETCH(bool, boxEnabled);
        // Stored in the reverse of tree order, so results sorted by group instead of by store
        // position would fail the comparison with ids().
        account(d, QStringLiteral("in D"));
        account(c, QStringLiteral("in C"));
        account(b, QStringLiteral("in B"));
        account(a, QStringLiteral("in A"));
        open(from == QLatin1String("A") ? a : from == QLatin1String("B") ? b : nullptr);
        // The click goes near the left edge, where the round indicator is. A radio button ignores
        // clicks outside its indicator and label, which the centre of a wide one may be.
        for (const QString &name : clicks)
            QTest::mouseClick(dlg->findChild<QRadioButton *>(name), Qt::LeftButton, {}, QPoint(8, 8));
        if (dlg->chkSubgroup->isEnabled())
            dlg->chkSubgroup->setChecked(subgroups);
        QCOMPARE(dlg->chkSubgroup->isEnabled(), boxEnabled);
        // The text occurs in all four titles, so the scope alone decides what is found.
        QCOMPARE(search(QStringLiteral("in ")), 1);
        QCOMPARE(dlg->results, ids(found));
    }

    // Without Search the dialog ends rejected; an empty text keeps it open.
    void endings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("ctrl+w") << "ctrlW";
        QTest::newRow("manager closing") << "closing";
        QTest::newRow("escape") << "escape";
    }

    void endings()
    {
        QFETCH(QString, how);
        account(a, QStringLiteral("x"));
        open(a);
        // Shortcuts work in the active window, so Ctrl+W would go unnoticed if the dialog were not
        // active yet.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        // -1 is the marker set in search(): pressing Search with no text neither accepted nor
        // rejected the dialog.
        QCOMPARE(search(QString()), -1);
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->results.isEmpty());
        if (how == QLatin1String("close"))
            QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
        else if (how == QLatin1String("ctrlW"))
            QTest::keyClick(dlg.get(), Qt::Key_W, Qt::ControlModifier);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
        else
            emit manager->closing();
        QVERIFY(!dlg->isVisible());
        // 0 is QDialog::Rejected. It replaces the -1 left by the empty search, so it proves that
        // this ending set the result.
        QCOMPARE(dlg->result(), 0);
    }

    // Checks that activity in the dialog reaches the manager as user_action, exactly once per act,
    // and that plain mouse movement does not.
    void activity()
    {
        // The spy is attached before the dialog opens, because opening it must itself report once.
        QSignalSpy spy(manager.get(), SIGNAL(user_action()));
        open(a);
        QCOMPARE(spy.count(), 1);
        // Clears the count, performs one act and returns how many reports it caused, so the acts
        // do not add up.
        const auto reports = [&](const std::function<void()> &act) {
            spy.clear();
            act();
            return spy.count();
        };
        // The signals are emitted by hand to test one at a time. Real typing changes both the text
        // and the cursor position and would mix their reports.
        QCOMPARE(reports([&] { emit dlg->edtSearch->editingFinished(); }), 1);
        QCOMPARE(reports([&] { emit dlg->edtSearch->textChanged(QString()); }), 1);
        QCOMPARE(reports([&] { emit dlg->edtSearch->cursorPositionChanged(0, 1); }), 1);
        for (QCheckBox *box : {dlg->chkCaseSensitive, dlg->chkregExp, dlg->chkTitle, dlg->chkUsername,
                               dlg->chkPassword, dlg->chkComment, dlg->chkURL, dlg->chkSubgroup})
            QCOMPARE(reports([&] { box->toggle(); }), 1);
        // sendEvent delivers before it returns, so these events can live on the stack and be
        // passed by address.
        const QPoint at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent ncPress(QEvent::NonClientAreaMouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent ncDbl(QEvent::NonClientAreaMouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QKeyEvent keyPress(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QEvent whatsThis(QEvent::EnterWhatsThisMode);
        for (QEvent *e : std::initializer_list<QEvent *>{&press, &dbl, &ncPress, &ncDbl, &keyPress, &keyRelease,
                                                         &whatsThis})
            QCOMPARE(reports([&] { QCoreApplication::sendEvent(dlg.get(), e); }), 1);
        QCOMPARE(reports([&] { QCoreApplication::sendEvent(dlg.get(), &move); }), 0);
    }

    // The window's side: the row the search starts from, and what an
    // accepted search leaves in the window, after an earlier search.
    void windowSearch_data()
    {
        // PwdWindow's store also has groups A, B and C, but nested differently from those in
        // init(): C is a top-level group there, so a search from A does not reach "c1".
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("from A") << "A" << "1" << QStringList{"a1"};
        QTest::newRow("from C") << "C" << "1" << QStringList{"c1"};
        QTest::newRow("from B, no match") << "B" << "1" << QStringList{};
        QTest::newRow("from Search Results: every group") << "Search Results" << "1" << QStringList{"a1", "c1"};
    }

    void windowSearch()
    {
        QFETCH(QString, from);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        PwdWindow f;
        // An earlier search fills the results and shows their row, so the search under test has to
        // replace old ids.
        find(f, "A", "a");
        QCOMPARE(f.listed(), QStringList({"a1", "a2", "a3"}));
        // With the file gone, its presence further down proves that the store was written during
        // the second search.
        QVERIFY(QFile::remove(f.file()));
        bool subgroupBox = false;
        const QStringList order = runSearch(f, from, [&](ModalDriver::Expectation &e) {
            // The box is read while the dialog is open, since the dialog has ended by the time
            // runSearch() returns.
            e.run([&](QWidget *d) { subgroupBox = static_cast<CAdvanceSearchDlg *>(d)->chkSubgroup->isEnabled(); })
                .type("edtSearch", text)
                .click("Search");
        });
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
        QCOMPARE(subgroupBox, from != QLatin1String("Search Results"));

        QList<quint32> ids;
        for (int i = 0; i < f.w->database->numEntries(); ++i)
            if (found.contains(f.w->database->entry(i)->title))
                ids << f.w->database->entry(i)->id;
        QCOMPARE(f.w->searchResults, ids);
        PwdGroupView *tree = f.ui()->GroupView;
        QVERIFY(tree->searchResultsShown);
        // The count is the same with and without matches: the results row stays in the tree even
        // when nothing was found.
        QCOMPARE(tree->groupItems.size(), 6);
        QCOMPARE(tree->groupItems.last()->text(0), QStringLiteral("Search Results"));
        QCOMPARE(tree->currentItem(), tree->groupItems.last());
        QVERIFY(tree->groupItems.last()->isSelected());
        QCOMPARE(f.w->groupState, PwdManagerDialog::SelSearchResults);
        QCOMPARE(f.listed(), found);
        // The tree's refill wrote the store.
        QVERIFY(QFile::exists(f.file()));

        // A group renamed to sort after it leaves the row last on screen.
        f.clickGroup(f.groupRow("C"));
        // "Zeta" sorts after "Search Results", so plain sorting would move the results row up by
        // one. The last two rows are checked for that reason.
        ModalDriver driver;
        driver.expectClass("EditGroupDialog").type("edtTitle", "Zeta").click("&OK");
        f.ui()->actionRenameGroup->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 1)->text(0), QStringLiteral("Search Results"));
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 2)->text(0), QStringLiteral("Zeta"));

        // So does an import that adds top groups sorting after it.
        const QString source = write(QStringLiteral("lastpass.csv"),
                                     "url,username,password,extra,name,grouping\nhttp://z,u,p,,Z1,Zz\n");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(source);
            // The qualified call runs QDialog's own accept(), not an override in the file dialog's
            // class, so the dialog ends directly with the path typed in.
            static_cast<QDialog *>(w)->QDialog::accept();
        });
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("QMessageBox").click("OK");
        f.ui()->actionImportLastPass->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: 1"));
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 1)->text(0), QStringLiteral("Search Results"));
        QCOMPARE(tree->topLevelItem(tree->topLevelItemCount() - 2)->text(0), QStringLiteral("Zz"));
    }

    // A dialog ended without a search changes nothing; the earlier results
    // show again, with the accounts' present texts, when their row is chosen.
    void windowSearchEnded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("empty text, then close") << "empty";
        QTest::newRow("window closes") << "window";
    }

    void windowSearchEnded()
    {
        QFETCH(QString, how);
        PwdWindow f;
        find(f, "A", "a");
        const QList<quint32> before = f.w->searchResults;
        QVERIFY(QFile::remove(f.file()));
        // Starts as true, so the check below can fail just in the row that presses Search with an
        // empty text.
        bool openAfterSearch = true;
        const QStringList order = runSearch(f, "C", [&](ModalDriver::Expectation &e) {
            if (how == QLatin1String("window")) {
                // Closes the manager window while the search dialog is still up, which must end
                // the dialog as well.
                e.run([&](QWidget *) { f.w->close(); });
                return;
            }
            if (how == QLatin1String("empty"))
                e.click("Search").run([&](QWidget *d) { openAfterSearch = d->isVisible(); });
            e.click("Clo&se");
        });
        QVERIFY(openAfterSearch);
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
        QCOMPARE(f.w->searchResults, before);
        QCOMPARE(f.ui()->GroupView->currentItem(), f.groupRow("C"));
        QCOMPARE(f.listed(), QStringList{"c1"});
        QVERIFY(!QFile::exists(f.file()));

        // The "window" row has closed the window, so it is shown again before the results row is
        // clicked.
        f.w->show();
        // The first account was "a1". Listing it as "z1" in last place shows that the results hold
        // ids, and that texts and order are taken from the store when the row is chosen.
        f.w->database->entry(0)->title = QStringLiteral("z1");
        f.clickGroup(f.groupRow("Search Results"));
        QCOMPARE(f.listed(), QStringList({"a2", "a3", "z1"}));
    }

    // The quick search has no text to search for: it empties the results
    // and leaves the views alone.
    void quickSearch()
    {
        PwdWindow f;
        find(f, "A", "a");
        QVERIFY(QFile::remove(f.file()));
        QStringList order;
        QObject context;
        connect(f.w.get(), &PwdManagerDialog::stopTimeOut_action, &context, [&] { order << "stop"; });
        connect(f.w.get(), &PwdManagerDialog::user_action, &context, [&] { order << "user"; });
        // No dialog is expected. The driver is here so that seen() can prove that none appeared.
        ModalDriver none;
        QVERIFY(QMetaObject::invokeMethod(f.w.get(), "OnSearch"));
        QVERIFY(none.seen().isEmpty());
        QCOMPARE(order.first(), QStringLiteral("stop"));
        QCOMPARE(order.last(), QStringLiteral("user"));
        // The id list is emptied while the tree and the account list still show the earlier
        // search, so the two disagree until the view is filled again.
        QVERIFY(f.w->searchResults.isEmpty());
        QCOMPARE(f.ui()->GroupView->currentItem(), f.groupRow("Search Results"));
        QCOMPARE(f.listed(), QStringList({"a1", "a2", "a3"}));
        QVERIFY(!QFile::exists(f.file()));
    }

    // The core alone: no text, no store, no group.
    void edges()
    {
        PwdDatabase empty;
        PwdSearch::Options options;
        options.text = QStringLiteral("x");
        QVERIFY(PwdSearch::run(empty, options).isEmpty());
        // A null group means the whole store, so the account in A is found.
        options.group = nullptr;
        account(a, QStringLiteral("x"));
        QCOMPARE(PwdSearch::run(*db, options).size(), 1);
        // An empty pattern would match any text, so the empty search text has to be handled apart
        // to give no results.
        options.text.clear();
        QVERIFY(PwdSearch::run(*db, options).isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstPwdSearch)
#include "tst_pwdsearch.moc"
