#include "platform/ZORException.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudFolder.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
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

#include <functional>
#include <memory>

namespace
{

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Names the item and its payload "{name}.dat" as a record of the index would.
void fill(ZORItem *file, const QString &name, bool withPayload)
{
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        out << name << QString("{%1}.dat").arg(name) << QString("") << QString("SER1") << qint64(3) << qint64(3)
            << QDateTime::currentDateTime() << QDateTime::currentDateTime();
    }
    QDataStream in(record);
    file->deserialize(in, QString());
    if (withPayload)
        writeFile(file->GetFullPhysicalPath(), "abc");
}

QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ZORException &e) {
        return e.message();
    }
    return QString();
}

// The cloud plug-in, played by a socket on 127.0.0.1 whose channel is
// registered under the cloud plug-in's id. How much of the plug-in exists is
// chosen per test.
class CloudPlugin
{
public:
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
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        m_peer.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        QVERIFY(m_server.waitForNewConnection(5000));
        QVERIFY(m_peer.waitForConnected(5000));
        m_channel = new ZORMessageConnection(QStringLiteral("CloudVault"), m_server.nextPendingConnection());
        registry->addPlugin(ZORPluginManager::cloudVaultPluginId(), new ZORPlugin(m_channel));
        if (presence == Broken) {
            m_peer.disconnectFromHost();
            QTRY_VERIFY(!m_channel->isConnected());
        }
    }
    ~CloudPlugin() { ZORPluginManager::getInstance()->clear(); }

    // The next message the plug-in receives; type -1 when none comes.
    ZorMessage next()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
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
    void init();
    void cleanup();

    void indexNameAndCounting();
    void requests();
    void requestFailures_data();
    void requestFailures();
    void emptyingErasesPayloadsThePluginHas();

private:
    // A loaded cloud vault in a folder whose path has a blank.
    ZORCloudVault *makeVault(const QString &name = QStringLiteral("Cloud"));
    ZORCloudFile *makeFile(ZORItemContainer *container, const QString &name, bool withPayload = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::vector<std::unique_ptr<ZORVault>> m_vaults;
};

void TestCloudVault::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = m_dir->filePath("Cloud Vault");
    QVERIFY(QDir().mkpath(m_folder + "/System Files"));
}

void TestCloudVault::cleanup()
{
    for (auto &vault : m_vaults)
        vault->removeAll();
    m_vaults.clear();
    ZORPluginManager::getInstance()->clear();
    m_dir.reset();
}

ZORCloudVault *TestCloudVault::makeVault(const QString &name)
{
    auto *vault = new ZORCloudVault(nullptr, name, m_folder, "SER1");
    m_vaults.emplace_back(vault);
    vault->setLoaded(true);
    return vault;
}

ZORCloudFile *TestCloudVault::makeFile(ZORItemContainer *container, const QString &name, bool withPayload)
{
    ZORCloudFile *file = container->addCloudFile();
    fill(file, name, withPayload);
    return file;
}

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

    QTest::newRow("upload without payload") << true << false << int(CloudPlugin::Connected)
                                            << "Upload failure: Could not find the local file to upload.";
    QTest::newRow("upload without payload nor plug-in")
        << true << false << int(CloudPlugin::Absent) << "Upload failure: Could not find the local file to upload.";
    QTest::newRow("upload without plug-in")
        << true << true << int(CloudPlugin::Absent) << "Upload failure: No available Cloud Plugin.";
    QTest::newRow("upload without channel")
        << true << true << int(CloudPlugin::WithoutChannel) << "Upload failure: No available Cloud connection.";
    QTest::newRow("upload on a broken channel")
        << true << true << int(CloudPlugin::Broken) << "Upload failure: Cloud connection broken.";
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

    CloudPlugin plugin{CloudPlugin::Presence(presence)};
    ZORCloudFile *file = makeFile(makeVault(), "f", payload);
    if (upload)
        QCOMPARE(errorOf([file] { file->upload(); }), error);
    else
        QCOMPARE(errorOf([file] { file->download(); }), error);
    QCOMPARE(QFile::exists(file->GetFullPhysicalPath()), payload);
}

void TestCloudVault::emptyingErasesPayloadsThePluginHas()
{
    ZORCloudVault *vault = makeVault();
    ZORCloudFolder *folder = vault->addCloudFolder("F");
    ZORCloudFile *failed = makeFile(folder, "failed");
    ZORCloudFile *uploaded = makeFile(folder, "uploaded");
    ZORCloudFile *fetched = makeFile(vault, "fetched", false);
    ZORCloudFile *untouched = makeFile(vault, "untouched");
    ZORCloudFile *reuploaded = makeFile(vault, "reuploaded");
    const QStringList paths{failed->GetFullPhysicalPath(), uploaded->GetFullPhysicalPath(),
                            fetched->GetFullPhysicalPath(), untouched->GetFullPhysicalPath(),
                            reuploaded->GetFullPhysicalPath()};
    QVERIFY(!errorOf([failed] { failed->upload(); }).isEmpty());
    {
        CloudPlugin plugin;
        uploaded->upload();
        reuploaded->upload();
        fetched->download();
        QCOMPARE(plugin.next().getType(), 9);
        QCOMPARE(plugin.next().getType(), 9);
        QCOMPARE(plugin.next().getType(), 8);
    }
    // The plug-in answers the download; a later upload that fails means the
    // plug-in no longer holds what lies on the drive.
    QVERIFY(writeFile(paths.at(2), "abc"));
    QVERIFY(!errorOf([reuploaded] { reuploaded->upload(); }).isEmpty());

    // A plain vault's payloads outlive its items.
    auto *plain = new ZORVault(nullptr, "Plain", m_folder, "SER1");
    m_vaults.emplace_back(plain);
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

QTEST_GUILESS_MAIN(TestCloudVault)
#include "tst_cloudvault.moc"
