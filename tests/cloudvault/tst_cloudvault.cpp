/*
 * Tests cloud vaults from the item tree down to the index file and the messages sent to the cloud
 * plug-in. ArchiveWriter builds index bytes by hand, CloudPlugin plays the plug-in over a local
 * socket, and describe() turns a tree into lines that can be compared before and after a load. The
 * file system and the plug-in registry are single objects shared by the tests, so init() makes a
 * new folder for each test and cleanup() empties both. The simulated drive is set up once for the
 * whole run.
 */
#include "ErrorOf.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "SimulatedDrives.h"
#include "crypto/CipherKeys.h"
#include "crypto/ZORCryptoThread.h"
#include "platform/SyncBatch.h"
#include "platform/ZORException.h"
#include "platform/ZORStickManager.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORMessageConnection.h"
#include "vault/ZORPlugin.h"
#include "vault/ZORPluginManager.h"
#include "vault/ZorMessage.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>

namespace
{

// Fixed moments with milliseconds, so that a date losing its fraction on the way through the index
// would no longer compare equal.
const QDateTime Created(QDate(2019, 1, 2), QTime(3, 4, 5, 678));
const QDateTime Modified(QDate(2021, 7, 8), QTime(9, 10, 11, 12));

// A cloud index written field by field, independently of the writer under test.
class ArchiveWriter
{
public:
    // The tag is the first string of an index. header() and record() append in the order they are
    // called, so header() has to come before the records.
    explicit ArchiveWriter(const QString &tag = "V1.0.0") { *out() << tag; }
    // Name, serial, folder, two dates, reserved text and four service fields, in the order
    // indexRoundTrip() reads them back. The folder deliberately differs from the one the vault
    // lies in.
    ArchiveWriter &header(const QString &name = "Cloud")
    {
        *out() << name << QString("SER1") << QString("/elsewhere") << Created << Modified << QString("r")
               << QString("s1") << QString("s2") << QString("s3") << QString("s4");
        return *this;
    }
    // The fields stand in the order in which indexRoundTrip() reads a record. The default physical
    // name is empty and not null, because QDataStream stores the two differently.
    ArchiveWriter &record(const QString &className, const QString &parent, const QString &name,
                          const QString &physicalName = QString(""))
    {
        *out() << className << parent << name << physicalName << QString("") << QString("SER1") << qint64(10)
               << qint64(26) << Created << Modified;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Each call opens a new stream at the end of the bytes. The returned pointer is a temporary
    // that lives until the whole chain of << has run. The version belongs to the format, since
    // QDataStream lays out dates differently from one version to another.
    std::unique_ptr<QDataStream> out()
    {
        auto stream = std::make_unique<QDataStream>(&m_bytes, QIODevice::Append);
        stream->setVersion(QDataStream::Qt_4_6);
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
        lines << QString("%1 %2 %3 %4 %5 %6 %7")
                     .arg(item->GetClassName(), item->GetFullPath(), item->GetPhysicalName())
                     .arg(item->GetOriginalSize())
                     .arg(item->GetCurrentSize())
                     .arg(item->GetCreatedDate().toString(Qt::ISODateWithMs),
                          item->GetModifiedDate().toString(Qt::ISODateWithMs));
        // Only containers have children, so a file ends the recursion here.
        if (auto *sub = dynamic_cast<const ZORItemContainer *>(item))
            lines << describe(sub);
    }
    return lines;
}

// Names the item and its payload "{name}.dat" as a record of the index would.
void fill(ZORItem *file, const QString &name, bool withPayload)
{
    // The record lacks the class name and the parent path that stand before these fields in the
    // index, since deserialize() is handed only what follows them. The sizes of 3 match the
    // payload "abc". Both streams keep the default version and so agree with each other.
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        out << name << QString("{%1}.dat").arg(name) << QString("") << QString("SER1") << qint64(3) << qint64(3)
            << Created << Modified;
    }
    QDataStream in(record);
    file->deserialize(in, QString());
    if (withPayload)
        writeFile(file->GetFullPhysicalPath(), "abc");
}

// The cloud plug-in, played by a socket on 127.0.0.1 whose channel is
// registered under the cloud plug-in's id. How much of the plug-in exists is
// chosen per test.
class CloudPlugin
{
public:
    // Absent registers nothing, WithoutChannel registers a plug-in that has no connection, and
    // Broken sets up the connection and then has the peer close it.
    enum Presence { Absent, WithoutChannel, Connected, Broken };

