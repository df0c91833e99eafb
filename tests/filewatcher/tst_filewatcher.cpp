#include "EditorSaves.h"
#include "ModalDriver.h"
#include "SimulatedDrives.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/FileUtils.h"
#include "platform/MainWindowState.h"
#include "platform/OpenWriters.h"
#include "platform/ZORException.h"
#include "platform/ZORStickManager.h"
#include "vault/PayloadOwners.h"
#include "vault/PayloadRecord.h"
#include "vault/UnnamedPayloads.h"
#include "vault/WorkingCopyNote.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"
#include "vault/gui/ZORFileWatcher.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <optional>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class ZORFileWatcherTestAccess
{
public:
    static QStringList watched(const ZORFileWatcher &w) { return w.m_watcher->files(); }
    static QFileSystemWatcher *fileSystemWatcher(const ZORFileWatcher &w) { return w.m_watcher; }
    // A change notice as the file-system watcher delivers it.
    static void notice(ZORFileWatcher &w, const QString &path) { w.on_fileChanged(path); }
    static int settlePauses(const ZORFileWatcher &w) { return w.m_settlePauses; }
};

using Access = ZORFileWatcherTestAccess;

namespace
{

const char Serial[] = "S1";
const QByteArray Key(64, 'k');
const QDateTime OldTime(QDate(2001, 1, 2), QTime(3, 4, 5), Qt::UTC);

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

ZORStick *drive()
{
    return ZORStickManager::getInstance()->getStick(Serial);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// How an editor saves: into the file, or into a new file renamed over it.
bool save(const QString &path, const QByteArray &bytes, bool replace)
{
    if (!replace)
        return writeFile(path, bytes);
    const QString fresh = path + ".new";
    return writeFile(fresh, bytes) && QFile::remove(path) && QFile::rename(fresh, path);
}

using EditorSaves::writeInPlace;

// The file's modification time, to the nanosecond; `setModified` puts it back.
struct timespec modifiedOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

bool setModified(const QString &path, const struct timespec &when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, when};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// A note as an earlier version, or a damaged one, wrote it: `body` under
// `magic`, with its digest, enciphered under the archive key.
void writeRawNote(const QString &path, const QByteArray &magic, const QByteArray &body)
{
    const QByteArray plain = magic + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
    const QByteArray key = CipherKeys::archiveKey();
    FileCipher::writeFile512(plain, path, key.constData());
}

// A file item whose application saves once more while its copy is being
// enciphered: after the cipher has read the copy, before the watcher is done.
class SavedDuringEncipher : public ZORFile
{
public:
    using ZORFile::encrypt;
    using ZORFile::ZORFile;
    std::function<void()> during;

    void encrypt(const QString &sourcePath, ZOREncryptionTypes kind) override
    {
        ZORFile::encrypt(sourcePath, kind);
        if (during) {
            const std::function<void()> save = std::move(during);
            during = nullptr;
            save();
        }
    }
};

// Which files a process holds open for writing, as a test says.
struct HeldFiles : OpenWriters {
    QSet<QString> held;
    QSet<QString> heldForWriting(const QStringList &paths) const override
    {
        QSet<QString> found;
        for (const QString &path : paths)
            if (held.contains(path))
                found.insert(path);
        return found;
    }
};

} // namespace

class TestFileWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedCopyIsWrittenBack_data();
    void savedCopyIsWrittenBack();
    void indexNotSaved();
    void writeBackInsideCommand_data();
    void writeBackInsideCommand();
    void killedBeforeOldPayloadGoes();
    void unchangedCopyEncryptsNothing();
    void editorSaves_data();
    void editorSaves();
    void saveDuringWriteBack_data();
    void saveDuringWriteBack();
    void endingTakesStillCopy_data();
    void endingTakesStillCopy();
    void endingAfterWriteBackMidSave_data();
    void endingAfterWriteBackMidSave();
    void saveBesideTheCopy_data();
    void saveBesideTheCopy();
    void vanishedCopy_data();
    void vanishedCopy();
    void goneItemIsLeftAlone_data();
    void goneItemIsLeftAlone();
    void itemReadAgain_data();
    void itemReadAgain();
    void tableKeepsFirstItem();
    void everyCopyIsWiped_data();
    void everyCopyIsWiped();
    void noteOfACopy_data();
    void noteOfACopy();
    void noteNamesItsVault();
    void noteNamesVaultInFolder();
    void editFindsItsHome_data();
    void editFindsItsHome();
    void itemAsTheCopyFoundIt_data();
    void itemAsTheCopyFoundIt();
    void discardedCopy_data();
    void discardedCopy();
    void copyBeingMadeIsWiped();

private:
    // A file in a folder of a vault of this kind, its payload holding `bytes`,
    // opened as a working copy the way the open-file operation does it.
    ZORFile *openedFile(ZOREncryptionTypes kind, const QByteArray &bytes, const QString &name = "notes.txt",
                        bool savedDuringEncipher = false);
    QString copyOf(const ZORFile *file) const { return m_dir->filePath(file->GetName()); }
    QByteArray plainPayload(const ZORFile *file);

    SimulatedDrives m_drives;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZORFileWatcher> m_watcher;
    std::unique_ptr<ModalDriver> m_boxes;
};

void TestFileWatcher::initTestCase()
{
    QVERIFY(m_drives.isValid());
    QVERIFY(!m_drives.addDrive(Serial).isEmpty());
    QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
    QVERIFY(drive());
}

void TestFileWatcher::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    drive()->setKey(Key.constData());
    QVERIFY(QDir().mkpath(drive()->getPhysicalDrive() + "/System Files"));
    m_watcher.reset(new ZORFileWatcher);
    // Any box no test expects fails the test instead of hanging it.
    m_boxes.reset(new ModalDriver);
    MainWindowState::vaultType = ZOREncryptionAES128;
}

void TestFileWatcher::cleanup()
{
    m_boxes.reset();
    m_watcher.reset();
    root()->removeAll();
    QDir(drive()->getPhysicalDrive()).removeRecursively();
    m_dir.reset();
}

ZORFile *TestFileWatcher::openedFile(ZOREncryptionTypes kind, const QByteArray &bytes, const QString &name,
                                     bool savedDuringEncipher)
{
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    if (!vault)
        vault = root()->addVault("Vault", drive()->getPhysicalDrive(), Serial);
    vault->setVaultType(kind);
    auto *folder = qobject_cast<ZORItemContainer *>(vault->ZORItemContainer::getItem("Docs"));
    if (!folder)
        folder = vault->addFolder("Docs");
    QDir(m_dir->path()).mkpath("src");
    const QString source = m_dir->filePath("src/" + name);
    writeFile(source, bytes);
    ZORFile *file = nullptr;
    if (savedDuringEncipher) {
        file = new SavedDuringEncipher(folder, source);
        folder->addItem(file);
    } else {
        file = folder->addFile(source);
    }
    file->encrypt(source, kind);
    file->SetModifiedDate(OldTime);
    QFile::remove(source);

    const QString copy = copyOf(file);
    file->decrypt(copy, kind);
    FileUtils::setModificationTime(copy, file->GetModifiedDate());
    m_watcher->addFile(copy, file);
    return file;
}

QByteArray TestFileWatcher::plainPayload(const ZORFile *file)
{
    const QString out = m_dir->filePath("payload.out");
    QFile::remove(out);
    try {
        file->decrypt(out, qobject_cast<ZORVault *>(root()->getItem("Vault"))->GetVaultType());
    } catch (const ZORException &e) {
        return "<" + e.message().toUtf8() + ">";
    }
    return readAll(out);
}

