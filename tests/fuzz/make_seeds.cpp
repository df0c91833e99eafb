// Writes the seed inputs of the fuzz targets with the program's own writers:
//   tw_fuzz_seeds <tests/data/fuzz> <tests/data>
// Each seed is the mode byte (0 the stored bytes, 1 the plain content) and the
// bytes; the good files come with broken ones (cut short, a byte flipped).
// The fixtures already in tests/data join the targets that read them.
#include "ArchiveCipher.h"
#include "FileCipher.h"
#include "FolderCompressor.h"
#include "FuzzHelper.h"
#include "FuzzPasswords.h"
#include "KeyFactory.h"
#include "PwdCsvExport.h"
#include "ZLibInterface.h"
#include "ZORCloudFile.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORCryptoFile.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFolder.h"
#include "ZORStickAuthManager.h"
#include "WebIconCache.h"
#include "ZORVault.h"
#include "ZorMessage.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace {

// Set once in main before the first writer runs, since seed() builds its paths from it.
QString outRoot;

// Writes one input to outRoot/target/name, the mode byte in front. An existing file is replaced,
// so a second run renews the seeds, and two seeds of one target need different names within a run.
void seed(const QString &target, const QString &name, Fuzz::Mode mode, const QByteArray &bytes)
{
    QDir().mkpath(outRoot + QLatin1Char('/') + target);
    QFile f(outRoot + QLatin1Char('/') + target + QLatin1Char('/') + name);
    Fuzz::require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write a seed");
    f.write(QByteArray(1, char(mode)) + bytes);
}

// A good stored file and its broken forms.
void stored(const QString &target, const QString &name, const QByteArray &bytes)
{
    seed(target, name, Fuzz::Stored, bytes);
    // Whole-number arithmetic: of 100 bytes the first 66 stay.
    seed(target, name + QStringLiteral("-cut"), Fuzz::Stored, bytes.left(bytes.size() * 2 / 3));
    QByteArray flipped = bytes;
    // An empty file has no middle byte to change, so its flipped form stays empty. Otherwise one
    // bit of the middle byte turns: in 100 bytes that is index 50, and 0x41 there becomes 0x61.
    if (!flipped.isEmpty())
        flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x20);
    seed(target, name + QStringLiteral("-flipped"), Fuzz::Stored, flipped);
}

// The suffix keeps these apart from the seeds stored() writes under the same target and name.
// There is a whole and a cut form but no flipped one.
void plain(const QString &target, const QString &name, const QByteArray &bytes)
{
    seed(target, name + QStringLiteral("-plain"), Fuzz::Plain, bytes);
    seed(target, name + QStringLiteral("-plain-cut"), Fuzz::Plain, bytes.left(bytes.size() * 2 / 3));
}

// Fixtures of tests/data, as stored files.
void fixtures(const QString &target, const QString &folder, const QStringList &filters, Fuzz::Mode mode)
{
    // A folder that is missing or has no match gives an empty list and so no seeds. The prefix
    // keeps fixture names clear of the generated ones, and the caller chooses the mode, since some
    // fixtures hold content that is already plain.
    const QDir dir(folder);
    for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name))
        seed(target, QStringLiteral("fixture-") + name, mode, Fuzz::readFile(dir.filePath(name)));
}

// Gets the plain content of an archive the program has just written, so that the stored and the
// plain seed hold the same data. Any result but Deciphered stops the run rather than leaving a
// seed of the wrong content.
QByteArray decipherArchive(const QString &path)
{
    QByteArray plainBytes;
    Fuzz::require(ArchiveCipher::readFile(path, plainBytes, Fuzz::archiveKey()) == ArchiveCipher::Deciphered,
                  "a written archive did not decipher");
    return plainBytes;
}

// A fixed moment in UTC, so that the times in the seeds depend neither on the hour of the run nor
// on the machine's zone.
const QDateTime When(QDate(2024, 3, 15), QTime(13, 45, 30), Qt::UTC);

