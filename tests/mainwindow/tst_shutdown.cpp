#include "AppPaths.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "FileCipher.h"
#include "FileSizeLimit.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "SlotRecorder.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORLogger.h"
#include "ZORSearchModel.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QPointer>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>

// The window's last steps of construction and its destruction: look,
// connections, and what a quit leaves on the drive. Exit statuses are read
// from a child process running this executable with "--child".
namespace
{
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Payloads, indexes and the list of vaults, by path below the mount.
QMap<QString, QByteArray> vaultFiles(const QString &mount)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(mount, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.endsWith(".dat") || name.endsWith(".idx") || name == "filesys.zor")
            files.insert(QDir(mount).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

// The settings file's plain text; empty when it does not decrypt.
QByteArray settingsText(const QString &systemFolder)
{
    QTemporaryDir tmp;
    const QString plain = tmp.filePath("plain");
    const QByteArray key = CipherKeys::archiveKey();
    if (!FileCipher::decryptFile256(systemFolder + "/tarnwellconfig.zor", plain, key.constData()))
        return {};
    return bytesOf(plain);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

void typePassword(const LoginSession &s)
{
    auto *field = s.w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(s.options.password);
    QTest::keyClick(field, Qt::Key_Return);
}

// The child: a logged-in window on a prepared drive, quit as `how` says; the
// status is that of the event loop.
int runChild(const QString &how)
{
    LoginSession s;
    s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
    if (how == "watcher")
        s.options.passwordAgeDays = 30;
    if (!s.start())
        return 90;
    s.w->show();
    typePassword(s);
    if (s.w->isScreenLocked())
        return 91;
    std::unique_ptr<FileSizeLimit> limit;
    QTimer::singleShot(0, s.w.get(), [&] {
        if (how == "writeFails")
            limit = std::make_unique<FileSizeLimit>(200);
        if (how == "close")
            s.w->close();
        else
            s.ui()->actionExit->trigger();
    });
    const int status = QApplication::exec();
    QElapsedTimer destruction;
    destruction.start();
    s.w.reset();
    std::printf("destroyed in %lld ms\n", static_cast<long long>(destruction.elapsed()));
    std::fflush(stdout);
    return status;
}
} // namespace

class TstShutdown : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ZORLogger::setOutputSink({}); }

