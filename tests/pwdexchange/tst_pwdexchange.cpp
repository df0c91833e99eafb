/*
 * Drives the password manager window through its CSV export and import actions and checks files,
 * message texts, database contents and emitted signals. A test fills or prepares the database,
 * queues answers for the coming modal windows on a ModalDriver, then triggers a menu action; the
 * answers must be queued first, because the windows open while trigger() runs. Expected file bytes
 * come from PwdCsvExport::toBytes applied to the live database, so the exporter serves as
 * reference for both directions. The tests share one dialog held in `manager` and one temporary
 * folder, both renewed before every test. Resetting `manager` and calling open() again stands for
 * a program restart on the same store.
 */
#include "FileFixtures.h"
#include "FixtureFolder.h"
#include "ModalDriver.h"
#include "PwdManagerDialog.h"
#include "SimulatedDrives.h"
#include "ZORStickManager.h"
#include "ZORFileDialog.h"
#include "crypto/ZLibInterface.h"
#include "passwords/PwdCsvExport.h"
#include "passwords/PwdCsvImport.h"
#include "passwords/PwdDatabase.h"
#include "pwdprogressDialog.h"

#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{

// Both keys are 64 bytes long and differ, so a file encrypted with the first can be shown not to
// open with the second. The decompress call takes a bare pointer without a length, so a
// replacement key must keep this size.
const QByteArray Key = QByteArray("0123456789ABCDEFGHIJKLMNOPQRSTUVwxyz0123456789abcdefghijklmnopqr").left(64);
const QByteArray OtherKey = QByteArray(64, 'k');

// Returns a new[] array that includes the terminating zero QByteArray keeps after its data, hence
// the + 1 in both size and copy. open() passes the pointer straight to the dialog's constructor
// and keeps none itself.
char *keyCopy(const QByteArray &key)
{
    char *copy = new char[key.size() + 1];
    std::memcpy(copy, key.constData(), size_t(key.size()) + 1);
    return copy;
}

// Answers a file dialog with `path`, typed into its name field, and records
// its caption, folder and filter.
struct FileAnswer {
    // Filled in before the dialog closes, so a test that keeps a named FileAnswer can compare them
    // after trigger() has returned. Tests that don't care about them use a temporary instead.
    QString caption, directory, filter;
    // A failing QVERIFY in here returns from this function alone, not from the test. The test then
    // notices through its own later checks.
    void operator()(QWidget *window, const QString &path)
    {
        auto *dialog = qobject_cast<ZORFileDialog *>(window);
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // The qualified name makes this a non-virtual call: QDialog's own accept runs instead of
        // an override, so the dialog ends as accepted with the typed text exactly as given. The
        // cast is there to reach accept through the base class, where it is public.
        static_cast<QDialog *>(dialog)->QDialog::accept();
    }
};

} // namespace

