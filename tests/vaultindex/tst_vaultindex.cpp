#include "ErrorOf.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "TestData.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/ZORLogger.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include <memory>

namespace
{

const QDateTime Created(QDate(2019, 1, 2), QTime(3, 4, 5, 678));
const QDateTime Modified(QDate(2021, 7, 8), QTime(9, 10, 11, 12));
const QDateTime Later(QDate(2022, 2, 3), QTime(4, 5, 6));

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

QString tagOf(const QByteArray &plain)
{
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    in >> tag;
    return tag;
}

// What the vault's index should hold: the header, then each top-level
// item's own serialize(), which writes its subtree.
QByteArray serializedByTheItems(ZORVault *vault)
{
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_5);
    out << QString("V1.0.3.AES256") << vault->GetName() << vault->GetStickSerialNo() << vault->GetPhysicalName()
        << vault->GetCreatedDate() << vault->GetModifiedDate();
    for (int i = 0; i < vault->getItemCount(); ++i)
        vault->getItemAt(i)->serialize(out);
    return expected;
}

// An archive written field by field, independently of the writer under test.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(const QString &tag) { *out() << tag; }
    ArchiveWriter &header(const QString &name, const QString &physical = "/somewhere",
                          const QDateTime &created = Created, const QDateTime &modified = Modified)
    {
        *out() << name << QString("S1") << physical << created << modified;
        return *this;
    }
    ArchiveWriter &record(const QString &className, const QString &parent, const QString &name,
                          const QString &physicalName = QString(""), qint64 size = 10)
    {
        *out() << className << parent << name << physicalName << QString("") << QString("S1") << size << size << Created
               << Modified;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    std::unique_ptr<QDataStream> out()
    {
        auto stream = std::make_unique<QDataStream>(&m_bytes, QIODevice::Append);
        stream->setVersion(QDataStream::Qt_4_5);
        return stream;
    }

    QByteArray m_bytes;
};

// Every item below the container with its stored fields, in pre-order.
QStringList describe(const ZORItemContainer *container)
{
    QStringList lines;
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *item = container->getItemAt(i);
        QString line = item->GetClassName() + " " + item->GetFullPath();
        if (ZORFileSystem::isFileItem(item))
            line += QString(" %1 %2 %3 %4 %5")
                        .arg(item->GetPhysicalName())
                        .arg(item->GetOriginalSize())
                        .arg(item->GetCurrentSize())
                        .arg(item->GetCreatedDate().toString(Qt::ISODateWithMs),
                             item->GetModifiedDate().toString(Qt::ISODateWithMs));
        lines << line;
        if (auto *sub = dynamic_cast<const ZORItemContainer *>(item))
            lines << describe(sub);
    }
    return lines;
}

QString loadError(ZORVault *vault)
{
    return errorOf([vault] { vault->load(); });
}
} // namespace

class TestVaultIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void archiveCipherMatchesFileCipher_data();
    void archiveCipherMatchesFileCipher();
    void recordsOfATree();
    void savedAsTheItemsSerialize_data();
    void savedAsTheItemsSerialize();
    void indexOfManyWindows_data();
    void indexOfManyWindows();
    void saveAfterAChange_data();
    void saveAfterAChange();
    void lookupsAfterLoad_data();
    void lookupsAfterLoad();
    void emptyVault();
    void loadKeepsBackup();
    void roundTrip();
    void versionTags_data();
    void versionTags();
    void olderIndexIsTakenOver_data();
    void olderIndexIsTakenOver();
    void badRecords_data();
    void badRecords();
    void recordDatesAsQtReadsThem_data();
    void recordDatesAsQtReadsThem();
    void unreadableIndex_data();
    void unreadableIndex();
    void backupStandsIn();
    void storedNameOfAnotherVault_data();
    void storedNameOfAnotherVault();
    void missingIndex_data();
    void missingIndex();
    void indexThatCannotBeRead_data();
    void indexThatCannotBeRead();
    void failedSaveKeepsTheIndex_data();
    void failedSaveKeepsTheIndex();

private:
    ZORVault *addVault(const QString &name, const QString &folderName = "VennoxVeltrane Vault");
    ZORFile *addFile(ZORItemContainer *container, const QString &name, quint64 size);
    QString systemFolder() const { return m_dir->filePath("VennoxVeltrane Vault/System Files"); }
    QStringList systemFiles() const
    {
        return QDir(systemFolder()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVaultIndex::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestVaultIndex::cleanup()
{
    root()->removeAll();
    CipherKeys::setArchiveKey(QByteArray());
    ZORLogger::setOutputSink({});
    m_dir.reset();
}

ZORVault *TestVaultIndex::addVault(const QString &name, const QString &folderName)
{
    const QString folder = m_dir->filePath(folderName);
    QDir().mkpath(folder + "/System Files");
    ZORVault *vault = root()->addVault(name, folder, "S1");
    vault->setVaultType(ZOREncryptionAES256);
    return vault;
}

ZORFile *TestVaultIndex::addFile(ZORItemContainer *container, const QString &name, quint64 size)
{
    ZORFile *file = container->addFile(name);
    file->SetOriginalSize(size);
    file->SetCurrentSize(size + 16);
    file->SetCreatedDate(Created);
    file->SetModifiedDate(Modified);
    return file;
}

void TestVaultIndex::archiveCipherMatchesFileCipher_data()
{
    QTest::addColumn<int>("size");
    // Archives are enciphered and read a megabyte at a time.
    for (int size : {0, 1, 16, 1024, 1025, 5000, 1 << 20, (1 << 20) + 1, (5 << 19) + 7})
        QTest::addRow("%d bytes", size) << size;
}

void TestVaultIndex::archiveCipherMatchesFileCipher()
{
    QFETCH(int, size);
    // A fixed seed: under a wrong key the last block still carries valid
    // padding about once in 256 plaintexts, so random data would make the
    // wrong-key check below fail now and then.
    QRandomGenerator generator(quint32(size) + 1u);
    QByteArray plain(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        plain[i] = char(generator.bounded(256));
    const QByteArray key = CipherKeys::archiveKey();

    QByteArray enciphered;
    QBuffer buffer(&enciphered);
    buffer.open(QIODevice::WriteOnly);
    ArchiveCipher::encrypt256(plain, buffer, key.constData());
    buffer.close();

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("plain"), plain));
    FileCipher::encryptFile256(dir.filePath("plain"), dir.filePath("cipher"), key.constData());
    QCOMPARE(enciphered, readAll(dir.filePath("cipher")));

    QByteArray back;
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(ArchiveCipher::decrypt256(buffer, back, key.constData()), size > 0);
    QCOMPARE(back, plain);
    buffer.close();

    // Read a window at a time by a reader that leaves a tail unused each time.
    const QString archive = dir.filePath("cipher");
    QByteArray windowed;
    const auto consume = [&windowed](const char *data, qint64 length, bool atEnd) {
        const qint64 used = atEnd ? length : length - qMin<qint64>(length, 777);
        windowed.append(data, int(used));
        return used;
    };
    QCOMPARE(ArchiveCipher::readFile(archive, consume, key.constData()),
             size > 0 ? ArchiveCipher::Deciphered : ArchiveCipher::Refused);
    QCOMPARE(windowed, plain);

    if (size > 0) {
        QCOMPARE(ArchiveCipher::readFile(archive, consume, "another key"), ArchiveCipher::Refused);
        QVERIFY(writeFile(archive, enciphered.chopped(1)));
        QCOMPARE(ArchiveCipher::readFile(archive, consume, key.constData()), ArchiveCipher::Refused);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!ArchiveCipher::decrypt256(buffer, back, "another key"));
        QVERIFY(back.isEmpty());
        buffer.close();
        QBuffer cut;
        cut.setData(enciphered.left(enciphered.size() - 1));
        cut.open(QIODevice::ReadOnly);
        QVERIFY(!ArchiveCipher::decrypt256(cut, back, key.constData()));
    }
}

