#include "ChangePasswordDialog.h"
#include "VaultTestSession.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_ChangePasswordDialog.h"

#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace VaultTests;

// The vault commands one after the other as the user reaches them (menus),
// each checked the same way afterwards: the drive's files, the backups' files
// (no plain text in any of them) and the tree after a new login. One process
// per row.
namespace
{
const QString Hint = "a hint kept secret";
const QString NewHint = "a new hint kept secret";
const QString NewPassword = "New#Pass22";
const QString RestoreTitle = "Vennox Veltrane\u2122 V2.0 - Restore Data";

// Selects a top-level item in the contents view, as a click would.
void select(VaultSession &s, const ZORItem *item)
{
    s.showRoot();
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(s.ui()->treeView), static_cast<QAbstractItemView *>(s.ui()->listView)}) {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (ZORFileSystemModel::itemOf(model->index(row, 0)) == item)
                view->selectionModel()->select(model->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QCOMPARE(s.w->getCurrentItem(), item);
}

// Each vault of the tree with its top-level folders, in name order.
QStringList describeTree()
{
    QStringList lines;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        QStringList inside;
        for (int j = 0; vault && j < vault->getItemCount(); ++j)
            inside << vault->getItemAt(j)->GetName();
        inside.sort();
        lines << root->getItemAt(i)->GetDisplayName() + (vault && vault->isLoaded() ? ": " : " (not loaded): ") +
                     inside.join(", ");
    }
    lines.sort();
    return lines;
}

// The files below `folder` whose bytes hold `text` (as UTF-8 or as the
// UTF-16 a QDataStream writes).
QStringList holding(const QString &folder, const QString &text)
{
    QStringList found;
    QByteArray utf16;
    for (const QChar c : text)
        utf16 += QByteArray(1, char(c.unicode() >> 8)) + char(c.unicode() & 0xff);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray content = bytes(path);
        if (content.contains(text.toUtf8()) || content.contains(utf16))
            found << path;
    }
    return found;
}
} // namespace

class TstVaultCommands : public QObject
{
    Q_OBJECT

private:
    VaultSession s;
    QString password;

    QString backupRoot() const { return MainWindowTestAccess::dataFolder(s.w.get()) + "/Backup"; }
    // The completion of a backup into the default folder.
    QString backupDone() const
    {
        return QString("The backup of your Flash Data was completed. It is in the folder '%1/%2'. Click OK to "
                       "continue.")
            .arg(backupRoot(), s.serial);
    }

    void newVault(const QString &name, const QString &location = QString())
    {
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName(name));
        driver.expectClass("QFileDialog").run(chooseFolder(location.isEmpty() ? s.mount : location));
        s.ui()->actionNew_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    void disconnect(const QString &name)
    {
        select(s, LoginSession::vault(name));
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        s.ui()->actionRemove_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // Backup Data into the default folder; `replace` answers the question
    // that an earlier backup there brings.
    void backUp(bool replace)
    {
        ModalDriver driver(false);
        driver.expectClass("QMessageBox").click("  Backup Now  ");
        if (replace)
            driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionBackup_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().last(), backupDone());
    }

    // Restore Data from the backup the backup list offers first: this drive's own.
    void restoreOwn()
    {
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(RestoreTitle).click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(password));
        driver.expectTitle(RestoreTitle).click(" Yes ");
        s.ui()->actionRestore_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QVERIFY(s.w->isScreenLocked());
    }

