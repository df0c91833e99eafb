#include "../drops/DropEvents.h"
#include "AppExit.h"
#include "AppPaths.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "HungShare.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "ReadOnlyFolder.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "WipeFixtures.h"
#include "ZORFile.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// File > Add File(s), and a drop onto the vault pane, with the originals
// removed, killed at each step of their wipe: every original is whole at its
// name or gone from it, never changed there. The next start finishes the
// wipe of what the kill left under the program's mark, which the record of
// the wipe names, and touches no file of the mark's form that no record
// names. Each run is a child process.
namespace
{
using namespace WipeFixtures;
using ChildReport::killHere;
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
const QString Serial = QStringLiteral("WIPEKILL1");
const QString Vault = QStringLiteral("Private");
const QStringList Names{QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")};
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");

// The session that is killed: the folder "Originals" added to the vault with
// its originals removed, from the menu ("menu") or by a drop with Shift
// ("drop"), killed at `step` of the wipe of the `nth` original.
int runWipe(const QString &home, const QString &sources, const QString &way, const QString &step, int nth)
{
    StartUpEnvironment env;
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial, Vault);
    ZORVault *vault = LoginSession::vault(Vault);
    if (!w || !vault)
        return 90;
    QApplication::setActiveWindow(w.get());
    auto wiping = std::make_shared<int>(0);
    FileUtils::setOriginalWipeStep([=](const char *at, const QString &path) {
        if (std::strcmp(at, "noted") == 0) {
            ++*wiping;
            say("wiping: " + QFileInfo(path).fileName().toUtf8());
        }
        if (*wiping == nth && step == QLatin1String(at))
            killHere(at);
    });
    FileUtils::setWipePieceStep([=] {
        if (*wiping == nth && step == QLatin1String("piece"))
            killHere("piece");
    });
    const QString originals = sources + QStringLiteral("/Originals");
    ModalDriver driver;
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    w->updateView(vault);
    if (way == QLatin1String("drop")) {
        w->form()->zorViewStackedWidget->setCurrentIndex(1);
        QAbstractItemView *list = w->form()->listView;
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
        std::unique_ptr<QMimeData> mime(urlData({originals}));
        dropOn(list, QPoint(list->viewport()->width() - 5, list->viewport()->height() - 5), mime.get(),
               Qt::ShiftModifier);
    } else {
        w->form()->treeView->setFocus();
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([originals](QWidget *d) {
            chooseFiles(d, {originals});
        });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        if (!MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionAdd_Files))
            return 91;
    }
    say("not killed");
    return 92;
}

// The next start and login, once what the start finishes on its worker is
// done: whether each original is whole in the vault, and what is left in
// the private folder but the lock.
int runCheck(const QString &home)
{
    StartUpEnvironment env;
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial, Vault);
    ZORVault *vault = LoginSession::vault(Vault);
    if (!w || !vault)
        return 90;
    say(QByteArray("finished: ") + (FileUtils::finishDelayed(BoundMs) ? "yes" : "no"));
    const auto *folder =
        dynamic_cast<ZORItemContainer *>(vault->ZORItemContainer::getItem(QStringLiteral("Originals")));
    QStringList items;
    for (const QString &name : Names) {
        const auto *file = folder ? dynamic_cast<ZORFile *>(folder->getItem(name)) : nullptr;
        items << name + (file && ChildSession::plainOfItem(file, vault) == contentOf(name) ? "=whole" : "=lost");
    }
    say("items: " + items.join(QLatin1Char('|')).toUtf8());
    ChildReport::sayLeftInPrivateFolder();
    w.reset();
    AppExit::endProcess(0);
}

} // namespace

