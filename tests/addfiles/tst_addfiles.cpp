#include "DriveFile.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "MacUtils.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PayloadSize.h"
#include "SmallDisk.h"
#include "SyncBatch.h"
#include "VaultFiles.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORCryptoThread.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

// The Add File(s) command and the folder walk through the real window after a
// login on a prepared simulated drive. Each test function runs in a process
// of its own (see CMakeLists.txt); the rows of a function share its session.
namespace
{
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");
const QString RemoveFirst =
    QStringLiteral("Would you like to completely remove the original file(s) from your computer?");
const QString RemoveSecond = QStringLiteral(
    "You are about to securely wipe the original file(s) from your computer. You will not be able to recover these "
    "file(s) once they have been removed. Do you wish to continue?");
const QString CannotAdd = QStringLiteral("Cannot add files here.");

ZORItem *child(const ZORItemContainer *container, const QString &name)
{
    return container ? container->getItem(name) : nullptr;
}

// The names of a container's children, in list order.
QStringList childNames(const ZORItemContainer *container)
{
    QStringList names;
    for (int i = 0; i < container->getItemCount(); ++i)
        names.append(container->getItemAt(i)->GetDisplayName());
    return names;
}

// Copies a folder tree, files and empty folders, as it is at this moment.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = to + path.mid(from.size());
        if (it.fileInfo().isDir() ? !QDir().mkpath(copy) : !QFile::copy(path, copy))
            return false;
    }
    return true;
}
} // namespace

class TstAddFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_sources;
    int m_folders = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    ZORProgressDialog *dialog() const { return MainWindowTestAccess::progressDialog(w()); }
    ZORCryptoThread *worker() const { return MainWindowTestAccess::cryptoThread(w()); }

    // The session of this process: vault "Private" (AES-256) with folder
    // "Docs", shown in the details view.
    ZORVault *vault()
    {
        if (!m_session || !m_session->w) {
            if (!m_session)
                m_session = std::make_unique<LoginSession>();
            m_session->options.vaults = {{QStringLiteral("Private"), {QStringLiteral("Docs")}, 2}};
            if (!m_session->start())
                return nullptr;
            MainWindowTestAccess::setDoNotShowHowTo(w(), true);
            m_session->login(m_session->options.password);
            if (w()->isScreenLocked())
                return nullptr;
            w()->show();
            ui()->dirView->show();
            QApplication::setActiveWindow(w());
        }
        return LoginSession::vault(QStringLiteral("Private"));
    }

    // A fresh folder for local sources.
    QString folder(const QString &name = QStringLiteral("src"))
    {
        const QString path = m_sources.filePath(QString::number(++m_folders)) + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }
    static QString write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeFixture(path, bytes);
    }

    void showContainer(ZORItemContainer *container)
    {
        w()->updateView(container);
        ui()->treeView->setFocus();
    }
    // Selects the rows of the details view that show these items.
    void selectInContents(const QList<ZORItem *> &items)
    {
        QAbstractItemModel *model = ui()->treeView->model();
        ui()->treeView->selectionModel()->clearSelection();
        for (int row = 0; row < model->rowCount(); ++row)
            if (items.contains(ZORFileSystemModel::itemOf(model->index(row, 0))))
                ui()->treeView->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select |
                                                                                   QItemSelectionModel::Rows);
    }

    static QByteArray plainOf(const ZORItem *item)
    {
        const auto *file = dynamic_cast<const ZORFile *>(item);
        if (!file)
            return QByteArray("<no file>");
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("plain"));
        const ZORVault *v = nullptr;
        for (const ZORItem *at = file; at && !v; at = at->GetParent())
            v = dynamic_cast<const ZORVault *>(at);
        file->decrypt(target, ZOREncryptionTypes(v->GetVaultType()));
        return readAll(target);
    }

    // The vault read again from its index on the drive, as after a restart;
    // its files by path.
    QMap<QString, const ZORFile *> reloaded()
    {
        w()->updateView(ZORFileSystem::getInstance());
        vault()->unload();
        vault()->load();
        QMap<QString, const ZORFile *> files;
        listVaultFiles(vault(), QString(), files);
        return files;
    }

    // Every file listed below `name` in the vault deciphers to its source in
    // `top`; the names listed there.
    QStringList checkDeciphered(const QMap<QString, const ZORFile *> &files, const QString &name, const QString &top)
    {
        QStringList listed;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!it.key().startsWith(name + QLatin1Char('/')))
                continue;
            const QString relative = it.key().mid(name.size() + 1);
            listed << relative;
            if (plainOf(it.value()) != readAll(top + QLatin1Char('/') + relative))
                return {QStringLiteral("<%1 does not decipher>").arg(relative)};
        }
        return listed;
    }

    // The payload names the vault's files list, and those in its folder, sorted.
    QStringList payloadsListed()
    {
        QMap<QString, const ZORFile *> files;
        listVaultFiles(vault(), QString(), files);
        QStringList names;
        for (const ZORFile *file : qAsConst(files))
            names << file->GetPhysicalName();
        names.sort();
        return names;
    }
    QStringList payloadsOnDrive()
    {
        QStringList names = QDir(vault()->GetFullPhysicalPath()).entryList({QStringLiteral("*.dat")}, QDir::Files);
        names.sort();
        return names;
    }

    // The files below vault folder `name` as the index on the drive names
    // them, read afresh as a new login reads it.
    QStringList savedNames(const QString &name)
    {
        ZORVault reread(nullptr, QStringLiteral("Private"), vault()->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionAES256);
        reread.load();
        QMap<QString, const ZORFile *> files;
        listVaultFiles(&reread, QString(), files);
        QStringList names;
        for (const QString &path : files.keys())
            if (path.startsWith(name + QLatin1Char('/')))
                names << path.mid(name.size() + 1);
        return names;
    }

    // What every transfer does before its first file, for direct calls.
    void beginTransfer()
    {
        MainWindowTestAccess::beginTransfer(w());
        dialog()->reset();
    }

