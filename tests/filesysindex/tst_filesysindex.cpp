/*
 * Tests the list of vaults: writing it to an enciphered index, reading it back, and working out
 * where each vault lies once its drive turns up under a new mount path. plainIndex and writeIndex
 * build indexes by hand, in older and broken forms too, for appendFromFile to read, while
 * readIndex decodes what saveToFile wrote without going through appendFromFile. The item root is
 * shared, so cleanup empties it, and init makes a fresh folder tree that plays the volume. A vault
 * can have two places, the one used in the session and the one kept in the list, and the tests
 * look at both.
 */
#include "ErrorOf.h"
#include "FileFixtures.h"
#include "SimulatedDrives.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "platform/ZORStickManager.h"
#include "vault/ZORCloudVault.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QDateTime Created(QDate(2019, 1, 2), QTime(3, 4, 5), Qt::UTC);
const QDateTime Modified(QDate(2020, 6, 7), QTime(8, 9, 10), Qt::UTC);
// The vault area at the top of a volume. init puts the index into System Files below it, and many
// stored paths in the rows end in it.
const char Area[] = "/VennoxVeltrane Vault";

// One vault entry of an index as it lies in the plain stream.
struct Entry {
    // Decides how long the record is: a cloud vault has five more texts before the flag.
    QString className;
    QString name;
    QString physical;
    QString serial;
    // True if the vault lies on the same volume as the index. It lets the reader look for the
    // vault below the volume's present path instead of the stored one.
    bool flag = false;
    // For a cloud vault the reserved text and then service fields 1 to 4; empty for other classes.
    QStringList cloud;

    // QCOMPARE needs this. Parent, sizes and dates are not part of Entry, so two indexes that
    // compare equal may still differ in those.
    bool operator==(const Entry &o) const
    {
        return className == o.className && name == o.name && physical == o.physical && serial == o.serial &&
               flag == o.flag && cloud == o.cloud;
    }
};

Entry vaultEntry(const QString &name, const QString &physical, const QString &serial = "S1", bool flag = false)
{
    return {"ZORVault", name, physical, serial, flag, {}};
}

QByteArray plainIndex(const QString &tag, const QVector<Entry> &entries, bool flags)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding of strings and dates, whatever Qt the tests are built with. readIndex has
    // to use the same setting.
    out.setVersion(QDataStream::Qt_4_5);
    out << tag;
    for (const Entry &e : entries) {
        // The stream holds neither field names nor record lengths, so order and integer widths
        // must match readIndex exactly. The two empty strings are the parent and the reserved
        // text.
        out << e.className << QString("") << e.name << e.physical << QString("") << e.serial << qint64(10) << qint64(20)
            << Created << Modified;
        if (e.className == "ZORCloudVault") {
            // value() gives "" past the end of the list, so an entry without cloud texts still
            // writes all five.
            for (int i = 0; i < 5; ++i)
                out << e.cloud.value(i, "");
        }
        // Some formats end a record without the flag; the rows of versions_data tell which tags
        // those are.
        if (flags)
            out << e.flag;
    }
    return bytes;
}

void writeIndex(const QString &path, const QByteArray &plain, bool encipher)
{
    QFile f(path);
    // qFatal stops the whole run. A QVERIFY here would just return from this helper, and the test
    // would go on without an index.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Uses the archive key in force at the moment of the call, which versions changes for one row.
    if (encipher)
        ArchiveCipher::encrypt256(plain, f, CipherKeys::archiveKey().constData());
    else
        f.write(plain);
}

// The tag and entries of an index as saveToFile writes it.
QVector<Entry> readIndex(const QString &path, QString *tag = nullptr)
{
    QFile f(path);
    QByteArray plain;
    // A failure comes back as a list of one entry with a marker for its class name. That cannot
    // equal an expected index, so the caller's QCOMPARE fails and no separate error path is
    // needed.
    if (!f.open(QIODevice::ReadOnly) || !ArchiveCipher::decrypt256(f, plain, CipherKeys::archiveKey().constData()))
        return {{"<unreadable>", {}, {}, {}, false, {}}};
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_4_5);
    QString t;
    in >> t;
    if (tag)
        *tag = t;
    QVector<Entry> entries;
    // The index has no count of entries; records follow one another until the bytes run out.
    while (!in.atEnd()) {
        Entry e;
        QString parent, reserved;
        qint64 size1, size2;
        QDateTime created, modified;
        in >> e.className >> parent >> e.name >> e.physical >> reserved >> e.serial >> size1 >> size2 >> created >>
            modified;
        if (e.className == "ZORCloudVault") {
            for (int i = 0; i < 5; ++i) {
                QString text;
                in >> text;
                e.cloud << text;
            }
        }
        in >> e.flag;
        // QDataStream keeps its first error, so one check after the record covers all its fields.
        // It also ends the loop on a record that was cut short.
        if (in.status() != QDataStream::Ok)
            return {{"<cut>", {}, {}, {}, false, {}}};
        entries << e;
    }
    return entries;
}

