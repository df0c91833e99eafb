/*
 * Checks the vault tree and the payload files behind it through path lookup, the root's rules,
 * copying, moving, renaming and deleting. The tests hang vaults under one shared root, the file
 * ones with real payloads in a temporary folder, and compare item paths and file lists taken
 * before and after a call. The tree in memory, the payloads and the saved index are checked
 * separately, because copy and move change the first two and leave the index to a later save. As
 * the root outlives a test, what one test adds must be removed before the next one starts.
 */
#include "ErrorOf.h"
#include "FileFixtures.h"
#include "platform/FileUtils.h"
#include "platform/ZORStickManager.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// A fixed time well in the past, with milliseconds, so that a date carried over by a copy can be
// told from one stamped while the test runs.
const QDateTime Created(QDate(2020, 3, 4), QTime(5, 6, 7, 89));

// The one instance shared by the tests; whatever is added to it stays until cleanup takes it out.
ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

// The top-level names as the list shows them, in list order.
QStringList shownNames()
{
    QStringList names;
    for (int i = 0; i < root()->getItemCount(); ++i)
        names << root()->getItemAt(i)->GetDisplayName();
    return names;
}

// The files directly in a folder, hidden ones too, sorted.
QStringList payloads(const QString &folder)
{
    // Subfolders are left out, so a vault's "System Files" folder and the index inside it do not
    // count as payloads. Sorting by name makes two listings comparable with a plain equality test.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The vault's items by path, in pre-order.
QStringList tree(const ZORItemContainer *container)
{
    // The container itself is not listed, only what is below it: a vault A with a folder F holding
    // x.txt gives "A/F", "A/F/x.txt". A folder's own line comes before its contents, so a change
    // of order shows up as well as a change of content.
    QStringList lines;
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *child = container->getItemAt(i);
        lines << child->GetFullPath();
        if (auto *sub = dynamic_cast<const ZORItemContainer *>(child))
            lines << tree(sub);
    }
    return lines;
}
} // namespace

// Qt Test runs the private slots as tests, feeding a slot from the one of the same name ending in
// _data where there is one. The private helpers below are not slots, so they are not run as tests.
class TestFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findItemByPath_data();
    void findItemByPath();
    void kindTests();
    void rootRules();
    void tempPath();
    void copyFolderIntoAnotherVault();
    void copyReplacesSameNamedFile();
    void copyFolderWithRepeatedNames();
    void refusedCopiesAndMoves_data();
    void refusedCopiesAndMoves();
    void failedPayloadCopyChangesNothing();
    void moveInsideVault();
    void moveFolderBetweenVaults();
    void failedSaveOfLeftVaultKeepsPayloads();
    void renameVault_data();
    void renameVault();
    void namesakesNumberedAtEachChange();
    void deleteVault();

private:
    // The defaults give vaults that may exchange items; passing another serial or cipher makes one
    // that may not.
    ZORVault *addVault(const QString &name, const QString &serial = "S1",
                       ZOREncryptionTypes type = ZOREncryptionAES256);
    ZORFile *addFile(ZORItemContainer *container, const QString &name, const QByteArray &payload);

    // Holds the vault folders of the running test; replaced in init, and deleted with its contents
    // when reset.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test and before each data row, so rows never see files left by an earlier row.
void TestFileSystem::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// The root and the stick manager outlive the test object's data, so both are emptied here; a
// leftover vault would upset tests that count items or compare the whole list. The caller owns the
// stick that removeStick hands back, hence the delete. The folder goes last, after the vaults that
// point into it.
void TestFileSystem::cleanup()
{
    root()->removeAll();
    delete ZORStickManager::getInstance()->removeStick("S1");
    m_dir.reset();
}

// Creates the folder on disk before the vault is added, including "System Files", where save
// writes the index. The vault is not saved, so a test can take the presence of an index as proof
// that something wrote one.
ZORVault *TestFileSystem::addVault(const QString &name, const QString &serial, ZOREncryptionTypes type)
{
    // Name, serial and cipher all go into the folder name, so vaults that differ in one of them do
    // not share payloads. Two calls with the same three values would give the same folder.
    const QString folder = m_dir->filePath(name + "-" + serial + "-" + QString::number(type));
    QDir().mkpath(folder + "/System Files");
    ZORVault *vault = root()->addVault(name, folder, serial);
    vault->setVaultType(type);
    return vault;
}

