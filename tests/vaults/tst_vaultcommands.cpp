#include "ChangePasswordDialog.h"
#include "VaultTestSession.h"
#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFileSystemTreeModel.h"
#include "ZORFolder.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_ChangePasswordDialog.h"

#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUuid>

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

// Shows the container in the details view with nothing selected, as a click
// in the folder tree leaves it; the rows of `names` are then selected.
void showIn(VaultSession &s, ZORItemContainer *container, const QStringList &names = {})
{
    s.w->updateView(container);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    view->selectionModel()->clearSelection();
    view->setFocus();
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (names.contains(ZORFileSystemModel::itemOf(model->index(row, 0))->GetDisplayName()))
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A vault named `name` of the drive in a folder of its own, listed and
// saved as a drive's list may hold it (the tree refuses a second name).
ZORVault *listedNamesake(VaultSession &s, const QString &location, const QString &name, const QStringList &folders)
{
    const QString area = location + "/VennoxVeltrane Vault";
    QDir().mkpath(area + "/System Files");
    ZORFileSystem *root = ZORFileSystem::getInstance();
    ZORVault *vault = root->addVault(QUuid::createUuid().toString(), area, s.serial);
    vault->SetName(name);
    vault->setVaultType(ZOREncryptionAES256);
    vault->setLoaded(true);
    for (const QString &folder : folders) {
        ZORItemContainer *at = vault;
        for (const QString &part : folder.split('/'))
            at = at->addFolder(part);
    }
    root->solveDuplicateVaultName();
    s.w->onFileSystemChanged(QList<ZORItemContainer *>{vault, root});
    return vault;
}

// The index a vault `name` of the drive `serial` holding one folder `inside`
// writes, made outside the tree: its name may be listed already.
QByteArray archiveOf(const QString &name, const QString &serial, const QString &inside)
{
    QTemporaryDir made;
    const QString area = made.path() + "/VennoxVeltrane Vault";
    QDir().mkpath(area + "/System Files");
    ZORVault vault(nullptr, name, area, serial);
    vault.setVaultType(ZOREncryptionAES256);
    vault.addFolder(inside);
    vault.save();
    const QByteArray archive = bytes(area + "/System Files/" + name + "-" + serial + ".idx");
    vault.removeAll();
    return archive;
}

// The vault name an index file holds.
QString storedName(const QString &indexPath)
{
    QByteArray plain;
    if (ArchiveCipher::readFile(indexPath, plain, CipherKeys::archiveKey().constData()) != ArchiveCipher::Deciphered)
        return "<unreadable>";
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    QString name;
    in >> tag >> name;
    return name;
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

    // Edit > Rename on a top-level item; `refusal`, when given, is the box
    // that must answer it.
    void rename(const ZORItem *vault, const QString &newName, const QString &refusal = QString())
    {
        select(s, vault);
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(s.ui()->treeView), static_cast<QAbstractItemView *>(s.ui()->listView)}) {
            const QModelIndexList rows = view->selectionModel()->selectedRows();
            if (!rows.isEmpty())
                view->selectionModel()->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
        }
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName(newName));
        if (!refusal.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionRenameItem->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!refusal.isEmpty())
            QCOMPARE(driver.texts().last(), refusal);
    }

    // Delete on the selected vault, both questions answered " Yes ".
    void deleteVault(ZORItem *vault)
    {
        select(s, vault);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        driver.expectClass("QMessageBox").click(" Yes ");
        s.ui()->actionDeleteItem->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    // Locate Existing Vault(s) on `folder`, which holds one vault to add.
    void locate(const QString &folder)
    {
        ModalDriver driver;
        driver.expectClass("QFileDialog").run(chooseFolder(folder));
        s.ui()->actionAdd_Existing_Vault->trigger();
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

    // A loaded vault of this drive in `location`, named `name` whatever
    // name is listed already (as a drive's list of vaults may hold them: the
    // tree refuses a second name), holding a folder `inside`; saved.
    ZORVault *vaultNamed(const QString &location, const QString &name, const QString &inside)
    {
        const QString area = location + "/VennoxVeltrane Vault";
        QDir().mkpath(area + "/System Files");
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *vault = root->addVault("fixture-in-making", area, s.serial);
        vault->SetName(name);
        vault->setVaultType(ZOREncryptionAES256);
        vault->setLoaded(true);
        vault->addFolder(inside);
        root->solveDuplicateVaultName();
        s.w->onFileSystemChanged(QList<ZORItemContainer *>{vault, root});
        return vault;
    }

    // Backup Data refused with `text`, before anything is written.
    void backupRefused(const QString &text)
    {
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionBackup_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{text});
        QVERIFY(!QFileInfo::exists(backupRoot() + "/" + s.serial + "/backup.zor"));
    }

    // A file `name` holding `text` added to folder `folder` of vault
    // `vault` and saved; its payload's path.
    QString fileIn(const QString &vault, const QString &folder, const QString &name, const QByteArray &text)
    {
        ZORVault *owner = LoginSession::vault(vault);
        auto *inside = dynamic_cast<ZORItemContainer *>(owner->ZORItemContainer::getItem(folder));
        QTemporaryDir source;
        const QString plain = source.filePath(name);
        if (!inside || !put(plain, text))
            return QString();
        ZORFile *file = inside->addFile(plain);
        file->encrypt(plain, ZOREncryptionTypes(owner->GetVaultType()));
        s.w->onFileSystemChanged(owner);
        return file->GetFullPhysicalPath();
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
    // `keptNamed`: the end box that names the vaults the backup lacks.
    void restoreOwn(const QString &keptNamed = QString())
    {
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectTitle(RestoreTitle).click(" Yes ");
        driver.expectClass("RestoreDialog").click("Restore");
        driver.expectClass("QInputDialog").run(typePassword(password));
        driver.expectTitle(RestoreTitle).click(" Yes ");
        if (!keptNamed.isEmpty())
            driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionRestore_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        if (!keptNamed.isEmpty())
            QCOMPARE(driver.texts().last(), keptNamed);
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
        namePayloads(s.w.get(), LoginSession::vault("USB Flash Drive"), {"aaaa.dat"}, "Docs");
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
        // A vault made after the backup stays listed beside the backup's.
        QTest::newRow("restoreOwn") << QStringList{"Later: ", "USB Flash Drive: Docs", "Work: Old"};
        QTest::newRow("restoreOther") << QStringList{"Travel: Maps, file of tttt.dat"};
        QTest::newRow("changePassword") << asPrepared;
        // A disconnected "Work" holding a file, and a listed "Work" in
        // another folder: the backup refuses until the listed one is
        // renamed; then both come back whole, every vault of the backup listed.
        QTest::newRow("disconnectedNamesake")
            << QStringList{"Elsewhere: ", "USB Flash Drive: Docs", "Work: Old", "Zeta: "};
        // The cloud vault's index comes back as a cloud index, and the cloud
        // vault to the list with the texts of its plug-in.
        QTest::newRow("cloudVault") << QStringList{"Clouds: Play", "Remote: Shared", "USB Flash Drive: Docs",
                                                   "Work: Old"};
        // Two listed vaults named alike: refused until one is renamed.
        QTest::newRow("namesakes") << QStringList{"Played: Play", "USB Flash Drive: Docs", "Work: Old"};
        // "Work" renamed "Play", a new "Work" beside it, Play's index damaged:
        // Play comes back from its ".bak", which still names "Work".
        QTest::newRow("backupBesideNamesake") << QStringList{"Play: Old", "USB Flash Drive: Docs", "Work: Fresh plans"};
        // A copy of Work's index under another name, located beside Work.
        // Rename onto the file of a vault that is not listed: refused.
        QTest::newRow("renameOntoDisconnected") << QStringList{"Work: Old"};
        // The same in another letter case, as New Vault refuses it.
        QTest::newRow("renameOntoDisconnectedCase") << QStringList{"Work: Old"};
        QTest::newRow("locateCopyOfNamesake")
            << QStringList{"Copy: Copied", "USB Flash Drive: Docs", "Work: Old, notes.txt"};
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
            locate(s.mount);
        } else if (row == "remove") {
            deleteVault(LoginSession::vault("Work"));
        } else if (row == "backup") {
            backUp(false);
            backUp(true);
        } else if (row == "restoreOwn") {
            backUp(false);
            newVault("Later");
            QVERIFY(put(s.vaultArea() + "/aaaa.dat", "changed since the backup"));
            restoreOwn("The backup does not hold these vaults, because they were made or renamed after it was made. "
                       "They stay in your list as they are:\n\"Later\"");
        } else if (row == "restoreOther") {
            QTemporaryDir other;
            backupFolder = other.path();
            const QString system = other.path() + "/System Files";
            QVERIFY(QDir().mkpath(system));
            QVERIFY(QFile::copy(s.stick()->getKeyFileName(), system + "/BBBB2222.zok"));
            QVERIFY(put(system + "/Travel-BBBB2222.idx", indexFileOf("Travel", "BBBB2222", "Maps", {"tttt.dat"})));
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
            // This drive's vaults, which the backup does not hold, stay on the drive.
            QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload of a file"));
        } else if (row == "disconnectedNamesake") {
            const QString payload = fileIn("Work", "Old", "notes.txt", "notes of work");
            const QByteArray payloadBytes = bytes(payload);
            QVERIFY(!payloadBytes.isEmpty());
            disconnect("Work");
            disconnect("USB Flash Drive");
            newVault("Work", elsewhere.path());
            // Listed after "Work": its folder, the disconnected one's, comes last.
            newVault("Zeta");
            backupRefused(QString("The vault \"Work\" and the vault whose index is \"%1\" need one file name in a "
                                  "backup, so a backup cannot keep them apart. Please rename the vault \"Work\" and "
                                  "try again.")
                              .arg(workIndex));
            rename(LoginSession::vault("Work"), "Elsewhere");
            backUp(false);
            QVERIFY(QFileInfo::exists(backupFolder + "/System Files/Elsewhere-" + s.serial + ".idx"));
            // The disconnected vaults of the drive's folder are in it too.
            QCOMPARE(bytes(backupFolder + "/" + QFileInfo(payload).fileName()), payloadBytes);
            restoreOwn();
            QCOMPARE(bytes(payload), payloadBytes);
        } else if (row == "cloudVault") {
            ZORFileSystem *root = ZORFileSystem::getInstance();
            ZORCloudVault *cloud = root->addCloudVault("Remote", s.vaultArea(), s.serial);
            cloud->setLoaded(true);
            cloud->SetServiceField(1, "the plug-in's account");
            ZORCloudFolder *shared = cloud->addCloudFolder("Shared");
            ZORCloudFile *file = shared->addCloudFile();
            {
                QByteArray record;
                QDataStream out(&record, QIODevice::WriteOnly);
                out << QString("plan.txt") << QString("cloudpayload.dat") << QString() << s.serial << qint64(5)
                    << qint64(5) << QDateTime::currentDateTime() << QDateTime::currentDateTime();
                QDataStream in(record);
                file->deserialize(in, QString());
            }
            QVERIFY(put(s.vaultArea() + "/cloudpayload.dat", "cloud"));
            s.w->onFileSystemChanged(QList<ZORItemContainer *>{cloud, root});
            // A vault elsewhere named as the cloud vault's index file: the
            // backup names the two apart, and goes on once it is renamed.
            ZORVault *named = vaultNamed(elsewhere.path(), "CloudVault", "Play");
            backupRefused(QString("The vault \"CloudVault\" and the vault whose index is \"%1\" need one file name "
                                  "in a backup, so a backup cannot keep them apart. Please rename the vault "
                                  "\"CloudVault\" and try again.")
                              .arg(s.systemFolder() + "/CloudVault-" + s.serial + ".idx"));
            rename(named, "Clouds");
            backUp(false);
            restoreOwn();
            const QString index = s.systemFolder() + "/CloudVault-" + s.serial + ".idx";
            QCOMPARE(ZORCloudVault::checkIndexFile(index), QString("Remote"));
            QCOMPARE(ZORCloudVault::payloadsOfIndexFile(index), QStringList{"cloudpayload.dat"});
            QCOMPARE(bytes(s.vaultArea() + "/cloudpayload.dat"), QByteArray("cloud"));
        } else if (row == "namesakes") {
            ZORVault *second = vaultNamed(elsewhere.path(), "Work", "Play");
            backupRefused("The vaults \"Work [1]\" and \"Work [2]\" have the same name, so a backup cannot keep them "
                          "apart. Please rename one of them and try again.");
            // The way out.
            rename(second, "Played");
            backUp(false);
            restoreOwn();
        } else if (row == "backupBesideNamesake") {
            rename(LoginSession::vault("Work"), "Play");
            newVault("Work");
            showIn(s, LoginSession::vault("Work"));
            {
                ModalDriver driver;
                driver.expectClass("QInputDialog").run(typeName("Fresh plans"));
                s.ui()->actionNew_Folder->trigger();
                QCOMPARE(driver.pending(), 0);
                QCOMPARE(driver.unexpectedCount(), 0);
            }
            const QString playIndex = s.systemFolder() + "/Play-" + s.serial + ".idx";
            QVERIFY(QFileInfo::exists(playIndex + ".bak"));
            QVERIFY(put(playIndex, QByteArray(3000, 'd')));
            s.ui()->actionLock->trigger();
            {
                // The user learns that Play shows an older state.
                ModalDriver driver;
                QString fromBackup;
                driver.expectClass("QDialog")
                    .run([&fromBackup](QWidget *window) {
                        auto *list = window->findChild<QPlainTextEdit *>("vaultsFromBackup");
                        QVERIFY(list);
                        fromBackup = list->toPlainText();
                    })
                    .click("OK");
                s.login(password);
                QCOMPARE(driver.pending(), 0);
                QCOMPARE(fromBackup, QString("Play"));
            }
            QVERIFY(!s.w->isScreenLocked());
            QCOMPARE(describeTree(), tree);
            // Each on its own file, which holds its own name.
            QCOMPARE(storedName(workIndex), QString("Work"));
            QCOMPARE(storedName(playIndex), QString("Play"));
            QVERIFY(!QFileInfo::exists(workIndex + ".unreadable"));
            QCOMPARE(bytes(playIndex + ".unreadable"), QByteArray(3000, 'd'));
            QVERIFY(LoginSession::vault("Play")->getVaultIdxFileName() == playIndex);
        } else if (row == "renameOntoDisconnected" || row == "renameOntoDisconnectedCase") {
            const QString flashIndex = s.systemFolder() + "/USB Flash Drive-" + s.serial + ".idx";
            const QByteArray flashSaved = bytes(flashIndex);
            disconnect("USB Flash Drive");
            rename(LoginSession::vault("Work"), row == "renameOntoDisconnected" ? "USB Flash Drive" : "usb flash drive",
                   "A Vault with the name you specified already exists. Specify a different vault name and try "
                   "again.");
            QCOMPARE(describeTree(), tree);
            QCOMPARE(bytes(workIndex), workIndexBytes);
            QCOMPARE(bytes(flashIndex), flashSaved);
        } else if (row == "locateCopyOfNamesake") {
            // Work holds a file whose payload only its index names.
            ZORVault *work = LoginSession::vault("Work");
            ZORFile *notes = work->addFile();
            const QDateTime now = QDateTime::currentDateTime();
            notes->applyRecord(5, 21, "notes.txt", "wwww.dat", s.serial, now, now);
            QVERIFY(put(s.vaultArea() + "/wwww.dat", "payload of Work's file"));
            s.w->onFileSystemChanged(QList<ZORItemContainer *>{work});
            const QByteArray workSaved = bytes(workIndex);
            const QString copy = s.systemFolder() + "/Copy-" + s.serial + ".idx";
            {
                // Made as Work's own save makes it, then given another name.
                QTemporaryDir made;
                const QString area = made.path() + "/VennoxVeltrane Vault";
                QVERIFY(QDir().mkpath(area + "/System Files"));
                ZORFileSystem *root = ZORFileSystem::getInstance();
                ZORVault *other = root->addVault(QUuid::createUuid().toString(), area, s.serial);
                other->SetName("Work");
                other->setVaultType(ZOREncryptionAES256);
                other->addFolder("Copied");
                other->save();
                root->detachVault(other);
                QVERIFY(put(copy, bytes(area + "/System Files/Work-" + s.serial + ".idx")));
            }
            locate(s.mount);
            QCOMPARE(describeTree(), tree);
            QCOMPARE(bytes(workIndex), workSaved);
            QVERIFY(QFileInfo::exists(copy));
            QCOMPARE(LoginSession::vault("Copy")->getVaultIdxFileName(), copy);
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
        QCOMPARE(QFileInfo::exists(workIndex), row != "remove");
        if (row == "new" || row == "disconnect" || row == "backup" || row == "changePassword")
            QCOMPARE(bytes(workIndex), workIndexBytes);
        QCOMPARE(QFileInfo::exists(s.systemFolder() + "/Fresh-" + s.serial + ".idx"), row == "new");
        // A vault made after the backup is not in it: the restore leaves it
        // on the drive, and in the list.
        QCOMPARE(QFileInfo::exists(s.systemFolder() + "/Later-" + s.serial + ".idx"), row == "restoreOwn");
        if (row == "restoreOwn")
            QCOMPARE(bytes(s.vaultArea() + "/aaaa.dat"), QByteArray("payload of a file"));
        QCOMPARE(QFileInfo::exists(s.systemFolder() + "/Travel-" + s.serial + ".idx"), row == "restoreOther");

        // The backups: the drive's enciphered files as they were, no plain text.
        const bool backedUp = row == "backup" || row == "restoreOwn" || row == "changePassword" ||
                              row == "disconnectedNamesake" || row == "namesakes" || row == "cloudVault";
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
        if (row == "cloudVault") {
            auto *cloud = dynamic_cast<ZORCloudVault *>(LoginSession::vault("Remote"));
            QVERIFY(cloud);
            QCOMPARE(cloud->GetServiceField(1), QString("the plug-in's account"));
            QCOMPARE(bytes(s.vaultArea() + "/cloudpayload.dat"), QByteArray("cloud"));
        }
        if (row == "disconnectedNamesake") {
            auto *old = dynamic_cast<ZORItemContainer *>(LoginSession::vault("Work")->getItemAt(0));
            QVERIFY(old && old->getItemCount() == 1);
            QCOMPARE(old->getItemAt(0)->GetName(), QString("notes.txt"));
        }
        if (row == "locateCopyOfNamesake")
            QCOMPARE(bytes(s.vaultArea() + "/wwww.dat"), QByteArray("payload of Work's file"));
    }

    void missingIndexAtLogin_data()
    {
        QTest::addColumn<bool>("backup"); // Work's ".bak" kept
        QTest::newRow("noBackup") << false;
        QTest::newRow("fromBackup") << true;
    }

    // "v" (made with New Vault, holding a file) and "Work" share the drive's
    // vault folder; Work's index goes missing. "v-<serial>.idx" is also the
    // older naming of an index: the login leaves it to v, and Work comes
    // from its own ".bak" or shows as unreadable, told in one window once.
    void missingIndexAtLogin()
    {
        QFETCH(bool, backup);
        newVault("v");
        ZORVault *v = LoginSession::vault("v");
        v->addFolder("Notes");
        const QString note = fileIn("v", "Notes", "note.txt", "a note of v");
        QVERIFY(!note.isEmpty());
        // A change after the first save gives Work a ".bak" of what it held before.
        const QString plan = fileIn("Work", "Old", "plan.txt", "a plan of work");
        QVERIFY(!plan.isEmpty());
        const QString workIndex = s.systemFolder() + "/Work-" + s.serial + ".idx";
        const QString vIndex = s.systemFolder() + "/v-" + s.serial + ".idx";
        QVERIFY(QFileInfo::exists(workIndex + ".bak"));
        s.ui()->actionLock->trigger();
        QVERIFY(QFile::remove(workIndex));
        if (!backup)
            QVERIFY(QFile::remove(workIndex + ".bak"));
        const auto before = snapshot(s.vaultArea());

        {
            ModalDriver driver;
            QString unreadable;
            QString fromBackup;
            driver.expectClass("QDialog")
                .run([&](QWidget *window) {
                    for (auto *list : window->findChildren<QPlainTextEdit *>())
                        (list->objectName() == "unreadableVaults" ? unreadable : fromBackup) = list->toPlainText();
                })
                .click("OK");
            s.login(password);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            if (backup) {
                QCOMPARE(fromBackup, QString("Work"));
                QCOMPARE(unreadable, QString());
            } else {
                // Told in words that say what to do, the folder being there.
                QCOMPARE(unreadable, QString("Work: Its index file was not found on this drive. If it was moved or "
                                             "renamed, add it again with File > Locate Existing Vault(s)."));
                QCOMPARE(fromBackup, QString());
            }
        }
        QVERIFY(!s.w->isScreenLocked());
        // v as it was; nothing renamed onto Work's file.
        v = LoginSession::vault("v");
        QCOMPARE(describeTree(),
                 QStringList({"USB Flash Drive: Docs", backup ? "Work: Old" : "Work (not loaded): ", "v: Notes"}));
        QCOMPARE(storedName(vIndex), QString("v"));
        const auto *notes = dynamic_cast<ZORItemContainer *>(v->getItemAt(0));
        QVERIFY(notes && notes->getItemCount() == 1);
        QCOMPARE(notes->getItemAt(0)->GetName(), QString("note.txt"));
        QCOMPARE(bytes(note), before.value(QDir(s.vaultArea()).relativeFilePath(note)));
        // Every other file as it was, v's index rewritten by its own load
        // only. Work's is written anew from the ".bak", which stays; the
        // plan's payload, which no readable index names any more, is kept.
        auto after = snapshot(s.vaultArea());
        auto kept = before;
        for (auto *files : {&after, &kept})
            files->remove("System Files/v-" + s.serial + ".idx");
        if (backup) {
            QVERIFY(after.contains("System Files/Work-" + s.serial + ".idx"));
            after.remove("System Files/Work-" + s.serial + ".idx");
        }
        QCOMPARE(after.keys(), kept.keys());
        for (const QString &file : kept.keys())
            QVERIFY2(after.value(file) == kept.value(file), qPrintable(file));

        // Told once: the next login says nothing.
        s.ui()->actionLock->trigger();
        {
            ModalDriver driver;
            if (!backup)
                driver.expectClass("QDialog").click("OK");
            s.login(password);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        // Rename reads an unreadable vault first: still nothing of v moves.
        if (!backup) {
            rename(LoginSession::vault("Work"), "Later");
            QCOMPARE(storedName(vIndex), QString("v"));
            QVERIFY(!QFileInfo::exists(s.systemFolder() + "/Later-" + s.serial + ".idx"));
            QVERIFY(!LoginSession::vault("Later")->isLoaded());
        }
    }

    // New Vault "v" beside Work, whose index is missing, makes the file of
    // the older naming Work looks for; a click on Work in the folder tree
    // reads it again and still leaves v's file alone.
    void newVaultBesideMissingIndex()
    {
        const QString workIndex = s.systemFolder() + "/Work-" + s.serial + ".idx";
        s.ui()->actionLock->trigger();
        QVERIFY(QFile::remove(workIndex));
        QFile::remove(workIndex + ".bak");
        {
            ModalDriver driver;
            driver.expectClass("QDialog").click("OK");
            s.login(password);
            QCOMPARE(driver.pending(), 0);
        }
        s.showRoot();
        newVault("v");
        const QString vIndex = s.systemFolder() + "/v-" + s.serial + ".idx";
        QVERIFY(QFileInfo::exists(vIndex));
        ZORVault *work = LoginSession::vault("Work");
        const QModelIndex row = qobject_cast<ZORFileSystemTreeModel *>(s.ui()->dirView->model())->indexOf(work);
        QVERIFY(row.isValid());
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            emit s.ui()->dirView->clicked(row);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.texts().last(), QString("This vault could not be loaded, it may be located on another "
                                                    "computer or the original vault file has been manually removed."));
        }
        QVERIFY(!work->isLoaded());
        QVERIFY(QFileInfo::exists(vIndex));
        QVERIFY(!QFileInfo::exists(workIndex));
        QCOMPARE(storedName(vIndex), QString("v"));
        QVERIFY(LoginSession::vault("v")->isLoaded());
    }

    void foreignIndexesAtLogin_data()
    {
        QTest::addColumn<QString>("olderIndexOf"); // whose name "vault.idx" holds
        QTest::newRow("noneOwn") << "Other";
        QTest::newRow("olderOwn") << "Work";
    }

    // Work's index and ".bak" are missing, in a folder that also holds the
    // indexes of vaults not listed (one named "v"), stale ".bak" files and
    // an index of the older name "vault.idx": Work takes only the one that
    // holds its name, and nothing of another vault is renamed, written or
    // deleted.
    void foreignIndexesAtLogin()
    {
        QFETCH(QString, olderIndexOf);
        const QString system = s.systemFolder();
        const QString workIndex = system + "/Work-" + s.serial + ".idx";
        const QString flashIndex = system + "/USB Flash Drive-" + s.serial + ".idx";
        s.ui()->actionLock->trigger();
        QVERIFY(QFile::remove(workIndex));
        QFile::remove(workIndex + ".bak");
        QVERIFY(put(system + "/v-" + s.serial + ".idx", archiveOf("v", s.serial, "Of v")));
        QVERIFY(put(system + "/Ghost-" + s.serial + ".idx", archiveOf("Ghost", s.serial, "Of ghost")));
        QVERIFY(put(system + "/Stale-" + s.serial + ".idx.bak", archiveOf("Stale", s.serial, "Of stale")));
        QVERIFY(put(flashIndex + ".bak", archiveOf("USB Flash Drive", s.serial, "Stale docs")));
        QVERIFY(put(system + "/vault.idx", archiveOf(olderIndexOf, s.serial, "From the older index")));
        auto before = snapshot(s.vaultArea());

        const bool taken = olderIndexOf == "Work";
        {
            ModalDriver driver;
            if (!taken)
                driver.expectClass("QDialog").click("OK");
            s.login(password);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(describeTree(),
                 QStringList({"USB Flash Drive: Docs", taken ? "Work: From the older index" : "Work (not loaded): "}));
        // The listed vaults' own indexes hold their own names; every other
        // file is as it was.
        QCOMPARE(storedName(flashIndex), QString("USB Flash Drive"));
        auto after = snapshot(s.vaultArea());
        for (auto *files : {&before, &after})
            files->remove("System Files/USB Flash Drive-" + s.serial + ".idx");
        if (taken) {
            QCOMPARE(storedName(workIndex), QString("Work"));
            QVERIFY(!QFileInfo::exists(system + "/vault.idx"));
            after.remove("System Files/Work-" + s.serial + ".idx");
            before.remove("System Files/vault.idx");
        }
        QCOMPARE(after, before);
    }

    void backupOfAnotherVaultAtLogin_data()
    {
        QTest::addColumn<QString>("index"); // Work's: "damaged", "missing"
        QTest::newRow("damagedIndex") << "damaged";
        QTest::newRow("missingIndex") << "missing";
    }

    // Work's ".bak" is a copy of the listed USB Flash Drive's index, and its
    // own index is damaged or gone; beside them lie a vault not listed whose
    // index is damaged and whose ".bak" names a payload, and an index that
    // is a link off the drive. The login shows Work as unreadable (not with
    // the other vault's items), and no file on the drive or off it changes.
    void backupOfAnotherVaultAtLogin()
    {
        QFETCH(QString, index);
        const QString system = s.systemFolder();
        const QString workIndex = system + "/Work-" + s.serial + ".idx";
        const QString flashIndex = system + "/USB Flash Drive-" + s.serial + ".idx";
        s.ui()->actionLock->trigger();
        QFile::remove(workIndex + ".bak");
        QVERIFY(QFile::copy(flashIndex, workIndex + ".bak"));
        if (index == "damaged")
            QVERIFY(put(workIndex, QByteArray(3000, 'd')));
        else
            QVERIFY(QFile::remove(workIndex));
        QVERIFY(put(system + "/Ghost-" + s.serial + ".idx", "damaged"));
        QVERIFY(
            put(system + "/Ghost-" + s.serial + ".idx.bak", indexFileOf("Ghost", s.serial, "Of ghost", {"gggg.dat"})));
        QVERIFY(put(s.vaultArea() + "/gggg.dat", "payload of ghost"));
        QTemporaryDir computer;
        QVERIFY(put(computer.filePath("Far-" + s.serial + ".idx"), archiveOf("Far", s.serial, "Of far")));
        QVERIFY(QFile::link(computer.filePath("Far-" + s.serial + ".idx"), system + "/Far-" + s.serial + ".idx"));
        auto before = snapshot(s.vaultArea());
        const auto computerBefore = snapshot(computer.path());

        {
            ModalDriver driver;
            QString unreadable;
            QString fromBackup;
            driver.expectClass("QDialog")
                .run([&](QWidget *window) {
                    for (auto *list : window->findChildren<QPlainTextEdit *>())
                        (list->objectName() == "unreadableVaults" ? unreadable : fromBackup) = list->toPlainText();
                })
                .click("OK");
            s.login(password);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(unreadable, index == "damaged" ? QString("Work: Invalid archive.")
                                                    : QString("Work: Can not load Vault from file %1").arg(workIndex));
            QCOMPARE(fromBackup, QString());
        }
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(describeTree(), QStringList({"USB Flash Drive: Docs", "Work (not loaded): "}));
        auto after = snapshot(s.vaultArea());
        for (auto *files : {&before, &after})
            files->remove("System Files/USB Flash Drive-" + s.serial + ".idx");
        QCOMPARE(after, before);
        QCOMPARE(snapshot(computer.path()), computerBefore);
    }

    // Three listed vaults named "Work": a folder cut in the second, the first
    // deleted (the others are numbered again), then the paste: the folder cut
    // moves, and the third, which now shows the label the second had, keeps
    // its own.
    void pasteAfterNamesakeDeleted()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QTemporaryDir third;
        ZORVault *one = listedNamesake(s, first.path(), "Work", {"Docs/one"});
        ZORVault *two = listedNamesake(s, second.path(), "Work", {"Docs/two"});
        ZORVault *three = listedNamesake(s, third.path(), "Work", {"Docs/three"});
        ZORVault *target = listedNamesake(s, s.mount + "/target", "Target", {});
        QCOMPARE(two->GetDisplayName(), QString("Work [3]"));
        QCOMPARE(three->GetDisplayName(), QString("Work [4]"));
        const QString threeIndex = three->getVaultIdxFileName();
        const QByteArray threeSaved = bytes(threeIndex);

        showIn(s, two, {"Docs"});
        s.ui()->actionCutItem->trigger();
        deleteVault(one);
        QCOMPARE(two->GetDisplayName(), QString("Work [2]"));
        QCOMPARE(three->GetDisplayName(), QString("Work [3]"));
        showIn(s, target);
        {
            ModalDriver driver;
            driver.ignoreClass("QProgressDialog");
            s.ui()->actionPasteItem->trigger();
            QCOMPARE(driver.unexpectedCount(), 0);
        }
        QCOMPARE(describeTree(), QStringList({"Target: Docs", "USB Flash Drive: Docs", "Work [1]: Old",
                                              "Work [2]: ", "Work [3]: Docs"}));
        auto *moved = dynamic_cast<ZORItemContainer *>(target->getItemAt(0));
        QVERIFY(moved && moved->getItemCount() == 1);
        QCOMPARE(moved->getItemAt(0)->GetName(), QString("two"));
        QCOMPARE(bytes(threeIndex), threeSaved);

        s.ui()->actionLock->trigger();
        s.login(password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(describeTree(), QStringList({"Target: Docs", "USB Flash Drive: Docs", "Work [1]: Old",
                                              "Work [2]: ", "Work [3]: Docs"}));
    }

    // The list holds "Work", "Work [2]" (so named), "Work" and "work": after a
    // new login the vault pane shows each under a name no other vault shows,
    // case ignored as lookups ignore it, and a double click on each opens
    // that very vault.
    void namesakesShownApart()
    {
        QTemporaryDir literalDir;
        QTemporaryDir secondDir;
        QTemporaryDir lowerDir;
        listedNamesake(s, literalDir.path(), "Work [2]", {"Literal"});
        listedNamesake(s, secondDir.path(), "Work", {"Second"});
        listedNamesake(s, lowerDir.path(), "work", {"Lower"});
        s.ui()->actionLock->trigger();
        s.login(password);
        QVERIFY(!s.w->isScreenLocked());
        s.w->resize(1000, 700);
        s.w->show();
        QVERIFY(s.activate());

        const auto rows = [this] {
            s.showRoot();
            QStackedWidget *pages = s.ui()->zorViewStackedWidget;
            return qobject_cast<QAbstractItemView *>(pages->currentWidget());
        };
        QAbstractItemView *view = rows();
        QVERIFY(view);
        QStringList shown;
        QSet<QString> folded;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            shown << view->model()->index(row, 0).data(Qt::DisplayRole).toString();
            folded.insert(shown.last().toCaseFolded());
        }
        shown.sort();
        QCOMPARE(shown, QStringList({"USB Flash Drive", "Work [1]", "Work [2]", "Work [3]", "work [4]"}));
        QCOMPARE(folded.size(), shown.size());

        const QList<QPair<QString, QString>> inside{
            {"Work [1]", "Old"}, {"Work [2]", "Literal"}, {"Work [3]", "Second"}, {"work [4]", "Lower"}};
        for (const auto &[name, folder] : inside) {
            view = rows();
            const QModelIndexList found =
                view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QVERIFY2(found.size() == 1, qPrintable(name));
            view->scrollTo(found.first());
            const QPoint at = view->visualRect(found.first()).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            const ZORItemContainer *opened = s.shown();
            QCOMPARE(opened->GetDisplayName(), name);
            QCOMPARE(opened->getItemCount(), 1);
            QCOMPARE(opened->getItemAt(0)->GetName(), folder);
        }
    }
};

QTEST_MAIN(TstVaultCommands)
#include "tst_vaultcommands.moc"