void TestVaultIndex::recordsOfATree()
{
    ZORVault *vault = addVault("Work");
    vault->SetDisplayName("Work [1]");
    ZORFolder *a = vault->addFolder("A");
    ZORFile *b = addFile(a, "b.txt", 30);
    ZORFile *c = addFile(vault, "c.txt", 5);
    a->SetCreatedDate(Created);
    a->SetModifiedDate(Later);
    vault->SetModifiedDate(Later);
    vault->save();

    QCOMPARE(systemFiles(), QStringList({"Work-S1.idx"}));
    const QByteArray plain = decipheredByFile(vault->getVaultIdxFileName());
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString tag, name, serial, physical;
    QDateTime created, modified;
    in >> tag >> name >> serial >> physical >> created >> modified;
    QCOMPARE(tag, QString("V1.0.3.AES256"));
    QCOMPARE(name, QString("Work"));
    QCOMPARE(serial, QString("S1"));
    QCOMPARE(physical, vault->GetFullPhysicalPath());
    QCOMPARE(created, vault->GetCreatedDate());
    QCOMPARE(modified, Later);

    struct Expected {
        QString className, parent, name, physical;
        qint64 originalSize, currentSize;
        QDateTime modified;
    };
    const QVector<Expected> records = {
        {"ZORFolder", "Work", "A", "", 30, 46, Later},
        {"ZORFile", "Work/A", "b.txt", b->GetPhysicalName(), 30, 46, Modified},
        {"ZORFile", "Work", "c.txt", c->GetPhysicalName(), 5, 21, Modified},
    };
    const QByteArray emptyText(4, '\0');
    for (const Expected &e : records) {
        QString className, parent, recordName, recordPhysical, recordSerial;
        qint64 originalSize, currentSize;
        QDateTime recordCreated, recordModified;
        in >> className >> parent >> recordName >> recordPhysical;
        // The reserved field is an empty text, never the null form.
        QCOMPARE(in.device()->read(4), emptyText);
        in >> recordSerial >> originalSize >> currentSize >> recordCreated >> recordModified;
        QCOMPARE(className, e.className);
        QCOMPARE(parent, e.parent);
        QCOMPARE(recordName, e.name);
        QCOMPARE(recordPhysical, e.physical);
        QVERIFY(!recordPhysical.isNull());
        QCOMPARE(recordSerial, QString("S1"));
        QCOMPARE(originalSize, e.originalSize);
        QCOMPARE(currentSize, e.currentSize);
        QCOMPARE(recordCreated, Created);
        QCOMPARE(recordModified, e.modified);
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

// The archive a save writes is, byte for byte, the header followed by each
// child's own serialize(), for dates in every form and in a zone with
// daylight-saving time; a load and its rewrite keep those bytes (except for an
// offset from UTC, which the stream form cannot hold).
void TestVaultIndex::savedAsTheItemsSerialize_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<bool>("keptByLoad");
    const QDateTime summer(QDate(2021, 7, 8), QTime(9, 10, 11, 12));
    // 02:30 is passed twice on that night in Berlin.
    const QDateTime repeated(QDate(2021, 10, 31), QTime(2, 30));
    QTest::newRow("local, utc zone") << QByteArray("UTC") << Created << Modified << true;
    QTest::newRow("local, summer and winter") << QByteArray("Europe/Berlin") << Created << summer << true;
    QTest::newRow("local, repeated hour") << QByteArray("Europe/Berlin") << repeated << repeated.addSecs(3600)
                                          << true;
    QTest::newRow("utc") << QByteArray("Europe/Berlin") << QDateTime(QDate(2020, 3, 29), QTime(1, 30), Qt::UTC)
                         << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC) << true;
    QTest::newRow("null") << QByteArray("Europe/Berlin") << QDateTime() << QDateTime() << true;
    QTest::newRow("date without time") << QByteArray("UTC") << QDateTime(QDate(2020, 1, 1), QTime()) << Modified
                                       << true;
    QTest::newRow("offset from utc") << QByteArray("Europe/Berlin")
                                     << QDateTime(QDate(2020, 5, 6), QTime(7, 8), Qt::OffsetFromUTC, 3600) << Modified
                                     << false;
}

