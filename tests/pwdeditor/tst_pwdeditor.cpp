/*
 * Drives the account editor dialog through its own widgets and checks what it shows, what it
 * writes to the account record and what it reports to the manager. Before each test, init() fixes
 * the clock and the Caps Lock reading, builds a small tree of groups and accounts in memory and
 * opens an editor on one of them; cleanup() takes all of that down again. A test then edits
 * widgets, ends the dialog and compares its result code, the record behind the raw entry pointer
 * and the manager's user_action signal. Message boxes and the keypad run modally inside a click,
 * so their ModalDriver script has to be set up before the click that opens them.
 */
#include "CapsLockState.h"
#include "EditEntryDlg.h"
#include "FileCipherFixtures.h"
#include "FixtureFolder.h"
#include "ModalDriver.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "ui_PwdManagerDialog.h"
#include "passwords/PwdDatabase.h"
#include "platform/AppClock.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QGuiApplication>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace
{

// The two instants must differ: a stamp still equal to Before was left alone, and one equal to Now
// was written while the test ran.
const QDateTime Before(QDate(2020, 1, 2), QTime(3, 4, 5));
const QDateTime Now(QDate(2024, 6, 7), QTime(8, 9, 10));

// Searches the keypad's buttons at any depth and clicks the first whose caption matches exactly.
// QFAIL returns from this helper alone, so after a missing key the caller carries on with the
// failure already recorded.
void clickKey(QWidget *keypad, const QString &caption)
{
    for (QAbstractButton *key : keypad->findChildren<QAbstractButton *>()) {
        if (key->text() == caption) {
            key->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no key '%1'").arg(caption)));
}

// A snapshot by value. The editor writes into the same CListEntry the test points at, so a pointer
// kept from before could not show what changed.
struct Fields {
    QString title, userName, url, password, comment;
    quint32 groupId, image;
    QDateTime creation, lastMod, lastAccess;
    // A member missing from this comparison would let an unwanted write to it go unnoticed, so a
    // new field belongs here, in the declarations above and in fieldsOf().
    bool operator==(const Fields &o) const
    {
        return title == o.title && userName == o.userName && url == o.url && password == o.password &&
               comment == o.comment && groupId == o.groupId && image == o.image && creation == o.creation &&
               lastMod == o.lastMod && lastAccess == o.lastAccess;
    }
};

// The braces fill Fields by position, so the order must follow its declarations; two swapped
// strings would still compile.
Fields fieldsOf(const CListEntry *e)
{
    return {e->title, e->userName, e->url, e->password, e->comment, e->groupId, e->image,
            e->creation, e->lastMod, e->lastAccess};
}

} // namespace

// QtTest runs the private slots in order of declaration, with init() and cleanup() around each
// test and each data row. A slot ending in _data supplies the rows for the slot of the same name.
// QObject has to stay the first base, as moc requires.
class TstPwdEditor : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // The editor receives raw pointers to the manager and the database. Declared in this order,
    // the members are destroyed editor first, the same order cleanup() uses.
    std::unique_ptr<PwdManagerDialog> manager;
    std::unique_ptr<PwdDatabase> db;
    std::unique_ptr<EditEntryDlg> dlg;
    // Groups A > B > C, then D; A holds "Mail" and "Bank", D holds "mail".
    CListGroup *groups[4] = {};
    // Handed out by db->addEntry() and used after further accounts are added, so the tests count
    // on the addresses staying valid while db lives. Each init() replaces them.
    CListEntry *mail = nullptr;
    CListEntry *bank = nullptr;
    // The source installed in init() returns this member, so a test changes the simulated keyboard
    // state by assigning it.
    CapsLockState::Reading reading = CapsLockState::Unknown;
    QVector<QPixmap> icons;

    // Fills a local entry and returns the pointer the database gives back; the local one is gone
    // on return. Several tests repeat the literals used here, above all the password "Secret1".
    CListEntry *account(CListGroup *g, const QString &title, quint32 image = 3)
    {
        CListEntry e;
        e.groupId = g->id;
        e.title = title;
        e.userName = QStringLiteral("user");
        e.url = QStringLiteral("https://example.org/");
        e.password = QStringLiteral("Secret1");
        e.comment = QStringLiteral("line one\nline two");
        e.image = image;
        // All three stamps start equal, so whichever the editor touches stands out.
        e.creation = e.lastMod = e.lastAccess = Before;
        return db->addEntry(&e);
    }

    // Replaces the current editor. The fixed window title overrides the one the constructor
    // composes from the account, and refused() and keypad() expect to find it on the windows the
    // editor opens.
    void open(CListEntry *e)
    {
        // The new editor is complete before the assignment destroys the old one, so for a moment
        // two editors share the database and the manager.
        dlg = std::make_unique<EditEntryDlg>(db.get(), e, manager.get(), true);
        // The same folder in which keypad() writes its configuration before it opens the keypad.
        dlg->configFolder = path();
        dlg->setWindowTitle(QStringLiteral("Edit Account"));
    }

    void clickOk() { dlg->btnOK->click(); }

private slots:
    void init()
    {
        renew();
        // A clock that stands still lets stamps be compared for equality instead of within a
        // tolerance.
        AppClock::set([] { return Now; });
        reading = CapsLockState::Unknown;
        CapsLockState::setSource([this] { return reading; });
        manager = std::make_unique<PwdManagerDialog>(path(QStringLiteral("pwd.dat")), nullptr, path());
        db = std::make_unique<PwdDatabase>();
        icons.clear();
        // Each tile gets its own colour, for example tile 10 is (10, 245, 100), so an icon taken
        // from the wrong index fails an image comparison.
        for (int i = 0; i < 256; ++i) {
            QPixmap tile(16, 16);
            tile.fill(QColor(i, 255 - i, 100));
            icons.append(tile);
        }
        // The database gets the vector's address, so the vector is a member and not a local of
        // init().
        db->setIcons(&icons);
        const char *titles[4] = {"A", "B", "C", "D"};
        CListGroup *parents[4] = {nullptr, nullptr, nullptr, nullptr};
        for (int i = 0; i < 4; ++i) {
            // The parents can only be filled in as the groups come into being. Round 0 adds A at
            // the top, round 1 puts B under A, round 2 puts C under B, and round 3 finds
            // parents[3] still null, so D is a top group again.
            parents[1] = groups[0];
            parents[2] = groups[1];
            groups[i] = db->addGroup(parents[i]);
            groups[i]->title = QString::fromLatin1(titles[i]);
            groups[i]->image = quint32(10 + i);
        }
        // "Mail" here and "mail" in D differ in case alone: they can live in separate groups, but
        // moving one to the other's group must be refused.
        mail = account(groups[0], QStringLiteral("Mail"));
        bank = account(groups[0], QStringLiteral("Bank"));
        account(groups[3], QStringLiteral("mail"));
        // Comes last, since the editor takes its groups, icons and account from what was built
        // above.
        open(mail);
    }

    void cleanup()
    {
        // The editor goes first because it was given pointers to the other two.
        dlg.reset();
        db.reset();
        manager.reset();
        // Empty functions drop the replacements; the Caps Lock one captures this and must not be
        // called after the test object is gone.
        AppClock::set({});
        CapsLockState::setSource({});
    }

    void form()
    {
        QCOMPARE(dlg->objectName(), QStringLiteral("EditEntryDialog"));
        QCOMPARE(dlg->minimumSize(), QSize(540, 410));
        QCOMPARE(dlg->maximumSize(), QSize(540, 410));
        QCOMPARE(dlg->font().pointSize(), 12);
        QVERIFY(dlg->isModal());
        QLabel *bars[10] = {dlg->bar1, dlg->bar2, dlg->bar3, dlg->bar4, dlg->bar5,
                            dlg->bar6, dlg->bar7, dlg->bar8, dlg->bar9, dlg->bar10};
        // Segments sit side by side, 28 pixels apart: bar1 starts at x = 0 and bar10 at 252.
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(bars[n - 1]->geometry(), QRect(28 * (n - 1), 0, 28, 16));
            // The number is padded to two digits, giving gd_01 up to gd_10.
            const QImage expected(QStringLiteral(":/res/gd_%1.png").arg(n, 2, 10, QLatin1Char('0')));
            QVERIFY(!expected.isNull());
            // Both sides are brought to one format so that pixels decide the comparison, not how
            // each image happens to be stored.
            QCOMPARE(bars[n - 1]->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                     expected.convertToFormat(QImage::Format_ARGB32));
        }
        const QList<QWidget *> tabs{dlg->lneTitle, dlg->lneURL,  dlg->lneUserName, dlg->lnePassword, dlg->lneRePassword,
                                    dlg->edtComment, dlg->btnOK, dlg->btnGenPassword, dlg->btnVK1, dlg->cbIcon,
                                    dlg->cbGroup, dlg->btnVK2, dlg->btnCancel, dlg->chkShowPassword};
        QWidget *w = tabs.first();
        // Walks the focus chain from the title field and skips widgets not in the list, such as
        // internal children. The chain is a ring, so the inner loop ends at the next listed
        // widget, and comparing names makes a failure readable.
        for (int i = 1; i < tabs.size(); ++i) {
            do
                w = w->nextInFocusChain();
            while (!tabs.contains(w));
            QCOMPARE(w->objectName(), tabs.at(i)->objectName());
        }
        // The form's title, the editor's, then the manager's.
        Ui_EditEntryDialog form;
        // A bare dialog set up from the form alone shows the title as designed, before any editor
        // code changes it.
        QDialog plain;
        form.setupUi(&plain);
        QCOMPARE(plain.windowTitle(), QStringLiteral("Edit Entry"));
        // Built without open(), so the title is the constructor's own: "Edit Account-" followed by
        // the account's title.
        EditEntryDlg fresh(db.get(), bank, manager.get(), true);
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Edit Account-Bank"));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Account"));
        QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Password);
        QVERIFY(!dlg->chkShowPassword->isChecked());
        // The dialog is not shown in this test, and isVisible() is false for children of an
        // unshown window. isHidden() still tells whether the widget itself was hidden.
        QVERIFY(dlg->lblCapsLock->isHidden());
        // The stored password's strength shows at once, as typing it again shows it.
        QVERIFY(!dlg->frame_20->isHidden());
        const QString stored = dlg->lbStrength->text();
        QVERIFY(!stored.isEmpty());
        // Clearing first makes the retyped text a real change, so the meter is computed again
        // rather than left as it was.
        dlg->lnePassword->clear();
        QTest::keyClicks(dlg->lnePassword, QStringLiteral("Secret1"));
        QCOMPARE(dlg->lbStrength->text(), stored);
        // A new account has no password and no strength yet.
        CListEntry empty;
        empty.groupId = groups[0]->id;
        EditEntryDlg create(db.get(), &empty, manager.get(), true);
        QVERIFY(create.frame_20->isHidden());
        QCOMPARE(create.lbStrength->text(), QString());
        QCOMPARE(dlg->lneTitle->text(), QStringLiteral("Mail"));
        QCOMPARE(dlg->edtComment->toPlainText(), QStringLiteral("line one\nline two"));
        QCOMPARE(dlg->cbIcon->count(), 256);
        QCOMPARE(dlg->cbIcon->currentIndex(), 3);
        QCOMPARE(dlg->findChild<QAction *>(QStringLiteral("actionclose"))->shortcut(),
                 QKeySequence(Qt::CTRL + Qt::Key_W));
    }

    // Each row gives the title, the repeated password, the row picked in the group list and the
    // message expected. Titles are compared without outer blanks and without regard to case.
    void refused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("groupRow");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("The title name must not be empty.");
        const QString mismatch =
            QStringLiteral("The password does not match the re-entered password. Please try again.");
        const QString taken = QStringLiteral("An account with this name already exists. Please choose another name.");
        const QString entryTaken = QStringLiteral("A entry with this name already exists. Please choose another name.");
        // Two faults at once: the title message is expected, which fixes the order of the checks.
        QTest::newRow("blank title, passwords differ") << "   " << "other" << 0 << empty;
        QTest::newRow("repeat differs in case") << "Mail" << "secret1" << 0 << mismatch;
        // With blanks trimmed and case ignored this is "Bank", which is already in group A.
        QTest::newRow("title of another account") << "  bANK " << "Secret1" << 0 << taken;
        // The empty message is a marker: refused() then adds "mail2" to group D and fills in the
        // expected text itself.
        QTest::newRow("new title taken in the chosen group") << "MAIL2" << "Secret1" << 3 << QString();
        // The title is kept and only the group changes, which brings the other wording. The next
        // row shows that a change of case alone still counts as keeping the title.
        QTest::newRow("moved into a group holding it") << "Mail" << "Secret1" << 3 << entryTaken;
        QTest::newRow("case change moved into a group holding it") << "MAIL" << "Secret1" << 3 << entryTaken;
    }

    // Every refusal leaves the dialog open and the record as it was.
    void refused()
    {
        QFETCH(QString, title);
        QFETCH(QString, repeat);
        QFETCH(int, groupRow);
        QFETCH(QString, message);
        // The account is added after the editor was opened, so the row also shows that the
        // duplicate check sees accounts that arrived in the meantime.
        if (message.isEmpty()) {
            account(groups[3], QStringLiteral("mail2"));
            message = QStringLiteral("An account with this name already exists. Please choose another name.");
        }
        const Fields before = fieldsOf(mail);
        // Not shown: a shown modal editor would be a window the driver must answer.
        dlg->setResult(-1);
        // Valid changes to the user name, icon and group go along with the bad input, so an editor
        // that wrote some fields before refusing would be caught.
        dlg->lneTitle->setText(title);
        dlg->lneUserName->setText(QStringLiteral("changed"));
        dlg->lneRePassword->setText(repeat);
        dlg->cbIcon->setCurrentIndex(7);
        dlg->cbGroup->setCurrentIndex(groupRow);
        ModalDriver driver;
        // A failed comparison inside the lambda returns from the lambda only; the driver still
        // goes on to press OK and the modal loop can end.
        driver.expectClass("QMessageBox").run([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->buttons().size(), 1);
        }).click(QStringLiteral("OK"));
        clickOk();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.titles(), QStringList{QStringLiteral("Edit Account")});
        QCOMPARE(driver.texts(), QStringList{message});
        // The -1 set above is none of the results 0, 1 and 2 that a finished editor yields, so
        // finding it unchanged shows that the dialog did not end.
        QCOMPARE(dlg->result(), -1);
        QVERIFY(fieldsOf(mail) == before);
        // Cancel afterwards stamps the access time and nothing else.
        dlg->btnCancel->click();
        QCOMPARE(dlg->result(), 0);
        Fields cancelled = before;
        cancelled.lastAccess = Now;
        QVERIFY(fieldsOf(mail) == cancelled);
    }

    // The result is 0 when nothing was stored, 1 when fields changed within the group and 2 when
    // the account moved. The last two columns tell whether lastAccess and lastMod go to Now.
    void results_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("accessed");
        QTest::addColumn<bool>("changed");
        QTest::newRow("OK unchanged") << "ok" << 0 << "Mail" << 0 << true << false;
        QTest::newRow("icon only") << "icon" << 1 << "Mail" << 0 << true << true;
        QTest::newRow("case of the title") << "case" << 1 << "mAIL" << 0 << true << true;
        QTest::newRow("blanks around a new title") << "blanks" << 1 << "Post" << 0 << true << true;
        // Trimmed, " Mail  " equals the stored title, so this counts as unchanged and gives 0.
        QTest::newRow("blanks around the same title") << "sameBlanks" << 0 << "Mail" << 0 << true << false;
        QTest::newRow("password") << "password" << 1 << "Mail" << 0 << true << true;
        // A move alone gives 2 yet leaves lastMod untouched; the next row needs the edited comment
        // to change it.
        QTest::newRow("move only") << "move" << 2 << "Mail" << 1 << true << false;
        QTest::newRow("move and comment") << "moveComment" << 2 << "Mail" << 1 << true << true;
        QTest::newRow("cancel") << "cancel" << 0 << "Mail" << 0 << true << false;
        // Escape, Ctrl+W and the closing manager end the editor without stamping the access time,
        // unlike the Cancel button in the row above.
        QTest::newRow("escape") << "escape" << 0 << "Mail" << 0 << false << false;
        QTest::newRow("ctrl+w") << "ctrlW" << 0 << "Mail" << 0 << false << false;
        QTest::newRow("manager closing") << "closing" << 0 << "Mail" << 0 << false << false;
    }

    void results()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(int, group);
        QFETCH(bool, accessed);
        QFETCH(bool, changed);
        // Another account differing only in case does not stop a case change.
        account(groups[0], QStringLiteral("MAIL"));
        const Fields before = fieldsOf(mail);
        dlg->show();
        dlg->activateWindow();
        // Ctrl+W is a shortcut of an action, and Qt matches shortcuts against the active window,
        // so the test waits for activation before it sends keys.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        dlg->setResult(-1);
        if (action == QLatin1String("icon"))
            dlg->cbIcon->setCurrentIndex(9);
        else if (action == QLatin1String("case"))
            dlg->lneTitle->setText(QStringLiteral("mAIL"));
        else if (action == QLatin1String("blanks"))
            dlg->lneTitle->setText(QStringLiteral("  Post "));
        else if (action == QLatin1String("sameBlanks"))
            dlg->lneTitle->setText(QStringLiteral(" Mail  "));
        else if (action == QLatin1String("password")) {
            // Both fields must agree, or the mismatch message would open with no driver to answer
            // it.
            dlg->lnePassword->setText(QStringLiteral("new"));
            dlg->lneRePassword->setText(QStringLiteral("new"));
        } else if (action.startsWith(QLatin1String("move"))) {
            // Row 1 is group B, which holds no accounts, so no title can clash.
            dlg->cbGroup->setCurrentIndex(1);
            if (action == QLatin1String("moveComment"))
                dlg->edtComment->setPlainText(QStringLiteral("other"));
        } else if (action != QLatin1String("ok")) {
            // Reached by cancel, escape, ctrl+w and closing, so that there is an edit to throw
            // away.
            dlg->lneUserName->setText(QStringLiteral("typed but dropped"));
        }

        if (action == QLatin1String("cancel"))
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
        else if (action == QLatin1String("ctrlW"))
            QTest::keyClick(dlg.get(), Qt::Key_W, Qt::ControlModifier);
        else if (action == QLatin1String("closing"))
            emit manager->closing();
        else
            clickOk();

        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), result);
        QCOMPARE(mail->title, title);
        QCOMPARE(mail->groupId, groups[group]->id);
        QCOMPARE(mail->lastAccess, accessed ? Now : Before);
        QCOMPARE(mail->lastMod, changed ? Now : Before);
        QCOMPARE(mail->creation, Before);
        // Where not even the access time may move, the whole record is compared and not just the
        // fields checked above.
        if (!accessed) {
            QVERIFY(fieldsOf(mail) == before);
        }
    }

    void groupCombo()
    {
        QCOMPARE(dlg->cbGroup->count(), 4);
        // Two blanks per level show the nesting: C lies two levels down and gets four.
        const QStringList texts{"A", "  B", "    C", "D"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dlg->cbGroup->itemText(i), texts.at(i));
            QCOMPARE(dlg->cbGroup->itemIcon(i).pixmap(16, 16).toImage(), icons.at(10 + i).toImage());
            // The rows carry no user data, so a group can be told by its position in the list
            // alone.
            QVERIFY(!dlg->cbGroup->itemData(i).isValid());
        }
        QCOMPARE(dlg->cbGroup->currentIndex(), 0);

        // A database with one group and no icon list set; the account edited is a local one that
        // was not added to it.
        PwdDatabase single;
        CListGroup *favorites = single.addGroup(nullptr);
        favorites->title = QStringLiteral("Favorite Web Sites");
        CListEntry fresh;
        fresh.groupId = favorites->id;
        EditEntryDlg other(&single, &fresh, manager.get(), true);
        QCOMPARE(other.cbGroup->count(), 1);
        QCOMPARE(other.cbGroup->itemText(0), QStringLiteral("Favorite Web Sites"));
        QCOMPARE(other.cbGroup->currentIndex(), 0);
    }

    void groupListFits_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en_US", "de_DE", "ko_KO", "ar_AR"})
            QTest::newRow(code) << code;
    }

    // New Account in the group the manager starts every store with: the
    // closed group list shows the group's name whole, or shortened with an
    // ellipsis and then whole in its tool tip, in the room the style gives it.
    void groupListFits()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        // English uses the texts in the source, so no catalogue is loaded for it and the
        // translator stays empty.
        QVERIFY(code == QLatin1String("en_US") ||
                catalogue.load(QStringLiteral(":/res/tarn-well_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&catalogue);
        QGuiApplication::setLayoutDirection(code.startsWith("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        const QString name = QStringLiteral("Favorite Web Sites");
        PwdWindow f;
        f.clickGroup(f.groupRow(name));
        // Filled in while the editor is open and compared afterwards, when its widgets can no
        // longer be asked.
        QString shown;
        QString tip;
        QString full;
        int room = 0;
        qreal needed = 0;
        {
            ModalDriver driver;
            driver.expectClass("EditEntryDlg")
                .run([&](QWidget *w) {
                    auto *editor = qobject_cast<EditEntryDlg *>(w);
                    QComboBox *list = editor->cbGroup;
                    full = list->currentText();
                    shown = list->property("shownText").toString();
                    tip = list->toolTip();
                    needed = QFontMetricsF(list->font()).horizontalAdvance(shown);
                    // Rebuilds the option the style needs to tell where the text goes. initFrom()
                    // covers only what all widgets share, so the frame and subcontrols are set by
                    // hand.
                    QStyleOptionComboBox option;
                    option.initFrom(list);
                    option.frame = list->hasFrame();
                    option.subControls = QStyle::SC_All;
                    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                      QStyle::SC_ComboBoxEditField, list);
                    // What is left for the text: the edit field less 2 pixels, and less the icon's
                    // width plus 4 if the row has an icon. A field of 120 with an icon of 16
                    // leaves 120 - 2 - 20 = 98.
                    room = field.width() - 2 - (list->itemIcon(list->currentIndex()).isNull()
                                                    ? 0
                                                    : list->iconSize().width() + 4);
                })
                .reject();
            QToolBar *bar = f.w->findChildren<QToolBar *>().value(0);
            QVERIFY(bar);
            // A mouse click on the tool button goes the user's way; it returns once the driver has
            // rejected the editor.
            QTest::mouseClick(bar->widgetForAction(f.ui()->actionAddEntry), Qt::LeftButton);
            QCOMPARE(driver.pending(), 0);
        }
        // Language and direction are put back before the comparisons below, since a failing one
        // returns at once and would leave them to the tests that follow.
        QCoreApplication::removeTranslator(&catalogue);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(full, name);
        // Text widths can be fractions while the room is whole pixels, hence the half pixel of
        // tolerance.
        QVERIFY2(needed <= room + 0.5, qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(shown).arg(needed).arg(room)));
        if (shown == full) {
            QVERIFY(tip.isEmpty());
        } else {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // chopped(1) removes the ellipsis; what remains must be the beginning of the full
            // name, as "Favorite W" is.
            QVERIFY(full.startsWith(shown.chopped(1)));
            QCOMPARE(tip, full);
        }
    }

    // An unknown group and an icon outside the list: the editor opens, OK
    // keeps both and stores the rest.
    void unknownGroupAndIcon()
    {
        // A local entry that was not added to the database. No group of the fixture is expected to
        // have its id, and image 300 lies past the 256 tiles.
        CListEntry stray;
        stray.groupId = 999999;
        stray.image = 300;
        stray.title = QStringLiteral("Stray");
        open(&stray);
        // An index of -1 is a combo box without a selection; on OK it has to mean "keep the stored
        // value", not a group or icon number.
        QCOMPARE(dlg->cbGroup->currentIndex(), -1);
        QCOMPARE(dlg->cbIcon->currentIndex(), -1);
        dlg->show();
        dlg->lneURL->setText(QStringLiteral("https://new.example/"));
        clickOk();
        QCOMPARE(dlg->result(), 1);
        QCOMPARE(stray.groupId, 999999u);
        QCOMPARE(stray.image, 300u);
        QCOMPARE(stray.url, QStringLiteral("https://new.example/"));
        // Choosing a group then moves it.
        open(&stray);
        dlg->show();
        dlg->cbGroup->setCurrentIndex(3);
        clickOk();
        // With no group selected before, picking one still counts as a move.
        QCOMPARE(dlg->result(), 2);
        QCOMPARE(stray.groupId, groups[3]->id);
    }

    // Points are the bare score, segments the lit bars. Empty text scores -1 and a lone "a" scores
    // 0; both show no word and no bar.
    void meter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("segments");
        QTest::newRow("empty") << "" << -1 << "" << 0;
        QTest::newRow("a") << "a" << 0 << "" << 0;
        QTest::newRow("1") << "1" << 1 << "Weak" << 1;
        QTest::newRow("aB") << "aB" << 3 << "Weak" << 3;
        QTest::newRow("123") << "123" << 3 << "Weak" << 3;
        QTest::newRow("abcdefg") << "abcdefg" << 5 << "Fair" << 5;
        // One letter more than the row above raises the score from 5 to 6 and the word from "Fair"
        // to "Good".
        QTest::newRow("abcdefgh") << "abcdefgh" << 6 << "Good" << 6;
        QTest::newRow("twelve a") << "aaaaaaaaaaaa" << 6 << "Good" << 6;
        // Nine points light all ten segments, the one score here where points and segments part.
        QTest::newRow("seven of every class") << "aB3$xyz" << 9 << "Excellent" << 10;
        QTest::newRow("nine of every class") << "aB3$xyzwv" << 10 << "Excellent" << 10;
        // Seven accented letters score the same as the seven plain ones in "abcdefg".
        QTest::newRow("accented") << QString::fromUtf8("àéîõüçñ") << 5 << "Fair" << 5;
    }

    void meter()
    {
        QFETCH(QString, text);
        QFETCH(int, points);
        QFETCH(QString, word);
        QFETCH(int, segments);
        // The score is checked on its own first, so a later failure points at the display.
        QCOMPARE(EditEntryDlg::strengthPoints(text), points);
        dlg->show();
        // The stored password is deleted by keyboard, which makes even the empty row a real text
        // change that runs the meter.
        dlg->lnePassword->selectAll();
        QTest::keyClick(dlg->lnePassword, Qt::Key_Delete);
        // The test's key clicks reach ASCII only.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(dlg->lnePassword, text);
        else
            dlg->lnePassword->insert(text);
        // Once the password has been edited the meter stays visible even when the text is empty,
        // whereas a new account starts with it hidden.
        QVERIFY(dlg->frame_20->isVisible());
        QCOMPARE(dlg->lbStrength->text(), word);
        QLabel *bars[10] = {dlg->bar1, dlg->bar2, dlg->bar3, dlg->bar4, dlg->bar5,
                            dlg->bar6, dlg->bar7, dlg->bar8, dlg->bar9, dlg->bar10};
        // isVisible() works here because the dialog was shown above.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bars[i]->isVisible(), i < segments);
    }

    // Generating fills the first password field, empties the repeat and reveals both, so the user
    // has to read the new password and type it again before OK accepts it.
    void generate()
    {
        dlg->setResult(-1);
        QSignalSpy activity(manager.get(), SIGNAL(user_action()));
        dlg->btnGenPassword->click();
        QVERIFY(dlg->chkShowPassword->isChecked());
        QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Normal);
        QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Normal);
        QCOMPARE(dlg->lneRePassword->text(), QString());
        const QString generated = dlg->lnePassword->text();
        QCOMPARE(generated.length(), 10);
        QVERIFY(!dlg->frame_20->isHidden());
        QVERIFY(!dlg->lbStrength->text().isEmpty());
        QVERIFY(activity.count() >= 1);

        // Pressing OK right away must be refused and leave the stored password alone, because the
        // repeat is still empty.
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        clickOk();
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("The password does not match the re-entered password. Please try again.")});
        QCOMPARE(dlg->result(), -1);
        QCOMPARE(mail->password, QStringLiteral("Secret1"));

        dlg->chkShowPassword->setChecked(false);
        QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Password);
    }

    void showPassword()
    {
        QSignalSpy activity(manager.get(), SIGNAL(user_action()));
        // Any state but unchecked reveals the passwords. Going through Unchecked first makes each
        // state a real change, without which no signal would be sent.
        for (Qt::CheckState state : {Qt::PartiallyChecked, Qt::Checked}) {
            dlg->chkShowPassword->setCheckState(Qt::Unchecked);
            dlg->chkShowPassword->setCheckState(state);
            QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Normal);
            QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Normal);
        }
        QVERIFY(activity.count() >= 1);
        // The echo mode goes back to hidden while the box stays ticked, so the two can disagree;
        // the argument has no say in the outcome.
        dlg->setVisibleMode(QStringLiteral("ignored"));
        QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Password);
        QVERIFY(dlg->chkShowPassword->isChecked());
        // Each call flips the mode: to readable here, back to hidden two lines on.
        dlg->ChangeVisibleMode();
        QCOMPARE(dlg->lnePassword->echoMode(), QLineEdit::Normal);
        dlg->ChangeVisibleMode();
        QCOMPARE(dlg->lneRePassword->echoMode(), QLineEdit::Password);
    }

    void keypad_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("end");
        QTest::newRow("password, enter") << "btnVK1" << "enter";
        QTest::newRow("repeat, enter") << "btnVK2" << "enter";
        QTest::newRow("password, cancel") << "btnVK1" << "cancel";
        QTest::newRow("repeat, manager closes") << "btnVK2" << "closing";
    }

    void keypad()
    {
        QFETCH(QString, button);
        QFETCH(QString, end);
        // Has to be written before the button is clicked, since the level expected on the keypad's
        // slider is the 0 stored here.
        QVERIFY(encipherInto(path(QStringLiteral("tarnwellconfig.zor")), "[MainWindow]\nVkey=0\n"));
        QSignalSpy activity(manager.get(), SIGNAL(user_action()));
        const QString strengthBefore = dlg->lbStrength->text();
        QString title;
        // The start value -1 differs from the expected 0, so the check also proves that the lambda
        // ran.
        int level = -1;
        int relayed = 0;
        ModalDriver driver;
        // The reference lets the chosen ending be added below to the same script, after the step
        // that reads the window and presses a key.
        auto &keypad = driver.expectClass("Vir_KeyPad_Dialog").run([&](QWidget *w) {
            title = w->windowTitle();
            level = w->findChild<QSlider *>(QStringLiteral("slide_SecureLevel"))->value();
            clickKey(w, QStringLiteral("1"));
            // Counted after the key press, so the difference covers just the userAction signal
            // invoked by name and shows that it is passed on once.
            const int before = activity.count();
            QMetaObject::invokeMethod(w, "userAction");
            relayed = activity.count() - before;
        });
        if (end == QLatin1String("enter"))
            keypad.click(QStringLiteral("Enter"));
        else if (end == QLatin1String("cancel"))
            keypad.click(QStringLiteral("Cancel"));
        else
            keypad.run([&](QWidget *) { emit manager->closing(); });
        // Blocks until the script has ended the keypad.
        dlg->findChild<QPushButton *>(button)->click();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(title, QStringLiteral("Edit Account"));
        QCOMPARE(level, 0);
        QCOMPARE(relayed, 1);
        const bool entered = end == QLatin1String("enter");
        const bool first = button == QLatin1String("btnVK1");
        // Entering replaces the text of the field, giving "1" and not "Secret11"; any other ending
        // leaves both fields as they were.
        QCOMPARE(dlg->lnePassword->text(), entered && first ? QStringLiteral("1") : QStringLiteral("Secret1"));
        QCOMPARE(dlg->lneRePassword->text(), entered && !first ? QStringLiteral("1") : QStringLiteral("Secret1"));
        // Only a new password reruns the meter; the stored one's strength shows until then.
        QVERIFY(!dlg->frame_20->isHidden());
        // The text "1" scores a single point, which reads "Weak".
        if (entered && first)
            QCOMPARE(dlg->lbStrength->text(), QStringLiteral("Weak"));
        else
            QCOMPARE(dlg->lbStrength->text(), strengthBefore);
    }

    void capsLock_data()
    {
        // The readings travel as int, which QtTest can store without the enum being registered as
        // a metatype.
        QTest::addColumn<int>("reading");
        QTest::addColumn<bool>("warned");
        QTest::newRow("caps lock alone") << int(CapsLockState::CapsLockAlone) << true;
        QTest::newRow("with another modifier") << int(CapsLockState::OtherModifiers) << false;
        QTest::newRow("no modifier") << int(CapsLockState::NoModifier) << false;
        QTest::newRow("unknown") << int(CapsLockState::Unknown) << false;
    }

    void capsLock()
    {
        QFETCH(int, reading);
        QFETCH(bool, warned);
        // The warning is brought up first in every row. The label starts hidden, so without this
        // step the rows that expect no warning would pass even if nothing reacted. The fetched
        // local hides the member, hence this->.
        this->reading = CapsLockState::CapsLockAlone;
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->lblCapsLock->isHidden(), 30000);
        this->reading = CapsLockState::Reading(reading);
        const QString tip = warned ? QStringLiteral("CAPS LOCK is turned on") : QString();
        // The macro keeps processing events until the label follows the new reading; the 30
        // seconds are a limit, not a wait.
        QTRY_COMPARE_WITH_TIMEOUT(dlg->lblCapsLock->isHidden(), !warned, 30000);
        QCOMPARE(dlg->lnePassword->toolTip(), tip);
        QCOMPARE(dlg->lneRePassword->toolTip(), tip);
    }

    void activity()
    {
        QSignalSpy spy(manager.get(), SIGNAL(user_action()));
        open(bank);
        // Opening an editor counts as activity once in itself.
        QCOMPARE(spy.count(), 1);
        // Clears the spy, runs one action and returns how many reports it caused, so earlier
        // actions do not leak into the count.
        const auto reports = [&](const std::function<void()> &act) {
            spy.clear();
            act();
            return spy.count();
        };
        // Signals are emitted directly because a real edit would fire several at once, text and
        // cursor changes for instance, and hide which of them was reported.
        QCOMPARE(reports([&] { emit dlg->lneTitle->editingFinished(); }), 1);
        QCOMPARE(reports([&] { emit dlg->lneURL->cursorPositionChanged(0, 1); }), 1);
        QCOMPARE(reports([&] { emit dlg->lneUserName->textChanged(QString()); }), 1);
        QCOMPARE(reports([&] { emit dlg->lneRePassword->editingFinished(); }), 1);
        QCOMPARE(reports([&] { emit dlg->lnePassword->editingFinished(); }), 1);
        QCOMPARE(reports([&] { emit dlg->lnePassword->cursorPositionChanged(0, 1); }), 1);
        QCOMPARE(reports([&] { emit dlg->edtComment->selectionChanged(); }), 1);
        QCOMPARE(reports([&] { emit dlg->edtComment->textChanged(); }), 1);
        QCOMPARE(reports([&] { emit dlg->edtComment->cursorPositionChanged(); }), 1);
        // The index must differ from the account's icon 3, and the group below from row 0, or the
        // combo box would send no signal.
        QCOMPARE(reports([&] { dlg->cbIcon->setCurrentIndex(5); }), 1);
        QCOMPARE(reports([&] { dlg->cbGroup->setCurrentIndex(2); }), 1);
        // The meter reports the password's own changes.
        QCOMPARE(reports([&] { dlg->OnPasswordTextChanged(QString()); }), 1);

        const QPoint at(5, 5);
        // The events go straight to the dialog, without a window system, so non-client presses can
        // be tested on any platform.
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent ncPress(QEvent::NonClientAreaMouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent ncDbl(QEvent::NonClientAreaMouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QKeyEvent keyPress(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QEvent whatsThis(QEvent::EnterWhatsThisMode);
        // The list type is spelled out because the pointers are of different event classes and
        // would not deduce to a common one.
        for (QEvent *e : std::initializer_list<QEvent *>{&press, &dbl, &ncPress, &ncDbl, &keyPress, &keyRelease,
                                                         &whatsThis})
            QCOMPARE(reports([&] { QCoreApplication::sendEvent(dlg.get(), e); }), 1);
        // A release is not reported, so a plain click counts once, by its press; a keystroke
        // counts for both its press and its release.
        QCOMPARE(reports([&] { QCoreApplication::sendEvent(dlg.get(), &release); }), 0);
    }
};

// Supplies main() with the application object that widgets need. The class is defined in a .cpp,
// so its moc output has to be included after it.
QTEST_MAIN(TstPwdEditor)
#include "tst_pwdeditor.moc"