// Adds an item and writes its payload at the physical path the container chose for it. The index
// is not saved.
ZORFile *TestFileSystem::addFile(ZORItemContainer *container, const QString &name, const QByteArray &payload)
{
    ZORFile *file = container->addFile(name);
    // The two sizes differ on purpose, so a copy that mixes them up is noticed: "payload x" has 9
    // bytes, giving a current size of 9 and an original size of 27.
    file->SetOriginalSize(quint64(payload.size()) * 3);
    file->SetCurrentSize(quint64(payload.size()));
    file->SetCreatedDate(Created);
    file->SetModifiedDate(Created);
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer;
    // qFatal ends the run instead.
    if (!writeFile(file->GetFullPhysicalPath(), payload))
        qFatal("cannot write payload");
    return file;
}

// The second column holds the full path of the item expected, "Vaults" for the root, or an empty
// string when nothing may be found.
void TestFileSystem::findItemByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");

    // clang-format off
    QTest::newRow("empty is the root") << "" << "Vaults";
    QTest::newRow("vault") << "Work" << "Work";
    QTest::newRow("file") << "Work/A/b.txt" << "Work/A/b.txt";
    QTest::newRow("case ignored") << "work/a/B.TXT" << "Work/A/b.txt";
    // A vault can be reached by its display name too, but the full path of what is found is built
    // from the real name.
    QTest::newRow("display name") << "Home [1]/c.txt" << "Home/c.txt";
    // A file has no children, so a path that goes on after one must find nothing rather than stop
    // at the file.
    QTest::newRow("through a file") << "Work/b.txt/x" << "";
    QTest::newRow("through a file in a folder") << "Work/A/b.txt/x" << "";
    QTest::newRow("leading slash") << "/Work" << "";
    QTest::newRow("trailing slash") << "Work/" << "";
    QTest::newRow("doubled slash") << "Work//A" << "";
    QTest::newRow("unknown") << "Work/Z" << "";
    // clang-format on
}

// Builds the same small tree for each row. The physical paths are mere text here, since no payload
// is written and no index saved.
void TestFileSystem::findItemByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, found);

    ZORVault *work = root()->addVault("Work", "/w", "S1");
    work->addFolder("A")->addFile("b.txt");
    work->addFile("b.txt");
    ZORVault *home = root()->addVault("Home", "/h", "S1");
    home->SetDisplayName("Home [1]");
    home->addFile("c.txt");

    ZORItem *item = root()->findItemByPath(path);
    // The root's full path is empty and would look the same as a failed lookup, so its name is
    // compared instead.
    const QString result = !item ? QString() : item == root() ? item->GetName() : item->GetFullPath();
    QCOMPARE(result, found);
}

void TestFileSystem::kindTests()
{
    // The kind tests accept null and answer false, so callers need not check a lookup's result
    // first.
    QVERIFY(!ZORFileSystem::isFileItem(nullptr));
    QVERIFY(!ZORFileSystem::isFolderItem(nullptr));
    QVERIFY(!ZORFileSystem::isVaultItem(nullptr));

    ZORVault *vault = root()->addVault("Work", "/w", "S1");
    ZORCloudVault *cloud = root()->addCloudVault("Cloud", "/c", "S1");
    // Each item is paired with the one kind it may report. Cloud items must count as the same kind
    // as their plain counterparts, and the root, paired with an empty string, must answer false to
    // all three tests.
    const QList<QPair<ZORItem *, QString>> items = {
        {vault, "vault"},
        {cloud, "vault"},
        {vault->addFolder("A"), "folder"},
        {cloud->addCloudFolder("B"), "folder"},
        {vault->addFile("a.txt"), "file"},
        {cloud->addCloudFile("b.txt"), "file"},
        {root(), ""},
    };
    for (const auto &entry : items) {
        QCOMPARE(ZORFileSystem::isVaultItem(entry.first), entry.second == "vault");
        QCOMPARE(ZORFileSystem::isFolderItem(entry.first), entry.second == "folder");
        QCOMPARE(ZORFileSystem::isFileItem(entry.first), entry.second == "file");
    }
}