// Gives a vault one file inside a folder and one empty file at the top, so an index holds both a
// nested and a direct record. The physical names are only entered in the records; no payload is
// written here.
void fillVault(ZORItemContainer *vault)
{
    ZORFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    ZORFile *file = docs->addFile();
    file->applyRecord(11, 32, QStringLiteral("note.txt"), QStringLiteral("a1b2c3.dat"), QStringLiteral("SERIAL1"),
                      When, When);
    ZORFile *top = vault->addFile();
    top->applyRecord(0, 0, QStringLiteral("empty file.txt"), QStringLiteral("d4e5f6.dat"),
                     QStringLiteral("SERIAL1"), When, When);
}

// Saves one key under two passwords to the same path. Each form is read back before the next save
// overwrites it.
void keyfile()
{
    const QString path = Fuzz::path(QStringLiteral("key.dat"));
    char *key = KeyFactory::genKey();
    KeyFactory::saveKey(key, QStringLiteral("password"), path);
    stored(QStringLiteral("keyfile"), QStringLiteral("key"), Fuzz::readFile(path));
    KeyFactory::saveKey(key, QStringLiteral("another"), path);
    seed(QStringLiteral("keyfile"), QStringLiteral("other-password"), Fuzz::Stored, Fuzz::readFile(path));
    // The key is copied as a C string, up to its first null byte, and must be copied before
    // releaseKey gives the buffer back.
    plain(QStringLiteral("keyfile"), QStringLiteral("key"), QByteArray(key));
    KeyFactory::releaseKey(key);
}

// Enciphers one text in four ways. The loop number picks the writer, the seed's name and the kind
// byte, so the names and the branches below must keep the same order.
void payload()
{
    const QByteArray text = "A payload of a few words, some of them repeated: words, words, words.\n";
    const QString source = Fuzz::path(QStringLiteral("plain.txt"));
    const QString out = Fuzz::path(QStringLiteral("payload"));
    Fuzz::writeFile(source, text);
    const char *key = Fuzz::archiveKey();
    const char *names[] = {"none", "aes128", "aes256", "zor512"};
    for (int kind = 0; kind < 4; ++kind) {
        // The output of the round before is removed, so each writer starts without a file in its
        // way.
        QFile::remove(out);
        if (kind == 0)
            FileCipher::encryptFileNone(source, out, key);
        else if (kind == 1)
            FileCipher::encryptFile128(source, out, key);
        else if (kind == 2)
            FileCipher::encryptFile256(source, out, key);
        else
            Fuzz::require(ZLibInterface::fileCompress512(source, out, 6, key) == 0, "compression failed");
        // The kind stands ahead of the content in both modes. A whole aes256 seed is thus the mode
        // byte, then 2, then the enciphered file or the text.
        const QByteArray kindByte(1, char(kind));
        stored(QStringLiteral("payload"), QLatin1String(names[kind]), kindByte + Fuzz::readFile(out));
        plain(QStringLiteral("payload"), QLatin1String(names[kind]), kindByte + text);
    }
}

void cryptofile()
{
    const QString path = Fuzz::path(QStringLiteral("device.zcf"));
    // These 65 bytes fill four blocks of sixteen and leave one byte over, so the content ends
    // inside a block.
    const QByteArray text = "Device content across a few counter blocks of sixteen bytes each.";
    for (ZORCipher id : {1u, 4u, 7u}) {
        QFile::remove(path);
        ZORCryptoFile out(path);
        unsigned int value = 7;
        Fuzz::require(out.open(QIODevice::WriteOnly, &id, ZORKey("password"), &value) == 0, "no device file");
        out.write(text);
        // Closed before the file is read back, so that the seed holds all that was written.
        out.close();
        const QString name = QStringLiteral("cipher%1").arg(id);
        stored(QStringLiteral("cryptofile"), name, Fuzz::readFile(path));
        // The plain form carries the cipher as its number less one: 1, 4 and 7 become 0, 3 and 6.
        plain(QStringLiteral("cryptofile"), name, QByteArray(1, char(id - 1)) + text);
    }
}