    explicit CloudPlugin(Presence presence = Connected)
    {
        ZORPluginManager *registry = ZORPluginManager::getInstance();
        if (presence == Absent)
            return;
        if (presence == WithoutChannel) {
            registry->addPlugin(ZORPluginManager::cloudVaultPluginId(), new ZORPlugin);
            return;
        }
        // Without a port given, the system picks a free one. m_peer is the plug-in's end of the
        // connection; the socket handed out by the server becomes the application's end, wrapped
        // in the registered channel.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        m_peer.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        // Bounds against a hang only.
        QVERIFY(m_server.waitForNewConnection(60000));
        QVERIFY(m_peer.waitForConnected(60000));
        m_channel = new ZORMessageConnection(QStringLiteral("CloudVault"), m_server.nextPendingConnection());
        registry->addPlugin(ZORPluginManager::cloudVaultPluginId(), new ZORPlugin(m_channel));
        if (presence == Broken) {
            m_peer.disconnectFromHost();
            // The close is noticed only when events are processed, which QTRY_VERIFY does while it
            // waits. Without the wait, a test could still meet a channel that counts as connected.
            QTRY_VERIFY(!m_channel->isConnected());
        }
    }
    // This body runs before the members are destroyed, so the registry is emptied while the server
    // and the peer socket still exist.
    ~CloudPlugin() { ZORPluginManager::getInstance()->clear(); }

    // The next message the plug-in receives; type -1 when none comes within a
    // minute (a guard against a hang: each message comes far sooner).
    ZorMessage next()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            // A message may arrive in parts. The transaction gives back what an incomplete read
            // has taken, so the next pass starts at the beginning of the message again. The stream
            // is made anew on each pass because a stream keeps its error status.
            m_peer.startTransaction();
            QDataStream in(&m_peer);
            in.setVersion(ZorMessage::StreamVersion);
            ZorMessage message;
            in >> message;
            if (in.status() == QDataStream::Ok) {
                m_peer.commitTransaction();
                return message;
            }
            m_peer.rollbackTransaction();
            // Waits at most 100 milliseconds, so the loop does not spin and still looks at the
            // timer often.
            m_peer.waitForReadyRead(100);
        }
        ZorMessage none;
        none.setType(-1);
        return none;
    }

private:
    QTcpServer m_server;
    QTcpSocket m_peer;
    ZORMessageConnection *m_channel = nullptr;
};

} // namespace

class TestCloudVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void indexNameAndCounting();
    void requests();
    void requestFailures_data();
    void requestFailures();
    void emptyingErasesPayloadsThePluginHas();
    void payloadOperations();
    void indexRoundTrip();
    void emptyIndex();
    void storedNameOfAnother();
    void badIndex_data();
    void badIndex();
    void failedSave();
    void unsyncedPayloads();

private:
    // Folders and hidden entries are listed as well, so that a temporary left beside the index
    // would show.
    QStringList systemFiles() const
    {
        return QDir(m_folder + "/System Files")
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A loaded cloud vault in a folder whose path has a blank.
    ZORCloudVault *makeVault(const QString &name = QStringLiteral("Cloud"));
    ZORCloudFile *makeFile(ZORItemContainer *container, const QString &name, bool withPayload = true);

    SimulatedDrives m_drives;
    // Held by pointer, so that init() and cleanup() can replace the folder between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestCloudVault::initTestCase()
{
    // The drive whose key enciphers the payloads.
    QVERIFY(!m_drives.addDrive("SER1").isEmpty());
    // The drive has to be there before the update, and the update has to run before getStick() is
    // asked for its stick.
    QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
    ZORStickManager::getInstance()->getStick("SER1")->setKey(QByteArray(64, 'k').constData());
}

// The blank in the folder name matters, because requests() checks how it travels in a message.
// "System Files" is created here since saving does not create it, as failedSave() shows.
void TestCloudVault::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = m_dir->filePath("Cloud Vault");
    QVERIFY(QDir().mkpath(m_folder + "/System Files"));
}

