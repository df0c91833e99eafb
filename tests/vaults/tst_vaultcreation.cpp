/*
 * Runs the main window's vault commands through Qt Test and compares three things afterwards: what
 * the window shows, the in-memory list held by the ZORFileSystem singleton, and the bytes on disk.
 * A test builds a VaultSession, sets its options before starting or logging in, and then uses the
 * window directly. Modal boxes block the command that opens them, so a ModalDriver is told
 * beforehand which boxes will come and how to answer them. The singleton and the static
 * MainWindow::workingDeviceID are shared by the code under test and the tests, so their state at
 * the moment of a call decides its result.
 */
#include "MacUtils.h"
#include "ProductInfo.h"
#include "ReadOnlyFolder.h"
#include "SelectVaultDialog.h"
#include "VaultIndexFiles.h"
#include "VaultTestSession.h"
#include "ZORException.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace VaultTests;

// Index files of a vault folder, the working drive's vault list, and New Vault,
// on the real window over a prepared simulated drive; one process per test
// function and row (see CMakeLists.txt).
namespace
{
// Opening for writing creates the file, or empties one already there; the destructor closes it.
// The result is false where the file cannot be opened, for example when its parent folder does not
// exist.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// Translates the form's label, to see a language change re-applied.
class LabelTranslator : public QTranslator
{
public:
    // Both the context and the source text have to match, so a dialog that looks its label up
    // under another context keeps the English text and fails the test.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("SelectVaultDialog") &&
            QLatin1String(source) == QLatin1String("Select a vault file:"))
            return QStringLiteral("Tresor-Datei:");
        // A null string tells Qt that this translator has no entry, and the lookup falls back to
        // the source text.
        return QString();
    }
    // The base class reports itself empty as long as no translation file is loaded, and Qt sends
    // no LanguageChange event for an empty translator. Without this override the label would never
    // be asked to translate itself again.
    bool isEmpty() const override { return false; }
};
} // namespace

