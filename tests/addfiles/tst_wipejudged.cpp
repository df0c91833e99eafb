#include "../drops/DropEvents.h"
#include "AppPaths.h"
#include "ChildSession.h"
#include "FatImage.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "WipeFixtures.h"
#include "ZORCryptoThread.h"
#include "ZORFile.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

// File > Add File(s), and a drop onto the vault pane, with the originals
// removed, where the original is not what went into the vault by the time it
// would go: saved again while a question stands or during the add, held open
// by a writer, replaced by a link or a folder. It stays whole at its name and
// the end box names it. Then a wipe cut by its drive going: the record stays,
// the box says the drive went, and the wipe is finished when the drive comes
// back in the session or at the next start, and nowhere else.
namespace
{
using namespace WipeFixtures;
constexpr int BoundMs = 60000;
const QString Vault = QStringLiteral("Private");
const QStringList Names{QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")};

// The user's editor saves a later version of the same size over the file,
// in place.
void saveAgain(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(contentOf(QStringLiteral("later"))), qint64(200000));
}

// The same, within the second of the first version's time, on a disk that
// keeps only whole seconds (two on FAT): size and time stay as they were.
void saveWithinItsSecond(const QString &path)
{
    struct stat st {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    saveAgain(path);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct WipeSession : LoginSession {
    bool ready()
    {
        options.vaults = {{Vault, {}, 2}};
        if (!shownLoggedIn())
            return false;
        w->updateView(vault(Vault));
        ui()->treeView->setFocus();
        return true;
    }
    ZORFile *item(const QString &name) const
    {
        return dynamic_cast<ZORFile *>(vault(Vault)->ZORItemContainer::getItem(name));
    }
};
} // namespace

class TstWipeJudged : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FileUtils::setOriginalWipeStep(nullptr);
        FileUtils::setWipePieceStep(nullptr);
    }