void TestFileWatcher::savedCopyIsWrittenBack_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("vaultKind");
    QTest::addColumn<int>("windowKind");

    // The window may show a vault of another kind: the item's own vault decides.
    QTest::newRow("in place, aes256") << false << int(ZOREncryptionAES256) << int(ZOREncryptionZOR512);
    QTest::newRow("rename-replace, zor512") << true << int(ZOREncryptionZOR512) << int(ZOREncryptionAES128);
    QTest::newRow("in place, plain") << false << int(ZOREncryptionNone) << int(ZOREncryptionAES256);
}

void TestFileWatcher::savedCopyIsWrittenBack()
{
    QFETCH(bool, replace);
    QFETCH(int, vaultKind);
    QFETCH(int, windowKind);

    ZORFile *file = openedFile(ZOREncryptionTypes(vaultKind), "first draft\n");
    const QString copy = copyOf(file);
    MainWindowState::vaultType = windowKind;

    const QString oldPayload = file->GetFullPhysicalPath();
    const QByteArray edited = "second draft, somewhat longer\n";
    QVERIFY(save(copy, edited, replace));
    QTRY_COMPARE(plainPayload(file), edited);
    // Under a payload of its own, named by the saved index; the old one gone.
    QVERIFY(file->GetFullPhysicalPath() != oldPayload);
    QVERIFY(!QFileInfo::exists(oldPayload));
    const auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    QCOMPARE(ZORVault::payloadsOfIndexFile(vault->getVaultIdxFileName()), QStringList{file->GetPhysicalName()});
    QCOMPARE(file->GetOriginalSize(), quint64(edited.size()));
    QCOMPARE(file->GetCurrentSize(), quint64(FileUtils::size(file->GetFullPhysicalPath())));
    QCOMPARE(file->GetModifiedDate().toSecsSinceEpoch(), QFileInfo(copy).lastModified().toSecsSinceEpoch());
    QVERIFY(m_watcher->isBeingWatched(copy));
    QTRY_COMPARE(Access::watched(*m_watcher), QStringList{copy});

    // A late notice for the same save: nothing is enciphered again.
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    Access::notice(*m_watcher, copy);
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);

    // Still watched: the next save lands too.
    const QByteArray again = "third draft\n";
    QVERIFY(save(copy, again, replace));
    QVERIFY(FileUtils::setModificationTime(copy, OldTime.addYears(10)) == 0);
    QTRY_COMPARE(plainPayload(file), again);
}

// A write-back whose index cannot be saved: the item keeps its old payload,
// what was written goes, and the note still describes the item; the edit
// goes in at the next try, and the note follows the new payload.
void TestFileWatcher::indexNotSaved()
{
    ZORFile *file = openedFile(ZOREncryptionAES256, "first draft\n");
    const QString copy = copyOf(file);
    const QString payload = file->GetFullPhysicalPath();
    const QString notePath = WorkingCopyNote::pathFor(m_dir->path());
    m_watcher->removeFile(copy);
    WorkingCopyNote::of(file, qobject_cast<ZORVault *>(root()->getItem("Vault")), copy).write(notePath);
    m_watcher->addFile(copy, file, notePath);
    WorkingCopyNote note;
    const QByteArray before = readAll(payload);
    const QDir folder = QFileInfo(payload).dir();
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    m_watcher->setSaveRoad([](ZORItemContainer *) { throw ZORException(QStringLiteral("index refused")); });
    QVERIFY(save(copy, "second draft\n", false));
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().second, QStringLiteral("index refused"));
    QCOMPARE(file->GetFullPhysicalPath(), payload);
    QCOMPARE(readAll(payload), before);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);
    QVERIFY(note.read(notePath));
    QVERIFY(note.itemUnchanged(file));
    QVERIFY(!note.copyUnchanged(copy));

    // Before the notice comes: it finds the edit taken.
    m_watcher->setSaveRoad({});
    failed.clear();
    m_watcher->writeBackChanged(&failed);
    QVERIFY(failed.isEmpty());
    QCOMPARE(plainPayload(file), QByteArray("second draft\n"));
    QVERIFY(!QFileInfo::exists(payload));
    QVERIFY(note.read(notePath));
    QCOMPARE(note.payloadName, file->GetPhysicalName());
    QVERIFY(note.itemUnchanged(file));
    QVERIFY(note.copyUnchanged(copy));
}

// An edit saved while a command runs (a move between its target's save and
// its source's): its write-back, which saves an index, waits for the
// command. Neither a notice nor the write-back of a lock touches the item
// meanwhile, and the lock's wipe leaves the copy watched. The edit goes
// back once the command has ended, or once the vaults are about to be
// released (the command has saved); a vault gone first keeps the copy.
void TestFileWatcher::writeBackInsideCommand_data()
{
    QTest::addColumn<QString>("then");

    QTest::newRow("command ends") << "ends";
    QTest::newRow("vaults released") << "vaultsGo";
    QTest::newRow("vault gone first") << "unloaded";
}

void TestFileWatcher::writeBackInsideCommand()
{
    QFETCH(QString, then);

    ZORFile *file = openedFile(ZOREncryptionAES256, "first draft\n");
    const QString copy = copyOf(file);
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    PayloadRecord::beginCommand();
    auto end = qScopeGuard([] { PayloadRecord::endCommand(); });
    QVERIFY(save(copy, "second draft\n", false));
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    QVERIFY(failed.isEmpty());
    QVERIFY(m_watcher->waitsForCommand());
    m_watcher->removeWatchingFiles();
    QVERIFY(m_watcher->isBeingWatched(copy));
    Access::notice(*m_watcher, copy);
    QTest::qWait(ZORFileWatcher::SettleMs * 4);
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    QCOMPARE(readAll(copy), QByteArray("second draft\n"));

    if (then == "ends") {
        end.dismiss();
        PayloadRecord::endCommand();
        QTRY_COMPARE(plainPayload(file), QByteArray("second draft\n"));
    } else if (then == "vaultsGo") {
        m_watcher->writeBackChanged(&failed, true);
        QVERIFY(failed.isEmpty());
        QCOMPARE(plainPayload(file), QByteArray("second draft\n"));
    } else {
        qobject_cast<ZORVault *>(root()->getItem("Vault"))->unload();
        m_watcher->writeBackChanged(&failed, true);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first(), qMakePair(copy, QStringLiteral("A task was still changing its vault.")));
        m_watcher->removeWatchingFiles({copy});
        QCOMPARE(readAll(copy), QByteArray("second draft\n"));
        QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    }
    QVERIFY(!m_watcher->waitsForCommand());
}

