/*
 * Checks the record of a single drive: its fields and derived paths, who owns the key, and the way
 * of the key into a password-protected file and back. A key enters through setKey(),
 * genRandomKey() or a key file and leaves as a copy from getKey(); saving needs an active drive.
 * Tests that touch the disk share one temporary folder, create the system folder themselves before
 * saving, and rely on init() to clear the vault folder between them.
 */
#include "ErrorOf.h"
#include "FileFixtures.h"
#include "KeyFactory.h"
#include "ZORStick.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstZORStick : public QObject
{
    Q_OBJECT

private:
    // A drive that exists in memory only; its mount path need not exist. The free space of
    // 5000000000 is above the 32-bit limit of 4294967296, so a value cut to 32 bits would be
    // noticed.
    static ZORStick stick(const QString &serial = "ABC123", const QString &mount = "/media/u/STICK")
    {
        return ZORStick(serial, mount, "sdb", 1000, 5000000000LL, "Acme", QString(), "sdb", "0x0781", "0x5567");
    }

    QTemporaryDir m_dir;

    // Each call makes a new record without a key over the same folder, much like plugging the
    // drive in again. Equal serials share a key file.
    std::unique_ptr<ZORStick> driveOnDisk(const QString &serial = "S1")
    {
        return std::make_unique<ZORStick>(serial, m_dir.path(), "sdb", 1, 1, QString(), QString(), "sdb", "0x0001",
                                          "0x0002");
    }

    // Copies the key up to its first NUL and frees the buffer, which belongs to the caller. A
    // drive without a key gives an empty array.
    static QByteArray keyOf(const ZORStick &s)
    {
        char *key = s.getKey();
        const QByteArray copy(key);
        delete[] key;
        return copy;
    }

    static QByteArray contents(const QString &path) { return readAll(path, "<missing>"); }

private slots:
    void recordAndPaths()
    {
        const ZORStick s = stick();
        QCOMPARE(s.getSerialNo(), QString("ABC123"));
        QCOMPARE(s.getVolumeName(), QString("/media/u/STICK"));
        QCOMPARE(s.getBSDName(), QString("sdb"));
        QCOMPARE(s.getDiskName(), QString("sdb"));
        QCOMPARE(s.getVolumeSize(), 1000);
        QCOMPARE(s.getFreeSpace(), 5000000000LL);
        QCOMPARE(s.getManufacturer(), QString("Acme"));
        QCOMPARE(s.getVID(), QString("0x0781"));
        QCOMPARE(s.getPID(), QString("0x5567"));
        QVERIFY(s.getDescription().isEmpty());
        QVERIFY(s.getKeyPassword().isEmpty());
        QVERIFY(!s.isActive());
        QVERIFY(!s.handled);
        QCOMPARE(s.getKey(), static_cast<char *>(nullptr));

        // The paths are put together from mount path and serial alone; none of them exists on disk
        // here.
        QCOMPARE(s.getPhysicalDrive(), QString("/media/u/STICK/VennoxVeltrane Vault"));
        QCOMPARE(s.getPhysicalSystemPath(), QString("/media/u/STICK/VennoxVeltrane Vault/System Files"));
        QCOMPARE(s.getKeyFileName(), QString("/media/u/STICK/VennoxVeltrane Vault/System Files/ABC123.zok"));
    }

    void keysAreCopies()
    {
        ZORStick s = stick();
        const QByteArray key(64, 'k');
        s.setKey(key.constData());
        QVERIFY(s.isActive());

        char *copy = s.getKey();
        QVERIFY(copy);
        QCOMPARE(QByteArray(copy), key);
        // Writing into the returned buffer must not reach the key held by the drive.
        copy[0] = 'x';
        delete[] copy;
        char *again = s.getKey();
        QCOMPARE(QByteArray(again), key);
        delete[] again;

        // The copy needs a key buffer of its own: clearing the key of s must leave other active.
        ZORStick other(s);
        s.setKey(nullptr);
        QVERIFY(!s.isActive());
        QCOMPARE(s.getKey(), static_cast<char *>(nullptr));
        QVERIFY(other.isActive());

        // A key whose first byte is NUL is held but not active.
        s.setKey("");
        QVERIFY(!s.isActive());
        // getKey() is not null here although the drive is inactive, so isActive() is the test to
        // rely on, not the pointer.
        char *empty = s.getKey();
        QVERIFY(empty && empty[0] == '\0');
        delete[] empty;
    }

    // Qt Test calls this before each test. A vault folder left by an earlier test would make
    // keyFileExists() true at the start of keyFileRoundTrip().
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path() + "/VennoxVeltrane Vault").removeRecursively();
    }

    void keyFileRoundTrip()
    {
        auto s = driveOnDisk();
        QVERIFY(!s->keyFileExists());
        // A missing key file is reported by false, while a wrong password or a damaged file
        // throws.
        QVERIFY(!s->loadKeyFromFile("pw"));
        char *own = s->genRandomKey("pw");
        QVERIFY(s->isActive());
        QCOMPARE(s->getKeyPassword(), QString("pw"));
        QCOMPARE(QByteArray(own).size(), 64);
        const QByteArray key = keyOf(*s);
        QCOMPARE(QByteArray(own), key);

        QVERIFY(QDir().mkpath(s->getPhysicalSystemPath()));
        s->saveKeyToFile();
        QVERIFY(s->keyFileExists());
        // The file is four bytes longer than the key of 64 characters.
        QCOMPARE(QFileInfo(s->getKeyFileName()).size(), 68);

        auto fresh = driveOnDisk();
        QVERIFY(fresh->loadKeyFromFile("pw"));
        QCOMPARE(keyOf(*fresh), key);
        QCOMPARE(fresh->getKeyPassword(), QString("pw"));

        // A new password rewrites the file under it.
        fresh->setKeyPassword("new");
        auto third = driveOnDisk();
        // The failed attempt does not block the record: the right password works on the next call.
        QCOMPARE(errorOf([&] { third->loadKeyFromFile("pw"); }), QString("The password is invalid. Please try again."));
        QVERIFY(third->loadKeyFromFile("new"));
        QCOMPARE(keyOf(*third), key);

        // Into another folder, and back from there.
        const QString folder = m_dir.path() + "/b";
        QVERIFY(QDir().mkpath(folder));
        // The file is named after the serial and uses the drive's current password, "new".
        QCOMPARE(third->saveKeyToPath(folder), folder + "/S1.zok");
        char *loaded = KeyFactory::loadKey("new", folder + "/S1.zok");
        QCOMPARE(QByteArray(loaded), key);
        delete[] loaded;
        QDir(folder).removeRecursively();
    }

    void failedUnlocks()
    {
        auto s = driveOnDisk();
        s->genRandomKey("pw");
        QVERIFY(QDir().mkpath(s->getPhysicalSystemPath()));
        s->saveKeyToFile();
        // Kept to show that a failed unlock leaves the file byte for byte as it was.
        const QByteArray file = contents(s->getKeyFileName());

        // Wrong password: the drive loses its key, the password stays the old one.
        QCOMPARE(errorOf([&] { s->loadKeyFromFile("bad"); }), QString("The password is invalid. Please try again."));
        QVERIFY(!s->isActive());
        QCOMPARE(s->getKeyPassword(), QString("pw"));
        QCOMPARE(contents(s->getKeyFileName()), file);

        // A key file cut short.
        QVERIFY(s->loadKeyFromFile("pw"));
        QFile cut(s->getKeyFileName());
        QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // One byte short of the 68 is enough to turn the password error into the key file error.
        cut.write(file.left(67));
        cut.close();
        QCOMPARE(errorOf([&] { s->loadKeyFromFile("pw"); }), QString("The key file is invalid. Please try again."));
        QVERIFY(!s->isActive());
        QCOMPARE(contents(s->getKeyFileName()), file.left(67));

        // Without a key file of its own the drive is neither unlocked nor changed.
        auto other = driveOnDisk("S2");
        // A key is set first to show that it survives: a missing file leaves it alone, while a
        // wrong password clears it.
        other->setKey(QByteArray(64, 'k').constData());
        QVERIFY(!other->loadKeyFromFile("pw"));
        // S1.zok does exist, but S2 has no S2.zok, and naming the other drive's file outright is
        // refused as well.
        QVERIFY(!other->loadKeyFile("pw", s->getKeyFileName()));
        QCOMPARE(keyOf(*other), QByteArray(64, 'k'));
    }

    void inactiveDriveWritesNothing()
    {
        auto s = driveOnDisk();
        // The target folders exist, so the refusal can only come from the missing key.
        QVERIFY(QDir().mkpath(s->getPhysicalSystemPath()));
        const QString folder = m_dir.path() + "/b";
        QVERIFY(QDir().mkpath(folder));
        const QString inactive("this stick is not active.");
        QCOMPARE(errorOf([&] { s->saveKeyToFile(); }), inactive);
        QCOMPARE(errorOf([&] { s->saveKeyToPath(folder); }), inactive);
        QCOMPARE(errorOf([&] { s->setKeyPassword("new"); }), inactive);
        // The new password is stored although the call threw, so a caller that catches the error
        // has a changed password.
        QCOMPARE(s->getKeyPassword(), QString("new"));
        s->setKey("");
        QCOMPARE(errorOf([&] { s->saveKeyToPath(folder); }), inactive);
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(QDir(s->getPhysicalSystemPath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // This folder lies outside the vault folder that init() clears, so the test removes it
        // itself.
        QDir(folder).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TstZORStick)
#include "tst_zorstick.moc"
