/*
 * Checks how MainWindow stores its settings on a simulated drive and takes them back.
 * writeSettings puts the window's values into a plain work copy in the drive's folder, encryptBack
 * turns that copy into the encrypted settings file, and readSettings brings the file's values into
 * a window. The tests put files of their own choosing in that folder, run one or more of these
 * steps, and compare the window, the stored text and the list of names left behind. They share one
 * registered drive and the static members of MainWindow, so init empties the folder and resets
 * those members before a test runs.
 */
#include "DriveSettings.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORException.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace
{
const QString Serial = QStringLiteral("SETTINGS01");

// A file that cannot be opened and an empty file both give an empty array, so a test that must
// tell them apart also looks at systemFiles.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, and a short write counts as failure. QFile makes no folders, so the
// one in the path must exist already.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Qt's warnings, as the settings operations report a missing drive through them.
QStringList g_warnings;
// A Qt message handler is a plain function without a context argument, hence the global list.
// Messages of other types are dropped while it is installed.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

// One section of an INI text, without its header line.
QByteArray section(const QByteArray &ini, const QByteArray &name)
{
    const int start = ini.indexOf("[" + name + "]\n");
    if (start < 0)
        return QByteArray();
    // The 3 counts the two brackets and the newline of the header. In "[A]\nk=1\n\n[B]\n" the body
    // starts at 0 + 1 + 3 = 4 and "\n[" is found at 8, so 8 + 1 - 4 = 5 characters are returned:
    // "k=1\n\n".
    const int body = start + name.size() + 3;
    const int end = ini.indexOf("\n[", body);
    // The last section has no header after it; the length -1 then makes mid run to the end of the
    // text.
    return ini.mid(body, end < 0 ? -1 : end + 1 - body);
}
} // namespace

class TstMainWindowSettings : public QObject
{
    Q_OBJECT

private:
    // Both objects are made once in initTestCase and serve all tests; the drives are made after
    // the environment and released before it.
    std::unique_ptr<StartUpEnvironment> m_env;
    std::unique_ptr<SimulatedDrives> m_drives;
    QString m_scratch;

    // Asked for anew at each use and not kept, because the working drive follows
    // MainWindow::workingDeviceID, which init sets and noWorkingDrive changes midway.
    DriveSettings drive() const { return DriveSettings::workingDrive(); }

    // A window with its form and members only: the drive is set up by the test.
    std::unique_ptr<MainWindow> window()
    {
        // The phase is static and must be set before the constructor runs; it is set again for
        // each window, so a test does not depend on what ran before it.
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
        auto w = std::make_unique<MainWindow>();
        // Header states need columns to describe.
        for (QTreeView *view : {w->form()->treeView, w->form()->fsTreeView})
            view->setModel(new QStandardItemModel(0, 4, view));
        return w;
    }

    // The settings file holding `ini`, and no work copy.
    void writeSettingsFile(const QByteArray &ini)
    {
        // The same scratch name serves decryptedSettingsFile. It is removed after use in both, so
        // one test's plain text is not taken for another's.
        const QString plain = m_scratch + QStringLiteral("/plain.ini");
        QVERIFY(writeAll(plain, ini));
        FileCipher::encryptFile256(plain, drive().filePath(), CipherKeys::archiveKey().constData());
        QVERIFY(QFile::remove(plain));
    }

    QByteArray decryptedSettingsFile()
    {
        const QString plain = m_scratch + QStringLiteral("/plain.ini");
        // A failed decryption gives an empty array, which the comparisons in roundTrip would show
        // as a mismatch.
        if (!FileCipher::decryptFile256(drive().filePath(), plain, CipherKeys::archiveKey().constData()))
            return QByteArray();
        const QByteArray ini = readAll(plain);
        QFile::remove(plain);
        return ini;
    }

