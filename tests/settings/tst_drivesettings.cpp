#include "DamagedArchive.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "TestData.h"
#include "platform/AppPaths.h"
#include "platform/DriveFile.h"
#include "platform/DriveSettings.h"
#include "platform/SystemLeftovers.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstdio>

#include <signal.h>
#include <sys/stat.h>

namespace
{
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// An INI text of more than one cipher piece.
QByteArray iniText()
{
    return "[Settings]\npasswordhint=" + QByteArray(1500, 'h') + "\nencryptionMethod=3\n";
}

// Longer than the lock file QSettings writes beside it.
QByteArray oldWorkCopy()
{
    return "[Settings]\nDoNotAsk=true\nnote=" + QByteArray(150, 'n') + "\n";
}
} // namespace

class TstDriveSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_cache;

    QString systemFolder() const { return m_dir.path() + QStringLiteral("/System Files"); }

private slots:
    // The settings are checked in the private folder: this run's own, so that
    // the runs killed below leave nothing in the user's cache.
    void initTestCase()
    {
        QVERIFY(m_cache.isValid());
        // A killed child leaves its checks in the test's own folder.
        if (qEnvironmentVariableIsEmpty("TW_SETTINGS_LOOP"))
            qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }

    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(systemFolder()));
    }

    // Take, write, encrypt back, take again: the file carries the INI text and
    // no plain copy stays.
    void protocol()
    {
        const DriveSettings drive(systemFolder());
        QCOMPARE(drive.filePath(), systemFolder() + QStringLiteral("/tarnwellconfig.zor"));
        QCOMPARE(drive.workCopyPath(), systemFolder() + QStringLiteral("/tempconfig.zor"));
        {
            const auto settings = drive.open();
            settings->beginGroup(QStringLiteral("Settings"));
            settings->setValue(QStringLiteral("DoNotAsk"), true);
            settings->endGroup();
            DriveSettings::save(*settings);
        }
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(modeOf(drive.workCopyPath()), 0600);
        drive.encryptBack();
        QVERIFY(!drive.hasWorkCopy());
        QCOMPARE(modeOf(drive.filePath()), 0600);
        QCOMPARE(decipheredByFile(drive.filePath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarnwellconfig.zor"});

        // A work copy that exists wins over the file.
        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nDoNotAsk=false\n"));
        QCOMPARE(drive.open()->value(QStringLiteral("Settings/DoNotAsk")).toBool(), false);
        // Taking it afresh decrypts again.
        QVERIFY(drive.refreshWorkCopy());
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(modeOf(drive.workCopyPath()), 0600);

        // Without a work copy there is nothing to encrypt back.
        QVERIFY(drive.removeWorkCopy());
        const QByteArray before = readAll(drive.filePath());
        drive.encryptBack();
        QCOMPARE(readAll(drive.filePath()), before);
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asideTaken");
        const QByteArray good = encipheredByFile(iniText());
        QVERIFY(good.size() > 1040);
        const QByteArray flipped = DamagedArchive::paddingBroken(good);
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << good.left(1040 + 100) << false;
        QTest::newRow("cut to half") << DamagedArchive::cutInsideBlock(good) << false;
        QTest::newRow("flipped byte") << flipped << false;
        QTest::newRow("foreign key") << encipheredByFile(iniText(), QByteArray(64, 'k')) << false;
        QTest::newRow("plain text") << iniText() << false;
        QTest::newRow("deciphers into no INI text")
            << encipheredByFile("[Settings]\nDoNotAsk=true\n[Garbled\x01\nx=1\n") << false;
        QTest::newRow("an older one kept aside") << flipped << true;
        // QSettings would reserve room for a list of the count in the bytes.
        QTest::newRow("a list where a date belongs")
            << encipheredByFile(readAll(testDataPath("settings/list-variant-of-huge-count.ini"))) << false;
        QTest::newRow("a list spelt with escapes")
            << encipheredByFile("[Update]\nDateCheckUpdate=\\x40Var\"iant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\n") << false;
    }

    // A file that does not decrypt is moved aside once, byte for byte, before
    // anything can be written over it; no plain text of it is kept, an older
    // work copy stays, and a writer starts afresh.
    void badFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asideTaken);
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.filePath(), content));
        const QString aside = drive.filePath() + (asideTaken ? ".unreadable.1" : ".unreadable");
        if (asideTaken)
            QVERIFY(writeFile(drive.filePath() + ".unreadable", "earlier"));

        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nLanguage=fr_FR\n"));
        QVERIFY(!drive.refreshWorkCopy());
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nLanguage=fr_FR\n"));
        QVERIFY(!drive.hasFile());
        QCOMPARE(readAll(aside), content);

        QVERIFY(drive.removeWorkCopy());
        drive.takeWorkCopy();
        QVERIFY(!drive.hasWorkCopy());
        {
            const auto settings = drive.open();
            QVERIFY(settings->allKeys().isEmpty());
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
        }
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        drive.encryptBack();
        QCOMPARE(decipheredByFile(drive.filePath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QCOMPARE(readAll(aside), content);
        QStringList expected{"tarnwellconfig.zor", "tarnwellconfig.zor.unreadable"};
        if (asideTaken) {
            expected << "tarnwellconfig.zor.unreadable.1";
            QCOMPARE(readAll(drive.filePath() + ".unreadable"), QByteArray("earlier"));
        }
        QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden), expected);
    }

    // A work copy holding a value QSettings would read as another type than a
    // date is moved aside byte for byte and the file is taken instead; dates as
    // the program writes them, and texts that merely start with "@", stay.
    void oddWorkCopy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a list where a date belongs")
            << readAll(testDataPath("settings/list-variant-of-huge-count.ini")) << false;
        QTest::newRow("a date") << QByteArray("[Update]\nDateCheckUpdate=@Variant(\\0\\0\\0\\xe\\0%\\x8d\\xea)\n")
                                << true;
        QTest::newRow("a text starting with @Variant(")
            << QByteArray("[Settings]\npasswordhint=@@Variant(\\0\\0\\0\\t)\n") << true;
        // Wiped in place: bytes of 0..254, which QSettings reads as no settings.
        QByteArray wiped(600, Qt::Uninitialized);
        QRandomGenerator bytes(99);
        for (char &c : wiped)
            c = char(bytes.bounded(255));
        QTest::newRow("wiped in place") << wiped << false;
        QTest::newRow("zeros") << QByteArray(40, '\0') << false;
        QTest::newRow("no UTF-8") << QByteArray("[Settings]\nLanguage=\xff\xfe\n") << false;
        QTest::newRow("UTF-8 text") << QByteArray("[Settings]\npasswordhint=caf\xc3\xa9\n") << true;
    }

    void oddWorkCopy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.filePath(), encipheredByFile("[Settings]\nDoNotAsk=true\n")));
        QVERIFY(writeFile(drive.workCopyPath(), content));
        const auto settings = drive.open();
        if (kept) {
            QCOMPARE(readAll(drive.workCopyPath()), content);
            QVERIFY(!settings->allKeys().isEmpty());
            QCOMPARE(settings->status(), QSettings::NoError);
            return;
        }
        QCOMPARE(readAll(drive.workCopyPath() + ".unreadable"), content);
        QCOMPARE(settings->allKeys(), QStringList{"Settings/DoNotAsk"});
        QCOMPARE(settings->value("Settings/DoNotAsk").toBool(), true);
    }

    // The lock encrypts back whatever work copy it finds: one that no reader
    // would take never goes over the file.
    void oddWorkCopyAtEncryptBack()
    {
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.filePath(), encipheredByFile("[Settings]\nDoNotAsk=true\n")));
        QVERIFY(writeFile(drive.workCopyPath(), QByteArray(40, '\0')));
        drive.encryptBack();
        QCOMPARE(decipheredByFile(drive.filePath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QVERIFY(!drive.hasWorkCopy());
        QCOMPARE(readAll(drive.workCopyPath() + ".unreadable"), QByteArray(40, '\0'));
    }

    // A lock left by a crashed run (empty, or naming a process that is gone)
    // must not make QSettings wait for it to age.
    void staleLock_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("dead owner") << QByteArray("2147483646\ntarnwell\n") + QSysInfo::machineHostName().toUtf8() +
                                           "\n";
    }

    void staleLock()
    {
        QFETCH(QByteArray, lock);
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.workCopyPath() + ".lock", lock));
        QElapsedTimer timer;
        timer.start();
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
        // Guards against waiting for the lock to age (30 s before a lock whose
        // owner cannot be told counts as stale); the save itself takes far less.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(decipheredByFile(drive.filePath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
    }

    // Failures are reported, and nothing is lost: the work copy stays until the
    // file holds it.
    void failures()
    {
        const DriveSettings drive(systemFolder());
        // A settings file that cannot be opened.
        QVERIFY(QDir().mkpath(drive.filePath()));
        QVERIFY_EXCEPTION_THROWN(drive.takeWorkCopy(), ZORException);
        QVERIFY(!drive.hasWorkCopy());

        // ... nor replaced.
        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nDoNotAsk=true\n"));
        QVERIFY_EXCEPTION_THROWN(drive.encryptBack(), ZORException);
        QCOMPARE(readAll(drive.workCopyPath()), QByteArray("[Settings]\nDoNotAsk=true\n"));
        QVERIFY(QFileInfo(drive.filePath()).isDir());

        // A work copy that cannot be written.
        QVERIFY(writeFile(m_dir.path() + QStringLiteral("/file"), "x"));
        const DriveSettings nowhere(m_dir.path() + QStringLiteral("/file/System Files"));
        const auto settings = nowhere.open();
        settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
        QVERIFY_EXCEPTION_THROWN(DriveSettings::save(*settings), ZORException);
    }

    void refusedWorkCopy_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("full") << ENOSPC;
        QTest::newRow("write-protected") << EROFS;
    }

    // A drive that takes no work copy is read all the same, in memory, by
    // every way in; a change then fails as a save and leaves the file as it
    // was, and once the drive takes writes the change goes in with the rest.
    void refusedWorkCopy()
    {
        QFETCH(int, error);
        const DriveSettings drive(systemFolder());
        QVERIFY(encipherInto(drive.filePath(), iniText()));
        const QByteArray file = readAll(drive.filePath());
        DriveFile::setWriteSeam([error](const QString &target) { return target.contains("tempconfig") ? error : 0; });
        const auto noSeam = qScopeGuard([] { DriveFile::setWriteSeam(nullptr); });

        for (bool fresh : {true, false}) {
            const auto settings = fresh ? drive.openFile(true) : drive.open();
            QVERIFY(settings);
            QCOMPARE(settings->value(QStringLiteral("Settings/encryptionMethod")).toInt(), 3);
            QCOMPARE(settings->value(QStringLiteral("Settings/passwordhint")).toByteArray(), QByteArray(1500, 'h'));
        }
        // Only read: nothing to write at the release.
        QVERIFY(!drive.hasWorkCopy());
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            QVERIFY_EXCEPTION_THROWN(DriveSettings::save(*settings), ZORException);
        }
        drive.encryptBack();
        QVERIFY(!drive.hasWorkCopy());
        QCOMPARE(readAll(drive.filePath()), file);

        DriveFile::setWriteSeam(nullptr);
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
        const QByteArray text = decipheredByFile(drive.filePath());
        QVERIFY(text.contains("\nDoNotAsk=true\n"));
        QVERIFY(text.contains("\nencryptionMethod=3\n"));
        QVERIFY(text.contains("\npasswordhint=" + QByteArray(1500, 'h') + "\n"));
    }

    // Settings past what their reader takes are never written: the save
    // fails, and the work copy and the file stay as they were; just within
    // the limit, they are written and read back. Values the program does not
    // write, which only a drive brings, go instead of the save, the largest
    // first and no more than the text needs, each with a line in the log.
    void neverPastTheCap_data()
    {
        QTest::addColumn<int>("spare"); // bytes the text leaves below the limit; negative: past it
        QTest::addColumn<QStringList>("keys"); // the values' keys in "Settings"
        QTest::addColumn<int>("lead");         // how many characters more the first value has than each other
        QTest::addColumn<QStringList>("kept"); // the keys the save keeps; "refused": it fails
        const QStringList several{"h0", "h1", "h2", "h3", "h4"};
        QTest::newRow("at the limit") << 0 << QStringList{"h0"} << 0 << QStringList{"h0"};
        // Keys the program writes, each value below the largest it writes.
        QTest::newRow("own values one byte past")
            << -1 << QStringList{"Language", "passwordhint", "doNotShowHowTo", "encryptionMethod"} << 0
            << QStringList{"refused"};
        QTest::newRow("one foreign value past") << -1 << QStringList{"h0"} << 0 << QStringList();
        QTest::newRow("several foreign values past") << -1 << several << 100 << QStringList(several.mid(1));
    }
    void neverPastTheCap()
    {
        QFETCH(int, spare);
        QFETCH(QStringList, keys);
        QFETCH(int, lead);
        QFETCH(QStringList, kept);
        const DriveSettings drive(systemFolder());
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/DoNotAsk"), true);
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
        const QByteArray file = readAll(drive.filePath());
        const QByteArray workCopy = "[Settings]\nDoNotAsk=true\n";
        QVERIFY(writeFile(drive.workCopyPath(), workCopy));
        // "[Settings]\nDoNotAsk=true\n", then the key, "=" and a line end for
        // each value; the first takes what the others leave.
        int room = int(DriveSettings::MaxTextSize) - workCopy.size() - spare;
        for (const QString &key : keys)
            room -= key.size() + 2;
        const int each = (room - lead) / keys.size();
        const int first = room - each * (keys.size() - 1);
        const auto settings = drive.open();
        for (int i = 0; i < keys.size(); ++i)
            settings->setValue(QStringLiteral("Settings/") + keys.at(i),
                               QString(i == 0 ? first : each, QLatin1Char('h')));
        if (kept == QStringList{"refused"}) {
            QVERIFY_EXCEPTION_THROWN(DriveSettings::save(*settings), ZORException);
            QCOMPARE(readAll(drive.workCopyPath()), workCopy);
            drive.encryptBack();
            QCOMPARE(decipheredByFile(drive.filePath()), workCopy);
            return;
        }
        QList<QByteArray> lines;
        ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << line; });
        DriveSettings::save(*settings);
        ZORLogger::setOutputSink({});
        QSettings saved(drive.workCopyPath(), QSettings::IniFormat);
        QStringList found = saved.allKeys();
        found.removeAll(QStringLiteral("Settings/DoNotAsk"));
        QStringList expected;
        for (const QString &key : kept)
            expected << QStringLiteral("Settings/") + key;
        found.sort();
        QCOMPARE(found, expected);
        QVERIFY(QFileInfo(drive.workCopyPath()).size() <= DriveSettings::MaxTextSize);
        // A line for each value dropped, naming it.
        QCOMPARE(lines.size(), keys.size() - kept.size());
        for (const QByteArray &line : qAsConst(lines))
            QVERIFY2(line.contains("Settings/h0") && line.contains("dropped"), line.constData());
        if (spare < 0)
            return;
        QCOMPARE(QFileInfo(drive.workCopyPath()).size(), DriveSettings::MaxTextSize);
        drive.encryptBack();
        QVERIFY(QFileInfo(drive.filePath()).size() <= DriveSettings::maxFileSize());
        QVERIFY(file != readAll(drive.filePath()));
        QCOMPARE(drive.open()->value(QStringLiteral("Settings/h0")).toString().size(), first);
    }

    // A list value is measured by all its parts: one past the cap among
    // values each below the largest the program writes goes, and only it.
    void listPastTheCap()
    {
        const DriveSettings drive(systemFolder());
        QVERIFY(writeFile(drive.workCopyPath(), "[Settings]\nDoNotAsk=true\n"));
        const auto settings = drive.open();
        QStringList parts;
        for (int i = 0; i < 700; ++i)
            parts << QString(1000, QLatin1Char('l'));
        settings->setValue(QStringLiteral("Settings/list"), parts);
        settings->setValue(QStringLiteral("Settings/a"), QString(200000, QLatin1Char('a')));
        settings->setValue(QStringLiteral("Settings/b"), QString(200000, QLatin1Char('b')));
        DriveSettings::save(*settings);
        QVERIFY(QFileInfo(drive.workCopyPath()).size() <= DriveSettings::MaxTextSize);
        QSettings saved(drive.workCopyPath(), QSettings::IniFormat);
        QStringList found = saved.allKeys();
        found.sort();
        QCOMPARE(found, (QStringList{"Settings/DoNotAsk", "Settings/a", "Settings/b"}));
        drive.encryptBack();
        QCOMPARE(drive.open()->value(QStringLiteral("Settings/b")).toString().size(), 200000);
    }

    // A write that fails part way (the drive full, or pulled) is reported, and
    // no work copy cut short is left to be taken as newer at the next start.
    void cutShortWrite_data()
    {
        QTest::addColumn<bool>("workCopyBefore");
        QTest::addColumn<int>("limit");
        QTest::newRow("inside a line") << true << 100;
        // The new key's line comes last.
        QTest::newRow("after a whole line") << true << oldWorkCopy().size();
        QTest::newRow("no work copy before") << false << 100;
    }

    void cutShortWrite()
    {
        QFETCH(bool, workCopyBefore);
        QFETCH(int, limit);
        const DriveSettings drive(systemFolder());
        const QByteArray old = oldWorkCopy();
        if (workCopyBefore)
            QVERIFY(writeFile(drive.workCopyPath(), old));
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/passwordhint"), QString(300, QLatin1Char('h')));
            const FileSizeLimit cut{rlim_t(limit)};
            QVERIFY_EXCEPTION_THROWN(DriveSettings::save(*settings), ZORException);
        }
        QCOMPARE(readAll(drive.workCopyPath(), "none"), workCopyBefore ? old : QByteArray("none"));
        QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden),
                 workCopyBefore ? QStringList{"tempconfig.zor"} : QStringList());
        // The next writer starts from the kept copy.
        {
            const auto settings = drive.open();
            settings->setValue(QStringLiteral("Settings/passwordhint"), QStringLiteral("hint"));
            DriveSettings::save(*settings);
        }
        QCOMPARE(readAll(drive.workCopyPath()),
                 workCopyBefore ? old + "passwordhint=hint\n" : QByteArray("[Settings]\npasswordhint=hint\n"));
    }

    // A run killed at any moment while it deciphers, writes or encrypts the
    // settings back leaves plain text only in the work copy: the start-up
    // clean-up removes every other name it lies under, and what the next run
    // does with the work copy (taken afresh, encrypted back at the lock)
    // leaves none at all. The settings file stays whole throughout.
    void killedAnywhere()
    {
        const DriveSettings drive(systemFolder());
        QVERIFY(encipherInto(drive.filePath(), iniText()));
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TW_SETTINGS_LOOP"), systemFolder());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("settingsLoop")});
            QVERIFY(child.waitForStarted());
            QByteArray output;
            while (!output.contains("looping") && child.waitForReadyRead(60000))
                output += child.readAllStandardOutput();
            QVERIFY2(output.contains("looping"), output.constData());
            QThread::usleep(QRandomGenerator::global()->bounded(40000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            SystemLeftovers::clean(systemFolder());
            // What the next start clears of the private folder.
            DriveSettings::removeLeftChecks();
            QCOMPARE(QDir(AppPaths::privateFolder()).entryList({QStringLiteral("tarnwell-settings-*")}, QDir::Files),
                     QStringList());
            const QStringList left = QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden);
            // A stale lock of the settings' writer may stay: it holds no
            // setting, and the next writer takes it over.
            for (const QString &name : left)
                QVERIFY2(name == QLatin1String("tempconfig.zor") || name == QLatin1String("tempconfig.zor.lock") ||
                             name.startsWith(QLatin1String("tarnwellconfig.zor")),
                         qPrintable(left.join(QLatin1Char(' '))));
            // Whole: the settings as written first, or as a completed save
            // wrote them (its keys in their sorted order, a round counter added).
            const QByteArray settings = decipheredByFile(drive.filePath());
            QVERIFY2(settings.startsWith("[Settings]\n") && settings.contains("\nencryptionMethod=3\n") &&
                         settings.contains("\npasswordhint=" + QByteArray(1500, 'h') + '\n'),
                     settings.left(80).constData());
            // A work copy left is whole, never wiped through another name.
            drive.takeWorkCopy();
            QVERIFY(!QFileInfo::exists(drive.workCopyPath() + ".unreadable"));
            QVERIFY(drive.refreshWorkCopy());
            drive.encryptBack();
            for (const QString &name : QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY2(!readAll(systemFolder() + QLatin1Char('/') + name).contains("passwordhint"), qPrintable(name));
        }
    }

    // The same at each step of a save and of the encryption after it: the
    // start-up clean-up leaves the work copy whole (it may be linked to the
    // copy a save keeps), and the settings taken next are those of before the
    // save or, once it was written, the new ones; never none.
    void killedAtStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("newest");
        QTest::newRow("old copy kept") << int(DriveSettings::SaveStep::OldKept) << false;
        QTest::newRow("written") << int(DriveSettings::SaveStep::Written) << true;
        QTest::newRow("old copy removed") << int(DriveSettings::SaveStep::OldRemoved) << true;
        QTest::newRow("encrypted back") << int(DriveSettings::SaveStep::Encrypted) << true;
    }

    void killedAtStep()
    {
        QFETCH(int, step);
        QFETCH(bool, newest);
        const DriveSettings drive(systemFolder());
        QVERIFY(encipherInto(drive.filePath(), iniText()));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TW_SETTINGS_LOOP"), systemFolder());
        env.insert(QStringLiteral("TW_SETTINGS_STEP"), QString::number(step));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("settingsStep")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Killed inside a save, the run held the settings in a check of the
        // private folder, its record beside it: the next start's clean-up
        // takes both.
        const QDir cache(AppPaths::privateFolder());
        const QStringList held = cache.entryList({QStringLiteral("tarnwell-settings-*")}, QDir::Files);
        if (step != int(DriveSettings::SaveStep::Encrypted))
            QVERIFY2(held.filter(QRegularExpression("^tarnwell-settings-[A-Za-z0-9]{6}\\.ini$")).size() == 1 &&
                         held.filter(QRegularExpression("^tarnwell-settings-[A-Za-z0-9]{6}\\.made$")).size() == 1,
                     qPrintable(held.join(' ')));
        DriveSettings::removeLeftChecks();
        QCOMPARE(cache.entryList({QStringLiteral("tarnwell-settings-*")}, QDir::Files), QStringList());
        SystemLeftovers::clean(systemFolder());
        const auto settings = drive.open();
        // The work copy was whole: nothing was set aside.
        QVERIFY(!QFileInfo::exists(drive.workCopyPath() + ".unreadable"));
        QCOMPARE(settings->value("Settings/passwordhint").toString(), QString(1500, QLatin1Char('h')));
        QCOMPARE(settings->value("Settings/encryptionMethod").toInt(), 3);
        QCOMPARE(settings->value("Settings/round").toInt(), newest ? 7 : 0);
        drive.encryptBack();
        const QByteArray file = decipheredByFile(drive.filePath());
        QVERIFY(file.contains("\npasswordhint=" + QByteArray(1500, 'h') + '\n'));
        QCOMPARE(file.contains("\nround=7\n"), newest);
    }

    // The start's clean-up takes a check only beside the record the program
    // made before it, with what QSettings leaves beside it; a file of a
    // check's name without its record (the user's, private and holding
    // settings as a check does), or beside a file of a record's name that
    // holds anything else, stays byte for byte and mode for mode.
    void leftChecksJudged_data()
    {
        QTest::addColumn<QString>("record");       // what the record's name holds; "-": nothing there
        QTest::addColumn<QStringList>("suffixes"); // the check's files beside it
        QTest::addColumn<bool>("removed");
        const QString made = QStringLiteral("tarnwell settings check\n");
        const QStringList check{QStringLiteral(".ini")};
        const QStringList all{QStringLiteral(".ini"), QStringLiteral(".ini.lock"), QStringLiteral(".ini.Qw12Er")};
        QTest::newRow("check and record") << made << check << true;
        QTest::newRow("killed inside a write") << made << all << true;
        QTest::newRow("record alone") << made << QStringList() << true;
        QTest::newRow("no record") << QStringLiteral("-") << all << false;
        QTest::newRow("record's name, the user's text") << QStringLiteral("made by me\n") << check << false;
        QTest::newRow("record's text and more") << made + QStringLiteral("x") << check << false;
        QTest::newRow("record's text cut short") << made.left(10) << check << false;
        // Killed inside the record's write, before its check was made.
        QTest::newRow("record cut short alone") << made.left(10) << QStringList() << true;
        QTest::newRow("record empty alone") << QString() << QStringList() << true;
    }
    void leftChecksJudged()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, suffixes);
        QFETCH(bool, removed);
        const QString folder = AppPaths::privateFolder();
        QStringList planted;
        for (const QString &base :
             {QStringLiteral("tarnwell-settings-backup"), QStringLiteral("tarnwell-settings-Ab12Cd")}) {
            if (record != QLatin1String("-"))
                planted << base + QStringLiteral(".made");
            for (const QString &suffix : suffixes)
                planted << base + suffix;
        }
        QStringList before;
        for (const QString &name : qAsConst(planted)) {
            const QByteArray content = name.endsWith(QLatin1String(".made"))
                                           ? record.toUtf8()
                                           : "[Settings]\npasswordhint=" + name.toUtf8() + "\n";
            QVERIFY(writeFile(folder + QLatin1Char('/') + name, content));
            QVERIFY(QFile::setPermissions(folder + QLatin1Char('/') + name,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            before << name + QLatin1Char(' ') + QString::fromUtf8(content);
        }
        const auto cleanUp = qScopeGuard([&] {
            for (const QString &name : qAsConst(planted))
                QFile::remove(folder + QLatin1Char('/') + name);
        });
        DriveSettings::removeLeftChecks();
        QStringList after;
        for (const QString &name : qAsConst(planted)) {
            if (QFileInfo::exists(folder + QLatin1Char('/') + name)) {
                QCOMPARE(modeOf(folder + QLatin1Char('/') + name), 0600);
                after << name + QLatin1Char(' ') + QString::fromUtf8(readAll(folder + QLatin1Char('/') + name));
            }
        }
        QCOMPARE(after, removed ? QStringList() : before);
    }

    // The program's own checks carry their record while they hold settings,
    // and lose both when done.
    void checksCarryTheirRecord()
    {
        const DriveSettings drive(systemFolder());
        QVERIFY(encipherInto(drive.filePath(), iniText()));
        const QDir cache(AppPaths::privateFolder());
        {
            const auto settings = drive.open();
            const QStringList held = cache.entryList({QStringLiteral("tarnwell-settings-*")}, QDir::Files);
            QCOMPARE(held.size(), 2);
            const QString base = held.first().left(held.first().lastIndexOf(QLatin1Char('.')));
            QCOMPARE(held, QStringList({base + QStringLiteral(".ini"), base + QStringLiteral(".made")}));
            QVERIFY(DriveSettings::isCheckRecord(cache.filePath(base + QStringLiteral(".made"))));
            QCOMPARE(modeOf(cache.filePath(base + QStringLiteral(".ini"))), 0600);
        }
        QCOMPARE(cache.entryList({QStringLiteral("tarnwell-settings-*")}, QDir::Files), QStringList());
    }

    // Run by killedAtStep(): one save, the process killed at the step named.
    void settingsStep()
    {
        const QString folder = qEnvironmentVariable("TW_SETTINGS_LOOP");
        const int cut = qEnvironmentVariableIntValue("TW_SETTINGS_STEP");
        if (folder.isEmpty() || qEnvironmentVariableIsEmpty("TW_SETTINGS_STEP"))
            QSKIP("run by killedAtStep");
        DriveSettings::setSaveSeam([cut](DriveSettings::SaveStep step) {
            if (int(step) == cut)
                ::raise(SIGKILL);
        });
        const DriveSettings drive(folder);
        drive.refreshWorkCopy();
        {
            const auto settings = drive.openWorkCopy();
            settings->setValue(QStringLiteral("Settings/round"), 7);
            DriveSettings::save(*settings);
        }
        drive.encryptBack();
    }

    // Run by killedAnywhere(): takes, writes and encrypts back the settings
    // until it is killed.
    void settingsLoop()
    {
        const QString folder = qEnvironmentVariable("TW_SETTINGS_LOOP");
        if (folder.isEmpty())
            QSKIP("run by killedAnywhere");
        const DriveSettings drive(folder);
        std::fputs("looping\n", stdout);
        std::fflush(stdout);
        for (int n = 0;; ++n) {
            drive.refreshWorkCopy();
            {
                const auto settings = drive.openWorkCopy();
                settings->setValue(QStringLiteral("Settings/round"), n);
                DriveSettings::save(*settings);
            }
            drive.encryptBack();
        }
    }
};

QTEST_GUILESS_MAIN(TstDriveSettings)
#include "tst_drivesettings.moc"