// Runs after a failed test too. The vaults refer to the folder, so they go before it is deleted.
void TestCloudVault::cleanup()
{
    ZORFileSystem::getInstance()->removeAll();
    ZORPluginManager::getInstance()->clear();
    m_dir.reset();
}

ZORCloudVault *TestCloudVault::makeVault(const QString &name)
{
    // The vault is marked as loaded without reading an index, so that tests can fill it by hand.
    ZORCloudVault *vault = ZORFileSystem::getInstance()->addCloudVault(name, m_folder, "SER1");
    vault->setLoaded(true);
    return vault;
}

ZORCloudFile *TestCloudVault::makeFile(ZORItemContainer *container, const QString &name, bool withPayload)
{
    ZORCloudFile *file = container->addCloudFile();
    fill(file, name, withPayload);
    return file;
}

// The index is named after the drive's serial and not after the vault. The count takes in folders
// and files at every depth, but not the container asked: F, a and b make 3, with G, c and d it is
// 6, and G itself holds 1.
void TestCloudVault::indexNameAndCounting()
{
    ZORCloudVault *vault = makeVault();
    QCOMPARE(vault->getVaultIdxFileName(), m_folder + "/System Files/CloudVault-SER1.idx");
    QVERIFY(!vault->isVaultIdxExisting());

    ZORCloudFolder *folder = vault->addCloudFolder("F");
    makeFile(folder, "a", false);
    makeFile(folder, "b", false);
    QCOMPARE(vault->getVaultItemCount(), 3);
    ZORCloudFolder *sub = folder->addCloudFolder("G");
    makeFile(sub, "c", false);
    makeFile(vault, "d", false);
    QCOMPARE(vault->getVaultItemCount(), 6);
    QCOMPARE(vault->getVaultItemCount(sub), 1);
}

// The message text is two words parted by a blank, so blanks inside the paths travel as question
// marks. An upload, type 9, names the local path first and the payload's bare name second; a
// download, type 8, has them the other way round.
void TestCloudVault::requests()
{
    CloudPlugin plugin;
    ZORCloudVault *vault = makeVault();
    ZORCloudFile *present = makeFile(vault, "x y");
    ZORCloudFile *missing = makeFile(vault, "m n", false);
    const QString folder = QString(m_folder).replace(' ', '?');

    present->upload();
    ZorMessage up = plugin.next();
    QCOMPARE(up.getType(), 9);
    QCOMPARE(up.getSender(), QString("CloudVault"));
    QCOMPARE(up.getText(), QString("%1/{x?y}.dat {x?y}.dat").arg(folder));

    // A payload on the drive is not asked for: the next message is the one after.
    present->download();
    missing->download();
    ZorMessage down = plugin.next();
    QCOMPARE(down.getType(), 8);
    QCOMPARE(down.getText(), QString("{m?n}.dat %1/{m?n}.dat").arg(folder));
}

void TestCloudVault::requestFailures_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<bool>("payload");
    QTest::addColumn<int>("presence");
    QTest::addColumn<QString>("error");

    QTest::newRow("upload without payload")
        << true << false << int(CloudPlugin::Connected) << "Upload failure: Could not find the local file to upload.";
    // With both the payload and the plug-in missing, the payload is reported, which pins the order
    // of the checks.
    QTest::newRow("upload without payload nor plug-in")
        << true << false << int(CloudPlugin::Absent) << "Upload failure: Could not find the local file to upload.";
    QTest::newRow("upload without plug-in")
        << true << true << int(CloudPlugin::Absent) << "Upload failure: No available Cloud Plugin.";
    QTest::newRow("upload without channel")
        << true << true << int(CloudPlugin::WithoutChannel) << "Upload failure: No available Cloud connection.";
    QTest::newRow("upload on a broken channel")
        << true << true << int(CloudPlugin::Broken) << "Upload failure: Cloud connection broken.";
    // Unlike an upload, a download gives the same text for a missing plug-in and a missing
    // channel. The download rows have no payload, since one that lies on the drive is not asked
    // for at all.
    QTest::newRow("download without plug-in")
        << false << false << int(CloudPlugin::Absent) << "Download failure: No available Cloud connection.";
    QTest::newRow("download without channel")
        << false << false << int(CloudPlugin::WithoutChannel) << "Download failure: No available Cloud connection.";
    QTest::newRow("download on a broken channel")
        << false << false << int(CloudPlugin::Broken) << "Download failure: Cloud connection broken.";
}

