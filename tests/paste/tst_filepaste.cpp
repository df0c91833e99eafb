#include "FileFixtures.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

// Files copied in the computer pane (or in another file manager) and pasted
// into the vault pane, through the real window after a login on a prepared
// simulated drive. One process per test function and row.
namespace
{
const QString NotWritable = QStringLiteral(
    "Vennox Veltrane\u2122 V2.0 is not able to write to the USB Flash drive. Please check that the drive is not "
    "write protected and that you have write permission for this drive.");

// Every file of the drive with its bytes.
QMap<QString, QByteArray> driveFiles(const QString &mount)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(mount, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

// An item of the tree by its display path ("Work/Docs/a.txt").
ZORItem *at(const QString &path)
{
    return ZORFileSystem::getInstance()->findItemByPath(path);
}

// An item of a vault read on its own, by its path inside the vault ("Docs/a.txt").
ZORItem *inside(ZORVault *vault, const QString &path)
{
    return vault->getItem(QLatin1Char('\\') + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

// Vault "Work" (folder "Docs") and vault "Home", both AES-256, and a local
// folder holding "f1.txt" and "Pics/p1.txt".
struct PasteSession : LoginSession {
    QTemporaryDir disk;
    QString local;

    bool ready()
    {
        options.vaults = {{"Work", {"Docs"}, 2}, {"Home", {}, 2}};
        if (!shownLoggedIn())
            return false;
        local = disk.filePath("src");
        QDir().mkpath(local + "/Pics");
        writeFixture(local + "/f1.txt", "first");
        writeFixture(local + "/Pics/p1.txt", "picture");
        return true;
    }
    LocalFileSystemModel *files() const { return MainWindowTestAccess::localFileModel(w.get()); }
    static ZORItemContainer *container(const QString &path) { return dynamic_cast<ZORItemContainer *>(at(path)); }

    // Clicks the named rows of the computer pane's details view (Ctrl held
    // after the first) and presses Ctrl+C there.
    void copyLocal(const QStringList &names)
    {
        ui()->computerViewStackedWidget->setCurrentIndex(0);
        files()->setRootPath(local);
        QTreeView *view = ui()->fsTreeView;
        for (int i = 0; i < names.size(); ++i) {
            QModelIndex row;
            QTRY_VERIFY((row = rowOf(names.at(i))).isValid());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              view->visualRect(row).center());
        }
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    }
    QModelIndex rowOf(const QString &name) const
    {
        for (int r = 0; r < files()->rowCount(); ++r) {
            const QModelIndex index = files()->index(r, 0);
            if (files()->fileInfo(index).fileName() == name)
                return index;
        }
        return QModelIndex();
    }
    // Shows the container in the vault pane and clicks the free area below its rows.
    void goTo(const QString &path) const
    {
        w->updateView(container(path));
        QWidget *viewport = ui()->treeView->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 5));
    }
    // The vault's index as the drive holds it.
    std::unique_ptr<ZORVault> reread(const QString &name) const
    {
        auto copy = std::make_unique<ZORVault>(nullptr, name, vault(name)->GetPhysicalName(), serial);
        copy->setVaultType(ZOREncryptionAES256);
        copy->load();
        return copy;
    }
    QByteArray plainOf(const QString &path) const
    {
        auto *file = dynamic_cast<ZORFile *>(at(path));
        if (!file)
            return QByteArray();
        const QString plain = disk.filePath("plain.out");
        file->decrypt(plain, ZOREncryptionAES256);
        const QByteArray bytes = readAll(plain);
        QFile::remove(plain);
        return bytes;
    }
};
} // namespace

