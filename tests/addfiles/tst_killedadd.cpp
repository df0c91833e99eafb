#include "../drops/DropEvents.h"
#include "CipherKeys.h"
#include "DriveFile.h"
#include "FileCipher.h"
#include "FileDialogChoice.h"
#include "FileFixtures.h"
#include "LocalFileSystemModel.h"
#include "LoginSession.h"
#include "LongWork.h"
#include "MainWindowTestAccess.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "PreparedDrive.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"
#include "UnnamedPayloads.h"
#include "VaultFiles.h"
#include "ZORCryptoThread.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>

// A run killed while Add File(s) puts a folder into a vault leaves payloads
// that no index names, and half-written ones, and the record of their names
// it wrote before the first of them; the next login removes what the record
// lists from the vault folder, and nothing else: not the payloads of the
// other vault beside them, not a payload nobody recorded, not a file that is
// no payload, and nothing at all while an index or the record there cannot be
// read or an index names a payload the folder lacks.
namespace
{
const char ChildVariable[] = "TW_KILLED_ADD";
const char ReplaceChildVariable[] = "TW_KILLED_REPLACE";
const char TakeOutChildVariable[] = "TW_KILLED_TAKE_OUT";
const char RecordChildVariable[] = "TW_KILLED_RECORD";
const char ComputerIndexChildVariable[] = "TW_KILLED_COMPUTER_INDEX";
const QString Serial = QStringLiteral("KILL0001");
const int TreeFiles = 12;
// A stem a killed command drew for its payload names.
const QString Stem = QStringLiteral("0badc0de-1234-4abc");

ZORVault *vault(const QString &name)
{
    return dynamic_cast<ZORVault *>(ZORFileSystem::getInstance()->getItem(name));
}

void login(MainWindow *w, const QString &password)
{
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    QVERIFY(field);
    field->setText(password);
    QTest::keyClick(field, Qt::Key_Return);
}

// The drive's vault list as the user's, then a login as the user makes it,
// with no tips window.
void logInOn(MainWindow *w, const QString &mount, const QString &password)
{
    QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
    MainWindowTestAccess::setDoNotShowHowTo(w, true);
    login(w, password);
}

// Add File(s) from the menu with `picked` into the vault shown.
void addFromMenu(MainWindow *w, const QString &shown, const QStringList &picked, ModalDriver &driver)
{
    w->updateView(vault(shown));
    w->form()->treeView->setFocus();
    driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
    driver.expectClass(QStringLiteral("ZORFileDialog")).run([picked](QWidget *d) { chooseFiles(d, picked); });
    driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" No "));
    w->form()->actionAdd_Files->trigger();
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Starts this executable's test function `function` with `variable` set to
// `value`, and waits for it to be killed; its output.
QByteArray runKilledChild(const char *function, const char *variable, const QString &value)
{
    QTemporaryDir childTemp;
    QProcess child;
    QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
    childEnv.insert(variable, value);
    // Whatever the killed run leaves of its own goes with this folder.
    childEnv.insert(QStringLiteral("TMPDIR"), childTemp.path());
    child.setProcessEnvironment(childEnv);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return "the child did not end: " + child.readAllStandardError().right(3000);
    }
    const QByteArray out = child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::CrashExit)
        return "the child was not killed: " + out.right(2000) + child.readAllStandardError().right(2000);
    return out;
}

QString freshName()
{
    return QUuid::createUuid().toString() + QStringLiteral(".dat");
}

// One character of a payload name stored in `index` changed, as a changed
// byte leaves it: the index still reads and names a payload that is not there.
bool damageName(const QString &index, const QString &name)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QByteArray key = CipherKeys::archiveKey();
    if (!FileCipher::decryptFile256(index, plain, key.constData()))
        return false;
    QByteArray text = readAll(plain);
    QByteArray stored;
    for (const QChar c : name)
        stored += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
    const int at = text.indexOf(stored);
    if (at < 0 || text.indexOf(stored, at + 1) >= 0)
        return false;
    // The third hex digit, UTF-16 big-endian: its low byte.
    const int digit = at + 2 * 2 + 1;
    text[digit] = text.at(digit) == 'a' ? 'b' : 'a';
    writeFixture(plain, text);
    FileCipher::encryptFile256(plain, index, key.constData());
    const QStringList named = ZORVault::payloadsOfIndexFile(index);
    return !named.contains(name) && named.size() == 2;
}

// What the record of vault deletions notes of a file: its size and SHA-256.
QByteArray seenAs(const QString &path)
{
    const QByteArray bytes = readAll(path);
    return QByteArray::number(bytes.size()) + ':' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Writes the AES-256 index of the vault `name` in `area` naming one file item
// for each of `payloads`.
void writeIndexNaming(const QString &area, const QString &name, const QStringList &payloads)
{
    ZORVault vault(nullptr, name, area, Serial);
    vault.setVaultType(ZOREncryptionAES256);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < payloads.size(); ++i)
        vault.addFile()->applyRecord(1, 1, QStringLiteral("file%1.txt").arg(i), payloads.at(i), Serial, now, now);
    vault.save();
    vault.removeAll();
}

// Selects the top-level row of `shown` in the vault pane.
void selectVault(MainWindow *w, const ZORItem *shown)
{
    w->updateView(ZORFileSystem::getInstance());
    w->form()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemModel *model = w->form()->treeView->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (ZORFileSystemModel::itemOf(model->index(row, 0)) == shown)
            w->form()->treeView->selectionModel()->setCurrentIndex(
                model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->form()->treeView->setFocus();
}
} // namespace