void TestCloudVault::requestFailures()
{
    QFETCH(bool, upload);
    QFETCH(bool, payload);
    QFETCH(int, presence);
    QFETCH(QString, error);

    // Set up before the request and kept until the end of the test, as its destructor clears the
    // registry.
    CloudPlugin plugin{CloudPlugin::Presence(presence)};
    ZORCloudFile *file = makeFile(makeVault(), "f", payload);
    if (upload)
        QCOMPARE(errorOf([file] { file->upload(); }), error);
    else
        QCOMPARE(errorOf([file] { file->download(); }), error);
    // A failed request neither creates the payload nor deletes it.
    QCOMPARE(QFile::exists(file->GetFullPhysicalPath()), payload);
}

// Emptying a cloud vault deletes a payload only if the last request for it leaves the plug-in with
// a copy: an upload that was sent, or a download that brought the file. Of the files here,
// "uploaded" and "fetched" go, while "failed", "untouched" and "reuploaded" stay, because the
// drive may hold their only copy.
void TestCloudVault::emptyingErasesPayloadsThePluginHas()
{
    ZORCloudVault *vault = makeVault();
    ZORCloudFolder *folder = vault->addCloudFolder("F");
    ZORCloudFile *failed = makeFile(folder, "failed");
    ZORCloudFile *uploaded = makeFile(folder, "uploaded");
    ZORCloudFile *fetched = makeFile(vault, "fetched", false);
    ZORCloudFile *untouched = makeFile(vault, "untouched");
    ZORCloudFile *reuploaded = makeFile(vault, "reuploaded");
    // Noted now, because the items are gone once the vault has been emptied.
    const QStringList paths{failed->GetFullPhysicalPath(), uploaded->GetFullPhysicalPath(),
                            fetched->GetFullPhysicalPath(), untouched->GetFullPhysicalPath(),
                            reuploaded->GetFullPhysicalPath()};
    // No plug-in is registered yet, so this upload has to fail.
    QVERIFY(!errorOf([failed] { failed->upload(); }).isEmpty());
    {
        // The plug-in exists only within this block, which is why the upload after it fails again.
        CloudPlugin plugin;
        uploaded->upload();
        reuploaded->upload();
        fetched->download();
        // The messages arrive in the order of the requests: two uploads, then one download.
        QCOMPARE(plugin.next().getType(), 9);
        QCOMPARE(plugin.next().getType(), 9);
        QCOMPARE(plugin.next().getType(), 8);
    }
    // The plug-in answers the download; a later upload that fails means the
    // plug-in no longer holds what lies on the drive.
    QVERIFY(writeFile(paths.at(2), "abc"));
    QVERIFY(!errorOf([reuploaded] { reuploaded->upload(); }).isEmpty());

    // A plain vault's payloads outlive its items.
    ZORVault *plain = ZORFileSystem::getInstance()->addVault("Plain", m_folder, "SER1");
    plain->setLoaded(true);
    ZORFile *plainFile = plain->addFile();
    fill(plainFile, "plain", true);
    const QString plainPayload = plainFile->GetFullPhysicalPath();
    plain->removeAll();
    QVERIFY(QFile::exists(plainPayload));

    vault->removeAll();
    QCOMPARE(vault->getItemCount(), 0);
    QVERIFY(QFile::exists(paths.at(0)));
    QVERIFY(!QFile::exists(paths.at(1)));
    QVERIFY(!QFile::exists(paths.at(2)));
    QVERIFY(QFile::exists(paths.at(3)));
    QVERIFY(QFile::exists(paths.at(4)));
}