void TestFileSystem::rootRules()
{
    QCOMPARE(root(), ZORFileSystem::getInstance());
    QCOMPARE(root()->GetName(), QString("Vaults"));
    QCOMPARE(root()->GetFullPath(), QString());
    QVERIFY(!root()->canAddFolder());
    QVERIFY(!root()->canAddFile());
    QVERIFY(!root()->canAddCloudFolder());
    QVERIFY(!root()->canAddCloudFile());
    QVERIFY(!root()->canDelete());

    // The refusal holds for a direct call as well, not just for callers that ask canAddFolder or
    // canAddFile first; the count afterwards shows that nothing was added before the error.
    QCOMPARE(errorOf([] { root()->addFolder("A"); }), QString("Not allow to add folder in FileSystem root."));
    QCOMPARE(errorOf([] { root()->addFile("a.txt"); }), QString("Not allow to add file in FileSystem root."));
    QCOMPARE(errorOf([] { root()->addFile(); }), QString("Not allow to add file in FileSystem root."));
    QCOMPARE(root()->getItemCount(), 0);

    // Vaults need a drive whose key is loaded; a second cloud vault is never offered.
    ZORStickManager *drives = ZORStickManager::getInstance();
    // The stick is registered without a key at first, which shows that a known drive alone is not
    // enough to offer a new vault.
    drives->addStick("S1", "STICK", "sdb", 0, 0, "Maker", "", "", "0x0001", "0x0002");
    QVERIFY(!root()->canAddVault());
    QVERIFY(!root()->canAddCloudVault());
    drives->getStick("S1")->setKey(QByteArray(64, 'k').constData());
    QVERIFY(root()->canAddVault());
    QVERIFY(root()->canAddCloudVault());
    root()->addCloudVault("Cloud", "/c", "S1");
    QVERIFY(!root()->canAddCloudVault());

    root()->addVault("Work", m_dir->path(), "S1");
    // The physical path is matched as written: the same folder with a trailing slash does not
    // count as existing, so callers must pass the form that was stored.
    QVERIFY(root()->existingVaultPhysicalPath(m_dir->path()));
    QVERIFY(!root()->existingVaultPhysicalPath(m_dir->path() + "/"));
}