// QObject has to stay the first base, as moc requires it. Private slots are run as tests by
// QtTest, except init, cleanup and the _data functions, which it calls around them; helpers
// therefore belong in the plain private section.
class TstPwdExchange : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    std::unique_ptr<PwdManagerDialog> manager;
    // Holds "stop" and "user" in the order the dialog emitted them since the last open().
    QStringList signalsSeen;

    // Looks the database up through the current dialog on each call, so it stays right after a
    // reopen. It must not be called between manager.reset() and open(), when there is no dialog;
    // take any bytes or counts needed later before the reset.
    PwdDatabase *db() const { return manager->database; }
    // Starts a dialog on pwd.dat in the test's folder, whether or not that file exists yet. Tests
    // that reopen reset `manager` first: without that, the assignment would build the new dialog
    // on the same store while the old one is still alive.
    void open(const QByteArray &key = Key)
    {
        manager = std::make_unique<PwdManagerDialog>(path(QStringLiteral("pwd.dat")), keyCopy(key),
                                                     path(QStringLiteral("tmp")));
        // Cleared before connecting, so the list describes this dialog alone and not the one
        // before it.
        signalsSeen.clear();
        connect(manager.get(), &PwdManagerDialog::stopTimeOut_action, this, [this] { signalsSeen << "stop"; });
        connect(manager.get(), &PwdManagerDialog::user_action, this, [this] { signalsSeen << "user"; });
    }
    // Favorite Web Sites > Mail, then Work > Deep, with a non-ASCII account.
    void fill()
    {
        // A fresh store already has one group at index 0, which is why three groups exist after
        // adding two. The cancel tests depend on that count, since it sets the steps of the
        // progress bar.
        CListGroup *fav = db()->group(0);
        CListGroup *work = db()->addGroup(nullptr);
        work->title = QStringLiteral("Work");
        CListGroup *deep = db()->addGroup(work);
        deep->title = QStringLiteral("Deep");
        // The values are chosen to break careless code: a quote that CSV must escape, a line break
        // inside the comment, and a password of %1, which a chain of QString::arg calls would
        // replace by other text.
        const auto add = [&](CListGroup *g, const QString &title, const QString &password) {
            CListEntry e;
            e.groupId = g->id;
            e.title = title;
            e.userName = QStringLiteral("u");
            e.password = password;
            e.comment = QStringLiteral("two\nlines");
            db()->addEntry(&e);
        };
        add(fav, QStringLiteral("Mail"), QStringLiteral("p\"1"));
        add(work, QString::fromUtf8("Zürich Ω"), QStringLiteral("%1"));
        add(deep, QStringLiteral("Deep account"), QStringLiteral("x"));
    }
    // Cancels the progress window once its bar shows `value`.
    void cancelAt(int value)
    {
        // Looks the bar up in the current dialog, so this has to be called after open(); a hook
        // set before a reopen is gone with the old window.
        auto *bar = manager->progressDialog->findChild<QProgressBar *>(QStringLiteral("progBarMain"));
        QVERIFY(bar);
        // The value must be one the bar really lands on, as the comparison is exact. With three
        // groups the steps are 33, 66 and 100, so a request for 50 would cancel nothing. Using the
        // progress window as context drops the connection when that window is destroyed.
        connect(bar, &QProgressBar::valueChanged, manager->progressDialog, [this, value](int v) {
            if (v == value)
                manager->progressDialog->cancel();
        });
    }
    // Checks the two ends of the sequence and leaves the middle open: "stop" must come before
    // anything else and "user" must close the action. A run of stop, user, user passes as well.
    void checkSignals()
    {
        QVERIFY(!signalsSeen.isEmpty());
        QCOMPARE(signalsSeen.first(), QStringLiteral("stop"));
        QCOMPARE(signalsSeen.last(), QStringLiteral("user"));
    }