// Messages are read strictly in turn, so a surplus request would turn up at the next check. The
// last check expects a download, type 8, and so also proves that the decryptions with the payload
// present and the failed encryption sent nothing.
void TestCloudVault::payloadOperations()
{
    CloudPlugin plugin;
    ZORCloudVault *vault = makeVault();
    const QString source = m_dir->filePath("source file.txt");
    QVERIFY(writeFile(source, "the content"));
    ZORCloudFile *file = vault->addCloudFile(source);
    const QString payload = file->GetFullPhysicalPath();
    const QString upload = QString("%1 %2").arg(QString(payload).replace(' ', '?'), file->GetPhysicalName());

    // Every way of writing the payload asks the plug-in to store it, once.
    file->encrypt(source);
    QVERIFY(QFile::exists(payload));
    ZorMessage message = plugin.next();
    QCOMPARE(message.getType(), 9);
    QCOMPARE(message.getText(), upload);
    file->encrypt(source, ZOREncryptionAES256);
    QCOMPARE(plugin.next().getText(), upload);
    // import() is given bytes that are already enciphered, so it gets a copy of the payload and
    // not the source text.
    const QString copy = m_dir->filePath("payload copy");
    QVERIFY(QFile::copy(payload, copy));
    file->import(copy);
    QCOMPARE(plugin.next().getText(), upload);
    // The test does not start the worker but only passes it in. Its status is read as soon as the
    // call returns, so the work has to be finished by then.
    ZORCryptoThread worker;
    file->encrypt(source, &worker);
    QCOMPARE(worker.status, int(ZORCryptoThread::Done));
    QCOMPARE(plugin.next().getText(), upload);

    // Nothing is asked for a payload on the drive, nor stored when writing fails.
    const QString target = m_dir->filePath("target");
    file->decrypt(target, ZOREncryptionAES256);
    // The source text has 11 bytes, so this size shows that no padding is left in the output.
    QCOMPARE(QFile(target).size(), qint64(11));
    // Removed so that the next decryption has to create the target itself.
    QVERIFY(QFile::remove(target));
    file->decrypt(target, &worker);
    QCOMPARE(QFile(target).size(), qint64(11));
    QVERIFY(!errorOf([&] { file->encrypt(m_dir->filePath("missing"), ZOREncryptionAES256); }).isEmpty());

    // A payload missing from the drive is asked for; the decryption does not wait.
    QVERIFY(QFile::remove(payload));
    QCOMPARE(errorOf([&] { file->decrypt(target, ZOREncryptionAES256); }), QString("Encrypted file doesn't exist."));
    message = plugin.next();
    QCOMPARE(message.getType(), 8);
    QCOMPARE(message.getText(), QString("%1 %2").arg(file->GetPhysicalName(), QString(payload).replace(' ', '?')));
}

