/*
 * Passes source files to the main window's encryptFile() with its real worker thread, then checks
 * the result, the message boxes, the items in the vault and the payload files on the simulated
 * drive. A test calls vault() first, because this logs in on first use and the other helpers reach
 * the window through that session. source() then makes the input, beginTransfer() resets the
 * transfer and encrypt() runs the job. Boxes are modal, so a ModalDriver must hold its answers
 * before encrypt() is called. Outcomes are checked by decrypting with plainOf() and by comparing
 * payloadFiles() taken before and after.
 */
#include "ElidingLabel.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "LoginSession.h"
#include "MacUtils.h"
#include "ModalDriver.h"
#include "MountTable.h"
#include "PayloadSize.h"
#include "ProductInfo.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORCryptoThread.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORProgressDialog.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// One file into a container through the real window and worker, after a
// login on a prepared simulated drive. Each test function runs in a process of
// its own (see CMakeLists.txt); the rows of a function share its session.
namespace
{
// replace() compares the whole text of its question, which begins with this string, so the two
// must agree to the character, trademark sign included.
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");
// Long past, in UTC and in whole seconds, so it cannot be mistaken for the time of the test run
// and compares alike in any time zone.
const QDateTime SourceModified(QDate(2019, 3, 4), QTime(5, 6, 7), Qt::UTC);

// Expected by both cancel tests: the box comes whether the file was stopped or had completed
// before the cancel took hold.
QString cancelled()
{
    return QStringLiteral("The copy operation was cancelled by the user");
}
} // namespace

// Members live as long as the test object, so items added by one data row are still in the vault
// for the next. Rows therefore use folders or file names of their own, or compare with counts
// taken at their start.
class TstEncryptFile : public QObject
{
    Q_OBJECT

private:
    // Null until vault() is first called; w(), dialog() and worker() dereference it without a
    // check, which is why tests begin with QVERIFY(vault()).
    std::unique_ptr<LoginSession> m_session;
    QTemporaryDir m_sources;
    // Raised before use, so the first source lies in folder "1", the second in "2".
    int m_sourceCount = 0;

    MainWindow *w() const { return m_session->w.get(); }
    // By display name: ZORVault's own getItem walks a path.
    static ZORItem *child(const ZORItemContainer *container, const QString &name) { return container->getItem(name); }
    ZORProgressDialog *dialog() const { return MainWindowTestAccess::progressDialog(w()); }
    ZORCryptoThread *worker() const { return MainWindowTestAccess::cryptoThread(w()); }

    // The session of this process: vault "Private" (AES-256) holding F1/F2,
    // vault "Plain" (no cipher), and a cloud vault.
    ZORVault *vault(const QString &name = QStringLiteral("Private"))
    {
        // Only the first call logs in; later calls go straight to the lookup at the end. A null
        // result lets the caller's QVERIFY stop the test there.
        if (!m_session) {
            m_session = std::make_unique<LoginSession>();
            m_session->options.vaults = {{QStringLiteral("Private"), {QStringLiteral("F1")}, 2},
                                         {QStringLiteral("Plain"), {}, 0}};
            if (!m_session->start())
                return nullptr;
            MainWindowTestAccess::setDoNotShowHowTo(w(), true);
            m_session->login(m_session->options.password);
            // login() hands back nothing that is looked at here; a screen still locked is the sign
            // that it failed.
            if (w()->isScreenLocked())
                return nullptr;
            // The options name only F1, so F2 is added through the item tree once the login has
            // built it.
            static_cast<ZORItemContainer *>(child(LoginSession::vault("Private"), QStringLiteral("F1")))
                ->addFolder(QStringLiteral("F2"));
        }
        return LoginSession::vault(name);
    }
    ZORItemContainer *f2()
    {
        // Goes through vault(), so it starts the session when there is none, and looks both
        // folders up again on each call instead of keeping pointers.
        auto *f1 = static_cast<ZORItemContainer *>(child(vault(), QStringLiteral("F1")));
        return static_cast<ZORItemContainer *>(child(f1, QStringLiteral("F2")));
    }

    // A fresh source file in a folder of its own, so that names may repeat.
    QString source(const QString &name, const QByteArray &bytes)
    {
        // The folder number makes the path unique while the file keeps the exact name given, which
        // is what the clash tests depend on: two sources may both be called "data.bin".
        const QString folder = m_sources.filePath(QString::number(++m_sourceCount));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        writeFixture(path, bytes);
        return path;
    }