// A write-back killed once the index naming its new payload is saved, before
// the old payload is removed: the record names the old payload then, so the
// next load's sweep removes it though the ".bak" that save left still names
// it, and keeps what the index names.
void TestFileWatcher::killedBeforeOldPayloadGoes()
{
    ZORFile *file = openedFile(ZOREncryptionAES256, "first draft\n");
    const QString copy = copyOf(file);
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    vault->save();
    const QString folder = vault->GetFullPhysicalPath();
    const QString oldPayload = file->GetFullPhysicalPath();
    // The vault folder as a kill right then leaves it.
    QTemporaryDir left;
    QStringList due;
    PayloadOwners::setRemovalSeam([&](const QStringList &paths) {
        due = paths;
        for (const QString &sub : {QString(), QStringLiteral("/System Files")}) {
            QDir().mkpath(left.path() + sub);
            for (const QString &name : QDir(folder + sub).entryList(QDir::Files | QDir::Hidden))
                QFile::copy(folder + sub + '/' + name, left.path() + sub + '/' + name);
        }
    });
    const auto unset = qScopeGuard([] { PayloadOwners::setRemovalSeam({}); });
    QVERIFY(save(copy, "second draft\n", false));
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    QVERIFY(failed.isEmpty());
    QCOMPARE(due, QStringList{oldPayload});
    QCOMPARE(plainPayload(file), QByteArray("second draft\n"));
    QVERIFY(!QFileInfo::exists(oldPayload));
    QVERIFY(!QFileInfo::exists(PayloadRecord::path(folder)));

    const QString index = left.path() + "/System Files/" + QFileInfo(vault->getVaultIdxFileName()).fileName();
    QCOMPARE(ZORVault::payloadsOfIndexFile(index), QStringList{file->GetPhysicalName()});
    const QString oldName = QFileInfo(oldPayload).fileName();
    QCOMPARE(ZORVault::payloadsOfIndexFile(index + ".bak"), QStringList{oldName});
    QVERIFY(QFileInfo::exists(left.filePath(oldName)));
    QCOMPARE(UnnamedPayloads::sweep(left.path()), 1);
    QVERIFY(!QFileInfo::exists(left.filePath(oldName)));
    QVERIFY(QFileInfo::exists(left.filePath(file->GetPhysicalName())));
    QVERIFY(!QFileInfo::exists(PayloadRecord::path(left.path())));
}

// A notice for a copy whose bytes and time are what the item took (an
// application that only changed its permissions) enciphers nothing.
void TestFileWatcher::unchangedCopyEncryptsNothing()
{
    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    const QString copy = copyOf(file);
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    QSignalSpy notices(Access::fileSystemWatcher(*m_watcher), &QFileSystemWatcher::fileChanged);

    QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    QTRY_VERIFY(notices.count() > 0);
    QTest::qWait(ZORFileWatcher::SettleMs * 2);
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    QCOMPARE(file->GetModifiedDate(), OldTime);
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    QVERIFY(failed.isEmpty());
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
}

// How editors save, each ended by a notice (the watcher's own look once the
// copy is quiet) or by the write-back of a lock or the end, which comes
// before any notice: the item holds the last save, whole.
void TestFileWatcher::editorSaves_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("atEnding");

    for (const char *pattern : {"pieces", "piecesAfterWriteBack", "renames", "twoQuickSaves", "sameSizeSameTime",
                                "sameSizeSameTimeAfterWriteBack"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, notice").arg(pattern))) << QString(pattern) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, ending").arg(pattern))) << QString(pattern) << true;
    }
}

void TestFileWatcher::editorSaves()
{
    QFETCH(QString, pattern);
    QFETCH(bool, atEnding);

    ZORFile *file = openedFile(ZOREncryptionAES256, "0123456789abcdef\n");
    const QString copy = copyOf(file);
    const struct timespec opened = modifiedOf(copy);
    QByteArray last;
    if (pattern == "pieces") {
        // Saved in place in three writes within one clock tick.
        QVERIFY(writeInPlace(copy, "notes: ", true));
        QVERIFY(writeInPlace(copy, "first line\n", false));
        QVERIFY(writeInPlace(copy, "second line\n", false));
        last = "notes: first line\nsecond line\n";
    } else if (pattern == "piecesAfterWriteBack") {
        // The first piece has gone back before the rest comes.
        QVERIFY(writeInPlace(copy, "notes: ", true));
        QTRY_COMPARE(plainPayload(file), QByteArray("notes: "));
        QVERIFY(writeInPlace(copy, "the rest\n", false));
        last = "notes: the rest\n";
    } else if (pattern == "renames") {
        // Two saves through a new file renamed over the copy, at once.
        QVERIFY(save(copy, "first save\n", true));
        QVERIFY(save(copy, "second save, longer\n", true));
        last = "second save, longer\n";
    } else if (pattern == "twoQuickSaves") {
        QVERIFY(save(copy, "quick one\n", false));
        QVERIFY(save(copy, "quick two\n", false));
        last = "quick two\n";
    } else if (pattern == "sameSizeSameTime") {
        // Neither the size nor the time tells this edit: only the content.
        QVERIFY(writeInPlace(copy, "0123456789ABCDEF\n", true));
        QVERIFY(setModified(copy, opened));
        last = "0123456789ABCDEF\n";
    } else {
        QVERIFY(writeInPlace(copy, "first edit here\n", true));
        QTRY_COMPARE(plainPayload(file), QByteArray("first edit here\n"));
        const struct timespec written = modifiedOf(copy);
        QVERIFY(writeInPlace(copy, "FIRST EDIT HERE\n", true));
        QVERIFY(setModified(copy, written));
        last = "FIRST EDIT HERE\n";
    }

    if (atEnding) {
        QList<QPair<QString, QString>> failed;
        m_watcher->writeBackChanged(&failed);
        QVERIFY(failed.isEmpty());
        QCOMPARE(plainPayload(file), last);
    } else {
        QTRY_COMPARE(plainPayload(file), last);
    }
    QCOMPARE(file->GetOriginalSize(), quint64(last.size()));
    // Taken once: a later look finds nothing to write.
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    Access::notice(*m_watcher, copy);
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    // Still watched, the replaced file too: the next save lands.
    QVERIFY(save(copy, "next\n", false));
    QTRY_COMPARE(plainPayload(file), QByteArray("next\n"));
}

// A copy saved again while the watcher writes it back: the save is not taken
// as written back, whether it lands after the copy was read (a hook in the
// item) or while a large copy is being read (an application rewriting it in
// pieces). No error comes, and the item ends with the last save, whole.
void TestFileWatcher::saveDuringWriteBack_data()
{
    QTest::addColumn<bool>("largeWhileRead");
    QTest::addColumn<bool>("atEnding");

    QTest::newRow("after the read, notice") << false << false;
    QTest::newRow("after the read, ending") << false << true;
    QTest::newRow("large while read, notice") << true << false;
    QTest::newRow("large while read, ending") << true << true;
}

void TestFileWatcher::saveDuringWriteBack()
{
    QFETCH(bool, largeWhileRead);
    QFETCH(bool, atEnding);

    const int size = largeWhileRead ? 6 << 20 : 64;
    ZORFile *file = openedFile(ZOREncryptionAES256, QByteArray(size, 'a'), "notes.txt", !largeWhileRead);
    const QString copy = copyOf(file);
    const QByteArray last(size, 'd');
    std::optional<EditorSaves::PieceSaver> editor;
    if (largeWhileRead) {
        // Three saves in place, each in pieces of 64 KiB.
        editor.emplace(copy, size, "bcd");
    } else {
        // The same size, within the clock tick of the first save.
        QVERIFY(writeInPlace(copy, QByteArray(size, 'b'), true));
        static_cast<SavedDuringEncipher *>(file)->during = [copy, last] { writeInPlace(copy, last, true); };
    }
    QList<QPair<QString, QString>> failed;
    if (atEnding)
        m_watcher->writeBackChanged(&failed);
    else
        QTRY_VERIFY_WITH_TIMEOUT(plainPayload(file) == last, 30000);
    if (editor)
        editor->finish();
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().second));
    if (atEnding && largeWhileRead)
        // The application ended its saves after the ending began; a second
        // ending finds what is left.
        m_watcher->writeBackChanged(&failed);
    QVERIFY(failed.isEmpty());
    QCOMPARE(plainPayload(file), last);
    // Taken whole: nothing more to write.
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    m_watcher->writeBackChanged(&failed);
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
}