void TestVaultIndex::savedAsTheItemsSerialize()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, created);
    QFETCH(QDateTime, modified);
    QFETCH(bool, keptByLoad);
    const QByteArray zoneBefore = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    const auto restore = qScopeGuard([&] {
        qputenv("TZ", zoneBefore);
        tzset();
    });

    ZORVault *vault = addVault("Work");
    ZORFolder *folder = vault->addFolder(QString::fromUtf8("Ordner ä 文件"));
    ZORFile *inner = addFile(folder, "b.txt", 30);
    ZORFile *top = addFile(vault, "c.txt", quint64(5) << 33);
    for (ZORItem *item : {static_cast<ZORItem *>(folder), static_cast<ZORItem *>(inner),
                          static_cast<ZORItem *>(top)}) {
        item->SetCreatedDate(created);
        item->SetModifiedDate(modified);
    }
    vault->save();

    // The folder's record (with its file's) before the top file's.
    QCOMPARE(vault->getItemCount(), 2);
    QCOMPARE(vault->getItemAt(0), static_cast<ZORItem *>(folder));
    QCOMPARE(vault->getItemAt(1), static_cast<ZORItem *>(top));
    const QByteArray expected = serializedByTheItems(vault);
    QCOMPARE(decipheredByFile(vault->getVaultIdxFileName()), expected);
    if (!keptByLoad)
        return;

    const QStringList tree = describe(vault);
    vault->unload();
    vault->load();
    QCOMPARE(describe(vault), tree);
    QCOMPARE(decipheredByFile(vault->getVaultIdxFileName()), expected);
}

// An index of a few megabytes is read and written a window at a time: records
// cross the windows' edges, and a last piece cut short undoes what the windows
// before had attached.
void TestVaultIndex::indexOfManyWindows_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("intact") << "";
    QTest::newRow("cut short, no backup") << "no backup";
    QTest::newRow("cut short, backup stands in") << "backup";
}

void TestVaultIndex::indexOfManyWindows()
{
    QFETCH(QString, damage);
    ZORVault *vault = addVault("Work");
    for (int f = 0; f < 3; ++f) {
        ZORFolder *folder = vault->addFolder(QString("Folder %1").arg(f));
        folder->SetCreatedDate(Created);
        for (int i = 0; i < 2500; ++i)
            addFile(folder, QString("a file name long enough to fill windows quickly %1.txt").arg(i), quint64(i));
    }
    vault->save();
    const QByteArray expected = serializedByTheItems(vault);
    QVERIFY(expected.size() > (2 << 20));
    const QString index = vault->getVaultIdxFileName();
    QCOMPARE(decipheredByFile(index), expected);
    const QStringList tree = describe(vault);
    vault->unload();

    if (damage.isEmpty()) {
        vault->load();
        QCOMPARE(describe(vault), tree);
        QCOMPARE(decipheredByFile(index), expected);
        return;
    }
    vault->save();
    const QByteArray damaged = readAll(index).chopped(1);
    QVERIFY(writeFile(index, damaged));
    if (damage == "no backup") {
        QVERIFY(QFile::remove(index + ".bak"));
        QCOMPARE(loadError(vault), QString("Invalid archive."));
        QCOMPARE(vault->getItemCount(), 0);
        QVERIFY(!vault->isLoaded());
        QCOMPARE(readAll(index), damaged);
    } else {
        vault->load();
        QCOMPARE(describe(vault), tree);
        QCOMPARE(readAll(index + ".unreadable"), damaged);
    }
}

// A save after a load makes its archive once and compares it, as the cipher
// gives it, with the index: the new index is the archive of the tree whatever
// byte the change moves (its head, a window's middle, its end, a shorter
// archive), the index before it becomes the ".bak", and an unchanged tree
// writes nothing.
void TestVaultIndex::saveAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("first file renamed") << "rename first";
    QTest::newRow("file added in the middle") << "add middle";
    QTest::newRow("file added at the end") << "add end";
    QTest::newRow("last file removed") << "remove last";
    QTest::newRow("nothing changed") << "";
}

void TestVaultIndex::saveAfterAChange()
{
    QFETCH(QString, change);
    ZORVault *vault = addVault("Work");
    for (int f = 0; f < 3; ++f) {
        ZORFolder *folder = vault->addFolder(QString("Folder %1").arg(f));
        folder->SetCreatedDate(Created);
        for (int i = 0; i < 2500; ++i)
            addFile(folder, QString("a file name long enough to fill windows quickly %1.txt").arg(i), quint64(i));
    }
    vault->save();
    vault->unload();
    vault->load();
    const QString index = vault->getVaultIdxFileName();
    const QByteArray before = readAll(index);
    const QByteArray bakBefore = readAll(index + ".bak");
    const auto folder = [vault](int n) { return dynamic_cast<ZORFolder *>(vault->getItemAt(n)); };
    QVERIFY(folder(0) && folder(1) && folder(2));
    if (change == "rename first")
        folder(0)->getItemAt(0)->SetName("renamed.txt");
    else if (change == "add middle")
        addFile(folder(1), "added.txt", 7);
    else if (change == "add end")
        addFile(folder(2), "added.txt", 7);
    else if (change == "remove last")
        folder(2)->removeItem(folder(2)->getItemAt(folder(2)->getItemCount() - 1)->GetName());
    const QStringList tree = describe(vault);
    const QByteArray expected = serializedByTheItems(vault);
    vault->save();
    if (change.isEmpty()) {
        QCOMPARE(readAll(index), before);
        QCOMPARE(readAll(index + ".bak"), bakBefore);
        return;
    }
    QCOMPARE(decipheredByFile(index), expected);
    QCOMPARE(readAll(index + ".bak"), before);
    // Saved again with nothing changed since: nothing is written.
    const QByteArray changed = readAll(index);
    vault->save();
    QCOMPARE(readAll(index), changed);
    QCOMPARE(readAll(index + ".bak"), before);
    vault->unload();
    vault->load();
    QCOMPARE(describe(vault), tree);
}

// Items a load lists are found by the name they show, whatever comes first
// after the load.
void TestVaultIndex::lookupsAfterLoad_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("lookup") << "lookup";
    QTest::newRow("shown name changed") << "shown name changed";
    QTest::newRow("removed") << "removed";
    QTest::newRow("sorted") << "sorted";
    QTest::newRow("added") << "added";
}

