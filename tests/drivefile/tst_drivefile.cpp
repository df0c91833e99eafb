#include "AppPaths.h"
#include "DriveFile.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "FixtureFolder.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

dev_t deviceOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// Makes at `path` a file system object of `kind`; false where the system
// does not let this process make it.
bool makeObject(const QString &kind, const QString &path, const QString &linkTarget)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("link"))
        return makeLink(linkTarget, path);
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        qstrcpy(address.sun_path, name.constData());
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    return false;
}
} // namespace

class TestDriveFile : public QObject, public FixtureFolder
{
    Q_OBJECT

    // The private folder of this run only, never the user's cache.
    QTemporaryDir m_cache;

private slots:
    void initTestCase()
    {
        QVERIFY(m_cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }
    void init() { renew(); }

    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void contentIdentityOfEveryByte_data();
    void contentIdentityOfEveryByte();
    void writeReplacesWhatIsAtTheName_data();
    void writeReplacesWhatIsAtTheName();
    void realFolders_data();
    void realFolders();
    void folderOnAnotherDevice();
    void makesRealFoldersOnly();
    void writerRefusesFolderThatIsNotReal();
    void computerFoldersAreTheUsers_data();
    void computerFoldersAreTheUsers();
    void foldersMadeBelowADrive_data();
    void foldersMadeBelowADrive();
    void writersStayOnTheDrive_data();
    void writersStayOnTheDrive();
    void neverLargerThanItsReaderTakes();
    void failedWriteKeepsTarget();
    void droppedWriteKeepsTarget();
    void refusedWriteTellsWhy_data();
    void refusedWriteTellsWhy();
};

void TestDriveFile::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("regular file") << "file" << true << "";
    QTest::newRow("link to a file") << "link" << false << "is a link";
    QTest::newRow("FIFO without writer") << "fifo" << false << "FIFO";
    QTest::newRow("device") << "device" << false << "device";
    QTest::newRow("socket") << "socket" << false << "socket";
    QTest::newRow("folder") << "folder" << false << "folder";
}

void TestDriveFile::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    QFETCH(QString, refusal);
    const QString other = write(QStringLiteral("computer file"), "the computer's");
    const QString path = this->path(QStringLiteral("stickauth.zor"));
    if (kind == QLatin1String("file"))
        write(QStringLiteral("stickauth.zor"), "the drive's");
    else if (!makeObject(kind, path, other))
        QSKIP("this system does not let the test make that kind of file");

    QFile file;
    QString error;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(DriveFile::openRead(file, path, &error), readable);
    // A guard against a hang only: a FIFO without a writer would block for ever.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    if (readable) {
        QCOMPARE(file.readAll(), QByteArray("the drive's"));
    } else {
        QVERIFY(!file.isOpen());
        QVERIFY2(error.contains(path) && error.contains(refusal), qPrintable(error));
    }
    QVERIFY(DriveFile::isRegularFile(path) == readable);
    // The same judgement where many files of one folder are looked at by name.
    const DriveFile::Folder folder(QFileInfo(path).absolutePath());
    QCOMPARE(folder.contentIdentity(QStringLiteral("stickauth.zor")).isEmpty(), !readable);
    QCOMPARE(folder.contentIdentity(QStringLiteral("stickauth.zor")), DriveFile::contentIdentity(path));
    QVERIFY(folder.isPresent(QStringLiteral("stickauth.zor")));
    QVERIFY(!folder.isPresent(QStringLiteral("not there")));
}

