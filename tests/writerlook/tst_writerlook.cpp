#include "FileFixtures.h"
#include "HungShare.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "OpenWriters.h"
#include "OpenedItemsWindow.h"
#include "ProcOpenWriters.h"
#include "WorkingCopyNote.h"
#include "ZORFile.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Whether an application still writes a working copy, asked at an editor's
// save, at File > Lock and at the login's check of left copies: the answer
// never waits on a share that stopped answering, and a writer through a shared
// mapping is one. The real window after a login on a prepared simulated
// drive; each test function runs in a process of its own.
class TstWriterLook : public OpenedItemsWindow
{
    Q_OBJECT

private:
    // An ending's own wait and the rest of a lock or a login, on a loaded
    // machine under the sanitizers; a look that hangs takes for ever.
    static constexpr int BoundMs = 8 * ZORFileWatcher::EndingWaitMs;

    // Vault "Private" (AES-256) with Docs, logged in.
    bool session() { return startSession({{QStringLiteral("Private"), {"Docs"}, 2}}, {QStringLiteral("Private")}); }
    ZORFile *addItem(const QString &name, const QByteArray &bytes)
    {
        return OpenedItemsWindow::addItem(QStringLiteral("Private/Docs"), name, bytes);
    }
    static ZORFile *item(const QString &name)
    {
        return dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Docs/") + name));
    }
    static QByteArray plainOf(const ZORFile *file) { return OpenedItemsWindow::plainOf(file, 2); }
    // Opens the file by a double click on its row in the details view.
    void open(ZORFile *file)
    {
        OpenedItemsWindow::open(file);
        QVERIFY(watcher()->isBeingWatched(copyPathOf(file)));
    }