void TestVaultIndex::lookupsAfterLoad()
{
    QFETCH(QString, first);
    ZORVault *vault = addVault("Work");
    addFile(vault->addFolder("A"), "b.txt", 1);
    addFile(vault, "c.txt", 2);
    addFile(vault, "D.txt", 3);
    vault->save();
    vault->unload();
    vault->load();
    ZORItem *c = vault->getItemAt(1);
    ZORItem *d = vault->getItemAt(2);

    if (first == "shown name changed")
        c->SetDisplayName("shown");
    else if (first == "removed")
        vault->removeItem(d);
    else if (first == "sorted")
        vault->sort(0, Qt::DescendingOrder);
    else if (first == "added")
        addFile(vault, "e.txt", 4);

    QCOMPARE(vault->ZORItemContainer::getItem("a"), vault->getItemAt(first == "sorted" ? 2 : 0));
    QCOMPARE(vault->getItem("\\A\\B.TXT")->GetName(), QString("b.txt"));
    QCOMPARE(vault->ZORItemContainer::getItem("C.TXT"), first == "shown name changed" ? nullptr : c);
    QCOMPARE(vault->ZORItemContainer::getItem("shown"), first == "shown name changed" ? c : nullptr);
    QCOMPARE(vault->ZORItemContainer::getItem("d.txt"), first == "removed" ? nullptr : d);
    QCOMPARE(d->GetListingContainer(), first == "removed" ? nullptr : vault);
    QCOMPARE(vault->ZORItemContainer::getItem("e.txt") != nullptr, first == "added");
    QCOMPARE(errorOf([vault] { vault->addFolder("a"); }), QString("Duplicate item name."));
    if (first == "removed")
        delete d;
}

void TestVaultIndex::emptyVault()
{
    ZORVault *vault = addVault("Work");
    vault->save();
    const QByteArray expected =
        ArchiveWriter("V1.0.3.AES256")
            .header("Work", vault->GetFullPhysicalPath(), vault->GetCreatedDate(), vault->GetModifiedDate())
            .bytes();
    QCOMPARE(decipheredByFile(vault->getVaultIdxFileName()), expected);

    vault->unload();
    vault->load();
    QVERIFY(vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
    QCOMPARE(decipheredByFile(vault->getVaultIdxFileName()), expected);
    // A load is no change: no ".bak" appears.
    QCOMPARE(systemFiles(), QStringList{"Work-S1.idx"});
}

// The last real change is what ".bak" holds: a login, however often, does not
// push it out, even when the index it reads was damaged in a way the format
// cannot see.
void TestVaultIndex::loadKeepsBackup()
{
    ZORVault *vault = addVault("Work");
    addFile(vault, "first.txt", 1);
    vault->save();
    addFile(vault, "second.txt", 2);
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    const QByteArray previous = readAll(index + ".bak");
    // A name changed inside the archive (UTF-16 in the stream): still a valid archive.
    QByteArray plain = decipheredByFile(index);
    const int at = plain.indexOf(QByteArray("\0s\0e\0c\0o\0n\0d", 12));
    QVERIFY(at > 0);
    plain[at + 1] = 'S';
    QVERIFY(encipherInto(index, plain));
    for (int login = 0; login < 2; ++login) {
        vault->unload();
        vault->load();
        QCOMPARE(readAll(index + ".bak"), previous);
        // Nor does a save with nothing changed (a change of the vault list
        // saves every loaded vault).
        vault->save();
        QCOMPARE(readAll(index + ".bak"), previous);
    }
    QStringList names;
    for (int i = 0; i < vault->getItemCount(); ++i)
        names << vault->getItemAt(i)->GetName();
    QCOMPARE(names, QStringList({"first.txt", "Second.txt"}));
    // The next real change rotates as usual.
    const QByteArray current = readAll(index);
    addFile(vault, "third.txt", 3);
    vault->save();
    QCOMPARE(readAll(index + ".bak"), current);
}

void TestVaultIndex::roundTrip()
{
    // Two vaults whose names differ only in case: each receives its own records.
    ZORVault *upper = addVault("Work", "upper");
    upper->SetDisplayName("Work [1]");
    ZORVault *lower = addVault("work", "lower");
    // Adding a vault numbers the list again, and names differing in case
    // alone are no namesakes: the names shown are set as a list could hold them.
    upper->SetDisplayName("Work [1]");
    lower->SetDisplayName("work [2]");
    lower->setVaultType(ZOREncryptionZOR512);

    ZORFolder *level1 = upper->addFolder(" my folder ");
    ZORFolder *level2 = level1->addFolder("back\\slash");
    ZORFolder *level3 = level2->addFolder(QString::fromUtf8("Ünïcødé 文件"));
    addFile(level3, QString::fromUtf8("größe 5 GB.bin"), quint64(5) << 30);
    addFile(level2, "a b.txt", 0);
    level1->addFolder("empty");
    addFile(upper, "top.txt", 7);
    addFile(lower->addFolder("mine"), "x.txt", 3);

    const QStringList upperTree = describe(upper);
    const QStringList lowerTree = describe(lower);
    upper->save();
    lower->save();
    upper->unload();
    lower->unload();

    // "work" is loaded first, while "Work" comes first in the root and is empty.
    lower->load();
    QCOMPARE(upper->getItemCount(), 0);
    QCOMPARE(describe(lower), lowerTree);
    QCOMPARE(lower->GetVaultType(), ZOREncryptionZOR512);
    upper->load();
    QCOMPARE(describe(upper), upperTree);
    QCOMPARE(upper->GetVaultType(), ZOREncryptionAES256);
    QCOMPARE(upper->GetCurrentSize(), (quint64(5) << 30) + 16 * 3 + 7);
    QCOMPARE(upper->GetDisplayName(), QString("Work [1]"));
    QCOMPARE(lower->GetDisplayName(), QString("work [2]"));
    QVERIFY(upper->isLoaded() && lower->isLoaded());
}

void TestVaultIndex::versionTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("enciphered");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");

    // clang-format off
    QTest::newRow("V1.0.3.AES256") << "V1.0.3.AES256" << true << 2 << "";
    QTest::newRow("V1.0.3.AES128") << "V1.0.3.AES128" << true << 1 << "";
    QTest::newRow("V1.0.2.AES256") << "V1.0.2.AES256" << true << 2 << "";
    QTest::newRow("V1.0.2") << "V1.0.2" << true << 3 << "";
    QTest::newRow("V1.0.2.NONE") << "V1.0.2.NONE" << true << 0 << "";
    QTest::newRow("V1.0.3.XYZ") << "V1.0.3.XYZ" << true << -1 << "Invalid vault type detected";
    QTest::newRow("V1.0.4.AES256") << "V1.0.4.AES256" << true << -1 << "Invalid archive.";
    QTest::newRow("plain V1.0.3.AES256") << "V1.0.3.AES256" << false << -1 << "Invalid archive.";
    QTest::newRow("plain V1.0.1") << "V1.0.1" << false << -1 << "Invalid vault type detected";
    QTest::newRow("plain V1.0.0") << "V1.0.0" << false << -1 << "Invalid vault type detected";
    // clang-format on
}

