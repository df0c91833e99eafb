/*
 * Exercises the file helpers against real files in temporary folders: removal with and without
 * overwriting, wiping under a changed name, replacing a target whole, batched syncing, clean-up of
 * leftovers and mount table lookups. Most tests are pairs, where a slot ending in _data fills a
 * table and its partner builds the named fixture, makes the call and compares both the return
 * value and what then stands on disk. Overwriting is observed through a second descriptor or a
 * second name, since the removed path can no longer be read. Several helpers hold process-wide
 * state (step hooks, the mount table path, the noted batch files, the temporary folder), so a test
 * that changes it has to put it back, by a scope guard, by cleanup() or by hand.
 */
#include "AppPaths.h"
#include "BatchSaveFile.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "MountTable.h"
#include "SyncBatch.h"
#include "SystemLeftovers.h"

#include <QtTest>

#include <QDirIterator>
#include <QSaveFile>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Old contents are all 0xff: the wipe writes bytes 0..254 only, so any 0xff
// left shows a byte that was not overwritten.
const char kOld = char(0xff);

// Parent folders are made on the way, so a fixture can name target/.sub/.deeper/file in one call.
// An existing file is truncated in place and keeps its inode, which the "content written" case of
// wipeAwayOnlyTheJudgedFile() depends on. False means that the open failed or that write() took
// fewer bytes than given.
bool makeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// The marker keeps a missing file apart from an empty one, so a comparison with an expected empty
// or short content cannot pass because the file is gone.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// lstat() looks at the name itself, so a dangling link counts as existing. QFile::exists() would
// follow the link and report it as gone.
bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Permission bits with setuid, setgid and sticky, of the entry itself and not of a link's target.
// The -1 for a failed lstat() equals no mode, so a comparison with 0700 or 0644 fails on a missing
// path.
int modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A second directory entry for the same inode. QFile::link() makes symbolic links on Unix, so the
// system call is used directly.
bool hardLink(const QString &from, const QString &to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Overwritten whole: same length as before, no old byte left.
bool isWiped(const QString &path, int length)
{
    // The size is compared too, because a file that was truncated or removed would also hold no
    // old byte. A missing file reads as the 12 byte marker and so fails for the lengths used here.
    const QByteArray data = readFile(path);
    return data.size() == length && !data.contains(kOld);
}

// Overwritten whole, seen through a descriptor opened before the removal:
// same length as before, no old byte left.
bool isWiped(int fd, int length)
{
    // One byte more than expected is asked for, so growth shows as well: for a length of 10000 the
    // buffer holds 10001, and a longer file makes pread() return 10001. A failed read returns -1
    // and also differs. Reading at offset 0 leaves the descriptor's own position alone.
    QByteArray data(length + 1, '\0');
    const ssize_t n = ::pread(fd, data.data(), size_t(data.size()), 0);
    return n == length && !data.left(length).contains(kOld);
}

// The caller owns the descriptor and must close it; -1 means failure. A link is followed, so for a
// link the descriptor is on its target.
int openRead(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

// Hidden and System are needed to see dot files, FIFOs and dangling links, so that a stray
// temporary cannot escape a comparison. Sorting by name lets the result be compared with a literal
// list.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Qt Test runs the private slots in order of declaration. A test with a _data partner runs once
// for each row, and cleanup() follows each of those runs, also a failed one.
class TstFileUtils : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that locations taken from QStandardPaths are the test
    // ones and not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Brings the shared state back between rows: a mount table path set by a test points into a
    // temporary folder that no longer exists, and files noted for a batch would show up in the
    // next test's pending().
    void cleanup()
    {
        MountTable::setPath(QString());
        // Must come before syncAll(): the call set by syncBatch() captures that test's locals by
        // reference, and they are gone by now. The syncAll() after it is there to drop whatever
        // notes are left.
        SyncBatch::setSyncCall({});
        SyncBatch::syncAll();
    }

    // A row names a fixture that remove() builds, says whether the removal overwrites, and gives
    // the expected result. The last column holds path suffixes, because the temporary folder is
    // not known yet when the table is made.
    void remove_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("result");
        // What a secure removal only unlinked, below the target.
        QTest::addColumn<QStringList>("onlyUnlinked");
        const QStringList none;
        // One empty suffix, not an empty list: remove() puts the target's path in front of each
        // entry, so this one becomes the target itself, while "none" expects no report at all.
        const QStringList itself{QString()};
        QTest::newRow("missing") << "missing" << false << false << none;
        QTest::newRow("plain file") << "file" << false << true << none;
        QTest::newRow("file, secure") << "file" << true << true << none;
        // Overwriting would reach the bytes through the other name as well, so the expected
        // outcome is a successful removal that reports the target as only unlinked.
        QTest::newRow("file with a second name, secure") << "second name" << true << true << itself;
        QTest::newRow("empty file, secure") << "empty" << true << true << none;
        QTest::newRow("tree with hidden files") << "tree" << false << true << none;
        QTest::newRow("tree holding a link to a file") << "tree+link" << true << true << QStringList{"/sub/link"};
        QTest::newRow("tree holding a link to a folder outside") << "tree+dirlink" << false << true << none;
        QTest::newRow("tree holding a dangling link") << "tree+dangling" << false << true << none;
        // The two suffixes stand in sorted order, "/a/b/c/link" before "/a/link" as 'b' sorts
        // before 'l'. remove() sorts the reported list but not this one, so a new row must keep to
        // that order.
        QTest::newRow("tree holding a nested link, secure")
            << "tree+nested" << true << true << QStringList{"/a/b/c/link", "/a/link"};
        QTest::newRow("link, secure") << "link" << true << true << itself;
        QTest::newRow("link to a folder") << "dirlink" << false << true << none;
    }

    // Builds the fixture under "target", removes it, then checks the report, the name and, by
    // fixture, the bytes that must be gone or must have been spared. Whatever a link or second
    // name leads to lies outside the target as "outside" or "keep".
    void remove()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, secure);
        QFETCH(bool, result);
        QFETCH(QStringList, onlyUnlinked);
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("target"));
        const QString outside = tmp.filePath(QStringLiteral("outside"));
        const QString keep = tmp.filePath(QStringLiteral("keep"));
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

        // What the removal did to the bytes is read through a descriptor
        // opened before it: a second name would be spared its overwrite.
        int held = -1;
        // A failed QVERIFY or QCOMPARE returns from the function at once, so the descriptor is
        // closed by a guard and not at the end. The reference is needed because the descriptor is
        // opened after this point.
        const auto closeHeld = qScopeGuard([&held] {
            if (held >= 0)
                ::close(held);
        });
        if (fixture == "file") {
            QVERIFY(makeFile(target, QByteArray(10000, kOld)));
            held = openRead(target);
        } else if (fixture == "second name") {
            // No descriptor is opened here; the surviving name "keep" is what the bytes are read
            // through afterwards.
            QVERIFY(makeFile(target, QByteArray(10000, kOld)));
            QVERIFY(hardLink(target, keep));
        } else if (fixture == "empty") {
            QVERIFY(makeFile(target, QByteArray()));
            // There are no bytes to look at in an empty file, so an old time is set instead. A
            // write to the file would move the time to the present, which the check through the
            // held descriptor would show.
            QCOMPARE(FileUtils::setModificationTime(target, old), 0);
            held = openRead(target);
        } else if (fixture == "tree") {
            // Hidden entries at two depths: a removal that lists folders without hidden entries
            // would find them not empty and fail to remove them.
            QVERIFY(makeFile(target + "/.hidden", "h"));
            QVERIFY(makeFile(target + "/.sub/.deeper/file", "f"));
            QVERIFY(makeFile(target + "/sub/plain", "p"));
        } else if (fixture == "tree+link") {
            QVERIFY(makeFile(outside, QByteArray(5, kOld)));
            QVERIFY(makeFile(target + "/sub/plain", "p"));
            // QFile::link() takes the target first and the name of the new link second.
            QVERIFY(QFile::link(outside, target + "/sub/link"));
        } else if (fixture == "tree+dirlink") {
            QVERIFY(makeFile(outside + "/inside", "i"));
            QVERIFY(makeFile(target + "/plain", "p"));
            QVERIFY(QFile::link(outside, target + "/link"));
        } else if (fixture == "tree+dangling") {
            QVERIFY(makeFile(target + "/plain", "p"));
            QVERIFY(QFile::link(tmp.filePath("nowhere"), target + "/link"));
        } else if (fixture == "tree+nested") {
            QVERIFY(makeFile(outside, QByteArray(5, kOld)));
            QVERIFY(makeFile(target + "/a/b/c/plain", "p"));
            QVERIFY(QFile::link(outside, target + "/a/b/c/link"));
            QVERIFY(QFile::link(outside, target + "/a/link"));
        } else if (fixture == "link") {
            QVERIFY(makeFile(outside, QByteArray(5, kOld)));
            QVERIFY(QFile::link(outside, target));
        } else if (fixture == "dirlink") {
            QVERIFY(makeFile(outside + "/inside", "i"));
            QVERIFY(QFile::link(outside, target));
        }
        const QStringList before = listing(tmp.path());

        QStringList unlinked;
        QCOMPARE(FileUtils::remove(target, secure, &unlinked), result);
        // The order in which a tree is walked is not part of what is tested, so the reported paths
        // are sorted before the comparison.
        unlinked.sort();
        // Turns the suffixes into full paths: "/sub/link" becomes target/sub/link and the empty
        // one becomes the target.
        for (QString &below : onlyUnlinked)
            below.prepend(target);
        // Also checked for removals that do not overwrite: those rows expect an empty list, even
        // where a link was unlinked, as nothing there was meant to be overwritten.
        QCOMPARE(unlinked, onlyUnlinked);

        if (fixture == "missing") {
            QCOMPARE(listing(tmp.path()), before);
        } else {
            QVERIFY(!exists(target));
        }
        if (fixture == "file") {
            QVERIFY(held >= 0);
            // The inode lives on while the descriptor is open, so its bytes can be read after the
            // name is gone. A plain removal has to leave the old 0xff bytes as they were, which
            // makes isWiped() false.
            QVERIFY(secure ? isWiped(held, 10000) : !isWiped(held, 10000));
        }
        // The bytes of another name are never overwritten.
        if (fixture == "second name")
            QCOMPARE(readFile(keep), QByteArray(10000, kOld));
        // Both the size and the old time must survive. Unlinking changes the inode's status time
        // but not its modification time, so the time from 2001 still stands if nothing was
        // written.
        if (fixture == "empty") {
            struct stat st;
            QCOMPARE(::fstat(held, &st), 0);
            QCOMPARE(qint64(st.st_size), qint64(0));
            QCOMPARE(qint64(st.st_mtim.tv_sec), old.toSecsSinceEpoch());
        }
        if (fixture == "link" || fixture == "tree+link" || fixture == "tree+nested")
            QCOMPARE(readFile(outside), QByteArray(5, kOld));
        // A folder behind a link must keep its contents, whether the link is the target itself or
        // lies within the tree being removed.
        if (fixture == "dirlink" || fixture == "tree+dirlink")
            QCOMPARE(readFile(outside + "/inside"), QByteArray("i"));
    }

    // Both entry points for a tree have to give the same result, so the test body runs once
    // through each.
    void secureTreeRemovalOverwritesEveryFile_data()
    {
        QTest::addColumn<bool>("viaRemoveDir");
        QTest::newRow("remove") << false;
        QTest::newRow("removeDir") << true;
    }

    void secureTreeRemovalOverwritesEveryFile()
    {
        QFETCH(bool, viaRemoveDir);
        QTemporaryDir tmp;
        const QString root = tmp.filePath(QStringLiteral("tree"));
        // The lengths must differ from each other, since the descriptors are stored by length. Two
        // files of equal length would share one entry, and the first descriptor would be neither
        // checked nor closed.
        const QMap<QString, int> files{{"a", 5000}, {".hidden", 10}, {"sub/b", 200000}, {"sub/deep/c", 1}};
        QMap<int, int> held;
        const auto closeHeld = qScopeGuard([&held] {
            for (int fd : qAsConst(held))
                ::close(fd);
        });
        for (auto it = files.begin(); it != files.end(); ++it) {
            QVERIFY(makeFile(root + "/" + it.key(), QByteArray(it.value(), kOld)));
            // Opened before the removal, as this is the one way left to the bytes once the tree is
            // gone.
            held.insert(it.value(), openRead(root + "/" + it.key()));
        }
        // A file with a second name outside the tree keeps its bytes there.
        QVERIFY(makeFile(root + "/sub/linked", QByteArray(300, kOld)));
        // Made after the loop and not part of "files", so the check for overwritten bytes skips
        // it. It has the opposite expectation: its 300 bytes must still be readable through the
        // outside name.
        QVERIFY(hardLink(root + "/sub/linked", tmp.filePath("outside")));

        QVERIFY(viaRemoveDir ? FileUtils::removeDir(root, true) : FileUtils::remove(root, true));
        QVERIFY(!exists(root));
        // Walks the map's values, which are the lengths, and uses each to find its descriptor. The
        // length is also the failure message, which tells the files apart.
        for (int length : files)
            QVERIFY2(isWiped(held.value(length), length), qPrintable(QString::number(length)));
        QCOMPARE(readFile(tmp.filePath("outside")), QByteArray(300, kOld));
    }

    // Only a regular file under its own name is expected to be wiped. Each other kind must be
    // refused with false and be left as it was.
    void wipe_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("result");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link") << "link" << false;
        QTest::newRow("fifo") << "fifo" << false;
    }

    // Here the file keeps its name and length and only its bytes change, unlike in wipeAway(). The
    // FIFO has no reader, so a plain blocking open for writing would hang the test instead of
    // failing it.
    void wipe()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, result);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("p"));
        const QString outside = tmp.filePath(QStringLiteral("outside"));
        if (fixture == "file")
            QVERIFY(makeFile(path, QByteArray(70000, kOld)));
        else if (fixture == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (fixture == "link")
            QVERIFY(makeFile(outside, QByteArray(7, kOld)) && QFile::link(outside, path));
        else if (fixture == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QStringList before = listing(tmp.path());

        QCOMPARE(FileUtils::wipe(path), result);

        // Compared for refused fixtures too: a call that returns false may neither create the
        // missing file nor remove the folder, link or FIFO it was given, and no temporary may
        // remain.
        QCOMPARE(listing(tmp.path()), before);
        if (fixture == "file")
            QVERIFY(isWiped(path, 70000));
        if (fixture == "link")
            QCOMPARE(readFile(outside), QByteArray(7, kOld));
    }

    // Plain text the program wipes leaves its name before its first byte is
    // overwritten: at every piece of the wipe the file is found only under a
    // wiping name, which the start's clean-up wipes and removes after a kill.
    // A file with a second name is unlinked, its bytes left to that name; a
    // link or a FIFO is removed itself; each such is told as only unlinked.
    void wipeAway_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("onlyUnlinked");
        QTest::newRow("file") << "file" << false;
        QTest::newRow("tree") << "tree" << false;
        QTest::newRow("second name") << "second name" << true;
        QTest::newRow("three names") << "three names" << true;
        QTest::newRow("link") << "link" << true;
        QTest::newRow("fifo") << "fifo" << true;
    }
    // The step hook takes a list of the names in the folder at each piece of the overwrite, and
    // the checks after the call go through those lists. Whether the bytes were overwritten is read
    // through a descriptor opened beforehand.
    void wipeAway()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, onlyUnlinked);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("copy");
        const QString path = folder + "/doc.txt";
        const QString outside = tmp.filePath("outside.txt");
        const QString third = tmp.filePath("third.txt");
        const int size = 200000;
        if (fixture == "fifo") {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (fixture == "link") {
            QVERIFY(makeFile(outside, QByteArray(7, kOld)));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(outside, path));
        } else {
            QVERIFY(makeFile(path, QByteArray(size, kOld)));
        }
        // The extra names lie outside "copy", so they do not appear in the names collected by the
        // hook and stay readable after the call.
        if (fixture == "second name" || fixture == "three names")
            QVERIFY(hardLink(path, outside));
        if (fixture == "three names")
            QVERIFY(hardLink(path, third));
        if (fixture == "tree")
            QVERIFY(makeFile(folder + "/inner/deeper/more.txt", QByteArray(size, kOld)));
        // A FIFO is left out because opening it for reading blocks until a writer comes. For the
        // link fixture the descriptor is on the file outside, since the open follows the link.
        const int held = fixture == "fifo" ? -1 : openRead(path);
        const auto closeHeld = qScopeGuard([held] {
            if (held >= 0)
                ::close(held);
        });
        QStringList seenAt;
        FileUtils::setWipePieceStep([&] {
            QStringList names;
            // Hidden is needed because a wiping name starts with a dot. Links to folders are not
            // followed, so the walk stays within the copy.
            QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                names << it.fileName();
            }
            seenAt << names.join(',');
        });
        // Declared after "seenAt" and so run before that list is destroyed. The hook holds
        // references to locals and is shared by the process, so it must not outlive this row, not
        // even when a check returns early.
        const auto noStep = qScopeGuard([] { FileUtils::setWipePieceStep({}); });

        QStringList unlinked;
        QVERIFY(FileUtils::wipeAway(fixture == "tree" ? folder : path, &unlinked));

        QVERIFY(!exists(path));
        // The report has to use the name the caller knows, not a wiping name the file may have had
        // for a while.
        QCOMPARE(unlinked, onlyUnlinked ? QStringList{path} : QStringList());
        // At every piece, the one file being overwritten is under its wiping name.
        for (const QString &names : qAsConst(seenAt)) {
            const QStringList all = names.split(',', Qt::SkipEmptyParts);
            // Counts the names of the wiping form. Zero would mean that plain text is overwritten
            // under its own name, and two that a finished file was not removed before the next one
            // was begun.
            QVERIFY2(std::count_if(all.cbegin(), all.cend(), FileUtils::isWipeLeftover) == 1, qPrintable(names));
            // A tree holds two files, so the one not yet reached may still be seen under its own
            // name. For a single file the wiping name must be the one name present.
            QVERIFY2(fixture == "tree" || all.size() == 1, qPrintable(names));
        }
        // The hook must have run at least once here, otherwise the loop above would have had
        // nothing to check. For the other fixtures a single call of it would already mean that
        // shared or foreign bytes were being overwritten.
        if (fixture == "file" || fixture == "tree") {
            QVERIFY(!seenAt.isEmpty());
            QVERIFY(isWiped(held, size));
        } else {
            QVERIFY(seenAt.isEmpty());
        }
        if (fixture == "tree")
            QVERIFY(!exists(folder));
        if (fixture == "second name" || fixture == "three names")
            QCOMPARE(readFile(outside), QByteArray(size, kOld));
        if (fixture == "three names")
            QCOMPARE(readFile(third), QByteArray(size, kOld));
        if (fixture == "link")
            QCOMPARE(readFile(outside), QByteArray(7, kOld));
    }

    // A wipe given what was judged acts only on that very file: anything put
    // at its name between the judgement and the wipe is the user's and stays
    // there whole, as does content written into a file judged by being empty.
    void wipeAwayOnlyTheJudgedFile_data()
    {
        QTest::addColumn<QString>("put");
        for (const char *put : {"file renamed over", "content written", "folder", "link", "fifo"})
            QTest::newRow(put) << QString::fromLatin1(put);
    }
    // The file is judged first and swapped by a hook while wipeAway() is running, which makes a
    // race repeatable. The call must then refuse, report nothing, and leave the new entry under
    // the name.
    void wipeAwayOnlyTheJudgedFile()
    {
        QFETCH(QString, put);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("4913");
        const QString outside = tmp.filePath("outside.txt");
        QVERIFY(makeFile(outside, "outside"));
        // This one case keeps the same inode and changes its content, so the file starts out
        // empty. The others put a different inode at the name and start from 5000 old bytes.
        const bool empty = put == "content written";
        QVERIFY(makeFile(path, empty ? QByteArray() : QByteArray(5000, kOld)));
        FileUtils::Judged judged;
        QVERIFY(FileUtils::judge(path, &judged));
        // The identity of the file cannot show content written in place, so the judgement also has
        // to carry the condition that made it: the file is to be wiped only while it is still
        // empty.
        judged.mustBeEmpty = empty;
        const QByteArray p = QFile::encodeName(path);
        // A failed check inside this lambda returns from the lambda and not from the test. The
        // failure is still recorded, and the checks after the call go on.
        const auto replace = [&] {
            if (put == "file renamed over") {
                QVERIFY(makeFile(tmp.filePath("new"), "record"));
                // The rename replaces the entry in one step and uses up the name "new", which is
                // why the final listing has two names and not three.
                QCOMPARE(::rename(QFile::encodeName(tmp.filePath("new")).constData(), p.constData()), 0);
            } else if (put == "content written") {
                // Truncates and rewrites the same inode, so the name still leads to the file that
                // was judged.
                QVERIFY(makeFile(path, "record"));
            } else {
                // The old entry must go first, because a folder, a link or a FIFO cannot be made
                // at a name that is taken. makeFile() then makes the folder itself as the parent
                // of inside.txt.
                QCOMPARE(::unlink(p.constData()), 0);
                if (put == "folder")
                    QVERIFY(makeFile(path + "/inside.txt", "record"));
                else if (put == "link")
                    QVERIFY(QFile::link(outside, path));
                else
                    QCOMPARE(::mkfifo(p.constData(), 0600), 0);
            }
        };
        // Counts the calls for this path and lets the first one make the swap. With the count at 0
        // the replacement runs and the count becomes 1; a second call would find 1, swap nothing
        // and raise it to 2.
        int taken = 0;
        FileUtils::setWipeTakeStep([&](const QString &at) {
            if (at == path && taken++ == 0)
                replace();
        });
        // The hook refers to locals and is shared by the process, so it is cleared on each way out
        // of the test.
        const auto noStep = qScopeGuard([] { FileUtils::setWipeTakeStep({}); });

        QStringList unlinked;
        QVERIFY(!FileUtils::wipeAway(path, judged, &unlinked));

        // Exactly one: at 0 the swap would not have happened and the checks below would prove
        // nothing, and at 2 the name would have been taken a second time after the swap.
        QCOMPARE(taken, 1);
        QCOMPARE(unlinked, QStringList());
        // The entry must be back under its own name, with no wiping name beside it that a later
        // clean-up would wipe.
        QCOMPARE(listing(tmp.path()), (QStringList{"4913", "outside.txt"}));
        struct stat st;
        // lstat() keeps a link apart from the file it leads to, which the check for S_ISLNK needs.
        QCOMPARE(::lstat(p.constData(), &st), 0);
        if (put == "folder")
            QCOMPARE(readFile(path + "/inside.txt"), QByteArray("record"));
        else if (put == "link")
            QVERIFY(S_ISLNK(st.st_mode));
        else if (put == "fifo")
            QVERIFY(S_ISFIFO(st.st_mode));
        else
            QCOMPARE(readFile(path), QByteArray("record"));
        QCOMPARE(readFile(outside), QByteArray("outside"));
    }

    // Put out of reach only while the name holds the judged file: one saved
    // over it since (renamed over, or deleted and saved anew) stays under
    // its name, and nothing is left under a wiping name for a later wipe.
    void putOutOfReachOnlyTheJudgedFile_data()
    {
        QTest::addColumn<QString>("put");
        for (const char *put : {"unchanged", "file renamed over", "saved anew"})
            QTest::newRow(put) << QString::fromLatin1(put);
    }
    // On success putOutOfReach() gives the new path, and on a mismatch an empty string. The three
    // cases differ in what stands at the name between judge() and that call.
    void putOutOfReachOnlyTheJudgedFile()
    {
        QFETCH(QString, put);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("saved.txt");
        QVERIFY(makeFile(path, "taken in"));
        FileUtils::Judged judged;
        QVERIFY(FileUtils::judge(path, &judged));
        if (put == "file renamed over") {
            // The new file exists beside the judged one before it is renamed over it, so the two
            // are sure to be different inodes.
            QVERIFY(makeFile(tmp.filePath("new"), "saved again"));
            QCOMPARE(::rename(QFile::encodeName(tmp.filePath("new")).constData(), QFile::encodeName(path).constData()),
                     0);
        } else if (put == "saved anew") {
            // Another file at the name: the old inode stays held so it is not reused.
            QFile held(path);
            // The descriptor stays open until the end of this branch, past the making of the new
            // file. Without it the file system could hand the freed inode number to the new file,
            // which could then pass for the judged one.
            QVERIFY(held.open(QIODevice::ReadOnly));
            QVERIFY(QFile::remove(path));
            QVERIFY(makeFile(path, "saved again"));
        }
        const QString moved = FileUtils::putOutOfReach(path, judged);
        if (put == "unchanged") {
            // The file is only moved: its content is still whole under the wiping name, to be
            // wiped later by whoever holds the returned path.
            QVERIFY(FileUtils::isWipeLeftover(QFileInfo(moved).fileName()));
            QCOMPARE(readFile(moved), QByteArray("taken in"));
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QVERIFY(moved.isEmpty());
        QCOMPARE(readFile(path), QByteArray("saved again"));
        // Checks that a refused call left no second entry behind, such as a file moved to a wiping
        // name and not brought back.
        QCOMPARE(listing(tmp.path()), QStringList{"saved.txt"});
    }

    // What a killed wipe left under a wiping name, at any depth, is wiped and
    // removed; the files beside it and anything reached through a link stay.
    void wipeLeftovers()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("copy");
        // Starts with a slash so that it can be appended to a folder's path. The same name is used
        // in three folders, as it is the form that counts and not the particular value.
        const QString left = "/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.wiping";
        QVERIFY(makeFile(folder + left, QByteArray(5000, kOld)));
        QVERIFY(makeFile(folder + "/inner" + left, QByteArray(7000, kOld)));
        QVERIFY(makeFile(folder + "/saved.txt", "the user's"));
        // The wiping form followed by one more suffix: a match that is not tied to the end of the
        // name would take this file as well.
        QVERIFY(makeFile(folder + "/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.wiping.txt", "not of the form"));
        QVERIFY(makeFile(tmp.filePath("elsewhere") + left, QByteArray(9, kOld)));
        // The folder behind this link holds a name of the right form, so a walk that follows links
        // would find it, wipe it and return 3.
        QVERIFY(QFile::link(tmp.filePath("elsewhere"), folder + "/linked"));
        const int held = openRead(folder + left);
        const auto closeHeld = qScopeGuard([held] { ::close(held); });

        // Two are counted: the one directly in the folder and the one in "inner".
        QCOMPARE(FileUtils::removeWipeLeftovers(folder), 2);

        QVERIFY(isWiped(held, 5000));
        QVERIFY(!exists(folder + left));
        QVERIFY(!exists(folder + "/inner" + left));
        QCOMPARE(readFile(folder + "/saved.txt"), QByteArray("the user's"));
        QVERIFY(exists(folder + "/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.wiping.txt"));
        QCOMPARE(readFile(tmp.filePath("elsewhere") + left), QByteArray(9, kOld));
        // The form is matched in exact case, so the same name with upper-case hex digits is taken
        // as somebody else's file.
        QVERIFY(!FileUtils::isWipeLeftover(".{0B7F2C8E-1D3A-4C5B-9E6F-7A8B9C0D1E2F}.wiping"));
    }

    // Shows that removeDelayed() returns before anything is removed, and that the work is done on
    // the global thread pool. It covers a single file, a tree and the overload for a list.
    void removeDelayedRunsOnThePool()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("file"));
        const QString tree = tmp.filePath(QStringLiteral("tree"));
        const QString listed = tmp.filePath(QStringLiteral("listed"));
        QVERIFY(makeFile(file, "x"));
        QVERIFY(makeFile(tree + "/.h/y", "y"));
        QVERIFY(makeFile(listed, "z"));

        // With the pool's only worker held, nothing can run before we let go.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        // Has to be set before the blocking job starts, so that no second worker is free to take
        // up the removals.
        pool->setMaxThreadCount(1);
        // Starts with no permit, so the job below blocks in acquire() and occupies the single
        // worker until release() is called.
        QSemaphore hold;
        pool->start([&hold] { hold.acquire(); });
        FileUtils::removeDelayed(file, true);
        FileUtils::removeDelayed(tree, false);
        FileUtils::removeDelayed(QStringList{listed}, false);
        // The three removals are queued behind the blocked job at this point, so all three paths
        // must still be there.
        QVERIFY(exists(file) && exists(tree) && exists(listed));
        hold.release();
        // Returns once the queue is empty as well, so the listing below sees the finished
        // removals. The former thread count is put back for the tests that follow.
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        QCOMPARE(listing(tmp.path()), QStringList());
    }

    // Copy and rename share one rule: the target is replaced whole, or it stays as it was when the
    // source is missing.
    void replaceTarget_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("sourceExists");
        QTest::newRow("copy") << false << true;
        QTest::newRow("copy, missing source") << false << false;
        QTest::newRow("rename") << true << true;
        QTest::newRow("rename, missing source") << true << false;
    }

    void replaceTarget()
    {
        QFETCH(bool, rename);
        QFETCH(bool, sourceExists);
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("src/source"));
        const QString target = tmp.filePath(QStringLiteral("dst/target"));
        const QByteArray fresh(100000, 'n');
        // Made for the missing source too, so that the file is the one thing absent and not its
        // folder.
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("src"))));
        // A program stays one: the copy keeps the source's permissions.
        const QFileDevice::Permissions mode =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup;
        if (sourceExists) {
            QVERIFY(makeFile(source, fresh));
            QVERIFY(QFile::setPermissions(source, mode));
        }
        // An old target exists in each row, so success means replacing it, and failure can be told
        // by its old content.
        QVERIFY(makeFile(target, "old target"));

        const bool ok = rename ? FileUtils::rename(source, target) : FileUtils::copy(source, target);
        QCOMPARE(ok, sourceExists);
        QCOMPARE(readFile(target), sourceExists ? fresh : QByteArray("old target"));
        // QFile::permissions() also reports the rights of the current user through the User flags.
        // Those were not part of "mode" and have to be masked out before the comparison.
        if (sourceExists)
            QCOMPARE(QFile::permissions(target) &
                         ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                     mode);
        // One name in the folder means that no temporary file was left beside the target, after
        // success or failure.
        QCOMPARE(listing(tmp.filePath(QStringLiteral("dst"))), QStringList{"target"});
        // A copy leaves its source and a rename takes it away; a source that was missing must not
        // have come into being.
        QCOMPARE(exists(source), sourceExists && !rename);
    }

    // Compared past the first piece of 1 MiB, so a difference late in a large file counts.
    void sameContents_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<bool>("same");
        // 3 << 20 is 3145728 bytes, which is three pieces of 1 MiB. The byte changed below is at
        // index 3145727, the very end of the third piece.
        const QByteArray base(3 << 20, 'a');
        QByteArray lateByte = base;
        lateByte[base.size() - 1] = 'b';
        QTest::newRow("equal") << base << true;
        QTest::newRow("last byte differs") << lateByte << false;
        QTest::newRow("shorter") << base.left(base.size() - 1) << false;
        // An empty array tells sameContents() not to make the second file at all, so this row is
        // about a missing file and not about an empty one.
        QTest::newRow("missing") << QByteArray() << false;
    }

    void sameContents()
    {
        QFETCH(QByteArray, other);
        QFETCH(bool, same);
        QTemporaryDir tmp;
        const QString a = tmp.filePath(QStringLiteral("a"));
        const QString b = tmp.filePath(QStringLiteral("b"));
        QVERIFY(makeFile(a, QByteArray(3 << 20, 'a')));
        if (!other.isEmpty())
            QVERIFY(makeFile(b, other));
        // Asked both ways round, so that a shorter or missing file is tried as the first and as
        // the second argument.
        QCOMPARE(FileUtils::sameContents(a, b), same);
        QCOMPARE(FileUtils::sameContents(b, a), same);
    }

    // The last bytes stay in QSaveFile's buffer until the commit: a flush that
    // fails there must not rename a cut-short file over the target.
    void commitSaveFile_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::newRow("written") << false;
        QTest::newRow("flush fails") << true;
    }

    // With the limit at 100 and 1000 bytes to write, the write is still accepted into the buffer,
    // and the failure appears when the commit flushes it. The target must then keep its old
    // content.
    void commitSaveFile()
    {
        QFETCH(bool, limited);
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("target"));
        QVERIFY(makeFile(target, "old target"));
        const QByteArray fresh(1000, 'n');
        bool ok = false;
        {
            // Declared before the save file and so destroyed after it: the limit also covers
            // whatever the save file does on its way out, and it is lifted before the checks read
            // the target.
            std::unique_ptr<FileSizeLimit> limit;
            if (limited)
                limit = std::make_unique<FileSizeLimit>(100);
            QSaveFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(fresh), qint64(fresh.size())); // still buffered
            ok = FileUtils::commitSaveFile(file);
            // The file must be closed after a failed commit as well as after a good one.
            QVERIFY(!file.isOpen());
        }
        QCOMPARE(ok, !limited);
        QCOMPARE(readFile(target), limited ? QByteArray("old target") : fresh);
        // Read after the save file is destroyed, so the temporary it wrote to must be gone by then
        // in both cases.
        QCOMPARE(listing(tmp.path()), QStringList{"target"});
    }

    // A file of a batch: renamed into place whole or not at all, with no sync
    // of its own unless it replaces a file, and noted for the batch's sync.
    void batchSaveFile_data()
    {
        QTest::addColumn<QString>("before"); // "", "file" or "folder"
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("limited");
        QTest::newRow("new file") << "" << true << false;
        QTest::newRow("replaces a file") << "file" << true << false;
        QTest::newRow("flush fails") << "file" << true << true;
        QTest::newRow("dropped") << "file" << false << false;
        QTest::newRow("dropped, new") << "" << false << false;
        QTest::newRow("folder in the way") << "folder" << true << false;
    }

    // The file object lives in an inner block and its results are kept outside it, so the checks
    // see the folder after the destructor has run. For a file that was opened but not committed,
    // that is what drops it.
    void batchSaveFile()
    {
        QFETCH(QString, before);
        QFETCH(bool, commit);
        QFETCH(bool, limited);
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("target"));
        if (before == QLatin1String("file")) {
            QVERIFY(makeFile(target, "old target"));
            // 0600 differs from the 0644 that a new file gets here, so the mode check at the end
            // can tell a kept mode from a fresh one.
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else if (before == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(target));
        }
        const QByteArray fresh(1000, 'n');
        // The counter runs on for the whole process, so tests compare the difference from a value
        // taken beforehand and not the value itself.
        const quint64 syncs = SyncBatch::syncCount();
        // A fixed mask makes the mode of a new file predictable: 0666 without the bits of 022
        // gives 0644, whatever mask the test was started under.
        const mode_t mask = ::umask(022);
        bool opened = false;
        bool ok = false;
        QString error;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (limited)
                limit = std::make_unique<FileSizeLimit>(100);
            BatchSaveFile file(target);
            opened = file.open();
            if (opened) {
                QCOMPARE(file.write(fresh.constData(), fresh.size()), qint64(fresh.size())); // still buffered
                if (commit)
                    ok = file.commit();
            }
            error = file.errorString();
        }
        ::umask(mask);
        // A folder at the target is refused at open(), before any byte is written.
        QCOMPARE(opened, before != QLatin1String("folder"));
        QCOMPARE(ok, opened && commit && !limited);
        // No error is expected after a good commit, nor when an opened file was dropped on
        // purpose. A failed open and a failed commit both have to leave a text.
        QCOMPARE(error.isEmpty(), ok || (opened && !commit));
        // The folder stays empty only if nothing was there before and nothing was committed.
        // Otherwise "target" is the single entry, be it the old file, the new one or the folder.
        QCOMPARE(listing(tmp.path()), before.isEmpty() && !ok ? QStringList() : QStringList{"target"});
        if (before == QLatin1String("folder"))
            QVERIFY(QFileInfo(target).isDir());
        else if (ok)
            QCOMPARE(readFile(target), fresh);
        else if (!before.isEmpty())
            QCOMPARE(readFile(target), QByteArray("old target"));
        // A new file as the process makes them; a replacement as the file it replaced.
        if (ok)
            QCOMPARE(modeOf(target), before.isEmpty() ? 0644 : 0600);
        // Only a file that was renamed into place is noted. A dropped or failed one must not make
        // the batch sync something that was not written.
        QCOMPARE(SyncBatch::pending(), ok ? QStringList{target} : QStringList());
        // Replacing a file costs one sync at once, while a new file costs none and is left to the
        // batch.
        QCOMPARE(SyncBatch::syncCount() - syncs, quint64(ok && !before.isEmpty() ? 1 : 0));
    }

    // One syncfs() per file system for the whole batch; where the system
    // refuses it, each file and each of their folders; a failure is reported
    // and the notes are dropped all the same.
    void syncBatch_data()
    {
        QTest::addColumn<int>("fileSystemError"); // errno of syncfs(), 0 for success
        QTest::addColumn<bool>("fileFails");      // fsync() of one file fails
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("fileSystemCalls");
        QTest::addColumn<int>("fileCalls");
        QTest::newRow("one syncfs") << 0 << false << true << 1 << 0;
        // A refused syncfs() still counts as one call. The 5 that follow are the three files and
        // their two folders, "a" and "b".
        QTest::newRow("syncfs refused") << int(ENOSYS) << false << true << 1 << 5;
        // Still 5 calls: a file that fails must not keep the files and folders after it from being
        // synced.
        QTest::newRow("syncfs refused, a file fails") << int(ENOSYS) << true << false << 1 << 5;
        // EIO is a real failure and not a refusal, so there is no falling back to single files and
        // the batch reports false.
        QTest::newRow("syncfs fails") << int(EIO) << false << false << 1 << 0;
    }

    void syncBatch()
    {
        QFETCH(int, fileSystemError);
        QFETCH(bool, fileFails);
        QFETCH(bool, result);
        QFETCH(int, fileSystemCalls);
        QFETCH(int, fileCalls);
        QTemporaryDir tmp;
        const QStringList files = {tmp.filePath("a/1"), tmp.filePath("a/2"), tmp.filePath("b/3")};
        for (const QString &file : files)
            QVERIFY(makeFile(file, "bytes"));
        // Taken back after it was noted: nothing to sync.
        const QString gone = tmp.filePath("b/gone");
        // The path "gone" is noted without ever being created, which stands for a file removed
        // again before the sync. Its folder "b" exists and is already needed for b/3.
        for (const QString &file : files + QStringList{gone})
            SyncBatch::add(file);
        // Noting does not look at the disk, so the missing path counts among the four.
        QCOMPARE(SyncBatch::pending().size(), 4);

        int wholeCalls = 0;
        QStringList synced;
        // Takes the place of the system calls: it counts the syncs of a whole file system, records
        // the path of each single one, and fails as the row asks, by errno and -1. cleanup()
        // removes it before it could be called with dead references.
        SyncBatch::setSyncCall([&](int fd, bool wholeFileSystem) {
            if (wholeFileSystem) {
                ++wholeCalls;
                errno = fileSystemError;
                return fileSystemError ? -1 : 0;
            }
            // The hook gets a descriptor and no path. On Linux the link under /proc/self/fd names
            // the file that the descriptor is open on.
            synced << QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
            errno = EIO;
            // The suffix "/2" picks out a/2, the middle one of the three files, so that there is
            // something left to sync after the failure.
            return fileFails && synced.last().endsWith(QLatin1String("/2")) ? -1 : 0;
        });
        const quint64 syncs = SyncBatch::syncCount();
        QCOMPARE(SyncBatch::syncAll(), result);
        QCOMPARE(wholeCalls, fileSystemCalls);
        QCOMPARE(synced.size(), fileCalls);
        // The files come first, in the order they were noted, then each folder once. Folder "a"
        // holds two of the files and still appears a single time, and "gone" does not appear.
        if (fileCalls)
            QCOMPARE(synced, files + QStringList({tmp.filePath("a"), tmp.filePath("b")}));
        // Refused calls are counted as well: when syncfs() is refused the total is 1 + 5 = 6.
        QCOMPARE(SyncBatch::syncCount() - syncs, quint64(fileSystemCalls + fileCalls));
        QVERIFY(SyncBatch::isEmpty());
        // Nothing noted: no sync at all.
        QVERIFY(SyncBatch::syncAll());
        QCOMPARE(wholeCalls, fileSystemCalls);
    }

    // A copy with the batch skips its own sync, unless it replaces a file.
    void copyWithBatch()
    {
        // Makes three copies and follows the counter: the first with the batch makes a new file,
        // the second replaces it, the third goes without the batch to a new name.
        QTemporaryDir tmp;
        const QString source = tmp.filePath(QStringLiteral("source"));
        const QString target = tmp.filePath(QStringLiteral("target"));
        QVERIFY(makeFile(source, "copied bytes"));
        quint64 syncs = SyncBatch::syncCount();
        QVERIFY(FileUtils::copy(source, target, FileUtils::Sync::WithBatch));
        QCOMPARE(SyncBatch::syncCount(), syncs);
        QCOMPARE(SyncBatch::pending(), QStringList{target});
        QVERIFY(FileUtils::copy(source, target, FileUtils::Sync::WithBatch));
        // The target exists by now, so this copy syncs at once even though it goes with the batch.
        QCOMPARE(SyncBatch::syncCount(), syncs + 1);
        QVERIFY(FileUtils::copy(source, tmp.filePath(QStringLiteral("other"))));
        QCOMPARE(SyncBatch::syncCount(), syncs + 2);
        // The copy made without the batch syncs by itself and is not noted. The path copied to
        // twice is noted twice, as notes are not merged when they are added.
        QCOMPARE(SyncBatch::pending(), QStringList({target, target}));
        QCOMPARE(readFile(target), QByteArray("copied bytes"));
        QCOMPARE(listing(tmp.path()), QStringList({"other", "source", "target"}));
    }

    // Only the program's own temporary names go, in the exact form its
    // writers make; user files of similar names, the names of earlier
    // versions' six-letter suffix, the files themselves and the targets of
    // links stay.
    void systemLeftovers()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("System Files"));
        const QString outside = tmp.filePath(QStringLiteral("outside"));
        QVERIFY(makeFile(outside, QByteArray(5, kOld)));
        // The plain settings go under any suffix: those of a killed decipher
        // (a new file of a new file), of a save's kept copy, of a longer name.
        const QStringList ours{"tempconfig.zor.Ab12Cd",
                               "tarnwellconfig.zor.tarnwell-tmp-xYz987",
                               "stickauth.zor.tarnwell-tmp-q1w2e3",
                               "{0f8fad5b-d9cb-469f-a165-70867728950e}.tmp",
                               "CloudVault-SER1.idx.tarnwell-tmp-a1B2c3",
                               "SER1.zok.tarnwell-tmp-zZ9zZ9",
                               "filesys.zor.bak.tarnwell-tmp-000000",
                               "tempconfig.zor.Ab12Cd.eF34gH",
                               "tempconfig.zor.old",
                               "tempconfig.zor.abcdefg",
                               "tempconfig.zor.unreadable.x",
                               ".tempconfig.zor.lock.Ab12Cd",
                               "payloads.pending.tarnwell-tmp-Qw12Er",
                               "vaults.pending.tarnwell-tmp-Qw12Er"};
        // Each name here must stay, and many are one step away from a name above: five characters
        // instead of six, one more suffix, a leading dot, or no marker. After tempconfig.zor,
        // ".unreadable" alone or with a number stays while ".unreadable.x" goes.
        const QStringList theirs{
            "notes.zor.abcdef", "tarnwellconfig.zor", "tempconfig.zor", "tarnwellconfig.zor.unreadable",
            "tempconfig.zor.unreadable", "tempconfig.zor.unreadable.2", "tempconfig.zor.lock",
            "{0f8fad5b-d9cb-469f-a165-70867728950e}.txt", "pwd.dat.ab-cde", "tempconfig.zorro.abcdef",
            "payloads.pending", "vaults.pending", "payloads.pending.Qw12E", "payloads.pending.Qw12Er.txt",
            "payloads.pending.tarnwell-tmp-Qw12E", "payloads.pending.tarnwell-tmp-Qw12Er.txt",
            ".payloads.pending.tarnwell-tmp-Qw12Er",
            // Earlier versions' suffix: a user's name may have it.
            "payloads.pending.Qw12Er", "filesys.zor.backup", "movie.idx.backup", ".stickauth.zor.q1w2e3",
            "SER1.zok.zZ9zZ9",
            // A temporary's form in another case: no writer of the program's
            // makes it.
            "{0F8FAD5B-D9CB-469F-A165-70867728950E}.tmp", "{0f8fad5bd9cb-469f-a165-70867728950e-}.tmp"};
        for (const QString &name : ours + theirs)
            QVERIFY(makeFile(folder + "/" + name, QByteArray(10, kOld)));
        // A name of the right form that is itself a link: the link must go and the file outside
        // must keep its bytes.
        QVERIFY(QFile::link(outside, folder + "/favicons.zor.tarnwell-tmp-L1nk00"));
        // A plain leftover with no other name is wiped before it goes: read
        // through a descriptor still open on it.
        QFile plainLeft(folder + "/tempconfig.zor.Ab12Cd");
        // Opened before the cleaning and not read until after it, so readAll() starts at the
        // beginning and shows what the cleaning wrote.
        QVERIFY(plainLeft.open(QIODevice::ReadOnly));
        // A save killed while it kept the old work copy under a second name.
        QVERIFY(hardLink(folder + "/tempconfig.zor", folder + "/tempconfig.zor.Kp1Kp2"));

        // The 14 names of "ours" plus the link and the second name of tempconfig.zor make 16.
        QCOMPARE(SystemLeftovers::clean(folder), ours.size() + 2);
        QStringList left = theirs;
        left.sort();
        QStringList found = listing(folder);
        // Both lists are sorted in the same way here, so the comparison does not hang on how QDir
        // orders upper case, dots and braces.
        found.sort();
        QCOMPARE(found, left);
        QCOMPARE(readFile(outside), QByteArray(5, kOld));
        const QByteArray wiped = plainLeft.readAll();
        QVERIFY(wiped.size() == 10 && !wiped.contains(kOld));
        // ... but never the work copy it is another name of.
        QCOMPARE(readFile(folder + "/tempconfig.zor"), QByteArray(10, kOld));
    }

    // In a vault folder's "System Files" elsewhere on a drive: only the new
    // files of the writers of what the program keeps there (indexes, their
    // ".bak", the payload record); nothing at all behind a link.
    void vaultFolderLeftovers()
    {
        // The rules are narrower than for the drive's own folder: tempconfig.zor.Ab12Cd and
        // filesys.zor.tarnwell-tmp-Ab12Cd, forms that systemLeftovers() expects to go, have to
        // stay here.
        QTemporaryDir drive;
        const QString folder = drive.filePath(QStringLiteral("Work/VennoxVeltrane Vault/System Files"));
        const QString outside = drive.filePath(QStringLiteral("outside"));
        QVERIFY(makeFile(outside, "outside"));
        const QStringList ours{"payloads.pending.tarnwell-tmp-Ab12Cd", "Work-SER1.idx.tarnwell-tmp-a1B2c3",
                               "Work-SER1.idx.bak.tarnwell-tmp-zZ9zZ9", "CloudVault-SER1.idx.tarnwell-tmp-000000"};
        const QStringList theirs{"payloads.pending",
                                 "payloads.pending.Ab12Cd",
                                 "payloads.pending.tarnwell-tmp-Ab12C",
                                 "payloads.pending.tarnwell-tmp-Ab12Cd.x",
                                 "Work-SER1.idx",
                                 "Work-SER1.idx.bak",
                                 "Work-SER1.idx.a1B2c3",
                                 "tempconfig.zor.Ab12Cd",
                                 "filesys.zor.tarnwell-tmp-Ab12Cd",
                                 "notes.txt.tarnwell-tmp-Ab12Cd",
                                 "Work-SER1.idx.unreadable",
                                 "movie.idx.backup"};
        for (const QString &name : ours + theirs)
            QVERIFY(makeFile(folder + "/" + name, "x"));
        QVERIFY(QFile::link(outside, folder + "/payloads.pending.tarnwell-tmp-L1nk00"));

        // Its "System Files" reached through a link: nothing there is touched.
        const QString linked = drive.filePath(QStringLiteral("Linked"));
        QVERIFY(QDir().mkpath(linked));
        // The link is in the middle of the path, not at its end: "System Files" itself is a real
        // folder. Looking at the last component alone would not notice it.
        QVERIFY(QFile::link(QFileInfo(folder).absolutePath(), linked + QStringLiteral("/VennoxVeltrane Vault")));
        const QString throughLink = linked + QStringLiteral("/VennoxVeltrane Vault/System Files");
        QCOMPARE(SystemLeftovers::cleanVaultFolder(drive.path(), throughLink), 0);
        // All of them are still there: 4 names to go, 12 to stay and the link, 17 in all. These
        // refusals are tried before the real cleaning, while there is still something that could
        // be removed by mistake.
        QCOMPARE(listing(folder).size(), ours.size() + theirs.size() + 1);
        // No drive, or no folder: nothing.
        QCOMPARE(SystemLeftovers::cleanVaultFolder(QString(), folder), 0);
        QCOMPARE(SystemLeftovers::cleanVaultFolder(drive.path(), folder + QStringLiteral("/none")), 0);

        // The four names of "ours" and the link, so 5. The file that the link leads to is checked
        // at the end.
        QCOMPARE(SystemLeftovers::cleanVaultFolder(drive.path(), folder), ours.size() + 1);
        QStringList left = theirs;
        left.sort();
        QStringList found = listing(folder);
        found.sort();
        QCOMPARE(found, left);
        QCOMPARE(readFile(outside), QByteArray("outside"));
    }

    // What stands under a leftover's name in the drive's "System Files" and
    // a vault folder's: a second name of another file goes and that file keeps
    // its bytes; a link goes, its target (a file, a folder) stays whole; a
    // folder stays with what it holds.
    void leftoverKinds_data()
    {
        QTest::addColumn<bool>("vaultFolder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // Both cleaning functions get the same kinds of entry, so each kind is a row for the
        // drive's folder and one for a vault folder.
        for (const bool vault : {false, true}) {
            const char *where = vault ? "vault folder: " : "drive: ";
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(where + QString::fromLatin1(what)));
            };
            row("hard link of an index's new file") << vault << "Work-SER1.idx.tarnwell-tmp-a1B2c3"
                                                    << "hardLink";
            row("hard link of the record's new file") << vault << "payloads.pending.tarnwell-tmp-a1B2c3"
                                                      << "hardLink";
            row("link to a file") << vault << "Work-SER1.idx.bak.tarnwell-tmp-a1B2c3"
                                  << "link";
            row("link to a folder") << vault << "payloads.pending.tarnwell-tmp-D1r000"
                                    << "folderLink";
            row("folder") << vault << "Work-SER1.idx.tarnwell-tmp-F0ld3r"
                          << "folder";
            row("FIFO") << vault << "payloads.pending.tarnwell-tmp-F1f000"
                        << "fifo";
        }
        // Only for the drive's folder, since vaultFolderLeftovers() expects this name to be kept
        // in a vault folder.
        QTest::newRow("drive: hard link of the list's new file") << false << "filesys.zor.tarnwell-tmp-a1B2c3"
                                                                 << "hardLink";
        // The plain settings text: never wiped through another name.
        QTest::newRow("drive: hard link of a plain work copy") << false << "tempconfig.zor.tarnwell-tmp-a1B2c3"
                                                               << "hardLink";
    }
    void leftoverKinds()
    {
        QFETCH(bool, vaultFolder);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QTemporaryDir drive;
        // The drive's own "System Files" and that of a vault folder lie in different places, and
        // each is cleaned by its own function further down.
        const QString folder = drive.filePath(vaultFolder ? QStringLiteral("Work/System Files")
                                                          : QStringLiteral("VennoxVeltrane Vault/System Files"));
        QVERIFY(QDir().mkpath(folder));
        // A file of "Documents" and a folder of the user's.
        const QString document = drive.filePath(QStringLiteral("Documents/report.txt"));
        QVERIFY(makeFile(document, QByteArray(4096, kOld)));
        const QString userFolder = drive.filePath(QStringLiteral("Documents/Photos"));
        QVERIFY(makeFile(userFolder + QStringLiteral("/a.jpg"), "photo"));
        const QString path = folder + QLatin1Char('/') + name;
        // The entry gets the leftover's name in each case, so the name alone would have it
        // removed. What it is, and what it leads to, decides what may be touched.
        if (kind == QLatin1String("hardLink"))
            QVERIFY(hardLink(document, path));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(document, path));
        else if (kind == QLatin1String("folderLink"))
            QVERIFY(QFile::link(userFolder, path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(makeFile(path + QStringLiteral("/inside"), "kept"));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A leftover of the exact form beside it, and a look-alike of the user's.
        const QString real = folder + QStringLiteral("/payloads.pending.tarnwell-tmp-Zz99Yy");
        // An ordinary leftover beside the entry under test. Its removal shows that the cleaning
        // ran at all, and that an odd entry does not stop it.
        QVERIFY(makeFile(real, "left"));
        const QString lookAlike = folder + QStringLiteral("/movie.idx.backup");
        QVERIFY(makeFile(lookAlike, "mine"));

        const int removed =
            vaultFolder ? SystemLeftovers::cleanVaultFolder(drive.path(), folder) : SystemLeftovers::clean(folder);
        // For a hard link these are the very bytes the leftover's name led to, so an overwrite
        // through that name would show here.
        QCOMPARE(readFile(document), QByteArray(4096, kOld));
        QCOMPARE(readFile(userFolder + QStringLiteral("/a.jpg")), QByteArray("photo"));
        QCOMPARE(readFile(lookAlike), QByteArray("mine"));
        QVERIFY(!exists(real));
        if (kind == QLatin1String("folder")) {
            QCOMPARE(readFile(path + QStringLiteral("/inside")), QByteArray("kept"));
            // The folder is neither removed nor counted, which leaves the ordinary leftover as the
            // one. For the other kinds the entry itself counts too, making 2.
            QCOMPARE(removed, 1);
        } else {
            QVERIFY(!exists(path));
            QCOMPARE(removed, 2);
        }
    }

    // rename() of the system fails between two file systems, so the helper has to move the content
    // another way. The outcome must be the same: target replaced, source gone, no temporary left.
    void renameAcrossFileSystems()
    {
        QTemporaryDir tmp;
        QTemporaryDir other(QStringLiteral("/dev/shm/tst_fileutils-XXXXXX"));
        struct stat a, b;
        // Device numbers tell whether the two folders really lie on different file systems. If
        // /dev/shm cannot be used, or the temporary folder is on the same device, the case cannot
        // be set up and is skipped.
        if (!other.isValid() || ::stat(QFile::encodeName(tmp.path()).constData(), &a) != 0 ||
            ::stat(QFile::encodeName(other.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
            QSKIP("no second file system at hand");
        const QString source = other.filePath(QStringLiteral("source"));
        const QString target = tmp.filePath(QStringLiteral("target"));
        QVERIFY(makeFile(source, "moved"));
        QVERIFY(makeFile(target, "old"));
        QVERIFY(FileUtils::rename(source, target));
        QCOMPARE(readFile(target), QByteArray("moved"));
        QVERIFY(!exists(source));
        QCOMPARE(listing(tmp.path()), QStringList{"target"});
    }

    // The extension is everything after the first dot of the file name, so "a.tar.gz" gives
    // "tar.gz". A dot in a folder's name does not count.
    void fileExtention_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("two dots") << "a.tar.gz"
                                  << "tar.gz";
        QTest::newRow("dot in folder only") << "/d.x/abc"
                                            << "";
        QTest::newRow("no dot") << "abc"
                                << "";
    }

    void fileExtention()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(FileUtils::getFileExtention(path), extension);
    }

    void portableFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("portable");
        // Each character is put between two letters, as in "a:b", so it is the character that is
        // judged and not its place at the start or end.
        for (const char *c : {"/", "\\", ":", "*", "?", "<", ">", "|"})
            QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
        QTest::newRow("blanks and dots") << "a b.c" << true;
        // Expected to pass, unlike the eight characters above.
        QTest::newRow("double quote") << "a\"b" << true;
    }

    void portableFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, portable);
        QCOMPARE(FileUtils::isPortableFileName(name), portable);
    }

    // Goes through names for temporary files, drag folders with the forms accepted for them, and a
    // change of the temporary folder.
    void temporaryNames()
    {
        QCOMPARE(FileUtils::getTempPath(), AppPaths::privateFolder());
        const QRegularExpression shape(
            QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.tmp$"));
        const QString first = FileUtils::genTempFileName();
        const QString second = FileUtils::genTempFileName();
        QVERIFY(first != second);
        for (const QString &name : {first, second}) {
            QCOMPARE(QFileInfo(name).path(), FileUtils::getTempPath());
            QVERIFY2(shape.match(QFileInfo(name).fileName()).hasMatch(), qPrintable(name));
            // Only a name is made: nothing exists there until the caller creates it.
            QVERIFY(!exists(name));
        }

        const QString unique = FileUtils::makeUniqueTempPath();
        QCOMPARE(QFileInfo(unique).path(), FileUtils::getTempPath());
        QVERIFY2(FileUtils::isDragFolderName(QFileInfo(unique).fileName()), qPrintable(unique));
        // Marked as the program's; earlier versions' "drag-{uuid}" is of a form
        // only they made, in exact case.
        const QString name = QFileInfo(unique).fileName();
        QVERIFY2(name.startsWith(QLatin1String("tarnwell-drag-{")), qPrintable(name));
        // "tarnwell-" has 9 characters, so mid(9) leaves the older form "drag-{uuid}", which must
        // still be recognised.
        QVERIFY(FileUtils::isDragFolderName(name.mid(9)));
        QVERIFY(!FileUtils::isDragFolderName(name.mid(9).toUpper()));
        // The first 15 characters are "tarnwell-drag-{", so the prefix stays as it is and only the
        // part after the brace is changed to upper case.
        QVERIFY(!FileUtils::isDragFolderName(name.left(15) + name.mid(15).toUpper()));
        // Cutting off 5 characters leaves a name starting "ell-drag-{", so a match anywhere within
        // the name would be wrong.
        QVERIFY(!FileUtils::isDragFolderName(name.mid(5)));
        QVERIFY(!FileUtils::isDragFolderName(name + QStringLiteral(" 2")));
        QVERIFY(!FileUtils::isDragFolderName(QStringLiteral("drag-photos")));
        // makeUniqueTempPath() creates the folder, unlike genTempFileName(), and for the owner
        // alone.
        QCOMPARE(modeOf(unique), 0700);
        QVERIFY(FileUtils::isLeftDragFolder(unique));
        // Adds reading for others, which makes the mode 0704. The name still fits, so it must be
        // the mode that makes isLeftDragFolder() turn the folder down.
        QVERIFY(QFile::setPermissions(unique, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther));
        QVERIFY(!FileUtils::isLeftDragFolder(unique));
        QVERIFY(QDir(unique).removeRecursively());

        QTemporaryDir tmp;
        const QString chosen = tmp.filePath(QStringLiteral("a/b"));
        // Neither "a" nor "a/b" exists yet, so setTempPath() has to create the path, with the last
        // folder open to the owner alone.
        FileUtils::setTempPath(chosen);
        QCOMPARE(modeOf(chosen), 0700);
        QCOMPARE(QFileInfo(FileUtils::genTempFileName()).path(), chosen);
        // The setting is shared by the process, and the folder chosen above goes away with this
        // test.
        FileUtils::setTempPath(AppPaths::privateFolder());
    }

    void modificationTime()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("f"));
        QVERIFY(makeFile(file, "x"));
        // 981173106 is this moment in whole seconds since the epoch. The 789 milliseconds must not
        // round it up to 981173107.
        const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
        QCOMPARE(FileUtils::setModificationTime(file, when), 0);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The access time is set to the same moment as the modification time.
        QCOMPARE(qint64(st.st_atime), Q_INT64_C(981173106));
        QCOMPARE(qint64(st.st_mtime), Q_INT64_C(981173106));
        QCOMPARE(FileUtils::setModificationTime(tmp.filePath(QStringLiteral("missing")), when), -1);
        // The failed call must not have created the file.
        QVERIFY(!exists(tmp.filePath(QStringLiteral("missing"))));
    }

    // Type 0 is expected for vfat and msdos, and 1 for the other file systems. Status 1 is a path
    // that is no mount point itself, status 2 a mount point listed in the table whose folder is
    // missing; both leave the type at -1.
    void fileSystemType_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::newRow("vfat") << "vfat" << 0 << 0;
        QTest::newRow("msdos") << "msdos" << 0 << 0;
        QTest::newRow("ext4") << "ext4" << 0 << 1;
        QTest::newRow("exfat") << "exfat" << 0 << 1;
        QTest::newRow("fuseblk") << "fuseblk" << 0 << 1;
        QTest::newRow("escaped blank") << "my stick" << 0 << 0;
        QTest::newRow("inside a volume") << "vfat/sub" << 1 << -1;
        QTest::newRow("mount point gone") << "gone" << 2 << -1;
    }

    // Writes a mount table of its own in the form of /proc/self/mountinfo, so no real mount and no
    // special rights are needed. The folders are ordinary ones that the table declares to be mount
    // points.
    void fileSystemType()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(int, type);
        QTemporaryDir tmp;
        const QString base = tmp.path();
        // As the table writes a path: a blank as "\040".
        const QByteArray at = QFile::encodeName(base).replace(" ", "\\040");
        QByteArray table;
        int id = 40;
        for (const char *fs : {"vfat", "msdos", "ext4", "exfat", "fuseblk"}) {
            QVERIFY(QDir().mkpath(base + "/" + fs));
            ++id;
            // The first line comes out as "41 1 8:41 / <base>/vfat rw,relatime shared:7 - vfat
            // /dev/sdc1 rw". The field "shared:7" is optional and the lines added below lack it,
            // so the type has to be found from the "-" and not from a fixed column.
            table += QByteArray::number(id) + " 1 8:" + QByteArray::number(id) + " / " + at + "/" + fs +
                     " rw,relatime shared:7 - " + fs + " /dev/sdc1 rw\n";
        }
        QVERIFY(QDir().mkpath(base + "/vfat/sub"));
        QVERIFY(QDir().mkpath(base + "/my stick"));
        table += "60 1 8:33 / " + at + "/my\\040stick rw - vfat /dev/sdd1 rw\n";
        // Listed in the table, but no such folder is made, which gives the row "mount point gone".
        table += "61 1 8:34 / " + at + "/gone rw - ext4 /dev/sdd2 rw\n";
        // A line that cannot be parsed has to be passed over without spoiling the entries before
        // it.
        table += "this line is not a mount\n";
        QVERIFY(makeFile(base + "/mountinfo", table));
        MountTable::setPath(base + "/mountinfo");

        // Qt Test fails a test when an announced message does not come, so this also checks that
        // the message is logged for both FAT types and for the escaped name.
        if (status == 0 && type == 0)
            QTest::ignoreMessage(QtDebugMsg, "filesystem: FAT32");
        // A value outside the expected types, so that a call which fails without setting the
        // result can be told from one that set it.
        ZORFileSystemType found = ZORFileSystemType(-1);
        QCOMPARE(FileUtils::getFileSystemType(base + "/" + path, &found), status);
        QCOMPARE(int(found), type);
    }

    void fileSystemTypeWithoutTable()
    {
        QTemporaryDir tmp;
        ZORFileSystemType found = ZORFileSystemType(-1);
        MountTable::setPath(tmp.filePath(QStringLiteral("missing")));
        QCOMPARE(FileUtils::getFileSystemType(QStringLiteral("/"), &found), 1);
        // Short lines, control bytes and separators in odd places: a table without one usable line
        // must give the same status 1 as a missing table, and no crash.
        QVERIFY(makeFile(tmp.filePath(QStringLiteral("garbage")), "- - -\n\x01\x02\n / / / / / / -\n"));
        MountTable::setPath(tmp.filePath(QStringLiteral("garbage")));
        QCOMPARE(FileUtils::getFileSystemType(QStringLiteral("/"), &found), 1);
        QCOMPARE(int(found), -1);
    }

    // The innermost mount that contains the path is expected, compared by whole components:
    // "/m/ABC/x" starts with the text "/m/AB" but does not lie below it, so the answer is "/".
    void mountPoint_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mount");
        QTest::newRow("inner of nested mounts") << "/m/outer/inner/x" << 0 << "/m/outer/inner";
        QTest::newRow("outer") << "/m/outer/x" << 0 << "/m/outer";
        QTest::newRow("equal to a mount point") << "/m/outer/inner" << 0 << "/m/outer/inner";
        QTest::newRow("prefix is no component") << "/m/ABC/x" << 0 << "/";
        QTest::newRow("component boundary") << "/m/AB/x" << 0 << "/m/AB";
        QTest::newRow("system disk") << "/home/u" << 0 << "/";
        QTest::newRow("no table") << "/m/AB/x" << 1 << "unchanged";
    }

    void mountPoint()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, mount);
        QTemporaryDir tmp;
        // "/m/outer/inner" is mounted within "/m/outer", and both lie below "/". For
        // "/m/outer/inner/x" all three fit and the longest has to win.
        QVERIFY(makeFile(tmp.filePath(QStringLiteral("mountinfo")),
                         "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                         "30 20 8:17 / /m/outer rw - vfat /dev/sdb1 rw\n"
                         "31 30 8:33 / /m/outer/inner rw - vfat /dev/sdc1 rw\n"
                         "32 20 8:49 / /m/AB rw - vfat /dev/sdd1 rw\n"));
        MountTable::setPath(tmp.filePath(status == 0 ? QStringLiteral("mountinfo") : QStringLiteral("missing")));
        // Passed by reference: when there is no table the call returns 1 and must leave this text
        // as it is.
        QString found = QStringLiteral("unchanged");
        QCOMPARE(FileUtils::getMountPoint(path, found), status);
        QCOMPARE(found, mount);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstFileUtils)
#include "tst_fileutils.moc"