// Packs a small tree with a nested file and an empty one, then adds two archives streamed by hand
// whose paths lead out of the target folder.
void folderarchive()
{
    const QString folder = Fuzz::path(QStringLiteral("folder"));
    Fuzz::writeFile(folder + QStringLiteral("/a.txt"), "first file");
    Fuzz::writeFile(folder + QStringLiteral("/sub/b.txt"), "second file, one level down");
    Fuzz::writeFile(folder + QStringLiteral("/sub/empty"), QByteArray());
    const QString archive = Fuzz::path(QStringLiteral("folder.zip"));
    FolderCompressor compressor;
    Fuzz::require(compressor.compressFolder(folder, archive), "no folder archive");
    stored(QStringLiteral("folderarchive"), QStringLiteral("folder"), Fuzz::readFile(archive));

    // Records that must stay out: a way up and an absolute path.
    for (const QString &path : {QStringLiteral("../escape.txt"), QStringLiteral("/tmp/absolute.txt")}) {
        // A record is a path followed by its compressed content. A harmless one comes first, so
        // the reader meets the bad path with a record already behind it.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QStringLiteral("inside.txt") << qCompress(QByteArray("fine")) << path << qCompress(QByteArray("x"));
        // The leading slash picks the name: "/tmp/absolute.txt" gives "absolute", "../escape.txt"
        // gives "escape".
        seed(QStringLiteral("folderarchive"), path.startsWith(QLatin1Char('/')) ? QStringLiteral("absolute")
                                                                                : QStringLiteral("escape"),
             Fuzz::Stored, bytes);
    }
    // The length is needed because the text holds null bytes; without it the array would end after
    // "a.txt". It counts 6 + 11 + 6 + 6 = 29 and so leaves out the last null. A change to the text
    // needs a new count.
    plain(QStringLiteral("folderarchive"), QStringLiteral("folder"),
          QByteArray("a.txt\0first file\0b.txt\0second\0", 29));
}

// Writes the same vault once for each encryption kind, and seeds both the index file and its
// deciphered content.
void vaultindex()
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const char *kinds[] = {"none", "aes128", "aes256", "zor512"};
    for (int kind = 0; kind < 4; ++kind) {
        Fuzz::begin();
        const QString folder = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/Vault"));
        // Made before save, so that the vault's folders are there when the index is written.
        QDir().mkpath(folder + QStringLiteral("/System Files"));
        ZORVault *vault = root->addVault(QStringLiteral("Vault"), folder, QStringLiteral("SERIAL1"));
        // The loop number is cast to the enum, so the names in `kinds` must follow the enum's
        // order or the seeds carry the wrong name.
        vault->setVaultType(ZOREncryptionTypes(kind));
        fillVault(vault);
        vault->save();
        const QString index = vault->getVaultIdxFileName();
        const QString name = QLatin1String(kinds[kind]);
        stored(QStringLiteral("vaultindex"), name, Fuzz::readFile(index));
        plain(QStringLiteral("vaultindex"), name, decipherArchive(index));
        // The root is shared by all writers here, and filesys() saves the whole of it; a vault
        // left behind would end up in that seed.
        root->removeItemsFrom(0);
    }
}

// The same steps as for a plain vault, with the cloud types and a single file in a folder. The
// vault keeps the encryption type it was made with, so there is one round only.
void cloudindex()
{
    Fuzz::begin();
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString folder = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/Cloud"));
    QDir().mkpath(folder + QStringLiteral("/System Files"));
    ZORCloudVault *vault = root->addCloudVault(QStringLiteral("Cloud"), folder, QStringLiteral("SERIAL1"));
    ZORCloudFolder *docs = vault->addCloudFolder(QStringLiteral("Docs"));
    docs->addCloudFile()->applyRecord(5, 5, QStringLiteral("a.txt"), QStringLiteral("x.dat"),
                                      QStringLiteral("SERIAL1"), When, When);
    vault->save();
    const QString index = vault->getVaultIdxFileName();
    stored(QStringLiteral("cloudindex"), QStringLiteral("cloud"), Fuzz::readFile(index));
    plain(QStringLiteral("cloudindex"), QStringLiteral("cloud"), decipherArchive(index));
    root->removeItemsFrom(0);
}