void TestVaultIndex::versionTags()
{
    QFETCH(QString, tag);
    QFETCH(bool, enciphered);
    QFETCH(int, kind);
    QFETCH(QString, error);

    ZORVault *vault = addVault("Work");
    vault->SetCreatedDate(Later);
    vault->SetModifiedDate(Later);
    ArchiveWriter archive(tag);
    // The oldest version has no header; the next one holds another name.
    if (tag != "V1.0.0")
        archive.header(tag == "V1.0.1" ? "Renamed" : "Work");
    archive.record("ZORFile", "Work", "a.txt", "{a}.dat");
    const QString index = vault->getVaultIdxFileName();
    QVERIFY(enciphered ? encipherInto(index, archive.bytes()) : writeFile(index, archive.bytes()));
    const QByteArray stored = readAll(index);
    vault->setVaultType(ZOREncryptionNone);

    QCOMPARE(loadError(vault), error);
    if (kind >= 0) {
        QVERIFY(vault->isLoaded());
        QCOMPARE(int(vault->GetVaultType()), kind);
        QCOMPARE(describe(vault).size(), 1);
        const char *const names[] = {"NONE", "AES128", "AES256", "ZOR512"};
        QCOMPARE(tagOf(decipheredByFile(index)), QString("V1.0.3.") + names[kind]);
        return;
    }
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
    QCOMPARE(readAll(index), stored);
    QCOMPARE(systemFiles(), QStringList({"Work-S1.idx"}));
    // What a header read before the failure applied stays; the name it
    // holds never becomes the vault's, whose file it chooses.
    const bool headerRead = tag != "V1.0.0" && error == "Invalid vault type detected";
    QCOMPARE(vault->GetName(), QString("Work"));
    QCOMPARE(vault->GetCreatedDate(), headerRead ? Created : Later);
    QCOMPARE(vault->GetModifiedDate(), headerRead ? Modified : Later);
}

void TestVaultIndex::olderIndexIsTakenOver_data()
{
    QTest::addColumn<QString>("olderName");
    QTest::newRow("v-serial") << "v-S1.idx";
    QTest::newRow("vault.idx") << "vault.idx";
}

void TestVaultIndex::olderIndexIsTakenOver()
{
    QFETCH(QString, olderName);

    ZORVault *vault = addVault("Work");
    const QString older = systemFolder() + "/" + olderName;
    QVERIFY(encipherInto(older,
                         ArchiveWriter("V1.0.2").header("Work").record("ZORFile", "Work", "a.txt", "{a}.dat").bytes()));

    vault->load();

    QCOMPARE(vault->GetVaultType(), ZOREncryptionZOR512);
    QCOMPARE(describe(vault).size(), 1);
    QVERIFY(!QFile::exists(older));
    QCOMPARE(systemFiles(), QStringList({"Work-S1.idx"}));
    QCOMPARE(tagOf(decipheredByFile(vault->getVaultIdxFileName())), QString("V1.0.3.ZOR512"));
}

void TestVaultIndex::badRecords_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("error");

    auto start = [] {
        ArchiveWriter writer("V1.0.3.AES256");
        writer.header("Work").record("ZORFolder", "Work", "A").record("ZORFile", "Work/A", "b.txt", "{b}.dat");
        writer.record("ZORFile", "Work", "c.txt", "{c}.dat");
        return writer;
    };
    const QString parent = "Invalid parent path in archive.";
    const QString className = "Invalid class name in archive.";

    QTest::newRow("parent names nothing") << start().record("ZORFile", "Work/B", "x").bytes() << parent;
    QTest::newRow("parent is a file") << start().record("ZORFile", "Work/c.txt", "x").bytes() << parent;
    QTest::newRow("parent in another vault") << start().record("ZORFile", "Home/A", "x").bytes() << parent;
    QTest::newRow("empty parent") << start().record("ZORFile", "", "x").bytes() << parent;
    QTest::newRow("vault record") << start().record("ZORVault", "Work", "x").bytes() << className;
    QTest::newRow("cloud file record") << start().record("ZORCloudFile", "Work/A", "x").bytes() << className;
    QTest::newRow("class name case") << start().record("zorfile", "Work", "x").bytes() << className;
    QTest::newRow("record cut short") << start().bytes().chopped(3) << "Invalid archive.";
    QTest::newRow("payload outside the vault")
        << start().record("ZORFile", "Work", "x", "../x.dat").bytes() << "Invalid archive.";
    QTest::newRow("invalid name") << start().record("ZORFile", "Work", "x:y").bytes()
                                  << "You have entered an invalid name. Please try again.";
    // No vault can have such a name: the archive is damaged.
    QTest::newRow("vault name with a NUL") << readAll(testDataPath("vaultindex/nul-in-vault-name.archive"))
                                           << "You have entered an invalid name. Please try again.";
    // A text whose count is odd, or runs past the end, is no text.
    for (quint32 count : {3u, 4000u}) {
        QByteArray bytes = start().bytes();
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(QDataStream::Qt_4_5);
        out << QString("ZORFile") << QString("Work") << count;
        out.writeRawData("abcdefgh", 8);
        QTest::addRow("name of %u bytes", count) << bytes << "Invalid archive.";
    }
}