    // What every transfer does before its first file.
    void beginTransfer()
    {
        // Called again wherever the next file is to count as a new transfer, for example after a
        // cancel. replace() and statistics() leave it out between their files, since they check
        // what carries over from one file to the next.
        MainWindowTestAccess::beginTransfer(w());
        dialog()->reset();
    }

    // `ask` goes in and out: true lets a name clash raise the question, and "Yes to All" turns it
    // false, so passing the same variable on carries that answer to the next file. A true result
    // does not prove that an item was added, since a cancelled file gives true as well.
    bool encrypt(ZORItemContainer *container, const QString &path, bool &ask)
    {
        return w()->encryptFile(container, path, ask, FileUtils::getFileName(path));
    }
    bool encrypt(ZORItemContainer *container, const QString &path)
    {
        // Starts from true and is dropped afterwards, so a clash here asks and "Yes to All" would
        // not be remembered.
        bool ask = true;
        return encrypt(container, path, ask);
    }

    // The plain content of a file item.
    static QByteArray plainOf(const ZORFile *file)
    {
        // The decrypted copy lives in this directory, which is removed on return; the bytes must
        // be read before that.
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("plain"));
        const ZORVault *v = nullptr;
        // Climbs from the file to the nearest ZORVault: for F1/F2/notes.bin it passes the file, F2
        // and F1 and stops at "Private". The file must lie in such a vault, as `v` is used below
        // without a check.
        for (const ZORItem *at = file; at && !v; at = at->GetParent())
            v = dynamic_cast<const ZORVault *>(at);
        // The cipher is taken from the vault found, so a caller need not know which one the file
        // was stored with.
        file->decrypt(target, ZOREncryptionTypes(v->GetVaultType()));
        return readAll(target);
    }

    // An item already in the container, added by the command itself.
    ZORFile *existing(ZORItemContainer *container, const QString &name, const QByteArray &bytes)
    {
        // Runs as a transfer of its own with the question switched on, so `name` should be new to
        // the container: a clash would open a box that no driver has been told to answer. Tests
        // call beginTransfer() again afterwards for the file they are about.
        beginTransfer();
        if (!encrypt(container, source(name, bytes)))
            return nullptr;
        return dynamic_cast<ZORFile *>(child(container, name));
    }

    static QStringList payloadFiles(const ZORVault *v)
    {
        // Lists hidden files too but does not descend into subfolders. QDir sorts by name by
        // default, so lists taken before and after can be compared directly to show that no
        // payload was added or lost.
        return QDir(v->GetFullPhysicalPath()).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    // Qt Test runs this after each function and each data row, also when a check has failed and
    // returned early. freeSpace() installs a query that captures its locals by reference, so it
    // must be gone before anything asks for the free space again.
    void cleanup() { MacUtils::setAvailableDiskQuery({}); }

    void itemVault_data()
    {
        // An empty `expected` stands for a null result. The root, the cloud vault and the cloud
        // folder belong to that group: getItemVault() answers only with a vault of payloads.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << "null" << "";
        QTest::newRow("root") << "root" << "";
        QTest::newRow("vault") << "vault" << "Private";
        QTest::newRow("file in F1/F2") << "deep" << "Private";
        QTest::newRow("cloud vault") << "cloud" << "";
        QTest::newRow("cloud folder") << "cloudFolder" << "";
    }
    void itemVault()
    {
        QFETCH(QString, which);
        QFETCH(QString, expected);
        QVERIFY(vault());
        // The "null" row matches none of the branches below and so passes the null pointer on.
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORItem *item = nullptr;
        if (which == "root") {
            item = root;
        } else if (which == "vault") {
            item = vault();
        } else if (which == "deep") {
            // This row needs a real file, so that the search for the vault has to climb through F2
            // and F1.
            beginTransfer();
            const QString path = source(QStringLiteral("deep.txt"), "deep");
            QVERIFY(encrypt(f2(), path));
            item = child(f2(), QStringLiteral("deep.txt"));
        } else if (which.startsWith("cloud")) {
            // The two cloud rows share one session: the first creates the vault and the second
            // finds it here, so it is not added twice.
            ZORCloudVault *cloud = dynamic_cast<ZORCloudVault *>(root->getItem(QStringLiteral("Cloud")));
            if (!cloud)
                cloud = root->addCloudVault(QStringLiteral("Cloud"), m_sources.path(), m_session->serial);
            item = cloud;
            if (which == "cloudFolder")
                item = cloud->addCloudFolder(QStringLiteral("Inbox"));
        }
        ZORVault *found = w()->getItemVault(item);
        // A null vault is turned into an empty string, so one comparison covers both outcomes.
        QCOMPARE(found ? found->GetName() : QString(), expected);
    }

    // Names that are not portable are refused before anything happens; one the
    // item rule refuses gets the rule's own message.
    void refusedNames_data()
    {
        // `portable` does not mean accepted: both kinds are refused, and the column only picks
        // which message is expected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("portable");
        // "/" is absent because it separates folders in a path and cannot be part of the source
        // file's name.
        for (const char *c : {"\\", ":", "*", "?", "<", ">", "|"})
            QTest::addRow("a%sb.txt", c) << QStringLiteral("a%1b.txt").arg(QLatin1String(c)) << false;
        // Passes the check for portable names and is then stopped by the item's own rule, hence
        // the other message.
        QTest::newRow("double quote") << QStringLiteral("a\"b.txt") << true;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, portable);
        QVERIFY(vault());
        const int before = vault()->getItemCount();
        const QStringList payloads = payloadFiles(vault());
        const QString path = source(name, "text");
        beginTransfer();
        ModalDriver driver;
        // Comparing the full list of texts below also shows that exactly one box came up. The
        // message for names that are not portable quotes the whole source path, not just the name.
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(!encrypt(vault(), path));
        QCOMPARE(driver.texts(),
                 QStringList(portable ? QStringLiteral("Invalid file name.")
                                      : QStringLiteral("The filename %1 contains characters that are not allowed on "
                                                       "all platforms and cannot be copied.")
                                            .arg(path)));
        QCOMPARE(vault()->getItemCount(), before);
        QCOMPARE(payloadFiles(vault()), payloads);
    }

    // A clash with a file of the same name, case ignored; Enter keeps the file.
    void replace_data()
    {
        // 0 to 2 are positions in the caption list of replace(); 3 and -1 are the two ways of
        // closing the box without clicking a button.
        QTest::addColumn<int>("answer"); // -1: the box closes without one
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes") << 0 << true;
        QTest::newRow("Yes to All") << 1 << true;
        QTest::newRow("No") << 2 << false;
        QTest::newRow("Enter") << 3 << false; // " No " is the default
        QTest::newRow("closed") << -1 << false;
    }
    void replace()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QVERIFY(vault());
        const QString tag = QTest::currentDataTag();
        // A folder for each row, so the count of two items below holds whatever earlier rows have
        // added.
        ZORItemContainer *target = vault()->addFolder(QStringLiteral("replace ") + tag);
        ZORFile *report = existing(target, QStringLiteral("Report.PDF"), "old report");
        ZORFile *other = existing(target, QStringLiteral("Other.txt"), "old other");
        QVERIFY(report && other);
        // The raw encrypted bytes: if the file is kept, they must be unchanged to the byte, which
        // is stricter than comparing the decrypted text.
        const QByteArray oldPayload = readAll(report->GetFullPhysicalPath());
        const quint64 oldSize = report->GetOriginalSize();

        beginTransfer();
        bool ask = true;
        const QString newReport = source(QStringLiteral("report.pdf"), "the new report, longer");
        ModalDriver driver;
        QStringList captions;
        // The captions are gathered by run() while the box is open; the answer that closes it is
        // chained to the same expectation below.
        auto &box = driver.expectClass("QMessageBox").run([&](QWidget *b) {
            for (QAbstractButton *button : static_cast<QMessageBox *>(b)->buttons())
                captions << button->text();
        });
        // Captions are matched with their surrounding spaces, " Yes " and " No ", while "Yes to
        // All" has none.
        if (answer < 0)
            box.reject();
        else if (answer == 3)
            box.pressEnter(QStringLiteral(" No "));
        else
            box.click(QStringList({" Yes ", "Yes to All", " No "}).at(answer));
        // Declining gives false, the same result as a refusal, though the question is the only box
        // shown.
        QCOMPARE(encrypt(target, newReport, ask), replaced);
        // The question uses the spelling of the incoming file, 'report.pdf', although the item is
        // called "Report.PDF".
        QCOMPARE(driver.texts(), QStringList(Product + QStringLiteral(" already contains a file name 'report.pdf'. "
                                                                      "Would you like to replace the existing file?")));
        QCOMPARE(captions.size(), 3);
        // Replacing swaps the content inside the existing item: the count stays at two and the
        // item keeps its old spelling.
        QCOMPARE(target->getItemCount(), 2);
        QCOMPARE(report->GetName(), QStringLiteral("Report.PDF"));
        if (replaced) {
            QCOMPARE(plainOf(report), QByteArray("the new report, longer"));
            // "the new report, longer" has 22 characters.
            QCOMPARE(report->GetOriginalSize(), quint64(22));
        } else {
            QCOMPARE(readAll(report->GetFullPhysicalPath()), oldPayload);
            QCOMPARE(report->GetOriginalSize(), oldSize);
        }
        // Only "Yes to All", answer 1, clears the flag; a plain "Yes" leaves it set, so the next
        // clash would ask again.
        QCOMPARE(ask, answer != 1);

        // After "Yes to All" the next clash of the transfer goes without a question.
        if (answer == 1) {
            // No beginTransfer() in between: the second clash belongs to the same transfer and
            // gets the cleared `ask`. The count of boxes staying at 1 proves that nothing was
            // asked.
            QVERIFY(encrypt(target, source(QStringLiteral("OTHER.txt"), "new other"), ask));
            QCOMPARE(plainOf(other), QByteArray("new other"));
            QCOMPARE(driver.seen().size(), 1);
        }
    }

    // A folder of that name is never replaced by a file.
    void folderOfThatName()
    {
        QVERIFY(vault());
        beginTransfer();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        // "f1" differs from the folder "F1" only in case, which is enough for a clash. `ask` is
        // true here, yet the box only reports the duplicate and offers no replacement.
        QVERIFY(!encrypt(vault(), source(QStringLiteral("f1"), "file")));
        QCOMPARE(driver.texts(), QStringList(QStringLiteral("Duplicate item name.")));
        // F1 is the only item at the top of "Private", so a count of 1 and the class name together
        // show that the folder is still there and no file has joined it.
        QCOMPARE(vault()->getItemCount(), 1);
        QCOMPARE(vault()->getItemAt(0)->GetClassName(), QStringLiteral("ZORFolder"));
    }

    // A complete file: sizes from source and payload; the folders above and the
    // vault take the source's dates; a path without its leading "/" still reads.
    void success()
    {
        QVERIFY(vault());
        const QByteArray bytes = randomBytes(5000, 7);
        const QString path = source(QStringLiteral("notes.bin"), bytes);
        // Must come before encrypt(), which takes the item's dates from the source.
        QVERIFY(FileUtils::setModificationTime(path, SourceModified) == 0);
        // Makes sure that mid(1) below cuts off the slash and not a letter of the path.
        QVERIFY(path.startsWith('/'));
        beginTransfer();
        QVERIFY(encrypt(f2(), path.mid(1)));
        auto *file = dynamic_cast<ZORFile *>(child(f2(), "notes.bin"));
        QVERIFY(file);
        QCOMPARE(plainOf(file), bytes);
        QCOMPARE(file->GetOriginalSize(), quint64(5000));
        // The recorded size is held against two independent values, the payload's real length on
        // the drive and the length computed for 5000 bytes with cipher type 2.
        QCOMPARE(file->GetCurrentSize(), quint64(QFileInfo(file->GetFullPhysicalPath()).size()));
        QCOMPARE(file->GetCurrentSize(), PayloadSize::expected(5000, 2));
        const QDateTime created = FileUtils::created(path);
        // Walks the whole chain from the file through F2 and F1, which is f2()->GetParent(), up to
        // the vault.
        for (ZORItem *at : {static_cast<ZORItem *>(file), static_cast<ZORItem *>(f2()), f2()->GetParent(),
                            static_cast<ZORItem *>(vault())}) {
            QCOMPARE(at->GetModifiedDate(), SourceModified);
            QCOMPARE(at->GetCreatedDate(), created);
        }
        // After the job the window's static type is that of the vault written to; 2 is the type
        // given to "Private" in vault().
        QCOMPARE(MainWindow::vaultType, 2);
    }

    // The status bar follows a transfer, not oftener than every 250 ms, and the
    // end of the transfer draws it once more.
    void statistics()
    {
        QVERIFY(vault());
        // The whole text: how much of it shows depends on the window's width.
        ElidingLabel *stats = w()->form()->lblVaultStats;
        w()->updateView(f2());
        // A lambda, so the count is taken at each check and includes the file just added.
        const auto files = [this] { return QString::number(vault()->getVaultItemCount()); };
        // Emptied so that a count found after the first file must have been drawn by this
        // transfer.
        stats->setText(QString());
        beginTransfer();
        QElapsedTimer sinceFirst;
        // Started before the first file, so it never reads less than the time since the first
        // drawing: below 250 here means the limit had surely not run out.
        sinceFirst.start();
        QVERIFY(encrypt(f2(), source(QStringLiteral("s1.txt"), "1")));
        const QString first = stats->fullText();
        QVERIFY2(first.contains(files()), qPrintable(first));
        QVERIFY(encrypt(f2(), source(QStringLiteral("s2.txt"), "2")));
        // Within 250 ms of the first drawing it is not drawn again; a busy
        // machine may take longer over the two files, and then may draw it.
        if (sinceFirst.elapsed() < 250)
            QCOMPARE(stats->fullText(), first);
        // Just past the 250 ms, so the third file must bring a new drawing.
        QTest::qWait(260);
        QVERIFY(encrypt(f2(), source(QStringLiteral("s3.txt"), "3")));
        QVERIFY2(stats->fullText() != first && stats->fullText().contains(files()), qPrintable(stats->fullText()));
        QVERIFY(encrypt(f2(), source(QStringLiteral("s4.txt"), "4")));
        const QString before = stats->fullText();
        // Plays the end of the transfer. It draws without regard to the 250 ms, so the count takes
        // in s4.txt even though that file came right after the drawing for s3.txt.
        w()->onFileSystemChanged(f2());
        QVERIFY2(stats->fullText() != before && stats->fullText().contains(files()), qPrintable(stats->fullText()));
    }

    // The free space must hold the whole payload, also beside the old one of a
    // replaced item. A file short of room is refused alone, without a box
    // (the command's end names it) and without stopping the transfer.
    void freeSpace_data()
    {
        QTest::addColumn<bool>("replace");
        // Taken off the exact need: with 1 the drive reports one byte too few and the file is
        // refused, with 0 it reports just enough and the file goes in.
        QTest::addColumn<int>("shortBy");
        QTest::newRow("new, one byte short") << false << 1;
        QTest::newRow("new, exactly enough") << false << 0;
        QTest::newRow("replace, one byte short") << true << 1;
        QTest::newRow("replace, exactly enough") << true << 0;
    }
    void freeSpace()
    {
        QFETCH(bool, replace);
        QFETCH(int, shortBy);
        QVERIFY(vault());
        const QString tag = QTest::currentDataTag();
        ZORItemContainer *target = vault()->addFolder(tag);
        // Stored before the free space is faked, so the small answer given below cannot affect it.
        ZORFile *old = replace ? existing(target, QStringLiteral("data.bin"), randomBytes(1000, 1)) : nullptr;
        const QByteArray oldPayload = old ? readAll(old->GetFullPhysicalPath()) : QByteArray();
        const QStringList payloadsBefore = payloadFiles(vault());

        const QByteArray bytes = randomBytes(3000, 2);
        // The need is the length of the encrypted payload, not the 3000 bytes of the source. In
        // the replace rows the old payload is not counted as space to be gained.
        const qint64 needed = qint64(PayloadSize::expected(3000, 2));
        QString asked;
        // Captures locals by reference, so it is valid only until this function returns; cleanup()
        // takes it out.
        MacUtils::setAvailableDiskQuery([&](const QString &path) {
            asked = path;
            return needed - shortBy;
        });
        beginTransfer();
        // False, so the replace rows raise no question. The driver expects nothing, and the empty
        // seen() below shows that no box came up.
        bool ask = false;
        ModalDriver driver;
        const bool added = encrypt(target, source(QStringLiteral("data.bin"), bytes), ask);
        // Shows that the space was asked for at the vault's own folder, not at the source or a
        // temporary one.
        QCOMPARE(asked, vault()->GetFullPhysicalPath());
        QCOMPARE(added, shortBy == 0);
        QVERIFY(!dialog()->isCanceled());
        QVERIFY(driver.seen().isEmpty());
        if (shortBy) {
            QCOMPARE(target->getItemCount(), replace ? 1 : 0);
            QCOMPARE(payloadFiles(vault()), payloadsBefore);
            if (old)
                QCOMPARE(readAll(old->GetFullPhysicalPath()), oldPayload);
        } else {
            QCOMPARE(target->getItemCount(), 1);
            QCOMPARE(plainOf(static_cast<ZORFile *>(target->getItemAt(0))), bytes);
        }
    }

    // A working drive on FAT32 takes no payload above 4 GiB - 1, whatever the
    // free space; nothing is written.
    void fat32Limit()
    {
        QVERIFY(vault());
        QTemporaryDir tables;
        const QString table = tables.filePath(QStringLiteral("mountinfo"));
        // One line in the format of Linux's mountinfo, with the file system type after the dash.
        // Spaces in the mount path are written as \040 there, since a plain space would end the
        // field.
        writeFixture(table, QStringLiteral("40 1 8:17 / %1 rw,relatime - vfat /dev/sdb1 rw\n")
                                .arg(QString(m_session->mount).replace(' ', "\\040"))
                                .toUtf8());
        MountTable::setPath(table);
        ZORItemContainer *target = vault()->addFolder(QStringLiteral("fat"));
        // Stored while the vfat entry is already in force, so a small payload still goes through.
        // Its 12 characters are the size checked at the end.
        ZORFile *old = existing(target, QStringLiteral("Big.iso"), "small before");
        QVERIFY(old);
        const QByteArray oldPayload = readAll(old->GetFullPhysicalPath());
        const QStringList payloadsBefore = payloadFiles(vault());

        // "big.iso" clashes with "Big.iso" and takes the replace path; "new.iso" takes the path of
        // a new item.
        for (const QString &name : {QStringLiteral("big.iso"), QStringLiteral("new.iso")}) {
            const QString path = source(name, QByteArray());
            QFile sparse(path);
            // About 66 million bytes below 4 GiB - 1, so the source alone would fit and the
            // refusal must rest on the larger payload. resize() leaves the file sparse, so no
            // gigabytes are written.
            QVERIFY(sparse.resize(4228890864LL));
            beginTransfer();
            bool ask = false;
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            QVERIFY(!encrypt(target, path, ask));
            QCOMPARE(driver.texts(), QStringList(QStringLiteral(
                                         "It is not possible to encrypt the selected file. This may be due to a "
                                         "restriction of the USB flash drive file system or the drive is full.")));
            QFile::remove(path);
        }
        MountTable::setPath(QString());
        QCOMPARE(target->getItemCount(), 1);
        QCOMPARE(readAll(old->GetFullPhysicalPath()), oldPayload);
        QCOMPARE(old->GetOriginalSize(), quint64(12));
        QCOMPARE(payloadFiles(vault()), payloadsBefore);
    }

    // Cancel while the worker still runs: the file is stopped, a new item goes,
    // a replaced one keeps its old payload; the result is true.
    void cancelRunning()
    {
        QVERIFY(vault());
        // With no wait the cancel stops the job at once; given time, it might find the file
        // complete and keep it, as in cancelAfterCompletion().
        MainWindowTestAccess::setCancelWait(w(), 0);
        ZORItemContainer *target = vault()->addFolder(QStringLiteral("cancel"));
        ZORFile *old = existing(target, QStringLiteral("Movie.bin"), "old movie");
        QVERIFY(old);
        const QByteArray oldPayload = readAll(old->GetFullPhysicalPath());
        const QStringList payloadsBefore = payloadFiles(vault());
        // 48 MiB, large enough that the worker is still busy when the cancel reaches it.
        const QByteArray big = randomBytes(48 * 1024 * 1024, 3);

        for (const QString &name : {QStringLiteral("movie.bin"), QStringLiteral("fresh.bin")}) {
            const QString path = source(name, big);
            beginTransfer();
            bool ask = false;
            // The worker's progress presses cancel for the user. Queued, so the slot runs in the
            // dialog's thread while encrypt() waits; disconnect() keeps it from reaching into the
            // next round.
            const auto once = connect(worker(), &ZORCryptoThread::progress, dialog(), &ZORProgressDialog::cancel,
                                      Qt::QueuedConnection);
            ModalDriver driver;
            driver.expectClass("QMessageBox").click("OK");
            // True although nothing was added, so the outcome has to be read from the worker's
            // status and the item count.
            QVERIFY(encrypt(target, path, ask));
            disconnect(once);
            QCOMPARE(worker()->status, int(ZORCryptoThread::Cancelled));
            QCOMPARE(driver.texts(), QStringList(cancelled()));
        }
        QCOMPARE(target->getItemCount(), 1);
        QCOMPARE(readAll(old->GetFullPhysicalPath()), oldPayload);
        QCOMPARE(old->GetOriginalSize(), quint64(9));
        QCOMPARE(payloadFiles(vault()), payloadsBefore);
    }

    // A cancel whose wait sees the file complete keeps it whole; the next file
    // is not cancelled by the flag it leaves behind.
    void cancelAfterCompletion()
    {
        QVERIFY(vault());
        // Small, and setCancelWait() is not called here, so the job can finish while the cancel
        // waits for it.
        const QByteArray bytes = randomBytes(64 * 1024, 4);
        beginTransfer();
        bool ask = true;
        const auto once = connect(worker(), &ZORCryptoThread::progress, dialog(), &ZORProgressDialog::cancel,
                                  Qt::QueuedConnection);
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(encrypt(vault(), source(QStringLiteral("kept.bin"), bytes), ask));
        disconnect(once);
        QCOMPARE(driver.texts(), QStringList(cancelled()));
        // The flag is still set although the file was kept. The second transfer below must
        // therefore start with it cleared, which the status Done shows.
        QVERIFY(worker()->cancelFlag.load());
        auto *kept = dynamic_cast<ZORFile *>(child(vault(), "kept.bin"));
        QVERIFY(kept);
        QCOMPARE(kept->GetOriginalSize(), quint64(bytes.size()));
        QCOMPARE(kept->GetCurrentSize(), PayloadSize::expected(quint64(bytes.size()), 2));
        QCOMPARE(plainOf(kept), bytes);

        beginTransfer();
        QVERIFY(encrypt(vault(), source(QStringLiteral("next.bin"), bytes), ask));
        QCOMPARE(worker()->status, int(ZORCryptoThread::Done));
        QVERIFY(child(vault(), "next.bin"));
    }

    // A replace whose new payload cannot be written, or whose job fails (the
    // source shrank under it): one box, the item as it was with its old
    // payload, sizes and content, and nothing written left beside it.
    void writeFailure_data()
    {
        QTest::addColumn<bool>("shrinks"); // else the write fails
        QTest::newRow("write fails") << false;
        QTest::newRow("source shrinks") << true;
    }
    void writeFailure()
    {
        QFETCH(bool, shrinks);
        QVERIFY(vault());
        // The bool becomes a digit, giving "blocked0.txt" and "blocked1.txt", so the two rows do
        // not meet in the vault they share.
        const QString name = QStringLiteral("blocked%1.txt").arg(shrinks);
        ZORFile *old = existing(vault(), name, "old text");
        QVERIFY(old);
        // Everything a replace could alter is noted, the payload's path included, since the item
        // must still point to its old file after the failure.
        const QString payload = old->GetFullPhysicalPath();
        const quint64 oldSize = old->GetOriginalSize();
        const quint64 oldCurrent = old->GetCurrentSize();
        const QDateTime oldModified = old->GetModifiedDate();
        const QStringList before = payloadFiles(vault());

        beginTransfer();
        bool ask = false;
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        // 8 MiB keep the worker reading long enough to be cut short; 64 KiB are enough to run into
        // the limit of 8192 bytes set below.
        const QString bigger = source(name, randomBytes(shrinks ? 8 << 20 : 64 * 1024, 3));
        if (shrinks) {
            // Direct, so the lambda runs in the worker's thread and the source has shrunk before
            // the worker reads on. The size check makes only the first report act: at 1000 bytes
            // the condition no longer holds.
            const auto once = connect(
                worker(), &ZORCryptoThread::progress, this,
                [&bigger] {
                    if (QFileInfo(bigger).size() > 1000)
                        QFile::resize(bigger, 1000);
                },
                Qt::DirectConnection);
            QVERIFY(!encrypt(vault(), bigger, ask));
            disconnect(once);
        } else {
            // Lives only in this block, so it is gone before plainOf() writes its copy below.
            const FileSizeLimit full(8192);
            QVERIFY(!encrypt(vault(), bigger, ask));
            QVERIFY2(driver.texts().value(0).startsWith(QStringLiteral("Cannot write file ")),
                     qPrintable(driver.texts().value(0)));
            QVERIFY(MainWindowTestAccess::cryptoErrorShown(w()));
        }
        QCOMPARE(driver.seen().size(), 1);
        // The very same object, not a new item under the old name, so pointers held elsewhere stay
        // valid.
        QCOMPARE(child(vault(), name), old);
        QCOMPARE(old->GetFullPhysicalPath(), payload);
        QCOMPARE(old->GetOriginalSize(), oldSize);
        QCOMPARE(old->GetCurrentSize(), oldCurrent);
        QCOMPARE(old->GetModifiedDate(), oldModified);
        QCOMPARE(plainOf(old), QByteArray("old text"));
        QCOMPARE(payloadFiles(vault()), before);
    }

    // Refusals of the file item: its text in a warning, nothing added, a
    // replaced item as it was, no stray payload.
    void badInput_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("text"); // %1: the source path
        // Each fault runs once for a new item and once for an existing one, six rows in all.
        for (bool replace : {false, true}) {
            const char *how = replace ? "replace" : "new";
            QTest::addRow("missing source, %s", how) << "missing" << replace << "File %1 does not exist";
            QTest::addRow("no key, %s", how) << "noKey" << replace << "No key to encrypt file.";
            QTest::addRow("short key, %s", how) << "shortKey" << replace << "Invalid key length to encrypt file.";
        }
    }
    void badInput()
    {
        QFETCH(QString, fault);
        QFETCH(bool, replace);
        QFETCH(QString, text);
        QVERIFY(vault());
        ZORItemContainer *target = vault()->addFolder(QTest::currentDataTag());
        // Must be stored before the key is changed below, as it needs the working one.
        ZORFile *old = replace ? existing(target, QStringLiteral("doc.txt"), "old doc") : nullptr;
        const QByteArray oldPayload = old ? readAll(old->GetFullPhysicalPath()) : QByteArray();
        const QStringList payloadsBefore = payloadFiles(vault());

        QString path = source(QStringLiteral("doc.txt"), "new doc");
        if (fault == "missing")
            QVERIFY(QFile::remove(path));
        // The caller owns the returned buffer, so its content is copied before delete[].
        char *held = m_session->stick()->getKey();
        const QByteArray key(held);
        delete[] held;
        if (fault == "noKey")
            m_session->stick()->setKey(nullptr);
        else if (fault == "shortKey")
            m_session->stick()->setKey("short");

        beginTransfer();
        bool ask = false;
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        const bool result = encrypt(target, path, ask);
        // Put back right after the call and ahead of the checks: a failing check returns at once,
        // and the following rows use the same session and key.
        m_session->stick()->setKey(key.constData());
        QVERIFY(!result);
        // The two key messages have no %1 and come out of arg() unchanged; only the missing source
        // is named by its path.
        QCOMPARE(driver.texts(), QStringList(text.arg(path)));
        QCOMPARE(target->getItemCount(), replace ? 1 : 0);
        QCOMPARE(payloadFiles(vault()), payloadsBefore);
        if (old)
            QCOMPARE(readAll(old->GetFullPhysicalPath()), oldPayload);
    }

    // A container in no vault of payloads takes no file.
    void noVault()
    {
        QVERIFY(vault());
        // Added without looking for an existing one, since this function has its own process and a
        // fresh session.
        ZORCloudVault *cloud =
            ZORFileSystem::getInstance()->addCloudVault(QStringLiteral("Cloud"), m_sources.path(), m_session->serial);
        ZORItemContainer *inbox = cloud->addCloudFolder(QStringLiteral("Inbox"));
        beginTransfer();
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        QVERIFY(!encrypt(inbox, source(QStringLiteral("x.txt"), "x")));
        QCOMPARE(driver.texts(), QStringList(QStringLiteral("Cannot add files here.")));
        QCOMPARE(inbox->getItemCount(), 0);
    }
};

// Creates the application object that the window needs and runs the slots. The include below it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstEncryptFile)
#include "tst_encryptfile.moc"