// An ending (a lock, the end of the program) that comes while an
// application writes its save in pieces with pauses between them: the copy
// is taken once it has held still, so the item gets the whole save. One that
// never stops writing, is deleted or gives its place to a folder is not taken:
// the item keeps its last whole content and the failure says which it was.
void TestFileWatcher::endingTakesStillCopy_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("failure"); // empty: the whole save went in

    const QString stillWritten = QStringLiteral("The copy was still being written.");
    const QString gone = QStringLiteral("The edited copy is gone or is no longer a file; the item keeps what it last "
                                        "took.");
    QTest::newRow("few KiB in pieces") << "pieces" << (6 << 10) << QString();
    QTest::newRow("few MiB in pieces") << "pieces" << (3 << 20) << QString();
    QTest::newRow("never stops") << "endless" << (8 << 10) << stillWritten;
    QTest::newRow("deleted") << "deleted" << 64 << gone;
    QTest::newRow("folder in its place") << "folder" << 64 << gone;
}

void TestFileWatcher::endingTakesStillCopy()
{
    QFETCH(QString, editor);
    QFETCH(int, size);
    QFETCH(QString, failure);

    const QByteArray original(size, 'a');
    ZORFile *file = openedFile(ZOREncryptionAES256, original);
    const QString copy = copyOf(file);
    const QString notePath = WorkingCopyNote::pathFor(m_dir->path());
    m_watcher->removeFile(copy);
    WorkingCopyNote::of(file, qobject_cast<ZORVault *>(root()->getItem("Vault")), copy).write(notePath);
    m_watcher->addFile(copy, file, notePath);

    QByteArray save(size, 'b');
    save.replace(0, 5, "begin");
    save.replace(size - 3, 3, "end");
    std::optional<EditorSaves::PausedSaver> saving;
    if (editor == "deleted") {
        QVERIFY(QFile::remove(copy));
    } else if (editor == "folder") {
        QVERIFY(QFile::remove(copy));
        QVERIFY(QDir().mkdir(copy));
    } else {
        // Eight pieces, 120 ms apart: the ending comes after the first.
        saving.emplace(copy, save, 8, 120, editor == "endless");
    }
    QList<QPair<QString, QString>> failed;
    m_watcher->writeBackChanged(&failed);
    const QByteArray taken = plainPayload(file);
    if (saving)
        saving->stop();
    if (failure.isEmpty()) {
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().second));
        QVERIFY2(taken == save, qPrintable(QStringLiteral("%1 of %2 bytes").arg(taken.size()).arg(size)));
        QVERIFY(m_watcher->unsavedCopies().isEmpty());
        return;
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first, copy);
    QCOMPARE(failed.first().second, failure);
    QCOMPARE(taken, original);
    // A copy still being written holds the edit: it stays, with its note.
    // What is gone leaves nothing to keep.
    QCOMPARE(m_watcher->unsavedCopies(), editor == "endless" ? QStringList{copy} : QStringList());
}

// A write-back during the session read the copy while its application held
// it open for writing, maybe between two pieces of a save. An ending while it
// is still held does not wipe it, though it is as the item took it: it is
// kept, with its note, as a copy still being written. Let go, or never
// written into while held, it is wiped as before.
void TestFileWatcher::endingAfterWriteBackMidSave_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("heldAtEnding");

    QTest::newRow("written back while held, still held") << true << true;
    QTest::newRow("written back while held, let go") << true << false;
    QTest::newRow("held, never written") << false << true;
}