// The records' dates come out of a load as Qt's own stream reading makes them,
// in every form a stream may hold.
void TestVaultIndex::recordDatesAsQtReadsThem_data()
{
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<QDateTime>("modified");
    QTest::newRow("local") << Created << Modified;
    QTest::newRow("utc") << QDateTime(QDate(2020, 3, 29), QTime(1, 30), Qt::UTC)
                         << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    QTest::newRow("null") << QDateTime() << QDateTime();
    QTest::newRow("date without time") << QDateTime(QDate(2020, 1, 1), QTime()) << Modified;
    QTest::newRow("offset from utc") << QDateTime(QDate(2020, 5, 6), QTime(7, 8), Qt::OffsetFromUTC, 3600)
                                     << QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::LocalTime);
}

void TestVaultIndex::recordDatesAsQtReadsThem()
{
    QFETCH(QDateTime, created);
    QFETCH(QDateTime, modified);
    ArchiveWriter writer("V1.0.3.AES256");
    writer.header("Work");
    QByteArray bytes = writer.bytes();
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << QString("ZORFile") << QString("Work") << QString("a.txt") << QString("{a}.dat") << QString("")
            << QString("S1") << qint64(5) << qint64(21) << created << modified;
    }
    bytes += record;
    // What Qt makes of the same bytes.
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_4_5);
    QString text;
    qint64 size = 0;
    QDateTime expectedCreated;
    QDateTime expectedModified;
    for (int i = 0; i < 6; ++i)
        in >> text;
    in >> size >> size >> expectedCreated >> expectedModified;
    QCOMPARE(in.status(), QDataStream::Ok);

    ZORVault *vault = addVault("Work");
    QVERIFY(encipherInto(vault->getVaultIdxFileName(), bytes));
    vault->load();
    QCOMPARE(vault->getItemCount(), 1);
    const ZORItem *item = vault->getItemAt(0);
    QCOMPARE(item->GetCreatedDate(), expectedCreated);
    QCOMPARE(item->GetCreatedDate().timeSpec(), expectedCreated.timeSpec());
    QCOMPARE(item->GetCreatedDate().isValid(), expectedCreated.isValid());
    QCOMPARE(item->GetModifiedDate(), expectedModified);
    QCOMPARE(item->GetModifiedDate().timeSpec(), expectedModified.timeSpec());
    QCOMPARE(item->GetOriginalSize(), quint64(5));
    QCOMPARE(item->GetCurrentSize(), quint64(21));
    QCOMPARE(item->GetPhysicalName(), QString("{a}.dat"));
}

void TestVaultIndex::badRecords()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, error);

    ZORVault *vault = addVault("Work");
    vault->SetDisplayName("Work [1]");
    // A vault listed at start-up counts as loaded until it is read.
    vault->setLoaded(true);
    QVERIFY(encipherInto(vault->getVaultIdxFileName(), archive));
    const QByteArray stored = readAll(vault->getVaultIdxFileName());

    // A second try finds the same state, not the first one's leftovers.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(loadError(vault), error);
        QCOMPARE(vault->getItemCount(), 0);
        QVERIFY(!vault->isLoaded());
        QCOMPARE(vault->GetDisplayName(), QString("Work [1]"));
        QCOMPARE(systemFiles(), QStringList({"Work-S1.idx"}));
        QCOMPARE(readAll(vault->getVaultIdxFileName()), stored);
    }
}

void TestVaultIndex::unreadableIndex_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("wrong key") << "wrong key";
}

void TestVaultIndex::unreadableIndex()
{
    QFETCH(QString, damage);

    ZORVault *vault = addVault("Work");
    addFile(vault->addFolder("A"), "b.txt", 1000);
    for (int i = 0; i < 40; ++i)
        addFile(vault, QString("file %1").arg(i), quint64(i));
    vault->save();
    addFile(vault, "file 40", 40);
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    const QString backup = index + ".bak";
    // The backup is damaged alike, so nothing can stand in.
    for (const QString &path : {index, backup}) {
        const QByteArray good = readAll(path);
        QVERIFY(good.size() > 2 * 1040);
        if (damage == "missing")
            QVERIFY(QFile::remove(path));
        else if (damage == "empty")
            QVERIFY(writeFile(path, QByteArray()));
        else if (damage == "truncated")
            QVERIFY(writeFile(path, good.left(1040 + 500)));
        else if (damage == "garbage")
            QVERIFY(writeFile(path, QByteArray(good.size(), 'g')));
    }
    if (damage == "wrong key")
        CipherKeys::setArchiveKey(QByteArray(64, 'k'));
    const QStringList files = systemFiles();
    const QByteArray storedIndex = readAll(index);
    const QByteArray storedBackup = readAll(backup);
    vault->unload();
    vault->setLoaded(true);

    const QString error = loadError(vault);
    if (damage == "missing")
        QCOMPARE(error, QString("Can not load Vault from file %1 ").arg(index));
    else
        QCOMPARE(error, QString("Invalid archive."));
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
    QCOMPARE(systemFiles(), files);
    QCOMPARE(readAll(index), storedIndex);
    QCOMPARE(readAll(backup), storedBackup);
}

