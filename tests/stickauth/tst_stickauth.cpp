/*
 * Tests how drive records are kept in one shared store and how that store goes to and from
 * encrypted archive files. A typical test builds an archive as bytes with Qt's stream operators,
 * enciphers it into a fixture file, lets the store append, load or save it, and then deciphers the
 * result to compare the records. All tests work on the same store instance, so it is emptied
 * before each of them. After each one the private temp folder must hold nothing. The later tests
 * cover limits on count and file size, failing saves and foreign records mixed with the user's
 * own.
 */
#include "ErrorOf.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "TestData.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "platform/FileUtils.h"
#include "security/ZORStickAuth.h"
#include "security/ZORStickAuthManager.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
using Records = QHash<QString, ZORStickAuth>;

// The 32 characters are repeated to a key of 64 bytes. OtherKey has the same length with the
// characters reversed, so the wrong-key row differs in content and not in size.
const QByteArray TestKey = QByteArray("0123456789abcdefghijklmnopqrstuv").repeated(2);
const QByteArray OtherKey = QByteArray("vutsrqponmlkjihgfedcba9876543210").repeated(2);
const QString InvalidArchive = QStringLiteral("Invalid archive.");
// Compared with the thrown text character by character, so the spelling here has to match that of
// the store exactly.
const QString InvalidStickArchive = QStringLiteral("Invalid Stick Authetication archive.");

// The default date carries milliseconds (123), so a format that dropped them would show up when a
// record is compared after a round trip.
ZORStickAuth record(const QString &serial, qint32 age, qint32 timeout,
                    const QDateTime &date = QDateTime(QDate(2023, 7, 14), QTime(9, 5, 7, 123)))
{
    ZORStickAuth auth(serial);
    auth.passwordAgeDays = age;
    auth.timeoutMinutes = timeout;
    auth.passwordDate = date;
    return auth;
}

// Builds the plain form of an archive: the version tag, then the hash as its count followed by key
// and record pairs. The tag is a parameter so that tests can make archives of older and unknown
// versions.
QByteArray archive(const QString &tag, const Records &records)
{
    // The stream version fixes how Qt lays out types such as QDateTime, so writer and reader must
    // set the same one. The byte counts in roundTrip depend on it too.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(11);
    out << tag << records;
    return bytes;
}

// Decoded with the library's own operators, like any reader of the format.
Records readPlain(const QByteArray &plain, QString *tag)
{
    QDataStream in(plain);
    in.setVersion(11);
    Records records;
    in >> *tag >> records;
    // Trailing bytes count as a failure just like a broken stream, and either gives an empty hash.
    // The tag is handed out even then, so callers can check it separately.
    return in.status() == QDataStream::Ok && in.atEnd() ? records : Records();
}
} // namespace

// Holds the folders and the store that the tests share. Qt Test calls initTestCase once, then init
// and cleanup around each test function, and around each data row of it. A test can therefore
// count on an empty store but not on an empty work folder, because files stay there until m_dir is
// destroyed.
class TestStickAuth : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_private;
    QString m_work;
    // Counts over the whole run and is never reset, so no two calls of newPath give the same name,
    // not even in different rows of one test.
    int m_files = 0;
    ZORStickAuthManager *m_store = ZORStickAuthManager::getInstance();

    // The counter is raised before use, so the first path ends in f1.zor. Only a name is made; the
    // file does not exist until a test writes it.
    QString newPath() { return m_work + QStringLiteral("/f%1.zor").arg(++m_files); }