// Checks the stored bytes on their own before loading them, because a round trip alone would miss
// a change made alike in the writer and the reader.
void TestCloudVault::indexRoundTrip()
{
    ZORCloudVault *vault = makeVault();
    vault->SetDisplayName("Cloud [2]");
    vault->SetReserved("reserved");
    for (int i = 1; i <= 4; ++i)
        vault->SetServiceField(i, QString("service %1").arg(i));
    // A folder named like the reader's placeholder, then its sibling.
    ZORCloudFolder *load = vault->addCloudFolder("load");
    ZORCloudFolder *other = vault->addCloudFolder("other");
    ZORCloudFolder *deep = other->addCloudFolder("deep");
    makeFile(deep, "d1", false);
    makeFile(load, "l1", false);
    makeFile(vault, "top", false);
    // Fixed creation dates, a parent's not earlier than its child's: the clock's
    // dates would differ by a millisecond under load, and reading "deep" would
    // then raise "other"'s date to its own.
    deep->SetCreatedDate(Created.addDays(1));
    other->SetCreatedDate(Created.addDays(2));
    load->SetCreatedDate(Created.addDays(3));
    // Set after the items' dates, since the stored header has to show exactly these two values.
    vault->SetCreatedDate(Created);
    vault->SetModifiedDate(Modified);
    const QStringList tree = describe(vault);

    vault->save();
    QVERIFY(vault->isVaultIdxExisting());
    QCOMPARE(systemFiles(), QStringList{"CloudVault-SER1.idx"});

    // The stored form, read without the reader under test.
    const QByteArray plain = decipheredByFile(vault->getVaultIdxFileName());
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_6);
    // The two dates stand fifth and sixth in the header, so fields[4] and fields[5] stay unused
    // and the array index equals the position in the file. The display name is not among the
    // stored fields.
    QString fields[11];
    QDateTime dates[2];
    in >> fields[0] >> fields[1] >> fields[2] >> fields[3] >> dates[0] >> dates[1];
    for (int i = 6; i < 11; ++i)
        in >> fields[i];
    QCOMPARE(fields[0], QString("V1.0.0"));
    QCOMPARE(fields[1], QString("Cloud"));
    QCOMPARE(fields[2], QString("SER1"));
    QCOMPARE(fields[3], m_folder);
    QCOMPARE(dates[0], Created);
    QCOMPARE(dates[1], Modified);
    QCOMPARE(QStringList({fields[6], fields[7], fields[8], fields[9], fields[10]}),
             QStringList({"reserved", "service 1", "service 2", "service 3", "service 4"}));
    QStringList records;
    while (!in.atEnd()) {
        QString className, parent, name, physical, reserved, serial;
        qint64 original, current;
        QDateTime created, modified;
        in >> className >> parent >> name >> physical >> reserved >> serial >> original >> current >> created >>
            modified;
        // Stops at the first incomplete record instead of comparing fields that were only half
        // read.
        QCOMPARE(in.status(), QDataStream::Ok);
        records << className + " " + parent + "/" + name;
    }
    // Records follow the tree and not the order of adding: l1 was added after d1 but stands right
    // behind its folder. A parent is stored before its children, so a reader going through the
    // records in order already has it when a child names it.
    QCOMPARE(records, QStringList({"ZORCloudFolder Cloud/load", "ZORCloudFile Cloud/load/l1",
                                   "ZORCloudFolder Cloud/other", "ZORCloudFolder Cloud/other/deep",
                                   "ZORCloudFile Cloud/other/deep/d1", "ZORCloudFile Cloud/top"}));

    // Back into a vault that holds a child of its own and texts of its own.
    ZORFileSystem::getInstance()->removeAll();
    ZORCloudVault *again = ZORFileSystem::getInstance()->addCloudVault("Cloud", m_folder, "SER1");
    again->SetDisplayName("Cloud [2]");
    again->SetServiceField(1, "kept");
    again->setLoaded(true);
    again->addCloudFolder("mine");
    // Cleared again, so that isLoaded() below shows what load() itself did.
    again->setLoaded(false);
    const QByteArray stored = readAll(again->getVaultIdxFileName());
    again->load();
    QVERIFY(again->isLoaded());
    // The texts in the index are not taken over: the service field stays "kept" although the file
    // says "service 1", and the reserved text stays empty although the file says "reserved".
    QCOMPARE(again->GetDisplayName(), QString("Cloud [2]"));
    QCOMPARE(again->GetServiceField(1), QString("kept"));
    QVERIFY(again->GetReserved().isEmpty());
    // The vault's own child keeps its place in front. It has no children and takes one line, so
    // the lines after the first have to equal the saved tree.
    QCOMPARE(again->getItemAt(0)->GetName(), QString("mine"));
    QCOMPARE(describe(again).mid(1), tree);
    // Nothing is written back.
    QCOMPARE(readAll(again->getVaultIdxFileName()), stored);
    QCOMPARE(systemFiles(), QStringList{"CloudVault-SER1.idx"});
}

// The index still holds the name "Cloud"; the vault the list names "Remote"
// reads its items and keeps its own name.
void TestCloudVault::storedNameOfAnother()
{
    ZORCloudVault *vault = makeVault();
    vault->addCloudFolder("inbox");
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    ZORFileSystem::getInstance()->removeAll();
    // The stored record names "Cloud" as its parent while this vault is called "Remote", so parent
    // paths have to be matched against the name in the index header.
    ZORCloudVault *listed = makeVault("Remote");
    // Both vaults lead to the same index, because its path is built from the folder and the serial
    // and not from the vault's name.
    QCOMPARE(listed->getVaultIdxFileName(), index);
    const QByteArray stored = readAll(listed->getVaultIdxFileName());
    listed->load();
    QVERIFY(listed->isLoaded());
    QCOMPARE(listed->GetName(), QString("Remote"));
    QCOMPARE(listed->getItemCount(), 1);
    QCOMPARE(listed->getItemAt(0)->GetName(), QString("inbox"));
    QCOMPARE(readAll(listed->getVaultIdxFileName()), stored);
}