class TstFilePaste : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+C on files of the computer pane, Ctrl+V in the vault pane: they go
    // in as a drop of them would, the originals stay.
    void copyAndPaste()
    {
        PasteSession s;
        QVERIFY(s.ready());
        s.copyLocal({"f1.txt", "Pics"});
        const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
        QCOMPARE(urls, QList<QUrl>({QUrl::fromLocalFile(s.local + "/f1.txt"), QUrl::fromLocalFile(s.local + "/Pics")}));
        s.goTo("Work");
        QVERIFY(s.ui()->actionPasteItem->isEnabled());
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        QTest::keyClick(s.ui()->treeView, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(s.plainOf("Work/f1.txt"), QByteArray("first"));
        QCOMPARE(s.plainOf("Work/Pics/p1.txt"), QByteArray("picture"));
        const auto onDrive = s.reread("Work");
        QVERIFY(inside(onDrive.get(), "f1.txt"));
        QVERIFY(inside(onDrive.get(), "Pics/p1.txt"));
        QVERIFY(QFileInfo::exists(s.local + "/f1.txt"));
        QVERIFY(QFileInfo::exists(s.local + "/Pics/p1.txt"));
    }

    // File URLs another file manager put on the clipboard, pasted from the
    // Edit menu into the selected folder.
    void fromAnotherFileManager()
    {
        PasteSession s;
        QVERIFY(s.ready());
        s.w->updateView(s.container("Work"));
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(s.local + "/Pics/p1.txt")});
        data->setData("x-special/gnome-copied-files", "copy\n" + QUrl::fromLocalFile(s.local).toEncoded());
        QGuiApplication::clipboard()->setMimeData(data);
        QTreeView *view = s.ui()->treeView;
        const QModelIndex docs = view->model()->index(0, 0);
        QCOMPARE(ZORFileSystemModel::itemOf(docs)->GetDisplayName(), QString("Docs"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(docs).center());
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuEdit, s.ui()->actionPasteItem));
        QCOMPARE(s.plainOf("Work/Docs/p1.txt"), QByteArray("picture"));
        QVERIFY(inside(s.reread("Work").get(), "Docs/p1.txt"));
    }

    // Vault items on the clipboard keep their own paste: the item is copied,
    // no local file is read.
    void vaultItemsKeepTheirPaste()
    {
        PasteSession s;
        QVERIFY(s.ready());
        s.copyLocal({"f1.txt"});
        s.goTo("Work");
        ModalDriver driver;
        driver.ignoreClass("ZORProgressDialog");
        QTest::keyClick(s.ui()->treeView, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(s.activate());
        QTreeView *view = s.ui()->treeView;
        QModelIndex file;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (ZORFileSystemModel::itemOf(view->model()->index(r, 0))->GetDisplayName() == "f1.txt")
                file = view->model()->index(r, 0);
        QVERIFY(file.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(file).center());
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasUrls());
        QFile::remove(s.local + "/f1.txt");
        driver.ignoreClass("QProgressDialog");
        s.goTo("Home");
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s.plainOf("Home/f1.txt"), QByteArray("first"));
        QVERIFY(inside(s.reread("Home").get(), "f1.txt"));
    }

    // Where files cannot go, Paste is off and nothing is written; a drive
    // that takes no writes is named before anything is written.
    void refused_data()
    {
        QTest::addColumn<QString>("situation");
        for (const char *row : {"locked", "vaultList", "vaultFiles", "webAddress", "writeProtected"})
            QTest::newRow(row) << row;
    }
    void refused()
    {
        QFETCH(QString, situation);
        PasteSession s;
        QVERIFY(s.ready());
        if (situation == "vaultFiles") {
            // The drive's own vault area: its payloads are no files to add.
            auto *data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(s.mount + "/VennoxVeltrane Vault")});
            QGuiApplication::clipboard()->setMimeData(data);
        } else if (situation == "webAddress") {
            auto *data = new QMimeData;
            data->setUrls({QUrl("https://example.org/f1.txt")});
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            s.copyLocal({"f1.txt"});
        }
        if (situation == "vaultList") {
            s.w->updateView(ZORFileSystem::getInstance());
            QWidget *viewport = s.ui()->listView->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 5));
        } else {
            s.goTo("Work");
        }
        if (situation == "locked")
            s.w->on_actionLock_triggered();
        const QMap<QString, QByteArray> before = driveFiles(s.mount);
        ModalDriver driver;
        if (situation == "writeProtected") {
            s.stick()->setReadOnly(true);
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(s.ui()->actionPasteItem->isEnabled());
        } else {
            QVERIFY(!s.ui()->actionPasteItem->isEnabled());
        }
        QTest::keyClick(s.w.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (situation == "writeProtected")
            QCOMPARE(driver.texts(), QStringList{NotWritable});
        QCOMPARE(driveFiles(s.mount), before);
        if (situation != "locked")
            QVERIFY(!at("Work/f1.txt"));
    }
};

QTEST_MAIN(TstFilePaste)
#include "tst_filepaste.moc"