private slots:
    void initTestCase()
    {
        // The paths below are built from m_dir, so they mean nothing if the folder could not be
        // created.
        QVERIFY(m_dir.isValid());
        m_private = m_dir.path() + QStringLiteral("/private");
        m_work = m_dir.path() + QStringLiteral("/work");
        // The work folder must exist before the first save, since saving into a missing folder is
        // an error, as saveFailure shows. The private folder is only named here, not created.
        QVERIFY(QDir().mkpath(m_work));
        FileUtils::setTempPath(m_private);
        CipherKeys::setArchiveKey(TestKey);
    }
    void init() { m_store->removeAll(); }
    // No operation may leave a plain copy behind, whatever its outcome.
    void cleanup()
    {
        // Hidden and system entries are listed too, so a leftover cannot escape by its name or
        // attributes. A private folder that was never created also gives an empty list and passes.
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(m_private).entryList(all), QStringList());
    }

    void recordsInTheStore()
    {
        // The default date is the moment of construction, which cannot be known exactly. It is
        // therefore checked to lie between a time taken before and one taken after.
        const QDateTime before = QDateTime::currentDateTime();
        const ZORStickAuth fresh("S1");
        QCOMPARE(fresh.serial, QStringLiteral("S1"));
        QCOMPARE(fresh.passwordAgeDays, 30);
        QCOMPARE(fresh.timeoutMinutes, 5);
        QVERIFY(fresh.passwordDate >= before && fresh.passwordDate <= QDateTime::currentDateTime());
        QVERIFY(ZORStickAuth().serial.isEmpty());

        m_store->addStickAuth(QStringLiteral("S1"));
        m_store->addStickAuth(QStringLiteral("S2"));
        // The pointer leads to the stored record itself, so the changes below take effect in the
        // store without a further call; the second lookup proves it.
        ZORStickAuth *s1 = m_store->getStickAuth(QStringLiteral("S1"));
        QVERIFY(s1);
        s1->passwordAgeDays = 7;
        s1->timeoutMinutes = 60;
        s1->passwordDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S1"))->passwordAgeDays, 7);

        // A walk sees the store as it was when the walk began.
        auto walk = m_store->getIterator();
        // Adding a serial that is already there replaces its record with a fresh one: the age goes
        // from 7 back to 30 and the time-out from 60 back to 5.
        m_store->addStickAuth(QStringLiteral("S1"));
        // Looked up again instead of read through s1, which was obtained before the record was
        // replaced.
        const ZORStickAuth *replaced = m_store->getStickAuth(QStringLiteral("S1"));
        QCOMPARE(replaced->passwordAgeDays, 30);
        QCOMPARE(replaced->timeoutMinutes, 5);
        QVERIFY(replaced->passwordDate >= before);
        int walked = 0;
        while (walk.hasNext()) {
            walk.next();
            if (walk.key() == QLatin1String("S1"))
                QCOMPARE(walk.value().passwordAgeDays, 7);
            ++walked;
        }
        // Both records have to be visited, otherwise the check inside the loop might never have
        // run for S1.
        QCOMPARE(walked, 2);

        QVERIFY(!m_store->getStickAuth(QStringLiteral("nope")));
        // Serials are compared with regard to case, so S1 is not found as s1.
        QVERIFY(!m_store->getStickAuth(QStringLiteral("s1")));
        QCOMPARE(m_store->authStickCount(), 2);
        QStringList serials = m_store->getAuthStickSerialNumbers();
        // The order of keys in a hash is not defined, so lists of serials are sorted before they
        // are compared.
        serials.sort();
        QCOMPARE(serials, QStringList({"S1", "S2"}));
        m_store->removeStickAuth(QStringLiteral("S2"));
        QCOMPARE(m_store->authStickCount(), 1);
    }

    void emptyStoreArchive()
    {
        const QString path = newPath();
        m_store->saveToFile(path, QString());
        const QByteArray plain = decipheredByFile(path, TestKey);
        // Checked as raw bytes to pin the format apart from Qt's reader: a length of 12 bytes
        // (0000000C), then the six characters of V1.0.2 in two bytes each, high byte first.
        QVERIFY(plain.startsWith(QByteArray::fromHex("0000000C00560031002E0030002E0032")));
        QDataStream in(plain);
        in.setVersion(11);
        QString tag;
        quint32 count = 99;
        in >> tag >> count;
        QCOMPARE(tag, QStringLiteral("V1.0.2"));
        QCOMPARE(count, 0u);
        // An empty hash is written as its count alone, so the archive is 16 bytes of tag and 4 of
        // count, and nothing may follow.
        QVERIFY(in.atEnd());
    }

    void saveSelection_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("written");
        // An empty serial selects every record in the store, while a serial picks its own record
        // only. One the store does not know gives a valid archive without records and not an
        // error.
        QTest::newRow("whole store") << QString() << QStringList({"S1", "S2"});
        QTest::newRow("one drive") << QStringLiteral("S1") << QStringList({"S1"});
        QTest::newRow("unknown drive") << QStringLiteral("S3") << QStringList();
    }
    void saveSelection()
    {
        QFETCH(QString, serial);
        QFETCH(QStringList, written);
        m_store->addStickAuth(QStringLiteral("S1"));
        m_store->addStickAuth(QStringLiteral("S2"));
        // Each row gets a folder of its own, named after the row, so the listing at the end shows
        // what this one save left there.
        const QString folder = m_dir.path() + QStringLiteral("/drive-") + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/stickauth.zor");
        // The target exists beforehand, so the save has to replace a file and not merely create
        // one.
        writeFixture(path, "an older file");

        m_store->saveToFile(path, serial);

        QString tag;
        const Records records = readPlain(decipheredByFile(path, TestKey), &tag);
        QCOMPARE(tag, QStringLiteral("V1.0.2"));
        QStringList keys = records.keys();
        keys.sort();
        QCOMPARE(keys, written);
        for (const QString &key : written)
            QCOMPARE(records.value(key).serial, key);
        // Replaced in place: nothing of the write is left beside the file.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"stickauth.zor"}));
    }

    void roundTrip()
    {
        const ZORStickAuth original = record(QStringLiteral("S1"), 45, 12);

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(11);
            out << original;
        }
        // Tag, serial, date (day, milliseconds, kind), age, time-out.
        QCOMPARE(bytes.size(), 12 + 8 + 9 + 4 + 4);
        // The record has its own tag, V1.0 in 8 bytes, apart from the V1.0.2 of the archive around
        // it. The serial S1 follows with a length of 4 bytes.
        QVERIFY(bytes.startsWith(QByteArray::fromHex("0000000800560031002E0030"
                                                     "0000000400530031")));
        // The last two fields are big-endian 32-bit numbers: 0000002D is the age of 45 and
        // 0000000C the time-out of 12.
        QVERIFY(bytes.endsWith(QByteArray::fromHex("0000002D"
                                                   "0000000C")));

        // The record is added first to create the key, then overwritten as a whole through the
        // pointer.
        m_store->addStickAuth(QStringLiteral("S1"));
        *m_store->getStickAuth(QStringLiteral("S1")) = original;
        const QString path = newPath();
        m_store->saveToFile(path, QString());
        // Without emptying the store, the checks below would pass on the record still in memory,
        // whatever the file holds.
        m_store->removeAll();
        m_store->appendFromFile(path);

        const ZORStickAuth *read = m_store->getStickAuth(QStringLiteral("S1"));
        QVERIFY(read);
        QCOMPARE(read->serial, original.serial);
        QCOMPARE(read->passwordAgeDays, 45);
        QCOMPARE(read->timeoutMinutes, 12);
        QCOMPARE(read->passwordDate.toMSecsSinceEpoch(), original.passwordDate.toMSecsSinceEpoch());
        // Comparing milliseconds since the epoch proves only the same moment. The kind of time is
        // stored in its own byte and needs its own check.
        QCOMPARE(read->passwordDate.timeSpec(), Qt::LocalTime);
    }

    void untaggedRecord()
    {
        // The record in this file brings no date of its own, so it gets the time of reading, which
        // has to fall between the two clock readings.
        const QDateTime before = QDateTime::currentDateTime();
        m_store->appendFromFile(testDataPath(QStringLiteral("stickauth/untagged-v100.zor")));
        QCOMPARE(m_store->authStickCount(), 1);
        const ZORStickAuth *read = m_store->getStickAuth(QStringLiteral("S9"));
        QVERIFY(read);
        QCOMPARE(read->serial, QStringLiteral("S9"));
        // The age becomes 0 here and not the 30 of a newly added record, while the time-out takes
        // the same default of 5.
        QCOMPARE(read->passwordAgeDays, 0);
        QCOMPARE(read->timeoutMinutes, 5);
        QVERIFY(read->passwordDate >= before && read->passwordDate <= QDateTime::currentDateTime());
    }

    // Each file is read twice: appended to a store holding S0, then loaded
    // in place of that store. A failure leaves store and file as they were.
    void readFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("errors"); // any of them; none when the file reads

        // Age 11 and time-out 9 differ from the defaults 30 and 5 and from the values of S0, so a
        // record that was not really read cannot pass for this one.
        const Records good{{QStringLiteral("S1"), record(QStringLiteral("S1"), 11, 9)}};
        const QByteArray encrypted = encipheredByFile(archive(QStringLiteral("V1.0.2"), good), TestKey);
        QByteArray cutShort = archive(QStringLiteral("V1.0.2"), good);
        // The tag fills bytes 0 to 15 and the big-endian count bytes 16 to 19, so byte 19 is its
        // lowest. The reader then looks for a second record and meets the end of the data.
        cutShort[19] = 2; // a count of 2 over one record

        QTest::newRow("encrypted V1.0.2") << true << encrypted << QStringList();
        QTest::newRow("encrypted V1.0.1")
            << true << encipheredByFile(archive(QStringLiteral("V1.0.1"), good), TestKey) << QStringList();
        QTest::newRow("plain V1.0.0") << true << archive(QStringLiteral("V1.0.0"), good) << QStringList();

        // The tags V1.0.1 and V1.0.2 are read from enciphered files, V1.0.0 from a plain one. A
        // plain file with a newer tag has to be refused; either message will do, depending on
        // which step notices first.
        QTest::newRow("plain V1.0.2") << true << archive(QStringLiteral("V1.0.2"), good)
                                      << QStringList({InvalidArchive, InvalidStickArchive});
        QTest::newRow("encrypted V1.0.3") << true << encipheredByFile(archive(QStringLiteral("V1.0.3"), good), TestKey)
                                          << QStringList({InvalidStickArchive});
        QTest::newRow("encrypted, records cut short")
            << true << encipheredByFile(cutShort, TestKey) << QStringList({InvalidStickArchive});
        // The time-out comes last and takes 4 bytes, so cutting off 3 leaves it with one.
        QTest::newRow("plain V1.0.0, record cut short")
            << true << archive(QStringLiteral("V1.0.0"), good).chopped(3) << QStringList({InvalidStickArchive});
        QTest::newRow("encrypted, cut inside a block") << true << encrypted.chopped(5) << QStringList({InvalidArchive});
        QTest::newRow("wrong key") << true << encipheredByFile(archive(QStringLiteral("V1.0.2"), good), OtherKey)
                                   << QStringList({InvalidArchive, InvalidStickArchive});
        QTest::newRow("empty") << true << QByteArray() << QStringList({InvalidArchive});
        QTest::newRow("missing") << false << QByteArray()
                                 << QStringList({"Can not load Stick Authetication from file %path"});
    }
    void readFile()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, errors);
        const QString path = newPath();
        if (exists)
            writeFixture(path, content);
        // The rows are made before the path is known, so the message holds a placeholder that is
        // filled in here.
        errors.replaceInStrings(QStringLiteral("%path"), path);
        const ZORStickAuth s0 = record(QStringLiteral("S0"), 3, 4);

        // The store is rebuilt with S0 for each pass, so the load does not see what the append
        // before it brought in.
        for (const bool load : {false, true}) {
            m_store->removeAll();
            m_store->addStickAuth(QStringLiteral("S0"));
            *m_store->getStickAuth(QStringLiteral("S0")) = s0;

            const QString error = errorOf([&] {
                if (load)
                    m_store->loadFromFile(path);
                else
                    m_store->appendFromFile(path);
            });

            if (errors.isEmpty()) {
                QCOMPARE(error, QString());
                // Appending keeps S0 beside S1, which makes 2 records; loading drops S0 and leaves
                // 1.
                QCOMPARE(m_store->authStickCount(), load ? 1 : 2);
                const ZORStickAuth *s1 = m_store->getStickAuth(QStringLiteral("S1"));
                QVERIFY(s1);
                QCOMPARE(s1->passwordAgeDays, 11);
                QCOMPARE(s1->timeoutMinutes, 9);
            } else {
                // A read that wrongly succeeds gives an empty error text, which is in no row's
                // list, so it fails here too.
                QVERIFY2(errors.contains(error), qPrintable(error));
                QCOMPARE(m_store->authStickCount(), 1);
                QCOMPARE(m_store->getStickAuth(QStringLiteral("S0"))->passwordAgeDays, 3);
            }
            QCOMPARE(QFile::exists(path), exists);
            // The bytes must be unchanged after a read that succeeds as well as after one that
            // fails.
            if (exists)
                QCOMPARE(readAll(path), content);
        }
    }

    void merge()
    {
        // The record in the store gets the older date and the one in the file the newer, to show
        // that the date does not decide which is kept.
        const QDateTime old(QDate(2020, 1, 1), QTime(8, 0));
        const QDateTime recent(QDate(2024, 6, 1), QTime(8, 0));
        const QString first = newPath();
        const QString second = newPath();
        writeFixture(first, encipheredByFile(archive(QStringLiteral("V1.0.2"), {{"S1", record("S1", 40, 1, recent)},
                                                                                {"S2", record("S2", 41, 1, recent)}}),
                                             TestKey));
        writeFixture(second, encipheredByFile(archive(QStringLiteral("V1.0.2"), {{"S2", record("S2", 50, 1, recent)},
                                                                                 {"S3", record("S3", 51, 1, recent)}}),
                                              TestKey));
        m_store->addStickAuth(QStringLiteral("S1"));
        *m_store->getStickAuth(QStringLiteral("S1")) = record("S1", 7, 1, old);

        // Without an own serial, a record already in the store wins over one from a file. S1 stays
        // at 7 although the file says 40, and S2 keeps the 41 of the first file when the second
        // brings 50.
        m_store->appendFromFile(first);
        m_store->appendFromFile(second);
        QCOMPARE(m_store->authStickCount(), 3);
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S1"))->passwordAgeDays, 7);
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S1"))->passwordDate, old);
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S2"))->passwordAgeDays, 41);
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S3"))->passwordAgeDays, 51);

        // Loading replaces the store, so S1 disappears and S2 now takes its 50 from the file.
        m_store->loadFromFile(second);
        QStringList serials = m_store->getAuthStickSerialNumbers();
        serials.sort();
        QCOMPARE(serials, QStringList({"S2", "S3"}));
        QCOMPARE(m_store->getStickAuth(QStringLiteral("S2"))->passwordAgeDays, 50);
    }

    // A lent drive's file, read before or after the user's own, never
    // spoils the user's file: the store takes at most MaxRecords records
    // (a drive's own always), the whole store is written the own records
    // first and within what the reader takes, and the user's record reads
    // back whole.
    void lentDrive_data()
    {
        QTest::addColumn<int>("drives");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("serialLength");
        QTest::addColumn<bool>("lentFirst");
        QTest::newRow("one record") << 1 << 1 << 8 << true;
        // With the lent drive's own record and the user's, this makes MaxRecords - 1 in all, so
        // every one of them has to come back.
        QTest::newRow("one short of the bound") << 1 << ZORStickAuthManager::MaxRecords - 3 << 8 << true;
        QTest::newRow("past the bound, lent drive first") << 1 << 5000 << 8 << true;
        QTest::newRow("past the bound, own drive first") << 1 << 5000 << 8 << false;
        // Few records, each a long serial, on two drives: the size of the
        // file bounds what is written.
        QTest::newRow("long serials past the reader's cap") << 2 << 150 << 2400 << true;
    }
    void lentDrive()
    {
        QFETCH(int, drives);
        QFETCH(int, records);
        QFETCH(int, serialLength);
        QFETCH(bool, lentFirst);
        const QString own = newPath();
        const QDateTime date(QDate(2024, 2, 29), QTime(23, 59, 58, 999));
        writeFixture(own, encipheredByFile(archive(QStringLiteral("V1.0.2"), {{"OWN1", record("OWN1", 45, 17, date)}}),
                                           TestKey));
        QStringList lent;
        for (int d = 0; d < drives; ++d) {
            Records foreign;
            for (int i = 0; i < records; ++i) {
                // The drive number leads and the index is padded with zeros: drive 1, record 7 and
                // length 8 give 100000007. Serials of two drives can thus never be equal.
                const QString serial = QStringLiteral("%1%2").arg(d).arg(i, serialLength, 10, QLatin1Char('0'));
                foreign.insert(serial, record(serial, 1, 1));
            }
            foreign.insert(QStringLiteral("LENT%1").arg(d), record(QStringLiteral("LENT%1").arg(d), 2, 2));
            // A lent drive also holds a record of the user's drive, older.
            foreign.insert(QStringLiteral("OWN1"), record(QStringLiteral("OWN1"), 1, 1));
            lent.append(newPath());
            writeFixture(lent.last(), encipheredByFile(archive(QStringLiteral("V1.0.2"), foreign), TestKey));
            // The lent file must be one the reader accepts by size; otherwise the test would only
            // show that it is refused. With long serials a record takes about 9.6 KB, so 150 of
            // them stay near 1.45 MB, while two drives together reach about 2.9 MB.
            QVERIFY(QFileInfo(lent.last()).size() <= ZORStickAuthManager::MaxFileSize);
        }
        const auto appendLent = [&] {
            for (int d = 0; d < drives; ++d)
                m_store->appendFromFile(lent.at(d), QStringLiteral("LENT%1").arg(d));
        };
        if (lentFirst)
            appendLent();
        // The second argument names the drive the file belongs to. Its own record is taken even
        // when the store is full, and it replaces the OWN1 of age 1 that a lent drive may have
        // brought before.
        m_store->appendFromFile(own, QStringLiteral("OWN1"));
        if (!lentFirst)
            appendLent();
        // The bound may be passed only by the drives' own records: one for each lent drive and one
        // for the user's.
        QVERIFY(m_store->authStickCount() <= ZORStickAuthManager::MaxRecords + drives + 1);
        QCOMPARE(m_store->getStickAuth(QStringLiteral("OWN1"))->passwordAgeDays, 45);

        // What the settings of the user's drive write.
        m_store->getStickAuth(QStringLiteral("OWN1"))->timeoutMinutes = 42;
        // The empty serial asks for the whole store, and the last argument names the record that
        // must be in the file whatever else has to be left out.
        m_store->saveToFile(own, QString(), QStringLiteral("OWN1"));
        QVERIFY(QFileInfo(own).size() <= ZORStickAuthManager::MaxFileSize);

        m_store->removeAll();
        m_store->appendFromFile(own, QStringLiteral("OWN1"));
        const ZORStickAuth *mine = m_store->getStickAuth(QStringLiteral("OWN1"));
        QVERIFY(mine);
        QCOMPARE(mine->passwordAgeDays, 45);
        QCOMPARE(mine->timeoutMinutes, 42);
        QCOMPARE(mine->passwordDate, date);
        // The lent drives' own records go first, as the user's does.
        for (int d = 0; d < drives; ++d)
            QVERIFY(m_store->getStickAuth(QStringLiteral("LENT%1").arg(d)));
        QVERIFY(m_store->authStickCount() <= ZORStickAuthManager::MaxRecords + drives + 1);
        // Counts different serials: each lent drive gives its records and its own LENT record,
        // while OWN1 is in all the files and counts once. One drive with one record makes 3.
        const int all = drives * (records + 1) + 1;
        // The row with long serials is kept out of the exact comparison, because there the size of
        // the file is the limit and not the number of records.
        if (all <= ZORStickAuthManager::MaxRecords && serialLength < 100)
            QCOMPARE(m_store->authStickCount(), all);
        else
            QVERIFY(m_store->authStickCount() < all);
    }

    // A lent drive's own record, as large as its reader takes, in each place
    // a record can be padded: the user's own save succeeds, the user's file
    // stays within its reader's cap with the user's record whole, and what
    // does not fit of the lent drives is left out.
    void lentDriveNeverBlocksOwnSave_data()
    {
        QTest::addColumn<QString>("padded"); // "field", "untagged", "serial": what fills the lent file;
                                             // "ownField": the user's own file filled, the lent one small
        QTest::addColumn<int>("drives");
        QTest::addColumn<int>("kept"); // lent drives' records in the user's file
        // A padded serial field costs nothing in the user's file, since the record is expected
        // back with the serial of its key. A padded key cannot be shortened, so near the cap that
        // record is left out.
        QTest::newRow("record's serial field") << "field" << 1 << 1;
        QTest::newRow("own record's serial field") << "ownField" << 1 << 1;
        QTest::newRow("untagged record") << "untagged" << 1 << 1;
        QTest::newRow("drive serial near the cap") << "serial" << 1 << 0;
        // Each a third of the cap and more: two fit beside the user's.
        QTest::newRow("three drives of 0.7 MiB") << "serial" << 3 << 2;
    }
    void lentDriveNeverBlocksOwnSave()
    {
        QFETCH(QString, padded);
        QFETCH(int, drives);
        QFETCH(int, kept);
        // The number of plain bytes that still fit once enciphered, so that the fixtures can be
        // sized just below the cap.
        const qint64 room = ArchiveCipher::plainRoom(ZORStickAuthManager::MaxFileSize);
        // Characters of the padded text for a lent file just under the cap,
        // or near 0.7 MiB when there are several; a serial fills the file
        // twice, as the key and in the record.
        const qint64 bytes = drives == 1 ? room - 100 : 700 * 1024;
        // A character takes 2 bytes, so text stored once gets bytes / 2 characters and a serial,
        // stored twice, bytes / 4: 700 * 1024 / 4 = 179200. The 100 bytes held back for a single
        // drive cover tags, lengths, date and numbers, which come to less than 70.
        const int fill = int(padded == "serial" ? bytes / 4 : bytes / 2);
        const QString own = newPath();
        const QDateTime date(QDate(2024, 2, 29), QTime(23, 59, 58, 999));
        ZORStickAuth mineBefore = record("OWN1", 45, 17, date);
        if (padded == "ownField")
            mineBefore.serial = QString(fill, QLatin1Char('f'));
        writeFixture(own, encipheredByFile(archive(QStringLiteral("V1.0.2"), {{"OWN1", mineBefore}}), TestKey));
        QVERIFY(QFileInfo(own).size() <= ZORStickAuthManager::MaxFileSize);
        m_store->appendFromFile(own, QStringLiteral("OWN1"));
        QStringList lentSerials;
        for (int d = 0; d < drives; ++d) {
            // Each drive gets its own letter, so the long serials differ from the first character
            // on. The other rows have a single drive, for which one fixed name is enough.
            const QString serial = padded == "serial" ? QString(fill, QLatin1Char('A' + d)) : QStringLiteral("LENT0");
            QByteArray plain;
            {
                QDataStream out(&plain, QIODevice::WriteOnly);
                out.setVersion(11);
                // The hash is written by hand as a count of 1, a key and a value. That allows a
                // value that is only a string, which the record's own operator would not write.
                out << QStringLiteral("V1.0.2") << quint32(1) << serial;
                if (padded == "untagged")
                    out << QString(fill, QLatin1Char('u'));
                else
                    out << record(padded == "field" ? QString(fill, QLatin1Char('f')) : serial, 2, 2);
            }
            const QString lent = newPath();
            writeFixture(lent, encipheredByFile(plain, TestKey));
            QVERIFY(QFileInfo(lent).size() <= ZORStickAuthManager::MaxFileSize);
            // Proves that the fixture is as large as the row claims: within about one percent of
            // the cap for one drive, more than a third of it for several.
            if (padded != "ownField")
                QVERIFY(QFileInfo(lent).size() > ZORStickAuthManager::MaxFileSize / (drives == 1 ? 1.01 : 3));
            m_store->appendFromFile(lent, serial);
            lentSerials.append(serial);
            // The lent drive's own file, written back at its insertion, reads.
            m_store->saveToFile(lent, serial);
            QVERIFY(QFileInfo(lent).size() <= ZORStickAuthManager::MaxFileSize);
        }

        // What the settings of the user's drive write.
        m_store->getStickAuth(QStringLiteral("OWN1"))->timeoutMinutes = 42;
        // The error text must be empty: lent records that do not fit are dropped without failing
        // the save.
        QCOMPARE(errorOf([&] { m_store->saveToFile(own, QString(), QStringLiteral("OWN1")); }), QString());
        QVERIFY(QFileInfo(own).size() <= ZORStickAuthManager::MaxFileSize);

        m_store->removeAll();
        m_store->appendFromFile(own, QStringLiteral("OWN1"));
        const ZORStickAuth *mine = m_store->getStickAuth(QStringLiteral("OWN1"));
        QVERIFY(mine);
        // In the row that fills the user's own field the serial was a long run of f before; after
        // saving and reading it is that of the key again.
        QCOMPARE(mine->serial, QStringLiteral("OWN1"));
        QCOMPARE(mine->passwordAgeDays, 45);
        QCOMPARE(mine->timeoutMinutes, 42);
        QCOMPARE(mine->passwordDate, date);
        QCOMPARE(m_store->authStickCount(), 1 + kept);
        // Lent records that were left out are not found and are skipped here; their number is
        // already settled by the count above.
        for (const QString &serial : qAsConst(lentSerials))
            if (const ZORStickAuth *lent = m_store->getStickAuth(serial))
                QCOMPARE(lent->serial, serial);
    }

    // A save that cannot be read back is never written: the file before stays.
    void neverWritesWhatItCannotRead()
    {
        const QString path = newPath();
        writeFixture(path, "the file as it was");
        // Only the file's own drive's record is always written: a serial
        // past the cap (no drive has one) is refused.
        const QString serial = QString(int(ZORStickAuthManager::MaxFileSize / 2), QLatin1Char('a'));
        m_store->addStickAuth(serial);
        // The long serial is also named as the file's own, so it may not be left out, and the save
        // has no choice but to fail.
        const QString error = errorOf([&] { m_store->saveToFile(path, QString(), serial); });
        QCOMPARE(error, QStringLiteral("cannot write file ") + path);
        QCOMPARE(readAll(path), QByteArray("the file as it was"));
        // Looks for the file name anywhere in the entries, so a temporary file whose name contains
        // it would be counted as a second one.
        QCOMPARE(QDir(m_work).entryList(QDir::Files | QDir::Hidden).filter(QFileInfo(path).fileName()).size(), 1);
        // Written for another drive, the record is left out instead.
        QCOMPARE(errorOf([&] { m_store->saveToFile(path, QString(), QStringLiteral("OWN1")); }), QString());
        QString tag;
        QCOMPARE(readPlain(decipheredByFile(path, TestKey), &tag).size(), 0);
    }

    void saveFailure_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing folder") << true << QStringLiteral("cannot open file for write %path");
        QTest::newRow("write fails part way") << false << QStringLiteral("cannot write file %path");
    }
    void saveFailure()
    {
        QFETCH(bool, folderMissing);
        QFETCH(QString, error);
        m_store->addStickAuth(QStringLiteral("S1"));
        const QString folder = m_dir.path() + QStringLiteral("/save-") + QTest::currentDataTag();
        const QString path = folder + QStringLiteral("/stickauth.zor");
        const QByteArray previous("the file as it was");
        if (!folderMissing) {
            QVERIFY(QDir().mkpath(folder));
            writeFixture(path, previous);
        }

        QString thrown;
        {
            // The limit is held by pointer because only one row needs it. It ends with this block,
            // before the checks and any later test write or read files.
            std::unique_ptr<FileSizeLimit> limit;
            if (!folderMissing)
                limit = std::make_unique<FileSizeLimit>(16);
            thrown = errorOf([&] { m_store->saveToFile(path, QString()); });
        }

        QCOMPARE(thrown, error.replace(QStringLiteral("%path"), path));
        // A save does not create the missing folder; it reports the error and leaves the disk as
        // it was.
        QCOMPARE(QFileInfo::exists(folder), !folderMissing);
        if (!folderMissing) {
            QCOMPARE(readAll(path), previous);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList({"stickauth.zor"}));
        }
    }

    // The plain archive never lies in a file, so not even an unusable private
    // folder stops a save or a read.
    void noPrivateFolderNeeded()
    {
        m_store->addStickAuth(QStringLiteral("S1"));
        const QString path = newPath();
        const QString blocker = m_dir.path() + QStringLiteral("/not-a-folder");
        // A regular file stands where the private folder should be, so nothing can be created
        // beneath it.
        writeFixture(blocker, "x");
        FileUtils::setTempPath(blocker);
        const QString error = errorOf([&] {
            m_store->saveToFile(path, QString());
            m_store->removeAll();
            m_store->loadFromFile(path);
        });
        // Restored before the first check, because a failing comparison leaves the function at
        // once. The cleanup and the tests that follow would then still use the blocked path.
        FileUtils::setTempPath(m_private);

        QCOMPARE(error, QString());
        QCOMPARE(m_store->getAuthStickSerialNumbers(), QStringList({"S1"}));
        QString tag;
        QCOMPARE(readPlain(decipheredByFile(path, TestKey), &tag).keys(), QStringList({"S1"}));
    }
};

// Needs no display, since only a core application is created. The moc file is included because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStickAuth)
#include "tst_stickauth.moc"
