#include "FileFixtures.h"
#include "crypto/ZOREncryptionTypes.h"
#include "platform/SyncBatch.h"
#include "vault/UnnamedPayloads.h"
#include "vault/ZORCloudFile.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

// The removal of payloads that no index names, on a vault folder shared by
// three vaults, two of this drive and one of another, with every kind of
// file that may lie beside their payloads.
namespace
{
const QString Serial = QStringLiteral("S1");

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

QString freshName()
{
    return QUuid::createUuid().toString() + QStringLiteral(".dat");
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

class TstPayloadSweep : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder;
    // What the indexes name.
    QStringList m_named;
    // Payloads and half-written ones named by nothing, by the role the rows give them.
    QMap<QString, QString> m_loose;
    // Files that are no payload: never touched.
    QStringList m_others;
    QList<ZORItem *> m_attached;

    QString system() const { return m_folder + QStringLiteral("/System Files"); }
    QString put(const QString &name, const QByteArray &bytes = QByteArray(64, 'p'))
    {
        writeFixture(m_folder + QLatin1Char('/') + name, bytes);
        return name;
    }

    // A vault with `files` file items, saved into the folder, its payloads written.
    void saveVault(const QString &name, const QString &serial, int files)
    {
        ZORVault vault(nullptr, name, m_folder, serial);
        vault.setVaultType(ZOREncryptionAES256);
        vault.setLoaded(true);
        for (int i = 0; i < files; ++i)
            m_named << put(vault.addFile(QStringLiteral("f%1.txt").arg(i))->GetPhysicalName());
        vault.save();
        vault.removeAll();
    }
    // A vault in the tree, as the window holds one.
    ZORVault *attach(const QString &name, const QString &serial = Serial)
    {
        ZORVault *vault = root()->addVault(name, m_folder, serial);
        vault->setVaultType(ZOREncryptionAES256);
        m_attached << vault;
        return vault;
    }

    QStringList filesLeft() const
    {
        return sorted(QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

private slots:
    void init()
    {
        m_folder = m_dir.filePath(QStringLiteral("run%1/VennoxVeltrane Vault").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(system()));
        m_named.clear();
        m_loose.clear();
        m_others.clear();
        saveVault(QStringLiteral("Work"), Serial, 3);
        saveVault(QStringLiteral("Home"), Serial, 1);
        // Of another drive: not loaded here, its index read all the same.
        saveVault(QStringLiteral("Away"), QStringLiteral("S2"), 2);

        m_loose.insert("loose", put(freshName()));
        m_loose.insert("loose2", put(freshName()));
        m_loose.insert("partial", put(freshName() + QStringLiteral(".Ab12Cd"), "half"));
        m_loose.insert("hidden partial", put(QLatin1Char('.') + freshName() + QStringLiteral(".zZ90yx"), "half"));
        m_others << put(QStringLiteral("notes.txt")) << put(QStringLiteral("film.dat"))
                 << put(freshName() + QStringLiteral(".bak")) << put(freshName().toUpper())
                 << put(freshName() + QStringLiteral(".Ab12C"));
        const QString link = freshName();
        QVERIFY(QFile::link(QStringLiteral("notes.txt"), m_folder + QLatin1Char('/') + link));
        m_others << link;
        QVERIFY(QDir().mkpath(m_folder + QLatin1Char('/') + freshName()));
    }
    void cleanup()
    {
        for (ZORItem *item : qAsConst(m_attached)) {
            static_cast<ZORItemContainer *>(item)->removeAll();
            root()->detachVault(item);
        }
        m_attached.clear();
        SyncBatch::syncAll();
    }

    // Removed: every loose payload and half-written one unless a row keeps
    // it; with an index that cannot be read, or a vault listed there whose
    // index is missing, nothing.
    void sweep_data()
    {
        QTest::addColumn<QStringList>("kept"); // roles of m_loose; "all": nothing removed
        QTest::newRow("every index read") << QStringList{};
        QTest::newRow("writer's leftover index") << QStringList{};
        QTest::newRow("damaged index") << QStringList{"all"};
        QTest::newRow("damaged bak") << QStringList{"all"};
        QTest::newRow("stray index") << QStringList{"all"};
        QTest::newRow("listed vault without index") << QStringList{"all"};
        QTest::newRow("cloud index names one") << QStringList{"loose"};
        QTest::newRow("item in memory") << QStringList{"loose"};
        QTest::newRow("pending sync") << QStringList{"loose"};
        QTest::newRow("only the command's") << QStringList{"loose2", "partial", "hidden partial"};
    }
    void sweep()
    {
        QFETCH(QStringList, kept);
        const QString row = QTest::currentDataTag();
        const QString work = system() + QStringLiteral("/Work-S1.idx");
        QSet<QString> only;
        if (row == "writer's leftover index") {
            writeFixture(work + QStringLiteral(".Qw12Er"), "half an index");
        } else if (row == "damaged index") {
            writeFixture(work, readAll(work).left(int(QFileInfo(work).size() / 2)));
        } else if (row == "damaged bak") {
            ZORVault again(nullptr, QStringLiteral("Work"), m_folder, Serial);
            again.load();
            again.addFolder(QStringLiteral("Later"));
            again.save();
            again.removeAll();
            QVERIFY(QFile::exists(work + QStringLiteral(".bak")));
            writeFixture(work + QStringLiteral(".bak"), readAll(work).left(40));
        } else if (row == "stray index") {
            writeFixture(system() + QStringLiteral("/Stray-S1.idx"), QByteArray(300, 'x'));
        } else if (row == "listed vault without index") {
            attach(QStringLiteral("Gone"));
        } else if (row == "cloud index names one") {
            ZORCloudVault cloud(nullptr, QStringLiteral("Cloud"), m_folder, Serial);
            cloud.setLoaded(true);
            ZORCloudFile *file = cloud.addCloudFile(QStringLiteral("c.txt"));
            QVERIFY(QFile::rename(m_folder + QLatin1Char('/') + m_loose.value("loose"),
                                  m_folder + QLatin1Char('/') + file->GetPhysicalName()));
            m_loose["loose"] = file->GetPhysicalName();
            cloud.save();
            cloud.removeAll();
        } else if (row == "item in memory") {
            // Saved empty, then an item added as a running command adds it.
            ZORVault *vault = attach(QStringLiteral("Busy"));
            vault->save();
            ZORFile *file = vault->addFile(QStringLiteral("new.txt"));
            QVERIFY(QFile::rename(m_folder + QLatin1Char('/') + m_loose.value("loose"),
                                  m_folder + QLatin1Char('/') + file->GetPhysicalName()));
            m_loose["loose"] = file->GetPhysicalName();
        } else if (row == "pending sync") {
            SyncBatch::add(m_folder + QLatin1Char('/') + m_loose.value("loose"));
        } else if (row == "only the command's") {
            only = {m_loose.value("loose"), m_named.first()};
        }

        const QStringList before = filesLeft();
        const int removed = UnnamedPayloads::sweep(m_folder, only.isEmpty() ? nullptr : &only);
        QStringList expected = m_named + m_others;
        if (kept == QStringList{"all"}) {
            QCOMPARE(removed, -1);
            QCOMPARE(filesLeft(), before);
            return;
        }
        for (auto it = m_loose.cbegin(); it != m_loose.cend(); ++it)
            if (kept.contains(it.key()))
                expected << it.value();
        QCOMPARE(filesLeft(), sorted(expected));
        QCOMPARE(removed, m_loose.size() - kept.size());
    }

    // Every payload named by a vault in memory, as after a login: the indexes
    // are not even read, and one damaged since stops nothing.
    void nothingLoose()
    {
        for (const QString &name : qAsConst(m_loose))
            QVERIFY(QFile::remove(m_folder + QLatin1Char('/') + name));
        attach(QStringLiteral("Work"))->load();
        attach(QStringLiteral("Home"))->load();
        attach(QStringLiteral("Away"), QStringLiteral("S2"))->load();
        writeFixture(system() + QStringLiteral("/Work-S1.idx"), "damaged");
        QCOMPARE(UnnamedPayloads::sweep(m_folder), 0);
        QCOMPARE(UnnamedPayloads::sweep(m_dir.filePath(QStringLiteral("missing"))), 0);
    }
};

QTEST_GUILESS_MAIN(TstPayloadSweep)
#include "tst_payloadsweep.moc"