// A vault without items still writes a complete header, with empty strings and not null ones for
// unset texts. QDataStream gives a null string a length mark of its own, so the difference is
// visible in the file.
void TestCloudVault::emptyIndex()
{
    ZORCloudVault *vault = makeVault();
    vault->save();
    QDataStream in(decipheredByFile(vault->getVaultIdxFileName()));
    in.setVersion(QDataStream::Qt_4_6);
    QString text;
    QDateTime date;
    in >> text >> text >> text >> text >> date >> date;
    for (int i = 0; i < 5; ++i) {
        in >> text;
        QVERIFY(!text.isNull() && text.isEmpty());
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    vault->setLoaded(false);
    vault->load();
    QVERIFY(vault->isLoaded());
    QCOMPARE(vault->getItemCount(), 0);
}

// An empty key means the archive key, and a raw row without bytes means that no index is written
// at all. Some rows put a good record before the bad one, so a load that kept the items read so
// far would be noticed.
void TestCloudVault::badIndex_data()
{
    QTest::addColumn<QByteArray>("stored"); // enciphered with the archive key unless "raw"
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("key");

    const QString invalid = "Invalid archive.";
    // The parent "Cloud/Old" does not come from the archive: it is the folder that badIndex() puts
    // into the vault beforehand.
    const QByteArray good = ArchiveWriter()
                                .header()
                                .record("ZORCloudFolder", "Cloud/Old", "New")
                                .record("ZORCloudFile", "Cloud/Old/New", "f", "{f}.dat")
                                .bytes();
    QTest::newRow("missing index") << QByteArray() << true << "Can not load Cloud Vault from file " << QByteArray();
    // Only the tag is wrong here; the header behind it is complete.
    QTest::newRow("vault index tag") << ArchiveWriter("V1.0.3.AES256").header().bytes() << false << invalid
                                     << QByteArray();
    // The last field, "s4", takes 8 bytes: four for its length and four for two UTF-16 characters.
    // Cutting 3 leaves it incomplete.
    QTest::newRow("cut header") << ArchiveWriter().header().bytes().chopped(3) << false << invalid << QByteArray();
    // The cut falls into the modification date of the second record, after a first one that is
    // whole.
    QTest::newRow("cut record") << good.chopped(5) << false << invalid << QByteArray();
    QTest::newRow("wrong key") << good << false << invalid << QByteArray(64, 'k');
    QTest::newRow("garbage") << QByteArray(200, 'x') << true << invalid << QByteArray();
    QTest::newRow("truncated") << QByteArray("cut") << true << invalid << QByteArray();
    // The second record names old.txt as its parent, a file that badIndex() has put into the
    // vault. The path exists, but a file cannot hold children.
    QTest::newRow("parent is a cloud file") << ArchiveWriter()
                                                   .header()
                                                   .record("ZORCloudFile", "Cloud/Old", "g", "{g}.dat")
                                                   .record("ZORCloudFile", "Cloud/Old/old.txt", "h", "{h}.dat")
                                                   .bytes()
                                            << false << "Invalid parent path in archive." << QByteArray();
    QTest::newRow("parent unknown") << ArchiveWriter().header().record("ZORCloudFolder", "Cloud/Nowhere", "N").bytes()
                                    << false << "Invalid parent path in archive." << QByteArray();
    QTest::newRow("parent in another vault") << ArchiveWriter().header().record("ZORCloudFolder", "Other", "N").bytes()
                                             << false << "Invalid parent path in archive." << QByteArray();
    // The first record is good and provides the parent, so only the class of the second, a plain
    // folder in a cloud vault, can be refused.
    QTest::newRow("plain folder")
        << ArchiveWriter().header().record("ZORCloudFolder", "Cloud", "A").record("ZORFolder", "Cloud/A", "B").bytes()
        << false << "Invalid class name in archive." << QByteArray();
    // This physical name would lead out of the vault's folder.
    QTest::newRow("payload outside the folder")
        << ArchiveWriter().header().record("ZORCloudFile", "Cloud", "p", "../p.dat").bytes() << false << invalid
        << QByteArray();
    QTest::newRow("name breaking the rule") << ArchiveWriter().header("a/b").bytes() << false
                                            << "You have entered an invalid name. Please try again." << QByteArray();
}

// A failed load has to leave everything as it was: the vault's items, name and dates, the root's
// date, the payload on disk and the index file. The state is noted before the load and compared
// after it.
void TestCloudVault::badIndex()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, raw);
    QFETCH(QString, error);
    QFETCH(QByteArray, key);

    ZORCloudVault *vault = makeVault();
    ZORCloudFolder *old = vault->addCloudFolder("Old");
    ZORCloudFile *existing = makeFile(old, "old.txt");
    // The archives carry the later date Modified, so a vault that still reports Created at the end
    // has taken no date from the file.
    existing->SetModifiedDate(Created);
    vault->setLoaded(false);
    const QString idx = vault->getVaultIdxFileName();
    if (raw && !stored.isEmpty())
        QVERIFY(writeFile(idx, stored));
    else if (!raw)
        QVERIFY(encipherInto(idx, stored, key.isEmpty() ? CipherKeys::archiveKey() : key));
    const QByteArray before = readAll(idx);
    const QStringList tree = describe(vault);
    const QDateTime rootModified = ZORFileSystem::getInstance()->GetModifiedDate();
    const QDateTime vaultCreated = vault->GetCreatedDate();

    try {
        vault->load();
        // QFAIL returns from the test function, so the checks further down run only after a load
        // that threw.
        QFAIL("loaded");
    } catch (const ZORException &e) {
        // The message about a missing index ends in the path, which is known only here, so the row
        // holds just its beginning.
        QCOMPARE(e.message(), error == "Can not load Cloud Vault from file " ? error + idx : error);
    }
    QVERIFY(!vault->isLoaded());
    QCOMPARE(describe(vault), tree);
    QCOMPARE(vault->GetName(), QString("Cloud"));
    QCOMPARE(vault->GetCreatedDate(), vaultCreated);
    QCOMPARE(vault->GetModifiedDate(), Created);
    QCOMPARE(ZORFileSystem::getInstance()->GetModifiedDate(), rootModified);
    QVERIFY(QFile::exists(existing->GetFullPhysicalPath()));
    QCOMPARE(readAll(idx), before);
    // Nothing may be left beside the index, and no index may appear where there was none.
    QCOMPARE(systemFiles(), stored.isEmpty() ? QStringList() : QStringList{"CloudVault-SER1.idx"});
}