    QStringList systemFiles() const
    {
        // Hidden entries and folders are listed too, so a leftover of any kind breaks an exact
        // comparison. QDir sorts by name by default, which is why the expected lists can be
        // written in a fixed order.
        return QDir(drive().folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<StartUpEnvironment>();
        m_drives = std::make_unique<SimulatedDrives>();
        QVERIFY(!m_drives->addDrive(Serial).isEmpty());
        // The manager has to look for drives again after addDrive; the check below stops the run
        // early if the serial was not picked up.
        ZORStickManager::getInstance()->updateSticks(true);
        QVERIFY(ZORStickManager::getInstance()->hasStick(Serial));
        m_scratch = m_env->home();
    }

    void init()
    {
        // Set before the first drive() call, since the folder emptied below is that of the working
        // drive. Qt Test calls init before each test function and again for each data row, so rows
        // do not see each other's files.
        MainWindow::workingDeviceID = Serial;
        MainWindow::curLanguage.clear();
        // Removes folders as well as files, which matters after the tests that put a folder in the
        // place of a file.
        QVERIFY(QDir(drive().folder()).removeRecursively());
        QVERIFY(QDir().mkpath(drive().folder()));
        g_warnings.clear();
    }

    void cleanupTestCase()
    {
        m_drives.reset();
        m_env.reset();
    }

    // What writeSettings stores, encrypted back, comes back in a fresh window,
    // and the file holds the INI text with its three groups.
    void roundTrip()
    {
        QByteArray paneState;
        QByteArray computerState;
        {
            const auto w = window();
            w->show();
            // Sizes and splitter positions are set only once the window is on screen, when its
            // layout is real; the second window below goes through the same steps so that the two
            // are comparable.
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->resize(1100, 700);
            w->form()->centralStackedWidget->setCurrentIndex(1);
            w->form()->paneSplitter->setSizes({120, 480});
            w->form()->computerSplitter->setSizes({300, 700});
            // A splitter fits the requested sizes to the width it has, so 120 and 480 need not be
            // what it ends up with. The resulting state is kept for the comparison instead of
            // those numbers.
            paneState = w->form()->paneSplitter->saveState();
            computerState = w->form()->computerSplitter->saveState();
            w->form()->treeView->header()->hideSection(2);
            w->form()->fsTreeView->header()->resizeSection(0, 222);
            // The accented letter shows that text outside ASCII survives the INI encoding and the
            // encryption.
            MainWindowTestAccess::setPasswordHint(w.get(), QStringLiteral("my \u00e9cole"));
            MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
            MainWindow::curLanguage = QStringLiteral("fr_FR");
            w->writeSettings();
        }
        // The Options dialog keeps the preferred cipher in the same work copy.
        {
            // The inner block drops the settings object before encryptBack, so the value is in the
            // work copy when that copy is encrypted.
            const auto settings = drive().open();
            settings->setValue(QStringLiteral("Settings/encryptionMethod"), 3);
        }
        drive().encryptBack();
        // The work copy is gone once it has been encrypted back; only the encrypted file remains.
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});

        const QByteArray ini = decryptedSettingsFile();
        QVERIFY2(ini.startsWith("[MainWindow]\n"), ini.constData());
        QVERIFY(ini.contains("\n[Settings]\n"));
        QVERIFY(ini.contains("\n[Update]\n"));
        // section leaves out the header, so its first key has no newline before it. The one added
        // here lets each key be searched as "\nkey", which cannot match the tail of a longer key.
        const QByteArray mainWindow = "\n" + section(ini, "MainWindow");
        // QSettings writes a slash inside a group as a backslash, so this line is the key
        // MainWindow/MainWindow/geometry.
        QVERIFY2(mainWindow.contains("\nMainWindow\\geometry=@ByteArray("), mainWindow.constData());
        QVERIFY(mainWindow.contains("\nMainWindow\\windowState=@ByteArray("));
        // The key is matched exactly as stored, spelling included; a changed spelling would no
        // longer find values saved under this one.
        QVERIFY(mainWindow.contains("\nloadBrowserSecsion=false\n"));
        QVERIFY(mainWindow.contains("\nsize=@Size(1100 700)\n"));
        QVERIFY(section(ini, "Settings").contains("Language=fr_FR\n"));