void touch(const QString &path)
{
    // An empty file will do, since the tests use it to mark a folder where a vault can be found.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

QStringList shown()
{
    // Display names in the order of the root. They differ from the stored names where vaults are
    // namesakes and carry a number.
    QStringList names;
    for (int i = 0; i < root()->getItemCount(); ++i)
        names << root()->getItemAt(i)->GetDisplayName();
    return names;
}
} // namespace

class TestFileSysIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAndReadBack();
    void versions_data();
    void versions();
    void movingFlaggedVaults_data();
    void movingFlaggedVaults();
    void namesakesInFolders_data();
    void namesakesInFolders();
    void unopenableAndUnwritable();
    void unreadableIndexIsKeptAside();
    void duplicateNames();
    void shownNamesUnique_data();
    void shownNamesUnique();
    void removeNonExistingVaults();
    void stickRemoved();

private:
    // Plays the volume's mount path. init sets it, and QtTest runs a _data function before init,
    // so rows cannot use it and write {R} instead.
    QString m_volume;
    QString m_index;
    SimulatedDrives m_drives;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileSysIndex::initTestCase()
{
    QVERIFY(m_drives.isValid());
    QVERIFY(!m_drives.addDrive("S1").isEmpty());
    QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
    // stickRemoved enciphers a file on S1 and needs a key for that. The serials S2 and S9 used in
    // some tests have no drive here.
    ZORStickManager::getInstance()->getStick("S1")->setKey(QByteArray(64, 'k').constData());
}

void TestFileSysIndex::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // NEW is also how NEWER begins, which lets the tests check that paths are compared by whole
    // folder names.
    m_volume = m_dir->filePath("media/u/NEW");
    m_index = m_volume + Area + "/System Files/filesys.zor";
    QVERIFY(QDir().mkpath(m_volume + Area + "/System Files"));
}

void TestFileSysIndex::cleanup()
{
    root()->removeAll();
    m_dir.reset();
}

void TestFileSysIndex::saveAndReadBack()
{
    // An empty root still gives a valid index: the tag and no records. An empty serial asks for
    // the vaults of all drives.
    root()->saveToFile(m_index, "");
    QString tag;
    QCOMPARE(readIndex(m_index, &tag), QVector<Entry>());
    QCOMPARE(tag, QString("V1.0.3.AES256"));

    root()->addVault("Work", m_volume + Area, "S1");
    // Starts with the same characters as the volume, .../NEW against .../NEWER, yet lies outside
    // it, so its flag must be false.
    root()->addVault("Elsewhere", m_dir->filePath("media/u/NEWER/Vault"), "S1");
    ZORVault *other = root()->addVault("Other", m_dir->filePath("other"), "S2");
    other->addFolder("Not written");
    ZORCloudVault *cloud = root()->addCloudVault("Cloud", m_volume, "S1");
    cloud->SetReserved("r");
    for (int i = 1; i <= 4; ++i)
        cloud->SetServiceField(i, QString("service %1").arg(i));

    const Entry work = vaultEntry("Work", m_volume + Area, "S1", true);
    const Entry elsewhere = vaultEntry("Elsewhere", m_dir->filePath("media/u/NEWER/Vault"), "S1", false);
    const Entry otherEntry = vaultEntry("Other", m_dir->filePath("other"), "S2", false);
    const Entry cloudEntry{
        "ZORCloudVault", "Cloud", m_volume, "S1", true, {"r", "service 1", "service 2", "service 3", "service 4"}};

    // With a serial the vaults of other drives are left out, so Other on S2 is missing here and
    // comes back in the next save.
    root()->saveToFile(m_index, "S1");
    QCOMPARE(readIndex(m_index), (QVector<Entry>{work, elsewhere, cloudEntry}));
    root()->saveToFile(m_index, "");
    const QVector<Entry> all{work, elsewhere, otherEntry, cloudEntry};
    QCOMPARE(readIndex(m_index), all);
    // Neither a temporary file nor a .bak may remain; no unreadable index was met, so nothing had
    // to be put aside.
    QCOMPARE(QDir(m_volume + Area + "/System Files").entryList(QDir::Files | QDir::Hidden), QStringList{"filesys.zor"});

    // Read into an empty root: shells with their records, cloud texts and
    // loaded flags; written again, the same index.
    root()->removeAll();
    root()->appendFromFile(m_index);
    QCOMPARE(shown(), (QStringList{"Work", "Elsewhere", "Other", "Cloud"}));
    auto *readOther = static_cast<ZORVault *>(root()->getItem("Other"));
    // The folder added to Other is not part of this index, so the vault comes back without items.
    QCOMPARE(readOther->getItemCount(), 0);
    QVERIFY(readOther->isLoaded());
    auto *readCloud = dynamic_cast<ZORCloudVault *>(root()->getItem("Cloud"));
    QVERIFY(readCloud);
    QVERIFY(!readCloud->isLoaded());
    QCOMPARE(readCloud->GetReserved(), QString("r"));
    QCOMPARE(readCloud->GetServiceField(4), QString("service 4"));
    root()->saveToFile(m_index, "");
    QCOMPARE(readIndex(m_index), all);
}

