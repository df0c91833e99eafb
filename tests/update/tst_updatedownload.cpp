// The update offer dialog, and the download, unpacking and start of the
// updater against a loopback https server the test trusts.
#include "AppExit.h"
#include "AppPaths.h"
#include "DocumentLauncher.h"
#include "DriveSettings.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "FolderCompressor.h"
#include "LoginSession.h"
#include "LoopbackHttpServer.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ServiceSettings.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "UpdateAvailableDialog.h"
#include "UpdateCheck.h"
#include "UpdateDownload.h"
#include "UsersFolder.h"
#include "ZORLogger.h"
#include "ZORStickManager.h"

#include <QDataStream>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace
{
// Both the simulated drive's serial and the workingDeviceID that init() sets; the updater's drive
// argument is found through it.
const QString Serial = QStringLiteral("DOWNLOAD01");
// initTestCase() gives this title to the main window, and the boxes are expected to carry it.
const QString Product = QString::fromUtf8("Vennox Veltrane\u2122 V2.0");
// Starts with a slash because it serves twice: as the path in an archive record and as the tail
// after the "/liteUpdater" unpack folder.
const QString UpdaterPath = QStringLiteral("/tarnwellliteupgrade.app/Contents/MacOS/tarnwellliteupgrade");

// Records what the download asks of the desktop; answers as told.
class FakeLauncher : public DocumentLauncher
{
public:
    Result openDefault(const QString &) override { return Result::Failed; }
    bool openWith(const QString &, const QString &) override { return false; }
    bool makeExecutable(const QString &path) override
    {
        calls << QStringLiteral("chmod ") + path;
        return permissionWorks;
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        // The bar keeps the arguments apart: "-dd|/mnt/" is two arguments, while one argument with
        // a space inside would show no bar.
        calls << QStringLiteral("start ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char('|'));
        return startWorks;
    }
    // Kept in the order of the calls, so a test can check that the permission comes before the
    // start.
    QStringList calls;
    // launcherFails() turns these off; init() makes a new launcher for each row, so they are true
    // again afterwards.
    bool permissionWorks = true;
    bool startWorks = true;
};

// One record is the path followed by the packed data, each with its own length in front as
// QDataStream writes them: "/a.txt" takes 4 + 12 bytes, since a QString goes out as UTF-16.
// qCompress() puts the unpacked size in four more bytes, high byte first, before its data. An
// archive is just such records one after another, which is why the tests join them with +.
QByteArray record(const QString &path, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << qCompress(data);
    return bytes;
}

// A record whose data is `raw` as it stands, not packed here.
QByteArray rawRecord(const QString &path, const QByteArray &raw)
{
    // The length QDataStream writes is true for `raw`; what `raw` says inside about its unpacked
    // size can be false, as unpacking_data() needs.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << raw;
    return bytes;
}

// An update archive holding the updater (a script writing its arguments to
// `argsFile`) and a readme.
QByteArray updateArchive(const QString &argsFile = QStringLiteral("/dev/null"))
{
    // printf repeats its format for each argument, so "-dd" and "/m/" are written as two lines.
    // The path stands in single quotes in the script and must not contain one itself.
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argsFile.toUtf8() + "'\n";
    return record(UpdaterPath, script) + record(QStringLiteral("/readme.txt"), "new version");
}
} // namespace

// The download runs in nested event loops and returns only when its last window is closed. A test
// therefore prepares everything first: the replies on m_server, MainWindow::updateLink, and the
// steps of a ModalDriver that will answer the windows. Then it calls download() and checks what
// was shown, what the launcher was asked, what stayed in the private folder and whether the
// program was told to quit. Environment, drive and window are made once for all tests; server,
// launcher and log are renewed by init() for each row.
class TstUpdateDownload : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;
    // New for each row, so requests() counts only what that row caused.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<MainWindow> m_window;
    // Shared with DocumentLauncher, which hands it to the download, while the test keeps it to
    // read the calls afterwards.
    std::shared_ptr<FakeLauncher> m_launcher;
    // Has no slash at its end; the tests add the one the updater is given.
    QString m_mount;
    QList<QByteArray> m_log;

    // `path` is joined as it stands, so it must start with a slash and be percent-encoded already,
    // as in "/my%20update.zup?x=1".
    QByteArray link(const QByteArray &path) const { return m_server->baseUrl().toEncoded() + path; }

    // An invalid QVariant removes the key, which brings back the program's own default instead of
    // storing an empty value.
    static void setSetting(const char *key, const QVariant &value)
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "tarnwell", "VennoxVeltrane");
        if (value.isValid())
            s.setValue(key, value);
        else
            s.remove(key);
    }

    // Update folders left in the private folder, of the download's form.
    static QStringList leftovers()
    {
        QStringList left;
        // The name filter is only a first sieve, and QDir compares it without regard to case.
        // isFolderName() decides, so a name like "TARNWELL-UPDATE-AbC123" that passes the filter
        // still has to pass there.
        for (const QString &name : QDir(AppPaths::privateFolder())
                                       .entryList({"tarnwell-update-*"}, QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (UpdateDownload::isFolderName(name))
                left << name;
        }
        return left;
    }

    // The lines come back trimmed, so tests can use endsWith() on the message.
    QList<QByteArray> logAt(char level) const
    {
        QList<QByteArray> lines;
        for (const QByteArray &line : m_log)
            if (line.split(' ').value(1) == QByteArray(1, level))
                lines << line.trimmed();
        return lines;
    }

    // Set updateLink and the driver's steps before calling it: it blocks until the last window is
    // closed.
    void download() { MainWindowTestAccess::downloadAndInstallUpdate(m_window.get()); }

    // The two boxes of a failed download, `reason` as their %1.
    static void expectFailure(ModalDriver &driver, const QString &windowTitle, const QString &reason)
    {
        // The step runs later, from inside download(), when this function has long returned; hence
        // the captures by value. With an empty `reason` only the fixed start of the text is
        // checked, for failures whose wording comes from the system or from Qt.
        driver.expectClass("QMessageBox").run([windowTitle, reason](QWidget *w) {
            QCOMPARE(w->windowTitle(), windowTitle);
            if (!reason.isEmpty())
                QCOMPARE(ModalDriver::textOf(w), QString("Download failed: %1.").arg(reason));
            QVERIFY(ModalDriver::textOf(w).startsWith("Download failed: "));
            qobject_cast<QMessageBox *>(w)->buttons().first()->click();
        });
        // The second box opens after the first is closed and has a title of its own, not the main
        // window's.
        driver.expectClass("QMessageBox").run([reason](QWidget *w) {
            QCOMPARE(w->windowTitle(), QString("Download failed"));
            if (!reason.isEmpty())
                QCOMPARE(ModalDriver::textOf(w), QString("Failed: %1").arg(reason));
            QVERIFY(ModalDriver::textOf(w).startsWith("Failed: "));
            qobject_cast<QMessageBox *>(w)->buttons().first()->click();
        });
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        m_mount = m_drives->addDrive(Serial);
        QVERIFY(!m_mount.isEmpty());
        // The drive was added just before, so the manager has to look again; the check after it
        // makes a missing drive fail here and not in a later test.
        ZORStickManager::getInstance()->updateSticks(true);
        QVERIFY(ZORStickManager::getInstance()->hasStick(Serial));
        // Lets downloads from the server of LoopbackHttpServer::trusted() succeed.
        LoopbackHttpServer::trustCertificate();
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        m_window = std::make_unique<MainWindow>();
        m_window->setWindowTitle(Product);
    }

    void cleanupTestCase()
    {
        // The window goes first, while the launcher and the log sink it may still use are in
        // place. The sink holds a pointer to the test object, so it is removed as well.
        m_window.reset();
        DocumentLauncher::setCurrent(nullptr);
        ZORLogger::setOutputSink({});
    }

    void init()
    {
        // launcherFails() may have set a serial that no drive has.
        MainWindow::workingDeviceID = Serial;
        // After quit() every event loop ends at once until the main loop has
        // run: run it once, so the next test's dialogs run again.
        if (AppExit::quitRequested()) {
            // The timer is set before exec() because exec() blocks: its quit() is what ends this
            // one run of the main loop.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
        // Comes after the extra run, so that a request noted during it is dropped too.
        AppExit::clearQuitRequest();
        m_launcher = std::make_shared<FakeLauncher>();
        DocumentLauncher::setCurrent(m_launcher);
        m_server.reset(LoopbackHttpServer::trusted());
        QVERIFY(m_server->start());
        // The service's address also decides which downloads are allowed: refusedLinks() shows
        // that scheme, host and port of the update's link must match it.
        setSetting(ServiceSettings::UpdateServiceSetting, m_server->baseUrl().toString());
        // Limits set by an earlier row would otherwise still hold, since the settings outlive the
        // test.
        setSetting(ServiceSettings::UpdateMaxSizeSetting, QVariant());
        setSetting(ServiceSettings::UpdateMaxFilesSetting, QVariant());
        m_log.clear();
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_log << line; });
    }

    void cleanup()
    {
        // The sink goes first, so the removals below add nothing to the log.
        ZORLogger::setOutputSink({});
        // A successful download keeps its folder on purpose. Left here, it would be counted by
        // leftovers() in the next test.
        for (const QString &name : leftovers())
            FileUtils::remove(AppPaths::privateFolder() + QLatin1Char('/') + name, false);
    }

    void offerDialog()
    {
        UpdateAvailableDialog dialog(nullptr);
        // Equal minimum and maximum mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), QSize(519, 319));
        QCOMPARE(dialog.maximumSize(), QSize(519, 319));
        QCOMPARE(dialog.font().pointSize(), 12);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.findChild<QPushButton *>("btnLater")->text(), QString("Cancel"));
        QCOMPARE(dialog.findChild<QPushButton *>("btnUpdate")->text(), QString("Update"));
        QVERIFY(dialog.findChild<QTextEdit *>("txtReleaseNotes")->isReadOnly());

        dialog.SetReleaseNotes("<b>new</b> notes");
        dialog.setWindowTitle("replaced");
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take the event over, so it can live on the
        // stack.
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QString("Vennox Veltrane\u2122 V2.0 - New Version Available"));
        // A change of language sets the title afresh and also empties the notes, so
        // SetReleaseNotes() has to be called again after it.
        QVERIFY(dialog.findChild<QTextEdit *>("txtReleaseNotes")->toPlainText().isEmpty());
    }

    void releaseNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("bold");
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("rich text") << "<b>new</b>"
                                   << "new" << true;
        // Plain text must not be taken for HTML, where the line break would shrink to a space.
        QTest::newRow("two lines") << "a\nb"
                                   << "a\nb" << false;
    }
    void releaseNotes()
    {
        QFETCH(QString, notes);
        QFETCH(QString, plain);
        QFETCH(bool, bold);
        UpdateAvailableDialog dialog(nullptr);
        dialog.SetReleaseNotes(notes);
        auto *text = dialog.findChild<QTextEdit *>("txtReleaseNotes");
        QCOMPARE(text->toPlainText(), plain);
        QTextCursor cursor(text->document());
        // charFormat() describes the character before the cursor, so the cursor steps over the
        // first one. In an empty document it cannot move, and the format read is not bold.
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontWeight() == QFont::Bold, bold);
    }

    void offerButtons_data()
    {
        QTest::addColumn<int>("how"); // 0 Update, 1 Cancel, 2 close button
        QTest::newRow("update") << 0;
        QTest::newRow("cancel") << 1;
        QTest::newRow("closed") << 2;
    }
    void offerButtons()
    {
        QFETCH(int, how);
        UpdateAvailableDialog dialog(nullptr);
        bool hiddenAtSignal = false;
        int resultAtSignal = -1;
        int emitted = 0;
        // The state is recorded while the signal is being sent: whoever handles Update must find
        // the dialog hidden and accepted already, so that the download's own windows do not open
        // behind it.
        connect(&dialog, &UpdateAvailableDialog::Update, [&] {
            ++emitted;
            hiddenAtSignal = !dialog.isVisible();
            resultAtSignal = dialog.result();
        });
        // exec() below blocks, so the click is queued now and happens once the dialog's loop runs.
        QTimer::singleShot(0, &dialog, [&] {
            if (how == 0)
                QTest::mouseClick(dialog.findChild<QPushButton *>("btnUpdate"), Qt::LeftButton);
            else if (how == 1)
                QTest::mouseClick(dialog.findChild<QPushButton *>("btnLater"), Qt::LeftButton);
            else
                dialog.close();
        });
        const int result = dialog.exec();
        QCOMPARE(result, how == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(emitted, how == 0 ? 1 : 0);
        if (how == 0) {
            QVERIFY(hiddenAtSignal);
            QCOMPARE(resultAtSignal, int(QDialog::Accepted));
        }
    }

    // The whole road: redirect, archive, unpacking, permission, start, quit.
    void wholeRoad()
    {
        // The relative target is resolved against the first address, so "files/real.zup" becomes
        // "/files/real.zup". The body sent with the redirect would spoil the archive if it were
        // written to the file.
        m_server->setRedirect("/my%20update.zup", "files/real.zup", "REDIRECT BODY");
        LoopbackHttpServer::Reply archive;
        archive.body = updateArchive();
        m_server->setReplyFor("/files/real.zup", archive);
        MainWindow::updateLink = link("/my%20update.zup?x=1");

        ModalDriver driver;
        QWidget *progressParent = nullptr;
        QSize progressSize;
        QString cancelText;
        QString label;
        // Everything is copied out here, because the comparisons run only after download() has
        // returned.
        driver.expectClass("QProgressDialog").run([&](QWidget *w) {
            auto *d = qobject_cast<QProgressDialog *>(w);
            progressParent = d->parentWidget();
            progressSize = d->size();
            label = d->labelText();
            cancelText = d->findChild<QPushButton *>()->text();
        });
        bool progressHiddenAtBox = false;
        QString unpacked;
        driver.expectClass("QMessageBox").run([&](QWidget *w) {
            progressHiddenAtBox = !MainWindowTestAccess::downloadProgressDialog(m_window.get())->isVisible();
            // The archive lies directly in the download's folder, so its path gives the folder's
            // name, which is made anew for each download.
            unpacked = QFileInfo(MainWindowTestAccess::downloadFileName(m_window.get())).path();
            qobject_cast<QMessageBox *>(w)->buttons().first()->click();
        });
        download();
        // Zero pending steps prove that each expected window did appear; without this a missing
        // window would go unnoticed.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen()[1].title, Product);
        QCOMPARE(driver.seen()[1].text, QString("The application will now apply the update and restart."));
        QCOMPARE(progressParent, m_window.get());
        QCOMPARE(progressSize, QSize(400, 110));
        QCOMPARE(cancelText, QString("Cancel"));
        QCOMPARE(label, QString("Downloading the update...              "));
        QVERIFY(progressHiddenAtBox);

        const QString archivePath = MainWindowTestAccess::downloadFileName(m_window.get());
        // The archive has a fixed name whatever the link says, and is deleted once it is unpacked.
        QCOMPARE(QFileInfo(archivePath).fileName(), QString("update.archive"));
        QVERIFY(!QFileInfo::exists(archivePath));
        // The updater runs from its folder: it stays until the next start.
        QCOMPARE(leftovers(), QStringList{QFileInfo(unpacked).fileName()});
        const QString bundle = unpacked + "/liteUpdater/tarnwellliteupgrade.app";
        QVERIFY(QFileInfo(unpacked + "/liteUpdater/readme.txt").isFile());
        QVERIFY(unpacked.startsWith(AppPaths::privateFolder() + "/tarnwell-update-"));
        // Neither the group nor others may read the folder.
        QCOMPARE(QFileInfo(unpacked).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const QString program = bundle + "/Contents/MacOS/tarnwellliteupgrade";
        // The permission must be set before the start. The updater gets two arguments, "-dd" and
        // the drive's path with a slash at the end.
        QCOMPARE(m_launcher->calls, QStringList({"chmod " + program, "start " + program + " -dd|" + m_mount + "/"}));
        QVERIFY(AppExit::quitRequested());

        // Standard output names nothing inside the private folder; its
        // lines are Latin-1.
        const QList<QByteArray> info = logAt('I');
        QVERIFY(std::any_of(info.begin(), info.end(), [&](const QByteArray &l) {
            return l.endsWith("set execute permissions on \"<private folder>/<hidden>\"");
        }));
        QVERIFY(std::any_of(info.begin(), info.end(), [&](const QByteArray &l) {
            return l.endsWith("Application \"<private folder>/<hidden>\" (\"-dd\", \"" + m_mount.toLatin1() +
                              "/\") started");
        }));
        // Checked for lines of every level, not only for the two messages above.
        QVERIFY(std::none_of(m_log.begin(), m_log.end(),
                             [&](const QByteArray &l) { return l.contains(unpacked.toUtf8()); }));
        // Two requests; the redirect's body never reached the archive (it unpacked).
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests()[1].path, QByteArray("/files/real.zup"));
    }

    // The link's file name plays no part: one named like the unpack folder
    // still gives the updater.
    void linkNamedLikeTheUnpackFolder()
    {
        LoopbackHttpServer::Reply archive;
        archive.body = updateArchive();
        m_server->setReplyFor("/files/liteUpdater", archive);
        // If the archive were saved under the link's name, a file "liteUpdater" would stand where
        // the folder of that name has to be made.
        MainWindow::updateLink = link("/files/liteUpdater");
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        download();
        QCOMPARE(driver.pending(), 0);
        // The progress window is ignored by the driver and so not listed; only the final box
        // remains.
        QCOMPARE(driver.texts(), QStringList{"The application will now apply the update and restart."});
        const QString folder = QFileInfo(MainWindowTestAccess::downloadFileName(m_window.get())).path();
        const QString program = folder + "/liteUpdater" + UpdaterPath;
        QVERIFY(QFileInfo(program).isFile());
        QVERIFY(QFileInfo(folder + "/liteUpdater/readme.txt").isFile());
        QCOMPARE(m_launcher->calls, QStringList({"chmod " + program, "start " + program + " -dd|" + m_mount + "/"}));
        QVERIFY(AppExit::quitRequested());
    }

    // The next start removes the update folders an earlier run left, of
    // the download's exact form beside the record the download made first,
    // holding only what it puts there, and nothing else of the private
    // folder: it may be a folder of the user's.
    void leftoversRemovedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("folder");    // empty: one the download makes; "-": made and then gone
        QTest::addColumn<QString>("file");      // in the folder; empty: none
        QTest::addColumn<QByteArray>("record"); // what a record's name holds beside a folder named here
        QTest::addColumn<bool>("removed");
        QTest::newRow("unpacked updater") << QString() << "liteUpdater/run" << QByteArray() << true;
        QTest::newRow("archive not unpacked, killed") << QString() << "update.archive" << QByteArray() << true;
        QTest::newRow("empty download folder") << QString() << QString() << QByteArray() << true;
        // Stands for a run that ended between writing its record and making the folder.
        QTest::newRow("record alone, killed before the folder") << "-" << QString() << QByteArray() << true;
        QTest::newRow("record cut short alone") << "-" << QString() << QByteArray("tarnwell upd") << true;
        // Name and content are right here, but a record that is not whole proves nothing while a
        // folder stands beside it. Alone, as in the row above, it is cleared away.
        QTest::newRow("download's form beside a record cut short")
            << QString() << "update.archive" << QByteArray("tarnwell upd") << false;
        QTest::newRow("download's form beside the user's record")
            << QString() << "liteUpdater/run" << QByteArray("made by me\n") << false;
        QTest::newRow("download's form, no record") << "tarnwell-update-Qq1111"
                                                    << "update.archive" << QByteArray() << false;
        // The record must match as a whole; starting with the right text is not enough.
        QTest::newRow("download's form, record's text and more")
            << "tarnwell-update-Qq2222"
            << "update.archive" << QByteArray("tarnwell update download\nmore\n") << false;
        QTest::newRow("user's folder, name of another form") << "update-2026 taxes"
                                                             << "return.pdf" << QByteArray() << false;
        QTest::newRow("user's empty folder, name of another form")
            << "update-empty" << QString() << QByteArray() << false;
        // Seven characters follow the prefix, where names of the download's form have six, as in
        // "tarnwell-update-Qq1111".
        QTest::newRow("name too long") << "tarnwell-update-AbC1234"
                                       << "update.archive" << QByteArray() << false;
        QTest::newRow("download's form in upper case") << "TARNWELL-UPDATE-AbC123"
                                                       << "update.archive" << QByteArray() << false;
        // The record is right, but the folder also holds something the download never puts there,
        // and that is enough to keep all of it.
        QTest::newRow("download's form holding the user's file") << QString() << "notes.txt" << QByteArray() << false;
        QTest::newRow("download's form, the user's file beside the updater")
            << QString() << "liteUpdater/../mine.txt" << QByteArray() << false;
        // The form earlier versions gave their download folders is a name a
        // person gives a folder ("update-backup"): what it holds proves
        // nothing, and it stays.
        QTest::newRow("earlier form, empty") << "update-backup" << QString() << QByteArray() << false;
        QTest::newRow("earlier form, the archive's name") << "update-photos"
                                                          << "update.archive" << QByteArray() << false;
        QTest::newRow("earlier form, unpacked updater") << "update-AbC123"
                                                        << "liteUpdater/run" << QByteArray() << false;
    }
    void leftoversRemovedAtTheNextStart()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QByteArray, record);
        QFETCH(bool, removed);
        const QString privateFolder = AppPaths::privateFolder();
        QString path = privateFolder + "/" + folder;
        if (folder.isEmpty() || folder == "-") {
            // Makes the record as well as the folder, which the check two lines down confirms
            // before a row relies on it.
            path = UpdateDownload::makeFolder(privateFolder);
            QVERIFY(!path.isEmpty());
            QVERIFY(QFileInfo(UpdateDownload::recordPath(path)).isFile());
            // rmdir() takes only an empty folder and leaves the record beside it alone.
            if (folder == "-")
                QVERIFY(QDir().rmdir(path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        if (!record.isEmpty()) {
            // Takes away the record makeFolder() wrote, so the row's text is all that is there.
            // For a folder named by the row there is none yet.
            QFile::remove(UpdateDownload::recordPath(path));
            QVERIFY(writeFile(UpdateDownload::recordPath(path), record));
        }
        if (!file.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(path + "/" + file).path()));
            QVERIFY(writeFile(path + "/" + file, "bytes"));
        }
        // Noted before the clean-up, because afterwards nobody could tell a removed record from
        // one that never was.
        const bool recorded = QFileInfo::exists(UpdateDownload::recordPath(path));
        const QByteArray recordBefore = readAll(UpdateDownload::recordPath(path));
        // The step of the program's start that removes old update folders.
        m_window->setTempPath();
        // In a "-" row the folder was gone beforehand, so its absence is right whatever `removed`
        // says.
        QCOMPARE(!QFileInfo::exists(path), removed || folder == "-");
        // The record goes with its folder, and stays with it.
        QCOMPARE(QFileInfo::exists(UpdateDownload::recordPath(path)), recorded && !removed);
        if (!removed) {
            if (!file.isEmpty())
                QCOMPARE(readAll(path + "/" + file), QByteArray("bytes"));
            QCOMPARE(readAll(UpdateDownload::recordPath(path)), recordBefore);
        }
        // Most rows that keep their folder use names that cleanup() does not look for, so each row
        // takes away its own.
        FileUtils::remove(path, false);
        QFile::remove(UpdateDownload::recordPath(path));
    }

    // A link of a download folder's name is never followed: what it leads
    // to stays.
    void linkedLeftoverNotFollowed()
    {
        const QString privateFolder = AppPaths::privateFolder();
        const QString outside = m_env->home() + "/outside";
        QVERIFY(QDir().mkpath(outside + "/liteUpdater"));
        QVERIFY(writeFile(outside + "/update.archive", "kept"));
        // The first argument is what the link leads to, the second the link itself. Name and
        // content are both of the download's form, so only its being a link sets it apart.
        QVERIFY(QFile::link(outside, privateFolder + "/tarnwell-update-LiNk12"));
        m_window->setTempPath();
        QVERIFY(QFileInfo(privateFolder + "/tarnwell-update-LiNk12").isSymLink());
        QCOMPARE(readAll(outside + "/update.archive"), QByteArray("kept"));
        // Removes the link, not the folder behind it, before cleanup() comes across a name of the
        // download's form.
        QFile::remove(privateFolder + "/tarnwell-update-LiNk12");
    }

    // The user's files beside the program's in the private folder (a folder
    // of the user's its link leads to): a failed download's clean-up, a
    // cancelled one's and the next start's leave every one of them byte for
    // byte and mode for mode; the download's own folder goes.
    void usersFilesKept()
    {
        const QString privateFolder = AppPaths::privateFolder();
        QVERIFY(UsersFolder::plant(privateFolder));
        // The same look is taken after each clean-up and compared as a whole, so one changed,
        // missing or added entry fails the test.
        const QStringList before = UsersFolder::look(privateFolder);

        LoopbackHttpServer::Reply answer;
        answer.status = 404;
        m_server->setReplyFor("/u.zup", answer);
        MainWindow::updateLink = QString::fromLatin1(link("/u.zup"));
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectFailure(driver, Product, QString());
        download();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(UsersFolder::look(privateFolder), before);

        m_window->setTempPath();
        QCOMPARE(UsersFolder::look(privateFolder), before);
        // "update-a1B2c3" resembles a download's folder but lacks the full prefix; named here
        // because it is the entry most likely to be taken by mistake.
        QVERIFY(QFileInfo(privateFolder + "/update-a1B2c3/notes.txt").isFile());
        // Hidden and system entries are asked for expressly, since AllEntries leaves them out.
        // Later tests compare listings of this folder and need it empty of the planted files.
        for (const QString &name :
             QDir(privateFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            FileUtils::remove(privateFolder + "/" + name, false);
    }

    // The real launcher: the updater gets its execute permission and runs
    // detached with exactly its two arguments, no shell in between.
    void realLauncher()
    {
        // Without a current launcher the real one is used; init() puts a fake in place again for
        // the next test.
        DocumentLauncher::setCurrent(nullptr);
        const QString argsFile = m_env->home() + "/updater-args.txt";
        // An old file would satisfy the wait below before the updater has run at all.
        QFile::remove(argsFile);
        LoopbackHttpServer::Reply archive;
        archive.body = updateArchive(argsFile);
        m_server->setReplyFor("/u.zup", archive);
        MainWindow::updateLink = link("/u.zup");

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        download();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(AppExit::quitRequested());
        // The updater is detached and may still be starting when download() returns. The shell
        // creates the file empty before it writes, so the test waits first for some content and
        // then for all of it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(argsFile).size() > 0, 120000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(readAll(argsFile)), "-dd\n" + m_mount + "/\n", 60000);
        const QString unpacked = QFileInfo(MainWindowTestAccess::downloadFileName(m_window.get())).path();
        QVERIFY(QFileInfo(unpacked + "/liteUpdater" + UpdaterPath).permissions() & QFile::ExeOwner);
    }

    void progress()
    {
        LoopbackHttpServer::Reply slow;
        // The reply announces 4000 bytes, sends 1000 and then stalls, which holds the window at a
        // known value while the steps below call downloadProgress() by hand.
        slow.body = QByteArray(4000, 'x');
        slow.sendBytes = 1000;
        slow.stall = true;
        m_server->setReplyFor("/slow.zup", slow);
        MainWindow::updateLink = link("/slow.zup");

        ModalDriver driver;
        QStringList states;
        driver.expectClass("QProgressDialog").run([&](QWidget *w) {
            auto *d = qobject_cast<QProgressDialog *>(w);
            // Written as minimum-maximum:value, so "0-4000:1000" is 1000 of 4000 bytes.
            const auto state = [d] { return QString("%1-%2:%3").arg(d->minimum()).arg(d->maximum()).arg(d->value()); };
            // Waiting here runs the event loop, so the first 1000 bytes can arrive while the
            // window is open.
            QTRY_VERIFY_WITH_TIMEOUT(d->value() == 1000, 120000);
            states << state();
            // A total of 0, like the -1 below, means that the size is not known: the range becomes
            // 0-0, which Qt shows as busy.
            m_window->downloadProgress(500, 0);
            states << state();
            m_window->downloadProgress(600, -1);
            states << state();
            m_window->downloadProgress(300, 1000);
            states << state();
            QTest::mouseClick(d->findChild<QPushButton *>(), Qt::LeftButton);
            // After Cancel a late report must change nothing: the maximum stays at 1000 and does
            // not become 5000.
            m_window->downloadProgress(900, 5000);
            states << state();
        });
        download();
        QCOMPARE(driver.pending(), 0);
        // Only the progress window was seen: a cancelled download shows no failure box.
        QCOMPARE(driver.seen().size(), 1);
        // Qt resets the value when the range shrinks below it, and on Cancel.
        QCOMPARE(states, QStringList({"0-4000:1000", "0-0:-1", "0-0:-1", "0-1000:300", "0-1000:-1"}));
        QVERIFY(leftovers().isEmpty());
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    void cancelBeforeTheFirstByte()
    {
        LoopbackHttpServer::Reply late;
        late.body = updateArchive();
        // Nothing arrives for 20 s, so Cancel is pressed while not even a header has been
        // received.
        late.delayMs = 20000;
        m_server->setReplyFor("/late.zup", late);
        MainWindow::updateLink = link("/late.zup");
        ModalDriver driver;
        driver.expectClass("QProgressDialog").click("Cancel");
        download();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY(leftovers().isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    // The quit ends the check's and the download's waits at once (after it
    // every event loop returns at once): nothing shown, left or started.
    void quitEndsTheWait_data()
    {
        QTest::addColumn<bool>("check"); // else the download
        QTest::newRow("check") << true;
        QTest::newRow("download") << false;
    }
    void quitEndsTheWait()
    {
        QFETCH(bool, check);
        LoopbackHttpServer::Reply late;
        // A valid offer, so that if the check did wait for it the result would be a success and
        // not Dropped.
        late.body = "<r><url>" + link("/u.zup") + "</url></r>";
        late.delayMs = 60000;
        m_server->setReplyFor("/software/checkforupdates.php", late);
        LoopbackHttpServer::Reply stalled;
        stalled.body = updateArchive();
        stalled.sendBytes = 10;
        stalled.stall = true;
        m_server->setReplyFor("/u.zup", stalled);
        // Longer than the 60 s delay, so neither the answer nor the time-out can be what ends the
        // wait.
        setSetting(ServiceSettings::UpdateTimeOutSetting, 120000);
        MainWindow::updateLink = link("/u.zup");

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        QTimer quit;
        connect(&quit, &QTimer::timeout, [&] {
            // Quits only when the request has reached the server, which puts the quit in the
            // middle of the wait. The timer repeats because nobody knows when that will be.
            if (m_server->requests().size() == 1)
                QCoreApplication::quit();
        });
        quit.start(5);
        if (check)
            QCOMPARE(MainWindow::checkUpdate(), int(UpdateCheck::Dropped));
        else
            download();
        quit.stop();
        // init() does not reset this setting, so it is taken back here.
        setSetting(ServiceSettings::UpdateTimeOutSetting, QVariant());
        // The main loop runs once, so the next test's windows run again.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // init() would not do this run itself: it asks AppExit, and a plain
        // QCoreApplication::quit() sets no request there, as the last check shows.
        QCoreApplication::exec();
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(driver.seen().size(), 0);
        QVERIFY(leftovers().isEmpty());
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    void failedReplies_data()
    {
        QTest::addColumn<int>("kind"); // 0 status, 1 untrusted certificate, 2 refused port
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 0 << 404;
        QTest::newRow("500") << 0 << 500;
        QTest::newRow("untrusted certificate") << 1 << 200;
        QTest::newRow("refused port") << 2 << 200;
    }
    void failedReplies()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        LoopbackHttpServer untrusted(true);
        QVERIFY(untrusted.start());
        untrusted.setReply(updateArchive());
        LoopbackHttpServer::Reply answer;
        answer.status = status;
        answer.body = "nothing here";
        m_server->setReplyFor("/u.zup", answer);
        QUrl url(QString::fromLatin1(link("/u.zup")));
        if (kind == 1)
            url.setPort(untrusted.serverPort());
        else if (kind == 2)
            url.setPort(LoopbackHttpServer::refusedPort());
        MainWindow::updateLink = url.toString();

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        // The texts of these failures are not compared, only that both boxes appear.
        expectFailure(driver, Product, QString());
        download();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.seen().size(), 2);
        QVERIFY(leftovers().isEmpty());
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    void refusedLinks_data()
    {
        QTest::addColumn<QString>("link");
        // %1 becomes the port of the trusted server, %2 that of a second one; a row differs from
        // an allowed address in a single part or has none of its parts.
        QTest::newRow("http") << "http://127.0.0.1:%1/u.zup";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/u.zup";
        QTest::newRow("empty") << "";
        QTest::newRow("another host") << "https://localhost:%1/u.zup";
        QTest::newRow("another port") << "https://127.0.0.1:%2/u.zup";
        QTest::newRow("default port") << "https://127.0.0.1/u.zup";
    }
    void refusedLinks()
    {
        QFETCH(QString, link);
        if (link.contains("%1"))
            link = link.arg(m_server->serverPort());
        LoopbackHttpServer other;
        if (link.contains("%2")) {
            QVERIFY(other.start());
            other.setReply(updateArchive());
            link = link.arg(other.serverPort());
        }
        MainWindow::updateLink = link;
        ModalDriver driver;
        // The box shows the address as QUrl reads it, so the expected text goes through the same
        // parsing. For the empty link nothing stands between the two spaces.
        expectFailure(driver, Product,
                      QString("The update address %1 is not allowed.").arg(QUrl(link, QUrl::TolerantMode).toString()));
        download();
        QCOMPARE(driver.pending(), 0);
        // A refused address must be turned down before anything is sent, to either server.
        QCOMPARE(m_server->requests().size(), 0);
        QCOMPARE(other.requests().size(), 0);
        QVERIFY(leftovers().isEmpty());
    }

    void refusedReplies_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("redirect to http") << "http";
        QTest::newRow("redirect elsewhere") << "host";
        QTest::newRow("redirect to another port") << "port";
        QTest::newRow("sixth redirect") << "redirects";
        QTest::newRow("announced too large") << "announced";
        QTest::newRow("bytes too large") << "bytes";
        QTest::newRow("short body") << "short";
        QTest::newRow("write fails") << "write";
    }
    void refusedReplies()
    {
        QFETCH(QString, reason);
        const quint16 port = m_server->serverPort();
        QString expected;
        LoopbackHttpServer::Reply answer;
        // The padding brings the body above the limit of 2000 bytes that two of the rows set.
        answer.body = updateArchive() + QByteArray(5000, 'p');
        // Declared out here because the limit must still hold while download() runs; inside its
        // branch it would end too early.
        std::unique_ptr<FileSizeLimit> limit;
        LoopbackHttpServer other;
        if (reason == "http") {
            const QByteArray target = "http://127.0.0.1:" + QByteArray::number(port) + "/u.zup";
            m_server->setRedirect("/start.zup", target);
            expected = QString("The update address %1 is not allowed.").arg(QString::fromLatin1(target));
        } else if (reason == "host") {
            const QByteArray target = "https://localhost:" + QByteArray::number(port) + "/u.zup";
            m_server->setRedirect("/start.zup", target);
            expected = QString("The update address %1 is not allowed.").arg(QString::fromLatin1(target));
        } else if (reason == "port") {
            QVERIFY(other.start());
            other.setReply(updateArchive());
            const QByteArray target = "https://127.0.0.1:" + QByteArray::number(other.serverPort()) + "/u.zup";
            m_server->setRedirect("/start.zup", target);
            expected = QString("The update address %1 is not allowed.").arg(QString::fromLatin1(target));
        } else if (reason == "redirects") {
            // /start.zup gives the first redirect and /r1 to /r5 the next five, so the answer of
            // /r5 is the sixth and must be refused. The chain goes on past it, so that it cannot
            // end for want of a target.
            m_server->setRedirect("/start.zup", "/r1");
            for (int i = 1; i <= 6; ++i)
                m_server->setRedirect("/r" + QByteArray::number(i), "/r" + QByteArray::number(i + 1));
            expected = "Too many redirects.";
        } else {
            setSetting(ServiceSettings::UpdateMaxSizeSetting, 2000);
            if (reason == "announced") {
                expected = "The update is too large.";
            } else if (reason == "bytes") {
                // Without a stated length the size shows only while the bytes come in, so they
                // have to be counted.
                answer.contentLength = -1;
                expected = "The update is too large.";
            } else if (reason == "short") {
                answer.body = updateArchive();
                // Promises 100 bytes more than are sent. The size limit is taken back below, so
                // that only the missing bytes can be the reason.
                answer.contentLength = answer.body.size() + 100;
                setSetting(ServiceSettings::UpdateMaxSizeSetting, QVariant());
                expected = "The update was not received completely.";
            } else {
                setSetting(ServiceSettings::UpdateMaxSizeSetting, QVariant());
                answer.body = QByteArray(400000, 'w');
                // The body of 400000 bytes passes the 100000 a file may have, so writing fails
                // midway and the system's own error text has to reach the box.
                limit = std::make_unique<FileSizeLimit>(100000);
                expected = "File too large";
            }
            m_server->setReplyFor("/start.zup", answer);
        }
        MainWindow::updateLink = link("/start.zup");
        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        expectFailure(driver, Product, expected);
        download();
        // Lifted before the checks, so that nothing else the process writes runs into it.
        limit.reset();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(other.requests().size(), 0);
        QVERIFY(leftovers().isEmpty());
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    void unpacking_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("logged");
        const QByteArray good = updateArchive();
        // Seven bytes less cut into the last record, so the ones before it are whole and the fault
        // shows only at the end.
        QTest::newRow("truncated") << good.left(good.size() - 7) << QByteArray("decompressFolder failed");
        // The largest archive taken is 64 KiB here: no file may unpack
        // beyond that, nor everything beyond 256 KiB on the disk.
        QTest::newRow("file beyond the limit")
            << good + record("/big.bin", QByteArray(65 * 1024, '\0')) << QByteArray("larger than the limit");
        // Five files of 60 KiB each are below the limit for one file, but together make 300 KiB.
        QByteArray several = good;
        for (int i = 0; i < 5; ++i)
            several += record(QStringLiteral("/part%1.bin").arg(i), QByteArray(60 * 1024, 'z'));
        QTest::newRow("files beyond the total") << several << QByteArray("more than the limit");
        // The hundred files are empty, so the total cannot count their data alone: files without
        // content use it up too.
        QByteArray many = good;
        for (int i = 0; i < 100; ++i)
            many += record(QStringLiteral("/many/%1").arg(i), QByteArray());
        QTest::newRow("many small records") << many << QByteArray("more than the limit");
        // The bad record comes first and good ones follow; the path leading out of the unpack
        // folder spoils the whole archive.
        QTest::newRow("escaping record") << record("/../x", "outside") + good << QByteArray("decompressFolder failed");
        QByteArray damaged = record("/a.txt", "some text to damage");
        // The packed data ends in a four-byte checksum, and the third byte from the end lies in
        // it. XOR with a value other than 0 always changes the byte, so the text unpacks but the
        // checksum no longer fits.
        damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x55);
        QTest::newRow("damaged record") << damaged + good << QByteArray("decompressFolder failed");
        // What a record states of its size bounds what it may unpack to: the
        // first byte past it refuses the archive.
        QByteArray understated = qCompress(QByteArray(8192, 'u'));
        // The first four bytes state the unpacked size, high byte first: 8192 is 0, 0, 32, 0. Now
        // they say 100, while the data behind them still unpacks to 8192 bytes.
        understated[0] = 0;
        understated[1] = 0;
        understated[2] = 0;
        understated[3] = 100;
        QTest::newRow("size stated smaller")
            << good + rawRecord("/under.bin", understated) << QByteArray("damaged data");
        QTest::newRow("no size stated") << good + rawRecord("/none.bin", QByteArray(4, '\0') + understated.mid(4))
                                        << QByteArray("damaged data");
        // An archive without records unpacks without error; what fails is the search for the
        // updater afterwards.
        QTest::newRow("zero bytes") << QByteArray() << QByteArray("updater not found");
        QTest::newRow("no updater") << record("/readme.txt", "only this") << QByteArray("updater not found");
    }
    void unpacking()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, logged);
        // The archive itself must be below the limit, or the download would refuse it and the
        // unpacking would never be tested.
        QVERIFY(archive.size() < 64 * 1024);
        setSetting(ServiceSettings::UpdateMaxSizeSetting, 64 * 1024);
        LoopbackHttpServer::Reply answer;
        answer.body = archive;
        m_server->setReplyFor("/u.zup", answer);
        MainWindow::updateLink = link("/u.zup");
        // Listed before and after: equal lists mean that neither the download's folder nor a
        // record or archive stayed behind.
        const QStringList before = QDir(AppPaths::privateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        download();
        QCOMPARE(driver.pending(), 0);
        // One box, not the two of a failed download: here the file arrived and only its content
        // was refused.
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen()[0].title, Product);
        QCOMPARE(driver.seen()[0].text, QString("The application failed to update."));
        const QList<QByteArray> errors = logAt('E');
        QVERIFY(std::any_of(errors.begin(), errors.end(), [&](const QByteArray &l) { return l.contains(logged); }));
        QCOMPARE(QDir(AppPaths::privateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    // An archive past the number of files or the total is refused from what
    // its headers state, before the first file is written.
    void hostileArchives_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("logged");
        const QByteArray good = updateArchive();
        // Sixty empty records and the two of the good archive make 62, above the 50 files that
        // hostileArchives() allows.
        QByteArray many = good;
        for (int i = 0; i < 60; ++i)
            many += record(QStringLiteral("/many/%1").arg(i), QByteArray());
        QTest::newRow("more files than allowed") << many << QByteArray("more records than the limit");
        // Eight files of 60 KiB make 480 KiB. Zeros pack to almost nothing, so the archive stays
        // small enough to be downloaded.
        QByteArray large = good;
        for (int i = 0; i < 8; ++i)
            large += record(QStringLiteral("/zeros%1.bin").arg(i), QByteArray(60 * 1024, '\0'));
        QTest::newRow("past the total") << large << QByteArray("more than the limit");
        // The folders alone make a path of 4200 characters.
        QTest::newRow("folders deeper than the file system allows")
            << good + record(QString("/d").repeated(2100) + "/f.txt", "deep")
            << QByteArray("longer than the file system allows");
    }
    void hostileArchives()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, logged);
        setSetting(ServiceSettings::UpdateMaxSizeSetting, 64 * 1024);
        setSetting(ServiceSettings::UpdateMaxFilesSetting, 50);
        LoopbackHttpServer::Reply answer;
        answer.body = archive;
        m_server->setReplyFor("/u.zup", answer);
        MainWindow::updateLink = link("/u.zup");
        const QStringList before = QDir(AppPaths::privateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        driver.expectClass("QMessageBox").click("OK");
        // The line for each written file appears only at this level; that none is found below
        // proves that no file was written. The level is put back right after the download, before
        // a failing check can leave the test.
        ZORLogger::setLogLevel(ZORLogger::Debug);
        download();
        ZORLogger::setLogLevel(ZORLogger::Info);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts(), QStringList{"The application failed to update."});
        const QList<QByteArray> errors = logAt('E');
        QVERIFY(std::any_of(errors.begin(), errors.end(), [&](const QByteArray &l) { return l.contains(logged); }));
        for (const QByteArray &line : qAsConst(m_log))
            QVERIFY2(!line.contains("writing to"), line.constData());
        QCOMPARE(QDir(AppPaths::privateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(m_launcher->calls.isEmpty());
        QVERIFY(!AppExit::quitRequested());
    }

    void launcherFails_data()
    {
        QTest::addColumn<bool>("permission");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("drive");
        QTest::addColumn<QStringList>("boxes");
        // `boxes` holds what follows the message that the update will be applied, which each row
        // shows first.
        QTest::newRow("permission") << false << true << true
                                    << QStringList({"The updater application failed to set permissions."});
        QTest::newRow("start") << true << false << true << QStringList({"The updater application failed to start."});
        QTest::newRow("no drive") << true << true << false << QStringList({"The updater application failed to start."});
    }
    void launcherFails()
    {
        QFETCH(bool, permission);
        QFETCH(bool, start);
        QFETCH(bool, drive);
        QFETCH(QStringList, boxes);
        m_launcher->permissionWorks = permission;
        m_launcher->startWorks = start;
        // For a serial that no drive has there is no path to give the updater.
        if (!drive)
            MainWindow::workingDeviceID = "NOSUCHDRIVE";
        LoopbackHttpServer::Reply answer;
        answer.body = updateArchive();
        m_server->setReplyFor("/u.zup", answer);
        MainWindow::updateLink = link("/u.zup");

        ModalDriver driver;
        driver.ignoreClass("QProgressDialog");
        // One more than `boxes` holds, for the message that comes first.
        for (int i = 0; i <= boxes.size(); ++i)
            driver.expectClass("QMessageBox").click("OK");
        download();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.texts().mid(1), boxes);
        // A failed permission does not stop the start from being tried, so with a drive there are
        // two calls. Without one the start is never asked for and only the permission remains.
        QCOMPARE(m_launcher->calls.size(), drive ? 2 : 1);
        // The program quits even when the updater could not be started.
        QVERIFY(AppExit::quitRequested());
        // Kept only for an updater that runs.
        QCOMPARE(leftovers().size(), start && drive ? 1 : 0);
        const QList<QByteArray> errors = logAt('E');
        // Exactly one error for each failure: the box and the log must not report it twice.
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(permission ? "failed to start" : "failed to set execute permissions on"));
    }
};

// Makes the QApplication that the windows, the timers and init()'s extra run of the main loop
// depend on.
QTEST_MAIN(TstUpdateDownload)
#include "tst_updatedownload.moc"
