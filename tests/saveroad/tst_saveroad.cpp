#include "../drops/DropEvents.h"
#include "../vaults/VaultTestSession.h"
#include "BrowseFolderChoice.h"
#include "DriveFile.h"
#include "FakeDocumentLauncher.h"
#include "FileDialogChoice.h"
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "WorkingCopyNote.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFileWatcher.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

// Every command that changes a vault ends in one road: the index files are
// written, the folder tree is rebuilt from the tree as it now is, and what the
// panes show is what the drive holds, also after a lock and a new login. Each
// command runs through the real window on a drive prepared afresh (one process
// per row, see CMakeLists.txt); the build with the sanitizers makes a read of a
// freed folder in the folder tree fail the row.
namespace
{
ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

// Every item below the container by its names, containers ending in "/", sorted.
QStringList outline(const ZORItemContainer *container, const QString &prefix = QString())
{
    QStringList paths;
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *child = container->getItemAt(i);
        const QString path = prefix + child->GetName();
        if (const auto *inner = dynamic_cast<const ZORItemContainer *>(child)) {
            paths << path + QLatin1Char('/') << outline(inner, path + QLatin1Char('/'));
        } else {
            paths << path;
        }
    }
    paths.sort();
    return paths;
}

// The display paths of every container of the tree, as the folder tree must list them.
QStringList containerPaths(const ZORItemContainer *container)
{
    QStringList paths;
    for (int i = 0; i < container->getItemCount(); ++i) {
        const auto *inner = dynamic_cast<const ZORItemContainer *>(container->getItemAt(i));
        if (!inner)
            continue;
        paths << inner->GetFullDisplayPath() << containerPaths(inner);
    }
    return paths;
}

// The display paths of every row of the folder tree model.
QStringList rowPaths(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList paths;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const ZORItem *item = ZORFileSystemModel::itemOf(index);
        paths << (item ? item->GetFullDisplayPath() : QStringLiteral("<gone>")) << rowPaths(model, index);
    }
    return paths;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList payloadsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files);
}

const QByteArray MoveEdit = "edited while the move ran\n";

ModalDriver::Action typeName(const QString &text)
{
    return [text](QWidget *window) {
        auto *prompt = qobject_cast<QInputDialog *>(window);
        QVERIFY(prompt);
        prompt->setTextValue(text);
        prompt->accept();
    };
}

} // namespace

class TstSaveRoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;
    int m_sources = 0;
    // Folder-tree branches expanded before the command, held by their items.
    QList<QPointer<ZORItem>> m_expanded;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    QString vaultArea() const { return m_session->mount + QStringLiteral("/VennoxVeltrane Vault"); }
    QString awayFolder() const { return m_dir.filePath(QStringLiteral("away")); }

    QString source(const QString &relative, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("src%1/").arg(++m_sources) + relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeFixture(path, bytes);
    }
    void add(const QString &containerPath, const QString &name)
    {
        MainWindowTestAccess::beginTransfer(w());
        MainWindowTestAccess::progressDialog(w())->reset();
        bool ask = false;
        QVERIFY(w()->encryptFile(containerAt(containerPath), source(name, name.toUtf8()), ask, name));
    }

    QString cloudFolder() const { return m_dir.filePath(QStringLiteral("cloud")); }

    // On the drive, written by the program: "Work" (Docs with a.txt and
    // Sub/d.txt; top.txt) and "Home" (Docs with x.txt), AES-256 in the
    // drive's vault folder, and "Away", AES-256, in a folder on the computer;
    // with `cloud` also the cloud vault "Cloud" (folders Notes and Old) in
    // another folder on the computer. The folder tree shows every branch
    // expanded.
    bool start(bool cloud = false)
    {
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = {{QStringLiteral("Work"), {QStringLiteral("Docs")}, 2},
                                     {QStringLiteral("Home"), {QStringLiteral("Docs")}, 2}};
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        m_session->login(m_session->options.password);
        if (w()->isScreenLocked())
            return false;
        w()->resize(1200, 800);
        w()->show();
        QApplication::setActiveWindow(w());
        if (!QTest::qWaitForWindowExposed(w()))
            return false;

        QDir().mkpath(awayFolder() + QStringLiteral("/System Files"));
        ZORVault *away = root()->addVault(QStringLiteral("Away"), awayFolder(), m_session->serial);
        away->setVaultType(ZOREncryptionAES256);
        away->setLoaded(true);
        add(QStringLiteral("Work/Docs"), QStringLiteral("a.txt"));
        containerAt(QStringLiteral("Work/Docs"))->addFolder(QStringLiteral("Sub"));
        add(QStringLiteral("Work/Docs/Sub"), QStringLiteral("d.txt"));
        add(QStringLiteral("Work"), QStringLiteral("top.txt"));
        add(QStringLiteral("Home/Docs"), QStringLiteral("x.txt"));
        QList<ZORItemContainer *> written{containerAt(QStringLiteral("Work")), containerAt(QStringLiteral("Home")),
                                          away};
        if (cloud) {
            QDir().mkpath(cloudFolder() + QStringLiteral("/System Files"));
            ZORCloudVault *vault = root()->addCloudVault(QStringLiteral("Cloud"), cloudFolder(), m_session->serial);
            vault->setLoaded(true);
            vault->addCloudFolder(QStringLiteral("Notes"));
            vault->addCloudFolder(QStringLiteral("Old"));
            written << vault;
        }
        w()->onFileSystemChanged(written << root());
        MainWindowTestAccess::setActiveModel(w(), ZORFileSystemModel::getInstance(w()));
        return true;
    }

    // Shows the container in the details view and selects the rows of these names.
    void show(const QString &path, const QStringList &names = {})
    {
        w()->updateView(containerAt(path));
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemModel *model = ui()->treeView->model();
        QItemSelectionModel *selection = ui()->treeView->selectionModel();
        selection->clear();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const ZORItem *item = ZORFileSystemModel::itemOf(index);
            if (item && names.contains(item->GetDisplayName())) {
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            }
        }
        ui()->treeView->setFocus();
        // Every branch open, and painted: a row of a freed folder would be read.
        ui()->dirView->expandAll();
        m_expanded.clear();
        for (const QString &branch : containerPaths(root()))
            m_expanded.append(at(branch));
        ui()->dirView->repaint();
    }

    QModelIndex dirRow(const QString &path, const QModelIndex &parent = QModelIndex()) const
    {
        QAbstractItemModel *model = ui()->dirView->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const ZORItem *item = ZORFileSystemModel::itemOf(index);
            if (item && item->GetFullDisplayPath() == path)
                return index;
            const QModelIndex inner = dirRow(path, index);
            if (inner.isValid())
                return inner;
        }
        return QModelIndex();
    }
    // Vault items dropped on a row of the folder tree.
    void dropOnDirView(const QStringList &paths, const QString &onto, bool shift)
    {
        const std::unique_ptr<QMimeData> mime(itemData(paths));
        const QModelIndex index = dirRow(onto);
        QVERIFY(index.isValid());
        ui()->dirView->scrollTo(index);
        const QPoint point = ui()->dirView->visualRect(index).center();
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        QVERIFY(hover(ui()->dirView, point, mime.get(), modifiers).accepted);
        dropOn(ui()->dirView, point, mime.get(), modifiers);
    }

    // Runs one command as the user reaches it, answering its windows, and
    // then `failures` warnings with "OK"; the texts of the windows seen.
    QStringList run(const QString &command, int failures = 0)
    {
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        const auto box = [&driver](const QString &answer) {
            driver.expectClass(QStringLiteral("QMessageBox")).click(answer);
        };
        std::function<void()> act;
        if (command == QLatin1String("addFile") || command == QLatin1String("addFolder")) {
            show(QStringLiteral("Work"));
            QString picked = source(QStringLiteral("Pics/p1.txt"), "p1");
            writeFixture(QFileInfo(picked).absolutePath() + QStringLiteral("/p2.txt"), "p2");
            picked = command == QLatin1String("addFile") ? source(QStringLiteral("new.txt"), "new")
                                                         : QFileInfo(picked).absolutePath();
            driver.expectClass(QStringLiteral("ZORFileDialog")).run([picked](QWidget *d) { chooseFiles(d, {picked}); });
            // The removal is offered only once the files are saved.
            if (failures == 0)
                box(QStringLiteral(" No "));
            act = [this] { ui()->actionAdd_Files->trigger(); };
        } else if (command == QLatin1String("newFolder")) {
            show(QStringLiteral("Work/Docs"));
            driver.expectClass(QStringLiteral("QInputDialog")).run(typeName(QStringLiteral("Fresh")));
            act = [this] { ui()->actionNew_Folder->trigger(); };
        } else if (command == QLatin1String("removeFolder")) {
            show(QStringLiteral("Work/Docs"), {QStringLiteral("Sub")});
            box(QStringLiteral(" Yes "));
            // The form places this action nowhere: its slot is what there is.
            act = [this] { w()->on_actionRemove_Folder_triggered(); };
        } else if (command == QLatin1String("renameItem") || command == QLatin1String("renameVault")) {
            const bool vault = command == QLatin1String("renameVault");
            show(vault ? QString() : QStringLiteral("Work/Docs"),
                 {vault ? QStringLiteral("Home") : QStringLiteral("a.txt")});
            driver.expectClass(QStringLiteral("QInputDialog"))
                .run(typeName(vault ? QStringLiteral("Family") : QStringLiteral("b.txt")));
            act = [this] { ui()->actionRenameItem->trigger(); };
        } else if (command == QLatin1String("deleteItem")) {
            show(QStringLiteral("Work/Docs"), {QStringLiteral("a.txt")});
            box(QStringLiteral(" Yes "));
            act = [this] { ui()->actionDeleteItem->trigger(); };
        } else if (command == QLatin1String("cloudRename")) {
            show(QString(), {QStringLiteral("Cloud")});
            driver.expectClass(QStringLiteral("QInputDialog")).run(typeName(QStringLiteral("Sky")));
            act = [this] { ui()->actionRenameItem->trigger(); };
        } else if (command == QLatin1String("cloudNewFolder")) {
            show(QStringLiteral("Cloud"));
            driver.expectClass(QStringLiteral("QInputDialog")).run(typeName(QStringLiteral("Fresh")));
            act = [this] { ui()->actionNew_Folder->trigger(); };
        } else if (command == QLatin1String("cloudDelete")) {
            show(QStringLiteral("Cloud"), {QStringLiteral("Old")});
            box(QStringLiteral(" Yes "));
            act = [this] { ui()->actionDeleteItem->trigger(); };
        } else if (command == QLatin1String("disconnectVault")) {
            show(QString(), {QStringLiteral("Home")});
            box(QStringLiteral(" Yes "));
            act = [this] { ui()->actionRemove_Vault->trigger(); };
        } else if (command == QLatin1String("deleteVault")) {
            show(QString(), {QStringLiteral("Home")});
            box(QStringLiteral(" Yes "));
            box(QStringLiteral(" Yes "));
            act = [this] { ui()->actionDeleteItem->trigger(); };
        } else if (command == QLatin1String("pasteCopy") || command == QLatin1String("pasteReplace")) {
            const bool replace = command == QLatin1String("pasteReplace");
            show(replace ? QStringLiteral("Work") : QStringLiteral("Work/Docs"),
                 {replace ? QStringLiteral("Docs") : QStringLiteral("a.txt")});
            ui()->actionCopyItem->trigger();
            show(QStringLiteral("Home"));
            if (replace)
                box(QStringLiteral(" Yes "));
            act = [this] { ui()->actionPasteItem->trigger(); };
        } else if (command == QLatin1String("moveToFolder")) {
            show(QStringLiteral("Work"), {QStringLiteral("top.txt")});
            ZORItem *home = at(QStringLiteral("Home"));
            driver.expectClass(QStringLiteral("ZORBrowseFolderDialog")).run([home](QWidget *d) {
                chooseBrowseFolder(d, home);
            });
            act = [this] { ui()->actionMoveItem->trigger(); };
        } else if (command == QLatin1String("dropCopy") || command == QLatin1String("dropMoveAcross")) {
            const bool move = command == QLatin1String("dropMoveAcross");
            show(QStringLiteral("Work"));
            act = [this, move] {
                if (move)
                    dropOnDirView({QStringLiteral("Work/Docs")}, QStringLiteral("Away"), true);
                else
                    dropOnDirView({QStringLiteral("Work/Docs/a.txt")}, QStringLiteral("Home"), false);
            };
        } else {
            qFatal("unknown command");
        }
        for (int i = 0; i < failures; ++i)
            box(QStringLiteral("OK"));
        act();
        [&] {
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }();
        return driver.texts();
    }

    // The panes: the contents views list the shown container's children and
    // the folder tree lists every container of the tree as it now is, the
    // shown one current, the branches still there still expanded.
    void checkPanes(const QString &shownPath)
    {
        ZORItemContainer *shown = ZORFileSystemModel::getInstance(w())->getRootItem();
        QCOMPARE(shown, containerAt(shownPath));
        QStringList rows;
        QAbstractItemModel *contents = ui()->treeView->model();
        for (int row = 0; row < contents->rowCount(); ++row)
            rows << ZORFileSystemModel::itemOf(contents->index(row, 0))->GetDisplayName();
        QStringList children;
        for (int i = 0; i < shown->getItemCount(); ++i)
            children << shown->getItemAt(i)->GetDisplayName();
        QCOMPARE(sorted(rows), sorted(children));

        ui()->dirView->repaint();
        QCOMPARE(sorted(rowPaths(ui()->dirView->model())), sorted(containerPaths(root())));
        if (!shownPath.isEmpty())
            QCOMPARE(ZORFileSystemModel::itemOf(ui()->dirView->currentIndex()), static_cast<ZORItem *>(shown));
        const auto *folderTree = qobject_cast<const ZORFileSystemTreeModel *>(ui()->dirView->model());
        for (const QPointer<ZORItem> &branch : qAsConst(m_expanded)) {
            const QModelIndex index = folderTree->indexOf(branch);
            if (index.isValid() && folderTree->rowCount(index) > 0)
                QVERIFY2(ui()->dirView->isExpanded(index), qPrintable(branch->GetFullDisplayPath()));
        }
    }

    // The drive: every vault's index, read into a fresh vault, holds the
    // vault's name and tree as the window shows them, and the drive's list
    // of vaults names every vault.
    void checkDrive()
    {
        const QString list = m_session->systemFolder() + QStringLiteral("/filesys.zor");
        for (int i = 0; i < root()->getItemCount(); ++i) {
            auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
            QVERIFY(vault && vault->isLoaded());
            // A cloud vault's index is read back by the new login (checkRelogin).
            if (vault->GetClassName() == QLatin1String("ZORCloudVault")) {
                QVERIFY2(VaultTests::listsVault(list, vault->GetName()), qPrintable(vault->GetName()));
                continue;
            }
            ZORVault fresh(nullptr, vault->GetName(), vault->GetPhysicalName(), m_session->serial);
            fresh.setVaultType(vault->GetVaultType());
            fresh.load();
            QCOMPARE(fresh.GetName(), vault->GetName());
            QCOMPARE(outline(&fresh), outline(vault));
            QVERIFY2(VaultTests::listsVault(list, vault->GetName()), qPrintable(vault->GetName()));
            // No index of another name beside it.
            QCOMPARE(QDir(vault->GetFullPhysicalPath() + QStringLiteral("/System Files"))
                         .entryList({QStringLiteral("*-") + m_session->serial + QStringLiteral(".idx")}, QDir::Files)
                         .filter(vault->GetName() + QLatin1Char('-'))
                         .size(),
                     1);
        }
    }

    // Payloads follow the items: every file of a vault has its own, and
    // the drive's vault area keeps no payload that no index names.
    void checkPayloads()
    {
        QStringList named;
        for (int i = 0; i < root()->getItemCount(); ++i) {
            const auto *vault = static_cast<const ZORVault *>(root()->getItemAt(i));
            std::function<void(const ZORItemContainer *)> walk = [&](const ZORItemContainer *container) {
                for (int j = 0; j < container->getItemCount(); ++j) {
                    const ZORItem *item = container->getItemAt(j);
                    if (const auto *inner = dynamic_cast<const ZORItemContainer *>(item)) {
                        walk(inner);
                        continue;
                    }
                    QVERIFY2(QFileInfo::exists(item->GetFullPhysicalPath()), qPrintable(item->GetFullPath()));
                    if (vault->GetPhysicalName() == vaultArea())
                        named << item->GetPhysicalName();
                }
            };
            walk(vault);
        }
        QCOMPARE(sorted(payloadsIn(vaultArea())), sorted(named));
    }

    QMap<QString, QStringList> outlines() const
    {
        QMap<QString, QStringList> all;
        for (int i = 0; i < root()->getItemCount(); ++i) {
            const auto *vault = dynamic_cast<const ZORItemContainer *>(root()->getItemAt(i));
            all.insert(root()->getItemAt(i)->GetName(), outline(vault));
        }
        return all;
    }

    // The tree after a lock and a new login is the tree before it.
    void checkRelogin()
    {
        const QMap<QString, QStringList> before = outlines();
        ui()->actionLock->trigger();
        QVERIFY(w()->isScreenLocked());
        m_session->login(m_session->options.password);
        QVERIFY(!w()->isScreenLocked());
        for (int i = 0; i < root()->getItemCount(); ++i) {
            auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
            QVERIFY(vault);
            if (!vault->isLoaded())
                vault->load();
        }
        QCOMPARE(outlines(), before);
        QCOMPARE(sorted(rowPaths(ui()->dirView->model())), sorted(containerPaths(root())));
    }

    // Two vaults of one folder, "Work" and "Home", each with a "z.txt"; the
    // index of "Home" larger than that of "Work" (whose size goes to
    // `workIndex`); "Work/Docs/a.txt" open in its application, at `copy`.
    bool startMoveWithEdit(QString *copy, qint64 *workIndex)
    {
        if (!start())
            return false;
        add(QStringLiteral("Work"), QStringLiteral("z.txt"));
        add(QStringLiteral("Home"), QStringLiteral("z.txt"));
        for (int i = 0; i < 12; ++i)
            containerAt(QStringLiteral("Home"))
                ->addFolder(QStringLiteral("A folder with a long name, number %1").arg(i));
        w()->onFileSystemChanged({containerAt(QStringLiteral("Work")), containerAt(QStringLiteral("Home"))});
        auto *work = static_cast<ZORVault *>(at(QStringLiteral("Work")));
        auto *home = static_cast<ZORVault *>(at(QStringLiteral("Home")));
        *workIndex = QFileInfo(work->getVaultIdxFileName()).size();
        if (work->GetFullPhysicalPath() != home->GetFullPhysicalPath() ||
            QFileInfo(home->getVaultIdxFileName()).size() <= *workIndex + 512)
            return false;
        auto *edited = dynamic_cast<ZORFile *>(at(QStringLiteral("Work/Docs/a.txt")));
        if (!edited)
            return false;
        w()->openFileInEditor(edited);
        const QStringList copies = MainWindowTestAccess::fileWatcher(w())->copiesOf(edited);
        *copy = copies.value(0);
        return copies.size() == 1;
    }

    // Cuts "Work/top.txt" and "Work/z.txt" and pastes them into "Home"
    // through their actions. While it asks whether to replace "z.txt"
    // ("top.txt" has moved by then), the application saves the edit into
    // `copy` and the watcher has the time to look at it; then comes `ending`
    // ("" for none: the answer is No; "lock": the lock, which closes the
    // question; "kill"). With `targetFails`, the warning of the failed save
    // is answered. The texts of the windows seen.
    QStringList moveWithEdit(const QString &copy, bool targetFails, const QString &ending = QString())
    {
        show(QStringLiteral("Work"), {QStringLiteral("top.txt"), QStringLiteral("z.txt")});
        ui()->actionCutItem->trigger();
        show(QStringLiteral("Home"));
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("QProgressDialog"));
        auto &question = driver.expectClass(QStringLiteral("QMessageBox")).run([&](QWidget *) {
            QVERIFY(at(QStringLiteral("Home/top.txt")));
            writeFixture(copy, MoveEdit);
            QTest::qWait(ZORFileWatcher::SettleMs * 4);
            if (ending == QLatin1String("kill"))
                ::raise(SIGKILL);
            if (ending == QLatin1String("lock"))
                ui()->actionLock->trigger();
        });
        if (ending.isEmpty())
            question.click(QStringLiteral(" No "));
        if (targetFails)
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        ui()->actionPasteItem->trigger();
        [&] {
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }();
        return driver.texts();
    }

    // The plain bytes of the file item at `path`.
    QByteArray plainOf(const QString &path)
    {
        const auto *file = dynamic_cast<const ZORFile *>(at(path));
        if (!file)
            return "<no item>";
        const QString out = m_dir.filePath(QStringLiteral("plain.out"));
        QFile::remove(out);
        try {
            file->decrypt(out, ZOREncryptionAES256);
        } catch (...) {
            return "<no payload>";
        }
        return readAll(out);
    }