// What tells a file from another is its size and the digest of every byte,
// whatever the size is against the pieces it is read in, and by a path or
// by its name in its folder alike.
void TestDriveFile::contentIdentityOfEveryByte_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {0, 1, 65535, 65536, 65537, 3 * 65536, 300001})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestDriveFile::contentIdentityOfEveryByte()
{
    QFETCH(int, size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    const QString path = write(QStringLiteral("file.zor"), bytes);
    const QByteArray expected =
        QByteArray::number(size) + ':' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    QCOMPARE(DriveFile::contentIdentity(path), expected);
    const DriveFile::Folder folder(QFileInfo(path).absolutePath());
    // The look leaves the file's time of access as it was: reading a drive's
    // files to prove a move writes nothing to the drive.
    const timespec old[2] = {{time(nullptr) - 3 * 86400, 0}, {0, UTIME_OMIT}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    QCOMPARE(folder.contentIdentity(QStringLiteral("file.zor")), expected);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(qint64(st.st_atim.tv_sec), qint64(old[0].tv_sec));
    // A name of more than one part is looked at by its path, as before.
    QDir().mkdir(this->path(QStringLiteral("inner")));
    QVERIFY(QFile::copy(path, this->path(QStringLiteral("inner/file.zor"))));
    QCOMPARE(folder.contentIdentity(QStringLiteral("inner/file.zor")), expected);
    QCOMPARE(DriveFile::Folder(this->path(QStringLiteral("gone"))).contentIdentity(QStringLiteral("file.zor")),
             QByteArray());
}

void TestDriveFile::writeReplacesWhatIsAtTheName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("nothing") << "";
    QTest::newRow("regular file") << "file";
    QTest::newRow("link to a computer file") << "link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("FIFO") << "fifo";
}

void TestDriveFile::writeReplacesWhatIsAtTheName()
{
    QFETCH(QString, kind);
    const QString other = write(QStringLiteral("bashrc"), "the computer's");
    const QString target = path(QStringLiteral("tempconfig.zor"));
    if (kind == QLatin1String("file"))
        write(QStringLiteral("tempconfig.zor"), "old");
    else if (kind == QLatin1String("link"))
        QVERIFY(makeLink(other, target));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(makeLink(path(QStringLiteral("made by the link")), target));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeObject(kind, target, {}));

    DriveSaveFile file(target);
    file.setFileMode(0600);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write("new settings"), qint64(12));
    QVERIFY2(FileUtils::commitSaveFile(file), qPrintable(file.errorString()));

    QVERIFY(!isLink(target));
    QVERIFY(DriveFile::isRegularFile(target));
    QCOMPARE(read(target), QByteArray("new settings"));
    QCOMPARE(read(other), QByteArray("the computer's"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(entries().size(), 2); // no temporary file left, nothing made where a link pointed
}

void TestDriveFile::realFolders_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("real");
    // Layouts: "Vault/System Files" real; "LinkedVault" -> elsewhere/Vault;
    // "Vault/LinkedSystem" -> elsewhere.
    QTest::newRow("the root itself") << ""
                                     << "" << true;
    QTest::newRow("real folders") << ""
                                  << "Vault/System Files" << true;
    QTest::newRow("linked last part") << ""
                                      << "Vault/LinkedSystem" << false;
    QTest::newRow("linked middle part") << ""
                                        << "LinkedVault/System Files" << false;
    QTest::newRow("missing") << ""
                             << "Vault/None" << false;
    QTest::newRow("a file") << ""
                            << "Vault/file" << false;
    QTest::newRow("climbs out") << ""
                                << "Vault/../../elsewhere" << false;
}

void TestDriveFile::realFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, real);
    const QString root = path(QStringLiteral("drive"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Vault/System Files")));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/Vault/System Files")));
    QVERIFY(makeLink(elsewhere + QStringLiteral("/Vault"), root + QStringLiteral("/LinkedVault")));
    QVERIFY(makeLink(elsewhere, root + QStringLiteral("/Vault/LinkedSystem")));
    write(QStringLiteral("drive/Vault/file"), "x");

    const QString full = folder.isEmpty() ? root : root + QLatin1Char('/') + folder;
    QCOMPARE(DriveFile::isRealFolder(root, full), real);
    const int fd = DriveFile::openFolder(root, full);
    QCOMPARE(fd >= 0, real);
    if (fd >= 0)
        ::close(fd);
}

void TestDriveFile::folderOnAnotherDevice()
{
    // A real folder that is the mount point of another file system.
    const QString other = QStringLiteral("/proc/sys");
    if (deviceOf(QStringLiteral("/")) == deviceOf(other) || deviceOf(other) == dev_t(-1))
        QSKIP("no folder of another file system below the root here");
    QVERIFY(!DriveFile::isRealFolder(QStringLiteral("/"), other));
    QVERIFY(DriveFile::isRealFolder(QStringLiteral("/proc"), other));
    QVERIFY(!DriveFile::makeRealFolder(QStringLiteral("/"), other + QStringLiteral("/new")));
}