void TestFileWatcher::endingAfterWriteBackMidSave()
{
    QFETCH(bool, written);
    QFETCH(bool, heldAtEnding);

    const auto writers = std::make_shared<HeldFiles>();
    OpenWriters::setCurrent(writers);
    const auto restore = qScopeGuard([] { OpenWriters::setCurrent(nullptr); });
    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    const QString copy = copyOf(file);
    const QString notePath = WorkingCopyNote::pathFor(m_dir->path());
    m_watcher->removeFile(copy);
    WorkingCopyNote::of(file, qobject_cast<ZORVault *>(root()->getItem("Vault")), copy).write(notePath);
    m_watcher->addFile(copy, file, notePath);
    writers->held = {copy};
    QByteArray taken = "original\n";
    if (written) {
        taken = "first piece of a save\n";
        QVERIFY(writeInPlace(copy, taken, true));
        QTRY_COMPARE(plainPayload(file), taken);
    }
    if (!heldAtEnding)
        writers->held.clear();
    const QByteArray payload = readAll(file->GetFullPhysicalPath());

    QList<QPair<QString, QString>> failed;
    QElapsedTimer took;
    took.start();
    const int pausesBefore = Access::settlePauses(*m_watcher);
    m_watcher->writeBackChanged(&failed);
    const int pauses = Access::settlePauses(*m_watcher) - pausesBefore;
    // An ending waits EndingWaitMs at most; the bound only guards against a
    // wait beyond it, whatever the machine's load.
    QVERIFY2(took.elapsed() < 8 * ZORFileWatcher::EndingWaitMs, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    if (written && heldAtEnding) {
        QCOMPARE(failed, (QList<QPair<QString, QString>>{{copy, QStringLiteral("The copy was still being written.")}}));
        QCOMPARE(m_watcher->unsavedCopies(), QStringList{copy});
    } else {
        QVERIFY(failed.isEmpty());
        QVERIFY(m_watcher->unsavedCopies().isEmpty());
        // Nothing waited for: one settle time at most, not the whole wait
        // (counted, whatever the machine's load).
        QVERIFY2(pauses <= 1, qPrintable(QStringLiteral("%1 settle times").arg(pauses)));
    }
    QCOMPARE(plainPayload(file), taken);
}

// An application writing its save into a new file beside the copy, to
// rename it over the copy once done: an ending that finds a file there held
// open for writing, or changing between its looks, keeps the copy and its
// folder (the copy as the item took it, but the save on its way), and says
// so. A file left there that holds still, or the copy alone held open and
// never written, is no save in progress: wiped without a wait.
void TestFileWatcher::saveBesideTheCopy_data()
{
    QTest::addColumn<QString>("beside");
    QTest::addColumn<bool>("kept");

    QTest::newRow("a file beside held open for writing") << "held" << true;
    QTest::newRow("a file beside written, held by none") << "written" << true;
    QTest::newRow("a file beside, still") << "still" << false;
    QTest::newRow("the copy alone, held open, unwritten") << "none" << false;
    // An editor's swap file, held open while the document is: no save.
    QTest::newRow("an editor's swap beside, held open") << "swap" << false;
}

void TestFileWatcher::saveBesideTheCopy()
{
    QFETCH(QString, beside);
    QFETCH(bool, kept);

    const auto writers = std::make_shared<HeldFiles>();
    OpenWriters::setCurrent(writers);
    const auto restore = qScopeGuard([] { OpenWriters::setCurrent(nullptr); });
    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    // In a copy folder of the program's own, its note beside the folder.
    m_watcher->removeFile(copyOf(file));
    const QString folder = m_dir->filePath(QUuid::createUuid().toString());
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/" + file->GetName();
    QVERIFY(QFile::rename(copyOf(file), copy));
    const QString notePath = WorkingCopyNote::pathFor(folder);
    WorkingCopyNote::of(file, qobject_cast<ZORVault *>(root()->getItem("Vault")), copy).write(notePath);
    m_watcher->addFile(copy, file, notePath);
    const QString saving = folder + (beside == "swap" ? "/.notes.txt.swp" : "/.notes.txt.saving");
    if (beside != "none")
        QVERIFY(writeFile(saving, "first piece\n"));
    if (beside == "held")
        writers->held = {saving};
    else if (beside == "swap")
        writers->held = {saving, folder};
    else if (beside == "none")
        writers->held = {copy};
    // Pieces every 100 ms, through no descriptor the fake knows of.
    std::atomic<bool> stop{false};
    std::thread writer;
    if (beside == "written")
        writer = std::thread([&stop, path = QFile::encodeName(saving)] {
            for (int n = 0; !stop && n < 200; ++n) {
                const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
                if (fd >= 0 && ::write(fd, "another piece\n", 14) != 14)
                    n = 200;
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    const auto joined = qScopeGuard([&] {
        stop = true;
        if (writer.joinable())
            writer.join();
    });
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    // Where nothing can wait (the drive gone), a file held beside keeps it.
    QCOMPARE(m_watcher->unsavedCopies(), beside == "held" ? QStringList{copy} : QStringList());

    QList<QPair<QString, QString>> failed;
    QElapsedTimer took;
    took.start();
    const int pausesBefore = Access::settlePauses(*m_watcher);
    m_watcher->writeBackChanged(&failed);
    const int pauses = Access::settlePauses(*m_watcher) - pausesBefore;
    // An ending waits EndingWaitMs at most; the bound only guards against a
    // wait beyond it, whatever the machine's load.
    QVERIFY2(took.elapsed() < 8 * ZORFileWatcher::EndingWaitMs, qPrintable(QString::number(took.elapsed())));
    if (kept) {
        QCOMPARE(failed, (QList<QPair<QString, QString>>{{copy, QStringLiteral("The copy was still being written.")}}));
    } else {
        QVERIFY(failed.isEmpty());
        // Nothing waited for: one settle time at most, not the whole wait
        // (counted, whatever the machine's load).
        QVERIFY2(pauses <= 1, qPrintable(QStringLiteral("%1 settle times").arg(pauses)));
    }
    QStringList keep;
    for (const auto &failure : qAsConst(failed))
        keep << failure.first;
    m_watcher->removeWatchingFiles(keep);
    stop = true;
    if (writer.joinable())
        writer.join();
    QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
    // A finished file beside the copy is the user's (a Save As): it stays
    // with the note, for the next login to take into the vault.
    const bool users = beside == "still";
    QCOMPARE(QFileInfo::exists(saving), kept || users);
    QCOMPARE(QFileInfo::exists(copy), kept);
    QCOMPARE(QFileInfo::exists(notePath), kept || users);
}

void TestFileWatcher::vanishedCopy_data()
{
    QTest::addColumn<int>("backAfterMs");

    QTest::newRow("back after 400 ms") << 400;
    QTest::newRow("gone for good") << -1;
}

void TestFileWatcher::vanishedCopy()
{
    QFETCH(int, backAfterMs);

    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    const QString copy = copyOf(file);
    const QByteArray payload = readAll(file->GetFullPhysicalPath());
    const QByteArray edited = "edited elsewhere\n";

    QVERIFY(QFile::remove(copy));
    // Said as it is: the copy is gone, not a name the item refuses.
    const QString expectedText =
        QStringLiteral("The edited copy is gone or is no longer a file; the item keeps what it last took.");

    QElapsedTimer clock;
    clock.start();
    if (backAfterMs >= 0)
        // The window keeps running while the watcher waits: this timer fires.
        QTimer::singleShot(backAfterMs, [&] { QVERIFY(writeFile(copy, edited)); });
    bool boxShown = false;
    qint64 boxAfterMs = -1;
    if (backAfterMs < 0)
        m_boxes->expectTitle("FileWatcher error")
            .run([&](QWidget *box) {
                boxShown = true;
                boxAfterMs = clock.elapsed();
                QCOMPARE(ModalDriver::textOf(box), expectedText);
            })
            .click("OK");
    Access::notice(*m_watcher, copy);

    if (backAfterMs >= 0) {
        QTRY_COMPARE(plainPayload(file), edited);
        QTRY_COMPARE(Access::watched(*m_watcher), QStringList{copy});
    } else {
        QTRY_VERIFY(boxShown);
        // Ten pauses of 100 ms between the eleven looks (coarse timers may fire a little early).
        QVERIFY2(boxAfterMs >= 900, qPrintable(QString::number(boxAfterMs)));
        QCOMPARE(readAll(file->GetFullPhysicalPath()), payload);
        QCOMPARE(file->GetModifiedDate(), OldTime);
        QVERIFY(m_watcher->isBeingWatched(copy));

        // Saved again much later: the file-system watcher had lost the path,
        // the table had not, and the copy goes with the rest.
        QVERIFY(!Access::watched(*m_watcher).contains(copy));
        QVERIFY(writeFile(copy, edited));
        m_watcher->removeWatchingFiles();
        QVERIFY(!QFile::exists(copy));
        return;
    }
    QVERIFY(m_watcher->isBeingWatched(copy));
}

void TestFileWatcher::goneItemIsLeftAlone_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("item deleted") << "delete";
    QTest::newRow("vault unloaded") << "unload";
    QTest::newRow("folder taken out") << "detach";
}

void TestFileWatcher::goneItemIsLeftAlone()
{
    QFETCH(QString, how);

    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    const QString copy = copyOf(file);
    const QString payloadPath = file->GetFullPhysicalPath();
    const QByteArray payload = readAll(payloadPath);
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    auto *folder = qobject_cast<ZORItemContainer *>(vault->ZORItemContainer::getItem("Docs"));
    if (how == "delete")
        folder->deleteItem(file->GetName());
    else if (how == "unload")
        vault->unload();
    else
        vault->removeItem(folder);

    QVERIFY(writeFile(copy, "edited\n"));
    Access::notice(*m_watcher, copy);
    QCOMPARE(readAll(payloadPath), how == "delete" ? QByteArray("<missing>") : payload);
    QVERIFY(!m_watcher->isBeingWatched(copy));
    QVERIFY(Access::watched(*m_watcher).isEmpty());

    // The copy is plain text all the same: wiped with the rest.
    m_watcher->removeWatchingFiles();
    QVERIFY(!QFile::exists(copy));
    if (how == "detach") {
        folder->removeAll();
        delete folder;
    }
}

// A failed save reads its vault's index again, which frees every item of
// the vault: the copy is tied to the item that now holds its payload, and
// its next save goes there. When the index could not be read again, the
// copy is never dropped: an edit in it is kept with its note, or goes back
// once the vault has been read after all.
void TestFileWatcher::itemReadAgain_data()
{
    QTest::addColumn<QString>("index");

    QTest::newRow("read again") << "read";
    QTest::newRow("not read again") << "unread";
    QTest::newRow("read later") << "later";
}

void TestFileWatcher::itemReadAgain()
{
    QFETCH(QString, index);

    ZORFile *file = openedFile(ZOREncryptionAES256, "original\n");
    const QString copy = copyOf(file);
    const QString notePath = m_dir->filePath("notes.note");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    m_watcher->removeFile(copy);
    WorkingCopyNote::of(file, vault, copy).write(notePath);
    m_watcher->addFile(copy, file, notePath);
    vault->save();
    const QPointer<ZORFile> old(file);
    if (index == "read")
        vault->reread();
    else
        vault->unload();
    m_watcher->findItemsAgain();

    QVERIFY(writeInPlace(copy, "edited\n", true));
    Access::notice(*m_watcher, copy);
    if (index != "read") {
        QTest::qWait(ZORFileWatcher::SettleMs * 2);
        QVERIFY(m_watcher->isBeingWatched(copy));
        QCOMPARE(m_watcher->unsavedCopies(), QStringList{copy});
    }
    if (index == "unread") {
        QList<QPair<QString, QString>> failed;
        m_watcher->writeBackChanged(&failed);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first, copy);
        m_watcher->removeWatchingFiles(m_watcher->unsavedCopies());
        QCOMPARE(readAll(copy), QByteArray("edited\n"));
        QVERIFY(QFileInfo(notePath).isFile());
        return;
    }
    if (index == "later") {
        vault->reread();
        Access::notice(*m_watcher, copy);
    }
    auto *again = dynamic_cast<ZORFile *>(root()->findItemByPath("Vault/Docs/notes.txt"));
    QVERIFY(again && again != old);
    QTRY_COMPARE(plainPayload(again), QByteArray("edited\n"));
    QVERIFY(m_watcher->unsavedCopies().isEmpty());
    QVERIFY(m_watcher->copiesOf(again).contains(copy));
}

void TestFileWatcher::tableKeepsFirstItem()
{
    ZORFile *first = openedFile(ZOREncryptionAES256, "first\n", "a.txt");
    ZORFile *second = openedFile(ZOREncryptionAES256, "second\n", "b.txt");
    const QString copy = copyOf(first);
    const QByteArray secondPayload = readAll(second->GetFullPhysicalPath());

    QTest::ignoreMessage(QtDebugMsg, "file already monitored");
    m_watcher->addFile(copy, second);
    QTest::ignoreMessage(QtDebugMsg, "file not found in watchlist");
    m_watcher->removeFile(m_dir->filePath("never-added.txt"));

    QVERIFY(writeFile(copy, "edited\n"));
    QTRY_COMPARE(plainPayload(first), QByteArray("edited\n"));
    QCOMPARE(readAll(second->GetFullPhysicalPath()), secondPayload);

    // Opened again: out and in, one entry, and the file stays on disk.
    m_watcher->removeFile(copy);
    QVERIFY(!m_watcher->isBeingWatched(copy));
    QVERIFY(QFile::exists(copy));
    m_watcher->addFile(copy, first);
    QVERIFY(m_watcher->isBeingWatched(copy));
    QStringList watched = Access::watched(*m_watcher);
    watched.sort();
    QCOMPARE(watched, (QStringList{copy, copyOf(second)}));
}

void TestFileWatcher::everyCopyIsWiped_data()
{
    QTest::addColumn<bool>("destroy");

    QTest::newRow("removeWatchingFiles") << false;
    QTest::newRow("destructor") << true;
}

void TestFileWatcher::everyCopyIsWiped()
{
    QFETCH(bool, destroy);

    ZORFile *plain = openedFile(ZOREncryptionAES256, "plain\n", "a.txt");
    ZORFile *open = openedFile(ZOREncryptionAES256, QByteArray(5000, 's'), "b.txt");
    const QStringList copies{copyOf(plain), copyOf(open)};
    // The note of a copy goes with it.
    const QString note = m_dir->filePath("a.note");
    m_watcher->removeFile(copies[0]);
    WorkingCopyNote::of(plain, qobject_cast<ZORVault *>(root()->getItem("Vault")), copies[0]).write(note);
    m_watcher->addFile(copies[0], plain, note);

    // Another application still holds this one open.
    QFile held(copies[1]);
    QVERIFY(held.open(QIODevice::ReadOnly));
    // Saved just now, with its note: the item has not taken the edit yet. A
    // watcher that goes keeps it for the next login; a wipe asked for
    // takes it.
    ZORFile *edited = openedFile(ZOREncryptionAES256, "before\n", "c.txt");
    const QString editedNote = m_dir->filePath("c.note");
    m_watcher->removeFile(copyOf(edited));
    WorkingCopyNote::of(edited, qobject_cast<ZORVault *>(root()->getItem("Vault")), copyOf(edited)).write(editedNote);
    m_watcher->addFile(copyOf(edited), edited, editedNote);
    QVERIFY(writeInPlace(copyOf(edited), "after\n", true));

    if (destroy)
        m_watcher.reset();
    else
        m_watcher->removeWatchingFiles();

    QCOMPARE(QFile::exists(copyOf(edited)), destroy);
    QCOMPARE(QFile::exists(editedNote), destroy);
    if (destroy)
        QCOMPARE(readAll(copyOf(edited)), QByteArray("after\n"));

    for (const QString &copy : copies)
        QVERIFY2(!QFile::exists(copy), qPrintable(copy));
    QVERIFY(!QFile::exists(note));
    // Overwritten before it went: the open handle no longer reads the secret.
    QVERIFY(held.seek(0));
    QVERIFY(!held.readAll().contains("sssss"));
    if (!destroy) {
        for (const QString &copy : copies)
            QVERIFY(!m_watcher->isBeingWatched(copy));
        QVERIFY(Access::watched(*m_watcher).isEmpty());
    }
}

// What a copy belongs to, read back whole; a damaged note is no note.
void TestFileWatcher::noteOfACopy_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("intact") << "";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("flippedByte") << "flippedByte";
    QTest::newRow("otherKey") << "otherKey";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("missing") << "missing";
    // A count far beyond what the note holds is refused, never allocated.
    QTest::newRow("hugeItemCount") << "hugeItemCount";
    QTest::newRow("hugeNameLength") << "hugeNameLength";
}

void TestFileWatcher::noteOfACopy()
{
    QFETCH(QString, damage);

    ZORFile *file = openedFile(ZOREncryptionAES256, "plain\n", "a.txt");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    const QString copy = copyOf(file);
    const QString path = m_dir->filePath("a.note");
    const WorkingCopyNote written = WorkingCopyNote::of(file, vault, copy);
    QCOMPARE(written.itemPath, QStringList({"Docs", "a.txt"}));
    written.write(path);
    QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    QVERIFY(!readAll(path).contains("a.txt"));

    QByteArray bytes = readAll(path);
    if (damage == "truncated")
        bytes.chop(5);
    else if (damage == "flippedByte")
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
    else if (damage == "garbage")
        bytes = QByteArray(bytes.size(), 'g');
    QVERIFY(writeFile(path, bytes));
    if (damage == "missing")
        QVERIFY(QFile::remove(path));
    if (damage == "otherKey")
        CipherKeys::setArchiveKey(QByteArray(64, 'o'));
    if (damage.startsWith("huge")) {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << written.indexFile;
        if (damage == "hugeItemCount")
            out << quint32(0x7ffffff0) << QString("a.txt");
        else
            out << quint32(1) << quint32(0xfffffff0);
        writeRawNote(path, "TWCOPYNOTE3", body);
    }
    WorkingCopyNote read;
    const bool readable = read.read(path);
    CipherKeys::setArchiveKey(QByteArray());
    QCOMPARE(readable, damage.isEmpty());
    if (!readable)
        return;
    QCOMPARE(read.indexFile, vault->getVaultIdxFileName());
    QCOMPARE(read.itemPath, written.itemPath);
    QCOMPARE(read.payloadName, QFileInfo(file->GetFullPhysicalPath()).fileName());
    QCOMPARE(read.copyName, QString("a.txt"));
    QVERIFY(read.copyUnchanged(copy));
    // An edit of the same size and time is told by its content.
    const struct timespec made = modifiedOf(copy);
    QVERIFY(writeFile(copy, "PLAIN\n"));
    QVERIFY(setModified(copy, made));
    QVERIFY(!read.copyUnchanged(copy));
}

// The vault of a note: by the drive's serial and the index file below the
// drive's vault area, wherever the drive is mounted; by the index file alone
// in notes of the earlier version, which are still read.
void TestFileWatcher::noteNamesItsVault()
{
    ZORFile *file = openedFile(ZOREncryptionAES256, "plain\n", "a.txt");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    const QString path = m_dir->filePath("a.note");
    WorkingCopyNote written = WorkingCopyNote::of(file, vault, copyOf(file));
    QCOMPARE(written.driveSerial, QString(Serial));
    QCOMPARE(written.indexInDrive, QDir(drive()->getPhysicalDrive()).relativeFilePath(vault->getVaultIdxFileName()));
    // Written while the drive was mounted elsewhere.
    written.indexFile = "/media/user/LABEL/VennoxVeltrane Vault/System Files/Vault-S1.idx";
    written.write(path);
    WorkingCopyNote read;
    QVERIFY(read.read(path));
    QVERIFY(read.names(vault));
    QVERIFY(read.copyUnchanged(copyOf(file)));
    // Another drive's vault at the same place below its area is not this one.
    read.driveSerial = "S2";
    QVERIFY(!read.names(vault));

    // The earlier version: the absolute path of the index file.
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << vault->getVaultIdxFileName() << written.itemPath << written.payloadName << written.copyName
            << written.size << written.modifiedMSecs << written.payloadSize << written.payloadDigest;
    }
    writeRawNote(path, "TWCOPYNOTE2", body);
    WorkingCopyNote old;
    QVERIFY(old.read(path));
    QVERIFY(old.driveSerial.isEmpty());
    QVERIFY(old.names(vault));
    QCOMPARE(old.itemPath, written.itemPath);
    QVERIFY(old.itemUnchanged(file));
    QVERIFY(old.copyUnchanged(copyOf(file)));
    QVERIFY(writeFile(copyOf(file), "edited, longer\n"));
    QVERIFY(!old.copyUnchanged(copyOf(file)));
}