private slots:
    void cleanup()
    {
        MacUtils::setAvailableDiskQuery({});
        SyncBatch::setSyncCall({});
    }

    // Behind the login page the command opens nothing.
    void lockedDoesNothing()
    {
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(s.w->isScreenLocked());
        ModalDriver driver;
        s.w->on_actionAdd_Files_triggered();
        QTest::qWait(200);
        QVERIFY(driver.seen().isEmpty());
    }

    // Where the picked files go, by focus and selection; targets that take no
    // files are refused before the dialog.
    void target_data()
    {
        QTest::addColumn<QString>("shown");     // container shown in the views
        QTest::addColumn<QStringList>("select"); // display names selected in the details view
        QTest::addColumn<bool>("treeFocus");
        QTest::addColumn<QString>("expected"); // full path of the target; empty: refused
        QTest::newRow("nothing selected") << "Private" << QStringList() << false << "Private";
        QTest::newRow("folder tree focused") << "Private/Docs" << QStringList{"inner.txt"} << true << "Private/Docs";
        QTest::newRow("one file") << "Private/Docs" << QStringList{"inner.txt"} << false << "Private/Docs";
        QTest::newRow("one folder") << "Private" << QStringList{"Docs"} << false << "Private/Docs";
        QTest::newRow("two items") << "Private/Docs" << QStringList{"inner.txt", "Sub"} << false << "";
        QTest::newRow("root") << "" << QStringList() << false << "";
        QTest::newRow("unloaded vault") << "" << QStringList{"Closed"} << false << "";
        QTest::newRow("vault folder missing") << "" << QStringList{"Gone"} << false << "";
        QTest::newRow("cloud container") << "Remote" << QStringList() << false << "";
    }
    void target()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, select);
        QFETCH(bool, treeFocus);
        QFETCH(QString, expected);
        QVERIFY(vault());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        auto *docs = static_cast<ZORItemContainer *>(child(vault(), QStringLiteral("Docs")));
        if (!child(docs, QStringLiteral("Sub"))) {
            docs->addFolder(QStringLiteral("Sub"));
            beginTransfer();
            bool ask = true;
            QVERIFY(w()->encryptFile(docs, write(folder() + "/inner.txt", "inner"), ask, QString()));
            ZORVault *closed = root->addVault(QStringLiteral("Closed"), vault()->GetPhysicalName(), m_session->serial);
            closed->setVaultType(ZOREncryptionAES256);
            ZORVault *gone = root->addVault(QStringLiteral("Gone"), m_sources.filePath("missing"), m_session->serial);
            gone->setLoaded(true);
            root->addCloudVault(QStringLiteral("Remote"), m_sources.path(), m_session->serial)->setLoaded(true);
        }
        auto *container = dynamic_cast<ZORItemContainer *>(root->findItemByPath(shown));
        QVERIFY(container);
        showContainer(container);
        QList<ZORItem *> items;
        for (const QString &name : select)
            items.append(child(container, name));
        selectInContents(items);
        if (treeFocus) {
            QApplication::setActiveWindow(w());
            ui()->dirView->setFocus();
            QTRY_VERIFY(ui()->dirView->hasFocus());
        }

        const QString source = write(folder() + QStringLiteral("/") + QTest::currentDataTag() + ".txt", "data");
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        if (expected.isEmpty()) {
            driver.expectClass("QMessageBox").click("OK");
        } else {
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {source}); });
            driver.expectClass("QMessageBox").click(" No ");
        }
        w()->on_actionAdd_Files_triggered();
        if (expected.isEmpty()) {
            QCOMPARE(driver.texts(), QStringList(CannotAdd));
            return;
        }
        QCOMPARE(driver.texts().value(1), RemoveFirst);
        auto *target = dynamic_cast<ZORItemContainer *>(root->findItemByPath(expected));
        QVERIFY(target);
        QCOMPARE(plainOf(child(target, QFileInfo(source).fileName())), QByteArray("data"));
        QVERIFY(QFile::exists(source));
    }

    // The dialog as the command builds it; a rejected or locked dialog adds nothing.
    void fileDialog()
    {
        QVERIFY(vault());
        showContainer(vault());
        const int before = vault()->getItemCount();
        QString caption;
        QString accept;
        bool folders = false;
        QStringList patterns{QStringLiteral("unread")};
        {
            ModalDriver driver;
            const QString file = write(folder() + "/one.txt", "one");
            driver.expectClass("ZORFileDialog")
                .run([&](QWidget *d) {
                    auto *fd = static_cast<ZORFileDialog *>(d);
                    // While a folder is meant the button reads "Open".
                    fd->setDirectory(QFileInfo(file).absolutePath());
                    auto *view = fd->findChild<QAbstractItemView *>(QStringLiteral("listView"));
                    auto *model = qobject_cast<QFileSystemModel *>(view->model());
                    QTRY_VERIFY(model->index(file).isValid());
                    view->selectionModel()->select(model->index(file), QItemSelectionModel::ClearAndSelect |
                                                                           QItemSelectionModel::Rows);
                    QTest::qWait(100);
                    caption = fd->windowTitle();
                    accept = fd->labelText(QFileDialog::Accept);
                    folders = fd->fileMode() == QFileDialog::ExistingFiles;
                    patterns = model->nameFilters();
                })
                .reject();
            w()->on_actionAdd_Files_triggered();
            QCOMPARE(driver.seen().size(), 1);
        }
        QCOMPARE(caption, QStringLiteral(" - Select Files to Encrypt"));
        QCOMPARE(accept, QStringLiteral("Encrypt"));
        QVERIFY(folders);
        // Every file shown with no pattern matched against each one: "*"
        // costs a folder of 20 000 files a regular expression per file at
        // every sort, while the window does not answer.
        QVERIFY2(patterns.isEmpty(), qPrintable(patterns.join(QLatin1Char(','))));
        QCOMPARE(vault()->getItemCount(), before);

        // The lock closes the dialog as rejected.
        ModalDriver driver;
        driver.expectClass("ZORFileDialog").run([&](QWidget *) { emit w()->appLocked(); });
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(vault()->getItemCount(), before);
    }

    // The folder walk: order, hidden entries, merging, names.
    void encryptDirTree()
    {
        QVERIFY(vault());
        const QString top = folder(QStringLiteral("Photos"));
        write(top + "/b.txt", "b");
        write(top + "/Cat.txt", "cat");
        write(top + "/A/deep/x.bin", randomBytes(3000, 1));
        write(top + "/.profile", "hidden");
        QDir().mkpath(top + "/Empty");
        auto *photos = vault()->addFolder(QStringLiteral("photos"));

        beginTransfer();
        bool ask = true;
        // The hidden file stays out, so the folder did not go in whole.
        QVERIFY(!w()->encryptDir(vault(), top + QStringLiteral("/"), ask, QStringLiteral("Photos")));
        QCOMPARE(childNames(photos), QStringList({"A", "b.txt", "Cat.txt", "Empty"}));
        QCOMPARE(childNames(static_cast<ZORItemContainer *>(child(photos, "Empty"))), QStringList());
        auto *a = static_cast<ZORItemContainer *>(child(photos, "A"));
        QCOMPARE(plainOf(child(static_cast<ZORItemContainer *>(child(a, "deep")), "x.bin")), randomBytes(3000, 1));
        QCOMPARE(vault()->getItemCount(), 2);

        // Without the hidden file the whole tree is in: true. An empty folder too.
        QVERIFY(QFile::remove(top + "/.profile"));
        ask = false;
        QVERIFY(w()->encryptDir(vault(), top, ask, QStringLiteral("Photos")));
        QVERIFY(w()->encryptDir(vault(), top + "/Empty", ask, QStringLiteral("Empty")));

        // "/" has no name.
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(!w()->encryptDir(vault(), QStringLiteral("/"), ask, QString()));
        QCOMPARE(driver.texts(), QStringList(QStringLiteral("'' is neither a directory nor a file. ") + Product +
                                             QStringLiteral(" encrypts a directory or a file only. Please try again.")));
    }

    // What keeps a folder from counting as complete, and what it skips.
    void encryptDirResult_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("boxes"); // answers, in order
        QTest::addColumn<bool>("result");
        QTest::newRow("complete") << "" << QStringList() << true;
        QTest::newRow("refused name") << "name" << QStringList{"OK"} << false;
        QTest::newRow("file answered No") << "no" << QStringList{" No "} << false;
        QTest::newRow("refused sub-folder") << "subfolder" << QStringList{"OK"} << false;
        QTest::newRow("file in the folder's place") << "blocked" << QStringList{"OK"} << false;
        QTest::newRow("link cycle") << "cycle" << QStringList() << false;
        // The cancelled file is the folder's last: no later entry stops the walk.
        QTest::newRow("cancelled last file") << "cancel" << QStringList{"OK"} << false;
        // A file's job runs while the next file is prepared: the folder's
        // last file fails after the walk moved past it, and a failure comes
        // before, and stops, what the next file would have said.
        QTest::newRow("failed last file") << "lastfails" << QStringList{"OK"} << false;
        QTest::newRow("failure before a refused name") << "failthenname" << QStringList{"OK"} << false;
        QTest::newRow("failure before an invalid name") << "failthenquote" << QStringList{"OK"} << false;
    }
    void encryptDirResult()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, boxes);
        QFETCH(bool, result);
        QVERIFY(vault());
        auto *target = vault()->addFolder(QTest::currentDataTag());
        const QString top = folder(QStringLiteral("Tree"));
        write(top + "/one.txt", "one");
        write(top + "/sub/two.txt", "two");
        // Larger than the drive lets a file grow below.
        write(top + "/z.txt", fault == "lastfails" ? randomBytes(20000, 1) : QByteArray("z"));
        if (fault == "failthenname" || fault == "failthenquote") {
            write(top + "/a.bin", randomBytes(20000, 2));
            write(top + (fault == "failthenname" ? "/a:b.txt" : "/b\"c.txt"), "x");
        }
        if (fault == "name")
            write(top + "/a:b.txt", "x");
        if (fault == "subfolder")
            write(top + "/a\"b/inner.txt", "x");
        if (fault == "cycle")
            QVERIFY(QFile::link(top, top + "/sub/loop"));
        if (fault == "no") {
            beginTransfer();
            bool ask = true;
            auto *tree = target->addFolder(QStringLiteral("Tree"));
            QVERIFY(w()->encryptFile(tree, write(folder() + "/one.txt", "old one"), ask, QString()));
        }
        if (fault == "blocked") {
            beginTransfer();
            bool ask = true;
            QVERIFY(w()->encryptFile(target, write(folder() + "/Tree", "a file"), ask, QString()));
        }

        beginTransfer();
        bool ask = true;
        ModalDriver driver;
        for (const QString &answer : boxes)
            driver.expectClass("QMessageBox").click(answer);
        int starts = 0;
        QMetaObject::Connection hook;
        if (fault == "cancel") {
            MainWindowTestAccess::setCancelWait(w(), 0);
            hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
                if (percent == 0 && ++starts == 3)
                    dialog()->cancel();
            });
        }
        std::unique_ptr<FileSizeLimit> full;
        if (fault == "lastfails" || fault.startsWith("failthen"))
            full = std::make_unique<FileSizeLimit>(8192);
        QCOMPARE(w()->encryptDir(target, top, ask, QStringLiteral("Tree")), result);
        full.reset();
        disconnect(hook);
        QCOMPARE(driver.pending(), 0);
        if (fault == "lastfails" || fault.startsWith("failthen")) {
            QCOMPARE(driver.texts().size(), 1);
            QVERIFY2(driver.texts().first().startsWith(QStringLiteral("Cannot write file ")),
                     qPrintable(driver.texts().first()));
            auto *tree = static_cast<ZORItemContainer *>(child(target, "Tree"));
            QVERIFY(tree);
            QCOMPARE(childNames(tree), fault == "lastfails" ? QStringList({"one.txt", "sub"}) : QStringList());
            return;
        }
        if (fault == "cancel") {
            QCOMPARE(driver.texts(), QStringList("The copy operation was cancelled by the user"));
            return;
        }
        if (fault == "blocked") {
            QCOMPARE(driver.texts(), QStringList(QStringLiteral("The ") + Product +
                                                 QStringLiteral(" can not create a directory on your path.")));
            QCOMPARE(childNames(target), QStringList{"Tree"});
            return;
        }
        // Whatever was refused, the rest of the tree went in.
        auto *tree = static_cast<ZORItemContainer *>(child(target, "Tree"));
        QVERIFY(tree);
        QCOMPARE(plainOf(child(tree, "z.txt")), QByteArray("z"));
        QCOMPARE(plainOf(child(static_cast<ZORItemContainer *>(child(tree, "sub")), "two.txt")),
                 QByteArray("two"));
        QCOMPARE(plainOf(child(tree, "one.txt")), QByteArray(fault == "no" ? "old one" : "one"));
        if (fault == "subfolder")
            QCOMPARE(driver.texts(), QStringList("You have entered an invalid name. Please try again."));
    }

    // Anything but the tree's exception out of one file of a sub-folder: one
    // box, the rest of that sub-folder skipped, the parent goes on.
    void exceptionInSubFolder()
    {
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("thrown"));
        const QString top = folder(QStringLiteral("Tree"));
        write(top + "/a.txt", "a");
        write(top + "/sub/1.txt", "1");
        write(top + "/sub/2.txt", "2");
        write(top + "/sub/3.txt", "3");
        write(top + "/z.txt", "z");
        int queries = 0;
        // The free-space query of the third file (sub/2.txt) throws.
        MacUtils::setAvailableDiskQuery([&](const QString &) -> qint64 {
            if (++queries == 3)
                throw std::runtime_error("no answer from the drive");
            return qint64(1) << 40;
        });

        beginTransfer();
        bool ask = true;
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(!w()->encryptDir(target, top, ask, QStringLiteral("Tree")));
        QCOMPARE(driver.texts(),
                 QStringList(QStringLiteral("The application can not add more files because the vault's disk is full.")));
        auto *tree = static_cast<ZORItemContainer *>(child(target, "Tree"));
        QVERIFY(tree);
        QCOMPARE(childNames(tree), QStringList({"a.txt", "sub", "z.txt"}));
        QCOMPARE(childNames(static_cast<ZORItemContainer *>(child(tree, "sub"))), QStringList{"1.txt"});
        QCOMPARE(plainOf(child(tree, "z.txt")), QByteArray("z"));
        QCOMPARE(queries, 4);
    }

    // A cancel while a file of a folder runs, with the next file already
    // prepared: that one is taken out again and leaves no payload; the
    // walk stops with one message.
    void cancelInsideFolder()
    {
        QVERIFY(vault());
        MainWindowTestAccess::setCancelWait(w(), 0);
        auto *target = vault()->addFolder(QStringLiteral("cancel inside"));
        const QString top = folder(QStringLiteral("Tree"));
        write(top + "/a.txt", "a");
        write(top + "/b.bin", randomBytes(16 << 20, 5));
        write(top + "/c.txt", "c");
        write(top + "/d.txt", "d");
        int starts = 0;
        const auto hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
            if (percent == 0 && ++starts == 2)
                dialog()->cancel();
        });

        beginTransfer();
        bool ask = true;
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        const bool result = w()->encryptDir(target, top, ask, QStringLiteral("Tree"));
        disconnect(hook);
        QVERIFY(!result);
        QCOMPARE(driver.texts(), QStringList("The copy operation was cancelled by the user"));
        auto *tree = static_cast<ZORItemContainer *>(child(target, "Tree"));
        QVERIFY(tree);
        const QStringList names = childNames(tree);
        QVERIFY2(names == QStringList({"a.txt"}) || names == QStringList({"a.txt", "b.bin"}),
                 qPrintable(names.join(QLatin1Char(','))));

        // Every payload in the vault's folder belongs to a listed file.
        QCOMPARE(payloadsOnDrive(), payloadsListed());
    }

    // Sizes of local paths and the writability probe.
    void localSizesAndProbe()
    {
        QVERIFY(vault());
        const QString top = folder();
        write(top + "/a.bin", QByteArray(100, 'a'));
        write(top + "/sub/b.bin", QByteArray(50, 'b'));
        write(top + "/.hidden", QByteArray(7, 'h'));
        QVERIFY(QFile::link(top, top + "/sub/loop"));
        QCOMPARE(w()->getListFileSize({".", "..", top + "/missing"}), quint64(0));
        QCOMPARE(w()->getListFileSize({top}), quint64(150));
        // Measured apart, "sub" leads through its link to what it had not counted yet.
        QCOMPARE(w()->getListFileSize({top + "/a.bin", top + "/sub"}), quint64(250));

        QVERIFY(w()->canAddFile(QFileInfo(top)));
        QVERIFY(!w()->canAddFile(QFileInfo(top + "/a.bin")));
        QVERIFY(!w()->canAddFile(QFileInfo(top + "/missing")));
        QCOMPARE(QDir(top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({".hidden", "a.bin", "sub"}));
        QVERIFY(!QFileInfo::exists(top + "/missing"));
    }

    // Three picked files, Cancel during the second: the first stays and is in
    // the saved index, the third is untouched, no removal is offered.
    void cancelSecondOfThree()
    {
        QVERIFY(vault());
        MainWindowTestAccess::setCancelWait(w(), 0);
        auto *target = vault()->addFolder(QStringLiteral("cancel"));
        showContainer(target);
        const QString top = folder();
        const QStringList files = {write(top + "/1.bin", randomBytes(1000, 1)),
                                   write(top + "/2.bin", randomBytes(48 << 20, 2)),
                                   write(top + "/3.bin", randomBytes(1000, 3))};
        int starts = 0;
        const auto hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
            if (percent == 0 && ++starts == 2)
                dialog()->cancel();
        });
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, files); });
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionAdd_Files_triggered();
        disconnect(hook);
        QCOMPARE(driver.texts().value(1), QStringLiteral("The copy operation was cancelled by the user"));
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(childNames(target), QStringList{"1.bin"});
        for (const QString &file : files)
            QVERIFY(QFile::exists(file));
        QVERIFY(!MainWindowTestAccess::transferRunning(w()));

        // The index on the drive lists it.
        ZORVault reread(nullptr, QStringLiteral("Private"), vault()->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionAES256);
        reread.load();
        auto *saved = dynamic_cast<ZORItemContainer *>(static_cast<const ZORItemContainer &>(reread).getItem("cancel"));
        QVERIFY(saved);
        QCOMPARE(childNames(saved), QStringList{"1.bin"});
    }

    // Removal after " Yes ", " Yes ": only files that went in are wiped, and
    // a folder only once nothing is left in it.
    void removal()
    {
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("removal"));
        showContainer(target);
        const QString top = folder();
        const QString whole = top + "/Whole";
        write(whole + "/a.txt", "a");
        write(whole + "/in/b.txt", "b");
        const QString outside = folder(QStringLiteral("outside"));
        write(outside + "/kept.txt", "reached through a link");
        QVERIFY(QFile::link(outside, whole + "/link"));
        const QString partial = top + "/Partial";
        write(partial + "/c.txt", "c");
        write(partial + "/.hidden", "h");
        const QString declined = write(top + "/declined.txt", "new");
        const QString plain = write(top + "/plain.txt", "plain");
        // "declined.txt" meets an item of its name and is answered " No ".
        beginTransfer();
        bool ask = true;
        QVERIFY(w()->encryptFile(target, write(folder() + "/declined.txt", "old"), ask, QString()));

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {whole, partial, declined, plain}); });
        driver.expectClass("QMessageBox").click(" No ");
        // When the question comes, the status bar counts every file that went
        // in, the index on the drive names them and no progress window is left.
        QString shownStats;
        QString itemsThen;
        QStringList savedThen;
        bool progressShown = true;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *) {
                shownStats = ui()->lblVaultStats->fullText();
                itemsThen = QStringLiteral("(%1 items)").arg(vault()->getVaultItemCount());
                savedThen = savedNames(QStringLiteral("removal"));
                progressShown = dialog()->isVisible();
            })
            .click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        // The link to a folder went as a link: what it leads to is named.
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.texts().mid(2),
                 QStringList({RemoveFirst, RemoveSecond,
                              "These originals were removed but not wiped: each has another name on this computer or "
                              "is a link, and its content is still there:\n" +
                                  whole + "/link"}));
        QVERIFY2(shownStats.contains(itemsThen), qPrintable(shownStats + QLatin1String(" / ") + itemsThen));
        QCOMPARE(savedThen, QStringList({"Partial/c.txt", "Whole/a.txt", "Whole/in/b.txt", "Whole/link/kept.txt",
                                         "declined.txt", "plain.txt"}));
        QVERIFY(!progressShown);

        QVERIFY(!QFileInfo::exists(whole));
        QVERIFY(!QFileInfo::exists(plain));
        QCOMPARE(readAll(outside + "/kept.txt"), QByteArray("reached through a link"));
        QVERIFY(!QFileInfo::exists(partial + "/c.txt"));
        QCOMPARE(readAll(partial + "/.hidden"), QByteArray("h"));
        QCOMPARE(readAll(declined), QByteArray("new"));
        QCOMPARE(plainOf(child(target, "declined.txt")), QByteArray("old"));
        QCOMPARE(plainOf(child(static_cast<ZORItemContainer *>(child(target, "Whole")), "a.txt")), QByteArray("a"));
    }

    // Removal after " Yes ", " Yes " of originals that have other names on
    // the computer (a snapshot made with hard links), or are a link: each is
    // only unlinked, its content left whole under every other name, and the
    // end box names it as not wiped; the one original with no other name is
    // wiped and not named.
    void removalOfLinkedOriginals_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("two names") << 2;
        QTest::newRow("three names") << 3;
    }
    void removalOfLinkedOriginals()
    {
        QFETCH(int, names);
        QVERIFY(vault());
        auto *target = vault()->addFolder(QString::fromLatin1(QTest::currentDataTag()));
        showContainer(target);
        const QString top = folder();
        const QString plain = write(top + "/plain.txt", "plain");
        const QString linked = write(top + "/linked.txt", "snapshot");
        QStringList others;
        for (int n = 1; n < names; ++n) {
            others << folder(QStringLiteral("snapshot")) + "/linked.txt";
            QCOMPARE(::link(QFile::encodeName(linked).constData(), QFile::encodeName(others.last()).constData()), 0);
        }
        const QString inFolder = write(top + "/Folder/inner.txt", "inner");
        const QString outside = write(folder(QStringLiteral("outside")) + "/outer.txt", "outer");
        QVERIFY(QFile::link(outside, top + "/Folder/outer link.txt"));

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run(
            [&](QWidget *d) { chooseFiles(d, {plain, linked, top + "/Folder"}); });
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionAdd_Files_triggered();

        QCOMPARE(driver.texts().mid(1),
                 QStringList({RemoveFirst, RemoveSecond,
                              "These originals were removed but not wiped: each has another name on this computer or "
                              "is a link, and its content is still there:\n" +
                                  linked + "\n" + top + "/Folder/outer link.txt"}));
        QCOMPARE(driver.seen().size(), 4);
        QCOMPARE(plainOf(child(target, "linked.txt")), QByteArray("snapshot"));
        QVERIFY(!QFileInfo::exists(plain));
        QVERIFY(!QFileInfo::exists(linked));
        QVERIFY(!QFileInfo::exists(inFolder));
        for (const QString &other : qAsConst(others)) {
            QCOMPARE(readAll(other), QByteArray("snapshot"));
            QCOMPARE(QFileInfo(other).size(), qint64(8));
        }
        struct stat st;
        if (names > 1)
            QCOMPARE(::stat(QFile::encodeName(others.first()).constData(), &st) == 0 ? int(st.st_nlink) : -1,
                     names - 1);
        QCOMPARE(readAll(outside), QByteArray("outer"));
    }

    // A source that cannot be removed (here: gone by the time its turn
    // comes) gets the unparented box; "Try Again" asks again, "Ignore" goes on
    // with the next pick, "Cancel" stops removing.
    void failedRemoval_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("nextRemoved");
        QTest::newRow("Ignore") << "Ignore" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void failedRemoval()
    {
        QFETCH(QString, answer);
        QFETCH(bool, nextRemoved);
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("failedRemoval") + QTest::currentDataTag());
        showContainer(target);
        const QString top = folder();
        const QString gone = write(top + "/a-gone.txt", "a");
        const QString next = write(top + "/b-next.txt", "b");

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {gone, next}); });
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").run([&](QWidget *) { QVERIFY(QFile::remove(gone)); }).click(" Yes ");
        QString defaultButton, escapeButton;
        bool unparented = false;
        driver.expectClass("QMessageBox")
            .run([&](QWidget *window) {
                auto *box = static_cast<QMessageBox *>(window);
                unparented = !box->parentWidget();
                defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
            })
            .click("Try Again");
        driver.expectClass("QMessageBox").click(answer);
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.pending(), 0);
        const QString expected = Product + QStringLiteral(" can not remove '") + gone + QStringLiteral("'. ");
        QVERIFY2(driver.texts().value(3).startsWith(expected), qPrintable(driver.texts().value(3)));
        QCOMPARE(driver.texts().value(4), driver.texts().value(3));
        QVERIFY(unparented);
        QCOMPARE(defaultButton, QStringLiteral("Try Again"));
        QCOMPARE(escapeButton, QStringLiteral("Cancel"));
        QCOMPARE(QFileInfo::exists(next), !nextRemoved);
        QCOMPARE(plainOf(child(target, "b-next.txt")), QByteArray("b"));
    }

    // A tree added again over its copy with "Yes to All": a file that fails and
    // one that is cancelled keep their old items and payloads.
    void againOverItsCopy()
    {
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("again"));
        showContainer(target);
        const QString top = folder(QStringLiteral("Tree"));
        write(top + "/a.txt", "first a");
        write(top + "/b.txt", "first b");
        beginTransfer();
        bool ask = true;
        QVERIFY(w()->encryptDir(target, top, ask, QStringLiteral("Tree")));
        auto *tree = static_cast<ZORItemContainer *>(child(target, "Tree"));
        auto *a = static_cast<ZORFile *>(child(tree, "a.txt"));
        const QString payloadA = a->GetFullPhysicalPath();
        const QByteArray payloadB = readAll(static_cast<ZORFile *>(child(tree, "b.txt"))->GetFullPhysicalPath());
        // Too large to be written now: the worker cannot write a.txt's new payload.
        write(top + "/a.txt", randomBytes(64 * 1024, 5));
        write(top + "/b.txt", "second b");

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
        driver.expectClass("QMessageBox").click("Yes to All");
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click("OK");
        {
            const FileSizeLimit full(8192);
            w()->on_actionAdd_Files_triggered();
        }
        QVERIFY2(driver.texts().value(2).startsWith("Cannot write file "), qPrintable(driver.texts().value(2)));
        // The new content of both stayed out, b.txt's never tried.
        QCOMPARE(driver.texts().value(3), QStringLiteral("These files could not be added to [Private/again]:\n"
                                                         "Tree/a.txt: The drive refused the write: File too large\n"
                                                         "Tree/b.txt: Not tried: the drive refused an earlier file."));
        QCOMPARE(child(tree, "a.txt"), a);
        QCOMPARE(a->GetFullPhysicalPath(), payloadA);
        QCOMPARE(plainOf(a), QByteArray("first a"));
        // The walk stopped at the failure: b.txt was not reached.
        QCOMPARE(readAll(static_cast<ZORFile *>(child(tree, "b.txt"))->GetFullPhysicalPath()), payloadB);

        ZORVault reread(nullptr, QStringLiteral("Private"), vault()->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionAES256);
        reread.load();
        auto *saved = dynamic_cast<ZORItemContainer *>(
            static_cast<const ZORItemContainer &>(reread).getItem("again"));
        QVERIFY(saved);
        QCOMPARE(childNames(static_cast<ZORItemContainer *>(child(saved, "Tree"))), QStringList({"a.txt", "b.txt"}));
    }

    // The free space counts the cipher's overhead. A file that does not fit
    // is refused alone, before a byte of it is written: a smaller one after
    // it still goes in, in a folder and among files picked one by one, and
    // the end names only the file refused, with no box before.
    void freeSpacePerFile_data()
    {
        QTest::addColumn<bool>("pickFolder"); // else its files one by one
        QTest::newRow("folder") << true;
        QTest::newRow("files") << false;
    }
    void freeSpacePerFile()
    {
        QFETCH(bool, pickFolder);
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("space ") + QTest::currentDataTag());
        showContainer(target);
        const QString top = folder(QStringLiteral("Tree"));
        write(top + "/a.bin", QByteArray(1024, 'a'));
        write(top + "/b.bin", QByteArray(8192, 'b'));
        write(top + "/c.txt", "fits after all");
        // Room for a.bin and c.txt, not for b.bin.
        qint64 free = qint64(PayloadSize::expected(1024, 2) + PayloadSize::expected(14, 2)) + 100;
        MacUtils::setAvailableDiskQuery([&](const QString &) { return free; });
        const auto seam = connect(worker(), &ZORCryptoThread::jobFinished, this,
                                  [&] { free -= qint64(PayloadSize::expected(1024, 2)); });
        const auto unset = qScopeGuard([seam] { disconnect(seam); });

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
            chooseFiles(d, pickFolder ? QStringList{top} : QStringList{top + "/a.bin", top + "/b.bin", top + "/c.txt"});
        });
        driver.expectClass("QMessageBox").click("OK");
        driver.expectClass("QMessageBox").click(" No ");
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().value(1),
                 QStringLiteral("These files could not be added to [Private/%1]:\n%2b.bin: The drive is full.")
                     .arg(target->GetDisplayName(), pickFolder ? "Tree/" : ""));
        QCOMPARE(driver.texts().value(2),
                 QStringLiteral("Would you like to completely remove the original file(s) from your computer?"));
        auto *added = pickFolder ? static_cast<ZORItemContainer *>(child(target, "Tree")) : target;
        QCOMPARE(childNames(added), QStringList({"a.bin", "c.txt"}));
        QCOMPARE(plainOf(child(added, "c.txt")), QByteArray("fits after all"));
    }

    // Add File(s) from the File menu on a drive with less room than the
    // folder picked, or whose writes the drive refuses as full or
    // write-protected: what fits goes in whole, the box at the end names
    // every file left out and why, and nothing half-written stays behind.
    void fullDrive_data()
    {
        QTest::addColumn<int>("refusal"); // errno of every payload write; 0: the disk fills up
        QTest::addColumn<QString>("why");
        // The vault kept in a folder of the computer, on that small disk: the
        // words name the vault's folder and its disk, never the drive.
        QTest::addColumn<bool>("computer");
        QTest::newRow("noRoom") << 0 << "The drive is full." << false;
        QTest::newRow("refusedAsFull") << int(ENOSPC) << "The drive is full." << false;
        QTest::newRow("writeProtected") << int(EROFS) << "The drive is write-protected." << false;
        QTest::newRow("computer:noRoom") << 0 << "The disk that holds the vault's folder is full." << true;
        QTest::newRow("computer:refusedAsFull")
            << int(ENOSPC) << "The disk that holds the vault's folder is full." << true;
        QTest::newRow("computer:writeProtected") << int(EROFS) << "The vault's folder is write-protected." << true;
    }
    void fullDrive()
    {
        QFETCH(int, refusal);
        QFETCH(QString, why);
        QFETCH(bool, computer);
        // The drive, or the computer's folder of the vault, on a small disk of
        // its own, mounted before the start.
        if (m_session)
            m_session.reset();
        m_session = std::make_unique<LoginSession>();
        QTemporaryDir computerDisk;
        const QString diskAt = computer ? computerDisk.filePath(QStringLiteral("disk"))
                                        : m_session->drives.mountPath(QStringLiteral("LOGIN0001"));
        auto disk = std::make_unique<SmallDisk>(diskAt, 4 << 20);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->why()));
        if (computer)
            m_session->options.vaultFolders.insert(QStringLiteral("Private"), diskAt + QStringLiteral("/Private"));
        const auto closeFirst = qScopeGuard([this] { m_session.reset(); });
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("Full"));
        w()->onFileSystemChanged(vault());
        showContainer(target);
        const QString top = folder(QStringLiteral("Pick"));
        write(top + "/a.txt", randomBytes(3000, 1));
        write(top + "/b.bin", randomBytes(1 << 20, 2));
        write(top + "/c.txt", randomBytes(3000, 3));
        write(top + "/sub/d.txt", randomBytes(3000, 4));
        // Room for the small files and the index, not for b.bin.
        const QString ballast = diskAt + "/ballast";
        if (refusal == 0) {
            const qint64 fill = disk->freeBytes() - 256 * 1024;
            QFile file(ballast);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray piece(64 * 1024, 'x');
            for (qint64 done = 0; done < fill; done += piece.size())
                QCOMPARE(file.write(piece.constData(), qMin<qint64>(piece.size(), fill - done)),
                         qMin<qint64>(piece.size(), fill - done));
            file.close();
        } else {
            // Every payload of the vault from b.bin on.
            const QString payloads = vault()->GetFullPhysicalPath();
            // Read on the worker's thread.
            auto refusing = std::make_shared<std::atomic_bool>(false);
            DriveFile::setWriteSeam([refusing, refusal, payloads](const QString &path) {
                if (QFileInfo(path).path() != payloads || !path.endsWith(".dat"))
                    return 0;
                return refusing->load() ? refusal : 0;
            });
            // a.txt's job ended: every payload after it is refused.
            connect(worker(), &ZORCryptoThread::jobFinished, this, [refusing] { *refusing = true; });
        }
        const auto unset = qScopeGuard([&] {
            DriveFile::setWriteSeam({});
            disconnect(worker(), &ZORCryptoThread::jobFinished, this, nullptr);
            QFile::remove(ballast);
        });

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
        driver.expectClass("QMessageBox").click("OK");
        // The folder went in but for b.bin: its removal is offered.
        driver.expectClass("QMessageBox").click(refusal == 0 ? " No " : "OK");
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionAdd_Files));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 3);
        QMap<QString, const ZORFile *> files;
        listVaultFiles(vault(), QString(), files);
        if (refusal == 0) {
            // Too large for the room left, b.bin alone is refused before a
            // byte of it is written; the smaller files after it fit.
            QCOMPARE(driver.texts().value(1),
                     QStringLiteral("These files could not be added to [Private/Full]:\nPick/b.bin: %1").arg(why));
            QCOMPARE(checkDeciphered(files, "Full/Pick", top), QStringList({"a.txt", "c.txt", "sub/d.txt"}));
            QCOMPARE(savedNames("Full/Pick"), QStringList({"a.txt", "c.txt", "sub/d.txt"}));
        } else {
            // The worker's own word, refused at the payload's creation; the
            // walk stops there, and the files after b.bin were not tried.
            QVERIFY2(driver.texts().value(1).startsWith("Cannot open file for write "),
                     qPrintable(driver.texts().value(1)));
            const QString notTried = computer ? QStringLiteral("Not tried: the vault's folder refused an earlier file.")
                                              : QStringLiteral("Not tried: the drive refused an earlier file.");
            QCOMPARE(driver.texts().value(2),
                     QStringLiteral("These files could not be added to [Private/Full]:\nPick/b.bin: %1\n"
                                    "Pick/c.txt: %2\nPick/sub/d.txt: %2")
                         .arg(why, notTried));
            // No removal offered; what went in is whole, on the drive too.
            QCOMPARE(checkDeciphered(files, "Full/Pick", top), QStringList("a.txt"));
            QCOMPARE(savedNames("Full/Pick"), QStringList("a.txt"));
        }
        QCOMPARE(payloadsOnDrive(), payloadsListed());
        QCOMPARE(QDir(vault()->GetFullPhysicalPath()).entryList({"*tarnwell-tmp*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(QFileInfo::exists(top + "/b.bin"));
    }

    // Add File(s) from the File menu into a vault on a disk of its own
    // that is pulled: while the file dialog is open, or once the first
    // file went in. A pulled disk's free space reads as none, yet no file
    // is said to meet a full drive: the box at the end names every file
    // left out as its drive being gone, and nothing is offered for removal.
    void driveGone_data()
    {
        QTest::addColumn<bool>("duringAdd");
        QTest::newRow("pulledAtDialog") << false;
        QTest::newRow("pulledDuringAdd") << true;
    }
    void driveGone()
    {
        QFETCH(bool, duringAdd);
        QVERIFY(vault());
        QTemporaryDir disk;
        const QString mount = disk.filePath(QStringLiteral("usbdisk"));
        ZORVault *away = ZORFileSystem::getInstance()->addVault(QStringLiteral("Away ") + QTest::currentDataTag(),
                                                                mount + "/Vaults", m_session->serial);
        away->setVaultType(ZOREncryptionAES256);
        QVERIFY(QDir().mkpath(QFileInfo(away->getVaultIdxFileName()).path()));
        away->save();
        QVERIFY(away->canAddFile());
        showContainer(away);
        const QString top = folder(QStringLiteral("Pick"));
        const QStringList picks = {write(top + "/a.txt", "a"), write(top + "/b.txt", "b"), write(top + "/c.txt", "c")};
        bool pulled = false;
        const auto pull = [&] {
            if (!pulled)
                pulled = QDir(mount).removeRecursively();
        };
        if (duringAdd)
            connect(worker(), &ZORCryptoThread::jobFinished, this, pull);
        const auto unset = qScopeGuard([this] { disconnect(worker(), &ZORCryptoThread::jobFinished, this, nullptr); });

        ModalDriver driver(false);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) {
            if (!duringAdd)
                pull();
            chooseFiles(d, picks);
        });
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionAdd_Files));
        QVERIFY(pulled);
        QCOMPARE(driver.pending(), 0);
        // Before it: the worker's own word on the file it could not write,
        // and the vault's save that waits for its folder.
        // The disk is one of the computer's: its vault's folder went, not the drive.
        const QString gone = QStringLiteral("The vault's folder is gone or cannot be reached.");
        QCOMPARE(driver.texts().value(driver.texts().size() - 1),
                 QStringLiteral("These files could not be added to [%1]:\na.txt: %2\nb.txt: %2\nc.txt: %3")
                     .arg(away->GetFullDisplayPath(), gone,
                          duringAdd ? QStringLiteral("Not tried: the vault's folder is gone.") : gone));
        for (const QString &text : driver.texts())
            QVERIFY2(!text.contains("full") && !text.contains("remove the original"), qPrintable(text));
        QCOMPARE(childNames(away), QStringList());
    }

    // A kill (or a power loss, which also takes what was written but not yet
    // synced) in the middle of adding a folder, after its last payload, or
    // after the save: the vault reads as before the command or as after it,
    // every file it lists deciphers, and the folder can be added again.
    void killDuringFolderAdd_data()
    {
        QTest::addColumn<int>("killAfter"); // payloads written; 0: after the command
        QTest::addColumn<bool>("powerLost");
        QTest::newRow("kill in the middle") << 3 << false;
        QTest::newRow("power lost in the middle") << 3 << true;
        QTest::newRow("kill after the last payload") << 6 << false;
        QTest::newRow("power lost after the last payload") << 6 << true;
        QTest::newRow("power lost after the save") << 0 << true;
    }
    void killDuringFolderAdd()
    {
        QFETCH(int, killAfter);
        QFETCH(bool, powerLost);
        QVERIFY(vault());
        showContainer(vault());
        vault()->save();
        const QString name = QStringLiteral("Tree %1").arg(m_folders);
        const QString top = folder(name);
        const QStringList names = {"a.txt", "b.bin", "c.txt", "sub/d.txt", "sub/e.bin", "sub/f.txt"};
        for (int i = 0; i < names.size(); ++i)
            write(top + QLatin1Char('/') + names.at(i), randomBytes(500 + 3000 * i, quint32(i)));

        // The drive as the kill leaves it: the file system at that moment,
        // less, after a power loss, every file not yet synced.
        QTemporaryDir snapshot;
        const QString drive = m_session->mount;
        std::mutex mutex;
        bool taken = false;
        const auto takeSnapshot = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            if (taken || !copyTree(drive, snapshot.path()))
                return;
            taken = true;
            if (powerLost)
                for (const QString &file : SyncBatch::pending())
                    QFile::remove(snapshot.path() + file.mid(drive.size()));
        };
        int jobs = 0;
        const auto seam = connect(
            worker(), &ZORCryptoThread::jobFinished, worker(),
            [&] {
                if (++jobs == killAfter)
                    takeSnapshot();
            },
            Qt::DirectConnection);
        {
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
            driver.expectClass("QMessageBox").click(" No ");
            w()->on_actionAdd_Files_triggered();
        }
        disconnect(seam);
        QCOMPARE(jobs, 6);
        if (killAfter == 0) {
            QVERIFY(SyncBatch::isEmpty());
            takeSnapshot();
        }
        QVERIFY(taken);

        // The restart finds the drive as the snapshot has it.
        w()->updateView(ZORFileSystem::getInstance());
        QVERIFY(QDir(drive).removeRecursively());
        QVERIFY(copyTree(snapshot.path(), drive));
        const QStringList listed = checkDeciphered(reloaded(), name, top);
        QCOMPARE(listed, killAfter == 0 ? names : QStringList());

        // The same folder again, through the menu.
        showContainer(vault());
        ModalDriver again;
        again.ignoreClass("ZORProgressDialog");
        again.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
        if (killAfter == 0)
            again.expectClass("QMessageBox").click("Yes to All");
        again.expectClass("QMessageBox").click(" No ");
        ui()->actionAdd_Files->trigger();
        QCOMPARE(checkDeciphered(reloaded(), name, top), names);
    }

    // The drive fills up in the middle of a folder, or the batch cannot be
    // synced before the save: the command stops with its message, and the
    // vault on the drive lists what was written whole and synced, or is as it
    // was before the command.
    void failureDuringBatch_data()
    {
        QTest::addColumn<bool>("syncFails");
        QTest::newRow("drive full") << false;
        QTest::newRow("sync fails") << true;
    }
    void failureDuringBatch()
    {
        QFETCH(bool, syncFails);
        QVERIFY(vault());
        showContainer(vault());
        const QString name = QStringLiteral("Full %1").arg(m_folders);
        const QString top = folder(name);
        write(top + "/a.txt", randomBytes(300, 1));
        write(top + "/b.txt", randomBytes(400, 2));
        // Its payload is larger than the drive lets a file grow.
        write(top + "/c.bin", randomBytes(20000, 3));
        write(top + "/d.txt", randomBytes(500, 4));
        std::unique_ptr<FileSizeLimit> full;
        if (syncFails)
            SyncBatch::setSyncCall([](int, bool) {
                errno = EIO;
                return -1;
            });
        else
            full = std::make_unique<FileSizeLimit>(8192);

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
        // The index is larger than the limit too: the drive has room again
        // once the failure was shown.
        driver.expectClass("QMessageBox").run([&](QWidget *) { full.reset(); }).click("OK");
        if (!syncFails)
            driver.expectClass("QMessageBox").click("OK");
        w()->on_actionAdd_Files_triggered();
        QCOMPARE(driver.pending(), 0);
        const QString shown = driver.texts().value(1);
        if (syncFails) {
            QCOMPARE(shown, QStringLiteral("Can not save Vault to file ") + vault()->getVaultIdxFileName());
        } else {
            QVERIFY2(shown.startsWith(QStringLiteral("Cannot write file ")), qPrintable(shown));
            // The file refused and the one after it, never tried.
            QCOMPARE(driver.texts().value(2), QStringLiteral("These files could not be added to [Private]:\n"
                                                             "%1/c.bin: The drive refused the write: File too large\n"
                                                             "%1/d.txt: Not tried: the drive refused an earlier file.")
                                                  .arg(name));
        }
        // No removal offered: after the failed file, or with nothing saved.
        QCOMPARE(driver.seen().size(), syncFails ? 2 : 3);
        // In memory as on the drive.
        QMap<QString, const ZORFile *> files;
        listVaultFiles(vault(), QString(), files);
        QCOMPARE(checkDeciphered(files, name, top), syncFails ? QStringList() : QStringList({"a.txt", "b.txt"}));
        QCOMPARE(checkDeciphered(reloaded(), name, top), syncFails ? QStringList() : QStringList({"a.txt", "b.txt"}));
    }

    // Files chosen one by one go as a folder's files do, each job running
    // while the next file is prepared: a failure stops the files after it,
    // the removal is offered only when the last file went in, and every
    // payload left in the vault belongs to a listed file.
    void pickedFiles_data()
    {
        QTest::addColumn<int>("failing"); // the chosen file that cannot be written; -1: none
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all in") << -1 << QStringList({"a.txt", "b.txt", "c.txt"});
        QTest::newRow("middle fails") << 1 << QStringList({"a.txt"});
        QTest::newRow("last fails") << 2 << QStringList({"a.txt", "b.txt"});
    }
    void pickedFiles()
    {
        QFETCH(int, failing);
        QFETCH(QStringList, listed);
        QVERIFY(vault());
        auto *target = vault()->addFolder(QStringLiteral("picked %1").arg(QTest::currentDataTag()));
        showContainer(target);
        const QString top = folder();
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringList({"a.txt", "b.txt", "c.txt"}).at(i);
            // Its payload is larger than the drive lets a file grow below.
            files << write(top + QLatin1Char('/') + name, randomBytes(i == failing ? 20000 : 300, quint32(i + 1)));
        }

        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, files); });
        std::unique_ptr<FileSizeLimit> full;
        if (failing >= 0) {
            full = std::make_unique<FileSizeLimit>(8192);
            // The index is larger than the limit too: the drive has room again
            // once the failure was shown.
            driver.expectClass("QMessageBox").run([&](QWidget *) { full.reset(); }).click("OK");
            // Then the files that did not go in, and why.
            driver.expectClass("QMessageBox").click("OK");
        } else {
            driver.expectClass("QMessageBox").click(" No ");
        }
        w()->on_actionAdd_Files_triggered();
        full.reset();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), failing >= 0 ? 3 : 2);
        if (failing >= 0) {
            QVERIFY2(driver.texts().value(1).startsWith(QStringLiteral("Cannot write file ")),
                     qPrintable(driver.texts().value(1)));
            // The file refused, then those after it, which were not tried.
            QStringList left;
            for (int i = failing; i < 3; ++i)
                left << QStringList({"a.txt", "b.txt", "c.txt"}).at(i) +
                            (i == failing ? ": The drive refused the write: File too large"
                                          : ": Not tried: the drive refused an earlier file.");
            QCOMPARE(driver.texts().last(), QStringLiteral("These files could not be added to [Private/picked %1]:\n")
                                                    .arg(QTest::currentDataTag()) +
                                                left.join('\n'));
        } else {
            QCOMPARE(driver.texts().last(), RemoveFirst);
        }
        QCOMPARE(childNames(target), listed);
        for (const QString &name : listed)
            QCOMPARE(plainOf(child(target, name)), readAll(top + QLatin1Char('/') + name));

        QCOMPARE(payloadsOnDrive(), payloadsListed());
    }

    // However many files a folder holds, the add syncs its payloads once,
    // and the index as before, then its folder after the rename.
    void syncsPerCommand()
    {
        QVERIFY(vault());
        // The index's folder is synced once its new name is in place: the
        // index file seen at that sync is the one the command leaves.
        const QString index = vault()->getVaultIdxFileName();
        const QString system = QFileInfo(index).canonicalPath();
        QList<ino_t> indexAtFolderSync;
        SyncBatch::setSyncCall([&](int fd, bool whole) {
            const QString synced = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
            struct stat st;
            if (!whole && synced == system && ::stat(QFile::encodeName(index).constData(), &st) == 0)
                indexAtFolderSync.append(st.st_ino);
            return whole ? ::syncfs(fd) : ::fsync(fd);
        });
        const auto restore = qScopeGuard([] { SyncBatch::setSyncCall({}); });
        QList<quint64> syncs;
        for (int count : {5, 40}) {
            indexAtFolderSync.clear();
            showContainer(vault());
            const QString top = folder(QStringLiteral("Count %1").arg(count));
            for (int i = 0; i < count; ++i)
                write(top + QStringLiteral("/%1/f%2.txt").arg(i % 4).arg(i), randomBytes(100 + i, quint32(i)));
            const quint64 before = SyncBatch::syncCount();
            ModalDriver driver;
            driver.ignoreClass("ZORProgressDialog");
            driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {top}); });
            driver.expectClass("QMessageBox").click(" No ");
            ui()->actionAdd_Files->trigger();
            syncs << SyncBatch::syncCount() - before;
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(index).constData(), &st), 0);
            QCOMPARE(indexAtFolderSync, QList<ino_t>{st.st_ino});
            QCOMPARE(checkDeciphered(reloaded(), QFileInfo(top).fileName(), top).size(), count);
        }
        QCOMPARE(syncs.at(1), syncs.at(0));
        // The payloads, the payload record, the index and its folder.
        QVERIFY2(syncs.at(0) <= 4, qPrintable(QString::number(syncs.at(0))));
    }

    // A lock during the transfer shows the login page at once; the vaults and
    // keys go when the transfer ends.
    void lockDuringTransfer()
    {
        QVERIFY(vault());
        showContainer(vault());
        const QString file = write(folder() + "/big.bin", randomBytes(16 << 20, 9));
        bool lockedAtOnce = false;
        bool keyDuring = false;
        const auto hook = connect(worker(), &ZORCryptoThread::progress, this, [&](int percent) {
            if (percent != 0 || w()->isScreenLocked())
                return;
            w()->on_actionLock_triggered();
            lockedAtOnce = w()->isScreenLocked();
            keyDuring = m_session->stick()->isActive() && vault()->isLoaded();
        });
        ModalDriver driver(false);
        driver.ignoreClass("ZORProgressDialog");
        driver.expectClass("ZORFileDialog").run([&](QWidget *d) { chooseFiles(d, {file}); });
        w()->on_actionAdd_Files_triggered();
        disconnect(hook);
        QVERIFY(lockedAtOnce);
        QVERIFY(keyDuring);
        QVERIFY(!m_session->stick()->isActive());
        QVERIFY(!vault()->isLoaded());
    }
};

QTEST_MAIN(TstAddFiles)
#include "tst_addfiles.moc"
