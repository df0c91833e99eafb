#include "AppExit.h"
#include "AppPaths.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "DriveFile.h"
#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "SingleInstance.h"
#include "StartUpEnvironment.h"
#include "WorkingCopies.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

// An edit saved into the copy of a deleted item goes into the vault as one
// new item: a kill at any step of that take-in (the new item's payload, each
// step of the index save naming it, each wipe after it, the box that tells
// it) leaves the next login taking it in once, under one name, and telling
// nothing as a file the user saved. Each run is a child process.
namespace
{
using ChildReport::killHere;
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
const QString Serial = QStringLiteral("TAKEIN01");
const QString Vault = QStringLiteral("USB Flash Drive");
const QString Name = QStringLiteral("letter.txt");
const QByteArray Before("first words");
const QByteArray After = QByteArray("last words, ").repeated(20000);

ZORItemContainer *documents()
{
    return dynamic_cast<ZORItemContainer *>(
        ZORFileSystem::getInstance()->findItemByPath(Vault + QStringLiteral("/Documents")));
}

// The item the take-in adds, once it is in the tree.
bool recoveredInTree()
{
    ZORItemContainer *docs = documents();
    for (int i = 0; docs && i < docs->getItemCount(); ++i)
        if (docs->getItemAt(i)->GetDisplayName().startsWith(QStringLiteral("letter (recovered ")))
            return true;
    return false;
}

std::unique_ptr<MainWindow> loggedInOn(const QString &home)
{
    return ChildSession::loggedInOn(home, Serial, Vault);
}

QByteArray plainOfItem(const ZORFile *file)
{
    return ChildSession::plainOfItem(file, LoginSession::vault(Vault));
}

// Every box is told and answered; one whose text holds `killAt` is left
// waiting, and the process killed.
void answerBoxes(QTimer *timer, const QString &killAt = QString())
{
    QObject::connect(timer, &QTimer::timeout, [killAt] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                say("box: " + box->text().toUtf8().replace('\n', ' '));
                if (!killAt.isEmpty() && box->text().contains(killAt))
                    killHere("box");
                box->done(0);
            }
    });
    timer->start(50);
}

// The session whose take-in is killed: the document opened from the vault
// pane, its item deleted with Edit > Delete, the edit saved into its copy.
// `how` names the kill point, `at` counts for the wipes.
int runTakeIn(const QString &home, const QString &how, int at)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(Name), Before);
    ZORFile *file = docs->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(LoginSession::vault(Vault)->GetVaultType()));
    w->onFileSystemChanged(LoginSession::vault(Vault));
    w->showFileSystemView();
    w->updateView(docs);
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = w->form()->treeView;
    QModelIndex row;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == Name)
            row = view->model()->index(r, 0);
    if (!row.isValid())
        return 91;
    const QPoint point = view->visualRect(row).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    const QString copy = WorkingCopies::copyPathOf(file);
    if (!QFileInfo(copy).isFile())
        return 92;
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click(" Yes ");
        if (!MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionDeleteItem) ||
            driver.pending() != 0 || documents()->getItem(Name))
            return 93;
    }

    const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
    auto saved = std::make_shared<bool>(false);
    auto count = std::make_shared<int>(0);
    ZORVault::setSaveStepSeam([how, saved](const char *step) {
        if (!recoveredInTree())
            return;
        if (how == QLatin1String("save-") + QLatin1String(step))
            killHere(step);
        if (std::strcmp(step, "synced") == 0)
            *saved = true;
    });
    if (how == QLatin1String("payload"))
        DriveFile::setWriteSeam([mount](const QString &target) {
            if (FileUtils::liesUnder(target, mount) && !target.contains(QLatin1String(".idx")))
                killHere("payload");
            return 0;
        });
    if (how == QLatin1String("wipe"))
        FileUtils::setWipeTakeStep([saved, count, at](const QString &path) {
            if (*saved && ++*count == at)
                killHere("wipe " + QByteArray::number(at) + " " + QFileInfo(path).fileName().toUtf8());
        });
    if (how == QLatin1String("piece"))
        FileUtils::setWipePieceStep([saved, count, at] {
            if (*saved && ++*count == at)
                killHere("piece " + QByteArray::number(at));
        });
    QTimer boxes;
    answerBoxes(&boxes, how == QLatin1String("box") ? QStringLiteral("kept as a new item") : QString());
    WorkingCopies::edit(copy, After);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < BoundMs && !recoveredInTree())
        QTest::qWait(100);
    QTest::qWait(1000);
    say("not killed");
    w.reset();
    AppExit::endProcess(0);
}