void TestFileSysIndex::versions_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("encipher");
    QTest::addColumn<bool>("flags");
    // The class of the second record in most rows. "cut" and "key" name a damage instead, which
    // versions applies to an index of plain vaults.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("error");
    // Whether the vaults end up on the present volume. It is false where the format has no flag,
    // and rows that expect an error return before it is looked at.
    QTest::addColumn<bool>("moved");

    const QString invalid = "Invalid archive.";
    // clang-format off
    QTest::newRow("1.0.0 plain, no flags") << "V1.0.0" << false << false << "ZORVault" << "" << false;
    QTest::newRow("1.0.1 plain, flags") << "V1.0.1" << false << true << "ZORVault" << "" << true;
    // The tag has to tell the reader what follows: this one comes with flags and V1.0.2.AES256
    // without, though both are enciphered.
    QTest::newRow("1.0.2 flags") << "V1.0.2" << true << true << "ZORVault" << "" << true;
    QTest::newRow("1.0.2.AES256 none") << "V1.0.2.AES256" << true << false << "ZORVault" << "" << false;
    QTest::newRow("1.0.3 flags") << "V1.0.3.ZOR512" << true << true << "ZORVault" << "" << true;
    QTest::newRow("cloud vault") << "V1.0.3.AES256" << true << true << "ZORCloudVault" << "" << true;
    QTest::newRow("1.0.4") << "V1.0.4" << true << true << "ZORVault" << invalid << false;
    // V1.0.1 is a plain format, so the same tag inside an enciphered stream is refused.
    QTest::newRow("1.0.1 enciphered") << "V1.0.1" << true << true << "ZORVault" << invalid << false;
    QTest::newRow("folder record") << "V1.0.3.AES256" << true << true << "ZORFolder"
                                   << "Invalid class name in archive." << false;
    QTest::newRow("cut record") << "V1.0.3.AES256" << true << true << "cut" << invalid << false;
    QTest::newRow("garbage") << "" << false << false << "ZORVault" << invalid << false;
    QTest::newRow("other key") << "V1.0.3.AES256" << true << true << "key" << invalid << false;
    // clang-format on
}