    void look()
    {
        LoginSession s;
        QVERIFY(s.start());
        QVERIFY(!s.w->acceptDrops());
        QCOMPARE(s.ui()->mainToolBar->styleSheet(),
                 QString("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));
        const QString sheet = s.w->styleSheet();
        QVERIFY(sheet.contains("QToolButton {background-color: transparent; color:white; font: bold;}"));
        for (const char *rule : {"#statusBar { background-image: url(:/res/footer_bg.png); }",
                                 "#zorViewHeaderFrame { background-image: url(:/res/header_bg.png); }",
                                 "#comViewHeaderFrame { background-image: url(:/res/header_bg.png); }"})
            QVERIFY2(sheet.contains(rule), rule);
        QVERIFY(!sheet.contains("QTreeView"));
        QVERIFY(!sheet.contains("QListView"));
        // The search results keep their tint: no sheet rule overrides the views' palettes.
        ZORSearchModel *search = ZORSearchModel::getInstance(s.w.get());
        s.ui()->treeView->setModel(search);
        s.ui()->listView->setModel(search);
        QCOMPARE(s.ui()->treeView->palette().color(QPalette::Window), QColor(245, 244, 237));
        s.w->show();
        s.ui()->zorViewStackedWidget->setCurrentWidget(s.ui()->listView);
        const QImage shot = s.ui()->listView->viewport()->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(245, 244, 237));
    }

    // Each connection delivers once, also after the contents views got the
    // search results and the contents model back.
    void connections_data()
    {
        QTest::addColumn<bool>("searchedFirst");
        QTest::newRow("atStart") << false;
        QTest::newRow("afterSearchResults") << true;
    }

    void connections()
    {
        QFETCH(bool, searchedFirst);
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}, {QStringLiteral("passwordhint"), "a hint"}};
        QVERIFY(s.start());
        {
            SlotRecorder hint("MainWindow");
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            emit s.ui()->passwordHint->clicked();
            QCOMPARE(hint.count("showPasswordHint()"), 1);
        }
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        s.w->updateView(ZORFileSystem::getInstance());
        QList<QPointer<QItemSelectionModel>> earlier;
        if (searchedFirst) {
            earlier << s.ui()->treeView->selectionModel() << s.ui()->listView->selectionModel();
            ZORSearchModel *search = ZORSearchModel::getInstance(s.w.get());
            search->setItemList({ZORFileSystem::getInstance()->getItemAt(0)});
            s.ui()->treeView->setModel(search);
            s.ui()->listView->setModel(search);
            earlier << s.ui()->treeView->selectionModel() << s.ui()->listView->selectionModel();
            s.w->showFileSystemView();
        }
        SlotRecorder recorder("MainWindow");
        s.w->show();
        for (int page : {0, 1}) {
            s.ui()->zorViewStackedWidget->setCurrentIndex(page);
            QAbstractItemView *view = page == 0 ? static_cast<QAbstractItemView *>(s.ui()->treeView)
                                                : static_cast<QAbstractItemView *>(s.ui()->listView);
            view->setFocus();
            view->setCurrentIndex(QModelIndex());
            view->clearSelection();
            recorder.clear();
            QTest::keyClick(view, Qt::Key_Home);
            QCOMPARE(recorder.count("zorSelectionChanged()"), 1);
            recorder.clear();
            if (page == 0)
                emit s.ui()->treeView->zorClearSelection();
            else
                emit s.ui()->listView->zorClearSelection();
            QCOMPARE(recorder.count("zorclearSelection()"), 1);
        }
        // Selections in models no view shows any more reach nothing.
        recorder.clear();
        for (const QPointer<QItemSelectionModel> &old : qAsConst(earlier)) {
            if (old)
                emit old->selectionChanged({}, {});
        }
        QCOMPARE(recorder.count("zorSelectionChanged()"), 0);
    }

    // What a quit leaves on the drive, the window deleted in the test.
    void quit_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("nothingChanged") << "nothingChanged";
        QTest::newRow("otherUsersKey") << "otherUsersKey";
        QTest::newRow("browsing") << "browsing";
        QTest::newRow("noWorkingDrive") << "noWorkingDrive";
        QTest::newRow("writeFails") << "writeFails";
    }

    void quit()
    {
        QFETCH(QString, row);
        QList<QByteArray> warnings;
        ZORLogger::setOutputSink([&warnings](const QByteArray &line) {
            if (line.contains(" W "))
                warnings << line;
        });
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        QVERIFY(s.start());
        s.login(s.options.password);
        QVERIFY(!s.w->isScreenLocked());
        const QString system = s.systemFolder();
        const QString settingsFile = system + "/tarnwellconfig.zor";
        const QString workCopy = system + "/tempconfig.zor";
        if (row == "browsing") {
            auto *documents = dynamic_cast<ZORItemContainer *>(
                ZORFileSystem::getInstance()->findItemByPath("USB Flash Drive/Documents"));
            QVERIFY(documents);
            s.w->updateView(documents);
        }
        if (row == "otherUsersKey") {
            const DriveSettings drive(system);
            const auto settings = drive.open();
            settings->setValue("Settings/DoNotAsk", true);
            DriveSettings::save(*settings);
        }
        if (row == "noWorkingDrive") {
            delete ZORStickManager::getInstance()->removeStick(s.serial);
            QTest::ignoreMessage(QtWarningMsg, "writeSettings no stick to write settings to");
        }
        const auto vaults = vaultFiles(s.mount);
        const QByteArray oldSettings = bytesOf(settingsFile);
        warnings.clear();
        {
            ModalDriver driver;
            std::unique_ptr<FileSizeLimit> limit;
            if (row == "writeFails")
                limit = std::make_unique<FileSizeLimit>(200);
            s.w.reset();
        }
        QCOMPARE(vaultFiles(s.mount), vaults);
        QCOMPARE(ZORFileSystem::getInstance()->getItemCount(), 0);
        QCOMPARE(filesBelow(AppPaths::privateFolder()), QStringList());
        if (row == "noWorkingDrive" || row == "writeFails") {
            QCOMPARE(bytesOf(settingsFile), oldSettings);
            QCOMPARE(warnings.size(), row == "writeFails" ? 1 : 0);
            // The work copy stays for the next start.
            if (row == "writeFails")
                QVERIFY(bytesOf(workCopy).contains("[Settings]"));
            return;
        }
        QVERIFY(warnings.isEmpty());
        QVERIFY(!QFileInfo::exists(workCopy));
        const QByteArray text = settingsText(system);
        QVERIFY(text.contains("[Settings]"));
        QVERIFY(text.contains("doNotShowHowTo=true"));
        QCOMPARE(text.contains("DoNotAsk=true"), row == "otherUsersKey");
    }

    // A language chosen on the login page reaches the drive only at the quit,
    // and the next start shows it.
    void languageAtQuit()
    {
        LoginSession s;
        s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
        QVERIFY(s.start());
        const QString settingsFile = s.systemFolder() + "/tarnwellconfig.zor";
        const QByteArray before = bytesOf(settingsFile);
        const int german = s.ui()->cboLanguage->findText("Deutsch");
        QVERIFY(german > 0);
        s.ui()->cboLanguage->setCurrentIndex(german);
        QCOMPARE(bytesOf(settingsFile), before);
        s.w.reset();
        QVERIFY(bytesOf(settingsFile) != before);
        MainWindow::curLanguage.clear();
        s.w = std::make_unique<MainWindow>();
        QCOMPARE(MainWindow::curLanguage, QString("de_DE"));
        QCOMPARE(s.ui()->cboLanguage->currentIndex(), german);
    }

    // The process ends normally, through Exit or the window's close, also
    // with the watcher running or the settings file refused.
    void exitStatus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("exit") << "exit";
        QTest::newRow("close") << "close";
        QTest::newRow("watcher") << "watcher";
        QTest::newRow("writeFails") << "writeFails";
    }

    void exitStatus()
    {
        QFETCH(QString, how);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {"--child", how});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, err.constData());
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!err.contains("QThread: Destroyed while thread is still running"), err.constData());
        const QRegularExpression destroyed("destroyed in (\\d+) ms");
        const QRegularExpressionMatch match = destroyed.match(QString::fromUtf8(out));
        QVERIFY2(match.hasMatch(), out.constData());
        // The watcher polls every 10 s: its wait must end at once.
        QVERIFY2(match.captured(1).toInt() < 3000, out.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return runChild(QString::fromLatin1(argv[2]));
    }
    QApplication app(argc, argv);
    TstShutdown test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdown.moc"
