// A real SIGKILL inside the write of each note the program keeps: the next
// start, and a login, leave no unfinished copy of it, and the note is whole
// or as it was before.
#include "AppExit.h"
#include "ChildProcess.h"
#include "DriveFile.h"
#include "KeptEditsNote.h"
#include "LoginSession.h"
#include "WorkingCopyNote.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstring>

namespace
{
const QString CopyNote = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}.note");
const QString OtherDrive = QStringLiteral("OTHERDRV09");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList unfinished(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tarnwell-tmp-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The child: writes the note `kind` at `path` with its own writer, killed
// at the write of the new file's bytes. A kept-edits note is first written
// whole with another drive's word, which must stay.
int killInside(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("kept-edits") &&
        !KeptEditsNote::add(path, OtherDrive, {{QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"), "kept"}}))
        return 2;
    auto calls = std::make_shared<int>(0);
    DriveFile::setWriteSeam([path, calls](const QString &target) {
        if (target == path && ++*calls == 2)
            ::raise(SIGKILL);
        return 0;
    });
    if (kind == QLatin1String("kept-edits")) {
        KeptEditsNote::add(path, OtherDrive, {{QStringLiteral("{6ba7b811-9dad-11d1-80b4-00c04fd430c8}"), "more"}});
    } else if (kind == QLatin1String("owed-saves")) {
        DriveFile::writeOwnNote(path, "OTHERDRV09\tindex\n");
    } else {
        WorkingCopyNote note;
        note.itemPath = QStringList{QStringLiteral("USB Flash Drive"), QStringLiteral("letter.txt")};
        note.copyName = QStringLiteral("letter.txt");
        note.write(path);
    }
    return 3;
}
} // namespace

class TstKilledNotes : public QObject
{
    Q_OBJECT

    // Runs the child and checks it was killed inside the write.
    static bool killedInside(const QString &kind, const QString &path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return ChildProcess::run(QCoreApplication::applicationFilePath(), {QStringLiteral("--kill-inside"), kind, path},
                                 env, 120000, QProcess::ForwardedChannels)
                   .killed() &&
               unfinished(QFileInfo(path).path()).size() == 1;
    }

    static void startAgain(LoginSession &s)
    {
        s.w.reset();
        if (ZORStick *stick = s.stick())
            stick->setKey(nullptr);
        AppExit::clearQuitRequest();
        s.w = std::make_unique<MainWindow>();
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
    }

private slots:
    void killedInsideNoteWrite_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dataFolder");
        QTest::newRow("keptEdits") << "kept-edits" << true;
        QTest::newRow("owedSaves") << "owed-saves" << true;
        QTest::newRow("copyNote") << "copy-note" << false;
    }
    void killedInsideNoteWrite()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dataFolder);
        LoginSession s;
        QVERIFY(s.start(QStringLiteral("KILLNOTE01")));
        const QString folder = dataFolder ? MainWindowTestAccess::dataFolder(s.w.get()) : MainWindow::tempPath;
        const QString note = folder + QLatin1Char('/') +
                             (kind == "kept-edits"   ? "kept-edits.lost"
                              : kind == "owed-saves" ? "owed-saves.lost"
                                                     : CopyNote);
        s.w.reset();

        QVERIFY(killedInside(kind, note));
        const QByteArray before = readAll(note);
        QCOMPARE(before.isEmpty(), kind != "kept-edits");
        startAgain(s);
        QCOMPARE(unfinished(folder), QStringList());
        QCOMPARE(readAll(note), before);
        if (!dataFolder)
            return;

        // Killed again while this run waits at the login page: the login
        // finds it.
        QVERIFY(killedInside(kind, note));
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(unfinished(folder), QStringList());
        QCOMPARE(readAll(note), before);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--kill-inside") == 0)
        return killInside(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstKilledNotes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killednotes.moc"