class TstKilledAdd : public QObject
{
    Q_OBJECT

private slots:
    // One process per row (see CMakeLists.txt): each starts on a drive of its own.
    void killedAdd_data()
    {
        QTest::addColumn<int>("killAfter"); // payloads written
        QTest::addColumn<bool>("unreadableIndex");
        QTest::newRow("firstPayload") << 1 << false;
        QTest::newRow("lastPayload") << TreeFiles << false;
        QTest::newRow("unreadableIndex") << 4 << true;
        QTest::newRow("unreadableRecord") << 4 << false;
    }
    void killedAdd()
    {
        QFETCH(int, killAfter);
        QFETCH(bool, unreadableIndex);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Work"), {QStringLiteral("Docs")}, 2},
                          {QStringLiteral("Home"), {QStringLiteral("Docs")}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString system = PreparedDrive::systemFolder(mount);
        QTemporaryDir sources;
        writeFixture(sources.filePath(QStringLiteral("h.txt")), "home");
        QVERIFY(QDir().mkpath(sources.filePath(QStringLiteral("Tree"))));
        for (int i = 0; i < TreeFiles; ++i)
            writeFixture(sources.filePath(QStringLiteral("Tree/f%1.bin").arg(i)), randomBytes(20000, quint32(i)));

        QTemporaryDir childTemp;
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(ChildVariable, QStringList{sources.path(), QString::number(killAfter)}.join('|'));
        // Whatever the killed run leaves of its own goes with this folder.
        childEnv.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(childEnv);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("addChild")});
        QVERIFY2(child.waitForFinished(120000), child.readAll().right(3000).constData());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

