#include "AppExit.h"
#include "FileFixtures.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "OpenedItemsWindow.h"
#include "QuitSignals.h"
#include "WorkingCopyNote.h"
#include "ZORFile.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An application's swap file beside the document, held open for writing
// while the document is open (here by this process, as vim does).
class SwapFile
{
public:
    explicit SwapFile(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_fd >= 0 && ::write(m_fd, "swap", 4) != 4)
            close();
    }
    ~SwapFile() { close(); }
    SwapFile(const SwapFile &) = delete;
    SwapFile &operator=(const SwapFile &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    // Written again, as the application does now and then.
    bool touch() { return m_fd >= 0 && ::pwrite(m_fd, "SWAP", 4, 0) == 4; }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};
} // namespace

class TstSameCopy : public OpenedItemsWindow
{
    Q_OBJECT

private:
    // Vault "Private" (AES-256) with Docs, logged in.
    bool session() { return startSession({{QStringLiteral("Private"), {"Docs"}, 2}}, {QStringLiteral("Private")}); }
    // The program ends as it does after Exit: the window goes.
    void endProcess()
    {
        m_session->w.reset();
        QCOMPARE(root()->getItemCount(), 0);
        AppExit::clearQuitRequest();
    }
    ZORFile *addItem(const QString &name, const QByteArray &bytes)
    {
        return OpenedItemsWindow::addItem(QStringLiteral("Private/Docs"), name, bytes);
    }
    static ZORItemContainer *docs() { return container(QStringLiteral("Private/Docs")); }
    static ZORFile *item(const QString &name)
    {
        return dynamic_cast<ZORFile *>(root()->findItemByPath(QStringLiteral("Private/Docs/") + name));
    }
    static QStringList itemNames()
    {
        QStringList names;
        if (ZORItemContainer *at = docs())
            for (int i = 0; i < at->getItemCount(); ++i)
                names << at->getItemAt(i)->GetDisplayName();
        names.sort();
        return names;
    }
    static QByteArray plainOf(const ZORFile *file) { return OpenedItemsWindow::plainOf(file, 2); }
    // A double click on the file's row in the details view.
    void open(const QString &name)
    {
        show(QStringLiteral("Private/Docs"));
        doubleClick(name);
    }
    // File > Lock or the idle time-out, then the login; or File > Exit or
    // SIGTERM, and the program's end.
    void endAndLogin(const QString &ending)
    {
        if (ending == "lock") {
            lockByMenu();
        } else if (ending == "idle") {
            lockByIdle();
        } else if (ending == "exit") {
            QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionExit));
            endProcess();
            return;
        } else {
            bool asked = false;
            QVERIFY(QuitSignals::install([this, &asked](int) {
                w()->quitOnSignal();
                asked = true;
            }));
            QCOMPARE(::raise(SIGTERM), 0);
            QTRY_VERIFY(asked);
            QuitSignals::setAction({});
            endProcess();
            return;
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(login());
    }