private slots:
    void cleanup() { m_session.reset(); }

    void commands_data()
    {
        QTest::addColumn<QString>("shown");       // the container shown afterwards
        QTest::addColumn<QStringList>("present"); // display paths
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("addFile") << "Work" << QStringList{"Work/new.txt"} << QStringList{};
        QTest::newRow("addFolder") << "Work" << QStringList{"Work/Pics/p1.txt", "Work/Pics/p2.txt"} << QStringList{};
        QTest::newRow("newFolder") << "Work/Docs" << QStringList{"Work/Docs/Fresh"} << QStringList{};
        QTest::newRow("removeFolder") << "Work/Docs" << QStringList{"Work/Docs/a.txt"} << QStringList{"Work/Docs/Sub"};
        QTest::newRow("renameItem") << "Work/Docs" << QStringList{"Work/Docs/b.txt"} << QStringList{"Work/Docs/a.txt"};
        QTest::newRow("renameVault") << "" << QStringList{"Family/Docs/x.txt"} << QStringList{"Home"};
        QTest::newRow("deleteItem") << "Work/Docs" << QStringList{"Work/Docs/Sub"} << QStringList{"Work/Docs/a.txt"};
        QTest::newRow("deleteVault") << "" << QStringList{"Work", "Away"} << QStringList{"Home"};
        QTest::newRow("pasteCopy") << "Home" << QStringList{"Home/a.txt", "Work/Docs/a.txt"} << QStringList{};
        QTest::newRow("pasteReplace") << "Home" << QStringList{"Home/Docs/a.txt", "Home/Docs/Sub/d.txt"}
                                      << QStringList{"Home/Docs/x.txt"};
        QTest::newRow("moveToFolder") << "Work" << QStringList{"Home/top.txt"} << QStringList{"Work/top.txt"};
        QTest::newRow("dropCopy") << "Work" << QStringList{"Home/a.txt", "Work/Docs/a.txt"} << QStringList{};
        QTest::newRow("dropMoveAcross") << "Work" << QStringList{"Away/Docs/a.txt", "Away/Docs/Sub/d.txt"}
                                        << QStringList{"Work/Docs"};
        // A cloud vault's index holds its name as well.
        QTest::newRow("cloudRename") << "" << QStringList{"Sky/Notes", "Sky/Old"} << QStringList{"Cloud"};
        QTest::newRow("cloudNewFolder") << "Cloud" << QStringList{"Cloud/Fresh", "Cloud/Old"} << QStringList{};
        QTest::newRow("cloudDelete") << "Cloud" << QStringList{"Cloud/Notes"} << QStringList{"Cloud/Old"};
    }
    void commands()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QVERIFY(start(QString(QTest::currentDataTag()).startsWith(QLatin1String("cloud"))));
        run(QTest::currentDataTag());
        if (QTest::currentTestFailed())
            return;
        for (const QString &path : present)
            QVERIFY2(at(path), qPrintable(path));
        for (const QString &path : absent)
            QVERIFY2(!at(path), qPrintable(path));
        checkPanes(shown);
        checkDrive();
        if (QTest::currentTestFailed())
            return;

        checkPayloads();
        if (QTest::currentTestFailed())
            return;

        checkRelogin();
        for (const QString &path : present)
            QVERIFY2(at(path), qPrintable(path));
    }

    // A save that fails on the way (here: no file may grow beyond the
    // payloads' size, so no index can be written) shows the failure, and the
    // tree and the folder tree show what the drive holds. The payloads the
    // command wrote go with it; those of the other vault beside them stay.
    void failedSave_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // the start of the warning
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("newFolder") << "Work/Docs"
                                   << "Can not save Vault to file " << QStringList{"Work/Docs/Sub"}
                                   << QStringList{"Work/Docs/Fresh"};
        QTest::newRow("deleteItem") << "Work/Docs"
                                    << "Can not save Vault to file " << QStringList{"Work/Docs/a.txt"} << QStringList{};
        // The rename's own note on the drive is the first write it makes.
        QTest::newRow("renameVault") << ""
                                     << "The vault was not renamed.\n" << QStringList{"Home/Docs/x.txt"}
                                     << QStringList{"Family"};
        QTest::newRow("pasteReplace") << "Home"
                                      << "Can not save Vault to file " << QStringList{"Home/Docs/x.txt"}
                                      << QStringList{"Home/Docs/a.txt"};
        QTest::newRow("addFile") << "Work"
                                 << "Can not save Vault to file " << QStringList{"Work/top.txt"}
                                 << QStringList{"Work/new.txt"};
        QTest::newRow("addFolder") << "Work"
                                   << "Can not save Vault to file " << QStringList{"Work/Docs/a.txt"}
                                   << QStringList{"Work/Pics"};
        QTest::newRow("pasteCopy") << "Home"
                                   << "Can not save Vault to file " << QStringList{"Work/Docs/a.txt"}
                                   << QStringList{"Home/a.txt"};
        QTest::newRow("dropCopy") << "Work"
                                  << "Can not save Vault to file " << QStringList{"Home/Docs/x.txt"}
                                  << QStringList{"Home/a.txt"};
        QTest::newRow("cloudNewFolder") << "Cloud"
                                        << "Cannot save Vault to file " << QStringList{"Cloud/Old"}
                                        << QStringList{"Cloud/Fresh"};
    }
    void failedSave()
    {
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QVERIFY(start(QString(QTest::currentDataTag()).startsWith(QLatin1String("cloud"))));
        qint64 largestPayload = 0;
        for (const QString &name : payloadsIn(vaultArea()))
            largestPayload = qMax(largestPayload, QFileInfo(vaultArea() + QLatin1Char('/') + name).size());
        QDirIterator indexes(m_session->mount, {QStringLiteral("*.idx"), QStringLiteral("filesys.zor")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (indexes.hasNext())
            QVERIFY(QFileInfo(indexes.next()).size() > largestPayload);

        QStringList texts;
        {
            const FileSizeLimit limit{rlim_t(largestPayload)};
            texts = run(QTest::currentDataTag(), 1);
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(texts.last().startsWith(message), qPrintable(texts.join('|')));
        for (const QString &path : present)
            QVERIFY2(at(path), qPrintable(path));
        for (const QString &path : absent)
            QVERIFY2(!at(path), qPrintable(path));
        checkPanes(shown);
        checkDrive();
        checkPayloads();
        checkRelogin();
    }

    // A change of the vault list writes the list and the changed vault's own
    // index only: another vault whose folder takes no writes has no part in it.
    void listChangeBesideReadOnlyVault_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("renameVault") << "renameVault" << QStringList{"Family/Docs/x.txt", "Away"}
                                     << QStringList{"Home"};
        QTest::newRow("deleteVault") << "deleteVault" << QStringList{"Work", "Away"} << QStringList{"Home"};
        QTest::newRow("disconnectVault") << "disconnectVault" << QStringList{"Work", "Away"} << QStringList{"Home"};
    }
    void listChangeBesideReadOnlyVault()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QVERIFY(start());
        const QString awayIndex = static_cast<ZORVault *>(at(QStringLiteral("Away")))->getVaultIdxFileName();
        const QByteArray awayBytes = readAll(awayIndex);
        QVERIFY(!awayBytes.isEmpty());
        QStringList texts;
        {
            const ReadOnlyFolder readOnly(awayFolder() + QStringLiteral("/System Files"));
            if (!readOnly.isValid())
                QSKIP("no read-only folder can be made here");
            // No warning: run() fails on any window it was not told of.
            texts = run(command);
        }
        if (QTest::currentTestFailed())
            return;
        for (const QString &path : present)
            QVERIFY2(at(path), qPrintable(path));
        for (const QString &path : absent)
            QVERIFY2(!at(path), qPrintable(path));
        QCOMPARE(readAll(awayIndex), awayBytes);
        const QString list = m_session->systemFolder() + QStringLiteral("/filesys.zor");
        QCOMPARE(VaultTests::listsVault(list, QStringLiteral("Home")), false);
        checkPanes(QString());
        checkDrive();
        checkRelogin();
        for (const QString &path : present)
            QVERIFY2(at(path), qPrintable(path));
    }

    // A move into a vault whose index cannot be written loses nothing: the
    // item goes back into the vault it left, which is not written without
    // it, its payload stays, and the box says it stayed. A move into a vault
    // that owes a save is not begun.
    void crossVaultMoveKeepsItem()
    {
        QVERIFY(start());
        // "Away" grows beyond the size "Work"'s index has now.
        for (int i = 0; i < 12; ++i)
            containerAt(QStringLiteral("Away"))
                ->addFolder(QStringLiteral("A folder with a long name, number %1").arg(i));
        w()->onFileSystemChanged(containerAt(QStringLiteral("Away")));
        auto *work = static_cast<ZORVault *>(at(QStringLiteral("Work")));
        auto *away = static_cast<ZORVault *>(at(QStringLiteral("Away")));
        const qint64 workIndex = QFileInfo(work->getVaultIdxFileName()).size();
        QVERIFY(QFileInfo(away->getVaultIdxFileName()).size() > workIndex);
        const QString payload = at(QStringLiteral("Work/top.txt"))->GetFullPhysicalPath();

        QStringList texts;
        {
            const FileSizeLimit limit{rlim_t(workIndex)};
            ModalDriver boxes;
            boxes.ignoreClass(QStringLiteral("QProgressDialog"));
            boxes.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            show(QStringLiteral("Work"));
            dropOnDirView({QStringLiteral("Work/top.txt")}, QStringLiteral("Away"), true);
            texts = boxes.texts();
        }
        QCOMPARE(texts,
                 QStringList{QStringLiteral("The items stayed where they were: the vault \"Away\", into which "
                                            "they were to move, could not be saved.\nCan not save Vault to file ") +
                             away->getVaultIdxFileName() +
                             // "Away" is kept on the computer: its folder refused, not a drive.
                             QStringLiteral("\nThe vault's folder refused the write: ") + qt_error_string(EFBIG)});
        QVERIFY(at(QStringLiteral("Work/top.txt")));
        QVERIFY(!at(QStringLiteral("Away/top.txt")));
        QVERIFY(QFileInfo::exists(payload));
        checkPanes(QStringLiteral("Work"));
        checkDrive();
        checkRelogin();
        auto *file = dynamic_cast<ZORFile *>(at(QStringLiteral("Work/top.txt")));
        QVERIFY(file);
        const QString plain = m_dir.filePath(QStringLiteral("top.plain"));
        file->decrypt(plain, ZOREncryptionAES256);
        QCOMPARE(readAll(plain), QByteArray("top.txt"));

        // Into a vault that owes a save (its index gone, its save refused):
        // the move is not begun, and the box names the vault to save first.
        away = static_cast<ZORVault *>(at(QStringLiteral("Away")));
        const QString awayIndex = away->getVaultIdxFileName();
        QVERIFY(QFile::remove(awayIndex));
        DriveFile::setWriteSeam([awayIndex](const QString &path) { return path == awayIndex ? ENOSPC : 0; });
        const auto unseam = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });
        away->addFolder(QStringLiteral("Later"));
        try {
            w()->onFileSystemChanged(away);
        } catch (const ZORException &) {
        }
        QVERIFY(away->owesSave());
        {
            ModalDriver boxes;
            boxes.ignoreClass(QStringLiteral("QProgressDialog"));
            boxes.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            show(QStringLiteral("Work"));
            dropOnDirView({QStringLiteral("Work/top.txt")}, QStringLiteral("Away"), true);
            texts = boxes.texts();
        }
        QVERIFY2(texts.value(0).contains(QStringLiteral("The vault \"Away\" must be saved first")),
                 qPrintable(texts.value(0)));
        QVERIFY(at(QStringLiteral("Work/top.txt")));
        QVERIFY(!at(QStringLiteral("Away/top.txt")));
        QVERIFY(!static_cast<ZORVault *>(at(QStringLiteral("Work")))->owesSave());
    }

    // An edit of an item of the vault a move leaves, saved while the move
    // runs (here while it asks whether to replace a namesake, after the first
    // item has moved): its write-back, which saves that vault, waits until
    // the move has saved its target and then its source. When the target's
    // save fails, the moved item is back in the vault it left; the edit goes
    // into its item once the move has ended, in either case.
    void writeBackDuringMove_data()
    {
        QTest::addColumn<bool>("targetFails");
        QTest::newRow("saved") << false;
        QTest::newRow("targetFails") << true;
    }
    void writeBackDuringMove()
    {
        QFETCH(bool, targetFails);
        const FakeDocumentLauncher::Scope launcher;
        QString copy;
        qint64 workIndex = 0;
        QVERIFY(startMoveWithEdit(&copy, &workIndex));
        QStringList texts;
        {
            std::optional<FileSizeLimit> limit;
            if (targetFails)
                limit.emplace(rlim_t(workIndex + 256));
            texts = moveWithEdit(copy, targetFails);
        }
        if (QTest::currentTestFailed())
            return;
        auto *home = static_cast<ZORVault *>(at(QStringLiteral("Home")));
        const QString movedTo = targetFails ? QStringLiteral("Work/top.txt") : QStringLiteral("Home/top.txt");
        if (targetFails)
            QCOMPARE(texts.last(),
                     QStringLiteral("The items stayed where they were: the vault \"Home\", into which "
                                    "they were to move, could not be saved.\nCan not save Vault to file ") +
                         home->getVaultIdxFileName() + QLatin1Char('\n') + ZORFileWatcher::refusalText(EFBIG));
        QVERIFY(at(movedTo));
        QVERIFY(!at(targetFails ? QStringLiteral("Home/top.txt") : QStringLiteral("Work/top.txt")));
        QVERIFY(at(QStringLiteral("Work/z.txt")));
        QVERIFY(at(QStringLiteral("Home/z.txt")));
        QTRY_COMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), MoveEdit);
        checkDrive();
        checkPayloads();
        checkRelogin();
        QCOMPARE(plainOf(movedTo), QByteArray("top.txt"));
        QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), MoveEdit);
    }

    // The lock while the move asks, the edit saved and waiting for the move:
    // the move ends after its step and saves, then the edit goes back before
    // the vaults are released, and no copy outlives the lock.
    void writeBackDuringMoveLocked()
    {
        const FakeDocumentLauncher::Scope launcher;
        QString copy;
        qint64 workIndex = 0;
        QVERIFY(startMoveWithEdit(&copy, &workIndex));
        moveWithEdit(copy, false, QStringLiteral("lock"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w()->isScreenLocked());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(QFileInfo(copy).path())));
        ModalDriver driver;
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        m_session->login(m_session->options.password);
        QVERIFY(!w()->isScreenLocked());
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().filter(QStringLiteral("could not be written back")), QStringList());
        for (int i = 0; i < root()->getItemCount(); ++i) {
            auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
            if (vault && !vault->isLoaded())
                vault->load();
        }
        QVERIFY(at(QStringLiteral("Home/top.txt")));
        QVERIFY(!at(QStringLiteral("Work/top.txt")));
        QCOMPARE(plainOf(QStringLiteral("Home/top.txt")), QByteArray("top.txt"));
        QCOMPARE(plainOf(QStringLiteral("Work/Docs/a.txt")), MoveEdit);
    }

    // The same move killed once the edit has been saved and the watcher has
    // looked at it: the moved item is named by an index of its folder, with
    // its payload, and the edit is in its copy, with the note that brings it
    // back at the next login.
    void writeBackDuringMoveKilled()
    {
        QTemporaryDir childTemp;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TW_MOVE_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        env.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("moveChild")});
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().right(3000).constData());
        const auto value = [&out](const QString &key) {
            return QRegularExpression(QStringLiteral("%1: ([^\n]*)\n").arg(key)).match(out).captured(1);
        };
        const QString copy = value(QStringLiteral("copy"));
        const QString payload = value(QStringLiteral("payload"));
        QVERIFY2(!copy.isEmpty() && !payload.isEmpty(), qPrintable(out));
        const QStringList named = ZORVault::payloadsOfIndexFile(value(QStringLiteral("work"))) +
                                  ZORVault::payloadsOfIndexFile(value(QStringLiteral("home")));
        QVERIFY2(named.contains(QFileInfo(payload).fileName()), "the moved item is in neither vault");
        QVERIFY(QFileInfo(payload).isFile());
        QCOMPARE(readAll(copy), MoveEdit);
        QVERIFY(QFileInfo(WorkingCopyNote::pathFor(QFileInfo(copy).path())).isFile());
    }

    // Run by writeBackDuringMoveKilled.
    void moveChild()
    {
        if (qEnvironmentVariableIsEmpty("TW_MOVE_CHILD"))
            QSKIP("run by writeBackDuringMoveKilled");
        const FakeDocumentLauncher::Scope launcher;
        QString copy;
        qint64 workIndex = 0;
        QVERIFY(startMoveWithEdit(&copy, &workIndex));
        std::printf("copy: %s\npayload: %s\nwork: %s\nhome: %s\n", qPrintable(copy),
                    qPrintable(at(QStringLiteral("Work/top.txt"))->GetFullPhysicalPath()),
                    qPrintable(static_cast<ZORVault *>(at(QStringLiteral("Work")))->getVaultIdxFileName()),
                    qPrintable(static_cast<ZORVault *>(at(QStringLiteral("Home")))->getVaultIdxFileName()));
        std::fflush(stdout);
        moveWithEdit(copy, false, QStringLiteral("kill"));
        QFAIL("the move ended without the kill");
    }
};

QTEST_MAIN(TstSaveRoad)
#include "tst_saveroad.moc"