void TestFileSysIndex::versions()
{
    QFETCH(QString, tag);
    QFETCH(bool, encipher);
    QFETCH(bool, flags);
    QFETCH(QString, className);
    QFETCH(QString, error);
    QFETCH(bool, moved);

    // Present before the read, to show that entries are added to the root and that a failed read
    // takes back its own entries and not this one.
    root()->addVault("Existing", m_dir->filePath("existing"), "S1");
    const QString old = "/Volumes/OLD/VennoxVeltrane Vault";
    Entry first = vaultEntry("First", old, "S1", true);
    Entry second = vaultEntry("Second", old, "S1", true);
    // Just the second record gets the other class, so in the folder row a good vault has gone
    // before the bad one and must be undone.
    if (className == "ZORCloudVault" || className == "ZORFolder")
        second.className = className;
    QByteArray plain = plainIndex(tag, {first, second}, flags);
    // Takes off the one-byte flag and the last two bytes of the modified date, so the second
    // record ends too early.
    if (className == "cut")
        plain.chop(3);
    if (tag.isEmpty())
        plain = QByteArray(700, '\x5a');
    if (className == "key")
        CipherKeys::setArchiveKey(QByteArray(64, 'o'));
    writeIndex(m_index, plain, encipher);
    // Replaced again before the index is read, so in the key row the reader works under another
    // key than the writer did.
    CipherKeys::setArchiveKey(QByteArray());
    // The vaults' own indexes in the drive's vault area, where they are found.
    for (const char *index : {"First-S1.idx", "Second-S1.idx", "CloudVault-S1.idx"})
        touch(m_volume + Area + "/System Files/" + index);

    QCOMPARE(errorOf([&] { root()->appendFromFile(m_index); }), error);
    if (!error.isEmpty()) {
        // Whatever it had appended is gone again.
        QCOMPARE(shown(), QStringList{"Existing"});
        return;
    }
    QCOMPARE(shown(), (QStringList{"Existing", "First", "Second"}));
    // Without a flag a vault stays at its old path, even though its index file exists on the
    // present volume.
    const QString expected = moved ? m_volume + Area : old;
    QCOMPARE(root()->getItem("First")->GetPhysicalName(), expected);
    QCOMPARE(root()->getItem("Second")->GetPhysicalName(), expected);
    QCOMPARE(root()->getItem("Second")->GetClassName(), second.className);
    QCOMPARE(root()->getItem("Second")->GetModifiedDate(), Modified);
}

void TestFileSysIndex::movingFlaggedVaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("now");

    // {R} is the volume of the index; "index" the folder below it that holds
    // the vault's index ("-" for none, "link" for one reached through a link).
    const QString area = "/VennoxVeltrane Vault";
    const QString projects = "/Projects/VennoxVeltrane Vault";
    // clang-format off
    QTest::newRow("old volume, vault area") << "/Volumes/OLD" + area << true << area << "{R}" + area;
    QTest::newRow("old volume, folder") << "/Volumes/OLD" + projects << true << projects << "{R}" + projects;
    // Here four folders, /run/media/u/OLD, have to go before the rest fits the volume, not two as
    // in the rows above.
    QTest::newRow("old mount, deeper") << "/run/media/u/OLD" + projects << true << projects << "{R}" + projects;
    QTest::newRow("old volume, own folder") << "/Volumes/OLD/Mine" << true << "/Mine" << "{R}/Mine";
    QTest::newRow("longer name") << "/Volumes/OLD/My VennoxVeltrane Vault files" + area << true
                                 << "/My VennoxVeltrane Vault files" + area
                                 << "{R}/My VennoxVeltrane Vault files" + area;
    // The index under Other is not at this vault's own path below the volume, so the vault must
    // not be sent there.
    QTest::newRow("folder gone") << "/Volumes/OLD" + projects << true << "/Other" + area << "/Volumes/OLD" + projects;
    QTest::newRow("no index") << "/Volumes/OLD" + area << true << "-" << "/Volumes/OLD" + area;
    // An index reached through the link really lies outside the volume and does not count.
    QTest::newRow("through a link") << "/Volumes/OLD/Linked" + area << true << "link"
                                    << "/Volumes/OLD/Linked" + area;
    // The .. is not followed out of the volume; the part after it is what is looked for below {R}.
    QTest::newRow("climbing out") << "/Volumes/OLD/../x" + area << true << "/x" + area << "{R}/x" + area;
    QTest::newRow("unflagged") << "/Volumes/OLD" + area << false << area << "/Volumes/OLD" + area;
    // Already below the volume, so this place and the next two stay as they are, even with no
    // index there.
    QTest::newRow("deeper area") << "{R}/sub" + area << true << "-" << "{R}/sub" + area;
    QTest::newRow("other folder") << "{R}/Other" << true << "-" << "{R}/Other";
    QTest::newRow("older area") << "{R}/Tarnwell-AES Vault/x" << true << "-" << "{R}/Tarnwell-AES Vault/x";
    // A stored name without any folder gives nothing to look for, so the vault goes to the
    // volume's area although no index is there.
    QTest::newRow("no slash") << "Vault" << true << "-" << "{R}" + area;
    // {R}ER is .../NEWER, which is not below .../NEW, so this vault is moved and not taken for one
    // already in place.
    QTest::newRow("volume name prefix") << "{R}ER/Other" << true << "/Other" << "{R}/Other";
    // clang-format on
}

