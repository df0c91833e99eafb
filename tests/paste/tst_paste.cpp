#include "BrowseFolderChoice.h"
#include "DriveFile.h"
#include "FileFixtures.h"
#include "ItemClipboard.h"
#include "LoginSession.h"
#include "PaneRefreshes.h"
#include "MapTranslator.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "Namesakes.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "SmallDisk.h"
#include "WorkTurns.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFileSystemModel.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

// Paste (copy and move roads) and Select All through the real window after a
// login on a prepared simulated drive. Each test function runs in a process of
// its own (see CMakeLists.txt); the rows of a function share its session.
namespace
{
const QString CopyFormat = QLatin1String(ItemClipboard::CopyFormat);
const QString CutFormat = QLatin1String(ItemClipboard::CutFormat);
const QString ReplaceQuestion =
    QStringLiteral("There is already a file with the same name in this location. Do you want to replace it?");

QStringList childNames(const ZORItemContainer *container)
{
    QStringList names;
    for (int i = 0; container && i < container->getItemCount(); ++i)
        names.append(container->getItemAt(i)->GetDisplayName());
    names.sort(Qt::CaseInsensitive);
    return names;
}

// What the progress windows of the window showed while a command ran: every
// state seen whenever events were processed.
class ProgressWatch : public QObject
{
public:
    struct State {
        QString label;
        QString cancel;
        int minimum = 0;
        int maximum = 0;
        QSize size;
        Qt::WindowModality modality = Qt::NonModal;
    };

    explicit ProgressWatch(QWidget *window) : m_window(window)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(0);
        // The state a window is shown with, before any event is processed.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(watched))
            look(static_cast<QProgressDialog *>(watched));
        return false;
    }
    QList<State> states;
    // Called with each new label; may cancel.
    std::function<void(QProgressDialog *, const QString &)> onLabel;

private:
    void look(QProgressDialog *shown = nullptr)
    {
        for (QProgressDialog *dialog : m_window->findChildren<QProgressDialog *>()) {
            if ((dialog != shown && !dialog->isVisible()) || dialog->inherits("ZORProgressDialog"))
                continue;
            const QString label = dialog->labelText();
            if (!states.isEmpty() && states.last().label == label)
                continue;
            auto *cancel = dialog->findChild<QPushButton *>();
            states.append({label, cancel ? cancel->text() : QString(), dialog->minimum(), dialog->maximum(),
                           dialog->size(), dialog->windowModality()});
            if (onLabel)
                onLabel(dialog, label);
        }
    }
    QWidget *m_window;
    QTimer m_timer;
};
} // namespace