void TestFileSystem::tempPath()
{
    // The default is read first, because setTempPath changes the shared root.
    QCOMPARE(root()->GetTempPath(), FileUtils::getTempPath());
    const QString path = m_dir->filePath("a/tmp");
    root()->setTempPath(path);
    QCOMPARE(root()->GetTempPath(), path);
    // Setting the path also creates the folder, parents included, since "a" did not exist before.
    // The mask 0x7777 keeps the owner, user, group and other bits; the expected value is 0x7700,
    // so any right for group or others fails the test.
    QCOMPARE(QFileInfo(path).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                         QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// A copy makes new items with payloads of their own: content, sizes and creation date carry over,
// while the physical name and modification date are new. The source vault must come out unchanged.
void TestFileSystem::copyFolderIntoAnotherVault()
{
    ZORVault *a = addVault("A");
    ZORVault *b = addVault("B");
    ZORFolder *folder = a->addFolder("F");
    ZORFile *x = addFile(folder, "x.txt", "payload x");
    ZORFile *y = addFile(folder, "y.txt", QByteArray(5000, 'y'));
    const QStringList before = tree(a);
    const QStringList aPayloads = payloads(a->GetFullPhysicalPath());
    // Taken after the source files are set up, so a modification date at or after it can only come
    // from the copy.
    const QDateTime start = QDateTime::currentDateTime();

    QVERIFY(root()->copyItem("A/F", "B"));

    QCOMPARE(tree(a), before);
    QCOMPARE(payloads(a->GetFullPhysicalPath()), aPayloads);
    QCOMPARE(tree(b), QStringList({"B/F", "B/F/x.txt", "B/F/y.txt"}));
    auto *copy = static_cast<ZORFolder *>(b->getItemAt(0));
    for (int i = 0; i < 2; ++i) {
        const ZORItem *source = i == 0 ? x : y;
        const ZORItem *made = copy->getItemAt(i);
        QVERIFY(made->GetPhysicalName() != source->GetPhysicalName());
        QVERIFY(made->GetPhysicalName().startsWith('{') && made->GetPhysicalName().endsWith("}.dat"));
        // The payload lies directly in the vault's folder although the item sits in F: folders
        // exist in the tree and not on the disk.
        QCOMPARE(made->GetFullPhysicalPath(), b->GetFullPhysicalPath() + "/" + made->GetPhysicalName());
        QCOMPARE(readAll(made->GetFullPhysicalPath()), readAll(source->GetFullPhysicalPath()));
        QCOMPARE(made->GetOriginalSize(), source->GetOriginalSize());
        QCOMPARE(made->GetCurrentSize(), source->GetCurrentSize());
        QCOMPARE(made->GetCreatedDate(), Created);
        QVERIFY(made->GetModifiedDate() >= start);
        QCOMPARE(made->GetStickSerialNo(), QString("S1"));
    }
    QVERIFY(b->GetModifiedDate() >= start);
    QCOMPARE(x->GetModifiedDate(), Created);
    // No index is written by a copy.
    QVERIFY(!b->isVaultIdxExisting());
}

// Names are matched without regard to case, so "x.txt" replaces "X.TXT". The old item and its
// payload go, and the new item is added at the end, which is why z.txt now comes first. Two
// payloads remain: one for z.txt, one for the copy.
void TestFileSystem::copyReplacesSameNamedFile()
{
    ZORVault *a = addVault("A");
    ZORVault *b = addVault("B");
    addFile(a, "x.txt", "new");
    ZORFile *old = addFile(b, "X.TXT", "old");
    addFile(b, "z.txt", "z");
    const QString oldPayload = old->GetFullPhysicalPath();

    QVERIFY(root()->copyItem("A/x.txt", "B"));

    QVERIFY(!QFile::exists(oldPayload));
    QCOMPARE(tree(b), QStringList({"B/z.txt", "B/x.txt"}));
    QCOMPARE(readAll(b->getItemAt(1)->GetFullPhysicalPath()), QByteArray("new"));
    QCOMPARE(payloads(b->GetFullPhysicalPath()).size(), 2);
}

// A folder whose index lists one name twice (in another case) cannot be
// copied whole: the copy stops with the duplicate-name error and changes
// nothing, neither the target nor the source.
void TestFileSystem::copyFolderWithRepeatedNames()
{
    ZORVault *a = addVault("A");
    ZORVault *b = addVault("B");
    ZORFolder *folder = a->addFolder("F");
    addFile(folder, "a.txt", "first");
    addFile(folder->addFolder("G"), "y.txt", "first y");
    // Only an index can hold this: SetName skips the container's test, and
    // the index written with it is what the folder is read back from.
    addFile(folder, "z.txt", "second")->SetName("A.TXT");
    // A second clash, this time between a file "g" and the folder "G" beside it.
    addFile(folder, "h", "file g")->SetName("g");
    // Writing the index and reading it back replaces the items in memory, so the folder has to be
    // fetched again and pointers from before the unload must not be used.
    a->save();
    a->unload();
    a->load();
    folder = dynamic_cast<ZORFolder *>(a->getItemAt(0));
    QVERIFY(folder);
    QCOMPARE(tree(folder).filter(QRegularExpression("/a\\.txt$", QRegularExpression::CaseInsensitiveOption)).size(), 2);
    // A file with the copied folder's name is what a successful copy would replace, so its
    // survival shows that the target is not removed before the copy has succeeded.
    ZORFile *same = addFile(b, "F", "same name");
    const QStringList aTree = tree(a);
    const QStringList aPayloads = payloads(a->GetFullPhysicalPath());
    const QStringList bPayloads = payloads(b->GetFullPhysicalPath());

    // Called with paths, copyItem reports failure by returning false; called with items, it
    // throws. The second call also shows that the first left nothing behind that would change the
    // outcome.
    QVERIFY(!root()->copyItem("A/F", "B"));
    QCOMPARE(errorOf([&] { root()->copyItem(folder, b); }), QString("Duplicate item name."));

    QCOMPARE(tree(b), QStringList({"B/F"}));
    QCOMPARE(b->getItemAt(0), same);
    QCOMPARE(payloads(b->GetFullPhysicalPath()), bPayloads);
    QCOMPARE(tree(a), aTree);
    QCOMPARE(payloads(a->GetFullPhysicalPath()), aPayloads);
    // The order in F is a.txt, G, A.TXT, g, so index 2 is the second of the two namesakes.
    QCOMPARE(readAll(folder->getItemAt(2)->GetFullPhysicalPath()), QByteArray("second"));
}

// Copying is refused in each row; the last column says whether moving is refused too.
void TestFileSystem::refusedCopiesAndMoves_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("moveRefused");

    // clang-format off
    QTest::newRow("into a file") << "A/F" << "B/z.txt" << true;
    QTest::newRow("into the root") << "A/F" << "" << true;
    QTest::newRow("unknown source") << "A/Q" << "B" << true;
    QTest::newRow("unknown destination") << "A/F" << "B/Q" << true;
    QTest::newRow("cloud folder") << "Cloud/CF" << "B" << true;
    // Cloud items are copied by the plug-in, but moved here.
    QTest::newRow("cloud file") << "Cloud/CF/c.txt" << "Cloud" << false;
    // C differs from A in the cipher and D in the drive serial, so each of these two rows tests
    // one condition by itself.
    QTest::newRow("other cipher") << "A/F" << "C" << true;
    QTest::newRow("other drive") << "A/F" << "D" << true;
    QTest::newRow("into itself") << "A/F" << "A/F/G" << true;
    QTest::newRow("unloaded vault") << "A/F" << "E" << true;
    // clang-format on
}

void TestFileSystem::refusedCopiesAndMoves()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, moveRefused);

    ZORVault *a = addVault("A");
    ZORFolder *folder = a->addFolder("F");
    addFile(folder, "x.txt", "x");
    folder->addFolder("G");
    ZORVault *b = addVault("B");
    addFile(b, "z.txt", "z");
    addVault("C", "S1", ZOREncryptionZOR512);
    addVault("D", "S2");
    addVault("E")->setLoaded(false);
    // No folder is made for the cloud vault, so its payload list stays empty. It is marked as
    // loaded so that the cloud rows are not refused for being unloaded, which is what the row for
    // E tests.
    ZORCloudVault *cloud = root()->addCloudVault("Cloud", m_dir->filePath("cloud"), "S1");
    cloud->setLoaded(true);
    cloud->addCloudFolder("CF")->addCloudFile("c.txt");

    // Items and payloads of each vault go into one list, so a change in a vault that takes no part
    // in the operation is caught as well.
    QStringList before;
    for (int i = 0; i < root()->getItemCount(); ++i) {
        auto *vault = static_cast<ZORVault *>(root()->getItemAt(i));
        before << tree(vault) << payloads(vault->GetFullPhysicalPath());
    }
    auto state = [&] {
        QStringList now;
        for (int i = 0; i < root()->getItemCount(); ++i) {
            auto *vault = static_cast<ZORVault *>(root()->getItemAt(i));
            now << tree(vault) << payloads(vault->GetFullPhysicalPath());
        }
        return now;
    };

    // The copy is tried first and must leave the state as it was, because the move below starts
    // from the same vaults.
    QVERIFY(!root()->copyItem(source, destination));
    QCOMPARE(state(), before);
    QStringList left;
    if (moveRefused) {
        QVERIFY(!root()->moveItem(source, destination, left));
        QCOMPARE(state(), before);
        QVERIFY(left.isEmpty());
    } else {
        QVERIFY(root()->moveItem(source, destination, left));
        QCOMPARE(root()->findItemByPath(source), nullptr);
        // The last part of the source path is appended to the destination: "Cloud/CF/c.txt" moved
        // to "Cloud" must be found as "Cloud/c.txt".
        QVERIFY(root()->findItemByPath(destination + source.mid(source.lastIndexOf('/'))));
    }
}