void TestFileSysIndex::movingFlaggedVaults()
{
    QFETCH(QString, stored);
    QFETCH(bool, flag);
    QFETCH(QString, index);
    QFETCH(QString, now);

    // Filled in here because the rows were made before init chose the volume for this run.
    stored.replace("{R}", m_volume);
    now.replace("{R}", m_volume);
    if (index == "link") {
        QVERIFY(QDir().mkpath(m_dir->filePath("outside/System Files")));
        touch(m_dir->filePath("outside/System Files/V-S1.idx"));
        QVERIFY(QDir().mkpath(m_volume + "/Linked"));
        // The vault's path below the volume now exists and leads to an index, but the real folder
        // is outside.
        QVERIFY(QFile::link(m_dir->filePath("outside"), m_volume + "/Linked/VennoxVeltrane Vault"));
    } else if (index != "-") {
        QVERIFY(QDir().mkpath(m_volume + index + "/System Files"));
        touch(m_volume + index + "/System Files/V-S1.idx");
    }
    writeIndex(m_index, plainIndex("V1.0.3.AES256", {vaultEntry("V", stored, "S1", flag)}, true), true);
    root()->appendFromFile(m_index);
    auto *vault = qobject_cast<ZORVault *>(root()->getItem("V"));
    QVERIFY(vault);
    // Holds for three rows: folder gone, no index, and through a link.
    if (flag && !now.startsWith(m_volume)) {
        // Its place not found on the volume: the list keeps it, and the
        // session looks for the vault only below the volume, never there.
        QVERIFY(vault->keepsListPlace());
        QVERIFY(vault->GetFullPhysicalPath().startsWith(m_volume + "/"));
        QVERIFY(!vault->isVaultIdxExisting());
    } else {
        QCOMPARE(vault->GetPhysicalName(), now);
    }

    // Written back, a place not found stays as it was and stays the drive's,
    // so the drive's next mount path can still find it.
    root()->saveToFile(m_index, "S1");
    QCOMPARE(readIndex(m_index), QVector<Entry>{vaultEntry("V", now, "S1", flag)});
}

void TestFileSysIndex::namesakesInFolders_data()
{
    QTest::addColumn<bool>("firstFolderGone");
    QTest::addColumn<bool>("areaFirst");
    QTest::newRow("all there") << false << false;
    QTest::newRow("first folder gone") << true << false;
    QTest::newRow("area first, first folder gone") << true << true;
}

void TestFileSysIndex::namesakesInFolders()
{
    QFETCH(bool, firstFolderGone);
    QFETCH(bool, areaFirst);

    // Three vaults of one name: two in folders of the drive, one in its vault
    // area, listed in either order; the drive is now at a third mount path.
    QStringList places{"/A/VennoxVeltrane Vault", "/B/VennoxVeltrane Vault", "/VennoxVeltrane Vault"};
    // The order becomes area, B, A, so the vault whose folder is missing comes last and the one in
    // the area is handled first.
    if (areaFirst)
        std::reverse(places.begin(), places.end());
    QVector<Entry> entries;
    for (const QString &place : places) {
        // Name and serial are the same for all three, and so is the name of their index file; the
        // folder alone tells these vaults apart.
        entries << vaultEntry("Work", "/media/u/FIRST" + place, "S1", true);
        if (place.startsWith("/A") && firstFolderGone)
            continue;
        QVERIFY(QDir().mkpath(m_volume + place + "/System Files"));
        touch(m_volume + place + "/System Files/Work-S1.idx");
    }
    writeIndex(m_index, plainIndex("V1.0.3.AES256", entries, true), true);
    root()->appendFromFile(m_index);
    QCOMPARE(root()->getItemCount(), 3);
    QStringList now;
    for (int i = 0; i < 3; ++i)
        now << root()->getItemAt(i)->GetPhysicalName();
    // Each folder goes to its own vault; a vault whose folder is gone is
    // looked for only at its own place on the drive, never at a namesake's,
    // and the list keeps its listed place.
    QStringList expected;
    QVector<Entry> listed;
    for (const QString &place : places) {
        // If A is gone, the session still expects it at A below the present volume, while the list
        // keeps /media/u/FIRST/A. For the other vaults the two places are the same.
        expected << m_volume + place;
        listed << vaultEntry("Work", (place.startsWith("/A") && firstFolderGone ? "/media/u/FIRST" : m_volume) + place,
                             "S1", true);
    }
    QCOMPARE(now, expected);
    root()->saveToFile(m_index, "S1");
    QCOMPARE(readIndex(m_index), listed);
}