// Saves the root itself with three vaults under it and seeds that index. No vault is saved, so
// this is about the list of vaults and not their items.
void filesys()
{
    Fuzz::begin();
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString area = Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault"));
    root->addVault(QStringLiteral("Vault"), area + QStringLiteral("/Vault"), QStringLiteral("SERIAL1"));
    // This vault lies outside the drive's area, so the index also holds a path that is not below
    // its own folder.
    root->addVault(QStringLiteral("Away"), QStringLiteral("/elsewhere/Away"), QStringLiteral("SERIAL1"));
    root->addCloudVault(QStringLiteral("Cloud"), area + QStringLiteral("/Cloud"), QStringLiteral("SERIAL1"));
    const QString index = area + QStringLiteral("/System Files/filesys.zor");
    QDir().mkpath(area + QStringLiteral("/System Files"));
    root->saveToFile(index, QString());
    stored(QStringLiteral("filesys"), QStringLiteral("filesys"), Fuzz::readFile(index));
    plain(QStringLiteral("filesys"), QStringLiteral("filesys"), decipherArchive(index));
    root->removeItemsFrom(0);
}

// Stores records for the two serials the target uses: it reads the file on behalf of SERIAL1 and
// holds a record for OTHER, so this seed brings the very clash that must not replace a record.
void stickauth(const QString &data)
{
    Fuzz::begin();
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    store->addStickAuth(QStringLiteral("SERIAL1"));
    store->addStickAuth(QStringLiteral("OTHER"));
    const QString path = Fuzz::path(QStringLiteral("stickauth.zor"));
    store->saveToFile(path, QString());
    stored(QStringLiteral("stickauth"), QStringLiteral("stickauth"), Fuzz::readFile(path));
    plain(QStringLiteral("stickauth"), QStringLiteral("stickauth"), decipherArchive(path));
    // The store is a singleton, so the two records are taken out again once both forms are seeded.
    store->removeAll();
    fixtures(QStringLiteral("stickauth"), data + QStringLiteral("/stickauth"), {QStringLiteral("*.zor")},
             Fuzz::Stored);
}

// Builds a settings file with QSettings, enciphers it for the stored seeds and uses the text
// itself for the plain ones.
void ini()
{
    Fuzz::begin();
    const QString work = Fuzz::path(QStringLiteral("tempconfig.zor"));
    {
        // The block ends the life of the settings object, whose destructor writes pending changes
        // to the file. Reading it any earlier could find it missing or incomplete.
        QSettings s(work, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("MainWindow"));
        s.setValue(QStringLiteral("size"), QSize(900, 600));
        s.setValue(QStringLiteral("pos"), QPoint(10, 20));
        // The group is put before the key, so this lands under MainWindow/MainWindow/geometry.
        s.setValue(QStringLiteral("MainWindow/geometry"), QByteArray("\x01\xd9\xd0\xcb", 4));
        s.setValue(QStringLiteral("Vkey"), 3);
        s.endGroup();
        s.beginGroup(QStringLiteral("Settings"));
        s.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        // Quotes and a comma make the writer quote and escape the value, which a reader then has
        // to undo.
        s.setValue(QStringLiteral("passwordhint"), QStringLiteral("a \"hint\", with a comma"));
        s.setValue(QStringLiteral("doNotShowHowTo"), true);
        s.setValue(QStringLiteral("encryptionMethod"), 3);
        s.endGroup();
        s.beginGroup(QStringLiteral("Update"));
        s.setValue(QStringLiteral("CheckUpdate"), 2);
        s.setValue(QStringLiteral("DateCheckUpdate"), QDate(2026, 5, 1));
        s.endGroup();
    }
    const QByteArray text = Fuzz::readFile(work);
    const QString file = Fuzz::path(QStringLiteral("tarnwellconfig.zor"));
    FileCipher::encryptFile256(work, file, Fuzz::archiveKey());
    stored(QStringLiteral("ini"), QStringLiteral("settings"), Fuzz::readFile(file));
    plain(QStringLiteral("ini"), QStringLiteral("settings"), text);
    plain(QStringLiteral("ini"), QStringLiteral("backup"), "[Backup]\nBackupDate=15 Mar 2024\n");
}