private slots:
    // QtTest calls this before every test function and again for every data row, so rows don't see
    // each other's files. renew() comes first because the paths used after it lie in the folder it
    // renews.
    void init()
    {
        renew();
        QDir().mkpath(path(QStringLiteral("tmp")));
        open();
    }
    // Runs after a failed test too, so the dialog is gone before init() renews the folder its
    // store lies in.
    void cleanup() { manager.reset(); }

    // `typed` goes into the dialog and `written` is the file expected on disk. An ending of .csv
    // or .CSV is kept, while anything else gets .csv appended: a.Csv becomes a.Csv.csv, and a.txt
    // becomes a.txt.csv.
    void exportBoth_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain, no suffix") << false << "out" << "out.csv";
        QTest::newRow("plain, upper suffix") << false << "OUT.CSV" << "OUT.CSV";
        QTest::newRow("plain, mixed suffix") << false << "a.Csv" << "a.Csv.csv";
        QTest::newRow("encrypted, txt") << true << "a.txt" << "a.txt.csv";
        QTest::newRow("encrypted, csv") << true << "a.csv" << "a.csv";
    }

    void exportBoth()
    {
        QFETCH(bool, encrypted);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        fill();
        const QString target = path(written);
        FileAnswer answer;
        ModalDriver driver;
        // The progress window also appears during an export, so it is declared as one to pass
        // over; the expectations below then match just the file dialog and the message box.
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { answer(w, path(typed)); });
        // Captured in the callback and compared after trigger(): the box no longer exists by then,
        // and a failed comparison inside the callback would leave only the callback.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *w) { icon = qobject_cast<QMessageBox *>(w)->icon(); })
            .click(encrypted ? QStringLiteral("OK") : QStringLiteral("OK"));
        if (encrypted)
            manager->ui->actionExportCSV->trigger();
        else
            manager->ui->actionExportPlainTextCSV->trigger();
        // Zero pending means that both expected windows came up; without this check a missing
        // message box could go unnoticed.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(answer.caption, QStringLiteral("Save File"));
        QCOMPARE(answer.filter, QStringLiteral("CSV Files (*.csv)"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(driver.texts().last(), QStringLiteral("All accounts were exported to [%1]").arg(target));
        const QByteArray plain = PwdCsvExport::toBytes(*db());
        const QByteArray bytes = readAll(target);
        if (encrypted) {
            QByteArray inflated;
            // A result of 0 means success. Decompressing with the right key must give the very
            // bytes of the plain export, and the other key must yield an error code rather than
            // different data.
            QCOMPARE(ZLibInterface::bufferDecompress512(bytes, inflated, Key.constData()), 0);
            QCOMPARE(inflated, plain);
            QByteArray other;
            QVERIFY(ZLibInterface::bufferDecompress512(bytes, other, OtherKey.constData()) != 0);
        } else {
            QCOMPARE(bytes, plain);
            // The plain file holds readable passwords, so it must be open to its owner alone.
            // Masking with all six group and other bits has to leave nothing: mode 0600 passes,
            // 0644 fails on the two read bits.
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
            QCOMPARE(QFile::permissions(target) & others, QFileDevice::Permissions());
            QVERIFY(QFile::permissions(target) & QFileDevice::ReadOwner);
        }
        // Nothing in clear in the temporary folder.
        QCOMPARE(QDir(path(QStringLiteral("tmp"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        checkSignals();
    }

    void exportRefused_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted") << true;
    }

    // A folder in place of the target: a warning before any row, no progress.
    void exportRefused()
    {
        QFETCH(bool, encrypted);
        // The folder's name already ends in .csv, so no suffix is added and the export meets the
        // folder itself instead of a new file beside it.
        QDir().mkpath(path(QStringLiteral("taken.csv")));
        QSignalSpy shown(manager->progressDialog, SIGNAL(canceled()));
        bool progressSeen = false;
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, path("taken.csv")); });
        driver.expectClass("QMessageBox")
            .run([&](QWidget *w) {
                QCOMPARE(qobject_cast<QMessageBox *>(w)->icon(), QMessageBox::Warning);
                // Sampled while the warning is on screen. A check after trigger() would miss a
                // progress window that had opened and closed again in the meantime.
                progressSeen = manager->progressDialog->isVisible();
            })
            .click(QStringLiteral("OK"));
        (encrypted ? manager->ui->actionExportCSV : manager->ui->actionExportPlainTextCSV)->trigger();
        QCOMPARE(driver.texts().last(),
                 QStringLiteral("Unable to save this file. Please try another location or file name."));
        QVERIFY(!progressSeen);
        // The refused export must also leave the folder in place, not remove it to make room for
        // the file.
        QVERIFY(QFileInfo(path("taken.csv")).isDir());
        checkSignals();
    }

    void exportOnDrive_data()
    {
        // In both rows the typed path looks as if it lay on the drive while resolving to
        // elsewhere/accounts.csv on the computer: once through the last path component, once
        // through its parent folder.
        QTest::addColumn<QString>("linked");  // on the drive, a link to a place of the computer
        QTest::addColumn<QString>("typed");
        QTest::newRow("file name a link") << "accounts.csv" << "accounts.csv";
        QTest::newRow("folder a link") << "folder" << "folder/accounts.csv";
    }

    // A drive is anybody's: a link on it never leads the export off the
    // drive. A link at the name is replaced by the new file; a linked folder
    // is refused and nothing is written.
    void exportOnDrive()
    {
        QFETCH(QString, linked);
        QFETCH(QString, typed);
        SimulatedDrives drives;
        const QString mount = drives.addDrive(QStringLiteral("EXP0001"));
        ZORStickManager *sticks = ZORStickManager::getInstance();
        // The stick manager has to be refreshed after the drive is added, or it would not know the
        // mount when the export asks about it.
        sticks->updateSticks(true);
        // The stick manager is a shared instance that outlives the test, so the drive is taken out
        // again on every exit, including the early return of a failed check. The guard is declared
        // after `drives` and so runs before that object is destroyed.
        const auto unplug = qScopeGuard([&] {
            drives.removeDrive(QStringLiteral("EXP0001"));
            sticks->updateSticks(false);
        });
        // Precondition for the rest: if the path were not recognised as lying on the drive, the
        // export would follow its ordinary course and the test would prove nothing about drives.
        QCOMPARE(sticks->mountOf(mount + "/x"), mount);
        QDir().mkpath(path("elsewhere"));
        write("elsewhere/accounts.csv", "the computer's own file");
        // The first argument is what the link points to, the second the link itself. Both rows aim
        // at the same existing file, directly or through its folder, so one comparison further
        // down covers both.
        QVERIFY(QFile::link(linked.endsWith(".csv") ? path("elsewhere/accounts.csv") : path("elsewhere"),
                            mount + "/" + linked));
        fill();
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, mount + "/" + typed); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionExportPlainTextCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(readAll(path("elsewhere/accounts.csv")), QByteArray("the computer's own file"));
        // Hidden files are listed too, so that a leftover temporary file in the linked folder
        // would be found as well as a visible one.
        QCOMPARE(QDir(path("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList{"accounts.csv"});
        if (linked.endsWith(".csv")) {
            QCOMPARE(driver.texts().last(), QStringLiteral("All accounts were exported to [%1]").arg(mount + "/" + typed));
            // Reading alone could not tell a replaced link from a followed one, as both give the
            // exported bytes. The file must no longer be a link.
            QVERIFY(!QFileInfo(mount + "/" + typed).isSymLink());
            QCOMPARE(readAll(mount + "/" + typed), PwdCsvExport::toBytes(*db()));
        } else {
            QCOMPARE(driver.texts().last(),
                     QStringLiteral("Unable to save this file. Please try another location or file name."));
        }
    }

    // With three groups the bar shows 100 * n / 3 when group n starts: 33, 66, 100. A cancel at
    // that moment stops before the group is written, so n - 1 groups remain: 33 leaves 0, 66
    // leaves 1, and 100 still leaves just 2.
    void exportCancelled_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<int>("cancelAtValue");
        QTest::addColumn<int>("groupsWritten");
        QTest::newRow("plain, first group") << false << 33 << 0;
        QTest::newRow("plain, third group") << false << 100 << 2;
        QTest::newRow("encrypted, second group") << true << 66 << 1;
    }

    // The rows of the groups before the cancel stay, and the message says so.
    void exportCancelled()
    {
        QFETCH(bool, encrypted);
        QFETCH(int, cancelAtValue);
        QFETCH(int, groupsWritten);
        fill();
        // Guards the numbers in the data table, which hold for exactly three groups.
        QCOMPARE(db()->numGroups(), 3);
        cancelAt(cancelAtValue);
        const QString target = path(QStringLiteral("part.csv"));
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, target); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        (encrypted ? manager->ui->actionExportCSV : manager->ui->actionExportPlainTextCSV)->trigger();
        QCOMPARE(driver.texts().last(),
                 QStringLiteral("The export was cancelled. [%1] holds only the accounts exported before the cancel.")
                     .arg(target));
        // A cancelled encrypted export must still be a complete file: it has to decompress without
        // error before its rows are compared.
        QByteArray bytes = readAll(target);
        if (encrypted) {
            QByteArray inflated;
            QCOMPARE(ZLibInterface::bufferDecompress512(bytes, inflated, Key.constData()), 0);
            bytes = inflated;
        }
        // The expected bytes: the same store cut after the groups written.
        PwdDatabase cut;
        cut.readFromBytes(db()->toBytes(), *new QString);
        // Removes groups from the end, so the subgroup Deep goes before its parent Work. With
        // groupsWritten at 0 the loop empties the copy, and the file must equal the export of a
        // store without groups. The live database is not touched, as the copy was made through its
        // bytes.
        while (cut.numGroups() > groupsWritten)
            cut.deleteGroup(cut.group(cut.numGroups() - 1));
        QCOMPARE(bytes, PwdCsvExport::toBytes(cut));
    }

    // Rejecting the file dialog must end the action quietly: no message box is queued and no CSV
    // file may appear. The signal list is compared in full here, so the closing "user" is expected
    // twice.
    void exportDialogCancelled()
    {
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").reject();
        manager->ui->actionExportPlainTextCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(QDir(path()).entryList(QStringList{QStringLiteral("*.csv")}), QStringList());
        QCOMPARE(signalsSeen, (QStringList{"stop", "user", "user"}));
    }

    // Export encrypted, then import into a fresh store: the same records.
    void importRoundTrip()
    {
        fill();
        const QString target = path(QStringLiteral("round.csv"));
        {
            // The block ends this driver before the import creates its own, so two drivers are
            // never active at once.
            ModalDriver driver;
            driver.ignoreClass("pwdprogressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, target); });
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
            manager->ui->actionExportCSV->trigger();
        }
        // Taken before the dialog is destroyed, because db() has nothing to read from afterwards.
        const QByteArray exported = PwdCsvExport::toBytes(*db());
        QVERIFY(PwdCsvImport::isValidFile(target, Key.constData()));
        manager.reset();
        // Without removing the store, the reopened dialog would load the old accounts and the
        // import would run into duplicates instead of filling an empty database.
        QFile::remove(path(QStringLiteral("pwd.dat")));
        open();
        QCOMPARE(db()->numEntries(), 0);
        // Disabled by hand so that finding the action enabled further down proves that the import
        // switched it on.
        manager->ui->actionExportCSV->setEnabled(false);
        FileAnswer answer;
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { answer(w, target); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(answer.caption, QStringLiteral("Open File"));
        QCOMPARE(answer.filter, QStringLiteral("CSV Files (*.csv)"));
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: 3"));
        // Comparing the exports covers groups, their order and all exported fields in one step,
        // where the count in the message covers the number of accounts alone.
        QCOMPARE(PwdCsvExport::toBytes(*db()), exported);
        QVERIFY(manager->ui->actionExportCSV->isEnabled());
        // Saved: a window opened afterwards reads the same store.
        manager.reset();
        open();
        QCOMPARE(PwdCsvExport::toBytes(*db()), exported);
        QCOMPARE(QDir(path(QStringLiteral("tmp"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void importRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString invalid =
            QStringLiteral("The File is invalid format, Please update this file or select the other file.");
        // The missing row carries a null QByteArray and the empty row one that is empty but not
        // null. The test writes a file unless the content is null, so the first row has no file at
        // all and the second a file of zero bytes, with different messages and icons expected.
        QTest::newRow("missing") << QByteArray() << "Cannot open file, Please select the other files."
                                 << int(QMessageBox::Information);
        QTest::newRow("empty") << QByteArray("") << invalid << int(QMessageBox::Warning);
        QTest::newRow("lower-case header") << QByteArray("\"zorpwddata v4.2\",\"Item Type\"\n") << invalid
                                           << int(QMessageBox::Warning);
    }

    void importRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(int, icon);
        const QString source = path(QStringLiteral("in.csv"));
        if (!content.isNull())
            writeFixture(source, content);
        const QByteArray before = PwdCsvExport::toBytes(*db());
        // No message box icon has the value -1, so the comparison fails if the box never appeared.
        int seenIcon = -1;
        bool progressSeen = false;
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        driver.expectClass("QMessageBox")
            .run([&](QWidget *w) {
                seenIcon = int(qobject_cast<QMessageBox *>(w)->icon());
                progressSeen = manager->progressDialog->isVisible();
            })
            .click(QStringLiteral("OK"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.texts().last(), message);
        QCOMPARE(seenIcon, icon);
        QVERIFY(!progressSeen);
        QCOMPARE(PwdCsvExport::toBytes(*db()), before);
        // A refused import must not save. The check also relies on open() not creating the store
        // by itself.
        QVERIFY(!QFile::exists(path(QStringLiteral("pwd.dat"))));
        checkSignals();
    }

    // The same file twice: a prompt per top group; Cancel keeps what was
    // taken, saves it and shows nothing more.
    void importPrompts()
    {
        fill();
        const QString source = path(QStringLiteral("twice.csv"));
        writeFixture(source, PwdCsvExport::toBytes(*db()));
        // Added after the source file was written, so this group is in the database but not in the
        // file, and no prompt may concern it.
        CListGroup *extra = db()->addGroup(nullptr);
        extra->title = QStringLiteral("Before");
        // Both variables start with values the final checks reject, NoButton here and a non-null
        // parent below. They pass only if the callback ran and overwrote them.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget *parent = manager.get();
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        // "Favorite Web Sites" merges silently; its account asks P2.
        driver.expectClass("QMessageBox").run([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            defaultButton = box->standardButton(box->defaultButton());
            parent = box->parentWidget();
            // Ignore is the relabelled Yes button and also the default, so Enter skips an account,
            // while Escape means Cancel and ends the import.
            QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Ignore"));
        }).click(QStringLiteral("Ignore"));
        // Cancel here answers the prompt for the group Work. The import stops there, so Zürich Ω,
        // Deep and Deep account are not asked about.
        driver.expectClass("QMessageBox").click(QStringLiteral("Cancel"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        // The file dialog, then the two prompts.
        QCOMPARE(driver.texts().size(), 3);
        QVERIFY(driver.texts().at(1).contains(QStringLiteral("with the name [Mail]")));
        QVERIFY(driver.texts().at(2).contains(QStringLiteral("Group with the name [Work]")));
        QCOMPARE(defaultButton, QMessageBox::Yes);
        QVERIFY(!parent);
        checkSignals();
    }

    void importProgressCancel()
    {
        fill();
        const QString source = path(QStringLiteral("in.csv"));
        writeFixture(source, PwdCsvExport::toBytes(*db()));
        manager.reset();
        QFile::remove(path(QStringLiteral("pwd.dat")));
        open();
        // Has to follow open(), as the hook sits on the progress bar of the new dialog.
        cancelAt(33);
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.texts().last(), QStringLiteral("No account was imported."));
        // Six rows: 16, 33, ... the cancel comes before the second row; the
        // first merged into "Favorite Web Sites".
        QCOMPARE(db()->numGroups(), 1);
        // The old store was removed above, so its presence shows that a cancelled import still
        // saves, in contrast to a refused one.
        QVERIFY(QFile::exists(path(QStringLiteral("pwd.dat"))));
    }

    // Every field with what a CSV writer must quote, or a reader may take
    // for padding, comes back unchanged through the program's own file.
    void roundTripTexts_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted") << true;
    }
    void roundTripTexts()
    {
        QFETCH(bool, encrypted);
        const QStringList texts{" lead",      "trail ", "\tboth\t", "q\"uote\"", "com,ma",   "line\nbreak",
                                "cr\r\nlf\r", "  ",     "\"",       ",",         "\u00a0nb", "x\\y"};
        CListGroup *group = db()->addGroup(nullptr);
        group->title = QStringLiteral(" Odd, \"group\" ");
        // The offsets rotate the twelve texts through the fields, so user name, URL, password and
        // comment each meet every text once. For i = 0 the user name is text 1, the URL text 2 and
        // the comment text 3; for i = 11 the indexes wrap to 0, 1 and 2.
        for (int i = 0; i < texts.size(); ++i) {
            CListEntry e;
            e.groupId = group->id;
            // The number keeps titles distinct, so the import raises no duplicate prompt. It also
            // means a title never starts with the blank of " lead"; a leading blank in a name is
            // covered by the group title above.
            e.title = QStringLiteral("t%1").arg(i) + texts.at(i);
            e.userName = texts.at((i + 1) % texts.size());
            e.url = texts.at((i + 2) % texts.size());
            e.password = texts.at(i);
            e.comment = texts.at((i + 3) % texts.size());
            db()->addEntry(&e);
        }
        // Reads the fields straight from the database rather than comparing two exports, since a
        // character lost by the exporter would be missing from both of those. The lambda goes
        // through db() at each call and so works on the reopened dialog too.
        const auto snapshot = [this] {
            QStringList all;
            for (int g = 0; g < db()->numGroups(); ++g)
                all << db()->group(g)->title;
            for (int j = 0; j < db()->numEntries(); ++j) {
                const CListEntry *e = db()->entry(j);
                all << e->title << e->userName << e->url << e->password << e->comment;
            }
            return all;
        };
        const QStringList before = snapshot();
        const QString target = path(QStringLiteral("texts.csv"));
        {
            ModalDriver driver;
            driver.ignoreClass("pwdprogressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, target); });
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
            (encrypted ? manager->ui->actionExportCSV : manager->ui->actionExportPlainTextCSV)->trigger();
        }
        manager.reset();
        QFile::remove(path(QStringLiteral("pwd.dat")));
        open();
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, target); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: %1").arg(texts.size()));
        QCOMPARE(snapshot(), before);
    }

    // Not text: the file is refused before the progress window, nothing is
    // added (not even the 1Password group) and nothing is written.
    void importNotText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray random = randomBytes(4096, 7);
        const QString cannotOpen = QStringLiteral("Cannot open file, Please select the other files.");
        QTest::newRow("LastPass, random") << "LastPass" << random << cannotOpen;
        // The zero byte is joined on separately because a QByteArray built from a C string ends at
        // the first zero; written inside the literal, it would cut off the rest of the row.
        QTest::newRow("LastPass, NUL") << "LastPass"
                                       << QByteArray("url,username,password\nh,u,p") + '\0' + QByteArray("w\n")
                                       << cannotOpen;
        QTest::newRow("1Password, random") << "1Password" << random << cannotOpen;
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // e would become part of \xdf. The two bytes are the Latin-1 letters üß and are not valid
        // UTF-8.
        QTest::newRow("1Password, Latin-1") << "1Password" << QByteArray("title\nGr\xfc\xdf") + "e,n,u,p,h\n"
                                            << cannotOpen;
        QTest::newRow("own format, random") << "CSV" << random
                                            << QStringLiteral("The File is invalid format, Please update this file "
                                                              "or select the other file.");
    }
    void importNotText()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Points the home folder at the test's own folder, as the start folder of an import dialog
        // can depend on it.
        qputenv("HOME", path().toLocal8Bit());
        const QString source = path(QStringLiteral("bad.csv"));
        writeFixture(source, bytes);
        const QByteArray before = PwdCsvExport::toBytes(*db());
        bool progressSeen = false;
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) { progressSeen = manager->progressDialog->isVisible(); })
            .click(QStringLiteral("OK"));
        // Any command other than the two named ones falls through to the program's own CSV import.
        QAction *action = command == "LastPass"    ? manager->ui->actionImportLastPass
                          : command == "1Password" ? manager->ui->actionImport1Password
                                                   : manager->ui->actionImportCSV;
        action->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), message);
        QVERIFY(!progressSeen);
        QCOMPARE(PwdCsvExport::toBytes(*db()), before);
        QVERIFY(!QFile::exists(path(QStringLiteral("pwd.dat"))));
        checkSignals();
    }

    // Ignore to every prompt: nothing was imported, and the message says so.
    void importAllIgnored()
    {
        fill();
        const QString source = path(QStringLiteral("twice.csv"));
        writeFixture(source, PwdCsvExport::toBytes(*db()));
        const int accounts = db()->numEntries();
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        // Mail (P2), Work (P3), Zürich Ω (P2), Deep (P4), Deep account (P2).
        for (int i = 0; i < 5; ++i)
            driver.expectClass("QMessageBox").click(QStringLiteral("Ignore"));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImportCSV->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), QStringLiteral("No account was imported."));
        QCOMPARE(db()->numEntries(), accounts);
    }

    // Many rows, a header only, rows shorter than the header: the progress
    // window shows, the store is written once, at the end, and the message
    // counts what came in.
    void importLarge_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        // The expected count is written with a thousands separator. The rows with a header alone
        // expect the same message as an import in which everything was ignored.
        QTest::newRow("LastPass, 20 000 rows") << "LastPass" << 20000 << "Accounts imported: 20,000";
        QTest::newRow("1Password, 20 000 rows") << "1Password" << 20000 << "Accounts imported: 20,000";
        QTest::newRow("LastPass, header only") << "LastPass" << 0 << "No account was imported.";
        QTest::newRow("1Password, header only") << "1Password" << 0 << "No account was imported.";
    }
    void importLarge()
    {
        QFETCH(QString, command);
        QFETCH(int, rows);
        QFETCH(QString, message);
        qputenv("HOME", path().toLocal8Bit());
        const bool lastPass = command == "LastPass";
        QByteArray file = lastPass ? "url,username,password,totp,extra,name,grouping,fav\n"
                                   : "Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes\n";
        for (int i = 0; i < rows; ++i) {
            const QByteArray n = QByteArray::number(i);
            // Every third row stops short of the header's columns.
            if (i % 3 == 2)
                file += (lastPass ? "http://h" : "T") + n + "\n";
            else if (lastPass)
                file +=
                    "http://h" + n + ",u" + n + ",p" + n + ",,note,T" + n + ",G" + QByteArray::number(i % 7) + ",0\n";
            else
                file += "T" + n + ",http://h" + n + ",u" + n + ",p" + n + ",,false,false,,note\n";
        }
        const QString source = path(QStringLiteral("many.csv"));
        writeFixture(source, file);
        const QString store = path(QStringLiteral("pwd.dat"));
        bool visibleMidway = false;
        bool unwrittenMidway = false;
        auto *bar = manager->progressDialog->findChild<QProgressBar *>(QStringLiteral("progBarMain"));
        connect(bar, &QProgressBar::valueChanged, manager->progressDialog, [&](int v) {
            // Looks at the window and the store halfway through. The store file must not exist yet
            // at this point, which shows that saving waits until after the rows.
            if (v == 50) {
                visibleMidway = manager->progressDialog->isVisible();
                unwrittenMidway = !QFile::exists(store);
            }
        });
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { FileAnswer()(w, source); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        (lastPass ? manager->ui->actionImportLastPass : manager->ui->actionImport1Password)->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), message);
        // With a header alone there may be no step at 50, so the two flags carry no meaning there.
        if (rows > 0) {
            QVERIFY(visibleMidway);
            QVERIFY(unwrittenMidway);
        }
        QCOMPARE(db()->numEntries(), rows);
        // Expected for zero rows as well: an accepted file leads to a save even if it brought no
        // account.
        QVERIFY(QFile::exists(store));
        // What was written is the store as it stands.
        manager.reset();
        open();
        QCOMPARE(db()->numEntries(), rows);
    }

    void importLastPass()
    {
        qputenv("HOME", path().toLocal8Bit());
        QDir().mkpath(path(QStringLiteral("Documents")));
        const QString source = path(QStringLiteral("lastpass.csv"));
        // The backslash in the grouping column nests groups, so Email\Work gives Email with Work
        // below it. The second row has neither name nor grouping; it lands in the group Lastpass
        // under a substitute title. This header has no totp column, unlike the one in importLarge,
        // so both layouts are accepted.
        writeFixture(source, "url,username,password,extra,name,grouping,fav\n"
                             "http://a,ann,pw1,note,Alpha,Email\\Work,0\n"
                             "http://b,bob,pw2,,,,0\n");
        manager->ui->actionExportPlainTextCSV->setEnabled(false);
        FileAnswer answer;
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { answer(w, source); });
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImportLastPass->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(answer.caption, QStringLiteral("Open File"));
        QCOMPARE(answer.filter, QStringLiteral("CSV Files (*.csv)"));
        // The dialog is expected to start in the Documents folder below HOME, which is why the
        // test creates that folder first.
        QCOMPARE(answer.directory, QDir(path()).absolutePath() + QStringLiteral("/Documents"));
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: 2"));
        QStringList titles;
        for (int i = 0; i < db()->numGroups(); ++i)
            titles << db()->group(i)->title;
        QCOMPARE(titles, (QStringList{"Favorite Web Sites", "Email", "Work", "Lastpass"}));
        QCOMPARE(db()->numEntries(), 2);
        // The literal matches the title the program gives to an account without a name, so its
        // spelling must change in both places or in neither.
        QCOMPARE(db()->entry(1)->title, QStringLiteral("lasspassAccount"));
        QVERIFY(manager->ui->actionExportPlainTextCSV->isEnabled());
        QVERIFY(QFile::exists(path(QStringLiteral("pwd.dat"))));
        checkSignals();
    }

    void import1Password()
    {
        qputenv("HOME", path().toLocal8Bit());
        const QString source = path(QStringLiteral("one.txt"));
        // Names are matched without regard to case, so row 2 clashes with Bank and row 4 with
        // Shop. Answering No to the first and Yes to the second keeps p1, drops p2 and replaces p3
        // by p4: two imported, one replaced.
        writeFixture(source, "title,notes,username,password,url\n"
                             "Bank,n1,u1,p1,http://1\n"
                             "bank,n2,u2,p2,http://2\n"
                             "Shop,n3,u3,p3,http://3\n"
                             "SHOP,n4,u4,p4,http://4\n");
        FileAnswer answer;
        QStringList buttons;
        bool progressDuringSecond = false;
        ModalDriver driver;
        driver.ignoreClass("pwdprogressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *w) { answer(w, source); });
        driver.expectClass("QMessageBox")
            .run([&](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                QVERIFY(!box->parentWidget());
                // The button reading No is the Cancel button with another label. Here it skips a
                // single account, whereas Cancel in the program's own import ends the whole run.
                buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::Cancel)->text();
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            })
            .click(QStringLiteral(" No "));
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) { progressDuringSecond = manager->progressDialog->isVisible(); })
            .click(QStringLiteral(" Yes "));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        manager->ui->actionImport1Password->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(answer.filter, QStringLiteral("Delimited text (*.txt)"));
        QCOMPARE(answer.directory, QStringLiteral("/"));
        QCOMPARE(buttons, (QStringList{" Yes ", " No "}));
        QCOMPARE(driver.texts().at(1),
                 QStringLiteral("An Account with the name [bank] already exists. Do you want to replace?"));
        // After No the import stays modal and cancellable.
        QVERIFY(progressDuringSecond);
        QCOMPARE(driver.texts().last(), QStringLiteral("Accounts imported: 2\nAccounts replaced: 1"));
        QStringList titles;
        for (int i = 0; i < db()->numEntries(); ++i)
            titles << db()->entry(i)->title + QLatin1Char('/') + db()->entry(i)->password;
        // A replacement takes over the new row's title along with its password, so Shop turns into
        // SHOP, while the declined row leaves Bank unchanged.
        QCOMPARE(titles, (QStringList{"Bank/p1", "SHOP/p4"}));
        QCOMPARE(db()->group(db()->numGroups() - 1)->title, QStringLiteral("1Password"));
        checkSignals();
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TstPwdExchange)
#include "tst_pwdexchange.moc"