void TestFileSysIndex::unopenableAndUnwritable()
{
    const QString absent = m_dir->filePath("absent/filesys.zor");
    QCOMPARE(errorOf([&] { root()->appendFromFile(absent); }), QString("Can not load FileSystem from file ") + absent);

    root()->addVault("Work", m_volume + Area, "S1");
    // The folder is missing, so no file can be created in it. Saving has to report that and must
    // not make the folder, as the last check shows.
    QCOMPARE(errorOf([&] { root()->saveToFile(absent, ""); }),
             QString("Unable to write file filesys.zor to location %1. Please check that the device is not write "
                     "protected")
                 .arg(m_dir->filePath("absent")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("absent")));
}

void TestFileSysIndex::unreadableIndexIsKeptAside()
{
    // Twelve bytes forty times over, 480 in all, written without the cipher.
    const QByteArray damaged = QByteArray("not an index").repeated(40);
    writeIndex(m_index, damaged, false);
    root()->addVault("Work", m_volume + Area, "S1");

    QCOMPARE(errorOf([&] { root()->appendFromFile(m_index); }), QString("Invalid archive."));
    QCOMPARE(shown(), QStringList{"Work"});
    // This save follows a failed read, so the file that could not be read must be put aside before
    // it is replaced. Otherwise whatever it still held would be lost.
    root()->saveToFile(m_index, "S1");
    QCOMPARE(readAll(m_index + ".bak"), damaged);
    QCOMPARE(readIndex(m_index), QVector<Entry>{vaultEntry("Work", m_volume + Area, "S1", true)});

    // Once aside, later saves replace the index as usual.
    root()->saveToFile(m_index, "S1");
    // Still the damaged bytes. If each save made a new .bak, it would by now hold the good index
    // in their place.
    QCOMPARE(readAll(m_index + ".bak"), damaged);
    root()->removeAll();
    root()->appendFromFile(m_index);
    QCOMPARE(shown(), QStringList{"Work"});
}

void TestFileSysIndex::duplicateNames()
{
    const QString folder = m_volume + Area;
    writeIndex(m_index,
               plainIndex("V1.0.3.AES256",
                          {vaultEntry("A", folder), vaultEntry("B", folder), vaultEntry("A", folder),
                           vaultEntry("A", folder), vaultEntry("a", folder), vaultEntry("C", folder)},
                          true),
               true);
    root()->appendFromFile(m_index);
    // Namesakes are matched without regard to case, so A, A, A and a form one group, numbered 1 to
    // 4 in list order. B and C have no namesake and stay bare.
    QCOMPARE(shown(), (QStringList{"A [1]", "B", "A [2]", "A [3]", "a [4]", "C"}));

    // The numbers belong to the display and not to the index. Were they stored, the vaults would
    // come back under changed names.
    root()->saveToFile(m_index, "");
    QStringList stored;
    for (const Entry &e : readIndex(m_index))
        stored << e.name;
    QCOMPARE(stored, (QStringList{"A", "B", "A", "A", "a", "C"}));

    // Numbered afresh when one goes.
    ZORItem *first = root()->getItemAt(0);
    // removeItem takes the item out without freeing it, so the test deletes it. The call after
    // that numbers the rest again, and the group of four shrinks to 1 to 3.
    root()->removeItem(first);
    delete first;
    root()->solveDuplicateVaultName();
    QCOMPARE(shown(), (QStringList{"B", "A [1]", "A [2]", "a [3]", "C"}));
}

