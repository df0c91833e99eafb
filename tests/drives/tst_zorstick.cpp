#include "ZORStick.h"

#include <QtTest>

#include <cstring>

class TstZORStick : public QObject
{
    Q_OBJECT

private:
    static ZORStick stick(const QString &serial = "ABC123", const QString &mount = "/media/u/STICK")
    {
        return ZORStick(serial, mount, "sdb", 1000, 5000000000LL, "Acme", QString(), "sdb", "0x0781", "0x5567");
    }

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
        copy[0] = 'x';
        delete[] copy;
        char *again = s.getKey();
        QCOMPARE(QByteArray(again), key);
        delete[] again;

        ZORStick other(s);
        s.setKey(nullptr);
        QVERIFY(!s.isActive());
        QCOMPARE(s.getKey(), static_cast<char *>(nullptr));
        QVERIFY(other.isActive());

        // A key whose first byte is NUL is held but not active.
        s.setKey("");
        QVERIFY(!s.isActive());
        char *empty = s.getKey();
        QVERIFY(empty && empty[0] == '\0');
        delete[] empty;
    }
};

QTEST_GUILESS_MAIN(TstZORStick)
#include "tst_zorstick.moc"