// A vault in a folder of its own on the drive: the note names it by the
// drive's serial and its index's place below the drive's mount point, never a
// namesake in another folder nor a copy on the computer; a note of such a copy
// names the copy alone; a note of the earlier version, which knew only the
// whole path at the mount path of then, still finds it.
void TestFileWatcher::noteNamesVaultInFolder()
{
    const QString mount = drive()->getVolumeName();
    auto *mine = root()->addVault("Mine", mount + "/Mine/VennoxVeltrane Vault", Serial);
    auto *other = root()->addVaultBesideNamesakes("Mine", mount + "/Other/VennoxVeltrane Vault", Serial);
    auto *computer = root()->addVaultBesideNamesakes("Mine", m_dir->filePath("Mine/VennoxVeltrane Vault"), Serial);
    WorkingCopyNote written;
    written.indexFile = mine->getVaultIdxFileName();
    WorkingCopyNote::driveIdentity(mine, &written.driveSerial, &written.indexInDrive, &written.indexPlace);
    QCOMPARE(written.driveSerial, QString(Serial));
    QCOMPARE(written.indexPlace, QString("Mine/VennoxVeltrane Vault/System Files/Mine-S1.idx"));
    QVERIFY(written.indexInDrive.isEmpty());
    written.itemPath = QStringList{"a.txt"};
    written.copyName = "a.txt";
    written.payloadName = "p.dat";
    // Written while the drive was mounted elsewhere.
    written.indexFile = "/media/user/LABEL/Mine/VennoxVeltrane Vault/System Files/Mine-S1.idx";
    const QString path = m_dir->filePath("a.note");
    written.write(path);
    WorkingCopyNote read;
    QVERIFY(read.read(path));
    QCOMPARE(read.indexPlace, written.indexPlace);
    QVERIFY(read.names(mine));
    QVERIFY(!read.names(other));
    QVERIFY(!read.names(computer));
    read.driveSerial = "S2";
    QVERIFY(!read.names(mine));
    // A note of the computer's copy names that copy alone, though its index's
    // whole path ends with the place of the drive's vault.
    WorkingCopyNote ofCopy = written;
    WorkingCopyNote::driveIdentity(computer, &ofCopy.driveSerial, &ofCopy.indexInDrive, &ofCopy.indexPlace);
    QVERIFY(ofCopy.driveSerial.isEmpty());
    ofCopy.indexFile = computer->getVaultIdxFileName();
    QVERIFY(ofCopy.indexFile.endsWith('/' + written.indexPlace));
    ofCopy.write(path);
    QVERIFY(read.read(path));
    QVERIFY(read.names(computer));
    QVERIFY(!read.names(mine));
    QVERIFY(!read.names(other));

    // The earlier version of this note: no place, the whole path of then.
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << written.indexFile << written.itemPath << written.payloadName << written.copyName << written.size
            << written.modifiedMSecs << written.payloadSize << written.payloadDigest << QString() << QString()
            << written.modifiedNSecs << written.copyDigest;
    }
    writeRawNote(path, "TWCOPYNOTE3", body);
    WorkingCopyNote old;
    QVERIFY(old.read(path));
    QVERIFY(old.indexPlace.isEmpty());
    QVERIFY(old.names(mine));
    QVERIFY(!old.names(other));
    QVERIFY(!old.names(computer));
}