class TstWipeKills : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FileUtils::setOriginalWipeStep(nullptr);
        FileUtils::setWipePieceStep(nullptr);
    }

    void killedWipe_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("nth");
        // The second original: noted, renamed to its mark, that name on
        // disk, its first piece overwritten, all overwritten, unlinked.
        for (const char *step : {"noted", "renamed", "synced", "piece", "overwritten", "unlinked"})
            QTest::newRow(qPrintable(QStringLiteral("menu-%1").arg(QLatin1String(step)))) << "menu" << step << 2;
        // All three gone, the record not yet.
        QTest::newRow("menu-last-unlinked") << "menu"
                                            << "unlinked" << 3;
        QTest::newRow("drop-piece") << "drop"
                                    << "piece" << 2;
    }
    void killedWipe()
    {
        QFETCH(QString, way);
        QFETCH(QString, step);
        QFETCH(int, nth);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{Vault, {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        QTemporaryDir folder;
        QTemporaryDir sources;
        const QString originals = sources.filePath(QStringLiteral("Originals"));
        QVERIFY(QDir().mkpath(originals));
        for (const QString &name : Names)
            writeFixture(originals + QLatin1Char('/') + name, contentOf(name));
        const QString privateFolder = AppPaths::privateFolderName();

        QByteArray output;
        QCOMPARE(ChildReport::runChild(
                     folder.path(),
                     {QStringLiteral("--wipe"), env.home(), sources.path(), way, step, QString::number(nth)}, &output,
                     4 * BoundMs),
                 QProcess::CrashExit);
        QCOMPARE(said(output, "killed at"), QStringList{step});
        const QStringList order = said(output, "wiping");
        QCOMPARE(order.size(), nth);
        // Each original whole at its name, or gone from it with its rename.
        QStringList whole;
        for (const QString &name : Names) {
            const QString path = originals + QLatin1Char('/') + name;
            const bool begun = order.contains(name) && !(name == order.last() && step == QLatin1String("noted"));
            QCOMPARE(QFileInfo::exists(path), !begun);
            if (!begun) {
                QCOMPARE(readAll(path), contentOf(name));
                whole << path;
            }
        }
        QCOMPARE(whole.size(), Names.size() - nth + (step == QLatin1String("noted") ? 1 : 0));
        // From its rename until it is unlinked, the one being wiped is under
        // the mark, which the record in the private folder names.
        const QStringList marks = marksIn(originals);
        const bool underMark = step != QLatin1String("noted") && step != QLatin1String("unlinked");
        QCOMPARE(marks.size(), underMark ? 1 : 0);
        if (step == QLatin1String("renamed") || step == QLatin1String("synced"))
            QCOMPARE(readAll(marks.first()), contentOf(order.last()));
        const QStringList records = recordsIn(privateFolder);
        QCOMPARE(records.size(), 1);
        for (const QString &mark : marks)
            QVERIFY(
                readAll(privateFolder + QLatin1Char('/') + records.first()).contains(QFile::encodeName(mark).toHex()));
        // A file of the mark's form that no record names is the user's.
        const QString mine = writeFixture(originals + QStringLiteral("/.{1b4e28ba-2fa1-41d2-883f-0016d3cca427}.wiping"),
                                          "the user's own");

        QCOMPARE(ChildReport::runChild(folder.path(), {QStringLiteral("--check"), env.home()}, &output, 4 * BoundMs),
                 QProcess::NormalExit);
        QCOMPARE(said(output, "finished"), QStringList{QStringLiteral("yes")});
        QCOMPARE(said(output, "items"), QStringList{QStringLiteral("a.bin=whole|b.bin=whole|c.bin=whole")});
        QCOMPARE(said(output, "left"), QStringList{QString()});
        QCOMPARE(marksIn(originals), QStringList{mine});
        QCOMPARE(readAll(mine), QByteArray("the user's own"));
        for (const QString &path : qAsConst(whole))
            QCOMPARE(readAll(path), contentOf(QFileInfo(path).fileName()));
    }

    // What a start finishes from the records killed wipes left, and what it
    // leaves: only a file at a mark a whole line names, as it was noted, is
    // overwritten and removed (with a second name, only unlinked); a file there of
    // another size, a file a torn line names, a look-alike no record names
    // and what a file at a record's name that is no record names stay as
    // they are; a record naming a folder that is not there (its disk out)
    // stays for a later start; one cut inside its first line goes.
    void leftAtStart()
    {
        LoginSession session;
        const QString privateFolder = AppPaths::privateFolderName();
        QVERIFY(AppPaths::makePrivateFolder(privateFolder));
        QTemporaryDir computer;
        const QString docs = computer.filePath(QStringLiteral("Docs"));
        QVERIFY(QDir().mkpath(docs));
        const auto mark = [&](int n) {
            return docs + QStringLiteral("/.{0f8fad5b-d9cb-469f-a165-70867728950%1}.wiping").arg(n);
        };
        const auto record = [&](int n) {
            return privateFolder +
                   QStringLiteral("/tarnwell-wipes-{7c9e6679-7425-40de-944b-e07fc1f90ae%1}.record").arg(n);
        };
        const QString proven = writeFixture(mark(1), "half wiped");
        const QString linked = writeFixture(mark(2), "half wiped, two names");
        const QString otherName = computer.filePath(QStringLiteral("other name"));
        QCOMPARE(::link(QFile::encodeName(linked).constData(), QFile::encodeName(otherName).constData()), 0);
        const QString resized = writeFixture(mark(3), "noted at another size");
        const QString torn = writeFixture(mark(4), "named by a torn line");
        const QString lookAlike = writeFixture(mark(5), "no record names it");
        const QString byOther = writeFixture(mark(6), "named by no record of the program's");
        const QString byLink = writeFixture(mark(7), "named by a record behind a link");
        const QString away = computer.filePath(QStringLiteral("Away/.{0f8fad5b-d9cb-469f-a165-708677289508}.wiping"));

        writeFixture(record(1), RecordHeader + lineNaming(proven) + lineNaming(linked) + lineNaming(resized, -1) +
                                    lineNaming(torn).chopped(1));
        writeFixture(record(2), RecordHeader + lineNaming(away));
        writeFixture(record(3), RecordHeader.left(12));
        writeFixture(record(4), "a file of the user's\n" + RecordHeader + lineNaming(byOther));
        const QString elsewhere =
            writeFixture(computer.filePath(QStringLiteral("record")), RecordHeader + lineNaming(byLink));
        QVERIFY(QFile::link(elsewhere, record(5)));

        // Held open: what the start leaves in its bytes.
        QFile held(proven);
        QVERIFY(held.open(QIODevice::ReadOnly));

        QVERIFY(session.start());
        QVERIFY(FileUtils::finishDelayed(BoundMs));
        QVERIFY(!QFileInfo::exists(proven));
        const QByteArray overwritten = held.readAll();
        QCOMPARE(overwritten.size(), 10);
        QVERIFY(overwritten != "half wiped");
        QVERIFY(!QFileInfo::exists(linked));
        QCOMPARE(readAll(otherName), QByteArray("half wiped, two names"));
        QCOMPARE(readAll(resized), QByteArray("noted at another size"));
        QCOMPARE(readAll(torn), QByteArray("named by a torn line"));
        QCOMPARE(readAll(lookAlike), QByteArray("no record names it"));
        QCOMPARE(readAll(byOther), QByteArray("named by no record of the program's"));
        QCOMPARE(readAll(byLink), QByteArray("named by a record behind a link"));
        QVERIFY(!QFileInfo::exists(record(1)));
        QVERIFY(QFileInfo::exists(record(2)));
        QVERIFY(!QFileInfo::exists(record(3)));
        QVERIFY(QFileInfo::exists(record(4)));
        QVERIFY(QFileInfo(record(5)).isSymLink());
    }

    // A record naming a mark on a share that no longer answers holds no
    // start up: the marks are looked at on a worker, and the record waits
    // for a later start.
    void stuckShareAtStart()
    {
        LoginSession session;
        QTemporaryDir computer;
        const QString mountPoint = computer.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(mountPoint));
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        const QString privateFolder = AppPaths::privateFolderName();
        QVERIFY(AppPaths::makePrivateFolder(privateFolder));
        const QString record =
            privateFolder + QStringLiteral("/tarnwell-wipes-{7c9e6679-7425-40de-944b-e07fc1f90ae7}.record");
        const QString mark = mountPoint + QStringLiteral("/.{0f8fad5b-d9cb-469f-a165-70867728950e}.wiping");
        writeFixture(record, RecordHeader + QFile::encodeName(mark).toHex() + " 12 10 -1 1\n");
        bool started = false;
        QVERIFY2(share.returnsWithin(BoundMs / 3, [&] { started = session.start(); }), "the start waited on the share");
        QVERIFY(started);
        share.end();
        QVERIFY(FileUtils::finishDelayed(BoundMs));
        QVERIFY(QFileInfo::exists(record));
    }

    // An original in a folder that refuses the rename (read-only) is not
    // wiped in place: it stays whole, and the box says it was not removed.
    void refusingFolder()
    {
        LoginSession session;
        session.options.vaults = {{Vault, {}, 2}};
        QVERIFY(session.shownLoggedIn());
        QTemporaryDir sources;
        const QString original = writeFixture(sources.filePath(QStringLiteral("a.bin")), contentOf("a.bin"));
        const ReadOnlyFolder readOnly(sources.path());
        if (!readOnly.isValid())
            QSKIP("the folder cannot be made read-only here");
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, {original}); });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Ignore"));
        session.w->updateView(LoginSession::vault(Vault));
        session.ui()->treeView->setFocus();
        QVERIFY(MenuChoice::fromMenuBar(session.w.get(), session.ui()->menuFile, session.ui()->actionAdd_Files));
        QCOMPARE(driver.pending(), 0);
        const QString told = driver.texts().value(3);
        QVERIFY2(told.startsWith(Product + QStringLiteral(" can not remove '") + original + QStringLiteral("'. ")),
                 qPrintable(told));
        QCOMPARE(readAll(original), contentOf("a.bin"));
        QCOMPARE(marksIn(sources.path()), QStringList());
        QCOMPARE(recordsIn(AppPaths::privateFolder()), QStringList());
        auto *item = dynamic_cast<ZORFile *>(LoginSession::vault(Vault)->ZORItemContainer::getItem("a.bin"));
        QVERIFY(item);
        QCOMPARE(plainOf(item), contentOf("a.bin"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 6 && std::strcmp(argv[1], "--wipe") == 0)
        return runWipe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), std::atoi(argv[6]));
    if (argc > 2 && std::strcmp(argv[1], "--check") == 0)
        return runCheck(QString::fromLocal8Bit(argv[2]));
    TstWipeKills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wipekills.moc"