        const QStringList home = namedBy(system + QStringLiteral("/Home-") + Serial + QStringLiteral(".idx"));
        QCOMPARE(home.size(), 1);
        QStringList named = home + namedBy(system + QStringLiteral("/Work-") + Serial + QStringLiteral(".idx"));
        named.sort();
        QVERIFY2(payloadsIn(area) != named, "the kill left no unnamed payload");
        const QString record = PayloadRecord::path(area);
        QVERIFY2(QFileInfo::exists(record), "the kill left no record");
        // Payloads and half-written ones nobody recorded: a damaged index may
        // miss them. And a file that is no payload.
        const QStringList strays{freshName(), freshName() + QStringLiteral(".Ab12Cd"),
                                 QLatin1Char('.') + freshName() + QStringLiteral(".x9Y8z7")};
        for (const QString &stray : strays)
            writeFixture(area + QLatin1Char('/') + stray, "h");
        writeFixture(area + QStringLiteral("/notes.txt"), "mine");
        if (unreadableIndex)
            writeFixture(system + QStringLiteral("/Broken-") + Serial + QStringLiteral(".idx"), QByteArray(500, 'b'));
        const bool unreadableRecord = QByteArray(QTest::currentDataTag()) == "unreadableRecord";
        if (unreadableRecord)
            writeFixture(record, readAll(record) + "damaged\n");
        const QStringList before = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);

        // The next start, and a login as the user makes it: no window opens.
        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QVERIFY(vault(QStringLiteral("Work"))->isLoaded());
            QCOMPARE(none.seen().size(), 0);
        }

        const QStringList after = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        if (unreadableIndex || unreadableRecord) {
            QCOMPARE(after, before);
            QVERIFY(QFileInfo::exists(record));
            return;
        }
        QCOMPARE(payloadsIn(area), sorted(named + strays));
        QVERIFY(after.contains(QStringLiteral("notes.txt")));
        QVERIFY(!QFileInfo::exists(record));
    }

    // At a login: a killed command's record lists a payload of a saved item
    // (the kill came after the save) and one no index names. The second goes;
    // a stray payload nobody recorded stays. An index that names a payload the
    // folder lacks (a changed byte in a stored name) leaves every file there,
    // the item's real payload first of all, and the load says nothing of it;
    // a record that cannot be read removes nothing.
    void sweepAtLogin_data()
    {
        QTest::addColumn<QString>("change");
        // One process per row (see CMakeLists.txt).
        QTest::newRow("intact") << "";
        QTest::newRow("damagedName") << "name";
        QTest::newRow("unreadableRecord") << "record";
        QTest::newRow("recordLink") << "link";
    }
    void sweepAtLogin()
    {
        QFETCH(QString, change);
        LoginSession session;
        QVERIFY(session.start());
        const QString name = session.options.vaults.first().name;
        const QString area = session.mount + QStringLiteral("/VennoxVeltrane Vault");
        QStringList payloads;
        QString index;
        {
            ZORVault vault(nullptr, name, area, session.serial);
            vault.load();
            for (const QString &file : {QStringLiteral("a.txt"), QStringLiteral("b.txt")})
                payloads << vault.addFile(file)->GetPhysicalName();
            for (const QString &payload : qAsConst(payloads))
                writeFixture(area + QLatin1Char('/') + payload, "ciphertext");
            vault.save();
            vault.removeAll();
            index = vault.getVaultIdxFileName();
        }
        // A byte changed in place leaves nothing of the old index beside it.
        QFile::remove(index + QStringLiteral(".bak"));
        const QString left = QStringLiteral("{") + Stem + freshName().mid(19);
        const QString stray = freshName();
        writeFixture(area + QLatin1Char('/') + left, "ciphertext");
        writeFixture(area + QLatin1Char('/') + stray, "ciphertext");
        const QString record = PayloadRecord::path(area);
        writeFixture(record,
                     QStringLiteral("tarnwell payload record 1\n%1 *\n%1 %2\n").arg(Stem, payloads.first()).toLatin1());
        if (change == QLatin1String("name")) {
            QVERIFY(damageName(index, payloads.first()));
        } else if (change == QLatin1String("record")) {
            writeFixture(record, "tarnwell payload record 1\n" + Stem.toLatin1() + " {a}.dat\n");
        } else if (change == QLatin1String("link")) {
            const QString elsewhere = session.mount + QStringLiteral("/elsewhere");
            QVERIFY(QFile::rename(record, elsewhere));
            QVERIFY(QFile::link(elsewhere, record));
        }
        const QStringList before = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);

        MainWindowTestAccess::setDoNotShowHowTo(session.w.get(), true);
        {
            ModalDriver none;
            session.login(session.options.password);
            QVERIFY(!session.w->isScreenLocked());
            QVERIFY(vault(name)->isLoaded());
            QCOMPARE(none.seen().size(), 0);
        }
        const QStringList after = QDir(area).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        if (!change.isEmpty()) {
            QCOMPARE(after, before);
            QVERIFY(QFileInfo::exists(record) || QFileInfo(record).isSymLink());
            return;
        }
        QCOMPARE(payloadsIn(area), sorted(payloads + QStringList{stray}));
        QVERIFY(!QFileInfo::exists(record));
    }

    // A login while work runs (the lock came inside it) leaves the vault
    // folder alone: the work's payloads, some still under temporary names,
    // are named by nothing yet. The folder is looked at once the work ended.
    void loginDuringWork()
    {
        LoginSession session;
        QVERIFY(session.startLoggedIn());
        const QString area = session.mount + QStringLiteral("/VennoxVeltrane Vault");
        // The work's end tells of the lock that came inside it.
        ModalDriver driver;
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
        QStringList looseFiles;
        {
            const LongWork work;
            // Payloads of the work that no item will name.
            const QString loose = writeFixture(area + QLatin1Char('/') + PayloadRecord::newPayloadName(area), "whole");
            const QString writing = writeFixture(
                area + QLatin1Char('/') + PayloadRecord::newPayloadName(area) + QStringLiteral(".Qw12Er"), "half");
            session.ui()->actionLock->trigger();
            QVERIFY(session.w->isScreenLocked());
            session.login(session.options.password);
            QVERIFY(!session.w->isScreenLocked());
            QVERIFY(QFile::exists(loose));
            QVERIFY(QFile::exists(writing));
            looseFiles = QStringList{loose, writing};
        }
        for (const QString &file : qAsConst(looseFiles))
            QVERIFY(!QFile::exists(file));
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(area)));
    }

    // A run killed while Add File(s) replaces files. Killed while the new
    // content is written beside the old payload (under a name the command
    // recorded before its first byte): the next login removes that
    // half-written file and keeps the old payload, which the index still
    // names and which reads. Killed once the index naming the new payloads is
    // saved but before the old ones are removed (the ".bak" still names them):
    // the next login removes the old payloads, which the command recorded
    // before that save, and the items read their new content.
    void killedReplace_data()
    {
        QTest::addColumn<bool>("afterSave");
        // One process per row (see CMakeLists.txt).
        QTest::newRow("whileWriting") << false;
        QTest::newRow("afterSave") << true;
    }
    void killedReplace()
    {
        QFETCH(bool, afterSave);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString index =
            PreparedDrive::systemFolder(mount) + QStringLiteral("/Home-") + Serial + QStringLiteral(".idx");
        QTemporaryDir sources;
        QMap<QString, QByteArray> oldBytes;
        oldBytes.insert(QStringLiteral("h.bin"), randomBytes(afterSave ? 200000 : 24 << 20, 1));
        if (afterSave) {
            oldBytes.insert(QStringLiteral("a.txt"), randomBytes(3000, 3));
            oldBytes.insert(QStringLiteral("b.txt"), randomBytes(5000, 5));
        }
        for (auto it = oldBytes.cbegin(); it != oldBytes.cend(); ++it)
            writeFixture(sources.filePath(it.key()), it.value());

        QTemporaryDir childTemp;
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(ReplaceChildVariable, sources.path() + (afterSave ? "|afterSave" : "|whileWriting"));
        childEnv.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(childEnv);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("replaceChild")});
        QVERIFY2(child.waitForFinished(120000), child.readAll().right(3000).constData());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

        const QStringList named = namedBy(index);
        QCOMPARE(named.size(), oldBytes.size());
        const QStringList left = payloadsIn(area);
        QVERIFY2(left != named, "the kill left nothing of the replace");
        // Everything the replace left is in the record; after the save, the
        // old payloads whole, each listed by its name.
        PayloadRecord::Entries record;
        QCOMPARE(PayloadRecord::read(area, record), PayloadRecord::State::Read);
        for (const QString &name : left) {
            QVERIFY2(named.contains(name) || PayloadRecord::lists(record, name), qPrintable(name));
            QVERIFY2(!afterSave || named.contains(name) || PayloadRecord::listsByName(record, name), qPrintable(name));
        }
        if (afterSave)
            QCOMPARE(left.size(), 2 * named.size());

        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
            ZORVault *home = vault(QStringLiteral("Home"));
            QCOMPARE(home->getItemCount(), oldBytes.size());
            for (auto it = oldBytes.cbegin(); it != oldBytes.cend(); ++it) {
                auto *item = dynamic_cast<ZORFile *>(static_cast<const ZORItemContainer *>(home)->getItem(it.key()));
                QVERIFY2(item, qPrintable(it.key()));
                QVERIFY(named.contains(item->GetPhysicalName()));
                const QString plain = sources.filePath(QStringLiteral("plain.bin"));
                item->decrypt(plain, ZOREncryptionAES256);
                QVERIFY2(readAll(plain) == (afterSave ? readAll(sources.filePath(it.key())) : it.value()),
                         qPrintable(it.key()));
                QVERIFY(readAll(plain) != (afterSave ? it.value() : QByteArray()));
            }
        }
        QCOMPARE(payloadsIn(area), named);
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(area)));
    }

    // A run killed in a command that takes an item out, once the index that
    // no longer names it is saved and before its payload is erased: a move
    // out of a vault by drag and drop of a file that lies in a folder of the
    // vault, or the deletion of the whole vault (its index already gone). The
    // payload is in the command's record: the next login removes it. A
    // deletion killed at any point after the list stopped naming the vault
    // (before its index goes, between the index and its ".bak", before the
    // payloads) leaves nothing of it after the next login, in a folder it
    // shares with another vault or alone in its own, which no loaded vault's
    // sweep reaches.
    void killedTakeOut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("killAt");
        QTest::addColumn<bool>("alone");
        // One process per row (see CMakeLists.txt).
        QTest::newRow("dragOutOfFolder") << "drag"
                                         << "payloads" << false;
        QTest::newRow("vaultDeleted") << "delete"
                                      << "payloads" << false;
        QTest::newRow("vaultDeletedBeforeIndex") << "delete"
                                                 << "index" << false;
        QTest::newRow("vaultDeletedBeforeBak") << "delete"
                                               << "bak" << false;
        QTest::newRow("aloneDeletedBeforeIndex") << "delete"
                                                 << "index" << true;
        QTest::newRow("aloneDeletedBeforeBak") << "delete"
                                               << "bak" << true;
        QTest::newRow("aloneDeleted") << "delete"
                                      << "payloads" << true;
    }
    void killedTakeOut()
    {
        QFETCH(QString, command);
        QFETCH(QString, killAt);
        QFETCH(bool, alone);
        const bool drag = command == QLatin1String("drag");
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {QStringLiteral("Docs")}, 2},
                          {QStringLiteral("Work"), {QStringLiteral("Docs")}, 2}};
        if (alone)
            options.vaultFolders.insert(QStringLiteral("Home"), QStringLiteral("Home Vault"));
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + (alone ? QStringLiteral("/Home Vault") : QStringLiteral("/VennoxVeltrane Vault"));
        const QString index = area + QStringLiteral("/System Files/Home-") + Serial + QStringLiteral(".idx");
        const QString drivesRecord = PreparedDrive::systemFolder(mount) + QStringLiteral("/vaults.pending");
        QTemporaryDir target;

        const QByteArray out = runKilledChild("takeOutChild", TakeOutChildVariable,
                                              target.path() + QLatin1Char('|') + command + QLatin1Char('|') + killAt);
        const QString payload = QRegularExpression(QStringLiteral("payload: ([^\n]*)\n"))
                                    .match(QString::fromUtf8(out))
                                    .captured(1);
        QVERIFY2(!payload.isEmpty(), out.constData());
        if (drag) {
            QCOMPARE(readAll(target.filePath(QStringLiteral("d.txt"))), QByteArray("in docs"));
            QVERIFY(!namedBy(index).contains(payload));
        } else {
            // The kill came where the row asked.
            QCOMPARE(DriveFile::isPresent(index), killAt == QLatin1String("index"));
            QCOMPARE(DriveFile::isPresent(index + QStringLiteral(".bak")), killAt != QLatin1String("payloads"));
        }
        // Killed between the save and the erasing: the payload is still
        // there, listed by its name.
        QVERIFY(QFileInfo(area + QLatin1Char('/') + payload).isFile());
        PayloadRecord::Entries record;
        QCOMPARE(PayloadRecord::read(area, record), PayloadRecord::State::Read);
        QVERIFY(PayloadRecord::listsByName(record, payload));
        const QString workIndex =
            PreparedDrive::systemFolder(mount) + QStringLiteral("/Work-") + Serial + QStringLiteral(".idx");
        const QStringList named =
            (drag ? namedBy(index) : QStringList()) + (alone ? QStringList() : namedBy(workIndex));

        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
            QCOMPARE(at(QStringLiteral("Home/Docs")) != nullptr, drag);
            QVERIFY(!at(QStringLiteral("Home/Docs/d.txt")));
            QVERIFY(at(QStringLiteral("Work/Docs")));
        }
        QCOMPARE(payloadsIn(area), sorted(named));
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(area)));
        if (!drag) {
            QVERIFY(!DriveFile::isPresent(index));
            QVERIFY(!DriveFile::isPresent(index + QStringLiteral(".bak")));
            QVERIFY(!DriveFile::isPresent(drivesRecord));
            // The other vault's index stays.
            QVERIFY(DriveFile::isPresent(workIndex));
        }
    }

    // A deletion of "Home" killed before its index went leaves its record;
    // at the next login the sweep of the folder refuses (Work's index names
    // a payload the folder lacks), yet Home's index, ".bak" and payload go
    // and so does the record. A new vault "Home" made at that path, with a
    // file, taken off the list with File > Remove Vault: after Lock and the
    // next login its files are whole and its folder offers it again.
    void killedDeleteThenNamesake()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {QStringLiteral("Docs")}, 2},
                          {QStringLiteral("Work"), {QStringLiteral("Docs")}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString system = PreparedDrive::systemFolder(mount);
        const QString index = system + QStringLiteral("/Home-") + Serial + QStringLiteral(".idx");
        const QString workIndex = system + QStringLiteral("/Work-") + Serial + QStringLiteral(".idx");
        const QString record = system + QStringLiteral("/vaults.pending");
        QTemporaryDir target;
        const QByteArray out =
            runKilledChild("takeOutChild", TakeOutChildVariable, target.path() + QStringLiteral("|delete|index"));
        const QString payload =
            QRegularExpression(QStringLiteral("payload: ([^\n]*)\n")).match(QString::fromUtf8(out)).captured(1);
        QVERIFY2(!payload.isEmpty(), out.constData());
        QVERIFY(DriveFile::isPresent(index));
        QVERIFY(DriveFile::isPresent(record));
        // Work names a payload the folder lacks: the sweep of the folder refuses.
        writeIndexNaming(area, QStringLiteral("Work"), {freshName()});

        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        auto w = std::make_unique<MainWindow>();
        logInOn(w.get(), mount, options.password);
        QVERIFY(!w->isScreenLocked());
        QVERIFY(!DriveFile::isPresent(index));
        QVERIFY(!DriveFile::isPresent(index + QStringLiteral(".bak")));
        QVERIFY(!QFileInfo::exists(area + QLatin1Char('/') + payload));
        QVERIFY(!DriveFile::isPresent(record));

        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *home = root->addVault(QStringLiteral("Home"), area, Serial);
        home->setVaultType(ZOREncryptionAES128);
        QTemporaryDir scratch;
        addVaultFile(home, QStringLiteral("a.txt"), "first", scratch.path());
        home->save();
        addVaultFile(home, QStringLiteral("b.txt"), "second", scratch.path());
        home->save();
        w->onFileSystemChanged(root);
        QVERIFY(DriveFile::isRegularFile(index + QStringLiteral(".bak")));
        const QStringList homePayloads = namedBy(index);
        QMap<QString, QByteArray> homeFiles;
        for (const QString &path : QStringList{index, index + QStringLiteral(".bak")} + homePayloads)
            homeFiles.insert(path, readAll(path.startsWith(QLatin1Char('/')) ? path : area + QLatin1Char('/') + path));

        w->resize(1200, 800);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        {
            ModalDriver driver;
            driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
            selectVault(w.get(), home);
            QVERIFY(MenuChoice::fromMenuBar(w.get(), w->form()->menuFile, w->form()->actionRemove_Vault));
            QCOMPARE(driver.pending(), 0);
        }
        QVERIFY(!vault(QStringLiteral("Home")));
        w->form()->actionLock->trigger();
        QVERIFY(w->isScreenLocked());
        login(w.get(), options.password);
        QVERIFY(!w->isScreenLocked());

        for (auto it = homeFiles.cbegin(); it != homeFiles.cend(); ++it)
            QCOMPARE(readAll(it.key().startsWith(QLatin1Char('/')) ? it.key() : area + QLatin1Char('/') + it.key()),
                     it.value());
        // Add Existing Vault offers it from the drive's folder.
        QCOMPARE(w->getVaultIndexFile(mount, Serial), index);
    }

    // A record of vault deletions removes only the very files it saw: an
    // index and ".bak" with the bytes it noted, no listed vault's, and a
    // payload it listed that no index names. An index written again at that
    // path, a link, a folder, a name in other letter case, an entry of an
    // earlier version or one written by hand remove nothing; while the list
    // of vaults was not read, and where a folder leads off the drive, the
    // record stays as it is.
    void deletionRecordAtLogin_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("listRead");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("recordStays");
        const QByteArray now("tarnwell vault deletions 2");
        const QByteArray earlier("tarnwell vault deletions 1");
        const QString gone = QStringLiteral("VennoxVeltrane Vault/System Files/Gone-KILL0001.idx");
        // One process per row (see CMakeLists.txt).
        QTest::newRow("seenFiles") << now << gone + "\t{gone}\t{goneBak}\t{free} {named}" << true
                                   << QStringList{"gone", "goneBak", "free"} << false;
        QTest::newRow("writtenAgain") << now << gone + "\t{other}\t{other}\t" << true << QStringList() << false;
        QTest::newRow("listedVault") << now << "VennoxVeltrane Vault/System Files/Work-KILL0001.idx\t{work}\t-\t{named}"
                                     << true << QStringList() << false;
        QTest::newRow("listNotRead") << now << gone + "\t{gone}\t{goneBak}\t{free}" << false << QStringList() << true;
        QTest::newRow("link") << now << "VennoxVeltrane Vault/System Files/Link-KILL0001.idx\t{gone}\t-\t" << true
                              << QStringList() << false;
        QTest::newRow("folder") << now << "VennoxVeltrane Vault/System Files/Dir-KILL0001.idx\t{gone}\t-\t" << true
                                << QStringList() << false;
        QTest::newRow("caseChanged") << now << "VennoxVeltrane Vault/System Files/gone-KILL0001.idx\t{gone}\t-\t"
                                     << true << QStringList() << false;
        QTest::newRow("dotDot") << now
                                << "VennoxVeltrane Vault/../VennoxVeltrane Vault/System Files/Gone-KILL0001.idx"
                                   "\t{gone}\t-\t"
                                << true << QStringList() << true;
        QTest::newRow("byHand") << now << gone << true << QStringList() << true;
        QTest::newRow("noIndex") << now << "VennoxVeltrane Vault/System Files/filesys.zor\t{gone}\t-\t" << true
                                 << QStringList() << true;
        QTest::newRow("earlierVersion") << earlier << gone << true << QStringList() << false;
        QTest::newRow("leavesTheDrive") << earlier << "../elsewhere/System Files/Gone-KILL0001.idx" << true
                                        << QStringList() << true;
        QTest::newRow("linkedFolder") << now << "Linked/System Files/Gone-KILL0001.idx\t{outside}\t-\t" << true
                                      << QStringList() << true;
        // A vault folder that is a link, without any "System Files" behind it.
        QTest::newRow("linkedVaultFolder") << now << "Bare/System Files/Gone-KILL0001.idx\t-\t-\t{outsidePayload}"
                                           << true << QStringList() << true;
    }
    void deletionRecordAtLogin()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, entry);
        QFETCH(bool, listRead);
        QFETCH(QStringList, removed);
        QFETCH(bool, recordStays);
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {}, 2}, {QStringLiteral("Work"), {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString system = PreparedDrive::systemFolder(mount);
        QTemporaryDir elsewhere;
        const QString goneName = QStringLiteral("/System Files/Gone-") + Serial + QStringLiteral(".idx");
        QVERIFY(QDir().mkpath(mount + QStringLiteral("/../elsewhere/System Files")));
        QVERIFY(QDir().mkpath(elsewhere.path() + QStringLiteral("/System Files")));
        const QString work = system + QStringLiteral("/Work-") + Serial + QStringLiteral(".idx");
        const QString named = freshName();
        writeFixture(area + QLatin1Char('/') + named, "Work's payload");
        writeIndexNaming(area, QStringLiteral("Work"), {named});
        // Every file a record might reach, by what the rows call it.
        const QMap<QString, QString> files{
            {"gone", area + goneName},
            {"goneBak", area + goneName + QStringLiteral(".bak")},
            {"free", area + QLatin1Char('/') + freshName()},
            {"named", area + QLatin1Char('/') + named},
            {"work", work},
            {"outsideDrive", mount + QStringLiteral("/../elsewhere") + goneName},
            {"outside", elsewhere.path() + goneName},
            {"outsidePayload", elsewhere.path() + QStringLiteral("/bare/") + freshName()},
        };
        writeFixture(files.value("gone"), "a deleted vault's index");
        writeFixture(files.value("goneBak"), "what its save kept");
        writeFixture(files.value("free"), "its payload");
        writeFixture(files.value("outsideDrive"), "outside");
        writeFixture(files.value("outside"), "outside");
        QVERIFY(QDir().mkpath(elsewhere.path() + QStringLiteral("/bare")));
        writeFixture(files.value("outsidePayload"), "outside");
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/bare"), mount + QStringLiteral("/Bare")));
        QVERIFY(QFile::link(elsewhere.path(), mount + QStringLiteral("/Linked")));
        // A link to the deleted vault's index and a folder under an index name.
        const QString link = system + QStringLiteral("/Link-") + Serial + QStringLiteral(".idx");
        const QString folder = system + QStringLiteral("/Dir-") + Serial + QStringLiteral(".idx");
        if (entry.contains(QStringLiteral("/Link-")))
            QVERIFY(QFile::link(files.value("gone"), link));
        if (entry.contains(QStringLiteral("/Dir-")))
            QVERIFY(QDir().mkpath(folder));
        // Payloads by their names, other files by what the record notes of them.
        QString line = entry;
        line.replace(QStringLiteral("{other}"), QString::fromLatin1(seenAs(files.value("free"))));
        const QStringList payloads{"free", "named", "outsidePayload"};
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            line.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'),
                         payloads.contains(it.key()) ? QFileInfo(it.value()).fileName()
                                                     : QString::fromLatin1(seenAs(it.value())));
        const QByteArray record = header + '\n' + line.toUtf8() + '\n';
        writeFixture(system + QStringLiteral("/vaults.pending"), record);
        QMap<QString, QByteArray> before;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            before.insert(it.key(), readAll(it.value()));

        // A list that does not read: the start says so, and the root is empty.
        if (!listRead)
            writeFixture(system + QStringLiteral("/filesys.zor"), "not a list");
        {
            ModalDriver driver;
            if (!listRead)
                driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("OK"));
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            if (listRead)
                QVERIFY(PreparedDrive::appendVaultList(mount, Serial));
            MainWindowTestAccess::setDoNotShowHowTo(w.get(), true);
            login(w.get(), options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(driver.seen().size(), listRead ? 0 : 1);
        }
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (removed.contains(it.key()))
                QVERIFY2(!DriveFile::isPresent(it.value()), qPrintable(it.key()));
            else
                QVERIFY2(readAll(it.value()) == before.value(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(QFileInfo(link).isSymLink(), entry.contains(QStringLiteral("/Link-")));
        QCOMPARE(QFileInfo(folder).isDir(), entry.contains(QStringLiteral("/Dir-")));
        QVERIFY(DriveFile::isPresent(system + QStringLiteral("/filesys.zor")));
        if (recordStays)
            QCOMPARE(readAll(system + QStringLiteral("/vaults.pending")), record);
        else
            QVERIFY(!DriveFile::isPresent(system + QStringLiteral("/vaults.pending")));
    }

    // Run by killedTakeOut: logs in, puts d.txt into "Home/Docs", then drags
    // it with Shift (a move) from the vault pane onto the computer pane's
    // list of the target folder and says Yes to the deletion of the original,
    // or deletes the vault "Home" through the Edit menu; killed once the
    // index is saved, before the payload is erased, or (a deletion) before
    // the vault's index or its ".bak" is removed.
    void takeOutChild()
    {
        const QStringList args = qEnvironmentVariable(TakeOutChildVariable).split('|');
        if (args.size() != 3)
            QSKIP("run by killedTakeOut");
        const QString target = args.at(0);
        const bool drag = args.at(1) == QLatin1String("drag");
        const QString killAt = args.at(2);
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        logInOn(&w, mount, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        QTemporaryDir scratch;
        ZORItemContainer *docs = containerAt(QStringLiteral("Home/Docs"));
        QVERIFY(docs);
        ZORFile *file = addVaultFile(docs, QStringLiteral("d.txt"), "in docs", scratch.path());
        vault(QStringLiteral("Home"))->save();
        std::printf("payload: %s\n", qPrintable(file->GetPhysicalName()));
        std::fflush(stdout);
        w.resize(1200, 800);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (killAt == QLatin1String("payloads"))
            PayloadOwners::setRemovalSeam([](const QStringList &) { ::raise(SIGKILL); });
        else
            ZORFileSystem::setIndexRemovalSeam([killAt](const QString &path) {
                if (path.endsWith(killAt == QLatin1String("index") ? QLatin1String(".idx") : QLatin1String(".bak")))
                    ::raise(SIGKILL);
            });
        ModalDriver driver;
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));

        if (drag) {
            w.updateView(docs);
            MainWindowTestAccess::localFileModel(&w)->setRootPath(target);
            w.form()->computerViewStackedWidget->setCurrentIndex(0);
            QAbstractItemView *list = w.form()->fsTreeView;
            const QPoint free(list->viewport()->width() - 5, list->viewport()->height() - 5);
            driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run(answerConfirm("Yes"));
            std::unique_ptr<QMimeData> mime(itemData({QStringLiteral("Home/Docs/d.txt")}));
            dropOn(list, free, mime.get(), Qt::ShiftModifier);
            QFAIL("the move ended without the kill");
        }
        w.updateView(ZORFileSystem::getInstance());
        w.form()->zorViewStackedWidget->setCurrentIndex(0);
        QAbstractItemModel *model = w.form()->treeView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (ZORFileSystemModel::itemOf(model->index(row, 0)) == vault(QStringLiteral("Home")))
                w.form()->treeView->selectionModel()->setCurrentIndex(
                    model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        w.form()->treeView->setFocus();
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral(" Yes "));
        QVERIFY(MenuChoice::fromMenuBar(&w, w.form()->menuEdit, w.form()->actionDeleteItem));
        QFAIL("the deletion ended without the kill");
    }

    // The load's clean-up of a vault folder's "System Files" (a vault kept in
    // a folder of its own): a leftover that is a second name of a file of
    // "Documents" goes and that file keeps its bytes, a leftover of the exact
    // form goes; a look-alike of the user's, a name of earlier versions'
    // suffix (a hard link too), a link's target and a folder of a leftover's
    // name stay.
    void leftoversAtLoad()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {}, 2}, {QStringLiteral("Work"), {}, 2}};
        options.vaultFolders.insert(QStringLiteral("Work"), QStringLiteral("Work Vault"));
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString system = mount + QStringLiteral("/Work Vault/System Files");
        const QString index = QStringLiteral("Work-") + Serial + QStringLiteral(".idx");
        const QString document = mount + QStringLiteral("/Documents/report.txt");
        const QByteArray bytes = randomBytes(65536, 7);
        QVERIFY(QDir().mkpath(mount + QStringLiteral("/Documents")));
        writeFixture(document, bytes);
        const auto hardLink = [&](const QString &name) {
            return ::link(QFile::encodeName(document).constData(),
                          QFile::encodeName(system + QLatin1Char('/') + name).constData()) == 0;
        };
        const QStringList linked{index + QStringLiteral(".tarnwell-tmp-H4rd00"),
                                 QStringLiteral("payloads.pending.tarnwell-tmp-H4rd00")};
        for (const QString &name : linked)
            QVERIFY(hardLink(name));
        const QString real = system + QLatin1Char('/') + index + QStringLiteral(".bak.tarnwell-tmp-Re4l00");
        writeFixture(real, "left");
        const QString link = system + QStringLiteral("/payloads.pending.tarnwell-tmp-L1nk00");
        QVERIFY(QFile::link(document, link));
        const QString folder = system + QLatin1Char('/') + index + QStringLiteral(".tarnwell-tmp-F0ld3r");
        QVERIFY(QDir().mkpath(folder));
        writeFixture(folder + QStringLiteral("/inside"), "kept");
        const QStringList lookAlikes{QStringLiteral("movie.idx.backup"), index + QStringLiteral(".backup"),
                                     QStringLiteral("payloads.pending.Ab12Cd")};
        for (const QString &name : lookAlikes)
            writeFixture(system + QLatin1Char('/') + name, "mine");
        // Of earlier versions' form, a second name of another file.
        const QString other = mount + QStringLiteral("/Documents/notes.txt");
        const QByteArray otherBytes = randomBytes(4096, 8);
        writeFixture(other, otherBytes);
        const QString former = index + QStringLiteral(".H4rd01");
        QCOMPARE(::link(QFile::encodeName(other).constData(),
                        QFile::encodeName(system + QLatin1Char('/') + former).constData()),
                 0);

        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
            QVERIFY(vault(QStringLiteral("Work"))->isLoaded());
        }
        // Nothing of the user's is touched...
        QCOMPARE(readAll(document), bytes);
        QCOMPARE(readAll(other), otherBytes);
        QCOMPARE(readAll(system + QLatin1Char('/') + former), otherBytes);
        for (const QString &name : lookAlikes)
            QCOMPARE(readAll(system + QLatin1Char('/') + name), QByteArray("mine"));
        QCOMPARE(readAll(folder + QStringLiteral("/inside")), QByteArray("kept"));
        QVERIFY(DriveFile::isPresent(system + QLatin1Char('/') + index));
        // ... and the leftovers are gone.
        for (const QString &name : linked)
            QVERIFY2(!DriveFile::isPresent(system + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY(!DriveFile::isPresent(real));
        QVERIFY(!DriveFile::isPresent(link));
    }

    // A run killed while Add File(s) writes its record of payloads, before
    // the record's new file took its name: the next start removes that new
    // file ("payloads.pending" and the writers' suffix) from the drive's
    // "System Files", and only that: files of similar names outside that
    // pattern stay, a link of that name goes without its target, and a file
    // of that name in the vault folder itself (no writer's) stays.
    void killedRecordWrite()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        const QString area = mount + QStringLiteral("/VennoxVeltrane Vault");
        const QString system = PreparedDrive::systemFolder(mount);
        QTemporaryDir sources;
        writeFixture(sources.filePath(QStringLiteral("h.txt")), "home");

        const QByteArray out = runKilledChild("recordChild", RecordChildVariable, sources.path());
        QVERIFY2(!out.startsWith("the child"), out.constData());
        const QRegularExpression temporary(QStringLiteral("^payloads\\.pending\\.tarnwell-tmp-[A-Za-z0-9]{6}$"));
        QStringList left;
        for (const QString &name : QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            if (temporary.match(name).hasMatch())
                left << name;
        QCOMPARE(left.size(), 1);
        QVERIFY(!QFileInfo::exists(PayloadRecord::path(area)));

        const QStringList similar{"payloads.pending.tarnwell-tmp-Ab12C",     "payloads.pending.tarnwell-tmp-Ab12Cd.txt",
                                  "my payloads.pending.tarnwell-tmp-Ab12Cd", "payloads.pending-tarnwell-tmp-Ab12Cd",
                                  "payloads.pendings.tarnwell-tmp-Ab12Cd",   "payloads.pending.Ab12Cd"};
        for (const QString &name : similar)
            writeFixture(system + QLatin1Char('/') + name, "mine");
        const QString outside = writeFixture(mount + QStringLiteral("/outside.txt"), "outside");
        QVERIFY(QFile::link(outside, system + QStringLiteral("/payloads.pending.tarnwell-tmp-L1nk00")));
        writeFixture(area + QStringLiteral("/payloads.pending.tarnwell-tmp-Ab12Cd"), "mine");
        // The new file of an empty marker of a removal, which a full disk
        // takes in place of the record, is the record's own leftover too.
        const QString marker = QStringLiteral("payloads.pending.") + Stem + QLatin1Char('.') + freshName();
        const QString markerLeft = system + QLatin1Char('/') + marker + QStringLiteral(".tarnwell-tmp-Mk12Cd");
        writeFixture(markerLeft, "");
        const QString markerLike = system + QLatin1Char('/') + marker + QStringLiteral(".txt");
        writeFixture(markerLike, "mine");

        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
        }
        for (const QString &name : qAsConst(left))
            QVERIFY2(!DriveFile::isPresent(system + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY(!DriveFile::isPresent(system + QStringLiteral("/payloads.pending.tarnwell-tmp-L1nk00")));
        QCOMPARE(readAll(outside), QByteArray("outside"));
        for (const QString &name : similar)
            QCOMPARE(readAll(system + QLatin1Char('/') + name), QByteArray("mine"));
        QCOMPARE(readAll(area + QStringLiteral("/payloads.pending.tarnwell-tmp-Ab12Cd")), QByteArray("mine"));
        QVERIFY(!DriveFile::isPresent(markerLeft));
        QCOMPARE(readAll(markerLike), QByteArray("mine"));
    }

    // A run killed while it saves "Ext", a vault in a folder of the computer,
    // once the index's new file is there and before its rename: the next
    // login removes that new file from Ext's "System Files", a link of that
    // form without its target, and nothing of a look-alike name.
    void killedComputerIndexWrite()
    {
        StartUpEnvironment env;
        SimulatedDrives drives;
        PreparedDrive::Options options;
        options.vaults = {{QStringLiteral("Home"), {}, 2}};
        QVERIFY(PreparedDrive::prepare(drives, Serial, options));
        const QString mount = drives.mountPath(Serial);
        QTemporaryDir computer;
        const QString system = computer.filePath(QStringLiteral("Ext/System Files"));
        const QString index = QStringLiteral("Ext-") + Serial + QStringLiteral(".idx");

        const QByteArray out = runKilledChild("computerIndexChild", ComputerIndexChildVariable, computer.path());
        QVERIFY2(!out.startsWith("the child"), out.constData());
        const QRegularExpression temporary(QStringLiteral("^%1%2$").arg(QRegularExpression::escape(index),
                                                                        DriveFile::temporarySuffixPattern()));
        QStringList left;
        for (const QString &name : QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            if (temporary.match(name).hasMatch())
                left << name;
        QCOMPARE(left.size(), 1);
        const QStringList similar{index + QStringLiteral(".tarnwell-tmp-Ab12C"), index + QStringLiteral(".Ab12Cd"),
                                  QStringLiteral("notes.txt.tarnwell-tmp-Ab12Cd")};
        for (const QString &name : similar)
            writeFixture(system + QLatin1Char('/') + name, "mine");
        const QString outside = writeFixture(computer.filePath(QStringLiteral("outside.txt")), "outside");
        const QString link = system + QLatin1Char('/') + index + QStringLiteral(".tarnwell-tmp-L1nk00");
        QVERIFY(QFile::link(outside, link));

        {
            MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
            auto w = std::make_unique<MainWindow>();
            ModalDriver none;
            logInOn(w.get(), mount, options.password);
            QVERIFY(!w->isScreenLocked());
            QCOMPARE(none.seen().size(), 0);
            QVERIFY(vault(QStringLiteral("Ext")) && vault(QStringLiteral("Ext"))->isLoaded());
        }
        for (const QString &name : qAsConst(left))
            QVERIFY2(!DriveFile::isPresent(system + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY(!DriveFile::isPresent(link));
        QCOMPARE(readAll(outside), QByteArray("outside"));
        for (const QString &name : similar)
            QCOMPARE(readAll(system + QLatin1Char('/') + name), QByteArray("mine"));
        QVERIFY(DriveFile::isRegularFile(system + QLatin1Char('/') + index));
    }

    // Run by killedComputerIndexWrite: logs in, lists "Ext" in the computer
    // folder it is given and saves it, then saves it again and is killed
    // once the index's new file is there, before its rename.
    void computerIndexChild()
    {
        const QString computer = qEnvironmentVariable(ComputerIndexChildVariable);
        if (computer.isEmpty())
            QSKIP("run by killedComputerIndexWrite");
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        logInOn(&w, mount, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        ZORFileSystem *root = ZORFileSystem::getInstance();
        QVERIFY(QDir().mkpath(computer + QStringLiteral("/Ext/System Files")));
        ZORVault *ext = root->addVault(QStringLiteral("Ext"), computer + QStringLiteral("/Ext"), Serial);
        ext->setVaultType(ZOREncryptionAES256);
        ext->setLoaded(true);
        w.onFileSystemChanged(QList<ZORItemContainer *>{ext, root});
        const QString index = QDir::cleanPath(ext->getVaultIdxFileName());
        QVERIFY(QFileInfo(index).isFile());
        // Asked before the new file is made, then before its bytes.
        auto asked = std::make_shared<int>(0);
        DriveFile::setWriteSeam([index, asked](const QString &target) {
            if (QDir::cleanPath(target) == index && ++*asked == 2)
                ::raise(SIGKILL);
            return 0;
        });
        ext->addFolder(QStringLiteral("Later"));
        w.onFileSystemChanged(ext);
        QFAIL("the save ended without the kill");
    }

    // Run by killedRecordWrite: logs in and adds h.txt into "Home" from the
    // menu; killed once the record's new file is written, before its rename.
    void recordChild()
    {
        const QString sources = qEnvironmentVariable(RecordChildVariable);
        if (sources.isEmpty())
            QSKIP("run by killedRecordWrite");
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        logInOn(&w, mount, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        PayloadRecord::setWriteSeam([] { ::raise(SIGKILL); });
        ModalDriver driver;
        addFromMenu(&w, QStringLiteral("Home"), {sources + QStringLiteral("/h.txt")}, driver);
        QFAIL("the add ended without the kill");
    }

    // Run by killedReplace: logs in on its drive, adds the files into
    // "Home", changes them and adds them again, replacing, and is killed
    // while the new content is being written, or once the index naming it
    // is saved, before the old payloads are removed.
    void replaceChild()
    {
        const QStringList args = qEnvironmentVariable(ReplaceChildVariable).split('|');
        if (args.size() != 2)
            QSKIP("run by killedReplace");
        const QString sources = args.at(0);
        const bool afterSave = args.at(1) == QLatin1String("afterSave");
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        logInOn(&w, mount, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        QStringList picked;
        for (const QString &name : QDir(sources).entryList(QDir::Files, QDir::Name))
            picked << sources + QLatin1Char('/') + name;
        {
            ModalDriver driver;
            addFromMenu(&w, QStringLiteral("Home"), picked, driver);
        }
        for (int i = 0; i < picked.size(); ++i)
            writeFixture(picked.at(i), randomBytes(int(QFileInfo(picked.at(i)).size()) + i, quint32(10 + i)));
        if (afterSave) {
            PayloadOwners::setRemovalSeam([](const QStringList &) { ::raise(SIGKILL); });
        } else {
            ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(&w);
            connect(
                worker, &ZORCryptoThread::progress, worker,
                [](int percent) {
                    if (percent >= 10)
                        ::raise(SIGKILL);
                },
                Qt::DirectConnection);
        }
        ModalDriver driver;
        w.updateView(vault(QStringLiteral("Home")));
        w.form()->treeView->setFocus();
        driver.ignoreClass(QStringLiteral("ZORProgressDialog"));
        driver.expectClass(QStringLiteral("ZORFileDialog")).run([picked](QWidget *d) { chooseFiles(d, picked); });
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("Yes to All"));
        w.form()->actionAdd_Files->trigger();
        QFAIL("the replace ended without the kill");
    }

    // Run by killedAdd: logs in on its drive, adds a file into "Home", then
    // the folder "Tree" into "Work", and is killed once `killAfter` payloads
    // of the folder are written.
    void addChild()
    {
        const QStringList args = qEnvironmentVariable(ChildVariable).split('|');
        if (args.size() != 2)
            QSKIP("run by killedAdd");
        const QString sources = args.at(0);
        const int killAfter = args.at(1).toInt();
        const QString mount = qEnvironmentVariable("TARNWELL_SIMULATED_DRIVES") + QLatin1Char('/') + Serial;
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::H);
        MainWindow w;
        logInOn(&w, mount, PreparedDrive::Options().password);
        QVERIFY(!w.isScreenLocked());
        w.show();
        QApplication::setActiveWindow(&w);
        {
            ModalDriver driver;
            addFromMenu(&w, QStringLiteral("Home"), {sources + QStringLiteral("/h.txt")}, driver);
        }
        int jobs = 0;
        ZORCryptoThread *worker = MainWindowTestAccess::cryptoThread(&w);
        connect(
            worker, &ZORCryptoThread::jobFinished, worker,
            [&jobs, killAfter] {
                if (++jobs == killAfter)
                    ::raise(SIGKILL);
            },
            Qt::DirectConnection);
        ModalDriver driver;
        addFromMenu(&w, QStringLiteral("Work"), {sources + QStringLiteral("/Tree")}, driver);
        QFAIL("the add ended without the kill");
    }
};

QTEST_MAIN(TstKilledAdd)
#include "tst_killedadd.moc"