// A damaged index has its backup stand in, and is kept aside byte for byte
// before the next save writes the index anew, over the copy an earlier
// damage left.
void TestVaultIndex::backupStandsIn()
{
    ZORVault *vault = addVault("Work");
    addFile(vault, "old.txt", 1);
    vault->save();
    // Only the damaged index knows this folder.
    vault->addFolder("added later");
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    const QByteArray backup = readAll(index + ".bak");
    QByteArray damaged = readAll(index);
    damaged[5] = char(damaged.at(5) ^ 0x10);
    QVERIFY(writeFile(index, damaged));
    QVERIFY(writeFile(index + ".unreadable", "an earlier one"));
    QStringList lines;
    ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << QString::fromLatin1(line); });
    vault->unload();

    vault->load();

    ZORLogger::setOutputSink({});
    QCOMPARE(describe(vault).size(), 1);
    QCOMPARE(vault->getItemAt(0)->GetName(), QString("old.txt"));
    // Told twice, without the index's name on standard output.
    QVERIFY(lines.filter(" W ").filter("Vault index <hidden>").size() == 2);
    QVERIFY(lines.filter(index).isEmpty());
    // The damaged bytes survive beside the new index and the good backup,
    // in place of the copy kept aside before: one is kept, the latest.
    QCOMPARE(readAll(index + ".unreadable"), damaged);
    QVERIFY(!QFileInfo::exists(index + ".unreadable.1"));
    QCOMPARE(readAll(index + ".bak"), backup);
    QVERIFY(!decipheredByFile(index).isEmpty());
    // From now on saves rotate as usual.
    const QByteArray rewritten = readAll(index);
    vault->save();
    QCOMPARE(readAll(index + ".bak"), rewritten);
    QCOMPARE(readAll(index + ".unreadable"), damaged);
}

void TestVaultIndex::storedNameOfAnotherVault_data()
{
    QTest::addColumn<QString>("readFrom"); // "index", or "backup" of a damaged or a missing index
    QTest::addColumn<QString>("stored");   // the name the archive holds
    QTest::addColumn<bool>("loaded");
    QTest::newRow("index") << "index"
                           << "Work" << true;
    QTest::newRow("backup with an earlier name") << "backup"
                                                 << "Old play" << true;
    QTest::newRow("backup of a damaged index") << "backup"
                                               << "Work" << false;
    QTest::newRow("backup of a missing index") << "missing"
                                               << "Work" << false;
}

// "Play" reads an archive that holds another name beside a listed "Work" in
// the same folder. Its index keeps its name and its file and takes the
// items, and so does a ".bak" holding an earlier name of its own; a ".bak"
// holding Work's name is a copy of Work's index: the vault stays unloaded
// and no file changes. Nothing of "Work" is touched.
void TestVaultIndex::storedNameOfAnotherVault()
{
    QFETCH(QString, readFrom);
    QFETCH(QString, stored);
    QFETCH(bool, loaded);

    ZORVault *work = addVault("Work");
    work->save();
    work->addFolder("Fresh plans");
    work->save();
    ZORVault *play = addVault("Play");
    const QString index = play->getVaultIdxFileName();
    const QByteArray archive = ArchiveWriter("V1.0.3.AES256")
                                   .header(stored)
                                   .record("ZORFolder", stored, "Old plans")
                                   .record("ZORFile", stored + "/Old plans", "a.txt", "{a}.dat")
                                   .bytes();
    QStringList expectedFiles{"Play-S1.idx", "Work-S1.idx", "Work-S1.idx.bak"};
    if (readFrom == "index") {
        QVERIFY(encipherInto(index, archive));
    } else {
        if (readFrom == "backup")
            QVERIFY(writeFile(index, QByteArray(3000, 'g')));
        else
            expectedFiles.removeOne("Play-S1.idx");
        QVERIFY(encipherInto(index + ".bak", archive));
        expectedFiles << "Play-S1.idx.bak";
        if (loaded)
            expectedFiles << "Play-S1.idx.unreadable";
    }
    const QMap<QString, QByteArray> workFiles{{"index", readAll(work->getVaultIdxFileName())},
                                              {"backup", readAll(work->getVaultIdxFileName() + ".bak")}};
    const QMap<QString, QByteArray> playFiles{{"index", readAll(index)}, {"backup", readAll(index + ".bak")}};

    if (loaded) {
        play->load();
    } else {
        QVERIFY_EXCEPTION_THROWN(play->load(), ZORException);
        // Nor does a read after a failed save take it.
        QVERIFY_EXCEPTION_THROWN(play->reread(), ZORException);
    }

    QCOMPARE(play->isLoaded(), loaded);
    QCOMPARE(play->loadedFromBackup(), loaded && readFrom == "backup");
    QCOMPARE(play->GetName(), QString("Play"));
    QCOMPARE(describe(work), QStringList("ZORFolder Work/Fresh plans"));
    expectedFiles.sort();
    QCOMPARE(systemFiles(), expectedFiles);
    QCOMPARE(readAll(work->getVaultIdxFileName()), workFiles["index"]);
    QCOMPARE(readAll(work->getVaultIdxFileName() + ".bak"), workFiles["backup"]);
    if (!loaded) {
        QCOMPARE(play->getItemCount(), 0);
        QCOMPARE(readAll(index), playFiles["index"]);
        QCOMPARE(readAll(index + ".bak"), playFiles["backup"]);
        return;
    }
    QCOMPARE(describe(play).size(), 2);
    QCOMPARE(describe(play).first(), QString("ZORFolder Play/Old plans"));
    // Its own index now holds its own name, and reads back alike.
    QDataStream in(decipheredByFile(index));
    in.setVersion(QDataStream::Qt_4_5);
    QString tag;
    QString name;
    in >> tag >> name;
    QCOMPARE(name, QString("Play"));
    const QStringList tree = describe(play);
    play->unload();
    play->load();
    QCOMPARE(describe(play), tree);
}

void TestVaultIndex::missingIndex_data()
{
    QTest::addColumn<QString>("olderName");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("beside"); // "listed v", "backup", "damaged backup"
    QTest::addColumn<QString>("readFrom"); // "", "older", "backup"
    QTest::newRow("older, own") << "v-S1.idx" << "V1.0.2" << "Play" << "" << "older";
    QTest::newRow("older, another vault's name") << "v-S1.idx" << "V1.0.2" << "Work" << "" << "";
    QTest::newRow("older, name in another case") << "v-S1.idx" << "V1.0.2" << "play" << "" << "";
    // The current naming writes this tag: the file is a vault "v"'s.
    QTest::newRow("current archive of a vault v") << "v-S1.idx" << "V1.0.3.AES256" << "Play" << "" << "";
    QTest::newRow("listed vault v") << "v-S1.idx" << "V1.0.2" << "Play" << "listed v" << "";
    // No vault is ever named so.
    QTest::newRow("vault.idx, current archive") << "vault.idx" << "V1.0.3.AES256" << "Play" << "" << "older";
    QTest::newRow("vault.idx, another vault's name") << "vault.idx" << "V1.0.3.AES256" << "Work" << "" << "";
    QTest::newRow("own backup first") << "v-S1.idx" << "V1.0.2" << "Play" << "backup" << "backup";
    QTest::newRow("damaged backup, older own") << "v-S1.idx" << "V1.0.2" << "Play" << "damaged backup" << "older";
    QTest::newRow("damaged backup, older not own") << "v-S1.idx" << "V1.0.2" << "Work" << "damaged backup" << "";
}