// Seeds every target that reads passwords. The database and the exported CSV come from one sample
// store; the two foreign exports and the older stream are written out by hand.
void passwords(const QString &data)
{
    PwdDatabase db;
    Fuzz::sampleStore(db);
    const QByteArray bytes = db.toBytes();
    // The flag is true to encipher; the database target passes false to undo it on stored input.
    stored(QStringLiteral("pwddb"), QStringLiteral("store"), Fuzz::zor512(bytes, true));
    plain(QStringLiteral("pwddb"), QStringLiteral("store"), bytes);
    // These fixtures go in as plain content, so the target hands them to the reader without
    // deciphering them.
    fixtures(QStringLiteral("pwddb"), data + QStringLiteral("/pwddatabase"), {QStringLiteral("*.dat")}, Fuzz::Plain);

    const QByteArray csv = PwdCsvExport::toBytes(db);
    seed(QStringLiteral("csv"), QStringLiteral("export"), Fuzz::Stored, csv);
    seed(QStringLiteral("csv"), QStringLiteral("export-plain"), Fuzz::Plain, csv);
    // The quote before b has no partner on its line; the next one stands before e, two line ends
    // later. A doubled quote and a field with blanks around it follow.
    seed(QStringLiteral("csv"), QStringLiteral("open-quote"), Fuzz::Stored, "a,\"b\nc,d\r\n\"e\"\"f\",  g  \n");
    fixtures(QStringLiteral("csv"), data + QStringLiteral("/csvreader"), {QStringLiteral("*.csv")}, Fuzz::Stored);
    fixtures(QStringLiteral("csv"), data + QStringLiteral("/pwdimport"), {QStringLiteral("*.csv")}, Fuzz::Plain);

    // The exchange file is the same CSV, compressed and enciphered under the harness key; a result
    // of 0 means success.
    QByteArray packed;
    Fuzz::require(ZLibInterface::bufferCompress512(csv, packed, 6, Fuzz::archiveKey()) == 0, "no exchange file");
    stored(QStringLiteral("csvimport"), QStringLiteral("export"), packed);
    seed(QStringLiteral("csvimport"), QStringLiteral("export-plain"), Fuzz::Plain, csv);
    fixtures(QStringLiteral("csvimport"), data + QStringLiteral("/pwdimport"), {QStringLiteral("*.csv")},
             Fuzz::Plain);
    // The first row has a backslash inside its group, the second a quoted note over two lines and
    // no name, the third just a name and a lone backslash as its group.
    const QByteArray lastpass = "url,username,password,extra,name,grouping\n"
                                "https://mail.example,me,secret,a note,Webmail,Mail\\Work\n"
                                "http://sn,,,\"multi\nline\",,\n"
                                ",,,,Shop,\\\n";
    seed(QStringLiteral("lastpass"), QStringLiteral("export"), Fuzz::Stored, lastpass);
    seed(QStringLiteral("lastpass"), QStringLiteral("export-plain"), Fuzz::Plain, lastpass);
    // The two titles differ only in the case of their letters, and the second row has neither note
    // nor url.
    const QByteArray onepassword = "title,notes,username,password,url\n"
                                   "Work account,note,user,secret,https://work.example\n"
                                   "work ACCOUNT,,other,pw,\n";
    seed(QStringLiteral("onepassword"), QStringLiteral("export"), Fuzz::Stored, onepassword);
    seed(QStringLiteral("onepassword"), QStringLiteral("export-plain"), Fuzz::Plain, onepassword);

    // The older form has no writer of its own any more: the stream as it was.
    QByteArray legacy;
    {
        // After the version text come the groups: a name, a count, then that many records of five
        // strings. "Mail" announces one and brings one, "Empty" announces none. A count that does
        // not match would make a reader take the next group for a record.
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_7);
        out << QStringLiteral("V1.0.0");
        out << QStringLiteral("Mail") << qint32(1) << QStringLiteral("Webmail") << QStringLiteral("https://mail")
            << QStringLiteral("me") << QStringLiteral("secret") << QStringLiteral("note");
        out << QStringLiteral("Empty") << qint32(0);
    }
    stored(QStringLiteral("legacypwd"), QStringLiteral("legacy"), Fuzz::zor512(legacy, true));
    plain(QStringLiteral("legacypwd"), QStringLiteral("legacy"), legacy);
}

