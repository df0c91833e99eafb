#include "DriveSettings.h"
#include "FileCipher.h"
#include "FixtureFolder.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORStickAuthManager.h"

#include <QtTest>

#include <QElapsedTimer>

#include <functional>

#include <unistd.h>

// Drive files made to exhaust memory, a huge size or a count of millions: each
// reader refuses them at once with the message for a damaged file, without
// reading them into memory.
class TstOversizedDriveFiles : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // A file of `size` bytes that takes no room: holes read as zeros.
    QString sparse(const QString &name, qint64 size)
    {
        QDir().mkpath(QFileInfo(this->path(name)).path());
        const QString path = write(name, "x");
        return ::truncate(QFile::encodeName(path).constData(), off_t(size)) == 0 ? path : QString();
    }

    // What `read` throws; empty when it throws nothing.
    static QString errorOf(const std::function<void()> &read)
    {
        try {
            read();
        } catch (const ZORException &e) {
            return e.message();
        }
        return QString();
    }

private slots:
    void init() { renew(); }

    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("stickauth.zor of 3 GiB") << "stickauth.zor"
                                                << "Invalid archive.";
        QTest::newRow("filesys.zor of 3 GiB") << "filesys.zor"
                                              << "Invalid archive.";
        QTest::newRow("pwd.dat of 3 GiB") << "pwd.dat"
                                          << "cannot read file %path";
        QTest::newRow("tarnwellconfig.zor of 3 GiB") << "tarnwellconfig.zor"
                                                     << "";
    }

    void refusedAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        const QString path = sparse(QStringLiteral("System Files/") + file, 3LL << 30);
        QVERIFY(!path.isEmpty());
        QElapsedTimer clock;
        clock.start();
        if (file == "stickauth.zor") {
            QCOMPARE(errorOf([&] { ZORStickAuthManager::getInstance()->appendFromFile(path); }), error);
        } else if (file == "filesys.zor") {
            QCOMPARE(errorOf([&] { ZORFileSystem::getInstance()->appendFromFile(path); }), error);
            QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
        } else if (file == "pwd.dat") {
            const QByteArray key(64, 'k');
            QCOMPARE(errorOf([&] { FileCipher::readFile512(path, key.constData()); }), error.replace("%path", path));
        } else {
            // Set aside as a file that does not decrypt; the defaults hold.
            const DriveSettings settings(QFileInfo(path).path());
            QVERIFY(!settings.refreshWorkCopy());
            QVERIFY(!settings.hasWorkCopy());
            QVERIFY(QFileInfo::exists(path + ".unreadable"));
        }
        // Reading 3 GiB would take far longer, and the memory.
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    // A list that names more vaults than any drive holds is no list.
    void tooManyVaults()
    {
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // Names all differ: the list's own numbering of namesakes is not needed.
        for (int i = 0; i <= 10000; ++i)
            root->ZORItemContainer::addVault(QStringLiteral("V%1").arg(i), path(QStringLiteral("v%1").arg(i)), QStringLiteral("S1"));
        const QString list = path(QStringLiteral("filesys.zor"));
        root->saveToFile(list, QString());
        root->removeAll();
        QCOMPARE(errorOf([&] { root->appendFromFile(list); }), QStringLiteral("Invalid archive."));
        QCOMPARE(root->getItemCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstOversizedDriveFiles)
#include "tst_oversizeddrivefiles.moc"
