#include "AppExit.h"
#include "CipherKeys.h"
#include "FileCipher.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "KeptEditsNote.h"
#include "KeyFactory.h"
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
    // copy's own; the user saves a new document there, and another in a
    // folder made there. File > Lock, the idle time-out, Exit and SIGTERM
    // keep both (never wiped; the copy goes), and after the next login they
    // are in the vault beside the item, under their own names, the folder a
    // folder of the vault, and the user is told. (A second window in one process does not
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
    // lock files, a link (to a file outside and to a folder), a FIFO, a file
    // of the copy's own name in another case, a file named like the
    // program's own temporaries, and a folder made there holding a link to a
    // folder of the computer, a FIFO, a folder ten levels deep, a file and a
    // folder of one name in two cases and a folder named like the program's
    // temporaries: File > Lock ends at once; after the login only the user's
    // finished files and their folders are in the vault (a name taken under
    // the recovered form), nothing reached through a link, and nothing of
    // the folder is left.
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
        QCOMPARE(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
        const QString deep = QStringLiteral("inner/1/2/3/4/5/6/7/8/9");
        QVERIFY(QDir().mkpath(at(deep)));
        writeFixture(at(deep + "/bottom.txt"), "ten levels down");
        writeFixture(at("inner/deep.txt"), "in a folder");
        QVERIFY(QFile::link(outside.path(), at("inner/computer")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("inner/pipe")).constData(), 0600), 0);
        writeFixture(at("inner/Same"), "a file");
        QVERIFY(QDir().mkpath(at("inner/same")));
        writeFixture(at("inner/same/in.txt"), "in the folder of that name");
        const QString ownLike = QStringLiteral("inner/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp");
        QVERIFY(QDir().mkpath(at(ownLike)));
        writeFixture(at(ownLike + "/kept.txt"), "the user's, in a folder named like a temporary");
        {
            ModalDriver driver;
            lockByMenu();
            QVERIFY(driver.seen().isEmpty());
        }
        QVERIFY(loginAnsweringOk());
        const QStringList names = itemNames();
        QCOMPARE(names.size(), 4);
        QVERIFY(names.contains(name));
        QVERIFY(names.contains("notes.txt"));
        QVERIFY(names.contains("inner"));
        QVERIFY2(names.filter(QRegularExpression("^report \\(recovered .*\\)\\.TXT$")).size() == 1,
                 qPrintable(names.join(", ")));
        QCOMPARE(plainOf(item("notes.txt")), QByteArray("a second document"));
        QCOMPARE(plainOf(item(name)), QByteArray("report"));
        QCOMPARE(plainOf(item("inner/deep.txt")), QByteArray("in a folder"));
        QCOMPARE(plainOf(item(deep + "/bottom.txt")), QByteArray("ten levels down"));
        QCOMPARE(plainOf(item(ownLike + "/kept.txt")), QByteArray("the user's, in a folder named like a temporary"));
        QCOMPARE(plainOf(item("inner/Same")), QByteArray("a file"));
        QStringList inner;
        ZORItemContainer *innerFolder = container(QStringLiteral("Private/Docs/inner"));
        QVERIFY(innerFolder);
        for (int i = 0; i < innerFolder->getItemCount(); ++i)
            inner << innerFolder->getItemAt(i)->GetDisplayName();
        QCOMPARE(inner.size(), 5);
        const QStringList recovered = inner.filter(QRegularExpression("^same \\(recovered .*\\)$"));
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(plainOf(item("inner/" + recovered.first() + "/in.txt")), QByteArray("in the folder of that name"));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(folder)));
        QCOMPARE(readAll(elsewhere), QByteArray("not the user's save"));
        QVERIFY(QFileInfo(outside.path()).isDir());
    }

    // A second document saved beside the copy, or in a folder made there,
    // with its own companion: vim's swap held open for writing, an office
    // suite's lock file. File > Lock takes the copy at once (nothing is held
    // back: the copy is gone when the lock ends), and after the login the
    // document is in the vault, its companion not.
    void companionOfSecondDocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("companion");
        QTest::addColumn<bool>("heldOpen");
        QTest::newRow("vim after :saveas") << "notes.txt"
                                           << ".notes.txt.swp" << true;
        QTest::newRow("vim, in a folder made there") << "drafts/notes.txt"
                                                     << "drafts/.notes.txt.swp" << true;
        QTest::newRow("office suite's lock file") << "notes.odt"
                                                  << ".~lock.notes.odt#" << false;
    }
    void companionOfSecondDocument()
    {
        QFETCH(QString, document);
        QFETCH(QString, companion);
        QFETCH(bool, heldOpen);
        if (!m_session)
            QVERIFY(session());
        if (w()->isScreenLocked())
            QVERIFY(login());
        static int row = 0;
        const QString name = QStringLiteral("report %1.txt").arg(++row);
        ZORFile *file = addItem(name, "report");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        const QString folder = QFileInfo(copy).path();
        QVERIFY(QDir(folder).mkpath(QFileInfo(document).path()));
        writeFixture(folder + QLatin1Char('/') + document, "the second document");
        std::unique_ptr<SwapFile> swap;
        if (heldOpen) {
            swap = std::make_unique<SwapFile>(folder + QLatin1Char('/') + companion);
            QVERIFY(swap->isOpen());
        } else {
            writeFixture(folder + QLatin1Char('/') + companion, "lock");
        }
        ModalDriver driver;
        lockByMenu();
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + companion));
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + document).isFile());
        swap.reset();
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("Files saved in the folder of an opened document were "
                                                            "taken into the vault beside it:\nPrivate/Docs/%1")
                                                 .arg(document)});
        QCOMPARE(plainOf(item(document)), QByteArray("the second document"));
        QVERIFY(!root()->findItemByPath(QStringLiteral("Private/Docs/") + companion));
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A save in progress in a folder made beside the copy (the application
    // holds its file open for writing) keeps the copy and the folder past
    // File > Lock, as one beside the copy does.
    void savingInFolderBeside()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("report.txt");
        ZORFile *file = addItem(name, "report");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        const QString saving = QFileInfo(copy).path() + QStringLiteral("/export/page.html");
        QVERIFY(QDir().mkpath(QFileInfo(saving).path()));
        SwapFile writer(saving);
        QVERIFY(writer.isOpen());
        lockByMenu();
        QVERIFY(QFileInfo(copy).isFile());
        QCOMPARE(readAll(saving), QByteArray("swap"));
    }

    // 1 000 files saved beside the copy and in a folder made there (a
    // browser's "page_files"): after File > Lock and the login, all are in
    // the vault and one short box names a few and counts the rest by folder.
    void manyFilesBeside()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("page.html");
        ZORFile *file = addItem(name, "page");
        QVERIFY(file);
        open(name);
        const QString folder = QFileInfo(copyPathOf(file)).path();
        QVERIFY(QDir(folder).mkdir("page_files"));
        for (int n = 0; n < 600; ++n)
            writeFixture(folder + QStringLiteral("/saved %1.txt").arg(n, 3, 10, QLatin1Char('0')),
                         QByteArray::number(n));
        for (int n = 0; n < 400; ++n)
            writeFixture(folder + QStringLiteral("/page_files/image %1.png").arg(n, 3, 10, QLatin1Char('0')),
                         QByteArray::number(n));
        ModalDriver driver;
        lockByMenu();
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(login());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(),
                 QStringList{QStringLiteral("Files saved in the folder of an opened document were taken into the "
                                            "vault beside it:\n"
                                            "Private/Docs/page_files/image 000.png\n"
                                            "Private/Docs/page_files/image 001.png\n"
                                            "Private/Docs/page_files/image 002.png\n"
                                            "Private/Docs/page_files/image 003.png\n"
                                            "Private/Docs/page_files/image 004.png\n"
                                            "and 395 more in Private/Docs/page_files\n"
                                            "and 600 more in Private/Docs")});
        QCOMPARE(docs()->getItemCount(), 602);
        QCOMPARE(container(QStringLiteral("Private/Docs/page_files"))->getItemCount(), 400);
        QCOMPARE(plainOf(item("saved 599.txt")), QByteArray("599"));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // vim's write test ("4913", then 123 more) is made empty and removed at
    // once. Files of such names with content, beside the copy and in a
    // folder made there (an export of numbered records), are the user's:
    // File > Lock keeps them and the login takes them into the vault, the
    // record before them too. An empty one vim left is its own and goes.
    void numberedFilesBeside()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("records.txt");
        ZORFile *file = addItem(name, "records");
        QVERIFY(file);
        open(name);
        const QString folder = QFileInfo(copyPathOf(file)).path();
        const auto at = [&](const QString &entry) { return folder + QLatin1Char('/') + entry; };
        QVERIFY(QDir(folder).mkpath("export"));
        writeFixture(at("4913"), "record 4913");
        writeFixture(at("5036"), "record 5036");
        writeFixture(at("export/4912"), "record 4912");
        writeFixture(at("export/4913"), "record 4913 of the export");
        writeFixture(at("export/5036"), "record 5036 of the export");
        // vim's own write tests: one made and removed, one left empty.
        writeFixture(at("5159"), QByteArray());
        QVERIFY(QFile::remove(at("5159")));
        writeFixture(at("5282"), QByteArray());
        writeFixture(at("export/5159"), QByteArray());
        lockByMenu();
        QVERIFY(!QFileInfo::exists(at("5282")));
        QVERIFY(!QFileInfo::exists(at("export/5159")));
        QCOMPARE(readAll(at("export/4913")), QByteArray("record 4913 of the export"));
        QStringList texts;
        QVERIFY(loginAnsweringOk(&texts));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(itemNames(), (QStringList{"4913", "5036", "export", name}));
        QCOMPARE(plainOf(item("4913")), QByteArray("record 4913"));
        QCOMPARE(plainOf(item("5036")), QByteArray("record 5036"));
        QCOMPARE(plainOf(item("export/4912")), QByteArray("record 4912"));
        QCOMPARE(plainOf(item("export/4913")), QByteArray("record 4913 of the export"));
        QCOMPARE(plainOf(item("export/5036")), QByteArray("record 5036 of the export"));
        QCOMPARE(container("Private/Docs/export")->getItemCount(), 3);
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // While File > Lock wipes the companions beside a copy, an export
    // renames a record over vim's empty write test "4913", or writes into it,
    // after the wipe judged it and before it is opened: the record is kept,
    // and the login takes it into the vault.
    void recordPutAtCompanionWhileWiped_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("renamed") << true;
        QTest::newRow("written") << false;
    }
    void recordPutAtCompanionWhileWiped()
    {
        QFETCH(bool, renamed);
        QVERIFY(session());
        const QString name = QStringLiteral("records.txt");
        ZORFile *file = addItem(name, "records");
        QVERIFY(file);
        open(name);
        const QString folder = QFileInfo(copyPathOf(file)).path();
        const auto at = [&](const QString &entry) { return folder + QLatin1Char('/') + entry; };
        writeFixture(at(".records.txt.swp"), QByteArray(300000, 's'));
        writeFixture(at("records.txt~"), QByteArray(300000, 'b'));
        writeFixture(at("4913"), QByteArray());
        int puts = 0;
        FileUtils::setWipeTakeStep([&](const QString &path) {
            if (path != at("4913") || puts++ > 0)
                return;
            if (!renamed) {
                writeFixture(path, "record 4913");
                return;
            }
            const QString record = writeFixture(QFileInfo(folder).path() + "/record", "record 4913");
            QCOMPARE(::rename(QFile::encodeName(record).constData(), QFile::encodeName(path).constData()), 0);
        });
        const auto noStep = qScopeGuard([] { FileUtils::setWipeTakeStep({}); });
        lockByMenu();
        FileUtils::setWipeTakeStep({});
        QCOMPARE(puts, 1);
        QCOMPARE(readAll(at("4913")), QByteArray("record 4913"));
        QVERIFY(!QFileInfo::exists(at(".records.txt.swp")));
        QStringList texts;
        QVERIFY(loginAnsweringOk(&texts));
        QCOMPARE(texts, QStringList{QStringLiteral("Files saved in the folder of an opened document were taken into "
                                                   "the vault beside it:\nPrivate/Docs/4913")});
        QCOMPARE(plainOf(item("4913")), QByteArray("record 4913"));
        QCOMPARE(plainOf(item(name)), QByteArray("records"));
        QCOMPARE(plainCopies(), QStringList());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A working copy the user gave a second name elsewhere (a hard link) is
    // only unlinked at the lock or the end: that name keeps its content, and
    // the item is named in the note the next login reads, which names it.
    void copyWithSecondName_data()
    {
        QTest::addColumn<QString>("ending");
        // File > Lock, File > Exit, SIGTERM.
        QTest::newRow("lock") << "lock";
        QTest::newRow("exit") << "exit";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }
    void copyWithSecondName()
    {
        QFETCH(QString, ending);
        QVERIFY(session());
        const QString name = QStringLiteral("letter.txt");
        ZORFile *file = addItem(name, "dear reader");
        QVERIFY(file);
        open(name);
        const QString copy = copyPathOf(file);
        QTemporaryDir elsewhere;
        const QString second = elsewhere.filePath("kept letter.txt");
        QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(second).constData()), 0);
        const QString note = MainWindowTestAccess::dataFolder(w()) + "/kept-edits.lost";
        const QString told = QStringLiteral("The working copies of these items had a second name on this computer: "
                                            "each was removed, not wiped, and its content is still under that "
                                            "name:\nPrivate/Docs/letter.txt");
        // The drive's word key: the note names the item under it alone.
        char *driveKey = m_session->stick()->getKey();
        const QByteArray wordKey = KeptEditsNote::wordKey(driveKey);
        KeyFactory::releaseKey(driveKey);
        const QString serial = m_session->serial;
        ModalDriver driver;
        if (ending == "lock")
            driver.expectClass("QMessageBox").click("OK");
        endAndLogin(ending);
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(readAll(second), QByteArray("dear reader"));
        QCOMPARE(QFileInfo(second).size(), qint64(11));
        if (ending == "lock") {
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts(), QStringList{told});
            // Told: the next login says nothing more.
            QVERIFY(KeptEditsNote::read(note, serial).isEmpty());
        } else {
            // Named by its copy's note: the vaults went before the copies.
            QVERIFY(driver.seen().isEmpty());
            QCOMPARE(KeptEditsNote::unlinkedCopies(KeptEditsNote::read(note, serial), wordKey).values(),
                     QStringList{"Docs/letter.txt"});
            QVERIFY(!readAll(note).contains("letter"));
        }
    }

    // The note the login reads holds, beside this drive's words, another
    // drive's (a serial no attached drive has: a kept edit and a copy only
    // unlinked), a word of an earlier version naming no drive, and a word of
    // this drive whose item name no longer deciphers. The login after
    // File > Lock tells this drive's and the earlier one in one box, the
    // damaged one without a name, and once that box is answered the note
    // holds the other drive's words alone, byte for byte as they were.
    void wordsOfOtherDrivesAndDamaged()
    {
        QVERIFY(session());
        const QString note = MainWindowTestAccess::dataFolder(w()) + "/kept-edits.lost";
        const QString serial = m_session->serial;
        char *driveKey = m_session->stick()->getKey();
        const QByteArray wordKey = KeptEditsNote::wordKey(driveKey);
        KeyFactory::releaseKey(driveKey);
        const QString other = QStringLiteral("NOSUCHDRIVE9");
        QVERIFY(KeptEditsNote::add(note, other, {{"{3f2504e0-4f89-41d3-9a0c-0305e82c3301}", "The drive is full."}}));
        QVERIFY(KeptEditsNote::addUnlinkedCopy(note, other, KeptEditsNote::wordKey("another drive's key, 32 chars!!"),
                                               "Docs/secret.txt"));
        const QByteArray othersWords = readAll(note);
        QVERIFY(!othersWords.contains("secret"));
        const QByteArray archive = CipherKeys::archiveKey();
        const QByteArray oldCipher = FileCipher::encryptBytes512("item:Docs/old letter.txt", archive.constData());
        QFile file(note);
        QVERIFY(file.open(QIODevice::Append));
        file.write("{0b3cf1a7-5d0e-4b7a-9c61-3b0e8a1f2c44}\tunlinked%3A" +
                   QUrl::toPercentEncoding(oldCipher.toBase64()) + "\n");
        file.write("{6a1c2b3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}\tunlinked-own%3AAAAAAAAAAAAAAAAAAAAAAA%3D%3D%3A" +
                   QUrl::toPercentEncoding(QByteArray(40, 'z').toBase64()) + "\t" + serial.toUtf8() + "\n");
        file.close();
        QVERIFY(!KeptEditsNote::unlinkedCopies(KeptEditsNote::read(note, serial), wordKey).isEmpty());

        lockByMenu();
        QStringList texts;
        QVERIFY(loginAnsweringOk(&texts));
        QCOMPARE(texts, QStringList{"The working copies of these items had a second name on this computer: each was "
                                    "removed, not wiped, and its content is still under that name:\n"
                                    "(an item whose name could not be read)\nDocs/old letter.txt"});
        QCOMPARE(readAll(note), othersWords);
        // Told once: the next login says nothing.
        lockByMenu();
        ModalDriver driver;
        QVERIFY(login());
        QTest::qWait(300);
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(readAll(note), othersWords);
    }

    // A file saved beside the copy that also has a name outside the copy's
    // folder (a hard link in another folder, or two): File > Lock and the
    // login take it into the vault, and the wipe after that unlinks it:
    // every other name still holds the file as it was.
    void hardLinkedSaveBeside_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("nameTaken"); // an item of its name in the vault
        QTest::newRow("two names") << 2 << false;
        QTest::newRow("three names") << 3 << false;
        QTest::newRow("two names, taken in under another") << 2 << true;
    }
    void hardLinkedSaveBeside()
    {
        QFETCH(int, names);
        QFETCH(bool, nameTaken);
        if (!m_session)
            QVERIFY(session());
        if (w()->isScreenLocked())
            QVERIFY(login());
        static int row = 0;
        const QString name = QStringLiteral("linked %1.txt").arg(++row);
        const QString savedName = QStringLiteral("saved %1.txt").arg(row);
        ZORFile *file = addItem(name, "the document");
        QVERIFY(file);
        if (nameTaken)
            QVERIFY(addItem(savedName, "an item of that name"));
        open(name);
        const QString folder = QFileInfo(copyPathOf(file)).path();
        const QString saved = folder + QLatin1Char('/') + savedName;
        const QByteArray content = randomBytes(300000, quint32(row));
        writeFixture(saved, content);
        QStringList others;
        for (int n = 1; n < names; ++n) {
            const QString other = m_dir.filePath(QStringLiteral("elsewhere %1/%2").arg(row).arg(n));
            QVERIFY(QDir().mkpath(QFileInfo(other).path()));
            QCOMPARE(::link(QFile::encodeName(saved).constData(), QFile::encodeName(other).constData()), 0);
            others << other;
        }
        lockByMenu();
        QVERIFY(loginAnsweringOk());
        for (const QString &other : qAsConst(others)) {
            QVERIFY2(readAll(other) == content, qPrintable(other));
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(other).constData(), &st), 0);
            QCOMPARE(int(st.st_nlink), names - 1);
        }
        if (nameTaken) {
            const QStringList recovered =
                itemNames().filter(QRegularExpression(QStringLiteral("^saved %1 \\(recovered .*\\)\\.txt$").arg(row)));
            QCOMPARE(recovered.size(), 1);
            QCOMPARE(plainOf(item(recovered.first())), content);
        } else {
            QCOMPARE(plainOf(item(savedName)), content);
        }
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A folder made beside the copy whose name the vault does not take: the
    // box after the login names the folder by its path beside the copy, and
    // the folder stays with what it holds.
    void refusedFolderNamed()
    {
        QVERIFY(session());
        const QString name = QStringLiteral("plan.txt");
        ZORFile *file = addItem(name, "plan");
        QVERIFY(file);
        open(name);
        const QString folder = QFileInfo(copyPathOf(file)).path();
        const QString refused = folder + QStringLiteral("/what? <draft>");
        QVERIFY(QDir().mkpath(refused));
        writeFixture(refused + QStringLiteral("/inside.txt"), "kept");
        lockByMenu();
        QStringList texts;
        QVERIFY(loginAnsweringOk(&texts));
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(QStringLiteral("The folder %1 cannot go into the vault").arg(refused)),
                 qPrintable(texts.first()));
        QCOMPARE(readAll(refused + QStringLiteral("/inside.txt")), QByteArray("kept"));
        QCOMPARE(itemNames(), QStringList{name});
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
        // The dialog's New Folder, then a Save As into it.
        const QString made = QStringLiteral("drafts at %1").arg(ending);
        const QString inMade = made + QStringLiteral("/report v3.txt");
        QVERIFY(QDir(folder).mkdir(made));
        writeFixture(folder + QLatin1Char('/') + inMade, "saved as a third version");

        ModalDriver driver;
        if (ending == "exit" || ending == "SIGTERM") {
            endAndLogin(ending);
            QVERIFY(driver.seen().isEmpty());
            QVERIFY(!QFileInfo::exists(copy));
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                     (QStringList{made, saveAs}));
            QCOMPARE(readAll(folder + QLatin1Char('/') + saveAs), QByteArray("saved as a second version"));
            QCOMPARE(readAll(folder + QLatin1Char('/') + inMade), QByteArray("saved as a third version"));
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
                                            "vault beside it:\nPrivate/Docs/%1\nPrivate/Docs/%2")
                                 .arg(inMade, saveAs)});
        QCOMPARE(plainOf(item(saveAs)), QByteArray("saved as a second version"));
        QVERIFY(dynamic_cast<ZORFolder *>(docs()->getItem(made)));
        QCOMPARE(plainOf(item(inMade)), QByteArray("saved as a third version"));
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