// Names as the drive's list holds them, and what the vault pane shows: every
// shown name unique as lookups compare them (case ignored).
void TestFileSysIndex::shownNamesUnique_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    // The second Work would become [2], but another vault is really called that, so it moves on to
    // [3].
    QTest::newRow("literal numbered name")
        << QStringList{"Work", "Work", "Work [2]"} << QStringList{"Work [1]", "Work [3]", "Work [2]"};
    QTest::newRow("literal before namesakes") << QStringList{"Work [2]", "Work", "Work", "work"}
                                              << QStringList{"Work [2]", "Work [1]", "Work [3]", "work [4]"};
    QTest::newRow("case only") << QStringList{"Work", "work"} << QStringList{"Work [1]", "work [2]"};
    // Case is ignored for taken names too: WORK [1] blocks Work [1], so the numbering starts at
    // [2].
    QTest::newRow("literal in other case")
        << QStringList{"Work", "WORK [1]", "work"} << QStringList{"Work [2]", "WORK [1]", "work [3]"};
    // The two vaults stored as Work [1] get a further number, which leaves the shown name Work [1]
    // free for the first Work.
    QTest::newRow("numbered namesakes") << QStringList{"Work [1]", "Work [1]", "Work", "Work"}
                                        << QStringList{"Work [1] [1]", "Work [1] [2]", "Work [1]", "Work [2]"};
    QTest::newRow("no namesake") << QStringList{"Work [2]", "Work [1]"} << QStringList{"Work [2]", "Work [1]"};
}

void TestFileSysIndex::shownNamesUnique()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    const QString folder = m_volume + Area;
    QVector<Entry> entries;
    for (const QString &name : names)
        entries << vaultEntry(name, folder);
    writeIndex(m_index, plainIndex("V1.0.3.AES256", entries, true), true);
    root()->appendFromFile(m_index);
    QCOMPARE(shown(), expected);
    // Each shown name finds its own vault.
    for (int i = 0; i < root()->getItemCount(); ++i)
        QCOMPARE(root()->findItemByPath(expected.at(i)), root()->getItemAt(i));
}

void TestFileSysIndex::removeNonExistingVaults()
{
    ZORVault *kept = root()->addVault("Kept", m_volume + Area, "S1");
    const QString goneFolder = m_dir->filePath("gone");
    QVERIFY(QDir().mkpath(goneFolder + "/System Files"));
    // No drive S9 was added, yet the vault's folder exists and its index is saved below. What
    // decides is the drive, not whether the files are there.
    ZORVault *gone = root()->addVault("Gone", goneFolder, "S9");
    gone->addFolder("Inside");
    // Writes the vault's own index, so the last check can tell that taking the vault out left it
    // on disk.
    gone->save();

    root()->removeNonExistingVaults();
    QCOMPARE(root()->getItemCount(), 1);
    QCOMPARE(root()->getItemAt(0), static_cast<ZORItem *>(kept));
    // Taken out, not destroyed, and its files stay.
    QCOMPARE(gone->getItemCount(), 1);
    QVERIFY(gone->isVaultIdxExisting());
}

void TestFileSysIndex::stickRemoved()
{
    ZORVault *mine = root()->addVault("Mine", m_volume + Area, "S1");
    ZORVault *theirs = root()->addVault("Theirs", m_dir->filePath("theirs"), "S2");
    ZORFolder *folder = mine->addFolder("Docs");
    const QString source = m_dir->filePath("notes.txt");
    QFile notes(source);
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("notes") == 5);
    // Closed so that the five bytes are on disk before addFile and encrypt read the file.
    notes.close();
    ZORFile *file = folder->addFile(source);
    file->encrypt(source, ZOREncryptionAES256);
    // Asked for now, because stickRemoved empties the vault and the file pointer cannot be relied
    // on afterwards.
    const QString payload = file->GetFullPhysicalPath();
    theirs->addFolder("Kept");

    // The vault stays in the list as an empty shell that is not loaded. Its items go from memory
    // while the payload stays on disk, and the vault on S2 is not touched.
    root()->stickRemoved("S1");
    QCOMPARE(root()->getItemCount(), 2);
    QCOMPARE(mine->getItemCount(), 0);
    QVERIFY(!mine->isLoaded());
    QVERIFY(QFileInfo::exists(payload));
    QCOMPARE(theirs->getItemCount(), 1);
    QVERIFY(theirs->isLoaded());
}

// The test runs on a QCoreApplication, so it needs no display.
QTEST_GUILESS_MAIN(TestFileSysIndex)
#include "tst_filesysindex.moc"
