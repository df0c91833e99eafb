/*
 * Builds small vault trees in memory through TestRoot and checks the vault's permission answers,
 * index file name, path lookups, file counts, unloading and sync peer list. The table-driven tests
 * pair a _data function, which lists inputs and expected results, with a test that builds a new
 * tree for each row. No test shares state with another. Temporary folders are used where a result
 * depends on files on disk.
 */
#include "TestRoot.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// Creates an empty file, or empties an existing one, and returns false if it can't be opened. The
// QFile closes itself on return.
bool touch(const QString &path)
{
    // Opening a file for writing doesn't create its parent folders, and an index path lies in a
    // subfolder that may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// Packs the seven answers into one string, so a single comparison covers them all and a failure
// shows the whole pattern. For example, "0110001" means the item accepts folders and files and can
// be deleted.
QString answers(const ZORItem *item)
{
    QString s;
    for (bool b : {item->canAddVault(), item->canAddFolder(), item->canAddFile(), item->canAddCloudVault(),
                   item->canAddCloudFolder(), item->canAddCloudFile(), item->canDelete()})
        s += b ? '1' : '0';
    return s;
}

} // namespace

class TestVaults : public QObject
{
    Q_OBJECT

private slots:
    void canAddAndCanDelete_data();
    void canAddAndCanDelete();
    void indexFileName();
    void backslashLookups_data();
    void backslashLookups();
    void counts();
    void unloadTakesTheContentOut();
    void syncPeersStayInMemory();
};

void TestVaults::canAddAndCanDelete_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("indexExists");
    // vault, folder, file, cloud vault, cloud folder, cloud file, delete
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("vault loaded") << "vault" << true << true << true << "0110001";
    // indexExists has to be false here: touch() would create the missing vault folder along with
    // the index.
    QTest::newRow("vault loaded, folder gone") << "vault" << true << false << false << "0000001";
    QTest::newRow("vault unloaded, index present") << "vault" << false << true << true << "0000000";
    QTest::newRow("vault unloaded, no index") << "vault" << false << true << false << "0000001";
    QTest::newRow("cloud vault loaded") << "cloud vault" << true << true << true << "0000110";
    // Unlike the plain vault in the row above, an unloaded cloud vault refuses deletion even
    // without an index.
    QTest::newRow("cloud vault unloaded") << "cloud vault" << false << true << false << "0000000";
    QTest::newRow("folder") << "folder" << true << true << false << "0110001";
    QTest::newRow("cloud folder") << "cloud folder" << true << true << false << "0000111";
    QTest::newRow("file") << "file" << true << true << false << "0000001";
    QTest::newRow("cloud file") << "cloud file" << true << true << false << "0000001";
    // clang-format on
}

void TestVaults::canAddAndCanDelete()
{
    QFETCH(QString, kind);
    QFETCH(bool, loaded);
    QFETCH(bool, folderExists);
    QFETCH(bool, indexExists);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A path below the temporary folder, so that it can really be absent when folderExists is
    // false.
    const QString folder = dir.filePath("VennoxVeltrane Vault");
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));

    TestRoot root;
    ZORVault *vault =
        kind == "cloud vault" ? root.addCloudVault("Work", folder, "S1") : root.addVault("Work", folder, "S1");
    vault->setLoaded(loaded);
    if (indexExists)
        QVERIFY(touch(vault->getVaultIdxFileName()));

    // Both vault kinds keep this default; the other kinds replace it with a child added to the
    // vault.
    ZORItem *item = vault;
    if (kind == "folder")
        item = vault->addFolder("A");
    else if (kind == "cloud folder")
        item = vault->addCloudFolder("A");
    else if (kind == "file")
        item = vault->addFile("a.txt");
    else if (kind == "cloud file")
        item = vault->addCloudFile("a.txt");

    QCOMPARE(answers(item), expected);

    // Covers the loaded row too, where deletion is allowed with or without the index.
    if (kind == "vault" && indexExists) {
        // Once the index is gone an unloaded vault may go too.
        QVERIFY(QFile::remove(vault->getVaultIdxFileName()));
        QVERIFY(vault->canDelete());
    }
}

void TestVaults::indexFileName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    // The expected name below still uses "Work", so changing the display name must not move the
    // index file.
    vault->SetDisplayName("Work [1]");
    const QString expected = dir.path() + "/System Files/Work-S1.idx";
    QCOMPARE(vault->getVaultIdxFileName(), expected);
    QVERIFY(!vault->isVaultIdxExisting());
    QVERIFY(touch(expected));
    QVERIFY(vault->isVaultIdxExisting());
}