// Taking away the folder of the index is what makes the save fail. The message has to name the
// index, and the save must not bring the folder back.
void TestCloudVault::failedSave()
{
    ZORCloudVault *vault = makeVault();
    makeFile(vault, "f", false);
    QVERIFY(QDir(m_folder + "/System Files").removeRecursively());
    try {
        vault->save();
        QFAIL("saved");
    } catch (const ZORException &e) {
        QCOMPARE(e.message(), "Cannot save Vault to file " + vault->getVaultIdxFileName());
    }
    QVERIFY(!QFileInfo::exists(m_folder + "/System Files"));
}

// A payload the index would name that cannot be brought to disk: the save
// fails and the index on disk stays as it was.
void TestCloudVault::unsyncedPayloads()
{
    ZORCloudVault *vault = makeVault();
    makeFile(vault, "old", false);
    vault->save();
    const QString idx = vault->getVaultIdxFileName();
    const QByteArray before = readAll(idx);
    // One more item would make a new index differ from the stored one, so unchanged bytes at the
    // end prove that it was not replaced.
    makeFile(vault, "new", false);
    const QString payload = m_folder + "/payload.dat";
    QVERIFY(writeFile(payload, "enciphered bytes"));
    // Registered by hand, because makeFile() writes no payload here. The save has to sync this
    // batch before the new index takes the place of the old one.
    SyncBatch::add(payload);
    // Plays a drive that cannot sync: the call returns -1 with errno set, as a failing system call
    // does.
    SyncBatch::setSyncCall([](int, bool) {
        errno = EIO;
        return -1;
    });
    QString message;
    try {
        vault->save();
    } catch (const ZORException &e) {
        message = e.message();
    }
    // Put back before the first check, because a failing check returns from the function and would
    // leave the failing call in place for whatever runs next.
    SyncBatch::setSyncCall({});
    QVERIFY2(message.startsWith("Cannot save Vault to file "), qPrintable(message));
    QCOMPARE(readAll(idx), before);
    // The batch is emptied by a failed save as well, so the payload is not carried over into the
    // next one.
    QVERIFY(SyncBatch::isEmpty());
}

QTEST_GUILESS_MAIN(TestCloudVault)
#include "tst_cloudvault.moc"