    // "a.bin" is not what went in by the time its wipe would begin: it
    // stays as it is now, named in the end box; the others go, and the vault
    // holds the first version.
    void changedOriginal_data()
    {
        QTest::addColumn<QString>("way");    // "menu" or "drop"
        QTest::addColumn<QString>("when");   // "first", "second" question, "add", the drop's "confirm"
        QTest::addColumn<QString>("change"); // "saved", "sameSecond" (on FAT), "link", "folder"
        QTest::newRow("menu-firstQuestion") << "menu"
                                            << "first"
                                            << "saved";
        QTest::newRow("menu-secondQuestion") << "menu"
                                             << "second"
                                             << "saved";
        QTest::newRow("menu-duringAdd") << "menu"
                                        << "add"
                                        << "saved";
        QTest::newRow("drop-confirm") << "drop"
                                      << "confirm"
                                      << "saved";
        QTest::newRow("drop-duringAdd") << "drop"
                                        << "add"
                                        << "saved";
        QTest::newRow("menu-sameSecondOnFat") << "menu"
                                              << "first"
                                              << "sameSecond";
        QTest::newRow("menu-link") << "menu"
                                   << "second"
                                   << "link";
        QTest::newRow("menu-folder") << "menu"
                                     << "first"
                                     << "folder";
    }
    void changedOriginal()
    {
        QFETCH(QString, way);
        QFETCH(QString, when);
        QFETCH(QString, change);
        WipeSession s;
        QVERIFY(s.ready());
        QTemporaryDir computer;
        QString folder = computer.filePath(QStringLiteral("Docs"));
        std::unique_ptr<FatImage> fat;
        if (change == QLatin1String("sameSecond")) {
            fat = std::make_unique<FatImage>(FatImage::Fat, folder);
            if (!fat->isMounted())
                QSKIP(qPrintable(fat->why()));
        }
        QVERIFY(QDir().mkpath(folder));
        QStringList originals;
        for (const QString &name : Names)
            originals << writeFixture(folder + QLatin1Char('/') + name, contentOf(name));
        const QString changed = originals.first();
        const QString elsewhere = writeFixture(computer.filePath(QStringLiteral("elsewhere.bin")), contentOf("a.bin"));
        const auto doChange = [&] {
            if (change == QLatin1String("saved")) {
                saveAgain(changed);
            } else if (change == QLatin1String("sameSecond")) {
                saveWithinItsSecond(changed);
            } else {
                QVERIFY(QFile::remove(changed));
                if (change == QLatin1String("link")) {
                    QVERIFY(QFile::link(elsewhere, changed));
                } else {
                    QVERIFY(QDir().mkpath(changed));
                    writeFixture(changed + QStringLiteral("/inside.txt"), "the user's");
                }
            }
        };
        // During the add: once the first file's job ended, while the others'
        // run.
        int jobs = 0;
        const auto seam = connect(
            MainWindowTestAccess::cryptoThread(s.w.get()), &ZORCryptoThread::jobFinished, this,
            [&] {
                if (++jobs == 1 && when == QLatin1String("add"))
                    doChange();
            },
            Qt::DirectConnection);
        const auto at = [&](const char *question) {
            return [&, question](QWidget *) {
                if (when == QLatin1String(question))
                    doChange();
            };
        };

        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        if (way == QLatin1String("drop")) {
            s.ui()->zorViewStackedWidget->setCurrentIndex(1);
            QAbstractItemView *list = s.ui()->listView;
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run([&](QWidget *dialog) {
                at("confirm")(dialog);
                answerConfirm("Yes")(dialog);
            });
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            std::unique_ptr<QMimeData> mime(urlData(originals));
            dropOn(list, QPoint(list->viewport()->width() - 5, list->viewport()->height() - 5), mime.get(),
                   Qt::ShiftModifier);
        } else {
            driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, originals); });
            driver.expectClass(QStringLiteral("QMessageBox")).run(at("first")).click(QStringLiteral(" Yes "));
            driver.expectClass(QStringLiteral("QMessageBox")).run(at("second")).click(QStringLiteral(" Yes "));
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        }
        disconnect(seam);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(jobs, 3);
        QCOMPARE(driver.texts().last(), QStringLiteral("These were left as they are:\n\n[%1] changed since it was "
                                                       "added: kept.")
                                            .arg(changed));
        // The change is there whole; the vault holds what went in.
        if (change == QLatin1String("link")) {
            QCOMPARE(QFileInfo(changed).symLinkTarget(), elsewhere);
            QCOMPARE(readAll(elsewhere), contentOf("a.bin"));
        } else if (change == QLatin1String("folder")) {
            QCOMPARE(readAll(changed + QStringLiteral("/inside.txt")), QByteArray("the user's"));
        } else {
            QCOMPARE(readAll(changed), contentOf(QStringLiteral("later")));
        }
        for (const QString &path : originals.mid(1))
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &name : Names) {
            QVERIFY(s.item(name));
            QCOMPARE(ChildSession::plainOfItem(s.item(name), LoginSession::vault(Vault)), contentOf(name));
        }
        QCOMPARE(marksIn(folder), QStringList());
        QCOMPARE(recordsIn(AppPaths::privateFolder()), QStringList());
    }

    // An original another application holds open for writing may be in the
    // middle of its save: it stays, named; the others go.
    void heldByWriter()
    {
        WipeSession s;
        QVERIFY(s.ready());
        QTemporaryDir computer;
        QStringList originals;
        for (const QString &name : Names)
            originals << writeFixture(computer.filePath(name), contentOf(name));
        QFile writer(originals.at(1));
        QVERIFY(writer.open(QIODevice::ReadWrite));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, originals); });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(),
                 QStringLiteral("These were left as they are:\n\n[%1] is open in another application, which may "
                                "still be saving it: kept.")
                     .arg(originals.at(1)));
        QCOMPARE(readAll(originals.at(1)), contentOf(Names.at(1)));
        QVERIFY(!QFileInfo::exists(originals.at(0)));
        QVERIFY(!QFileInfo::exists(originals.at(2)));
        QCOMPARE(marksIn(computer.path()), QStringList());
    }

    // The drive of the original goes right after its rename to the mark, or
    // in the middle of its overwrite. The box says the drive went; the
    // record stays; the mark is finished when the drive comes back in the
    // session or at the next start, and only it: the drive's other files and
    // a file of the mark's form no record names stay. Back at another mount
    // path, nothing there is touched and the record waits.
    void drivePulled_data()
    {
        QTest::addColumn<QString>("step"); // "renamed" or "piece"
        QTest::addColumn<QString>("back"); // "session", "nextStart", "otherPath"
        for (const char *step : {"renamed", "piece"})
            for (const char *back : {"session", "nextStart", "otherPath"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(step), QLatin1String(back))))
                    << step << back;
    }
    void drivePulled()
    {
        QFETCH(QString, step);
        QFETCH(QString, back);
        WipeSession s;
        QVERIFY(s.ready());
        QTemporaryDir computer;
        const QString usb = computer.filePath(QStringLiteral("USB1"));
        const QString pulled = computer.filePath(QStringLiteral(".pulled"));
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/Docs")));
        const QString original = writeFixture(usb + QStringLiteral("/Docs/a.bin"), contentOf("a.bin"));
        const QString other = writeFixture(usb + QStringLiteral("/Docs/other.txt"), "not added");
        const QString lookAlike =
            writeFixture(usb + QStringLiteral("/Docs/.{1b4e28ba-2fa1-41d2-883f-0016d3cca427}.wiping"), "the user's");
        bool isPulled = false;
        const auto pull = [&] {
            if (!isPulled)
                isPulled = QDir().rename(usb, pulled);
        };
        FileUtils::setOriginalWipeStep([&](const char *at, const QString &) {
            if (step == QLatin1String(at))
                pull();
        });
        FileUtils::setWipePieceStep([&] {
            if (step == QLatin1String("piece"))
                pull();
        });
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, {original}); });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Ignore"));
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        FileUtils::setOriginalWipeStep(nullptr);
        FileUtils::setWipePieceStep(nullptr);
        QVERIFY(isPulled);
        QCOMPARE(driver.pending(), 0);
        const QString told = driver.texts().value(3);
        QVERIFY2(told.contains(QStringLiteral("'. The drive or folder that holds this file is gone. What was begun of "
                                              "its wipe is finished when the drive is back.")),
                 qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("locked")), qPrintable(told));
        QCOMPARE(ChildSession::plainOfItem(s.item(QStringLiteral("a.bin")), LoginSession::vault(Vault)),
                 contentOf("a.bin"));
        // The record stays while the mark may be on the drive.
        const QString privateFolder = AppPaths::privateFolder();
        QCOMPARE(recordsIn(privateFolder).size(), 1);
        const QString pulledDocs = pulled + QStringLiteral("/Docs");
        QStringList marks = marksIn(pulledDocs);
        marks.removeOne(pulled + QStringLiteral("/Docs/.{1b4e28ba-2fa1-41d2-883f-0016d3cca427}.wiping"));
        QCOMPARE(marks.size(), 1);
        const QString markName = QFileInfo(marks.first()).fileName();

        QString at = usb;
        if (back == QLatin1String("otherPath"))
            at = computer.filePath(QStringLiteral("USB2"));
        QVERIFY(QDir().rename(pulled, at));
        if (back == QLatin1String("nextStart")) {
            s.w.reset();
            s.w = std::make_unique<MainWindow>();
        } else {
            MainWindow::isMount = true;
            MainWindowTestAccess::MountUnmountUSB(s.w.get());
        }
        QVERIFY(FileUtils::finishDelayed(BoundMs));
        const QString docs = at + QStringLiteral("/Docs");
        QCOMPARE(readAll(docs + QStringLiteral("/other.txt")), QByteArray("not added"));
        QCOMPARE(readAll(docs + QStringLiteral("/.{1b4e28ba-2fa1-41d2-883f-0016d3cca427}.wiping")),
                 QByteArray("the user's"));
        QVERIFY(!QFileInfo::exists(docs + QStringLiteral("/a.bin")));
        if (back == QLatin1String("otherPath")) {
            // Found by no path it was noted at: kept, and so is its record.
            QCOMPARE(QFileInfo(docs + QLatin1Char('/') + markName).size(), qint64(200000));
            QCOMPARE(recordsIn(privateFolder).size(), 1);
        } else {
            QVERIFY(!QFileInfo::exists(docs + QLatin1Char('/') + markName));
            QCOMPARE(recordsIn(privateFolder), QStringList());
        }
        Q_UNUSED(other)
        Q_UNUSED(lookAlike)
    }

    // What a record names on a drive that comes back in the session: two
    // marks of one original (a wipe tried twice) both finished; a mark the
    // user renamed back to a name of its own is the user's file and stays.
    // While the drive is out, the record waits.
    void marksOnReturn()
    {
        WipeSession s;
        QVERIFY(s.ready());
        QTemporaryDir computer;
        const QString usb = computer.filePath(QStringLiteral("USB1"));
        const QString pulled = computer.filePath(QStringLiteral(".pulled"));
        const QString docs = usb + QStringLiteral("/Docs");
        QVERIFY(QDir().mkpath(docs));
        const auto mark = [&](int n) {
            return docs + QStringLiteral("/.{0f8fad5b-d9cb-469f-a165-70867728950%1}.wiping").arg(n);
        };
        const QString first = writeFixture(mark(1), "first try");
        const QString second = writeFixture(mark(2), "second try");
        const QString renamed = writeFixture(mark(3), "renamed back");
        const QByteArray record = RecordHeader + lineNaming(first) + lineNaming(second) + lineNaming(renamed);
        const QString back = docs + QStringLiteral("/b.bin");
        QVERIFY(QFile::rename(renamed, back));
        const QString recordPath =
            AppPaths::privateFolder() + QStringLiteral("/tarnwell-wipes-{7c9e6679-7425-40de-944b-e07fc1f90ae1}.record");
        writeFixture(recordPath, record);

        QVERIFY(QDir().rename(usb, pulled));
        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(s.w.get());
        QVERIFY(FileUtils::finishDelayed(BoundMs));
        QCOMPARE(readAll(recordPath), record);

        QVERIFY(QDir().rename(pulled, usb));
        MainWindow::isMount = true;
        MainWindowTestAccess::MountUnmountUSB(s.w.get());
        QVERIFY(FileUtils::finishDelayed(BoundMs));
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(!QFileInfo::exists(second));
        QCOMPARE(readAll(back), QByteArray("renamed back"));
        QVERIFY(!QFileInfo::exists(recordPath));
    }
};

QTEST_MAIN(TstWipeJudged)
#include "tst_wipejudged.moc"