// Writes an icon cache of two entries, a real 2 by 2 image and a text that is no image. The cache
// is plain as written, so here the stored form is made by enciphering it, the reverse of what the
// vault indexes need.
void favicons()
{
    Fuzz::begin();
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // The image is saved through the buffer straight into `png`, whose bytes then go into the
    // cache as base64.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString path = Fuzz::path(QStringLiteral("favicons.xml"));
    Fuzz::require(WebIconCache::appendPlain(path, QStringLiteral("https://www.example.org/"),
                                            QString::fromLatin1(png.toBase64())) &&
                      WebIconCache::appendPlain(path, QStringLiteral("example.org"), QStringLiteral("not base64")),
                  "no icon cache");
    const QByteArray plainXml = Fuzz::readFile(path);
    stored(QStringLiteral("favicons"), QStringLiteral("cache"), Fuzz::zor512(plainXml, true));
    plain(QStringLiteral("favicons"), QStringLiteral("cache"), plainXml);
}

// Puts two messages back to back in one stream and seeds it in pieces of different lengths, to
// show whether the framing depends on the cuts.
void pluginmessage()
{
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        // The version must be the one the messages are read with, or the fields would not line up.
        out.setVersion(ZorMessage::StreamVersion);
        ZorMessage first;
        first.setTime(When);
        first.setSender(QStringLiteral("browser"));
        first.setType(3);
        first.setText(QStringLiteral("https://example.com\tuser"));
        first.serialize(out);
        ZorMessage second;
        // Unlike the first, this time has an offset of 3600 seconds: 01:02:03 there is 00:02:03 in
        // UTC. The message is also left without a text.
        second.setTime(QDateTime(QDate(2024, 3, 15), QTime(1, 2, 3), Qt::OffsetFromUTC, 3600));
        second.setSender(QStringLiteral("cloud"));
        second.setType(7);
        second.serialize(out);
    }
    // The first byte is the length of the pieces the stream arrives in.
    seed(QStringLiteral("pluginmessage"), QStringLiteral("two"), Fuzz::Stored, QByteArray(1, 5) + stream);
    // The target takes the byte modulo 64 and adds one, so 63 gives pieces of 64 bytes, the
    // longest there are, while the 5 above gives 6.
    seed(QStringLiteral("pluginmessage"), QStringLiteral("two-whole"), Fuzz::Stored, QByteArray(1, 63) + stream);
    // Pieces of 3 bytes, and the stream stops after 30.
    seed(QStringLiteral("pluginmessage"), QStringLiteral("cut"), Fuzz::Stored, QByteArray(1, 2) + stream.left(30));
}