// Where an edit goes when the note's vault no longer stands at its place (its
// folder renamed): the one loaded vault of the drive whose item holds the
// payload as the note recorded it. Never where the index still stands at the
// note's place (the vault is only not open), never a vault whose item holds
// other bytes under that name, nor a vault of another drive or of the
// computer; two such vaults are no answer. The drive whose session wrote the
// note is kept, and a note of an earlier version, without it, still reads.
void TestFileWatcher::editFindsItsHome_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("home"); // the vault found: "", "Moved", or "two"
    QTest::newRow("at its place") << "place"
                                  << "Vault";
    QTest::newRow("folder renamed") << "renamed"
                                    << "Moved";
    QTest::newRow("index still at its place") << "standing"
                                              << "";
    QTest::newRow("item changed since") << "changed"
                                        << "";
    QTest::newRow("copied on the drive") << "copied"
                                         << "two";
    QTest::newRow("copy on the computer") << "computer"
                                          << "";
    QTest::newRow("no payload recorded") << "unrecorded"
                                         << "";
}

void TestFileWatcher::editFindsItsHome()
{
    QFETCH(QString, kind);
    QFETCH(QString, home);
    ZORFile *file = openedFile(ZOREncryptionAES256, "plain\n", "a.txt");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    vault->setLoaded(true);
    MainWindowState::workingDeviceID = Serial;
    WorkingCopyNote note = WorkingCopyNote::of(file, vault, copyOf(file));
    QCOMPARE(note.sessionSerial, QString(Serial));
    const QString path = m_dir->filePath("a.note");
    note.write(path);
    QVERIFY(note.read(path));
    QCOMPARE(note.sessionSerial, QString(Serial));
    if (kind == "unrecorded")
        note.forgetItem();
    // The vault's folder as a file manager leaves it: its files elsewhere on
    // the drive, loaded as another vault; the one at the note's place gone
    // from the session (or, "standing", only not loaded).
    const QString mount = drive()->getVolumeName();
    const auto copyAs = [&](const QString &at) {
        const QString folder = at + "/VennoxVeltrane Vault";
        QDirIterator files(vault->GetFullPhysicalPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = folder + '/' + QDir(vault->GetFullPhysicalPath()).relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        auto *loaded = root()->addVaultBesideNamesakes("Moved", folder, Serial);
        loaded->setVaultType(ZOREncryptionAES256);
        auto *docs = loaded->addFolder("Docs");
        ZORItem::Record record;
        record.name = "a.txt";
        record.physicalName = file->GetPhysicalName();
        record.serial = Serial;
        docs->addItem(new ZORFile(docs, record));
        loaded->setLoaded(true);
        return loaded;
    };
    if (kind != "place") {
        if (kind == "computer")
            copyAs(m_dir->filePath("Computer"));
        else
            copyAs(mount + "/Moved");
        if (kind == "copied")
            copyAs(mount + "/Backup");
        if (kind == "changed")
            QVERIFY(writeFile(mount + "/Moved/VennoxVeltrane Vault/" + file->GetPhysicalName(), "other bytes"));
        vault->setLoaded(false);
        const QString index = vault->getVaultIdxFileName();
        QFile::remove(index);
        if (kind == "standing")
            QVERIFY(writeFile(index, "the vault's index"));
        QCOMPARE(QFileInfo::exists(index), kind == "standing");
    }
    const EditHome found = EditHome::of(note);
    if (home == "two") {
        QVERIFY(!found.found());
        QCOMPARE(found.twoFound.size(), 2);
    } else if (home.isEmpty()) {
        QVERIFY(!found.found());
        QVERIFY(!found.ambiguous());
    } else {
        QVERIFY(found.found());
        QCOMPARE(found.vault->GetDisplayName(), home);
        QVERIFY(found.file);
        QCOMPARE(found.file->GetPhysicalName(), file->GetPhysicalName());
        QCOMPARE(note.openVault(), found.vault);
    }

    // A note of the version before the session's drive was kept.
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << note.indexFile << note.itemPath << note.payloadName << note.copyName << note.size << note.modifiedMSecs
            << note.payloadSize << note.payloadDigest << note.driveSerial << note.indexInDrive << note.modifiedNSecs
            << note.copyDigest << note.indexPlace;
    }
    writeRawNote(path, "TWCOPYNOTE3", body);
    WorkingCopyNote old;
    QVERIFY(old.read(path));
    QVERIFY(old.sessionSerial.isEmpty());
    QCOMPARE(old.indexPlace, note.indexPlace);
    QCOMPARE(old.ownerSerial(), QString(Serial));
    MainWindowState::workingDeviceID.clear();
    if (kind == "standing")
        QFile::remove(vault->getVaultIdxFileName());
}