void TestVaults::backslashLookups_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("item");
    // In both result columns an empty string stands for a null pointer.
    QTest::addColumn<QString>("container");

    // clang-format off
    QTest::newRow("backslash") << "\\" << "Work" << "Work";
    // Without a backslash there is no path to follow: no item is found, but the container is the
    // vault itself.
    QTest::newRow("one character") << "x" << "" << "Work";
    QTest::newRow("empty") << "" << "" << "Work";
    QTest::newRow("vault name") << "Work" << "" << "Work";
    // The item is found, yet a file can't contain anything, so the container lookup gives null.
    QTest::newRow("file") << "Work\\A\\b.txt" << "b.txt" << "";
    QTest::newRow("case ignored") << "work\\a\\B.TXT" << "b.txt" << "";
    // The first part is skipped without being compared to the vault's name.
    QTest::newRow("first part ignored") << "Other\\A\\b.txt" << "b.txt" << "";
    QTest::newRow("folder") << "Work\\A" << "A" << "A";
    // The trailing backslash leaves an empty last part, which matches no item, while the container
    // is the folder before it.
    QTest::newRow("folder, trailing backslash") << "Work\\A\\" << "" << "A";
    QTest::newRow("through a file") << "Work\\F\\b.txt" << "" << "";
    // The cloud folder does hold "x", but the lookup doesn't descend into it.
    QTest::newRow("through a cloud folder") << "Work\\C\\x" << "" << "";
    QTest::newRow("cloud folder") << "Work\\C" << "C" << "C";
    QTest::newRow("empty part") << "Work\\\\A" << "" << "";
    QTest::newRow("unknown") << "Work\\Z" << "" << "";
    // clang-format on
}

void TestVaults::backslashLookups()
{
    QFETCH(QString, path);
    QFETCH(QString, item);
    QFETCH(QString, container);

    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    vault->addFolder("A")->addFile("b.txt");
    vault->addFile("F");
    vault->addCloudFolder("C")->addCloudFile("x");

    ZORItem *foundItem = vault->getItem(path);
    // A null result becomes a null QString, which compares equal to the empty string in the row.
    QCOMPARE(foundItem ? foundItem->GetName() : QString(), item);
    ZORItemContainer *foundContainer = vault->getItemContainer(path);
    QCOMPARE(foundContainer ? foundContainer->GetName() : QString(), container);
    // Through the container type the same call matches display names.
    QCOMPARE(static_cast<ZORItemContainer *>(vault)->getItem("a"), vault->getItemAt(0));
}

void TestVaults::counts()
{
    TestRoot root;
    ZORVault *vault = root.addVault("Work", "/v", "S1");
    ZORFolder *a = vault->addFolder("A");
    a->addFile("b.txt");
    a->addFile("c.txt");
    vault->addFile("d.txt");
    // Counts b.txt, c.txt and d.txt: files in subfolders are included, folder A itself is not.
    QCOMPARE(vault->getVaultItemCount(), 3);
    QCOMPARE(vault->getVaultItemCount(a), 2);
    // Only plain file items count in a plain vault.
    a->addCloudFile("e.txt");
    QCOMPARE(vault->getVaultItemCount(), 3);
}

void TestVaults::unloadTakesTheContentOut()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    vault->setVaultType(ZOREncryptionZOR512);
    ZORFile *file = vault->addFolder("A")->addFile("b.txt");
    QVERIFY(touch(file->GetFullPhysicalPath()));
    // Copied before unloading, because the file item must not be used once the vault's content has
    // been taken out.
    const QString payload = file->GetFullPhysicalPath();
    // False means the peer was added; the list is compared after unloading.
    QVERIFY(vault->addSyncPeer("/peer") == false);

    vault->unload();
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
    QCOMPARE(vault->getItem("Work\\A"), nullptr);
    // Unloading drops the items from memory only; their files stay on disk.
    QVERIFY(QFile::exists(payload));
    QCOMPARE(vault->GetName(), QString("Work"));
    QCOMPARE(vault->GetVaultType(), ZOREncryptionZOR512);
    QCOMPARE(vault->getSyncList(), QStringList{"/peer"});

    // A fresh load may bring items of the same names.
    vault->setLoaded(true);
    vault->addFolder("A");
    QCOMPARE(vault->getItemCount(), 1);
}

void TestVaults::syncPeersStayInMemory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestRoot root;
    ZORVault *vault = root.addVault("Work", dir.path(), "S1");
    // Makes the target folder exist, so a missing folder can't be the reason no list file appears
    // below.
    QVERIFY(QDir().mkpath(dir.path() + "/System Files"));

    QCOMPARE(vault->addSyncPeer("/media/peer"), false);
    // True reports a refusal, here a duplicate. Peers are compared case-sensitively, so
    // "/media/PEER" is added as a second entry and its removal leaves "/media/peer" in place.
    QCOMPARE(vault->addSyncPeer("/media/peer"), true);
    QCOMPARE(vault->addSyncPeer("/media/PEER"), false);
    QCOMPARE(vault->delSyncPeer("/absent"), true);
    QCOMPARE(vault->delSyncPeer("/media/PEER"), false);
    QCOMPARE(vault->getSyncList(), QStringList{"/media/peer"});

    const QString list = dir.path() + "/System Files/synclist.dat";
    // Both calls return false, yet no file is written and the list in memory stays unchanged.
    QCOMPARE(vault->saveSyncList(list), false);
    QCOMPARE(vault->readSyncList(list), false);
    QVERIFY(!QFile::exists(list));
    QCOMPARE(vault->getSyncList(), QStringList{"/media/peer"});
}

QTEST_GUILESS_MAIN(TestVaults)
#include "tst_vaults.moc"