class TstPaste : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_dir;
    int m_written = 0;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    static ZORFileSystem *root() { return ZORFileSystem::getInstance(); }
    static ZORItemContainer *container(const QString &path)
    {
        return dynamic_cast<ZORItemContainer *>(root()->findItemByPath(path));
    }

    // Vaults "Private", "Second" (AES-256) and "Zor" (ZOR512) in the drive's
    // vault folder, and "Third" (AES-256) in a folder of its own; all loaded.
    bool session()
    {
        if (m_session && m_session->w)
            return true;
        if (!m_session)
            m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = {{QStringLiteral("Private"), {"Docs", "Other"}, 2},
                                     {QStringLiteral("Second"), {}, 2},
                                     {QStringLiteral("Zor"), {}, 3}};
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        m_session->login(m_session->options.password);
        if (w()->isScreenLocked())
            return false;
        w()->show();
        QApplication::setActiveWindow(w());
        // Its payloads lie elsewhere: a move to it moves them.
        ZORVault *third = root()->addVault(QStringLiteral("Third"), m_dir.filePath("third"), m_session->serial);
        third->setVaultType(ZOREncryptionAES256);
        QDir().mkpath(QFileInfo(third->getVaultIdxFileName()).path());
        third->addFolder(QStringLiteral("In"));
        third->save();
        for (const char *name : {"Private", "Second", "Zor"}) {
            ZORVault *v = LoginSession::vault(name);
            if (!v->isLoaded())
                v->load();
        }
        return true;
    }
    ZORFile *addFile(const QString &containerPath, const QString &name, const QByteArray &bytes)
    {
        const QString dir = m_dir.filePath(QString::number(++m_written));
        QDir().mkpath(dir);
        const QString source = writeFixture(dir + QLatin1Char('/') + name, bytes);
        MainWindowTestAccess::beginTransfer(w());
        MainWindowTestAccess::progressDialog(w())->reset();
        bool ask = false;
        ZORItemContainer *target = container(containerPath);
        if (!target || !w()->encryptFile(target, source, ask, name))
            return nullptr;
        return dynamic_cast<ZORFile *>(static_cast<const ZORItemContainer *>(target)->getItem(name));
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
        try {
            file->decrypt(target, ZOREncryptionTypes(v->GetVaultType()));
        } catch (...) {
            return QByteArray("<no payload>");
        }
        return readAll(target);
    }
    // The names the vault's index on the drive lists in `folder` ("" for its top).
    QStringList savedNames(const QString &vaultName, const QString &folder)
    {
        ZORVault *v = LoginSession::vault(vaultName);
        ZORVault reread(nullptr, vaultName, v->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionTypes(v->GetVaultType()));
        reread.load();
        const ZORItemContainer *at = &reread;
        for (const QString &name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            at = dynamic_cast<const ZORItemContainer *>(at->getItem(name));
        return childNames(at);
    }
    // Shows the container in the details view with the focus there, nothing selected.
    void show(const QString &path)
    {
        w()->updateView(container(path));
        ui()->zorViewStackedWidget->setCurrentIndex(0);
        ui()->treeView->selectionModel()->clearSelection();
        ui()->treeView->setFocus();
    }
    // Shows the container and selects the rows of these names in the details view.
    void select(const QString &path, const QStringList &names)
    {
        show(path);
        QAbstractItemModel *model = ui()->treeView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const ZORItem *item = ZORFileSystemModel::itemOf(model->index(row, 0));
            if (item && names.contains(item->GetDisplayName()))
                ui()->treeView->selectionModel()->select(model->index(row, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Move to Folder on the selection, the target chosen in the dialog, with
    // these answers to the boxes that follow.
    QStringList moveTo(const QString &targetPath, const QStringList &answers = {})
    {
        return moveTo(root()->findItemByPath(targetPath), answers);
    }
    QStringList moveTo(ZORItem *target, const QStringList &answers = {}, bool fromMenu = false)
    {
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("ZORBrowseFolderDialog").run([&](QWidget *d) { chooseBrowseFolder(d, target); });
        for (const QString &answer : answers)
            driver.expectClass("QMessageBox").click(answer);
        if (!fromMenu)
            w()->on_actionMoveItem_triggered();
        else if (!MenuChoice::fromMenuBar(w(), ui()->menuEdit, ui()->actionMoveItem))
            return {"<no menu entry>"};
        if (driver.pending() != 0)
            return {"<pending>"};
        return driver.texts().mid(1);
    }
    // Clicks the target's row in the folder dialog, without OK.
    static void chooseRowOnly(QWidget *dialog, ZORItem *target)
    {
        auto *view = dialog->findChild<ZORTreeView *>(QStringLiteral("dirBrowserView"));
        auto *tree = qobject_cast<ZORFileSystemTreeModel *>(view->model());
        QModelIndex index = tree->index(tree->getItemRow(target->GetParent()), 0);
        view->expand(index);
        index = tree->index(tree->getItemRow(target), 0, index);
        view->setCurrentIndex(index);
    }
    // The clipboard's entry of the item shown at this path; for a path that
    // names nothing, an entry of the same form that names nothing either.
    static ItemClipboard::Entry entryAt(const QString &shownPath)
    {
        if (const ZORItem *item = root()->findItemByPath(shownPath))
            return ItemClipboard::entryOf(item);
        const QString top = shownPath.section('/', 0, 0);
        const ZORItem *vault = root()->findItemByPath(top);
        return {vault ? ItemClipboard::entryOf(vault).indexFile : top + ".idx", shownPath.section('/', 1)};
    }
    void putOnClipboard(bool cut, const QStringList &paths, int kind = 2)
    {
        QList<ItemClipboard::Entry> entries;
        for (const QString &path : paths)
            entries.append(entryAt(path));
        auto *data = new QMimeData;
        data->setData(cut ? CutFormat : CopyFormat, ItemClipboard::encode(entries));
        QGuiApplication::clipboard()->setMimeData(data);
        MainWindowTestAccess::setClipboardVaultType(w(), kind);
        MainWindow::vaultType = kind;
    }
    static bool clipboardEmptied()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->formats().isEmpty();
    }

    // Leaves `bytes` of room on the drive's disk; the rest is taken by a
    // file of its own at the drive's root.
    bool leaveRoom(SmallDisk &disk, qint64 bytes)
    {
        QFile file(m_session->mount + QStringLiteral("/.ballast"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray piece(64 * 1024, 'x');
        for (qint64 left = disk.freeBytes() - bytes; left > 0; left -= piece.size())
            if (file.write(piece.constData(), qMin<qint64>(left, piece.size())) < 0)
                return false;
        return file.flush();
    }
    // The payload files on the drive, and those its vaults name: the same
    // when nothing half-copied was left named or unnamed. No temporary file
    // of a writer stays either.
    QStringList payloadsOnDrive() const
    {
        QStringList found;
        QDirIterator it(m_session->mount, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String(".dat")) || path.contains(QLatin1String("tarnwell-tmp")))
                found << path;
        }
        found.sort();
        return found;
    }
    QStringList payloadsNamed() const
    {
        QStringList named;
        for (int i = 0; i < root()->getItemCount(); ++i) {
            const auto *v = dynamic_cast<const ZORVault *>(root()->getItemAt(i));
            if (v && v->GetFullPhysicalPath().startsWith(m_session->mount + QLatin1Char('/')))
                ZORFileSystem::listPayloads(v, v->GetFullPhysicalPath(), named);
        }
        named.sort();
        return named;
    }
    // The clipboard's list of that kind, as the paths of the items it names.
    static QStringList clipboardList(bool cut)
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasFormat(cut ? CutFormat : CopyFormat))
            return {};
        QStringList paths;
        for (const ZORItem *item :
             ItemClipboard::itemsOf(ItemClipboard::decode(data->data(cut ? CutFormat : CopyFormat))))
            paths << (item ? item->GetFullDisplayPath() : QStringLiteral("<nothing>"));
        return paths;
    }
    bool fromEditMenu(QAction *action) { return MenuChoice::fromMenuBar(w(), ui()->menuEdit, action); }

    // `count` files "item 0000.txt", ... in the container, each with an
    // encrypted file of bytes of its own ("<tag> <number>": what a paste must
    // bring over whole), and their vault saved. Those bytes, by number.
    QList<QByteArray> manyFiles(const QString &containerPath, int count, const QByteArray &tag)
    {
        ZORItemContainer *into = container(containerPath);
        QList<QByteArray> contents;
        for (int i = 0; into && i < count; ++i) {
            ZORFile *file = into->addFile(QStringLiteral("/nowhere/") + manyName(i));
            contents << tag + ' ' + QByteArray::number(i);
            file->SetOriginalSize(quint64(contents.last().size()));
            file->SetCurrentSize(quint64(contents.last().size()));
            writeFixture(file->GetFullPhysicalPath(), contents.last());
        }
        if (into)
            w()->onFileSystemChanged(into);
        return contents;
    }
    static QString manyName(int i) { return QStringLiteral("item %1.txt").arg(i, 4, 10, QLatin1Char('0')); }
    // `count` new files in a new folder "Many <n>" of "Private", and a folder
    // of vault `into` of that name (else "Moved <n>"), holding their
    // namesakes when asked; their bytes and encrypted files.
    struct Many {
        QString folder, from, to;
        QList<QByteArray> contents;
        QStringList sourcePayloads, oldPayloads;
    };
    Many many(const QString &into, int count, bool namesakes, bool sameName = true)
    {
        Many m;
        m.folder = QStringLiteral("Many %1").arg(++m_written);
        const QString target = sameName ? m.folder : QStringLiteral("Moved %1").arg(m_written);
        container("Private")->addFolder(m.folder);
        container(into)->addFolder(target);
        m.from = QStringLiteral("Private/") + m.folder;
        m.to = into + QLatin1Char('/') + target;
        m.contents = manyFiles(m.from, count, "new");
        ZORFileSystem::listPayloads(container(m.from), container(m.from)->GetFullPhysicalPath(), m.sourcePayloads);
        if (namesakes) {
            manyFiles(m.to, count, "old");
            ZORFileSystem::listPayloads(container(m.to), container(m.to)->GetFullPhysicalPath(), m.oldPayloads);
        }
        return m;
    }
    // The name of the encrypted file that the vault's index on the disk gives
    // the item at `path` inside it; empty when it names none.
    QString savedPayload(const QString &vaultName, const QString &path) const
    {
        ZORVault *v = LoginSession::vault(vaultName);
        ZORVault reread(nullptr, vaultName, v->GetPhysicalName(), m_session->serial);
        reread.setVaultType(ZOREncryptionTypes(v->GetVaultType()));
        reread.load();
        const ZORItem *at = &reread;
        for (const QString &name : path.split(QLatin1Char('/'))) {
            const auto *inside = dynamic_cast<const ZORItemContainer *>(at);
            at = inside ? inside->getItem(name) : nullptr;
        }
        return at ? at->GetPhysicalName() : QString();
    }

private slots:
    // Behind the login page Paste and Select All do nothing.
    void locked()
    {
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(s.w->isScreenLocked());
        auto *data = new QMimeData;
        data->setData(CopyFormat, ItemClipboard::encode(
                                      {{s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx", "Documents"}}));
        QGuiApplication::clipboard()->setMimeData(data);
        Ui_MainWindowClass *ui = s.ui();
        const bool deleteOn = ui->actionDeleteItem->isEnabled();
        const bool copyOn = ui->actionCopyItem->isEnabled();
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        s.w->on_actionPasteItem_triggered();
        ui->treeView->setFocus();
        s.w->on_actionSelectAll_triggered();
        QTest::qWait(100);
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(CopyFormat));
        QCOMPARE(ui->actionDeleteItem->isEnabled(), deleteOn);
        QCOMPARE(ui->actionCopyItem->isEnabled(), copyOn);
    }

    // One copied file into a folder without its name: no question, the
    // progress window as built, a byte-identical payload under a new name,
    // an empty clipboard and Paste off afterwards.
    void copyOne()
    {
        QVERIFY(session());
        ZORFile *a = addFile("Private/Docs", "a.txt", randomBytes(5000, 1));
        QVERIFY(a);
        show("Private/Docs");
        ui()->treeView->selectAll();
        w()->on_actionCopyItem_triggered();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(CopyFormat));

        show("Private/Other");
        QVERIFY(w()->canPasteItems());
        ProgressWatch watch(w());
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        ui()->actionPasteItem->trigger();
        QVERIFY(driver.seen().isEmpty());
        QVERIFY(!watch.states.isEmpty());
        const ProgressWatch::State &state = watch.states.last();
        QCOMPARE(state.label, QStringLiteral("Copying Item...Private/Docs/a.txt"));
        QCOMPARE(state.minimum, 0);
        QCOMPARE(state.maximum, 1);
        QCOMPARE(state.size, QSize(400, 100));
        QCOMPARE(state.modality, Qt::WindowModal);

        auto *copy = dynamic_cast<ZORFile *>(static_cast<const ZORItemContainer *>(container("Private/Other"))->getItem("a.txt"));
        QVERIFY(copy);
        QVERIFY(copy != a);
        QVERIFY(copy->GetFullPhysicalPath() != a->GetFullPhysicalPath());
        QCOMPARE(readAll(copy->GetFullPhysicalPath()), readAll(a->GetFullPhysicalPath()));
        QCOMPARE(plainOf(copy), randomBytes(5000, 1));
        QCOMPARE(savedNames("Private", "Other"), QStringList("a.txt"));
        QVERIFY(clipboardEmptied());
        QVERIFY(!ui()->actionPasteItem->isEnabled());
    }

    // Two listed files that both meet an item of the same name (case aside).
    void sameName_data()
    {
        QTest::addColumn<QStringList>("answers"); // "-" closes the box, "lock" locks while it shows
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("replaced");
        QTest::newRow("Yes replaces both") << QStringList{" Yes "} << 1 << QStringList{"report.txt", "notes.txt"};
        QTest::newRow("No asks again") << QStringList{" No ", " No "} << 2 << QStringList();
        QTest::newRow("Enter keeps both") << QStringList{"<enter>", "<enter>"} << 2 << QStringList();
        QTest::newRow("No, then Yes") << QStringList{" No ", " Yes "} << 2 << QStringList{"notes.txt"};
        QTest::newRow("closed box asks again") << QStringList{"-", "-"} << 2 << QStringList();
        // Last: the session stays locked.
        QTest::newRow("lock during the question") << QStringList{"lock"} << 1 << QStringList();
    }
    void sameName()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, questions);
        QFETCH(QStringList, replaced);
        QVERIFY(session());
        const QString from = QStringLiteral("Private/Docs/") + QTest::currentDataTag();
        const QString to = QStringLiteral("Private/Other/") + QTest::currentDataTag();
        container("Private/Docs")->addFolder(QTest::currentDataTag());
        container("Private/Other")->addFolder(QTest::currentDataTag());
        QVERIFY(addFile(from, "report.txt", "new report"));
        QVERIFY(addFile(from, "notes.txt", "new notes"));
        ZORFile *oldReport = addFile(to, "Report.txt", "old report");
        ZORFile *oldNotes = addFile(to, "Notes.txt", "old notes");
        QVERIFY(oldReport && oldNotes);
        w()->onFileSystemChanged(container("Private"));
        const QMap<QString, QString> oldPayloads = {{"report.txt", oldReport->GetFullPhysicalPath()},
                                                    {"notes.txt", oldNotes->GetFullPhysicalPath()}};
        putOnClipboard(false, {from + "/report.txt", from + "/notes.txt"});
        show(to);

        ModalDriver driver;

        driver.ignoreClass("QProgressDialog");
        for (const QString &answer : answers) {
            if (answer == "-")
                driver.expectClass("QMessageBox").reject();
            else if (answer == "lock")
                driver.expectClass("QMessageBox").run([&](QWidget *) { w()->on_actionLock_triggered(); });
            else if (answer == "<enter>")
                driver.expectClass("QMessageBox").pressEnter(" No ");
            else
                driver.expectClass("QMessageBox").click(answer);
        }
        w()->on_actionPasteItem_triggered();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList(QVector<QString>(questions, ReplaceQuestion).toList()));
        for (const char *name : {"report.txt", "notes.txt"})
            QCOMPARE(QFileInfo::exists(oldPayloads.value(name)), !replaced.contains(name));
        if (answers.first() == "lock") {
            // The vaults went only after the index was written.
            QVERIFY(w()->isScreenLocked());
            QVERIFY(!LoginSession::vault("Private")->isLoaded());
            QCOMPARE(savedNames("Private", QStringLiteral("Other/") + QTest::currentDataTag()),
                     QStringList({"Notes.txt", "Report.txt"}));
            return;
        }
        const ZORItemContainer *target = container(to);
        QCOMPARE(target->getItemCount(), 2);
        for (const char *name : {"report.txt", "notes.txt"}) {
            const QByteArray expected = (replaced.contains(name) ? "new " : "old ") + QByteArray(name).chopped(4);
            QCOMPARE(plainOf(target->getItem(name)), expected);
        }
    }

    // Cancel after the first of three: that one is in, and in the saved index.
    void cancelAfterFirst()
    {
        QVERIFY(session());
        container("Private/Docs")->addFolder("three");
        container("Private/Other")->addFolder("cancel");
        for (const char *name : {"1.txt", "2.txt", "3.txt"})
            QVERIFY(addFile("Private/Docs/three", name, name));
        putOnClipboard(false, {"Private/Docs/three/1.txt", "Private/Docs/three/2.txt", "Private/Docs/three/3.txt"});
        show("Private/Other/cancel");
        ProgressWatch watch(w());
        watch.onLabel = [](QProgressDialog *dialog, const QString &label) {
            if (label.endsWith("1.txt"))
                dialog->cancel();
        };
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        w()->on_actionPasteItem_triggered();
        QCOMPARE(childNames(container("Private/Other/cancel")), QStringList("1.txt"));
        QCOMPARE(savedNames("Private", "Other/cancel"), QStringList("1.txt"));
        QVERIFY(clipboardEmptied());
        QCOMPARE(ui()->treeView->model()->rowCount(), 1);
    }

    // A Cut list from two vaults into a third: items and payloads move, every
    // index is saved once, old payloads go; " No " keeps an item where it was.
    // When they go the saved indexes no longer name them and the record of
    // their folder does: a kill right then leaves them to the next sweep.
    void cutAcrossVaults()
    {
        QVERIFY(session());
        ZORFile *a = addFile("Private/Docs", "a.txt", "a");
        ZORFile *b = addFile("Second", "b.txt", "b");
        ZORFile *c = addFile("Second", "c.txt", "new c");
        QVERIFY(addFile("Third/In", "c.txt", "old c"));
        QVERIFY(a && b && c);
        const QString payloadA = a->GetFullPhysicalPath();
        const QString payloadB = b->GetFullPhysicalPath();
        const QString payloadC = c->GetFullPhysicalPath();
        putOnClipboard(true, {"Private/Docs/a.txt", "Second/b.txt", "Second/c.txt"});
        show("Third/In");

        // The window's label stays as it is; each item's label is translated.
        MapTranslator translator;
        translator.add("MainWindowClass", "Moving Item...", "Verschiebe ");
        translator.add("MainWindowClass", "Moving Items...", "<translated>");
        translator.add("MainWindowClass", "Cancel", "Abbrechen");
        QCoreApplication::installTranslator(&translator);
        ProgressWatch watch(w());
        QStringList recordedAtRemoval;
        PayloadOwners::setRemovalSeam([&](const QStringList &due) {
            for (const QString &path : due) {
                PayloadRecord::Entries entries;
                if (PayloadRecord::read(QFileInfo(path).path(), entries) == PayloadRecord::State::Read &&
                    PayloadRecord::listsByName(entries, QFileInfo(path).fileName()))
                    recordedAtRemoval << path;
            }
        });
        const auto unset = qScopeGuard([] { PayloadOwners::setRemovalSeam({}); });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click(" No ");
        w()->on_actionPasteItem_triggered();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(driver.texts(), QStringList(ReplaceQuestion));
        QStringList takenOut{payloadA, payloadB};
        takenOut.sort();
        recordedAtRemoval.sort();
        QCOMPARE(recordedAtRemoval, takenOut);
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(QFileInfo(payloadA).path())));

        QVERIFY(!watch.states.isEmpty());
        QCOMPARE(watch.states.first().label, QStringLiteral("Moving Items..."));
        QCOMPARE(watch.states.first().cancel, QStringLiteral("Cancel"));
        QStringList labels;
        for (const ProgressWatch::State &state : qAsConst(watch.states))
            labels.append(state.label);
        QVERIFY2(labels.contains("Verschiebe Private/Docs/a.txt"), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains("Verschiebe Second/b.txt"), qPrintable(labels.join('|')));

        QCOMPARE(childNames(container("Third/In")), QStringList({"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Third/In"))->getItem("a.txt")), QByteArray("a"));
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Third/In"))->getItem("b.txt")), QByteArray("b"));
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Third/In"))->getItem("c.txt")), QByteArray("old c"));
        QCOMPARE(childNames(container("Second")), QStringList("c.txt"));
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Second"))->getItem("c.txt")), QByteArray("new c"));
        QCOMPARE(savedNames("Third", "In"), QStringList({"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(savedNames("Second", ""), QStringList("c.txt"));
        QVERIFY(!savedNames("Private", "Docs").contains("a.txt"));
        QVERIFY(a->GetFullPhysicalPath() != payloadA);
        QVERIFY(!QFileInfo::exists(payloadA));
        QVERIFY(!QFileInfo::exists(payloadB));
        QVERIFY(QFileInfo::exists(payloadC));
        QVERIFY(clipboardEmptied());
    }

    // Thousands of items pasted from one vault into another, from the Edit
    // menu or with Ctrl+V, new or over their namesakes (" Yes " once): each
    // is whole in the target, and a replaced one's encrypted file is gone.
    // The vault pane is shown anew once, behind the progress window, which
    // stays until the target's index naming them is on the disk, and the
    // event loop turns between the items' steps and within every long step
    // (counted, not timed: the benchmark measures the gaps).
    void manyItems_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("namesakes");
        // "Second" lies in the drive's folder of vaults, as the source does;
        // "Third" on the computer: a move takes the encrypted files there.
        QTest::addColumn<QString>("into");
        QTest::addColumn<bool>("keys"); // Ctrl+V, else the Edit menu
        QTest::newRow("copied, new") << false << false << "Second" << false;
        QTest::newRow("copied over namesakes") << false << true << "Second" << true;
        QTest::newRow("cut, new") << true << false << "Third" << true;
        QTest::newRow("cut over namesakes") << true << true << "Third" << false;
    }
    void manyItems()
    {
        QFETCH(bool, cut);
        QFETCH(bool, namesakes);
        QFETCH(QString, into);
        QFETCH(bool, keys);
        const int count = 2000;
        QVERIFY(session());
        const Many m = many(into, count, namesakes);
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << m.from + QLatin1Char('/') + manyName(i);
        putOnClipboard(cut, paths);
        show(m.to);
        QApplication::setActiveWindow(w());

        ZORFileSystemModel *pane = ZORFileSystemModel::getInstance(w());
        const QString last = manyName(count - 1);
        // When the pane is shown anew, the target's index on the disk names the last item.
        const PaneRefreshes shownAgain(pane, w(), [&] {
            const ZORItemContainer *target = container(m.to);
            const ZORItem *item = target ? target->getItem(last) : nullptr;
            return item && savedPayload(into, m.folder + QLatin1Char('/') + last) == item->GetPhysicalName();
        });
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        if (namesakes)
            driver.expectClass("QMessageBox").click(" Yes ");
        const WorkTurns turns;
        if (keys)
            QTest::keyClick(ui()->treeView, Qt::Key_V, Qt::ControlModifier);
        else
            QVERIFY(fromEditMenu(ui()->actionPasteItem));

        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), namesakes ? QStringList(ReplaceQuestion) : QStringList());
        const QString why = shownAgain.whyNot(w());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        qInfo("%s", qPrintable(turns.summary()));
        const QString unanswered = turns.whyNot(count);
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));

        const ZORItemContainer *target = container(m.to);
        QCOMPARE(target->getItemCount(), count);
        QCOMPARE(pane->rowCount(), count);
        for (int i = 0; i < count; ++i) {
            const ZORItem *item = target->getItem(manyName(i));
            QVERIFY(item);
            QCOMPARE(readAll(item->GetFullPhysicalPath()), m.contents.at(i));
        }
        for (const QString &payload : qAsConst(m.oldPayloads))
            QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        QCOMPARE(savedNames(into, m.folder).size(), count);
        if (cut) {
            QCOMPARE(container(m.from)->getItemCount(), 0);
            QCOMPARE(savedNames("Private", m.folder), QStringList());
            for (const QString &payload : qAsConst(m.sourcePayloads))
                QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        }
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
        QVERIFY(clipboardEmptied());
    }

    // Payloads go over as they are: a file of an AES-256 vault is not pasted
    // into a ZOR512 vault, nor one of another drive.
    void otherKindOrDrive()
    {
        QVERIFY(session());
        QVERIFY(addFile("Private/Docs", "k.txt", "kind"));
        show("Zor");
        for (bool cut : {false, true}) {
            putOnClipboard(cut, {"Private/Docs/k.txt"});
            MainWindow::vaultType = 3;
            MainWindowTestAccess::setClipboardVaultType(w(), 3);
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            w()->on_actionPasteItem_triggered();
            QVERIFY(driver.seen().isEmpty());
            QCOMPARE(childNames(container("Zor")), QStringList());
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("k.txt")),
                     QByteArray("kind"));
        }
        // A vault of the same kind on another drive.
        ZORVault *elsewhere = root()->addVault(QStringLiteral("Elsewhere"), m_dir.filePath("elsewhere"), "OTHER0001");
        elsewhere->setVaultType(ZOREncryptionAES256);
        elsewhere->setLoaded(true);
        show("Elsewhere");
        putOnClipboard(true, {"Private/Docs/k.txt"});
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        w()->on_actionPasteItem_triggered();
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(elsewhere->getItemCount(), 0);
        QVERIFY(static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("k.txt"));
    }

    // Listed paths that name nothing (an item gone from its vault, a vault
    // gone from the list), and an item freed by the replace of an earlier
    // one: named, the others go on, and none stays on the clipboard.
    void goneItems()
    {
        QVERIFY(session());
        container("Private/Docs")->addFolder("Sub");
        container("Private/Other")->addFolder("Sub");
        QVERIFY(addFile("Private/Docs/Sub", "x.txt", "x"));
        QVERIFY(addFile("Private/Other/Sub", "y.txt", "y"));
        QVERIFY(addFile("Private/Docs", "z.txt", "z"));
        putOnClipboard(true, {"Private/Docs/renamed.txt", "Private/Docs/Sub", "Private/Other/Sub/y.txt",
                              "Nowhere/at/all", "Private/Docs/z.txt"});
        show("Private/Other");
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        w()->on_actionPasteItem_triggered();
        QCOMPARE(driver.texts(), QStringList({ReplaceQuestion, "These items could not be pasted into [Private/Other]:\n"
                                                               "Private/Docs/renamed.txt: It is no longer in its vault.\n"
                                                               "Private/Other/Sub/y.txt: It is no longer in its vault.\n"
                                                               "Nowhere/at/all: Its vault is no longer in the list of vaults."}));
        QVERIFY(clipboardEmptied());
        QCOMPARE(childNames(container("Private/Other")), QStringList({"Sub", "z.txt"}));
        QCOMPARE(childNames(container("Private/Other/Sub")), QStringList("x.txt"));
        QVERIFY(!static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("Sub"));
        QCOMPARE(savedNames("Private", "Other/Sub"), QStringList("x.txt"));
    }

    // A move between two vaults of one folder keeps the payload's name and
    // saves the target's index, then the source's. A kill between the saves
    // leaves both indexes naming the payload: after the next login the item
    // shows in both, both read, and neither a delete nor a replace takes the
    // payload from the other while its index names it, be that vault loaded
    // or not. A source save that fails leaves the source owing it, without
    // the item, and its owed save drops it from the source's index.
    void moveOneFolder_data()
    {
        QTest::addColumn<bool>("failedSave"); // else killed between the saves
        QTest::addColumn<QString>("then");
        QTest::newRow("killed, source deleted first") << false << "delete source";
        QTest::newRow("killed, target deleted first") << false << "delete target";
        QTest::newRow("killed, target not loaded") << false << "delete source, target unloaded";
        QTest::newRow("killed, source replaced") << false << "replace source";
        // The source's save refused after the target's: it owes that save,
        // which the lock pays, and the item is in the target alone.
        QTest::newRow("failed source save") << true << "delete target";
        // Last: the session goes on without the vault.
        QTest::newRow("killed, target vault deleted") << false << "delete target vault";
    }
    void moveOneFolder()
    {
        QFETCH(bool, failedSave);
        QFETCH(QString, then);
        QVERIFY(session());
        const QString name = QStringLiteral("shared%1.txt").arg(m_written);
        const QByteArray bytes = randomBytes(3000, quint32(m_written));
        ZORFile *file = addFile("Private/Docs", name, bytes);
        QVERIFY(file);
        w()->onFileSystemChanged(container("Private/Docs"));
        const QString payload = file->GetFullPhysicalPath();
        const QString sourceIndex = LoginSession::vault("Private")->getVaultIdxFileName();
        const QByteArray sourceBefore = readAll(sourceIndex);
        // A folder where the save puts the index it replaces: the save fails.
        const QString blocker = sourceIndex + QStringLiteral(".bak");
        if (failedSave) {
            QFile::remove(blocker);
            QVERIFY(QDir().mkpath(blocker + QStringLiteral("/in")));
        }

        select("Private/Docs", {name});
        const QStringList shown = moveTo("Second", failedSave ? QStringList{"OK"} : QStringList());
        QCOMPARE(shown.size(), failedSave ? 1 : 0);
        QCOMPARE(savedNames("Second", "").contains(name), true);
        if (failedSave)
            QVERIFY(QDir(blocker).removeRecursively());
        else
            writeFixture(sourceIndex, sourceBefore); // the source's save never came
        QCOMPARE(savedNames("Private", "Docs").contains(name), true);
        // Owed, not read again: it does not show the item the target holds.
        QCOMPARE(LoginSession::vault("Private")->owesSave(), failedSave);
        QCOMPARE(root()->findItemByPath(QStringLiteral("Private/Docs/") + name) == nullptr, true);

        // The next login.
        w()->on_actionLock_triggered();
        QVERIFY(w()->isScreenLocked());
        m_session->login(m_session->options.password);
        QVERIFY(!w()->isScreenLocked());
        const QString sourcePath = QStringLiteral("Private/Docs/") + name;
        const QString targetPath = QStringLiteral("Second/") + name;
        if (failedSave) {
            QVERIFY(!root()->findItemByPath(sourcePath));
            QVERIFY(!savedNames("Private", "Docs").contains(name));
            const auto *item = dynamic_cast<const ZORFile *>(root()->findItemByPath(targetPath));
            QVERIFY(item);
            QCOMPARE(item->GetFullPhysicalPath(), payload);
            QCOMPARE(plainOf(item), bytes);
            select("Second", {name});
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            ui()->actionDeleteItem->trigger();
            QVERIFY(!QFileInfo::exists(payload));
            return;
        }
        for (const QString &path : {sourcePath, targetPath}) {
            const auto *item = dynamic_cast<const ZORFile *>(root()->findItemByPath(path));
            QVERIFY2(item, qPrintable(path));
            QCOMPARE(item->GetFullPhysicalPath(), payload);
            QCOMPARE(plainOf(item), bytes);
        }

        const auto deleteFromMenu = [this](const QString &path) {
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            select(path.left(slash), {path.mid(slash + 1)});
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            ui()->actionDeleteItem->trigger();
            QCOMPARE(driver.texts(), QStringList("Do you really want to delete the selected item(s)?"));
            QVERIFY(!root()->findItemByPath(path));
        };
        if (then == QLatin1String("replace source")) {
            QVERIFY(addFile("Private/Docs", name, "replaced"));
            w()->onFileSystemChanged(container("Private/Docs"));
            QCOMPARE(plainOf(root()->findItemByPath(sourcePath)), QByteArray("replaced"));
            QVERIFY(QFileInfo::exists(payload));
            QCOMPARE(plainOf(root()->findItemByPath(targetPath)), bytes);
            return;
        }
        if (then == QLatin1String("delete target vault")) {
            select("", {"Second"});
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            driver.expectClass("QMessageBox").click(" Yes ");
            ui()->actionDeleteItem->trigger();
            QCOMPARE(driver.texts().size(), 2);
            QVERIFY(!root()->getItem("Second"));
            QVERIFY(QFileInfo::exists(payload));
            QCOMPARE(plainOf(root()->findItemByPath(sourcePath)), bytes);
            return;
        }
        const bool sourceFirst = then.startsWith(QLatin1String("delete source"));
        const bool unloaded = then.endsWith(QLatin1String("unloaded"));
        const QString first = sourceFirst ? sourcePath : targetPath;
        const QString second = sourceFirst ? targetPath : sourcePath;
        if (unloaded)
            LoginSession::vault("Second")->unload();
        deleteFromMenu(first);
        QVERIFY(QFileInfo::exists(payload));
        if (unloaded)
            LoginSession::vault("Second")->load();
        QCOMPARE(plainOf(root()->findItemByPath(second)), bytes);
        deleteFromMenu(second);
        QVERIFY(!QFileInfo::exists(payload));
    }

    // Move to Folder: nothing into itself or its own place, a refusal for a
    // target that cannot take the item, the replace question; the clipboard
    // is left alone.
    void moveToFolder()
    {
        QVERIFY(session());
        ZORFolder *folder = container("Private/Docs")->addFolder("Folder");
        folder->addFolder("Sub");
        QVERIFY(addFile("Private", "a.txt", "a"));
        for (const char *name : {"m1.txt", "m2.txt", "m3.txt", "m4.txt"}) {
            QVERIFY(addFile("Private/Docs", name, QByteArray("new ") + name));
            QVERIFY(addFile("Private/Other", QString(name).toUpper(), QByteArray("old ") + name));
        }
        ZORCloudVault *cloud = root()->addCloudVault("Remote", m_dir.filePath("remote"), m_session->serial);
        cloud->setLoaded(true);
        cloud->addCloudFolder("Inbox");
        w()->resetDirView();
        QGuiApplication::clipboard()->setText("kept");

        select("Private/Docs", {"Folder"});
        QCOMPARE(moveTo("Private/Docs/Folder/Sub", {"OK"}),
                 QStringList("These items could not be moved to [Private/Docs/Folder/Sub]:\nPrivate/Docs/Folder: "
                             "A folder cannot go into itself or into a folder inside it."));
        QCOMPARE(moveTo("Private/Docs"), QStringList());
        QVERIFY(container("Private/Docs/Folder/Sub"));

        select("Private", {"a.txt"});
        QCOMPARE(moveTo("Remote/Inbox", {"OK"}), QStringList("Can not move 'Private/a.txt' to 'Remote/Inbox'!"));
        QVERIFY(static_cast<const ZORItemContainer *>(container("Private"))->getItem("a.txt"));

        // " No " at the first clash asks again at the second.
        select("Private/Docs", {"m1.txt", "m2.txt"});
        QCOMPARE(moveTo("Private/Other", {" No ", " Yes "}), QStringList({ReplaceQuestion, ReplaceQuestion}));
        QCOMPARE(childNames(container("Private/Docs")), QStringList({"Folder", "m1.txt", "m3.txt", "m4.txt"}));
        const auto *other = static_cast<const ZORItemContainer *>(container("Private/Other"));
        QCOMPARE(plainOf(other->getItem("m1.txt")), QByteArray("old m1.txt"));
        QCOMPARE(plainOf(other->getItem("m2.txt")), QByteArray("new m2.txt"));
        // " Yes " at the first replaces both.
        select("Private/Docs", {"m3.txt", "m4.txt"});
        QCOMPARE(moveTo("Private/Other", {" Yes "}), QStringList(ReplaceQuestion));
        QCOMPARE(plainOf(other->getItem("m3.txt")), QByteArray("new m3.txt"));
        QCOMPARE(plainOf(other->getItem("m4.txt")), QByteArray("new m4.txt"));
        QCOMPARE(childNames(container("Private/Docs")), QStringList({"Folder", "m1.txt"}));
        QCOMPARE(savedNames("Private", "Other"), QStringList({"M1.TXT", "m2.txt", "m3.txt", "m4.txt"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

        // Another cipher kind: the same refusal, with why; nothing changes.
        select("Private", {"a.txt"});
        QCOMPARE(moveTo("Zor", {"OK"}), QStringList("Can not move 'Private/a.txt' to 'Zor'!\n"
                                                    "Its vault is encrypted with another cipher than this one."));
        QCOMPARE(childNames(container("Zor")), QStringList());
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Private"))->getItem("a.txt")), QByteArray("a"));
    }

    // Move to Folder of thousands of items, from the Edit menu, into a folder
    // of another vault (in the drive's folder of vaults, or on the computer)
    // or of their own, new or over their namesakes (" Yes " once): as a
    // paste of them, the vault pane is shown anew once, behind the progress
    // window, which stays until the target's index naming them is on the
    // disk; each item is whole, a replaced one's encrypted file is gone, and
    // the event loop turns between the items' steps and within every long step.
    void moveMany_data()
    {
        QTest::addColumn<QString>("into");
        QTest::addColumn<bool>("namesakes");
        QTest::newRow("another vault, new") << "Second" << false;
        QTest::newRow("a vault on the computer, over namesakes") << "Third" << true;
        QTest::newRow("its own vault, over namesakes") << "Private" << true;
    }
    void moveMany()
    {
        QFETCH(QString, into);
        QFETCH(bool, namesakes);
        const int count = 2000;
        QVERIFY(session());
        // Into a folder of another name: one of "Private" lies in its own vault.
        const Many m = many(into, count, namesakes, false);
        show(m.from);
        ui()->treeView->selectAll();
        QCOMPARE(w()->getSelectedItems().size(), count);

        ZORFileSystemModel *pane = ZORFileSystemModel::getInstance(w());
        const QString last = manyName(count - 1);
        // When the pane is shown anew, the target's index on the disk names the last item.
        const PaneRefreshes shownAgain(pane, w(), [&] {
            const ZORItemContainer *target = container(m.to);
            const ZORItem *item = target ? target->getItem(last) : nullptr;
            const QString saved = savedPayload(into, m.to.section('/', 1) + QLatin1Char('/') + last);
            return item && saved == item->GetPhysicalName();
        });
        const WorkTurns turns;
        const QStringList told = moveTo(container(m.to), namesakes ? QStringList(" Yes ") : QStringList(), true);

        QCOMPARE(told, namesakes ? QStringList(ReplaceQuestion) : QStringList());
        const QString why = shownAgain.whyNot(w());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        qInfo("%s", qPrintable(turns.summary()));
        const QString unanswered = turns.whyNot(count);
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));

        const ZORItemContainer *target = container(m.to);
        QCOMPARE(target->getItemCount(), count);
        QCOMPARE(container(m.from)->getItemCount(), 0);
        QCOMPARE(pane->rowCount(), 0);
        for (int i = 0; i < count; ++i) {
            const ZORItem *item = target->getItem(manyName(i));
            QVERIFY(item);
            QCOMPARE(readAll(item->GetFullPhysicalPath()), m.contents.at(i));
        }
        for (const QString &payload : qAsConst(m.oldPayloads))
            QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        // Taken into the folder of a vault on the computer: the drive's copies go.
        if (into == QLatin1String("Third"))
            for (const QString &payload : qAsConst(m.sourcePayloads))
                QVERIFY2(!QFileInfo::exists(payload), qPrintable(payload));
        QCOMPARE(savedNames(into, m.to.section('/', 1)).size(), count);
        QCOMPARE(savedNames("Private", m.folder), QStringList());
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
    }

    // Move to Folder between vaults of one name, beside one literally named
    // "Work [2]" and one differing in case: the target is the vault chosen,
    // and the same folder path in a namesake is not the item's own place.
    void moveToNamesakes()
    {
        QVERIFY(session());
        const QString serial = m_session->serial;
        ZORVault *first = Namesakes::add("Work", m_dir.filePath("work1"), serial);
        ZORVault *second = Namesakes::add("Work", m_dir.filePath("work2"), serial);
        ZORVault *literal = Namesakes::add("Work [2]", m_dir.filePath("work3"), serial);
        ZORVault *lower = Namesakes::add("work", m_dir.filePath("work4"), serial);
        QStringList shown;
        for (const ZORVault *v : {first, second, literal, lower})
            shown << v->GetDisplayName();
        QCOMPARE(shown, QStringList({"Work [1]", "Work [3]", "Work [2]", "work [4]"}));
        second->addFolder("Plans")->addFolder("Second's");
        literal->addFolder("Plans")->addFolder("Literal's");
        for (ZORVault *v : {second, literal})
            v->save();
        w()->resetDirView();
        // The names the vault's index on the drive lists at its top.
        const auto saved = [serial](const ZORVault *v) {
            ZORVault reread(nullptr, v->GetName(), v->GetPhysicalName(), serial);
            reread.setVaultType(ZOREncryptionAES256);
            reread.load();
            return childNames(&reread);
        };
        const auto inside = [](const ZORVault *v) {
            const auto *top = static_cast<const ZORItemContainer *>(v);
            const auto *plans = dynamic_cast<const ZORItemContainer *>(top->getItem("Plans"));
            return childNames(plans);
        };

        // The second "Work"'s folder into the first, from the Edit menu.
        select(second->GetDisplayName(), {"Plans"});
        QCOMPARE(moveTo(first, {}, true), QStringList());
        QCOMPARE(inside(first), QStringList{"Second's"});
        QCOMPARE(childNames(second), QStringList());
        QCOMPARE(inside(literal), QStringList{"Literal's"});
        QCOMPARE(saved(first), QStringList{"Plans"});
        QCOMPARE(saved(second), QStringList());
        QCOMPARE(saved(literal), QStringList{"Plans"});

        // On into "work", which differs in case only.
        select(first->GetDisplayName(), {"Plans"});
        QCOMPARE(moveTo(lower, {}, true), QStringList());
        QCOMPARE(inside(lower), QStringList{"Second's"});
        QCOMPARE(childNames(first), QStringList());
        QCOMPARE(saved(lower), QStringList{"Plans"});
        QCOMPARE(saved(first), QStringList());

        // Into the vault that holds it: its own place, nothing happens.
        select(lower->GetDisplayName(), {"Plans"});
        QCOMPARE(moveTo(lower, {}, true), QStringList());
        QCOMPARE(inside(lower), QStringList{"Second's"});
        QCOMPARE(inside(literal), QStringList{"Literal's"});
    }

    // Two vaults of one name, each its own index: an item cut from the one
    // and pasted into the other, whose save the drive refuses, goes back
    // into the one it left and neither index changes; pasted again once the
    // drive takes saves, it is in the other alone.
    void moveBetweenNamesakes()
    {
        QVERIFY(session());
        ZORFile *file = addFile("Second", "twin.txt", "twin");
        QVERIFY(file);
        ZORVault *first = LoginSession::vault("Second");
        w()->onFileSystemChanged(first);
        ZORVault *twin = Namesakes::add(QStringLiteral("Second"), m_dir.filePath("twin"), m_session->serial);
        w()->onFileSystemChanged(QList<ZORItemContainer *>{twin, root()});
        const auto saved = [this](const ZORVault *v) {
            ZORVault read(nullptr, v->GetName(), v->GetPhysicalName(), m_session->serial);
            read.setVaultType(ZOREncryptionTypes(v->GetVaultType()));
            read.load();
            return childNames(&read);
        };
        const QStringList firstSaved = saved(first);
        QVERIFY(firstSaved.contains("twin.txt"));
        auto *data = new QMimeData;
        data->setData(CutFormat, ItemClipboard::encode({ItemClipboard::entryOf(file)}));
        QGuiApplication::clipboard()->setMimeData(data);
        MainWindowTestAccess::setClipboardVaultType(w(), 2);
        MainWindow::vaultType = 2;
        const auto showTwin = [this, twin] {
            w()->updateView(twin);
            ui()->zorViewStackedWidget->setCurrentIndex(0);
            ui()->treeView->selectionModel()->clearSelection();
            ui()->treeView->setFocus();
        };
        const QString twinIndex = twin->getVaultIdxFileName();
        DriveFile::setWriteSeam([twinIndex](const QString &path) { return path == twinIndex ? ENOSPC : 0; });
        {
            showTwin();
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(fromEditMenu(ui()->actionPasteItem));
            DriveFile::setWriteSeam(nullptr);
            QCOMPARE(driver.pending(), 0);
            QVERIFY2(driver.texts().value(0).startsWith("The items stayed where they were: the vault \"Second"),
                     qPrintable(driver.texts().value(0)));
        }
        QCOMPARE(file->GetParent(), static_cast<ZORItem *>(first));
        QCOMPARE(twin->getItemCount(), 0);
        QCOMPARE(saved(first), firstSaved);
        QCOMPARE(saved(twin), QStringList());
        QVERIFY(!first->owesSave() && !twin->owesSave());

        showTwin();
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        QVERIFY(fromEditMenu(ui()->actionPasteItem));
        QVERIFY(driver.seen().isEmpty());
        QCOMPARE(file->GetParent(), static_cast<ZORItem *>(twin));
        QCOMPARE(plainOf(file), QByteArray("twin"));
        QVERIFY(!saved(first).contains("twin.txt"));
        QCOMPARE(saved(twin), QStringList("twin.txt"));
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
    }

    // Move to Folder offers the folders as they are now: one made and renamed
    // by the commands, and one the folder tree was never told of.
    void moveToNewFolder()
    {
        QVERIFY(session());
        QVERIFY(addFile("Private", "a.txt", "a"));
        MainWindowTestAccess::setActiveModel(w(), ZORFileSystemModel::getInstance(w()));
        const auto answer = [](const QString &text) {
            return [text](QWidget *window) {
                auto *prompt = qobject_cast<QInputDialog *>(window);
                QVERIFY(prompt);
                prompt->setTextValue(text);
                prompt->accept();
            };
        };
        show("Private/Docs");
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(answer("Made"));
            ui()->actionNew_Folder->trigger();
        }
        select("Private/Docs", {"Made"});
        ui()->treeView->selectionModel()->setCurrentIndex(ui()->treeView->selectionModel()->selectedRows().value(0),
                                                          QItemSelectionModel::NoUpdate);
        {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(answer("Renamed"));
            w()->on_actionRenameItem_triggered();
        }
        container("Private/Docs")->addFolder("Quiet");

        select("Private", {"a.txt"});
        QCOMPARE(moveTo("Private/Docs/Renamed"), QStringList());
        QCOMPARE(childNames(container("Private/Docs/Renamed")), QStringList("a.txt"));
        QCOMPARE(savedNames("Private", "Docs/Renamed"), QStringList("a.txt"));
        select("Private/Docs/Renamed", {"a.txt"});
        QCOMPARE(moveTo("Private/Docs/Quiet"), QStringList());
        QCOMPARE(childNames(container("Private/Docs/Quiet")), QStringList("a.txt"));
    }

    // A lock while the folder dialog is open rejects it; nothing moves.
    void moveLocked()
    {
        QVERIFY(session());
        QVERIFY(addFile("Private/Docs", "stay.txt", "stay"));
        LoginSession::vault("Private")->save();
        select("Private/Docs", {"stay.txt"});
        // The lock comes while the dialog waits, a row already chosen.
        bool lockedDuring = false;
        QTimer hook;
        connect(&hook, &QTimer::timeout, this, [&] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->inherits("ZORBrowseFolderDialog") && window->isVisible() && !lockedDuring) {
                    lockedDuring = true;
                    chooseRowOnly(window, root()->findItemByPath("Private/Other"));
                    w()->on_actionLock_triggered();
                }
        });
        hook.start(0);
        w()->on_actionMoveItem_triggered();
        hook.stop();
        QVERIFY(lockedDuring);
        QVERIFY(w()->isScreenLocked());
        m_session->login(m_session->options.password);
        QVERIFY(!w()->isScreenLocked());
        for (const char *name : {"Private"})
            if (ZORVault *v = LoginSession::vault(name); v && !v->isLoaded())
                v->load();
        QVERIFY(static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("stay.txt"));
        QVERIFY(!static_cast<const ZORItemContainer *>(container("Private/Other"))->getItem("stay.txt"));
    }

    // Paste and Move to Folder on a drive with less room than they need:
    // what the disk refused is named with why, the rest is whole, nothing
    // half-copied stays named or unnamed, and the clipboard keeps what was
    // not pasted, to be pasted once there is room. A lock in the middle:
    // nothing of the vaults goes back on the clipboard, and the word waits
    // for the next login.
    void fullDrive_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("folder") << "paste folder";
        QTest::newRow("files") << "paste files";
        QTest::newRow("cut") << "paste cut";
        QTest::newRow("move") << "move";
        QTest::newRow("lock") << "paste, lock";
    }
    void fullDrive()
    {
        QFETCH(QString, command);
        m_session = std::make_unique<LoginSession>();
        SmallDisk disk(m_session->drives.mountPath(QStringLiteral("LOGIN0001")), 8 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([this] { m_session.reset(); });
        QVERIFY(session());
        container("Private/Docs")->addFolder("Big");
        const QByteArray one = randomBytes(300 * 1024, 1);
        const QByteArray two = randomBytes(300 * 1024, 2);
        const QByteArray big = randomBytes(1 << 20, 3);
        QVERIFY(addFile("Private/Docs/Big", "1.bin", one));
        QVERIFY(addFile("Private/Docs/Big", "2.bin", two));
        QVERIFY(addFile("Private/Docs", "big.bin", big));
        QVERIFY(addFile("Private/Docs", "small.txt", "small"));
        QVERIFY(addFile("Private/Docs", "small2.txt", "small2"));
        // A vault of its own folder on the same drive: a move to it copies payloads.
        ZORVault *far = root()->addVault(QStringLiteral("Far"), m_session->mount + "/far", m_session->serial);
        far->setVaultType(ZOREncryptionAES256);
        QVERIFY(QDir().mkpath(QFileInfo(far->getVaultIdxFileName()).path()));
        far->save();
        w()->onFileSystemChanged(LoginSession::vault("Private"));
        w()->resetDirView();
        // Room for the small files and the indexes, not for 600 KiB.
        QVERIFY(leaveRoom(disk, 256 * 1024));
        const QStringList payloads = payloadsOnDrive();
        QCOMPARE(payloads, payloadsNamed());

        const QString refused = QStringLiteral("\nPrivate/Docs/%1: The drive is full.");
        if (command == "move") {
            select("Private/Docs", {"big.bin", "small.txt"});
            QCOMPARE(moveTo(far, {"OK"}, true),
                     QStringList("These items could not be moved to [Far]:" + refused.arg("big.bin")));
            QCOMPARE(childNames(far), QStringList("small.txt"));
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(far)->getItem("small.txt")), QByteArray("small"));
            QCOMPARE(savedNames("Far", ""), QStringList("small.txt"));
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("big.bin")), big);
            QVERIFY(savedNames("Private", "Docs").contains("big.bin"));
            QCOMPARE(payloadsOnDrive(), payloadsNamed());
            return;
        }

        const bool cut = command == "paste cut";
        select("Private/Docs", command == "paste folder" ? QStringList{"Big"} : QStringList{"big.bin", "small.txt", "small2.txt"});
        QVERIFY(fromEditMenu(cut ? ui()->actionCutItem : ui()->actionCopyItem));
        const QString target = cut ? QStringLiteral("Far") : QStringLiteral("Private/Other");
        show(target);
        ProgressWatch watch(w());
        if (command == "paste, lock")
            watch.onLabel = [this](QProgressDialog *, const QString &label) {
                if (label.endsWith("small.txt") && !w()->isScreenLocked())
                    w()->on_actionLock_triggered();
            };
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        if (command != "paste, lock")
            driver.expectClass("QMessageBox").click("OK");
        QVERIFY(fromEditMenu(ui()->actionPasteItem));
        QCOMPARE(driver.pending(), 0);
        const QString what = command == "paste folder" ? QStringLiteral("Big") : QStringLiteral("big.bin");
        const QString told = "These items could not be pasted into [" + target + "]:" + refused.arg(what);

        if (command == "paste, lock") {
            QVERIFY(w()->isScreenLocked());
            QVERIFY(driver.seen().isEmpty());
            // Nothing of the vaults on the clipboard behind the lock.
            const QMimeData *data = QGuiApplication::clipboard()->mimeData();
            QVERIFY(!data->hasFormat(CopyFormat) && !data->hasFormat(CutFormat));
            // The step it was in ended; the index names what is whole.
            QCOMPARE(savedNames("Private", "Other"), QStringList("small.txt"));
            driver.expectClass("QMessageBox").click("OK");
            driver.expectClass("QMessageBox").click("OK");
            m_session->login(m_session->options.password);
            QVERIFY(!w()->isScreenLocked());
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().value(1), told);
            for (const char *name : {"Private", "Far"})
                if (ZORVault *v = LoginSession::vault(name); v && !v->isLoaded())
                    v->load();
            QCOMPARE(payloadsOnDrive(), payloadsNamed());
            return;
        }
        QCOMPARE(driver.texts(), QStringList(told));
        QCOMPARE(clipboardList(cut), QStringList("Private/Docs/" + what));
        QVERIFY(ui()->actionPasteItem->isEnabled());
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
        if (command == "paste files") {
            QCOMPARE(childNames(container(target)), QStringList({"small.txt", "small2.txt"}));
            QCOMPARE(savedNames("Private", "Other"), QStringList({"small.txt", "small2.txt"}));
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target))->getItem("small2.txt")),
                     QByteArray("small2"));
            return;
        }
        if (cut) {
            QCOMPARE(childNames(container(target)), QStringList({"small.txt", "small2.txt"}));
            QCOMPARE(savedNames("Far", ""), QStringList({"small.txt", "small2.txt"}));
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("big.bin")), big);
            QVERIFY(savedNames("Private", "Docs").contains("big.bin"));
        } else {
            QCOMPARE(childNames(container(target)), QStringList());
            QCOMPARE(savedNames("Private", "Other"), QStringList());
            QCOMPARE(payloadsOnDrive(), payloads);
        }

        // Room made: the list kept is pasted whole, and then it is gone.
        QVERIFY(QFile::remove(m_session->mount + QStringLiteral("/.ballast")));
        show(target);
        ModalDriver again;
        again.ignoreClass("QProgressDialog");
        QVERIFY(fromEditMenu(ui()->actionPasteItem));
        QVERIFY(again.seen().isEmpty());
        QVERIFY(clipboardEmptied());
        if (cut) {
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target))->getItem("big.bin")), big);
            QVERIFY(!static_cast<const ZORItemContainer *>(container("Private/Docs"))->getItem("big.bin"));
        } else {
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target + "/Big"))->getItem("1.bin")), one);
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target + "/Big"))->getItem("2.bin")), two);
            QCOMPARE(savedNames("Private", "Other/Big"), QStringList({"1.bin", "2.bin"}));
        }
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
    }

    // A paste the disk refuses whole (full to its last byte, or
    // write-protected) changes no vault: the target's index is not written
    // again, its ".bak" stays, and the one box names what was not pasted.
    void refusedWhole_data()
    {
        QTest::addColumn<bool>("full"); // else write-protected
        QTest::newRow("full") << true;
        QTest::newRow("writeProtected") << false;
    }
    void refusedWhole()
    {
        QFETCH(bool, full);
        m_session = std::make_unique<LoginSession>();
        SmallDisk disk(m_session->drives.mountPath(QStringLiteral("LOGIN0001")), 8 << 20);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const auto closeFirst = qScopeGuard([this] { m_session.reset(); });
        QVERIFY(session());
        container("Private/Docs")->addFolder("Whole");
        QVERIFY(addFile("Private/Docs/Whole", "1.bin", randomBytes(64 * 1024, 1)));
        ZORVault *target = LoginSession::vault("Private");
        w()->onFileSystemChanged(target);
        const QString idx = target->getVaultIdxFileName();
        const QByteArray index = readAll(idx);
        const QByteArray bak = readAll(idx + ".bak");
        QVERIFY(!bak.isEmpty());
        select("Private/Docs", {"Whole"});
        QVERIFY(fromEditMenu(ui()->actionCopyItem));
        show("Private/Other");
        if (full)
            QVERIFY(disk.fill());
        else
            m_session->stick()->setReadOnly(true);

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(fromEditMenu(ui()->actionPasteItem));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts(),
                 QStringList("These items could not be pasted into [Private/Other]:\nPrivate/Docs/Whole: " +
                             QString(full ? "The drive is full." : "The drive is write-protected.")));
        QCOMPARE(readAll(idx), index);
        QCOMPARE(readAll(idx + ".bak"), bak);
        QCOMPARE(clipboardList(false), QStringList("Private/Docs/Whole"));
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
    }

    // An item whose encrypted file does not open or read stays out of a
    // paste (from the Edit menu or the target's context menu) or a Move to
    // Folder, named with why, and stays on the clipboard; the other item
    // goes. The causes: a worn drive's read error part-way, access refused
    // or an I/O error at the open (a drive formatted on another computer;
    // tests run as root, where modes protect nothing, so a seam refuses
    // it), a folder or a dangling link in the file's place, the file gone
    // since the copy. Inside a folder, the folder stays out and the box
    // names the file that did not read.
    void unreadablePayload_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("via"); // "menu", "context" (a paste) or "move"
        QTest::newRow("copy") << "Private/Other" << false << "read" << "menu";
        QTest::newRow("cut") << "Third" << false << "read" << "menu";
        QTest::newRow("folder") << "Private/Other" << true << "read" << "menu";
        QTest::newRow("move") << "Third" << false << "read" << "move";
        QTest::newRow("copyRefusedAtOpen") << "Private/Other" << false << "refused" << "context";
        QTest::newRow("cutIOErrorAtOpen") << "Third" << false << "ioAtOpen" << "context";
        QTest::newRow("moveRefusedAtOpen") << "Third" << false << "refused" << "move";
        QTest::newRow("folderRefusedAtOpen") << "Private/Other" << true << "refused" << "menu";
        // The file's modes refuse the user (a drive formatted on another
        // machine): run as a user whom modes hold, as CTest does.
        QTest::newRow("copyModeRefused") << "Private/Other" << false << "mode" << "context";
        QTest::newRow("cutModeRefused") << "Third" << false << "mode" << "menu";
        QTest::newRow("copyFolderInPlace") << "Private/Other" << false << "folder" << "menu";
        QTest::newRow("cutDanglingLink") << "Third" << false << "link" << "menu";
        QTest::newRow("copyGone") << "Private/Other" << false << "gone" << "context";
        QTest::newRow("cutGoneInFolder") << "Third" << true << "gone" << "menu";
        // The item itself gone from its vault since the copy: named, and off
        // the clipboard, as no later paste finds it.
        QTest::newRow("copyDeletedSinceCopy") << "Private/Other" << false << "deleted" << "menu";
        QTest::newRow("cutFolderDeletedSinceCut") << "Third" << true << "deleted" << "context";
        // Of a vault of another cipher or drive beside one of the target's:
        // the one goes, the other is named and stays on the clipboard.
        QTest::newRow("copyOtherCipher") << "Private/Other" << false << "otherKind" << "menu";
        QTest::newRow("cutOtherDrive") << "Third" << false << "otherDrive" << "menu";
    }
    void unreadablePayload()
    {
        QFETCH(QString, target);
        QFETCH(bool, inFolder);
        QFETCH(QString, cause);
        QFETCH(QString, via);
        if (cause == "mode" && ::geteuid() == 0)
            QSKIP(qEnvironmentVariableIsSet("TW_NO_OTHER_USER")
                      ? "no other user can reach this build"
                      : "file modes do not hold root: needs another user (its own CTest entry)");
        QVERIFY(session());
        const QString tag = QTest::currentDataTag();
        const QString from = "Private/Docs/" + tag;
        container("Private/Docs")->addFolder(tag);
        container(target)->addFolder(tag);
        const QString parent = target;
        target += "/" + tag;
        QVERIFY(addFile(from, "good.txt", "good"));
        const bool deleted = cause == "deleted";
        const bool otherStore = cause == "otherKind" || cause == "otherDrive";
        if (otherStore) {
            // A bare node: the paste refuses it before any read.
            ZORVault *vault = LoginSession::vault("Zor");
            if (cause == "otherDrive") {
                vault = root()->addVault("Elsewhere", m_dir.filePath("elsewhere"), "OTHER0001");
                vault->setVaultType(ZOREncryptionAES256);
                vault->setLoaded(true);
            }
            auto *node = new ZORFile(vault);
            node->SetName("bad.txt");
            vault->addItem(node);
            const QString badPath = vault->GetFullDisplayPath() + "/bad.txt";
            putOnClipboard(target.startsWith("Third"), {from + "/good.txt", badPath});
            show(target);
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(fromEditMenu(ui()->actionPasteItem));
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            const QString why = cause == "otherKind" ? "Its vault is encrypted with another cipher than this one."
                                                     : "Its vault belongs to another drive.";
            QCOMPARE(driver.texts(),
                     QStringList("These items could not be pasted into [" + target + "]:\n" + badPath + ": " + why));
            QCOMPARE(clipboardList(target.startsWith("Third")), QStringList(badPath));
            QCOMPARE(childNames(container(target)), QStringList("good.txt"));
            QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target))->getItem("good.txt")),
                     QByteArray("good"));
            QVERIFY(root()->findItemByPath(badPath));
            if (cause == "otherDrive")
                root()->deleteVault(vault);
            else
                vault->removeItem(node), delete node;
            QCOMPARE(payloadsOnDrive(), payloadsNamed());
            return;
        }
        if (inFolder)
            container(from)->addFolder("Sub");
        const QString badPath = from + (inFolder ? "/Sub/bad.txt" : "/bad.txt");
        ZORFile *bad = addFile(badPath.section('/', 0, -2), "bad.txt", "bad");
        QVERIFY(bad);
        w()->onFileSystemChanged(LoginSession::vault("Private"));
        w()->onFileSystemChanged(LoginSession::vault("Third"));
        const QString payload = bad->GetFullPhysicalPath();
        const QString unreadable = QFileInfo(payload).fileName();
        const QString aside = payload + ".aside";
        const auto unset = qScopeGuard([] {
            DriveFile::setReadSeam({});
            DriveFile::setOpenSeam({});
        });
        if (cause == "read") {
            DriveFile::setReadSeam(
                [unreadable](const QString &source) { return QFileInfo(source).fileName() == unreadable ? EIO : 0; });
        } else if (cause == "mode") {
            QVERIFY(QFile::setPermissions(payload, QFileDevice::Permissions()));
        } else if (cause == "refused" || cause == "ioAtOpen") {
            const int error = cause == "refused" ? EACCES : EIO;
            DriveFile::setOpenSeam([unreadable, error](const QString &source) {
                return QFileInfo(source).fileName() == unreadable ? error : 0;
            });
        } else {
            // The file itself kept aside, to be put back at the end.
            QVERIFY(QFile::rename(payload, aside));
            if (cause == "folder")
                QVERIFY(QDir().mkdir(payload));
            else if (cause == "link")
                QVERIFY(QFile::link(payload + ".nowhere", payload));
        }
        const QString left = inFolder ? from + "/Sub" : badPath;
        const QString cause2 = cause == "refused" || cause == "mode" ? "Access to it was refused."
                               : cause == "folder" || cause == "link"
                                   ? "In its place on the drive is a folder, a link or something else that is not a file."
                               : cause == "gone" ? "It is no longer on the drive."
                                                 : "The drive reported a read error.";
        const QString why = deleted   ? QStringLiteral("It is no longer in its vault.")
                            : inFolder ? "The encrypted file of " + badPath + " could not be read. " + cause2
                                       : "Its encrypted file could not be read. " + cause2;

        if (via == "move") {
            select(from, {"good.txt", left.section('/', -1)});
            QCOMPARE(moveTo(container(target), {"OK"}, true),
                     QStringList("These items could not be moved to [" + target + "]:\n" + left + ": " + why));
        } else {
            const bool cut = target.startsWith("Third");
            select(from, {"good.txt", left.section('/', -1)});
            QVERIFY(fromEditMenu(cut ? ui()->actionCutItem : ui()->actionCopyItem));
            if (deleted) {
                // Deleted from the Edit menu after the copy, its save done.
                select(from, {left.section('/', -1)});
                ModalDriver deletion;
                deletion.ignoreClass("QProgressDialog");
                deletion.expectClass("QMessageBox").click(" Yes ");
                QVERIFY(fromEditMenu(ui()->actionDeleteItem));
                QCOMPARE(deletion.pending(), 0);
                QVERIFY(!root()->findItemByPath(left));
            }
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectClass("QMessageBox").click("OK");
            if (via == "context") {
                // A right click on the target's row in its folder.
                show(parent);
                QAbstractItemModel *model = ui()->treeView->model();
                QModelIndex row;
                for (int r = 0; r < model->rowCount() && !row.isValid(); ++r)
                    if (ZORFileSystemModel::itemOf(model->index(r, 0)) == container(target))
                        row = model->index(r, 0);
                QVERIFY(MenuChoice::fromContextMenu(ui()->treeView, row, ui()->actionPasteItem));
            } else {
                show(target);
                QVERIFY(fromEditMenu(ui()->actionPasteItem));
            }
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts(),
                     QStringList("These items could not be pasted into [" + target + "]:\n" + left + ": " + why));
            // Gone: nothing of it stays on the clipboard.
            QCOMPARE(clipboardList(cut), deleted ? QStringList() : QStringList(left));
            if (deleted) {
                QVERIFY(clipboardEmptied());
                QCOMPARE(childNames(container(target)), QStringList("good.txt"));
                QCOMPARE(payloadsOnDrive(), payloadsNamed());
                return;
            }
        }
        QCOMPARE(childNames(container(target)), QStringList("good.txt"));
        QCOMPARE(plainOf(static_cast<const ZORItemContainer *>(container(target))->getItem("good.txt")),
                 QByteArray("good"));
        QVERIFY(root()->findItemByPath(left));
        DriveFile::setReadSeam({});
        DriveFile::setOpenSeam({});
        if (cause == "mode")
            QVERIFY(QFile::setPermissions(payload, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (QFileInfo::exists(aside)) {
            QVERIFY(QFile::remove(payload) || QDir().rmdir(payload) || !DriveFile::isPresent(payload));
            QVERIFY(QFile::rename(aside, payload));
        }
        QCOMPARE(plainOf(root()->findItemByPath(badPath)), QByteArray("bad"));
        QCOMPARE(payloadsOnDrive(), payloadsNamed());
    }

    // Select All by the focused view.
    void selectAll_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("details, three children") << "details";
        QTest::newRow("details, empty container") << "empty";
        QTest::newRow("local folder tree") << "local";
        QTest::newRow("vault folder tree") << "elsewhere";
    }
    void selectAll()
    {
        QFETCH(QString, focus);
        QVERIFY(session());
        if (!container("Private/Docs/Three")) {
            container("Private/Docs")->addFolder("Three");
            container("Private/Docs")->addFolder("Empty");
            for (const char *name : {"1.txt", "2.txt", "3.txt"})
                QVERIFY(addFile("Private/Docs/Three", name, name));
        }
        show(focus == "empty" ? "Private/Docs/Empty" : "Private/Docs/Three");
        // A known state before, the opposite of what Select All sets.
        QList<QAction *> actions = {ui()->actionCopyItem, ui()->actionCutItem, ui()->actionPasteItem,
                                    ui()->actionAdd_Files, ui()->actionNew_Folder, ui()->actionDeleteItem,
                                    ui()->actionLocalDeleteItem};
        for (QAction *a : actions)
            a->setEnabled(a == ui()->actionPasteItem || a == ui()->actionAdd_Files || a == ui()->actionNew_Folder ||
                          a == ui()->actionLocalDeleteItem);
        w()->removeAction(ui()->actionDeleteItem);
        w()->addAction(ui()->actionLocalDeleteItem);
        QWidget *target = focus == "local" ? static_cast<QWidget *>(ui()->fsTreeView)
                          : focus == "elsewhere" ? static_cast<QWidget *>(ui()->dirView)
                                                 : static_cast<QWidget *>(ui()->treeView);
        QApplication::setActiveWindow(w());
        target->show();
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        ui()->actionSelectAll->trigger();

        const auto state = [&] {
            QStringList on;
            for (QAction *a : actions)
                if (a->isEnabled())
                    on.append(a->objectName());
            return on;
        };
        const bool vaultDeleteAttached = w()->actions().contains(ui()->actionDeleteItem);
        const bool localDeleteAttached = w()->actions().contains(ui()->actionLocalDeleteItem);
        if (focus == "details") {
            QCOMPARE(w()->getSelectedItems().size(), 3);
            QCOMPARE(state(), QStringList({"actionCopyItem", "actionCutItem", "actionDeleteItem"}));
        } else if (focus == "empty") {
            QCOMPARE(state(), QStringList({"actionPasteItem", "actionAdd_Files", "actionNew_Folder", "actionDeleteItem"}));
        } else if (focus == "local") {
            QCOMPARE(state(),
                     QStringList({"actionPasteItem", "actionAdd_Files", "actionNew_Folder", "actionLocalDeleteItem"}));
        } else {
            QCOMPARE(state(),
                     QStringList({"actionPasteItem", "actionAdd_Files", "actionNew_Folder", "actionLocalDeleteItem"}));
        }
        QCOMPARE(vaultDeleteAttached, focus == "details" || focus == "empty");
        QCOMPARE(localDeleteAttached, focus == "local" || focus == "elsewhere");
        if (focus == "local")
            QVERIFY(!ui()->fsTreeView->selectionModel() || ui()->fsTreeView->model()->rowCount() == 0 ||
                    !ui()->fsTreeView->selectionModel()->selectedRows().isEmpty());
    }
};

QTEST_MAIN(TstPaste)
#include "tst_paste.moc"