// The next start and login: the items of the folder, the edit's content,
// the boxes, and every file left in the private folder but the lock.
int runCheck(const QString &home)
{
    StartUpEnvironment env;
    FakeDocumentLauncher::Scope launcher;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = loggedInOn(home);
    ZORItemContainer *docs = documents();
    if (!w || !docs)
        return 90;
    QTest::qWait(1500);
    QStringList items;
    for (int i = 0; i < docs->getItemCount(); ++i) {
        items << docs->getItemAt(i)->GetDisplayName();
        if (auto *file = dynamic_cast<ZORFile *>(docs->getItemAt(i)))
            say("content: " + QByteArray(plainOfItem(file) == After ? "edit" : "other"));
    }
    items.sort();
    say("items: " + items.join(QLatin1Char('|')).toUtf8());
    ChildReport::sayLeftInPrivateFolder();
    w.reset();
    AppExit::endProcess(0);
}
} // namespace

class TstOrphanKills : public QObject
{
    Q_OBJECT

private slots:
    void killedTakeIn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        // Before the save: the new item's payload on its way.
        QTest::newRow("payload") << "payload" << 0;
        // Steps of the index save naming the new item: the new index
        // complete beside the old one, in place, synced.
        for (const char *step : {"start", "written", "renamed", "synced"})
            QTest::newRow(qPrintable(QStringLiteral("save-") + QLatin1String(step)))
                << QStringLiteral("save-") + QLatin1String(step) << 0;
        // After it: the program's second name, the copy, the rest of its folder.
        for (int n = 1; n <= 3; ++n)
            QTest::newRow(qPrintable(QStringLiteral("wipe%1").arg(n))) << "wipe" << n;
        QTest::newRow("piece1") << "piece" << 1;
        QTest::newRow("box") << "box" << 0;
    }
    void killedTakeIn()
    {
        QFETCH(QString, how);
        QFETCH(int, at);
        StartUpEnvironment env;
        SimulatedDrives drives;
        QVERIFY(PreparedDrive::prepare(drives, Serial));
        QTemporaryDir folder;
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return ChildReport::runChild(folder.path(), arguments, output, 4 * BoundMs);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--take-in"), env.home(), how, QString::number(at)}, &output),
                 QProcess::CrashExit);
        QCOMPARE(said(output, "killed at").size(), 1);

        QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
        const QStringList items = said(output, "items");
        QCOMPARE(items.size(), 1);
        const QStringList names = items.first().split(QLatin1Char('|'));
        QCOMPARE(names.size(), 1);
        QVERIFY2(names.first().startsWith(QStringLiteral("letter (recovered ")) &&
                     !names.first().contains(QStringLiteral("(2)")),
                 qPrintable(names.first()));
        QCOMPARE(said(output, "content"), QStringList{"edit"});
        for (const QString &box : said(output, "box"))
            QVERIFY2(!box.contains(QStringLiteral("Files saved in the folder")), qPrintable(box));
        QCOMPARE(said(output, "left"), QStringList{QString()});
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 4 && std::strcmp(argv[1], "--take-in") == 0)
        return runTakeIn(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    if (argc > 2 && std::strcmp(argv[1], "--check") == 0)
        return runCheck(QString::fromLocal8Bit(argv[2]));
    TstOrphanKills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orphankills.moc"
