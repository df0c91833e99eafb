#include "AppExit.h"
#include "ChildReport.h"
#include "ChildSession.h"
#include "DriveFile.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// A move between two vaults is finished within its command or not made. An
// item is cut and pasted (Edit > Cut, Edit > Paste) into another vault: where
// the save of the vault it goes into is refused, it goes back at once and the
// run is killed then; else the run is killed at a step of the saves of
// either vault. The next start has the item in one of the two vaults or in
// both, never in neither, and its encrypted file there; the one it went back
// to, where the move was refused. Between two vaults of the drive and
// between a vault of the drive and one on the computer, both ways. Each run
// is a child process.
namespace
{
using ChildReport::killHere;
using ChildReport::said;
using ChildReport::say;

constexpr int BoundMs = 60000;
const QString Serial = QStringLiteral("MOVEKILL1");
const QString Name = QStringLiteral("letter.txt");
const QByteArray Content("the letter as it was saved");

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

// The vault on the computer, in the folder the parent gives every run.
QString computerFolder()
{
    return qEnvironmentVariable("TMPDIR") + QStringLiteral("/computer/Home");
}

// Every box, and the report of vaults read from their ".bak", is answered as it shows.
void answerBoxes(QTimer *timer)
{
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                say("box: " + box->text().toUtf8().replace('\n', ' '));
                box->done(0);
            } else if (auto *report = qobject_cast<QDialog *>(top);
                       report && report->isVisible() && report->objectName() == QLatin1String("VaultLoadReport")) {
                // The vaults read from their ".bak".
                say("report: shown");
                report->accept();
            }
    });
    timer->start(50);
}

// A click on the row of `name` in the details view showing `container`.
bool clickRow(MainWindow *w, ZORItemContainer *container, const QString &name)
{
    w->showFileSystemView();
    w->updateView(container);
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = w->form()->treeView;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == name) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(r, 0)).center());
            return true;
        }
    return false;
}

// A file of `bytes` encrypted into `container` and its vault saved.
bool addFile(MainWindow *w, ZORItemContainer *container, const QString &name, const QByteArray &bytes)
{
    QTemporaryDir scratch;
    const QString source = writeFixture(scratch.filePath(name), bytes);
    ZORVault *vault = w->getItemVault(container);
    ZORFile *file = container->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
    w->onFileSystemChanged(vault);
    return QFileInfo(file->GetFullPhysicalPath()).isFile();
}

// The run that is killed: `direction` names the two vaults ("drive": both
// on the drive, "toComputer", "fromComputer"), `kill` where it dies
// ("refused", or "target-" / "source-" and a step of that vault's save).
int runMove(const QString &home, const QString &direction, const QString &kill)
{
    StartUpEnvironment env;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial, QStringLiteral("Private"));
    ZORVault *drive = LoginSession::vault(QStringLiteral("Private"));
    ZORVault *other = LoginSession::vault(QStringLiteral("Other"));
    if (!w || !drive || !other)
        return 90;
    if (!other->isLoaded())
        other->load();
    ZORVault *computer = nullptr;
    if (direction != QLatin1String("drive")) {
        // Listed with the drive's vaults, so that the next start reads it.
        if (!QDir().mkpath(computerFolder() + QStringLiteral("/System Files")))
            return 91;
        computer = root()->addVault(QStringLiteral("Home"), computerFolder(), Serial);
        computer->setVaultType(ZOREncryptionTypes(drive->GetVaultType()));
        computer->setLoaded(true);
        w->onFileSystemChanged(QList<ZORItemContainer *>{computer, root()});
    }
    ZORVault *sourceVault = direction == QLatin1String("fromComputer") ? computer : drive;
    ZORVault *targetVault = direction == QLatin1String("toComputer") ? computer : other;
    // Saved twice: the ".bak" names the item too.
    if (!addFile(w.get(), sourceVault, Name, Content) ||
        !addFile(w.get(), sourceVault, QStringLiteral("second.txt"), "second"))
        return 92;
    const QString sourceIndex = sourceVault->getVaultIdxFileName();
    const QString targetIndex = targetVault->getVaultIdxFileName();

    // The target's save refused for "refused"; the index being written is
    // the one whose save steps count.
    const bool refusing = kill == QLatin1String("refused");
    auto writing = std::make_shared<QString>();
    DriveFile::setWriteSeam([=](const QString &target) {
        if (target.endsWith(QLatin1String(".idx")))
            *writing = target;
        return refusing && target == targetIndex ? ENOSPC : 0;
    });
    const QString which = kill.section(QLatin1Char('-'), 0, 0) == QLatin1String("target") ? targetIndex : sourceIndex;
    const QString step = kill.section(QLatin1Char('-'), 1);
    ZORVault::setSaveStepSeam([=](const char *at) {
        if (*writing == which && step == QLatin1String(at))
            killHere(kill.toUtf8());
    });
    if (!clickRow(w.get(), sourceVault, Name) ||
        !MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionCutItem))
        return 94;
    if (!clickRow(w.get(), root(), targetVault->GetDisplayName()))
        return 95;
    say("pasting: yes");
    if (!MenuChoice::fromMenuBar(w.get(), w->form()->menuEdit, w->form()->actionPasteItem))
        return 95;
    // Refused: back in the vault it left, which owes nothing, nor the target.
    if (!refusing || targetVault->getItem(targetVault->GetName() + QStringLiteral("\\") + Name) ||
        !sourceVault->getItem(sourceVault->GetName() + QStringLiteral("\\") + Name) || targetVault->owesSave() ||
        sourceVault->owesSave())
        return 96;
    killHere("refused");
    return 97;
}