// Seeds the targets that read text from the system or the network. The samples are written by
// hand, as the program has no writer for them here.
void platformTexts()
{
    // Mount points carry octal escapes: \040 is a space, \134 a backslash and \011 a tab, so the
    // second ends in "MY STICK". The rows have one, none or two optional fields before the lone
    // dash, so what follows it has no fixed column.
    const QByteArray mounts =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "35 22 8:17 / /media/user/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw,uid=1000\n"
        "36 22 0:5 /sub /mnt/a\\134b\\011c rw - fuseblk /dev/sdc1 rw\n"
        "37 22 0:6 / /mnt/opt rw shared:2 master:3 - tmpfs tmpfs rw\n";
    seed(QStringLiteral("mountinfo"), QStringLiteral("table"), Fuzz::Stored, mounts);
    // The first row takes 54 bytes with its line end, so 70 keeps 16 of the second and stops
    // inside the mount point, at "/me".
    seed(QStringLiteral("mountinfo"), QStringLiteral("table-cut"), Fuzz::Stored, mounts.left(70));
    // A language line, then frames in three shapes: a blank before the bracket, no blank, and an
    // address alone.
    seed(QStringLiteral("crashfile"), QStringLiteral("crash"), Fuzz::Stored,
         "language de\n"
         "/opt/tarnwell/VennoxVeltrane(+0x1a2b3) [0x55d0c0a1a2b3]\n"
         "/lib/x86_64-linux-gnu/libc.so.6(__libc_start_main+0xf3)[0x7f0000029083]\n"
         "[0x7ffd00000000]\n");
    // The note holds an escaped ampersand and the link an encoded space, so both kinds of decoding
    // are met in a good reply.
    seed(QStringLiteral("updatereply"), QStringLiteral("offer"), Fuzz::Stored,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update><ReleaseNote>Faster &amp; safer</ReleaseNote>"
         "<version>5.5.0</version><url>https://updates.example.com/software/VennoxVeltrane%205.5.zup</url></update>");
    // The byte e9 is a letter in the declared encoding but not valid UTF-8 by itself. The link
    // names a host other than the service's, so the link check has to turn it down.
    seed(QStringLiteral("updatereply"), QStringLiteral("latin1"), Fuzz::Stored,
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><url>https://evil.example/x</url><version>\xe9</version></a>");
    const QByteArray offer =
        "<?xml version=\"1.0\"?><update><ReleaseNote>Notes</ReleaseNote><version>5.5.0</version>"
        "<url>https://updates.example.com/software/x.zup</url></update>";
    // The length is taken from the body, so it stays right when the offer is edited.
    seed(QStringLiteral("httpreply"), QStringLiteral("ok"), Fuzz::Stored,
         "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(offer.size()) +
             "\r\n\r\n" + offer);
    // The chunk of 5 is the four characters of the tag and a line end; the chunk of 0 ends the
    // body.
    seed(QStringLiteral("httpreply"), QStringLiteral("chunked"), Fuzz::Stored,
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n<a/>\n\r\n0\r\n\r\n");
    seed(QStringLiteral("httpreply"), QStringLiteral("redirect"), Fuzz::Stored,
         "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n");
    // The announced length is far beyond the three bytes that follow.
    seed(QStringLiteral("httpreply"), QStringLiteral("too-large"), Fuzz::Stored,
         "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\nabc");
    seed(QStringLiteral("updatereply"), QStringLiteral("broken"), Fuzz::Stored, "<update><version>5.5");
    // Joined with null bytes into one input, in this order. The values keep the line end that
    // sysfs puts after them, and the last is a row of the mount table.
    const QByteArrayList sysfs = {"0781\n", "5567\n", "4C530001230\n", "SanDisk\n", "8:16\n", "0\n",
                                  "35 22 8:17 / /media/user/MY\\040STICK rw - vfat /dev/sdb1 rw\n"};
    seed(QStringLiteral("devices"), QStringLiteral("drive"), Fuzz::Stored, sysfs.join('\0'));
    // One id is written with 0x in front and the other without, so both spellings are met.
    seed(QStringLiteral("devices"), QStringLiteral("device-ini"), Fuzz::Plain,
         "vendor=Simulated Vendor\nvid=0x0781\npid=5567\nbsdname=sdz\nreadonly=true\n");
    seed(QStringLiteral("crashfile"), QStringLiteral("no-language"), Fuzz::Stored, "frame\n");
}

} // namespace

// Writes all the seeds in one go and returns 2 when the arguments are wrong.
int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s <seed folder> <tests/data>\n", argv[0]);
        return 2;
    }
    Fuzz::init(&argc, &argv);
    // Both folders are made absolute at the start, so a later change of the working folder would
    // not move the output or lose the fixtures.
    outRoot = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString data = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    // Needed before the first writers, which use scratch paths without a begin() of their own. The
    // writers that fill the shared root or store call it themselves.
    Fuzz::begin();
    keyfile();
    payload();
    cryptofile();
    folderarchive();
    vaultindex();
    cloudindex();
    filesys();
    stickauth(data);
    ini();
    passwords(data);
    platformTexts();
    pluginmessage();
    favicons();
    return 0;
}