void TestFileSystem::failedPayloadCopyChangesNothing()
{
    ZORVault *a = addVault("A");
    ZORVault *b = addVault("B");
    ZORFolder *folder = a->addFolder("F");
    addFile(folder, "x.txt", "x");
    ZORFile *missing = addFile(folder, "y.txt", "y");
    addFile(folder, "z.txt", "z");
    ZORFile *same = addFile(b, "F", "same name");
    QVERIFY(QFile::remove(missing->GetFullPhysicalPath()));
    const QStringList aTree = tree(a);
    const QStringList aPayloads = payloads(a->GetFullPhysicalPath());
    const QStringList bPayloads = payloads(b->GetFullPhysicalPath());

    QVERIFY(!root()->copyItem("A/F", "B"));
    QStringList left;
    QVERIFY(!root()->moveItem("A/F", "B", left));
    QVERIFY(left.isEmpty());

    // The same-named target and every payload stay; no partial copy is left.
    QCOMPARE(tree(a), aTree);
    QCOMPARE(tree(b), QStringList({"B/F"}));
    QCOMPARE(b->getItemAt(0), same);
    QCOMPARE(payloads(a->GetFullPhysicalPath()), aPayloads);
    QCOMPARE(payloads(b->GetFullPhysicalPath()), bPayloads);
    QVERIFY(!a->isVaultIdxExisting());
}