class TstVaultCreation : public QObject
{
    Q_OBJECT

private slots:
    // A lone blank in "expected" stands for "no index to use here", which is a different result
    // from a choice the user cancelled. Rows without an answer must get through without any
    // dialog.
    void indexFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("answer"); // the choice dialog's button, if it shows
        QTest::addColumn<QString>("expected");
        QTest::newRow("noSystemFolder") << QStringList{} << "" << " ";
        // The session already lists a vault of this name for this serial, so its index is not
        // offered again, even though this file lies in another folder.
        QTest::newRow("listedVault") << QStringList{"USB Flash Drive-LOGIN0001.idx"} << "" << " ";
        // The second file carries the serial S2 instead of LOGIN0001. That leaves one candidate,
        // which is returned without asking.
        QTest::newRow("one") << QStringList{"Work-LOGIN0001.idx", "A-S2.idx"} << "" << "Work-LOGIN0001.idx";
        // The test picks the last entry offered. Sorted without regard to case, the two "a" files
        // come first, so the last of the three is "b-LOGIN0001.idx".
        QTest::newRow("severalOk") << QStringList{"b-LOGIN0001.idx", "a-LOGIN0001.idx", "A-LOGIN0001.idx"} << "OK"
                                   << "b-LOGIN0001.idx";
        QTest::newRow("severalCancel") << QStringList{"b-LOGIN0001.idx", "a-LOGIN0001.idx"} << "Cancel" << "";
    }

    void indexFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        VaultSession s;
        QVERIFY(s.start());
        QTemporaryDir location;
        const QString system = VaultIndexFiles::systemFolder(location.path());
        // The row without files leaves the system folder unmade, so the lookup also meets a folder
        // that does not exist.
        if (!files.isEmpty())
            QVERIFY(QDir().mkpath(system));
        // Only an index that can be read is offered.
        const QByteArray index = indexFileOf("Fixture", "X", "F");
        for (const QString &f : files)
            QVERIFY(put(system + "/" + f, index));

        ModalDriver driver;
        QStringList offered;
        // The expectation is queued before the lookup runs, because the dialog blocks inside
        // getVaultIndexFile until the driver clicks a button.
        if (!answer.isEmpty()) {
            driver.expectTitle(s.w->windowTitle() + " - Select A Vault")
                .run([&](QWidget *window) {
                    auto *combo = window->findChild<QComboBox *>("cboVaultFileName");
                    QVERIFY(combo);
                    QVERIFY(!combo->isEditable());
                    QCOMPARE(combo->currentIndex(), 0);
                    for (int i = 0; i < combo->count(); ++i)
                        offered << combo->itemText(i);
                    // Moves away from the preselected first entry, so that OK has to return the
                    // user's choice and not the default.
                    combo->setCurrentIndex(combo->count() - 1);
                })
                .click(answer);
        }
        // A real file name is completed to a full path, for example "Work-LOGIN0001.idx" to the
        // system folder plus "/Work-LOGIN0001.idx". The results that stand for "nothing found" or
        // "cancelled" are at most one character long and are compared as they are.
        const QString want = expected.size() > 1 ? system + "/" + expected : expected;
        QCOMPARE(s.w->getVaultIndexFile(location.path(), MainWindow::workingDeviceID), want);
        // A trailing slash on the location must not change the path returned. Rows with a dialog
        // are left out, since a second call would open a second dialog that no expectation
        // answers.
        if (answer.isEmpty())
            QCOMPARE(s.w->getVaultIndexFile(location.path() + "/", MainWindow::workingDeviceID), want);
        if (answer == "OK") {
            // "a" and "A" in either order, then "b".
            QCOMPARE(offered.size(), 3);
            QCOMPARE(offered.at(0).toLower(), QString("a-login0001.idx"));
            QCOMPARE(offered.at(2), QString("b-LOGIN0001.idx"));
        }
    }

    void selectVaultDialog()
    {
        // The dialog is tested on its own, without a session: it takes the file names and
        // preselects the first.
        SelectVaultDialog dialog({"x-S.idx", "y-S.idx"});
        // Room for the label on two lines where its translation needs them.
        QCOMPARE(dialog.size(), QSize(400, 100));
        auto *label = dialog.findChild<QLabel *>("label");
        QCOMPARE(label->text(), QString("Select a vault file:"));
        QCOMPARE(dialog.getSelectedVault(), QString("x-S.idx"));
        dialog.findChild<QComboBox *>("cboVaultFileName")->setCurrentIndex(1);
        QCOMPARE(dialog.getSelectedVault(), QString("y-S.idx"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(buttons->orientation(), Qt::Vertical);

        LabelTranslator translator;
        // Qt posts the language change to top-level widgets, so the label changes once the event
        // loop runs. This is why the comparisons here retry instead of checking once.
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(label->text(), QString("Tresor-Datei:"));
        // Removing the translator sends the same event again, which proves that the dialog can
        // translate itself more than once.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(label->text(), QString("Select a vault file:"));
    }

    // The working drive's vaults, whether a vault is on its drive, and the
    // system folder of a volume.
    void listsAndVolumes()
    {
        VaultSession s;
        // The vaults to prepare must be set before start(), which builds the drive from these
        // options.
        s.options.vaults = {{"A", {}}};
        QVERIFY(s.start());
        // A copy is kept because the test clears the static id further down and has to put it
        // back.
        const QString serial = MainWindow::workingDeviceID;
        ZORFileSystem *root = ZORFileSystem::getInstance();
        QTemporaryDir elsewhere;
        const QString shared = elsewhere.path() + "/shared";
        // B and C share one folder. The list of folders therefore names it once, while the list of
        // names holds both vaults; Other and Blank appear in neither, as their serials differ from
        // the working one.
        root->addVault("B", shared, serial);
        root->addVault("C", shared, serial);
        root->addVault("Other", elsewhere.path() + "/o", "OTHER1");
        root->addVault("Blank", elsewhere.path() + "/b", "");
        QCOMPARE(s.w->getListVault(), QStringList({s.vaultArea(), shared}));
        QCOMPARE(s.w->getListVaultName(), QStringList({"A", "B", "C"}));
        // The list follows the static id at the time of the call: with the id cleared, A, B and C
        // drop out and Blank is what remains.
        MainWindow::workingDeviceID.clear();
        QCOMPARE(s.w->getListVaultName(), QStringList({"Blank"}));
        MainWindow::workingDeviceID = serial;

        auto *onDrive = LoginSession::vault("A");
        QVERIFY(s.w->isFlashDriveVault(onDrive));
        // B carries the working drive's serial but lies in a temporary folder. The answer comes
        // from where the folder is, not from the serial alone.
        QVERIFY(!s.w->isFlashDriveVault(LoginSession::vault("B")));
        QVERIFY(!s.w->isFlashDriveVault(LoginSession::vault("Other"))); // drive not registered
        // A volume whose mount path only starts with the drive's.
        auto *sibling = root->addVault("Sibling", s.mount + " 1/VennoxVeltrane Vault", serial);
        // A bare prefix comparison would accept this path, since the mount path is also the start
        // of the mount path followed by " 1". The match has to end at a folder boundary.
        QVERIFY(!s.w->isFlashDriveVault(sibling));

        // The volume is found by its "bsdname" property, so "sdb" leads to this drive's mount path
        // while "sdz", which no drive carries, yields no path.
        s.drives.addDrive("SYS00001", {{"bsdname", "sdb"}});
        QCOMPARE(s.w->getSysPath("sdb"), s.drives.mountPath("SYS00001") + "/VennoxVeltrane Vault/System Files");
        QCOMPARE(s.w->getSysPath("sdz"), QString());
    }

    void archiveHead()
    {
        VaultSession s;
        QVERIFY(s.start());
        const QString index = s.systemFolder() + "/USB Flash Drive-LOGIN0001.idx";
        QCOMPARE(s.w->getVaultVersion(index), QString("V1.0.3.AES128"));
        QCOMPARE(s.w->getVaultType(index), 1);
        // A missing index raises an exception instead of returning some default type, so callers
        // have to be ready to catch it.
        QVERIFY_EXCEPTION_THROWN(s.w->getVaultType(index + ".missing"), ZORException);
    }

    // A row names the questions it expects by filling their columns: with no name given, the name
    // question must not appear, and the same holds for the location and the box. Text in angle
    // brackets is an action taken in the dialog, not something typed.
    void newVault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location"); // "temp", "existing", "drive", "plainFile", "" (not asked)
        QTest::addColumn<QString>("box");      // text of the one box expected, or ""
        QTest::addColumn<bool>("created");
        const QString invalid = "You have entered an invalid name. Please try again.";
        // The blanks around the name are trimmed, as the index checked later is named "Work-" plus
        // the serial.
        QTest::newRow("created") << " Work " << "temp" << "" << true;
        // The chosen place already holds a vault folder with a file in it. The folder is used as
        // it is and the file must survive.
        QTest::newRow("existingVaultFolder") << "Work" << "existing" << "" << true;
        QTest::newRow("driveRoot") << "Work" << "drive" << "" << true;
        // Names are compared without regard to case, and the refusal comes before any location is
        // asked for.
        QTest::newRow("duplicate") << "usb flash drive" << ""
                                   << "A Vault with the name you specified already exists. Specify a different vault "
                                      "name and try again."
                                   << false;
        QTest::newRow("invalidName") << "a:b" << "" << invalid << false;
        // A name of nothing but blanks ends the command silently, like a cancelled question, and
        // not with the invalid name box.
        QTest::newRow("blanks") << "   " << "" << "" << false;
        QTest::newRow("nameCancelled") << "<cancel>" << "" << "" << false;
        // The window is locked while the question is still open. The command must notice this when
        // the dialog returns and go no further.
        QTest::newRow("nameLocked") << "<lock>" << "" << "" << false;
        QTest::newRow("locationCancelled") << "Work" << "<cancel>" << "" << false;
        QTest::newRow("locationLocked") << "Work" << "<lock>" << "" << false;
        // A plain file occupies the name the vault folder needs, so the folder cannot be made.
        QTest::newRow("plainFile") << "Work" << "plainFile"
                                   << ProductInfo::title() + " can not create a directory for your new Vault."
                                   << false;
        // This row and the next are refused before the name question: here because the pane shows
        // a vault and not the list of vaults, in the next because the stick holds no key.
        QTest::newRow("paneShowsVault") << "" << "" << "Cannot create your new Vault here." << false;
        QTest::newRow("noKey") << "" << "" << "Cannot create your new Vault here." << false;
    }

    void newVault()
    {
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QString, box);
        QFETCH(bool, created);
        const QString row = QTest::currentDataTag();
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        QString chosen = temp.path();
        if (location == "existing") {
            QVERIFY(QDir().mkpath(temp.path() + "/VennoxVeltrane Vault"));
            QVERIFY(touch(temp.path() + "/VennoxVeltrane Vault/keep.dat"));
        } else if (location == "drive") {
            chosen = s.mount;
        } else if (location == "plainFile") {
            QVERIFY(touch(temp.path() + "/VennoxVeltrane Vault"));
        }
        if (row == "paneShowsVault")
            s.w->updateView(LoginSession::vault("USB Flash Drive"));
        if (row == "noKey") {
            // The login sets a key, so it is taken away afterwards; the root is shown again so
            // that the missing key is the one thing in the way.
            s.stick()->setKey(nullptr);
            s.showRoot();
        }
        // Names and list file are recorded after the row's setup and before the command, so a
        // refused command can be shown to have changed neither.
        const QStringList namesBefore = topLevelNames();
        const QByteArray listBefore = bytes(s.fileSystemIndex());

        ModalDriver driver;
        QString labelText;
        QString openedIn;
        if (!name.isEmpty()) {
            // Steps added through this reference belong to the same expected dialog and run in
            // order: the title and label are read first, then the dialog is cancelled, locked or
            // filled in.
            auto &input = driver.expectClass("QInputDialog");
            input.run([&](QWidget *window) {
                QCOMPARE(window->windowTitle(), s.w->windowTitle());
                labelText = qobject_cast<QInputDialog *>(window)->labelText();
            });
            if (name == "<cancel>")
                input.reject();
            else if (name == "<lock>")
                input.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
            else
                input.run(typeName(name));
        }
        if (!location.isEmpty()) {
            auto &folder = driver.expectClass("QFileDialog");
            folder.run([&](QWidget *window) {
                QCOMPARE(window->windowTitle(), QString("Please select a location for your new vault:"));
            });
            if (location == "<cancel>")
                folder.reject();
            else if (location == "<lock>")
                folder.run([&](QWidget *) { s.w->on_actionLock_triggered(); });
            else
                folder.run(chooseFolder(chosen, &openedIn));
        }
        if (!box.isEmpty())
            driver.expectClass("QMessageBox").click("OK");

        s.run("on_actionNew_Vault_triggered");
        // Nothing pending means that every expected box came; the next check proves that no other
        // box came with them.
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        // The end of the text is compared, so that anything shown ahead of the message does not
        // matter.
        if (!box.isEmpty())
            QVERIFY2(driver.texts().last().endsWith(box), qPrintable(driver.texts().last()));
        if (!name.isEmpty())
            QCOMPARE(labelText, QString("Please enter a name for your new Vault:") + QString(20, ' '));
        if (!openedIn.isEmpty())
            QCOMPARE(MainWindowTestAccess::documentsFolder(s.w.get()), QDir::homePath() + "/Documents");

        // A refused command must leave no trace: the same names in the window, the same bytes in
        // the list file, and no system folder at the chosen place.
        if (!created) {
            QCOMPARE(topLevelNames(), namesBefore);
            QCOMPARE(bytes(s.fileSystemIndex()), listBefore);
            QVERIFY(!QFileInfo::exists(temp.path() + "/VennoxVeltrane Vault/System Files"));
            return;
        }
        const QString area = QDir::cleanPath(chosen + "/VennoxVeltrane Vault");
        // An index is named after its vault and the drive's serial, for example
        // "Work-LOGIN0001.idx", and lies in the vault's "System Files" folder.
        const QString index = area + "/System Files/Work-" + MainWindow::workingDeviceID + ".idx";
        QVERIFY2(QFile::exists(index), qPrintable(index));
        // A new vault is written with AES256, whereas the prepared vault read in archiveHead
        // carries an AES128 tag.
        QCOMPARE(VaultIndexFiles::readTag(index), QString("V1.0.3.AES256"));
        QVERIFY(listsVault(s.fileSystemIndex(), "Work"));
        ZORVault *vault = LoginSession::vault("Work");
        QVERIFY(vault);
        QCOMPARE(vault->GetName(), QString("Work"));
        QCOMPARE(vault->GetPhysicalName(), area);
        // The new vault is open at once and empty, with no further login or load.
        QVERIFY(vault->isLoaded());
        QCOMPARE(vault->getItemCount(), 0);
        // The view stays on the list of vaults and does not enter the new one. The cast gives both
        // sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(s.shown(), static_cast<ZORItemContainer *>(ZORFileSystem::getInstance()));
        QVERIFY(MainWindowTestAccess::idleTimer(s.w.get())->isActive());
        if (location == "existing")
            QVERIFY(QFile::exists(area + "/keep.dat"));
        // With the drive's root chosen, the new vault goes into the folder the drive's own vault
        // already uses; the two are told apart by the names of their index files.
        if (location == "drive")
            QCOMPARE(area, s.vaultArea());
    }

    // A locked window creates nothing and shows nothing.
    void newVaultLocked()
    {
        VaultSession s;
        // The session is started but not logged in, which leaves the window locked.
        QVERIFY(s.start());
        const QStringList before = topLevelNames();
        ModalDriver driver;
        s.run("on_actionNew_Vault_triggered");
        QCOMPARE(driver.seen().size(), 0);
        QCOMPARE(topLevelNames(), before);
    }

    // A listed vault uses its index file even while the file is not there: a
    // new vault of its name in its folder is refused, also when the list shows
    // that vault under another label ("Work [2]") and when the folder is
    // chosen through a link to it or with "..".
    void newVaultBesideListedNamesake_data()
    {
        // The text is appended to a base folder to form the path chosen in the dialog. The first
        // three rows all lead to the same real folder, by different spellings.
        QTest::addColumn<QString>("reachedAs");
        QTest::newRow("asListed") << "";
        QTest::newRow("throughLink") << "/link";
        QTest::newRow("throughDots") << "/inner/..";
        // Another folder: the third "Work" is made, and numbered at once.
        QTest::newRow("elsewhere") << "/inner";
    }
    void newVaultBesideListedNamesake()
    {
        QFETCH(QString, reachedAs);
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Old"}}};
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        QTemporaryDir links;
        QVERIFY(QFile::link(temp.path(), links.path() + "/link"));
        QVERIFY(QDir().mkpath(temp.path() + "/inner"));
        // For "/link" the base is the folder holding the link, otherwise the real one. "/inner/.."
        // thus becomes a path through "inner" and back to the listed vault's parent.
        const QString chosen = (reachedAs == "/link" ? links.path() : temp.path()) + reachedAs;
        const QString area = temp.path() + "/VennoxVeltrane Vault";
        // The folder is made but no index is put into it, so a refusal cannot come from finding a
        // file there; it has to come from the list.
        QVERIFY(QDir().mkpath(area + "/System Files"));
        ZORFileSystem *root = ZORFileSystem::getInstance();
        ZORVault *second = root->addVault("fixture-listed", area, s.serial);
        // The vault is added under another name and then renamed, which leaves two vaults called
        // "Work" until solveDuplicateVaultName numbers them.
        second->SetName("Work");
        second->setLoaded(true);
        root->solveDuplicateVaultName();
        s.showRoot();
        const QStringList names = topLevelNames();
        QCOMPARE(names, QStringList({"USB Flash Drive", "Work [1]", "Work [2]"}));
        const QByteArray listBefore = bytes(s.fileSystemIndex());

        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Work"));
        driver.expectClass("QFileDialog").run(chooseFolder(chosen));
        if (reachedAs == "/inner") {
            // Here the menu's own action is triggered instead of the slot being called by name, so
            // the action must also be enabled and connected.
            s.ui()->actionNew_Vault->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(topLevelNames(), QStringList({"USB Flash Drive", "Work [1]", "Work [2]", "Work [3]"}));
            QVERIFY(QFileInfo::exists(temp.path() + "/inner/VennoxVeltrane Vault/System Files/Work-" + s.serial +
                                      ".idx"));
            return;
        }
        driver.expectClass("QMessageBox").click("OK");
        s.ui()->actionNew_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        QCOMPARE(driver.texts().last(), QString("A Vault with the name you specified already exists. Specify a "
                                                "different vault name and try again."));
        QCOMPARE(topLevelNames(), names);
        // The refusal must come before any write: the prepared system folder is still empty.
        QCOMPARE(QDir(area + "/System Files").entryList(QDir::Files), QStringList());
        QCOMPARE(bytes(s.fileSystemIndex()), listBefore);
    }

    // A vault disconnected from the list keeps its files, and a new vault of
    // its name in its folder never takes them: New Vault says how to get it
    // back, and Add Existing Vault brings back its tree.
    void newVaultOverDisconnected()
    {
        VaultSession s;
        s.options.vaults = {{"USB Flash Drive", {}}, {"Work", {"Old"}}};
        QVERIFY(s.loggedIn());
        ZORVault *work = LoginSession::vault("Work");
        // Two changes with a save after each give the index and its ".bak" different contents: the
        // index holds "Oldest", the ".bak" does not.
        work->addFolder("Older");
        work->save();
        work->addFolder("Oldest");
        work->save();
        const QString index = s.systemFolder() + "/Work-" + s.serial + ".idx";
        const QByteArray stored = bytes(index);
        const QByteArray previous = bytes(index + ".bak");
        // Were either of them empty, the later comparisons could pass without proving anything.
        QVERIFY(!stored.isEmpty() && !previous.isEmpty());

        s.showRoot();
        // The vault is selected in both views, so the menu command finds it whichever of the two
        // is on show.
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(s.ui()->treeView), static_cast<QAbstractItemView *>(s.ui()->listView)}) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                if (ZORFileSystemModel::itemOf(model->index(row, 0)) == work)
                    view->selectionModel()->select(model->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // Confirms that the selection reached the window before Remove Vault acts on it.
        QCOMPARE(s.w->getCurrentItem(), work);
        {
            ModalDriver driver;
            driver.expectClass("QMessageBox").click(" Yes ");
            s.ui()->actionRemove_Vault->trigger();
            QCOMPARE(driver.pending(), 0);
        }
        QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});

        // The second spelling differs in case and has a trailing blank. It must count as the same
        // name, or a new index could be set beside or over the old one.
        for (const char *name : {"Work", "work "}) {
            ModalDriver driver;
            driver.expectClass("QInputDialog").run(typeName(name));
            driver.expectClass("QFileDialog").run(chooseFolder(s.mount));
            driver.expectClass("QMessageBox").click("OK");
            s.ui()->actionNew_Vault->trigger();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(driver.unexpectedCount(), 0);
            QCOMPARE(driver.texts().last(),
                     QString("A Vault with the name you specified already exists in this location. Add it back with "
                             "Locate Existing Vault(s), or specify a different vault name and try again."));
            QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});
            // The index and the ".bak" must both be byte for byte as they were, since a save that
            // went ahead would have replaced the pair.
            QCOMPARE(bytes(index), stored);
            QCOMPARE(bytes(index + ".bak"), previous);
        }

        ModalDriver driver;
        driver.expectClass("QFileDialog").run(chooseFolder(s.mount));
        s.ui()->actionAdd_Existing_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpectedCount(), 0);
        ZORVault *back = LoginSession::vault("Work");
        QVERIFY(back && back->isLoaded());
        QStringList names;
        for (int i = 0; i < back->getItemCount(); ++i)
            names << back->getItemAt(i)->GetName();
        // Sorted because the order of the items plays no part here. "Oldest" among them shows that
        // the latest index was read and not the ".bak".
        names.sort();
        QCOMPARE(names, QStringList({"Old", "Older", "Oldest"}));
    }

    // Another loaded vault whose index cannot be written plays no part: the
    // new vault, its index and the list of vaults are written, and nothing is
    // reported.
    void newVaultOtherSaveFails()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString area = temp.path() + "/VennoxVeltrane Vault";
        QVERIFY(QDir().mkpath(area + "/System Files"));
        ZORVault *other = ZORFileSystem::getInstance()->addVault("Elsewhere", area, s.serial);
        other->setVaultType(ZOREncryptionAES256);
        // Saved while the folder still takes files, so that there is an index whose bytes can be
        // compared after the command.
        other->save();
        // A change its index does not hold yet, and a folder that takes no new file.
        other->addFolder("Unsaved");
        ReadOnlyFolder readOnly(area + "/System Files");
        // Some users, root for one, can write into a folder whatever its mode says; the test
        // cannot set up its failure then and is skipped.
        if (!readOnly.isValid())
            QSKIP("no read-only folder can be made here");
        s.showRoot();

        const QByteArray otherIndex = bytes(other->getVaultIdxFileName());
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Fresh"));
        driver.expectClass("QFileDialog").run(chooseFolder(s.mount));
        s.ui()->actionNew_Vault->trigger();
        QCOMPARE(driver.pending(), 0);
        // The new vault writes its own index and the list; the other vault,
        // which this command did not change, has no say in it.
        QCOMPARE(driver.unexpectedCount(), 0);
        // Unchanged bytes show that the other vault's pending folder was not written along with
        // the new vault.
        QCOMPARE(bytes(other->getVaultIdxFileName()), otherIndex);
        QVERIFY(LoginSession::vault("Fresh"));
        QVERIFY(QFileInfo::exists(s.systemFolder() + "/Fresh-" + s.serial + ".idx"));
        QVERIFY(listsVault(s.fileSystemIndex(), "Fresh"));
    }

    // A failing save takes the new vault out again and says why.
    void newVaultSaveFails()
    {
        VaultSession s;
        QVERIFY(s.loggedIn());
        QTemporaryDir temp;
        const QString system = temp.path() + "/VennoxVeltrane Vault/System Files";
        QVERIFY(QDir().mkpath(system));
        // The folder where the index must go takes no new file.
        ReadOnlyFolder readOnly(system);
        // The folder is made before it is turned read-only, so creating it succeeds and the
        // failure comes later, when the index is written.
        if (!readOnly.isValid())
            QSKIP("no read-only folder can be made here");
        const QByteArray listBefore = bytes(s.fileSystemIndex());
        ModalDriver driver;
        driver.expectClass("QInputDialog").run(typeName("Work"));
        driver.expectClass("QFileDialog").run(chooseFolder(temp.path()));
        driver.expectClass("QMessageBox").click("OK");
        s.run("on_actionNew_Vault_triggered");
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(driver.texts().last().contains("Can not save Vault to file"), qPrintable(driver.texts().last()));
        // The vault was already in the list when its save failed, so it has to be taken back out
        // of memory, the list file and the window alike.
        QVERIFY(!LoginSession::vault("Work"));
        QVERIFY(!listsVault(s.fileSystemIndex(), "Work"));
        QCOMPARE(topLevelNames(), QStringList{"USB Flash Drive"});
        Q_UNUSED(listBefore)
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstVaultCreation)
#include "tst_vaultcreation.moc"