    // An item of its own for `step`, opened by a double click; for the login,
    // its copy left with its note as by a killed run, then edited.
    bool editBefore(const QString &step, QString *name, QString *copy, QByteArray *edit)
    {
        if (!m_session && !session())
            return false;
        if (w()->isScreenLocked() && !login())
            return false;
        *name = step + QStringLiteral(".txt");
        ZORFile *file = addItem(*name, "first");
        if (!file)
            return false;
        open(file);
        *copy = copyPathOf(file);
        *edit = "edited before the " + step.toUtf8();
        if (step == QLatin1String("login")) {
            watcher()->removeFile(*copy);
            w()->on_actionLock_triggered();
            if (!QFileInfo(*copy).isFile())
                return false;
            save(*copy, *edit);
        }
        return !QTest::currentTestFailed();
    }
    // The editor's save, File > Lock after it, or the login.
    void takeEdit(const QString &step, const QString &name, const QString &copy, const QByteArray &edit)
    {
        if (step == QLatin1String("save")) {
            save(copy, edit);
            QTRY_COMPARE_WITH_TIMEOUT(plainOf(item(name)), edit, BoundMs);
        } else if (step == QLatin1String("lock")) {
            save(copy, edit);
            lockByMenu();
        } else {
            QVERIFY(login());
        }
    }
    // The edit in the item, and past an ending no plain copy left.
    void editTaken(const QString &step, const QString &name, const QByteArray &edit)
    {
        if (w()->isScreenLocked())
            QVERIFY(login());
        if (step != QLatin1String("save"))
            QCOMPARE(plainCopies(), QStringList());
        QCOMPARE(plainOf(item(name)), edit);
    }

private slots:
    // Something on the computer holds a file open on a share whose server
    // stopped answering (here this process, as an application may). An
    // editor's save, File > Lock and the login's check of a copy a killed run
    // left each end within their bound, and take the edit as they would with
    // no such share: the look neither waited nor ran out of time.
    void hungShare_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("editor's save") << "save";
        QTest::newRow("File > Lock") << "lock";
        QTest::newRow("login with a left copy") << "login";
    }
    void hungShare()
    {
        QFETCH(QString, step);
        QString name;
        QString copy;
        QByteArray edit;
        QVERIFY(editBefore(step, &name, &copy, &edit));

        QTemporaryDir base;
        const QString mountPoint = base.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(mountPoint));
        HungShare share(mountPoint);
        if (!share.isMounted())
            QSKIP(qPrintable(share.why()));
        // A stat through its /proc link would wait for the share.
        const int onShare = ::open(QFile::encodeName(mountPoint).constData(), O_PATH | O_CLOEXEC);
        QVERIFY(onShare >= 0);
        const auto closeIt = qScopeGuard([&] { ::close(onShare); });
        ModalDriver driver;
        QVERIFY(share.returnsWithin(BoundMs, [&] { takeEdit(step, name, copy, edit); }));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(share.isMounted());
        QVERIFY(driver.seen().isEmpty());
        editTaken(step, name, edit);
    }

    // Other processes hold thousands of descriptors (here with a look given
    // no time to read any of them, as on a machine whose processes hold
    // hundreds of thousands): with nothing of the copy open, an editor's
    // save, File > Lock and the login's check of a left copy take the edit as
    // on an idle machine, wipe the copy, and say nothing of a copy still
    // being written.
    void busyMachine_data() { hungShare_data(); }
    void busyMachine()
    {
        QFETCH(QString, step);
        std::vector<std::unique_ptr<QProcess>> busy;
        for (int n = 0; n < 8; ++n) {
            busy.push_back(std::make_unique<QProcess>());
            busy.back()->start(QStringLiteral(TW_COPY_WRITER),
                               {QStringLiteral("many"), QStringLiteral("500"), QStringLiteral("60000")});
            QVERIFY(busy.back()->waitForReadyRead(60000));
        }
        const auto ended = qScopeGuard([&] {
            OpenWriters::setCurrent(nullptr);
            for (const auto &process : busy) {
                process->kill();
                process->waitForFinished();
            }
        });
        QString name;
        QString copy;
        QByteArray edit;
        QVERIFY(editBefore(step, &name, &copy, &edit));
        OpenWriters::setCurrent(std::make_shared<ProcOpenWriters>(QStringLiteral("/proc"), 1));
        ModalDriver driver;
        takeEdit(step, name, copy, edit);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(driver.texts(), QStringList());
        editTaken(step, name, edit);
    }

    // An application writes its save through a shared mapping of the copy,
    // its descriptor closed, in pieces with long pauses; File > Lock comes
    // after the first piece. The lock waits its bound, then keeps the copy
    // (never takes it cut, never wipes it); once the application is done,
    // the next login tells of the kept edit and the item holds the whole save.
    void sharedMappingAtLock()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("mapped.bin");
        ZORFile *file = addItem(name, "first version\n");
        QVERIFY(file);
        open(file);
        const QString copy = copyPathOf(file);
        const QByteArray whole = randomBytes(65536, 123);
        const QString source = writeFixture(m_dir.filePath(QStringLiteral("save")), whole);
        // Four pieces 3 s apart: the save ends well after the lock's wait.
        QProcess writer;
        writer.start(QStringLiteral(TW_COPY_WRITER),
                     {QStringLiteral("mmap"), copy, source, QStringLiteral("4"), QStringLiteral("3000")});
        QVERIFY(writer.waitForReadyRead(60000));
        {
            ModalDriver driver;
            lockByMenu();
            QVERIFY(driver.seen().isEmpty());
        }
        QCOMPARE(writer.state(), QProcess::Running);
        QVERIFY(QFileInfo(copy).isFile());
        QVERIFY(QFileInfo(WorkingCopyNote::pathFor(QFileInfo(copy).path())).isFile());
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(readAll(copy), whole);

        QStringList told;
        QVERIFY(loginAnsweringOk(&told));
        QCOMPARE(told,
                 QStringList{QStringLiteral("An edit of [%1] could not be written back into its vault before the "
                                            "lock.\nThe copy was still being written.\nThe edited copy was kept, and "
                                            "this login has written it back.")
                                 .arg(name)});
        QCOMPARE(plainCopies(), QStringList());
        QCOMPARE(plainOf(item(name)), whole);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstWriterLook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_writerlook.moc"
