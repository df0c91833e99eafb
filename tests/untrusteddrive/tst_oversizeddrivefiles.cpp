#include "ArchiveCipher.h"
#include "BytesRead.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "FileCipher.h"
#include "FixtureFolder.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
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
        const qint64 readBefore = bytesReadSoFar();
        QVERIFY(readBefore >= 0);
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
        // Refused from its size, not after reading it: nothing near the 3 GiB was taken.
        const qint64 read = bytesReadSoFar() - readBefore;
        QVERIFY2(read < (64LL << 20), qPrintable(QString::number(read)));
    }

    // Each drive file at its reader's cap is read; one byte more is refused
    // at once, with one line in the log naming the file.
    void atTheCaps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("over");
        for (const char *file : {"stickauth.zor", "tarnwellconfig.zor"}) {
            QTest::addRow("%s at its cap", file) << file << false;
            QTest::addRow("%s one byte over", file) << file << true;
        }
        QTest::newRow("filesys.zor one byte over") << "filesys.zor" << true;
    }

    void atTheCaps()
    {
        QFETCH(QString, file);
        QFETCH(bool, over);
        const QString target = path(QStringLiteral("System Files/") + file);
        QDir().mkpath(QFileInfo(target).path());
        const qint64 cap = file == "stickauth.zor" ? ZORStickAuthManager::MaxFileSize
                           : file == "filesys.zor" ? qint64(16) * 1024 * 1024
                                                   : DriveSettings::maxFileSize();
        // Plain text whose archive is exactly the cap: a records archive with
        // one record and room to spare, or a settings text of one value.
        QByteArray plain;
        if (file == "stickauth.zor") {
            QHash<QString, ZORStickAuth> records;
            records.insert(QStringLiteral("LENT1"), ZORStickAuth(QStringLiteral("LENT1")));
            QDataStream out(&plain, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_5);
            out << QStringLiteral("V1.0.2") << records;
        } else {
            plain = "[Settings]\nDoNotAsk=true\n";
        }
        const qint64 room = ArchiveCipher::plainRoom(cap);
        plain.append(QByteArray(int(room - plain.size()), file == "stickauth.zor" ? '\0' : '\n'));
        ArchiveCipher::writeFile(target, plain, CipherKeys::archiveKey().constData());
        QCOMPARE(QFileInfo(target).size(), cap);
        if (over) {
            QFile grow(target);
            QVERIFY(grow.open(QIODevice::Append));
            grow.write("x", 1);
        }
        QStringList lines;
        ZORLogger::setOutputSink([&](const QByteArray &line) { lines.append(QString::fromLatin1(line)); });
        QElapsedTimer clock;
        clock.start();
        if (file == "stickauth.zor") {
            ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
            store->removeAll();
            QCOMPARE(errorOf([&] { store->appendFromFile(target, QStringLiteral("LENT1")); }),
                     over ? QStringLiteral("Invalid archive.") : QString());
            QCOMPARE(store->authStickCount(), over ? 0 : 1);
            store->removeAll();
        } else if (file == "filesys.zor") {
            QCOMPARE(errorOf([&] { ZORFileSystem::getInstance()->appendFromFile(target); }),
                     QStringLiteral("Invalid archive."));
        } else {
            const DriveSettings settings(QFileInfo(target).path());
            QCOMPARE(settings.refreshWorkCopy(), !over);
            if (!over)
                QCOMPARE(settings.open()->value(QStringLiteral("Settings/DoNotAsk")).toBool(), true);
        }
        ZORLogger::setOutputSink({});
        const QStringList refusals = lines.filter(target);
        QCOMPARE(refusals.size(), over ? 1 : 0);
        if (over)
            QVERIFY2(refusals.first().contains(QString::number(cap)), qPrintable(refusals.first()));
        // A guard against a hang only, far beyond a read at the cap on a busy
        // machine under the sanitizers.
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    }

    // A list that names more vaults than any drive holds is no list: its
    // reader refuses it, and no save writes one; a list at the count is read.
    void tooManyVaults()
    {
        ZORFileSystem *root = ZORFileSystem::getInstance();
        // Names all differ: the list's own numbering of namesakes is not needed.
        for (int i = 0; i < 10000; ++i)
            root->ZORItemContainer::addVault(QStringLiteral("V%1").arg(i), path(QStringLiteral("v%1").arg(i)), QStringLiteral("S1"));
        const QString list = path(QStringLiteral("filesys.zor"));
        root->saveToFile(list, QString());
        const QByteArray atTheCount = read(list);
        root->ZORItemContainer::addVault(QStringLiteral("V10000"), path(QStringLiteral("v10000")),
                                         QStringLiteral("S1"));
        QCOMPARE(errorOf([&] { root->saveToFile(list, QString()); }),
                 QStringLiteral("Unable to write file filesys.zor to location %1. Please check that the device is not "
                                "write protected")
                     .arg(QFileInfo(list).path()));
        QCOMPARE(read(list), atTheCount);

        // One more record than the count, written by hand.
        QByteArray plain;
        {
            QDataStream out(&plain, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_5);
            out << QStringLiteral("V1.0.3.AES256");
            for (int i = 0; i < root->getItemCount(); ++i) {
                root->getItemAt(i)->serialize(out);
                out << false;
            }
        }
        const QString tooLong = path(QStringLiteral("long/filesys.zor"));
        QDir().mkpath(QFileInfo(tooLong).path());
        ArchiveCipher::writeFile(tooLong, plain, CipherKeys::archiveKey().constData());
        root->removeAll();
        QCOMPARE(errorOf([&] { root->appendFromFile(tooLong); }), QStringLiteral("Invalid archive."));
        QCOMPARE(root->getItemCount(), 0);
        root->appendFromFile(list);
        QCOMPARE(root->getItemCount(), 10000);
        root->removeAll();
    }
};

QTEST_GUILESS_MAIN(TstOversizedDriveFiles)
#include "tst_oversizeddrivefiles.moc"