// A vault whose index is missing reads its own ".bak", or an index of an older
// naming that shows itself as its own; anything else leaves the vault
// unreadable and every file as it was.
void TestVaultIndex::missingIndex()
{
    QFETCH(QString, olderName);
    QFETCH(QString, tag);
    QFETCH(QString, storedName);
    QFETCH(QString, beside);
    QFETCH(QString, readFrom);

    ZORVault *play = addVault("Play");
    if (beside == "listed v")
        addVault("v");
    const QString index = play->getVaultIdxFileName();
    const QString older = systemFolder() + "/" + olderName;
    QVERIFY(encipherInto(older, ArchiveWriter(tag)
                                    .header(storedName)
                                    .record("ZORFolder", storedName, "from the older index")
                                    .bytes()));
    if (beside == "backup")
        QVERIFY(encipherInto(index + ".bak", ArchiveWriter("V1.0.3.AES256")
                                                 .header("Play")
                                                 .record("ZORFolder", "Play", "from the backup")
                                                 .bytes()));
    else if (beside == "damaged backup")
        QVERIFY(writeFile(index + ".bak", QByteArray(3000, 'g')));
    QMap<QString, QByteArray> files;
    for (const QString &name : systemFiles())
        files.insert(name, readAll(systemFolder() + "/" + name));

    const QString error = loadError(play);

    if (readFrom.isEmpty()) {
        QCOMPARE(error, QString("Can not load Vault from file %1 ").arg(index));
        QVERIFY(!play->isLoaded());
        QCOMPARE(play->getItemCount(), 0);
        QCOMPARE(systemFiles(), files.keys());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(readAll(systemFolder() + "/" + it.key()), it.value());
        return;
    }
    QCOMPARE(error, QString());
    QVERIFY(play->isLoaded());
    QCOMPARE(play->loadedFromBackup(), readFrom == "backup");
    QCOMPARE(describe(play), QStringList("ZORFolder Play/from " + QString(readFrom == "backup" ? "the backup" : "the older index")));
    QVERIFY(!decipheredByFile(index).isEmpty());
    // What stood in is kept; an older index is taken over, not copied.
    if (readFrom == "backup") {
        QCOMPARE(readAll(index + ".bak"), files.value("Play-S1.idx.bak"));
        QCOMPARE(readAll(older), files.value(olderName));
    } else {
        QVERIFY(!QFileInfo::exists(older));
    }
    if (beside == "damaged backup")
        QCOMPARE(readAll(index + ".bak"), QByteArray(3000, 'g'));
    // The next load reads the index itself.
    play->unload();
    play->load();
    QVERIFY(!play->loadedFromBackup());
}

// An index that is there but cannot be read is no damaged index: the load
// fails with its error and writes nothing, and the backup does not stand in.
void TestVaultIndex::indexThatCannotBeRead_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("error");
    // A folder in its place cannot be opened.
    QTest::newRow("cannot open") << false << QString("Can not load Vault from file %index ");
    // A link in its place (here to /proc/self/mem, whose first page fails to
    // read as a failing sector would) is never followed.
    QTest::newRow("link") << true << QString("Can not load Vault from file %index ");
}

void TestVaultIndex::indexThatCannotBeRead()
{
    QFETCH(bool, opens);
    QFETCH(QString, error);
    ZORVault *vault = addVault("Work");
    addFile(vault, "a.txt", 1);
    vault->save();
    addFile(vault, "b.txt", 2);
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    const QByteArray stored = readAll(index);
    QVERIFY(QFile::rename(index, index + ".moved"));
    if (opens)
        QVERIFY(QFile::link("/proc/self/mem", index));
    else
        QVERIFY(QDir().mkpath(index));
    const QStringList files = systemFiles();
    const QByteArray backup = readAll(index + ".bak");
    vault->unload();

    QCOMPARE(loadError(vault), error.replace("%index", index));
    QVERIFY(!vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
    QCOMPARE(systemFiles(), files);
    QCOMPARE(readAll(index + ".bak"), backup);
    QCOMPARE(readAll(index + ".moved"), stored);
}

void TestVaultIndex::failedSaveKeepsTheIndex_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("no system folder") << "no system folder";
    QTest::newRow("backup is a folder") << "backup is a folder";
    QTest::newRow("index is a folder") << "index is a folder";
}

void TestVaultIndex::failedSaveKeepsTheIndex()
{
    QFETCH(QString, obstacle);

    ZORVault *vault = addVault("Work");
    addFile(vault, "a.txt", 1);
    const QString index = vault->getVaultIdxFileName();
    if (obstacle == "no system folder") {
        QVERIFY(QDir(systemFolder()).removeRecursively());
    } else if (obstacle == "backup is a folder") {
        vault->save();
        QVERIFY(QDir().mkpath(index + ".bak/inside"));
    } else {
        QVERIFY(QDir().mkpath(index + "/inside"));
        QVERIFY(QDir().mkpath(index + ".bak/inside"));
    }
    const QStringList files = systemFiles();
    const QByteArray stored = readAll(index);
    addFile(vault, "b.txt", 2);

    QCOMPARE(errorOf([vault] { vault->save(); }), "Can not save Vault to file " + index);
    QCOMPARE(systemFiles(), files);
    QCOMPARE(readAll(index), stored);
}

QTEST_GUILESS_MAIN(TestVaultIndex)
#include "tst_vaultindex.moc"