// The next start and login: the vaults that hold the item, and whether its
// encrypted file deciphers there.
int runCheck(const QString &home)
{
    StartUpEnvironment env;
    QTimer boxes;
    answerBoxes(&boxes);
    std::unique_ptr<MainWindow> w = ChildSession::loggedInOn(home, Serial);
    if (!w)
        return 90;
    for (int i = 0; i < root()->getItemCount(); ++i)
        if (auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i)); vault && !vault->isLoaded())
            vault->load();
    // The owed saves and the sweeps of the login have run.
    QTest::qWait(1500);
    QStringList holders;
    for (int i = 0; i < root()->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root()->getItemAt(i));
        if (!vault || !vault->isLoaded())
            continue;
        if (auto *file = dynamic_cast<ZORFile *>(vault->getItem(vault->GetName() + QStringLiteral("\\") + Name))) {
            holders << vault->GetName();
            say("content: " + QByteArray(ChildSession::plainOfItem(file, vault) == Content ? "whole" : "lost"));
        }
    }
    holders.sort();
    say("holders: " + holders.join(QLatin1Char('|')).toUtf8());
    w.reset();
    AppExit::endProcess(0);
}
} // namespace

class TstMoveKills : public QObject
{
    Q_OBJECT

private slots:
    void killedMove_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("kill");
        for (const char *direction : {"drive", "toComputer", "fromComputer"}) {
            // The target's save refused, the move taken back.
            QTest::newRow(qPrintable(QStringLiteral("%1-refused").arg(direction))) << direction << "refused";
            // The new index complete beside the old one, and in place with
            // its folder synced.
            for (const char *vault : {"target", "source"})
                for (const char *step : {"written", "synced"})
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3").arg(direction, vault, step)))
                        << direction << QStringLiteral("%1-%2").arg(vault, step);
        }
    }
    void killedMove()
    {
        QFETCH(QString, direction);
        QFETCH(QString, kill);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Private"), {}, 2}, {QStringLiteral("Other"), {}, 2}};
        options.vaultFolders = {{QStringLiteral("Private"), QStringLiteral("Private")},
                                {QStringLiteral("Other"), QStringLiteral("Other")}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        QTemporaryDir folder;
        const auto run = [&](const QStringList &arguments, QByteArray *output) {
            return ChildReport::runChild(folder.path(), arguments, output, 4 * BoundMs);
        };
        QByteArray output;
        QCOMPARE(run({QStringLiteral("--move"), env.home(), direction, kill}, &output), QProcess::CrashExit);
        QCOMPARE(said(output, "pasting").size(), 1);
        QCOMPARE(said(output, "killed at"), QStringList{kill});

        QCOMPARE(run({QStringLiteral("--check"), env.home()}, &output), QProcess::NormalExit);
        const QStringList holders = said(output, "holders");
        QCOMPARE(holders.size(), 1);
        QVERIFY2(!holders.first().isEmpty(), "the item is in neither vault");
        // Taken back before the kill: in the vault it left alone.
        if (kill == "refused")
            QCOMPARE(holders.first(), direction == "fromComputer" ? QStringLiteral("Home") : QStringLiteral("Private"));
        for (const QString &content : said(output, "content"))
            QCOMPARE(content, QStringLiteral("whole"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 4 && std::strcmp(argv[1], "--move") == 0)
        return runMove(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]));
    if (argc > 2 && std::strcmp(argv[1], "--check") == 0)
        return runCheck(QString::fromLocal8Bit(argv[2]));
    TstMoveKills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_movekills.moc"