// Within one vault a move only changes the tree: the same item gets a new parent, and its payload
// is neither renamed nor rewritten. Nothing becomes superfluous on the disk, so the list of
// leftovers stays empty.
void TestFileSystem::moveInsideVault()
{
    ZORVault *a = addVault("A");
    ZORFolder *f1 = a->addFolder("F1");
    ZORFolder *f2 = a->addFolder("F2");
    ZORFile *file = addFile(f1, "x.txt", "x");
    // Put back to the past, so that the check at the end shows the move itself updated the target
    // folder's date.
    f2->SetModifiedDate(Created);
    const QString payload = file->GetFullPhysicalPath();
    const QDateTime payloadTime = QFileInfo(payload).lastModified();
    const QStringList files = payloads(a->GetFullPhysicalPath());
    const QDateTime start = QDateTime::currentDateTime();

    QStringList left;
    QVERIFY(root()->moveItem("A/F1/x.txt", "A/F2", left));
    QVERIFY(left.isEmpty());

    QCOMPARE(tree(a), QStringList({"A/F1", "A/F2", "A/F2/x.txt"}));
    QCOMPARE(file->GetParent(), f2);
    QCOMPARE(file->GetFullPhysicalPath(), payload);
    QCOMPARE(QFileInfo(payload).lastModified(), payloadTime);
    QCOMPARE(payloads(a->GetFullPhysicalPath()), files);
    QVERIFY(!a->isVaultIdxExisting());
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (const ZORItem *item : {static_cast<ZORItem *>(file), static_cast<ZORItem *>(f2), static_cast<ZORItem *>(a)})
        QVERIFY(item->GetModifiedDate() >= start);
}

// Unlike a copy, a move to another vault keeps the items and their physical names. The payloads
// are copied into the target's folder, and the old ones are reported instead of deleted.
void TestFileSystem::moveFolderBetweenVaults()
{
    ZORVault *a = addVault("A");
    ZORVault *b = addVault("B");
    addFile(a, "keep.txt", "keep");
    ZORFolder *folder = a->addFolder("F");
    ZORFile *x = addFile(folder, "x.txt", "x");
    ZORFile *y = addFile(folder->addFolder("G"), "y.txt", "y");
    // Differs from the moved folder in case and in kind, and is still replaced by it.
    ZORFile *old = addFile(b, "f", "replaced");
    const QString oldPayload = old->GetFullPhysicalPath();
    const QString xName = x->GetPhysicalName();
    const QString yName = y->GetPhysicalName();

    QStringList left;
    QVERIFY(root()->moveItem("A/F", "B", left));

    QCOMPARE(tree(b), QStringList({"B/F", "B/F/x.txt", "B/F/G", "B/F/G/y.txt"}));
    QCOMPARE(tree(a), QStringList({"A/keep.txt"}));
    QCOMPARE(x->GetPhysicalName(), xName);
    QCOMPARE(readAll(b->GetFullPhysicalPath() + "/" + xName), QByteArray("x"));
    QCOMPARE(readAll(b->GetFullPhysicalPath() + "/" + yName), QByteArray("y"));

    // Nothing is saved here: the payloads the indexes on the drive still
    // name stay, listed for the caller to remove after its saves.
    QVERIFY(!a->isVaultIdxExisting());
    QVERIFY(!b->isVaultIdxExisting());
    // Three payloads are due for removal: that of the replaced file in B, and those of x.txt and
    // y.txt in A. Deleting them before both vaults are saved would leave an index naming files
    // that are gone.
    const QStringList stayed{oldPayload, a->GetFullPhysicalPath() + "/" + xName,
                             a->GetFullPhysicalPath() + "/" + yName};
    for (const QString &payload : stayed)
        QVERIFY2(QFile::exists(payload), qPrintable(payload));
    // Both lists are sorted because the order in which leftovers are reported is not part of the
    // contract tested here.
    left.sort();
    QStringList expected = stayed;
    expected.sort();
    QCOMPARE(left, expected);
}