private slots:
    // An editor keeps a swap file open for writing beside the document, and
    // every save is in the item: File > Lock and the idle time-out take the
    // copy at once (wiped, the swap with it) and ask nothing; a double click
    // on the item opens the same copy again at once, with no box.
    void swapFileKeptOpen_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("File > Lock") << "lock";
        QTest::newRow("idle time-out") << "idle";
        QTest::newRow("opened again") << "reopen";
    }
    void swapFileKeptOpen()
    {
        QFETCH(QString, step);
        if (!m_session)
            QVERIFY(session());
        if (w()->isScreenLocked())
            QVERIFY(login());
        const QString name = step + QStringLiteral(".txt");
        ZORFile *file = addItem(name, "first");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        QVERIFY(watcher()->isBeingWatched(copy));
        SwapFile swap(QFileInfo(copy).path() + QStringLiteral("/.") + name + QStringLiteral(".swp"));
        QVERIFY(swap.isOpen());
        save(copy, "saved with the swap open");
        QTRY_COMPARE(plainOf(item(name)), QByteArray("saved with the swap open"));
        QVERIFY(swap.touch());

        ModalDriver driver;
        if (step == "reopen") {
            const int before = m_launcher->opened.size();
            open(name);
            QCOMPARE(m_launcher->opened.size(), before + 1);
            QCOMPARE(m_launcher->opened.last(), copy);
            QCOMPARE(watcher()->copiesOf(item(name)), QStringList{copy});
            QCOMPARE(readAll(copy), QByteArray("saved with the swap open"));
            QVERIFY(driver.seen().isEmpty());
            // Still the document: its next save goes back.
            save(copy, "saved again");
            QTRY_COMPARE(plainOf(item(name)), QByteArray("saved again"));
            return;
        }
        endAndLogin(step);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
        QCOMPARE(plainCopies(), QStringList());
        QCOMPARE(plainOf(item(name)), QByteArray("saved with the swap open"));
    }

    // An application is still saving the document (it holds the copy open
    // after writing into it) at File > Lock: the copy is kept. After the
    // login a double click on the item opens that same copy, with no box,
    // and each later save goes back as it comes; nothing of either save is
    // lost, and no second copy is made.
    void keptEditOpenedAgain()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("kept.txt");
        ZORFile *file = addItem(name, "first");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        int writer = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        QVERIFY(writer >= 0);
        auto closeWriter = qScopeGuard([&] {
            if (writer >= 0)
                ::close(writer);
        });
        QCOMPARE(::write(writer, "the application's save, ", 24), ssize_t(24));
        {
            ModalDriver driver;
            lockByMenu();
            QVERIFY(driver.seen().isEmpty());
        }
        QVERIFY(QFileInfo(copy).isFile());
        // The login tells of the kept edit; the copy is watched again.
        QVERIFY(loginAnsweringOk());
        QVERIFY(watcher()->isBeingWatched(copy));
        ModalDriver driver;
        const int before = m_launcher->opened.size();
        open(name);
        QCOMPARE(m_launcher->opened.size(), before + 1);
        QCOMPARE(m_launcher->opened.last(), copy);
        QCOMPARE(watcher()->copiesOf(item(name)), QStringList{copy});
        // The application finishes its save: it goes back by itself.
        QCOMPARE(::write(writer, "finished", 8), ssize_t(8));
        ::close(writer);
        writer = -1;
        QTRY_COMPARE(plainOf(item(name)), QByteArray("the application's save, finished"));
        // The user's next save in the same document goes back too.
        save(copy, "the user's save");
        QTRY_COMPARE(plainOf(item(name)), QByteArray("the user's save"));
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(itemNames(), QStringList{name});
        QCOMPARE(plainCopies(), QStringList{QDir(MainWindow::tempPath).relativeFilePath(copy)});
    }

    // An application's File > Save As opens in the document's folder, the
    // copy's own; the user saves a new document there. File > Lock, the idle
    // time-out, Exit and SIGTERM keep it (never wiped; the copy goes), and
    // after the next login it is in the vault beside the item, under its own
    // name, and the user is told. (A second window in one process does not
    // read the drive's vaults again: after Exit and SIGTERM the test looks at
    // what the next login finds, which the lock's rows then take in.)
    void savedBeside_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("File > Lock") << "lock";
        QTest::newRow("idle time-out") << "idle";
    }
    void savedBeside()
    {
        QFETCH(QString, ending);
        if (!m_session)
            QVERIFY(session());
        checkSavedBeside(ending);
    }
    void savedBesideAtExit() { checkSavedBeside(QStringLiteral("exit")); }
    void savedBesideAtSignal() { checkSavedBeside(QStringLiteral("SIGTERM")); }

    // A copy's folder holding, beside the copy, an application's swap and
    // lock files, a link (to a file outside and to a folder), a folder, a
    // FIFO, a file of the copy's own name in another case and a file named
    // like the program's own temporaries: File > Lock ends at once; after the
    // login only the user's finished files are in the vault (the one of the
    // copy's name in another case under the recovered form), nothing
    // reached through a link, and nothing of the folder is left.
    void oddThingsBeside()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("Report.txt");
        ZORFile *file = addItem(name, "report");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        const QString folder = QFileInfo(copy).path();
        const auto at = [&](const QString &entry) { return folder + QLatin1Char('/') + entry; };
        QTemporaryDir outside;
        const QString elsewhere = writeFixture(outside.filePath("elsewhere.txt"), "not the user's save");
        writeFixture(at(".Report.txt.swp"), "swap");
        writeFixture(at(".~lock.Report.txt#"), "lock");
        writeFixture(at("report.TXT"), "another case");
        writeFixture(at("notes.txt"), "a second document");
        writeFixture(at(".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp"), "the program's");
        QVERIFY(QFile::link(elsewhere, at("linked.txt")));
        QVERIFY(QFile::link(outside.path(), at("linked folder")));
        QVERIFY(QDir().mkpath(at("inner")));
        writeFixture(at("inner/deep.txt"), "in a folder");
        QCOMPARE(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
        {
            ModalDriver driver;
            lockByMenu();
            QVERIFY(driver.seen().isEmpty());
        }
        QVERIFY(loginAnsweringOk());
        const QStringList names = itemNames();
        QCOMPARE(names.size(), 3);
        QVERIFY(names.contains(name));
        QVERIFY(names.contains("notes.txt"));
        QVERIFY2(names.filter(QRegularExpression("^report \\(recovered .*\\)\\.TXT$")).size() == 1,
                 qPrintable(names.join(", ")));
        QCOMPARE(plainOf(item("notes.txt")), QByteArray("a second document"));
        QCOMPARE(plainOf(item(name)), QByteArray("report"));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(folder)));
        QCOMPARE(readAll(elsewhere), QByteArray("not the user's save"));
        QVERIFY(QFileInfo(outside.path()).isDir());
    }

private:
    void checkSavedBeside(const QString &ending)
    {
        if (!m_session)
            QVERIFY(session());
        if (w()->isScreenLocked())
            QVERIFY(login());
        const QString name = QStringLiteral("report at %1.txt").arg(ending);
        ZORFile *file = addItem(name, "report");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        const QString folder = QFileInfo(copy).path();
        const QString saveAs = QStringLiteral("report v2 at %1.txt").arg(ending);
        writeFixture(folder + QLatin1Char('/') + saveAs, "saved as a second version");

        ModalDriver driver;
        if (ending == "exit" || ending == "SIGTERM") {
            endAndLogin(ending);
            QVERIFY(driver.seen().isEmpty());
            QVERIFY(!QFileInfo::exists(copy));
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{saveAs});
            QCOMPARE(readAll(folder + QLatin1Char('/') + saveAs), QByteArray("saved as a second version"));
            WorkingCopyNote note;
            QVERIFY(note.read(WorkingCopyNote::pathFor(folder)));
            QCOMPARE(note.itemPath, (QStringList{"Docs", name}));
            return;
        }
        driver.expectClass("QMessageBox").click("OK");
        endAndLogin(ending);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("Files saved in the folder of an opened document were taken into the "
                                            "vault beside it:\nPrivate/Docs/%1")
                                 .arg(saveAs)});
        QCOMPARE(plainOf(item(saveAs)), QByteArray("saved as a second version"));
        QCOMPARE(plainOf(item(name)), QByteArray("report"));
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(folder));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstSameCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_samecopy.moc"
