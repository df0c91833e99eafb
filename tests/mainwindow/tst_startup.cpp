#include "AppPaths.h"
#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "LoginSession.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "ProductInfo.h"
#include "SingleInstance.h"
#include "SlotRecorder.h"
#include "StartUpEnvironment.h"
#include "TestUserLock.h"
#include "WorkingCopyNote.h"
#include "ZORLogger.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Start-up scenarios: each runs in a process of its own (see CMakeLists.txt).
class TstStartUp : public QObject
{
    Q_OBJECT

private:
    QList<QByteArray> m_stdout;

    std::unique_ptr<MainWindow> start(MainWindow::StartUpPhase last)
    {
        MainWindow::setLastStartUpPhase(last);
        return std::make_unique<MainWindow>();
    }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    static int modeOf(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

private slots:
    void init()
    {
        m_stdout.clear();
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_stdout.append(line); });
        ZORLogger::setLogLevel(ZORLogger::Info);
        MainWindow::writeLog = false;
        MainWindow::tempPath.clear();
    }

    void cleanup() { ZORLogger::setOutputSink({}); }

    void formAndMembers()
    {
        StartUpEnvironment env;
        MapTranslator translator;
        translator.add("MainWindow", QStringLiteral("[Display all vaults]"), QStringLiteral("[Alle Tresore]"));
        translator.add("MainWindowClass", QStringLiteral("[Display all vaults]"), QStringLiteral("wrong context"));
        const QStringList columns{
            QStringLiteral("Name"), QStringLiteral("Type"),         QStringLiteral("Compressed Size"),
            QStringLiteral("Size"), QStringLiteral("Date Created"), QStringLiteral("Date")};
        for (const QString &c : columns)
            translator.add("MainWindowClass", c, c + QStringLiteral("@form"));
        QCoreApplication::installTranslator(&translator);

        MainWindow::tempPath = QStringLiteral("left over");
        SlotRecorder recorder("MainWindow");
        const auto w = start(MainWindow::StartUpPhase::B);
        QVERIFY2(recorder.calls().isEmpty(), recorder.calls().join(' ').constData());

        QCOMPARE(ProductInfo::title(), QString::fromUtf8("Vennox Veltrane\u2122 V2.0"));
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        QVERIFY(MainWindow::tempPath.isEmpty());
        QCOMPARE(MainWindowTestAccess::languageCodes(w.get()),
                 QStringList({"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ko_KO", "ja_JP", "pt_PT", "zh_CN", "zh_TW",
                              "ar_AR"}));
        QVERIFY(MainWindowTestAccess::navigationHistory(w.get()).isEmpty());
        QCOMPARE(MainWindowTestAccess::historyIndex(w.get()), 0);

        // The column actions: translated in the form's context, checkable,
        // owned by the window and in no menu.
        const QStringList names{"actionShowName",         "actionShowType",        "actionShowSize",
                                "actionShowOriginalSize", "actionShowDateCreated", "actionShowDateModified"};
        for (int i = 0; i < names.size(); ++i) {
            auto *action = w->findChild<QAction *>(names[i], Qt::FindDirectChildrenOnly);
            QVERIFY2(action, qPrintable(names[i]));
            QCOMPARE(action->text(), columns[i] + QStringLiteral("@form"));
            QVERIFY(action->isCheckable());
            QVERIFY(action->associatedWidgets().isEmpty());
        }

        // The path navigator: the form's untranslated entry, then the
        // window's translated one, the first selected.
        QComboBox *navigator = w->form()->cboPathNavigator;
        QCOMPARE(navigator->count(), 2);
        QCOMPARE(navigator->itemText(0), QStringLiteral("[Display all vaults]"));
        QCOMPARE(navigator->itemText(1), QStringLiteral("[Alle Tresore]"));
        QCOMPARE(navigator->currentIndex(), 0);
        navigator->setCurrentIndex(1);
        QCOMPARE(recorder.count("cboPathNavigator_currentIndexChanged(QString)"), 1);

        // The navigation actions reach their slots.
        w->form()->actionMoveBack->trigger();
        w->form()->actionMoveForward->trigger();
        w->form()->actionMoveHome->trigger();
        QCOMPARE(recorder.count("actionMoveBack_triggered()"), 1);
        QCOMPARE(recorder.count("actionMoveForward_triggered()"), 1);
        QCOMPARE(recorder.count("actionMoveHome_triggered(bool)"), 1);
        QCoreApplication::removeTranslator(&translator);
    }

    void switches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("logFile");
        QTest::addColumn<bool>("secondLog");

        QTest::newRow("none") << QStringList() << int(ZORLogger::Info) << false << false;
        QTest::newRow("d") << QStringList{"-d"} << int(ZORLogger::Info) << true << true;
        QTest::newRow("dd") << QStringList{"-dd"} << int(ZORLogger::Debug) << true << false;
        QTest::newRow("ddd") << QStringList{"-ddd"} << int(ZORLogger::Trace) << true << false;
        QTest::newRow("d+ddd") << QStringList{"-ddd", "-d"} << int(ZORLogger::Trace) << true << true;
        QTest::newRow("D") << QStringList{"-D"} << int(ZORLogger::Info) << true << true;
        QTest::newRow("dddd+dx") << QStringList{"-dddd", "-dx", "d", "--d"} << int(ZORLogger::Info) << false << false;
        QTest::newRow("unknown") << QStringList{"--verbose", "file.txt", "-lang"} << int(ZORLogger::Info) << false
                                 << false;
    }

    void switches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, level);
        QFETCH(bool, logFile);
        QFETCH(bool, secondLog);

        StartUpEnvironment env(arguments);
        const auto w = start(MainWindow::StartUpPhase::C);
        QCOMPARE(int(ZORLogger::logLevel()), level);
        QCOMPARE(QFile::exists(env.logFile()), logFile);
        QCOMPARE(QFile::exists(env.secondLog()), secondLog);
        QCOMPARE(MainWindow::writeLog, secondLog);

        // Every start writes the two start lines to standard output.
        QCOMPARE(m_stdout.size() >= 2, true);
        const QRegularExpression starting(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} I \\S+\\.cpp \\d+ \"Starting VennoxVeltrane version: "
                           "5\\.4\\.19M\" ?$"));
        const QRegularExpression date(QStringLiteral(
            "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} I \\S+\\.cpp \\d+ \"Date: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d\" ?$"));
        QVERIFY2(starting.match(QString::fromLatin1(m_stdout[0])).hasMatch(), m_stdout[0].constData());
        QVERIFY2(date.match(QString::fromLatin1(m_stdout[1])).hasMatch(), m_stdout[1].constData());
        if (logFile)
            QVERIFY(readAll(env.logFile()).contains("\"Starting VennoxVeltrane version: 5.4.19M\""));
    }

    void logsAcrossStarts()
    {
        StartUpEnvironment env({"-d"});
        QVERIFY(QDir().mkpath(env.bundleFolder()));
        {
            QFile old(env.secondLog());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("notes of an earlier start\n");
        }
        start(MainWindow::StartUpPhase::C).reset();
        start(MainWindow::StartUpPhase::C).reset();

        const QByteArray second = readAll(env.secondLog());
        const QRegularExpression header(QStringLiteral(
            "^Tarnwell Log Date: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d\\nTarnwell Version: 5\\.4\\.19M\\n$"));
        QVERIFY2(header.match(QString::fromUtf8(second)).hasMatch(), second.constData());
        // The diagnostic log keeps both starts.
        QCOMPARE(readAll(env.logFile()).count("\"Starting VennoxVeltrane version: 5.4.19M\""), 2);
    }

    void unwritableLogs()
    {
        // Folders where the log files must go: no log, no error, start-up goes on.
        StartUpEnvironment env({"-d"});
        QVERIFY(QDir().mkpath(env.logFile()));
        QVERIFY(QDir().mkpath(env.secondLog()));
        const auto w = start(MainWindow::StartUpPhase::C);
        QVERIFY(MainWindow::writeLog);
        QVERIFY(QFileInfo(env.logFile()).isDir());
        QVERIFY(QFileInfo(env.secondLog()).isDir());
        QVERIFY(m_stdout.size() >= 2);
        w->setTempPath();
        QCOMPARE(MainWindow::tempPath, AppPaths::privateFolder());
    }

    // A drive's settings text as large as its reader takes is read, and the
    // start goes on at once; one byte more and it is set aside with one line
    // in the log, the defaults used, and the start goes on all the same.
    void settingsAtTheCap_data()
    {
        QTest::addColumn<bool>("over");
        QTest::newRow("atTheCap") << false;
        QTest::newRow("oneByteOver") << true;
    }
    void settingsAtTheCap()
    {
        QFETCH(bool, over);
        LoginSession s;
        s.serial = QStringLiteral("LOGIN0001");
        QVERIFY(PreparedDrive::prepare(s.drives, s.serial, s.options));
        s.mount = s.drives.mountPath(s.serial);
        const QString file = s.systemFolder() + QLatin1Char('/') + QLatin1String(DriveSettings::FileName);
        QByteArray text("[Settings]\npasswordhint=the hint at the cap\n");
        text.append(QByteArray(int(DriveSettings::MaxTextSize - text.size()), '\n'));
        ArchiveCipher::writeFile(file, text, CipherKeys::archiveKey().constData());
        QCOMPARE(QFileInfo(file).size(), DriveSettings::maxFileSize());
        if (over) {
            QFile grow(file);
            QVERIFY(grow.open(QIODevice::Append));
            QCOMPARE(grow.write("x", 1), qint64(1));
        }
        QElapsedTimer clock;
        clock.start();
        ModalDriver driver;
        s.w = start(MainWindow::StartUpPhase::H);
        QVERIFY(PreparedDrive::appendVaultList(s.mount, s.serial));
        // A guard against a hang or a read that grows with the square of the
        // text, far beyond a start on a busy machine under the sanitizers.
        QVERIFY2(clock.elapsed() < 120000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(s.w->isScreenLocked());
        QCOMPARE(MainWindowTestAccess::passwordHint(s.w.get()),
                 over ? QString() : QStringLiteral("the hint at the cap"));
        // Standard output's lines are Latin-1.
        int refusals = 0;
        for (const QByteArray &line : qAsConst(m_stdout))
            refusals += line.contains(file.toLatin1()) && line.contains("more than") ? 1 : 0;
        QCOMPARE(refusals, over ? 1 : 0);
        QCOMPARE(QFileInfo::exists(file + QStringLiteral(".unreadable")), over);
        MainWindowTestAccess::setDoNotShowHowTo(s.w.get(), true);
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        QCOMPARE(driver.unexpectedCount(), 0);
    }

    void temporaryFolder()
    {
        StartUpEnvironment env({"-d"});
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarnwell");
        // A file an earlier run left.
        QVERIFY(QDir().mkpath(expected));
        const QString leftover = expected + QStringLiteral("/earlier.tmp");
        const QByteArray plain = "plain text of an earlier working copy";
        {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(plain), qint64(plain.size()));
        }
        // The file held open shows whether its bytes were wiped or only
        // unlinked (a second name would be spared the wipe).
        QFile outside(leftover);
        QVERIFY(outside.open(QIODevice::ReadOnly));
        // The drive's settings as a run killed while it checked them left them
        // (private to the user, beside the record made before it): they go,
        // wiped, already at the first start. The name earlier versions
        // checked them under is a person's too, and so is a check's name
        // without its record, private and holding settings as it may be.
        const QString check = expected + QStringLiteral("/tarnwell-settings-a1B2c3.ini");
        const QByteArray settings = "[Settings]\npasswordhint=plain hint\n";
        QVERIFY(writeFile(check, settings));
        QVERIFY(QFile::setPermissions(check, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(writeFile(expected + QStringLiteral("/tarnwell-settings-a1B2c3.made"), "tarnwell settings check\n"));
        const QString usersCheck = expected + QStringLiteral("/tarnwell-settings-backup.ini");
        QVERIFY(writeFile(usersCheck, settings));
        QVERIFY(QFile::setPermissions(usersCheck, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QFile checkOutside(check);
        QVERIFY(checkOutside.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(expected + QStringLiteral("/settings-notes.txt"), "a working copy"));
        QVERIFY(writeFile(expected + QStringLiteral("/settings-backup.ini"), settings));
        QVERIFY(QFile::setPermissions(expected + QStringLiteral("/settings-backup.ini"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        const auto w = start(MainWindow::StartUpPhase::C);
        QVERIFY(MainWindow::tempPath.isEmpty());
        w->setTempPath();
        QCOMPARE(MainWindow::tempPath, expected);
        QVERIFY(QFile::exists(leftover));
        QVERIFY(!QFile::exists(check));
        QVERIFY(checkOutside.seek(0));
        QVERIFY(!checkOutside.readAll().contains("plain hint"));
        QVERIFY(QFile::exists(expected + QStringLiteral("/settings-notes.txt")));
        QCOMPARE(readAll(expected + QStringLiteral("/settings-backup.ini")), settings);
        QVERIFY(!QFile::exists(expected + QStringLiteral("/tarnwell-settings-a1B2c3.made")));
        QCOMPARE(readAll(usersCheck), settings);
        QCOMPARE(modeOf(usersCheck), 0600);
        w->handOverTempPath();
        QCOMPARE(modeOf(expected), 0700);

        // The run's lock is not a leftover: a second copy must still find it.
        // A later call (a first run's) takes only the program's own forms
        // too: a file of another name may be the user's, and stays whole.
        useTestUserLock();
        QVERIFY(SingleInstance::acquire());
        w->setTempPath();
        QCOMPARE(MainWindow::tempPath, expected);
        QCOMPARE(readAll(leftover), plain);
        QVERIFY(QFile::exists(SingleInstance::lockPath()));
        SingleInstance::release();
        QVERIFY(!QFile::exists(SingleInstance::lockPath()));
        QVERIFY(outside.seek(0));
        QCOMPARE(outside.readAll(), plain);
        w->handOverTempPath();
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(modeOf(expected), 0700);

        const QByteArray line = "Application path: " + QFile::encodeName(env.bundleFolder()) + "\n";
        QCOMPARE(readAll(env.secondLog()).count(line), 2);
    }

    // The private folder holds copies of several drives' items: a kept edit
    // and a document saved beside a copy, each with its note, one copy
    // folder half wiped (a file under its wiping name), one whose note is
    // damaged and one without a note, both beside a saved document. Every
    // call of the set-up, the later ones of a first run too, keeps what a
    // note proves for its drive's next login and wipes only unproven copies,
    // as the first call does. A folder of that form with no note at all was
    // never the program's (its note comes before anything goes in): the
    // user's, it stays.
    void temporaryFolderKeepsNotedCopies()
    {
        StartUpEnvironment env;
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarnwell");
        const auto copyFolder = [&](int n) {
            return folder + QStringLiteral("/{0f8fad5b-d9cb-469f-a165-70867728950%1}").arg(n);
        };
        const auto noted = [&](int n, const QString &serial) {
            WorkingCopyNote note;
            note.indexFile = QStringLiteral("/media/u/STICK/VennoxVeltrane Vault/System Files/v.idx");
            note.driveSerial = serial;
            note.indexInDrive = QStringLiteral("System Files/v.idx");
            note.itemPath = QStringList{QStringLiteral("Docs"), QStringLiteral("memo.txt")};
            note.payloadName = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950%1}.dat").arg(n);
            note.copyName = QStringLiteral("memo.txt");
            note.size = 4;
            note.write(WorkingCopyNote::pathFor(copyFolder(n)));
        };
        for (int n = 1; n <= 5; ++n)
            QVERIFY(QDir().mkpath(copyFolder(n)));
        // 1: a kept edit of drive A; 2: a document saved beside a copy of
        // drive B's item; 3: drive C's, half wiped.
        noted(1, QStringLiteral("DRIVEA"));
        QVERIFY(writeFile(copyFolder(1) + QStringLiteral("/memo.txt"), "the kept edit"));
        noted(2, QStringLiteral("DRIVEB"));
        QVERIFY(writeFile(copyFolder(2) + QStringLiteral("/memo v2.txt"), "saved beside"));
        noted(3, QStringLiteral("DRIVEC"));
        QVERIFY(writeFile(copyFolder(3) + QStringLiteral("/memo.txt"), "left"));
        const QString halfWiped = copyFolder(3) + QStringLiteral("/.{7c9e6679-7425-40de-944b-e07fc1f90ae7}.wiping");
        QVERIFY(writeFile(halfWiped, "half"));
        // 4: a damaged note; 5: none.
        QVERIFY(writeFile(WorkingCopyNote::pathFor(copyFolder(4)), "damaged"));
        QVERIFY(writeFile(copyFolder(4) + QStringLiteral("/saved.txt"), "no proof"));
        QVERIFY(writeFile(copyFolder(5) + QStringLiteral("/saved.txt"), "no proof"));
        QVERIFY(writeFile(folder + QStringLiteral("/earlier.tmp"), "plain"));

        const auto w = start(MainWindow::StartUpPhase::C);
        for (int call = 1; call <= 3; ++call) {
            w->setTempPath();
            QCOMPARE(readAll(copyFolder(1) + QStringLiteral("/memo.txt")), QByteArray("the kept edit"));
            QCOMPARE(readAll(copyFolder(2) + QStringLiteral("/memo v2.txt")), QByteArray("saved beside"));
            QCOMPARE(readAll(copyFolder(3) + QStringLiteral("/memo.txt")), QByteArray("left"));
            for (int n : {1, 2, 3})
                QVERIFY(WorkingCopyNote().read(WorkingCopyNote::pathFor(copyFolder(n))));
            QVERIFY(!QFileInfo::exists(halfWiped));
            QVERIFY(!QFileInfo::exists(copyFolder(4)));
            QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(copyFolder(4))));
            QCOMPARE(readAll(copyFolder(5) + QStringLiteral("/saved.txt")), QByteArray("no proof"));
            QVERIFY(!QFileInfo::exists(WorkingCopyNote::pathFor(copyFolder(5))));
            // A file of no form of the program's is left at every call.
            QCOMPARE(readAll(folder + QStringLiteral("/earlier.tmp")), QByteArray("plain"));
        }
    }
};

QTEST_MAIN(TstStartUp)
#include "tst_startup.moc"