private slots:
    void init()
    {
        s.options.vaults = {{"USB Flash Drive", {"Docs"}}, {"Work", {"Old"}}};
        s.options.settings = {{"passwordhint", Hint}};
        password = s.options.password;
        QVERIFY(s.loggedIn());
        QVERIFY(put(s.vaultArea() + "/aaaa.dat", "payload of a file"));
        QVERIFY(put(s.systemFolder() + "/pwd.dat", "password database"));
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("tree"); // after a new login
        const QStringList asPrepared{"USB Flash Drive: Docs", "Work: Old"};
        QTest::newRow("new") << QStringList{"Fresh: ", "USB Flash Drive: Docs", "Work: Old"};
        QTest::newRow("disconnect") << QStringList{"USB Flash Drive: Docs"};
        QTest::newRow("addExisting") << asPrepared;
        QTest::newRow("remove") << QStringList{"USB Flash Drive: Docs"};
        QTest::newRow("backup") << asPrepared;
        QTest::newRow("restoreOwn") << asPrepared;
        QTest::newRow("restoreOther") << QStringList{"Travel: Maps"};
        QTest::newRow("changePassword") << asPrepared;
        // A disconnected "Work" beside a listed vault, and the listed "Work"
        // in another folder: the backup keeps the listed one's index.
        QTest::newRow("disconnectedNamesake") << QStringList{"USB Flash Drive: Docs", "Work: ", "Zeta: "};
        // Two listed vaults named alike: refused until one is renamed.
        QTest::newRow("namesakes") << QStringList{"Played: Play", "USB Flash Drive: Docs", "Work: Old"};
    }

    void commands()
    {
        QFETCH(QStringList, tree);
        const QString row = QTest::currentDataTag();
        QTemporaryDir elsewhere;
        const QString workIndex = s.systemFolder() + "/Work-" + s.serial + ".idx";
        const QByteArray workIndexBytes = bytes(workIndex);
        QString backupFolder = backupRoot() + "/" + s.serial;

        if (row == "new") {
            newVault("Fresh");
        } else if (row == "disconnect") {
            disconnect("Work");
        } else if (row == "addExisting") {
            disconnect("Work");
            ModalDriver driver;
            driver.expectClass("QFileDialog").run(chooseFolder(s.mount));
            s.ui()->actionAdd_Existing_Vault->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        } else if (row == "remove") {
            select(s, LoginSession::vault("Work"));
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            driver.expectClass("QMessageBox").click(" Yes ");
            s.ui()->actionDeleteItem->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        } else if (row == "backup") {
            backUp(false);
            backUp(true);
        } else if (row == "restoreOwn") {
            backUp(false);
            newVault("Later");
            QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed since the backup"));
            restoreOwn();
        } else if (row == "restoreOther") {
            QTemporaryDir other;
            backupFolder = other.path();
            const QString system = other.path() + "/System Files";
            QVERIFY(QDir().mkpath(system));
            QVERIFY(QFile::copy(s.stick()->getKeyFileName(), system + "/BBBB2222.zok"));
            QVERIFY(put(system + "/Travel-BBBB2222.idx", indexFileOf("Travel", "BBBB2222", "Maps")));
            QVERIFY(put(other.path() + "/tttt.dat", "travel payload"));
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            driver.expectTitle(RestoreTitle).click(" Yes ");
            // No backup in the backup root yet: the folder dialog comes at once.
            driver.expectClass("QFileDialog").run(chooseFolder(other.path()));
            driver.expectClass("QInputDialog").run(typePassword(password));
            driver.expectTitle(RestoreTitle).click(" Yes ");
            s.ui()->actionRestore_Vault->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QVERIFY(s.w->isScreenLocked());
            QCOMPARE(bytes(s.vaultArea() + "/tttt.dat"), QByteArray("travel payload"));
            QVERIFY(!QFileInfo::exists(s.vaultArea() + "/aaaa.dat"));
        } else if (row == "disconnectedNamesake") {
            disconnect("Work");
            disconnect("USB Flash Drive");
            newVault("Work", elsewhere.path());
            // Listed after "Work": its folder, the disconnected one's, comes last.
            newVault("Zeta");
            backUp(false);
            restoreOwn();
        } else if (row == "namesakes") {
            // As a drive's list of vaults may hold them: the tree refuses a second name.
            const QString area = elsewhere.path() + "/VennoxVeltrane Vault";
            QVERIFY(QDir().mkpath(area + "/System Files"));
            ZORFileSystem *root = ZORFileSystem::getInstance();
            ZORVault *second = root->addVault("fixture-in-making", area, s.serial);
            second->SetName("Work");
            second->setVaultType(ZOREncryptionAES256);
            second->setLoaded(true);
            second->addFolder("Play");
            root->solveDuplicateVaultName();
            s.w->onFileSystemChanged(QList<ZORItemContainer *>{second, root});
            {
                ModalDriver driver;
                driver.expectClass("QMessageBox").click("OK");
                s.ui()->actionBackup_Vault->trigger();
                QCOMPARE(driver.pending(), 0);
                QCOMPARE(driver.texts(),
                         QStringList{"The vaults \"Work [1]\" and \"Work [2]\" have the same name, so a "
                                     "backup cannot keep them apart. Please rename one of them and "
                                     "try again."});
                QVERIFY(!QFileInfo::exists(backupRoot() + "/" + s.serial));
            }
            // The way out.
            select(s, second);
            for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(s.ui()->treeView),
                                            static_cast<QAbstractItemView *>(s.ui()->listView)}) {
                const QModelIndexList rows = view->selectionModel()->selectedRows();
                if (!rows.isEmpty())
                    view->selectionModel()->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
            }
            {
                ModalDriver driver;
                driver.expectClass("QInputDialog").run(typeName("Played"));
                s.ui()->actionRenameItem->trigger();
                QCOMPARE(driver.pending(), 0);
                QCOMPARE(driver.unexpectedCount(), 0);
            }
            backUp(false);
            restoreOwn();
        } else if (row == "changePassword") {
            ModalDriver driver(false);
            driver.expectClass("ChangePasswordDialog")
                .run([&](QWidget *w) {
                    auto *form = static_cast<ChangePasswordDialog *>(w)->form();
                    form->lneCurPwd->setText(password);
                    form->lnePassword->setText(NewPassword);
                    form->lneRePassword->setText(NewPassword);
                    form->passwordHint->setText(NewHint);
                })
                .click("OK");
            driver.expectClass("QMessageBox").click(" Backup Data ");
            driver.expectClass("QMessageBox").click("  Backup Now  ");
            driver.expectClass("QMessageBox").click("OK");
            s.ui()->actionChange_Password->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(), backupDone());
            password = NewPassword;
        }

        // The drive's files.
        const bool workGone = row == "remove" || row == "restoreOther";
        QCOMPARE(QFileInfo::exists(workIndex), !workGone);
        if (row == "new" || row == "disconnect" || row == "backup" || row == "changePassword")
            QCOMPARE(bytes(workIndex), workIndexBytes);
        QCOMPARE(QFileInfo::exists(s.systemFolder() + "/Fresh-" + s.serial + ".idx"), row == "new");
        QVERIFY(!QFileInfo::exists(s.systemFolder() + "/Later-" + s.serial + ".idx"));
        if (row == "restoreOwn")
            QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload of a file"));
        QCOMPARE(QFileInfo::exists(s.systemFolder() + "/Travel-" + s.serial + ".idx"), row == "restoreOther");

        // The backups: the drive's enciphered files as they were, no plain text.
        const bool backedUp = row == "backup" || row == "restoreOwn" || row == "changePassword" ||
                              row == "disconnectedNamesake" || row == "namesakes";
        QCOMPARE(QFileInfo::exists(backupRoot() + "/" + s.serial + "/backup.zor"), backedUp);
        if (backedUp) {
            QVERIFY(!QFileInfo::exists(backupFolder + "/System Files/tempconfig.zor"));
            QVERIFY(QFileInfo::exists(backupFolder + "/System Files/tarnwellconfig.zor"));
            QVERIFY(QFileInfo::exists(backupFolder + "/System Files/" + s.serial + ".zok"));
            QVERIFY(QFileInfo::exists(backupFolder + "/System Files/Work-" + s.serial + ".idx"));
            QCOMPARE(bytes(backupFolder + "/aaaa.dat"), QByteArray("payload of a file"));
            // Nothing of the writer stays beside the backup.
            QCOMPARE(QDir(backupRoot()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{s.serial});
        }
        for (const QString &text : {Hint, NewHint, QString("[Settings]"), QString("passwordhint")})
            QCOMPARE(holding(backupRoot(), text), QStringList());

        // The tree after a new login.
        if (!s.w->isScreenLocked())
            s.ui()->actionLock->trigger();
        QVERIFY(s.w->isScreenLocked());
        for (const QString &text : {Hint, NewHint})
            QCOMPARE(holding(s.mount, text), QStringList());
        s.login(password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(describeTree(), tree);
    }
};

QTEST_MAIN(TstVaultCommands)
#include "tst_vaultcommands.moc"