// The note's record of the item: only a payload byte for byte as the copy
// found it counts as unchanged.
void TestFileWatcher::itemAsTheCopyFoundIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("none") << "" << true;
    QTest::newRow("rewritten") << "rewritten" << false;
    // Same size, one byte: the size and time alone could not tell.
    QTest::newRow("oneByteSameSizeAndTime") << "oneByte" << false;
    QTest::newRow("payloadGone") << "gone" << false;
    QTest::newRow("otherPayload") << "otherPayload" << false;
}

void TestFileWatcher::itemAsTheCopyFoundIt()
{
    QFETCH(QString, change);
    QFETCH(bool, unchanged);

    ZORFile *file = openedFile(ZOREncryptionAES256, QByteArray(10000, 'p'), "a.txt");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    const QString path = m_dir->filePath("a.note");
    WorkingCopyNote::of(file, vault, copyOf(file)).write(path);
    WorkingCopyNote note;
    QVERIFY(note.read(path));
    QVERIFY(note.copyComplete());
    const QString payload = file->GetFullPhysicalPath();
    QCOMPARE(note.payloadSize, QFileInfo(payload).size());
    QCOMPARE(note.payloadDigest, WorkingCopyNote::digestOf(payload));

    const QDateTime time = QFileInfo(payload).lastModified();
    if (change == "rewritten") {
        const QString source = m_dir->filePath("newer.txt");
        QVERIFY(writeFile(source, "newer"));
        file->encrypt(source, ZOREncryptionAES256);
    } else if (change == "oneByte") {
        QByteArray bytes = readAll(payload);
        bytes[100] = char(bytes.at(100) ^ 1);
        QVERIFY(writeFile(payload, bytes));
        QFile f(payload);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime));
    } else if (change == "gone") {
        QVERIFY(QFile::remove(payload));
    } else if (change == "otherPayload") {
        note.payloadName = "{00000000-0000-0000-0000-000000000000}.dat";
    }
    QCOMPARE(note.itemUnchanged(file), unchanged);
}

// A copy no application took: wiped with its folder and note at once; an edit
// made meanwhile goes into the item first; a failed write-back keeps it.
void TestFileWatcher::discardedCopy_data()
{
    QTest::addColumn<QString>("state");

    QTest::newRow("untouched") << "untouched";
    QTest::newRow("edited") << "edited";
    QTest::newRow("editNotWritten") << "editNotWritten";
}

void TestFileWatcher::discardedCopy()
{
    QFETCH(QString, state);

    ZORFile *file = openedFile(ZOREncryptionAES256, "plain\n", "a.txt");
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("Vault"));
    // The copy in a folder of its own, as the program makes it.
    const QString folder = m_dir->filePath(WorkingCopyNote::copyFolderNameFor(file->GetPhysicalName()));
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/a.txt";
    m_watcher->removeFile(copyOf(file));
    QVERIFY(QFile::rename(copyOf(file), copy));
    const QString note = WorkingCopyNote::pathFor(folder);
    WorkingCopyNote::of(file, vault, copy).write(note);
    m_watcher->addFile(copy, file, note);
    QVERIFY(writeFile(folder + "/.~lock.a.txt#", "an application's own file"));
    if (state != "untouched") {
        QVERIFY(save(copy, "edited\n", false));
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(OldTime.addDays(1), QFileDevice::FileModificationTime));
    }
    if (state == "editNotWritten") {
        drive()->setKey(nullptr);
        m_boxes->expectClass("QMessageBox").click("OK");
    }

    m_watcher->discard(copy);
    if (state == "editNotWritten") {
        QCOMPARE(readAll(copy), QByteArray("edited\n"));
        QVERIFY(QFileInfo(note).isFile());
        return;
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(note));
    QVERIFY(!m_watcher->isBeingWatched(copy));
    QCOMPARE(plainPayload(file), state == "edited" ? QByteArray("edited\n") : QByteArray("plain\n"));
}

// A copy reserved before its first byte goes with the others, whatever of it
// was made; so does its note.
void TestFileWatcher::copyBeingMadeIsWiped()
{
    const QString folder = m_dir->filePath(QUuid::createUuid().toString());
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/doc.txt";
    const QString note = WorkingCopyNote::pathFor(folder);
    QVERIFY(writeFile(note, "note"));
    m_watcher->reserve(copy, note);
    QVERIFY(writeFile(folder + "/." + QUuid::createUuid().toString() + ".tmp", "half of the plain"));
    QVERIFY(!m_watcher->isBeingWatched(copy));
    m_watcher->removeWatchingFiles();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(note));
}

QTEST_MAIN(TestFileWatcher)
#include "tst_filewatcher.moc"