// Shows why a move leaves the old payloads in place: if the vault that was left can no longer be
// saved, its old index still leads to a readable file.
void TestFileSystem::failedSaveOfLeftVaultKeepsPayloads()
{
    ZORVault *a = addVault("A");
    addVault("B");
    ZORFile *x = addFile(a->addFolder("F"), "x.txt", "x");
    a->save();
    const QString systemFiles = a->GetFullPhysicalPath() + "/System Files";
    // Kept in memory so that it can be put back once the folder holding it has been destroyed.
    const QByteArray index = readAll(a->getVaultIdxFileName());
    // A file where the folder was: the index cannot be written any more.
    QVERIFY(QDir(systemFiles).removeRecursively());
    QVERIFY(writeFile(systemFiles, "not a folder"));

    // The move itself writes nothing, so a vault whose index cannot be
    // written takes no part in it.
    QStringList left;
    QVERIFY(root()->moveItem("A/F", "B", left));
    QCOMPARE(readAll(systemFiles), QByteArray("not a folder"));

    // The index A had still lists the file: its payload stays where it was.
    QCOMPARE(readAll(a->GetFullPhysicalPath() + "/" + x->GetPhysicalName()), QByteArray("x"));
    QCOMPARE(left, QStringList{a->GetFullPhysicalPath() + "/" + x->GetPhysicalName()});
    // Restores the index as it was before the move and reads the vault from it, as a later start
    // would. The file is listed in A again and its content can be read.
    QVERIFY(QFile::remove(systemFiles));
    QVERIFY(QDir().mkpath(systemFiles));
    QVERIFY(writeFile(a->getVaultIdxFileName(), index));
    a->unload();
    a->load();
    QCOMPARE(tree(a), QStringList({"A/F", "A/F/x.txt"}));
    auto *reloaded = static_cast<ZORFile *>(root()->findItemByPath("A/F/x.txt"));
    QCOMPARE(readAll(reloaded->GetFullPhysicalPath()), QByteArray("x"));
}

void TestFileSystem::renameVault_data()
{
    // The "taken" column picks the obstacle set up before the rename, and "error" the message
    // expected; both are empty for a rename that must succeed.
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("taken"); // "index", "backup", "listed": another vault's file of the new name
    QTest::addColumn<QString>("error"); // "", "taken" or "write"

    // clang-format off
    QTest::newRow("renamed") << "Home" << "" << "";
    QTest::newRow("new index exists") << "Home" << "index" << "taken";
    QTest::newRow("new index's backup exists") << "Home" << "backup" << "taken";
    // Its file is missing, and still its own.
    QTest::newRow("index of a listed vault") << "Home" << "listed" << "taken";
    QTest::newRow("case only") << "WORK" << "" << "";
    // Another vault's index, on a drive that tells case apart.
    QTest::newRow("case only, index of another vault") << "WORK" << "index" << "taken";
    // With "-S1.idx" appended the file name has 257 characters, above the usual limit of 255, so
    // the rename fails on the disk and not in a check of names.
    QTest::newRow("index cannot be renamed") << QString(250, 'n') << "" << "write";
    // clang-format on
}