void TestDriveFile::makesRealFoldersOnly()
{
    const QString root = path(QStringLiteral("drive"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(root));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(DriveFile::makeRealFolder(root, root + QStringLiteral("/Vault/System Files"), 0700));
    QVERIFY(DriveFile::isRealFolder(root, root + QStringLiteral("/Vault/System Files")));
    QVERIFY(DriveFile::makeRealFolder(root, root + QStringLiteral("/Vault/System Files")));

    QVERIFY(makeLink(elsewhere, root + QStringLiteral("/Linked")));
    QVERIFY(!DriveFile::makeRealFolder(root, root + QStringLiteral("/Linked/System Files")));
    write(QStringLiteral("drive/file"), "x");
    QVERIFY(!DriveFile::makeRealFolder(root, root + QStringLiteral("/file/System Files")));
    QVERIFY(QDir(elsewhere).isEmpty());
}

void TestDriveFile::writerRefusesFolderThatIsNotReal()
{
    const QString root = path(QStringLiteral("drive"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(root));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(makeLink(elsewhere, root + QStringLiteral("/System Files")));

    DriveSaveFile file(root + QStringLiteral("/System Files/stickauth.zor"));
    file.setRoot(root);
    QVERIFY(!file.open(QIODevice::WriteOnly));
    QVERIFY(!file.errorString().isEmpty());
    QVERIFY(QDir(elsewhere).isEmpty());

    // Without a root, a link as the target's own folder on a drive is still refused.
    DriveFile::addDriveMount(root);
    DriveSaveFile direct(root + QStringLiteral("/System Files/stickauth.zor"));
    QVERIFY(!direct.open(QIODevice::WriteOnly));
    QVERIFY2(direct.errorString().contains(QStringLiteral("is not a real folder of the drive")),
             qPrintable(direct.errorString()));
    QVERIFY(QDir(elsewhere).isEmpty());
    DriveFile::removeDriveMount(root);

    DriveSaveFile reading(path(QStringLiteral("x")));
    QVERIFY(!reading.open(QIODevice::ReadWrite));
}

// The computer's folders are the user's: a link the user made there, as the
// target's folder or above it, leads where the user meant; on a drive and in
// the private folder no link is followed. A folder beside a drive's folder
// whose name only starts like it is the computer's.
void TestDriveFile::computerFoldersAreTheUsers_data()
{
    QTest::addColumn<QString>("folder"); // below the fixture; "private:" below the private folder
    QTest::addColumn<QString>("lands");  // where the file must land, below the fixture; empty: refused
    // Layout: "disk/Downloads" real; "home/Downloads" -> disk/Downloads;
    // "home/linked" -> disk; drive "SIMDRIVE" with "SIMDRIVE/Linked" ->
    // disk; "SIMDRIVE2/Downloads" -> disk/Downloads; "home/stick" ->
    // SIMDRIVE/Vault; "home/stickLinked" -> SIMDRIVE/Linked.
    QTest::newRow("the folder is a link") << "home/Downloads"
                                          << "disk/Downloads";
    QTest::newRow("a link above the folder") << "home/linked/Downloads"
                                             << "disk/Downloads";
    QTest::newRow("a drive's name and more") << "SIMDRIVE2/Downloads"
                                             << "disk/Downloads";
    QTest::newRow("a plain folder") << "disk/Downloads"
                                    << "disk/Downloads";
    QTest::newRow("user's link to a drive's real folder") << "home/stick"
                                                          << "SIMDRIVE/Vault";
    QTest::newRow("user's link to a drive's link") << "home/stickLinked"
                                                   << "";
    QTest::newRow("a link on the drive") << "SIMDRIVE/Linked"
                                         << "";
    QTest::newRow("a link in the private folder") << "private:Linked"
                                                  << "";
    // A real folder reached through a link higher up: written through that link.
    QTest::newRow("a link above the folder on the drive") << "SIMDRIVE/Linked/Downloads"
                                                          << "";
    QTest::newRow("a link above the folder in the private folder") << "private:Linked/Downloads"
                                                                   << "";
}

void TestDriveFile::computerFoldersAreTheUsers()
{
    QFETCH(QString, folder);
    QFETCH(QString, lands);
    const QString drive = path(QStringLiteral("SIMDRIVE"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("disk/Downloads"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(QDir().mkpath(drive + QStringLiteral("/Vault")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("SIMDRIVE2"))));
    QVERIFY(makeLink(path(QStringLiteral("disk/Downloads")), path(QStringLiteral("home/Downloads"))));
    QVERIFY(makeLink(path(QStringLiteral("disk")), path(QStringLiteral("home/linked"))));
    QVERIFY(makeLink(path(QStringLiteral("disk")), drive + QStringLiteral("/Linked")));
    QVERIFY(makeLink(path(QStringLiteral("disk/Downloads")), path(QStringLiteral("SIMDRIVE2/Downloads"))));
    QVERIFY(makeLink(drive + QStringLiteral("/Vault"), path(QStringLiteral("home/stick"))));
    QVERIFY(makeLink(drive + QStringLiteral("/Linked"), path(QStringLiteral("home/stickLinked"))));
    QString privateLink;
    QString privateTarget;
    if (folder.startsWith(QLatin1String("private:"))) {
        privateLink = AppPaths::privateFolder() + QStringLiteral("/Linked");
        privateTarget = AppPaths::privateFolder() + QLatin1Char('/') + folder.mid(8);
        QVERIFY(makeLink(path(QStringLiteral("disk")), privateLink));
    }
    DriveFile::addDriveMount(drive);
    const QString target = (privateLink.isEmpty() ? path(folder) : privateTarget) + QStringLiteral("/notes.txt");
    bool opened = false;
    {
        DriveSaveFile file(target);
        opened = file.open(QIODevice::WriteOnly);
        if (opened) {
            QCOMPARE(file.write("the notes"), qint64(9));
            QVERIFY2(FileUtils::commitSaveFile(file), qPrintable(file.errorString()));
        }
    }
    DriveFile::removeDriveMount(drive);
    if (!privateLink.isEmpty())
        QFile::remove(privateLink);
    QCOMPARE(opened, !lands.isEmpty());
    if (!lands.isEmpty()) {
        QCOMPARE(read(path(lands + QStringLiteral("/notes.txt"))), QByteArray("the notes"));
        QCOMPARE(QDir(path(lands)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    } else {
        QVERIFY(QDir(path(QStringLiteral("disk"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    QVERIFY(QDir(path(QStringLiteral("disk/Downloads"))).entryList(QDir::Files | QDir::Hidden).size() <=
            (lands == QLatin1String("disk/Downloads") ? 1 : 0));
}

// Folders made for a write (an extraction's, a copy's) below a drive's mount
// point are real folders of the drive, made one part at a time; none is made
// through a link the drive holds, wherever in the path it lies. The user's
// own links on the computer lead where they lead, onto a drive too.
void TestDriveFile::foldersMadeBelowADrive_data()
{
    QTest::addColumn<QString>("folder"); // below the fixture
    QTest::addColumn<QString>("made");   // the real folder made, below the fixture; empty: refused
    // Layout: "disk" real; drive "SIMDRIVE" with "Vault" real and "Vault/Old"
    // -> disk; "home/stick" -> SIMDRIVE/Vault; "home/Downloads" -> disk.
    QTest::newRow("below a drive's link") << "SIMDRIVE/Vault/Old/sub/deeper"
                                          << "";
    QTest::newRow("a drive's link itself") << "SIMDRIVE/Vault/Old"
                                           << "";
    QTest::newRow("a real folder of the drive") << "SIMDRIVE/Vault/New/sub"
                                                << "SIMDRIVE/Vault/New/sub";
    QTest::newRow("user's link to a drive's folder") << "home/stick/New"
                                                     << "SIMDRIVE/Vault/New";
    QTest::newRow("user's link, then the drive's link") << "home/stick/Old/sub"
                                                        << "";
    QTest::newRow("user's link on the computer") << "home/Downloads/sub"
                                                 << "disk/sub";
}

void TestDriveFile::foldersMadeBelowADrive()
{
    QFETCH(QString, folder);
    QFETCH(QString, made);
    const QString drive = path(QStringLiteral("SIMDRIVE"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("disk"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(QDir().mkpath(drive + QStringLiteral("/Vault")));
    QVERIFY(makeLink(path(QStringLiteral("disk")), drive + QStringLiteral("/Vault/Old")));
    QVERIFY(makeLink(drive + QStringLiteral("/Vault"), path(QStringLiteral("home/stick"))));
    QVERIFY(makeLink(path(QStringLiteral("disk")), path(QStringLiteral("home/Downloads"))));
    DriveFile::addDriveMount(drive);
    const bool leadsOff = DriveFile::leadsOffDrive(path(folder));
    const bool madeIt = DriveFile::makeFolder(path(folder));
    DriveFile::removeDriveMount(drive);
    QCOMPARE(leadsOff, made.isEmpty());
    QCOMPARE(madeIt, !made.isEmpty());
    if (made.isEmpty()) {
        QVERIFY(QDir(path(QStringLiteral("disk"))).isEmpty());
    } else {
        QVERIFY(QFileInfo(path(made)).isDir());
        QVERIFY(!isLink(path(made)));
    }
    QVERIFY(isLink(drive + QStringLiteral("/Vault/Old")));
}

// The program's other writers, given a path below a drive's link to a
// folder of the computer: each refuses, and the computer's file stays as it
// was. The same on the computer's own link goes ahead.
void TestDriveFile::writersStayOnTheDrive_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("computerLink"); // the link is the user's, not the drive's
    for (const char *writer : {"copy", "remove", "wipe", "rename", "moveAside", "time"}) {
        QTest::addRow("%s below a drive's link", writer) << writer << false;
        QTest::addRow("%s below the user's link", writer) << writer << true;
    }
}

void TestDriveFile::writersStayOnTheDrive()
{
    QFETCH(QString, writer);
    QFETCH(bool, computerLink);
    const QString drive = path(QStringLiteral("SIMDRIVE"));
    QVERIFY(QDir().mkpath(drive + QStringLiteral("/Vault")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("disk"))));
    const QString mine = write(QStringLiteral("disk/mine.txt"), "the user's");
    const QDateTime time = QFileInfo(mine).lastModified();
    const QString source = write(QStringLiteral("SIMDRIVE/Vault/source.txt"), "the drive's");
    const QString folder = computerLink ? path(QStringLiteral("home/Old")) : drive + QStringLiteral("/Vault/Old");
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(makeLink(path(QStringLiteral("disk")), folder));
    const QString through = folder + QStringLiteral("/mine.txt");
    DriveFile::addDriveMount(drive);
    bool done = false;
    if (writer == QLatin1String("copy"))
        done = FileUtils::copy(source, through);
    else if (writer == QLatin1String("remove"))
        done = FileUtils::remove(through);
    else if (writer == QLatin1String("wipe"))
        done = FileUtils::wipe(through);
    else if (writer == QLatin1String("rename"))
        done = FileUtils::rename(through, drive + QStringLiteral("/Vault/taken.txt"));
    else if (writer == QLatin1String("moveAside"))
        done = !FileUtils::moveAside(through, QStringLiteral(".unreadable")).isEmpty();
    else if (writer == QLatin1String("time"))
        done = FileUtils::setModificationTime(through, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))) == 0;
    DriveFile::removeDriveMount(drive);
    QCOMPARE(done, computerLink);
    if (!computerLink) {
        QCOMPARE(read(mine), QByteArray("the user's"));
        QCOMPARE(QFileInfo(mine).lastModified(), time);
        QCOMPARE(QDir(path(QStringLiteral("disk"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("mine.txt")});
        QCOMPARE(read(source), QByteArray("the drive's"));
    }
}

// A file its own reader would refuse is never written: the write past the
// limit fails with a clear error and the file before stays.
void TestDriveFile::neverLargerThanItsReaderTakes()
{
    const QString target = write(QStringLiteral("stickauth.zor"), "the old records");
    {
        DriveSaveFile file(target);
        file.setMaxSize(100 * 1024);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(100 * 1024, 'r')), qint64(100 * 1024));
        QVERIFY2(FileUtils::commitSaveFile(file), qPrintable(file.errorString()));
    }
    QCOMPARE(QFileInfo(target).size(), qint64(100 * 1024));
    write(QStringLiteral("stickauth.zor"), "the old records");
    {
        DriveSaveFile file(target);
        file.setMaxSize(100 * 1024);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(100 * 1024 - 1, 'r')), qint64(100 * 1024 - 1));
        QCOMPARE(file.write("ab"), qint64(-1));
        QVERIFY(!FileUtils::commitSaveFile(file));
        QVERIFY2(file.errorString().contains(target) && file.errorString().contains(QStringLiteral("102400")),
                 qPrintable(file.errorString()));
    }
    QCOMPARE(read(target), QByteArray("the old records"));
    QCOMPARE(entries(), QStringList{QStringLiteral("stickauth.zor")});
}

void TestDriveFile::failedWriteKeepsTarget()
{
    const QString target = write(QStringLiteral("index.zor"), "the old index");
    const QByteArray piece(100 * 1024, 'n');
    {
        FileSizeLimit limit(150 * 1024);
        DriveSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Buffered writes may all seem to go through; the commit must see the failure.
        for (int i = 0; i < 3; ++i)
            file.write(piece);
        QVERIFY(!FileUtils::commitSaveFile(file));
        QVERIFY(!file.errorString().isEmpty());
    }
    QCOMPARE(read(target), QByteArray("the old index"));
    QCOMPARE(entries(), QStringList{QStringLiteral("index.zor")});

    // The same where the last few bytes are what fails, still in the buffer at commit.
    {
        FileSizeLimit limit(100);
        DriveSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(200, 'n')), qint64(200));
        QVERIFY(!file.commit());
    }
    QCOMPARE(read(target), QByteArray("the old index"));
    QCOMPARE(entries(), QStringList{QStringLiteral("index.zor")});
}

void TestDriveFile::droppedWriteKeepsTarget()
{
    const QString target = write(QStringLiteral("pwd.dat"), "old");
    {
        DriveSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half");
    }
    {
        DriveSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cancelled");
        file.cancelWriting();
        QVERIFY(!file.commit());
    }
    QCOMPARE(read(target), QByteArray("old"));
    QCOMPARE(entries(), QStringList{QStringLiteral("pwd.dat")});
}

void TestDriveFile::refusedWriteTellsWhy_data()
{
    QTest::addColumn<QString>("how"); // "write-protected drive", or the step the drive refuses
    QTest::addColumn<int>("error");
    QTest::newRow("write-protected drive") << "protected" << int(EROFS);
    QTest::newRow("full at the new file") << "create" << int(ENOSPC);
    QTest::newRow("full while writing") << "write" << int(ENOSPC);
    QTest::newRow("over quota while writing") << "write" << int(EDQUOT);
}

// A drive that refuses a file says why, to the writer and to whoever asked
// for the first error of the work; the file there stays as it was.
void TestDriveFile::refusedWriteTellsWhy()
{
    QFETCH(QString, how);
    QFETCH(int, error);
    const QString target = write(QStringLiteral("index.zor"), "the old index");
    DriveFile::addDriveMount(path());
    const auto cleanUp = qScopeGuard([this] {
        DriveFile::setWriteSeam(nullptr);
        DriveFile::setDriveReadOnly(path(), false);
        DriveFile::removeDriveMount(path());
    });
    int opened = 0;
    if (how == QLatin1String("protected"))
        DriveFile::setDriveReadOnly(path(), true);
    else
        DriveFile::setWriteSeam([&](const QString &name) {
            if (name != target)
                return 0;
            return ++opened == 1 && how == QLatin1String("create") ? error
                   : opened > 1 && how == QLatin1String("write")   ? error
                                                                   : 0;
        });
    {
        const DriveFile::WriteErrorScope outer;
        const DriveFile::WriteErrorScope work;
        DriveSaveFile file(target);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray(200 * 1024, 'n'));
            QVERIFY(!file.commit());
        }
        QCOMPARE(file.systemError(), error);
        QVERIFY2(file.errorString().contains(qt_error_string(error)), qPrintable(file.errorString()));
        QCOMPARE(work.error(), error);
        // The innermost scope records.
        QCOMPARE(outer.error(), 0);
    }
    QCOMPARE(read(target), QByteArray("the old index"));
    QCOMPARE(entries(), QStringList{QStringLiteral("index.zor")});

    // Taking writes again, the same drive takes the file.
    DriveFile::setWriteSeam(nullptr);
    DriveFile::setDriveReadOnly(path(), false);
    DriveSaveFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the new index");
    QVERIFY(file.commit());
    QCOMPARE(file.systemError(), 0);
    QCOMPARE(read(target), QByteArray("the new index"));
}

QTEST_GUILESS_MAIN(TestDriveFile)
#include "tst_drivefile.moc"
