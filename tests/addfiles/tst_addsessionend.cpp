#include "AppExit.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "VaultFiles.h"
#include "ZORCryptoThread.h"
#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

// Add File(s) meeting the end of the session: the drive pulled while the
// removal question stands, and File > Exit on the login page while a file's
// job still runs after the lock. What went in is named by the index on the
// drive, as the next login reads it. The exit runs in a child process
// started with "--child".
namespace
{
const QString Vault = QStringLiteral("USB Flash Drive");
const QString RemoveFirst =
    QStringLiteral("Would you like to completely remove the original file(s) from your computer?");

QString fileName(int n)
{
    return QStringLiteral("f%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Local folder `top` holding `count` files; the second is large when asked.
QStringList writeFiles(const QString &top, int count, bool largeSecond)
{
    QDir().mkpath(top);
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        names << fileName(n);
        writeFixture(top + QLatin1Char('/') + fileName(n),
                     randomBytes(n == 2 && largeSecond ? 24 << 20 : 1000 + n, quint32(n)));
    }
    return names;
}

// The session's vault folder "Documents", shown in the details view.
bool showDocuments(const LoginSession &s)
{
    const ZORItemContainer *vault = LoginSession::vault(Vault);
    auto *docs = dynamic_cast<ZORItemContainer *>(vault ? vault->getItem(QStringLiteral("Documents")) : nullptr);
    if (!docs)
        return false;
    s.w->updateView(docs);
    s.ui()->treeView->setFocus();
    return true;
}

// The files below vault folder `folder` as the index on the drive names
// them, read afresh as the next login reads it.
QStringList savedFiles(const LoginSession &s, const QString &folder, const QString &sources)
{
    return savedVaultFiles(s.mount, s.systemFolder(), s.serial, s.options.password, folder, sources);
}

// The child: a folder added through File > Add File(s); when the second
// file's job starts, the lock comes and File > Exit is chosen on the login
// page while that job still runs. Prints how long the end took after the
// exit was chosen and what the drive's index names.
int runQuitChild()
{
    LoginSession s;
    if (!s.shownLoggedIn() || !showDocuments(s))
        return 90;
    MainWindow *w = s.w.get();
    // The lock's cancel does not wait for the running file.
    MainWindowTestAccess::setCancelWait(w, 0);
    QTemporaryDir temp;
    const QString top = temp.filePath(QStringLiteral("Batch"));
    writeFiles(top, 4, true);

    ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(w);
    std::atomic_bool exitChosen{false};
    QElapsedTimer sinceExit;
    int guiStarts = 0;
    QObject::connect(
        worker, &ZORCryptoThread::progress, w,
        [&](int percent) {
            if (percent != 0 || ++guiStarts != 2)
                return;
            s.ui()->actionLock->trigger();
            if (!w->isScreenLocked())
                std::printf("not locked\n");
            std::printf("exit chosen: %d\n", MenuChoice::fromMenuBar(w, s.ui()->menuFile, s.ui()->actionExit));
            std::fflush(stdout);
            sinceExit.start();
            exitChosen = true;
        },
        Qt::QueuedConnection);
    // Connected second: the second job goes on only once the exit was chosen.
    std::atomic_int workerStarts{0};
    QObject::connect(
        worker, &ZORCryptoThread::progress, worker,
        [&](int percent) {
            if (percent == 0 && ++workerStarts == 2)
                while (!exitChosen)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        Qt::DirectConnection);

    ModalDriver driver(false);
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, {top}); });
    QTimer::singleShot(0, w, [&] { MenuChoice::fromMenuBar(w, s.ui()->menuFile, s.ui()->actionAdd_Files); });
    const int status = QApplication::exec();
    std::printf("ended %lld ms after the exit\n", static_cast<long long>(sinceExit.elapsed()));
    std::printf("saved: %s\n", qPrintable(savedFiles(s, QStringLiteral("Documents/Batch"), top).join(',')));
    std::fflush(stdout);
    return status;
}
} // namespace

class TstAddSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    // The drive pulled while the removal question stands: the program ends
    // as it does for a removed drive, and the index on the drive, saved
    // before the question, names every file that went in.
    void drivePulledAtQuestion()
    {
        LoginSession s;
        QVERIFY(s.shownLoggedIn());
        QVERIFY(showDocuments(s));
        QTemporaryDir temp;
        const QString top = temp.filePath(QStringLiteral("Batch"));
        const QStringList names = writeFiles(top, 30, false);
        const QString pulled = s.drives.rootPath() + QStringLiteral("/.pulled");

        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([&](QWidget *d) { chooseFiles(d, {top}); });
        driver.expectClass(QStringLiteral("QMessageBox")).run([&](QWidget *) {
            QTimer::singleShot(0, s.w.get(), [&] {
                if (!QDir().rename(s.mount, pulled))
                    return;
                MainWindow::isUnmount = true;
                MainWindowTestAccess::MountUnmountUSB(s.w.get());
            });
        });
        // The removed drive's message; then the program ends.
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        AppExit::setHandler([&](int status) {
            const QStringList saved = QDir().rename(pulled, s.mount)
                                          ? savedFiles(s, QStringLiteral("Documents/Batch"), top)
                                          : QStringList{QStringLiteral("drive folder not back")};
            const QString asked = driver.texts().value(1);
            std::fprintf(stderr, "status %d, asked \"%s\", saved: %s\n", status, qPrintable(asked),
                         qPrintable(saved.join(QLatin1Char(','))));
            std::fflush(stderr);
            std::exit(status == 0 && asked == RemoveFirst && saved == names ? 0 : 1);
        });
        QVERIFY(MenuChoice::fromMenuBar(s.w.get(), s.ui()->menuFile, s.ui()->actionAdd_Files));
        QFAIL("the session went on without its drive");
    }

    // File > Exit on the login page while an add's job runs after the lock:
    // the process ends within seconds, and the files completed before are
    // named by the index on the drive.
    void exitAfterLock()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("quit")});
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        QVERIFY2(ended, ("still running a minute after the exit\n" + out).constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, (out + err).constData());
        QVERIFY2(out.contains("exit chosen: 1\n") && !out.contains("not locked"), out.constData());
        const QRegularExpressionMatch took =
            QRegularExpression(QStringLiteral("ended (\\d+) ms after the exit")).match(QString::fromUtf8(out));
        QVERIFY2(took.hasMatch() && took.captured(1).toInt() < 5000, out.constData());
        // The file under way when the exit came may have completed too.
        QVERIFY2(QRegularExpression(QStringLiteral("\nsaved: f01(,f02)?\n")).match(QString::fromUtf8(out)).hasMatch(),
                 out.constData());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runQuitChild();
    TstAddSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_addsessionend.moc"