// A rename moves the index and its backup to the new name with their bytes unchanged. If it fails,
// the name, both files and the names shown must be as before.
void TestFileSystem::renameVault()
{
    QFETCH(QString, newName);
    QFETCH(QString, taken);
    QFETCH(QString, error);

    ZORVault *vault = addVault("Work");
    addFile(vault, "a.txt", "a");
    vault->save();
    addFile(vault, "b.txt", "b");
    // The second save turns the first index into the backup, so both files exist. The added b.txt
    // makes their contents differ, which would expose a mix-up of the two.
    vault->save();
    const QString system = vault->GetFullPhysicalPath() + "/System Files/";
    const QByteArray index = readAll(system + "Work-S1.idx");
    const QByteArray backup = readAll(system + "Work-S1.idx.bak");
    QVERIFY(!index.isEmpty() && !backup.isEmpty());
    if (taken == "index")
        QVERIFY(writeFile(system + newName + "-S1.idx", "other"));
    if (taken == "backup")
        QVERIFY(writeFile(system + newName + "-S1.idx.bak", "other"));
    // A second vault in the same folder that was never saved: its index does not exist on the
    // disk, so a check for files alone would miss the clash.
    if (taken == "listed")
        root()->addVault(newName, vault->GetFullPhysicalPath(), "S1");
    // Taken after the obstacle is in place, since a listed vault adds a name of its own.
    const QStringList listed = shownNames();

    // The vault is looked up as "work", so the current name is matched without regard to case.
    const QString failure = errorOf([&] { root()->renameItem("work", newName); });

    if (error.isEmpty()) {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(vault->GetName(), newName);
        QCOMPARE(vault->GetDisplayName(), newName);
        QCOMPARE(readAll(system + newName + "-S1.idx"), index);
        QCOMPARE(readAll(system + newName + "-S1.idx.bak"), backup);
        QVERIFY(!QFile::exists(system + "Work-S1.idx"));
        QVERIFY(!QFile::exists(system + "Work-S1.idx.bak"));
    } else {
        if (error == "taken")
            QCOMPARE(failure, QString("A Vault with the name you specified already exists. Specify a different vault "
                                      "name and try again."));
        else
            QCOMPARE(failure, QString("Unable to write file %1-S1.idx to location %2. Please check that the device is "
                                      "not write protected")
                                  .arg(newName, vault->GetFullPhysicalPath() + "/System Files"));
        QCOMPARE(vault->GetName(), QString("Work"));
        QCOMPARE(readAll(system + "Work-S1.idx"), index);
        QCOMPARE(readAll(system + "Work-S1.idx.bak"), backup);
        // The file that stood in the way belongs to someone else and must not be overwritten by
        // the failed attempt.
        if (taken == "index" || taken == "backup")
            QCOMPARE(readAll(system + newName + (taken == "backup" ? "-S1.idx.bak" : "-S1.idx")), QByteArray("other"));
        QCOMPARE(shownNames(), listed);
    }

    QCOMPARE(errorOf([] { root()->renameItem("Nobody", "X"); }), QString("Invalid current item name."));
}

// Vaults that share a name are numbered again at each change of the list,
// in list order.
void TestFileSystem::namesakesNumberedAtEachChange()
{
    ZORVault *first = addVault("Work");
    ZORVault *second = addVault("Play");
    // The vault was added as "Play" because the helper would have given a second "Work" the folder
    // of the first.
    root()->renameVault(second, "Work");
    QCOMPARE(shownNames(), QStringList({"Work [1]", "Work [2]"}));
    // The names shown are no names: a third "Work" may join, and is numbered.
    ZORVault *third = root()->addVault("Work", m_dir->filePath("third"), "S1");
    QCOMPARE(shownNames(), QStringList({"Work [1]", "Work [2]", "Work [3]"}));
    // The numbers close up after a removal: the former second becomes "Work [1]", and once a
    // single one is left it is shown without a number.
    root()->detachVault(first);
    QCOMPARE(shownNames(), QStringList({"Work [1]", "Work [2]"}));
    root()->deleteVault(second);
    QCOMPARE(shownNames(), QStringList({"Work"}));
    QCOMPARE(root()->getItemAt(0), third);
}

// Deleting a vault removes its payloads, those of files in folders too, and its index files. The
// folders themselves stay, and other vaults are not touched.
void TestFileSystem::deleteVault()
{
    ZORVault *work = addVault("Work");
    ZORVault *other = addVault("Other");
    addFile(work->addFolder("A"), "b.txt", "b");
    addFile(work, "c.txt", "c");
    ZORFile *kept = addFile(other, "d.txt", "d");
    // Saved twice so that a backup exists beside the index; both must be gone afterwards.
    work->save();
    work->save();
    const QString folder = work->GetFullPhysicalPath();

    root()->deleteItem("WORK");

    QCOMPARE(root()->getItemCount(), 1);
    QCOMPARE(root()->getItemAt(0), other);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(payloads(folder), QStringList());
    QCOMPARE(payloads(folder + "/System Files"), QStringList());
    QVERIFY(QFile::exists(kept->GetFullPhysicalPath()));
}

// Runs the tests with a core application, so no display is needed. The moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