        // The language is static and would still be fr_FR from the first window; cleared, it can
        // only come back from the file.
        MainWindow::curLanguage.clear();
        const auto w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->form()->centralStackedWidget->setCurrentIndex(1);
        w->readSettings();
        QCOMPARE(w->size(), QSize(1100, 700));
        QCOMPARE(w->form()->paneSplitter->saveState(), paneState);
        QCOMPARE(w->form()->computerSplitter->saveState(), computerState);
        QVERIFY(w->form()->treeView->header()->isSectionHidden(2));
        // A neighbouring column still visible shows that the hidden one was restored by its
        // position.
        QVERIFY(!w->form()->treeView->header()->isSectionHidden(1));
        QCOMPARE(w->form()->fsTreeView->header()->sectionSize(0), 222);
        QCOMPARE(MainWindowTestAccess::passwordHint(w.get()), QStringLiteral("my \u00e9cole"));
        QCOMPARE(MainWindowTestAccess::doNotShowHowTo(w.get()), true);
        QCOMPARE(MainWindowTestAccess::encryptionMethod(w.get()), 3);
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("fr_FR"));
        // Only read: no plain copy is left, and the file is as it was.
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});
        QCOMPARE(decryptedSettingsFile(), ini);
    }

    void checkUpdate_data()
    {
        QTest::addColumn<QVariant>("storedCheck");
        QTest::addColumn<QVariant>("storedDate");
        QTest::addColumn<int>("checkUpdate");
        QTest::addColumn<QVariant>("dateCheckUpdate");

        // An invalid QVariant stands for a key that is not stored, both as input and as expected
        // result.
        const QVariant none;
        const QVariant old(QDate(2020, 2, 29));
        QTest::newRow("absent") << none << none << 1 << QVariant(QDate::currentDate());
        // A date without a choice does not count as a schedule: 29 February 2020 is replaced by
        // today and the choice becomes 1. With a stored 0 the same date stays.
        QTest::newRow("absent, dated") << none << old << 1 << QVariant(QDate::currentDate());
        QTest::newRow("never") << QVariant(0) << none << 0 << none;
        QTest::newRow("never, dated") << QVariant(0) << old << 0 << old;
        QTest::newRow("two weeks") << QVariant(2) << old << 2 << old;
        QTest::newRow("a month, undated") << QVariant(3) << none << 3 << none;
    }

    // The schedule starts once, when none is set; a stored choice, "Never"
    // among them, stays.
    void checkUpdate()
    {
        QFETCH(QVariant, storedCheck);
        QFETCH(QVariant, storedDate);
        QFETCH(int, checkUpdate);
        QFETCH(QVariant, dateCheckUpdate);

        {
            QSettings settings(drive().workCopyPath(), QSettings::IniFormat);
            if (storedCheck.isValid())
                settings.setValue(QStringLiteral("Update/CheckUpdate"), storedCheck);
            if (storedDate.isValid())
                settings.setValue(QStringLiteral("Update/DateCheckUpdate"), storedDate);
            // Written in all rows, so that a work copy exists even in the "absent" row, where
            // neither of the two keys above is set. The block then ends, which writes the values
            // out before the window opens the copy.
            settings.setValue(QStringLiteral("Settings/DoNotAsk"), true);
        }
        window()->writeSettings();
        QSettings settings(drive().workCopyPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Update/CheckUpdate")).toInt(), checkUpdate);
        QCOMPARE(settings.value(QStringLiteral("Update/DateCheckUpdate")), dateCheckUpdate);
    }

    // Without a settings file nothing changes, and an old work copy stays.
    void noSettingsFile()
    {
        // These values differ from the defaults, so reading the leftover copy by mistake would
        // show in the checks below.
        QVERIFY(writeAll(drive().workCopyPath(), "[Settings]\npasswordhint=old\ndoNotShowHowTo=true\n"));
        MainWindow::curLanguage = QStringLiteral("it_IT");
        const auto w = window();
        w->readSettings();
        QCOMPARE(w->size(), QSize(1024, 580));
        QCOMPARE(MainWindowTestAccess::doNotShowHowTo(w.get()), false);
        QVERIFY(MainWindowTestAccess::passwordHint(w.get()).isEmpty());
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("it_IT"));
        QCOMPARE(readAll(drive().workCopyPath()), QByteArray("[Settings]\npasswordhint=old\ndoNotShowHowTo=true\n"));
        QCOMPARE(systemFiles(), QStringList{"tempconfig.zor"});
    }

    void language_data()
    {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("settings") << false << QStringLiteral("de_DE");
        QTest::newRow("-lang") << true << QStringLiteral("ko_KO");
    }

    // An old work copy is replaced by the settings file, read and removed; the
    // language is read only when the command line named none.
    void language()
    {
        QFETCH(bool, fromCommandLine);
        QFETCH(QString, expected);

        // The file, the old copy and the current language hold de_DE, ar_AR and ko_KO, so the
        // result tells which source was used. With a language from the command line ko_KO stays,
        // while the hint still comes from the file.
        writeSettingsFile("[Settings]\nLanguage=de_DE\npasswordhint=from file\n");
        QVERIFY(writeAll(drive().workCopyPath(), "[Settings]\nLanguage=ar_AR\npasswordhint=old\n"));
        MainWindow::curLanguage = QStringLiteral("ko_KO");
        const auto w = window();
        MainWindowTestAccess::setLangFromCommandLine(w.get(), fromCommandLine);
        w->readSettings();
        QCOMPARE(MainWindow::curLanguage, expected);
        QCOMPARE(MainWindowTestAccess::passwordHint(w.get()), QStringLiteral("from file"));
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});
    }

    // A work copy that exists is newer than the file: writeSettings writes into
    // it, so what another user put there survives.
    void writeIntoWorkCopy()
    {
        writeSettingsFile("[Settings]\nencryptionMethod=3\n");
        QVERIFY(writeAll(drive().workCopyPath(), "[Settings]\nDoNotAsk=true\n"));
        const auto w = window();
        MainWindowTestAccess::setPasswordHint(w.get(), QStringLiteral("hint"));
        w->writeSettings();
        QSettings settings(drive().workCopyPath(), QSettings::IniFormat);
        // The INI text carries no type for a plain word, so true comes back as a string.
        QCOMPARE(settings.value(QStringLiteral("Settings/DoNotAsk")), QVariant(QStringLiteral("true")));
        QCOMPARE(settings.value(QStringLiteral("Settings/passwordhint")), QVariant(QStringLiteral("hint")));
        // The 3 is in the encrypted file only; its absence shows that the file was not decrypted
        // over the existing copy.
        QVERIFY(!settings.contains(QStringLiteral("Settings/encryptionMethod")));
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("unreadable");

        // The values differ from the defaults checked in badFile, so anything taken from a bad
        // file would be noticed.
        const QByteArray ini = "[MainWindow]\nsize=@Size(1200 800)\n[Settings]\npasswordhint=" + QByteArray(1200, 'h') +
                               "\ndoNotShowHowTo=true\nencryptionMethod=1\n";
        const QString plain = QDir::tempPath() + QStringLiteral("/tst_mainwindowsettings-plain");
        const QString cipher = QDir::tempPath() + QStringLiteral("/tst_mainwindowsettings-cipher");
        QVERIFY(writeAll(plain, ini));
        FileCipher::encryptFile256(plain, cipher, CipherKeys::archiveKey().constData());
        const QByteArray good = readAll(cipher);
        // The same text under another key: a well-formed file that the archive key does not open.
        FileCipher::encryptFile256(plain, cipher, QByteArray(64, 'x').constData());
        const QByteArray foreign = readAll(cipher);
        QFile::remove(plain);
        QFile::remove(cipher);
        QVERIFY(good.size() > 1040);

        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << good.left(good.size() - 7) << false;
        QTest::newRow("foreign key") << foreign << false;
        QTest::newRow("plain text") << ini << false;
        // The content is unused in this row; badFile makes a folder under the file's name instead.
        QTest::newRow("unreadable") << QByteArray() << true;
    }

    // A settings file that cannot be read gives the defaults; nothing of it is
    // kept in plain, and a later write starts a fresh work copy.
    void badFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);

        // A folder cannot be opened as a file whatever rights the user has, so the case does not
        // depend on permissions.
        if (unreadable)
            QVERIFY(QDir().mkpath(drive().filePath()));
        else
            QVERIFY(writeAll(drive().filePath(), content));
        const auto w = window();
        w->readSettings();
        QCOMPARE(w->size(), QSize(1024, 580));
        QCOMPARE(MainWindowTestAccess::doNotShowHowTo(w.get()), false);
        QVERIFY(MainWindowTestAccess::passwordHint(w.get()).isEmpty());
        // What cannot be opened is left in place under its own name, unlike content that was read
        // and did not decrypt, so the checks on the set-aside file do not apply.
        if (unreadable) {
            QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});
            return;
        }
        // Kept aside byte for byte, so no later save can write over it.
        const QString aside = drive().filePath() + QStringLiteral(".unreadable");
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor.unreadable"});
        QCOMPARE(readAll(aside), content);

        w->writeSettings();
        QSettings settings(drive().workCopyPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("MainWindow/size")).toSize(), QSize(1024, 580));
        // The "plain text" row holds encryptionMethod=1 in the clear; the key must not find its
        // way into the new copy.
        QVERIFY(!settings.contains(QStringLiteral("Settings/encryptionMethod")));
        drive().encryptBack();
        QCOMPARE(readAll(aside), content);
        QCOMPARE(systemFiles(), QStringList({"tarnwellconfig.zor", "tarnwellconfig.zor.unreadable"}));
    }

    // Settings that could not be read at the start are not the session's to
    // write: a later write leaves the file as it is, whatever it holds by then.
    void unreadNotWritten()
    {
        // A file that cannot be opened.
        QVERIFY(QDir().mkpath(drive().filePath()));
        const auto w = window();
        w->readSettings();
        // The obstacle is gone and a good file is in place before the write, so the refusal can
        // only come from the window remembering its failed read.
        QVERIFY(QDir().rmdir(drive().filePath()));
        writeSettingsFile("[Settings]\npasswordhint=from file\n");
        const QByteArray before = readAll(drive().filePath());
        QVERIFY_EXCEPTION_THROWN(w->writeSettings(), ZORException);
        QCOMPARE(readAll(drive().filePath()), before);
        // The refused write leaves no work copy behind either, which a later encryptBack could
        // have stored over the file.
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});
    }

    // A work copy that cannot be written is reported to the caller.
    void unwritableWorkCopy()
    {
        // A folder under the work copy's name makes writing it impossible, again without relying
        // on permissions.
        QVERIFY(QDir().mkpath(drive().workCopyPath()));
        const auto w = window();
        QVERIFY_EXCEPTION_THROWN(w->writeSettings(), ZORException);
        QVERIFY(!QFileInfo::exists(drive().filePath()));
    }

    void noWorkingDrive()
    {
        writeSettingsFile("[Settings]\npasswordhint=from file\n");
        const QByteArray before = readAll(drive().filePath());
        const auto w = window();
        // Changed only after the window and the settings file were made, as both are set up with
        // the registered drive.
        MainWindow::workingDeviceID = QStringLiteral("NOTREGISTERED");

        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        w->readSettings();
        const QStringList afterRead = g_warnings;
        g_warnings.clear();
        w->writeSettings();
        const QStringList afterWrite = g_warnings;
        // The previous handler is back before the comparisons, so Qt Test reports their failures
        // in the usual way.
        qInstallMessageHandler(previous);

        QCOMPARE(afterRead, QStringList{"readSettings no stick to read settings from"});
        QCOMPARE(afterWrite, QStringList{"writeSettings no stick to write settings to"});
        QVERIFY(MainWindowTestAccess::passwordHint(w.get()).isEmpty());
        // Needed before systemFiles and drive() below, which would otherwise ask for the
        // unregistered drive.
        MainWindow::workingDeviceID = Serial;
        QCOMPARE(systemFiles(), QStringList{"tarnwellconfig.zor"});
        QCOMPARE(readAll(drive().filePath()), before);
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstMainWindowSettings)
#include "tst_mainwindowsettings.moc"
