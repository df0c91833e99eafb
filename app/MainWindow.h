#pragma once

#include "ItemClipboard.h"
#include "LocalGuard.h"
#include "MainWindowState.h"
#include "PwdOwedStore.h"
#include "TakenOriginal.h"
#include "ZORFileSystem.h"
#include "crypto/ZOREncryptionTypes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class DriveSettings;
class LocalDirTreeModel;
class LocalFileSystemModel;
class QFile;
class QFileInfo;
class QNetworkReply;
class QProgressDialog;
class QtCatalogue;
class QAbstractItemModel;
class QAbstractItemView;
class MountWatcher;
class OriginalWipes;
class PwdDatabase;
class PwdManagerDialog;
class QAction;
class QEventLoop;
class QLabel;
class QMenu;
class QModelIndex;
class QPixmap;
class QPoint;
class QSettings;
class QTimer;
class QTranslator;
class Ui_MainWindowClass;
class ZORCloudVault;
class ZORCryptoThread;
class ZORExpiredDate;
class ZORFile;
class ZORFileWatcher;
class ZORItem;
class ZORItemContainer;
class ZORProgressDialog;
class ZORCloudVault;
class ZORStick;
class ZORVault;
struct WorkingCopyNote;
struct CopyState;

// The application's one main window and its controller. The constructor is the
// whole start-up sequence (phases A to H); the definition is split by concern
// over several files that share this header.
class MainWindow : public QMainWindow, public MainWindowState
{
    Q_OBJECT

public:
    // The start-up phases, in the order the constructor runs them.
    enum class StartUpPhase { A, B, C, C2, D, E1, E2, E3, F, G, H };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows a modal box with one button per caption; returns the index of the
    // caption pressed, or -1 when the box closed without one (the lock). The
    // idle count runs while the box stands and goes on after it, however it
    // closed, unless the caller holds it (IdlePause). With `defaultCaption`,
    // that caption's button is the one Enter presses: a question whose Yes
    // deletes names its No.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, QStringList captions,
                    int defaultCaption = -1);

    // Chooses the temporary folder, removing what an earlier call chose, and
    // removes the update folders an earlier run left.
    void setTempPath();
    // Hands tempPath to the parts that keep their own copy and creates the
    // folder (private to the user).
    void handOverTempPath();
    // Removes what a kill inside the write of a note of the data folder left
    // (at every start and login; the start lock keeps other runs out).
    void removeDataNoteLeftovers() const;

    // The working drive's settings file: window state, language, password
    // hint, how-to flag and the update schedule. readSettings() never throws
    // and keeps the defaults when the file is missing or damaged (read in
    // memory where the drive takes no work copy);
    // writeSettings() leaves the work copy for its caller to encrypt back and
    // throws ZORException when it cannot be written, or when the file was
    // there at the start and could not be read.
    void readSettings();
    void writeSettings();
    // The same into the settings of the drive whose system folder `drive` is.
    void writeSettings(const DriveSettings &drive);
    // Runs `save`, a change of the settings the user made; one the drive
    // refuses is told in the user's words (full, write-protected, gone), and
    // false returned.
    bool saveSettingsChange(const std::function<void()> &save);
    // That box's text for the errno a drive writer recorded (0: none).
    static QString settingsNotSavedText(int error);
    // Why nothing can be written into the working drive's own folder while
    // it is renamed, moved or removed: the words the user reads; empty while
    // the folder stands with the drive's key file in it.
    static QString driveFolderGoneText();
    // Drives whose record the start found without their key file: their
    // folder lost it before the run, not while it ran.
    static QSet<QString> keysMissingAtStart;

    // The tips page, its "Do not show again" box bound to the how-to flag; a
    // flag changed there is written to the settings file at once.
    void showVennoxHowTo();
    // Gives the drive its record, folders and vault icon, then prepares it
    // (genStickKey). A failed preparation is taken back, so that the next
    // start offers the first run again. True when the drive is prepared.
    bool registerStick(QString serial, QString password);
    // The first run's update check with its offer; returns the check's result.
    int autoUpdate();

    Ui_MainWindowClass *form() const { return ui.get(); }

    // The language chosen on the command line, in the settings or, failing
    // both, from the computer's locale: installs its catalogue, selects it in
    // the login page's combo and sets the layout direction.
    void setLanguage();
    // Loads the catalogue at `file` (a missing one translates nothing) and
    // makes it the program's one installed translator.
    void installTranslator(const QString &file);
    // Where Qt's catalogues are: the system's Qt translations.
    static QString systemQtCatalogueFolder();
    // Qt's own catalogue for `code` (file dialogs, input dialogs, standard
    // buttons), beneath the program's; none found leaves Qt's texts English.
    void installQtTranslator(const QString &code);
    // Loads Qt's own catalogues for the language `code` from `folder`; false
    // when there is none.
    static bool loadQtCatalogue(QtCatalogue *catalogue, const QString &code,
                                const QString &folder = systemQtCatalogueFolder());

    // The scheduled update check.
    void autoCheckUpdate();
    // Asks the update service whether a newer release is offered, showing a
    // small wait window meanwhile: 0 offered (updateReleaseNote, updateVer
    // and updateLink then hold the reply's texts), 1 the proxy refused, 2 the
    // service answered with an error status (no offer), 3 no answer came (no
    // network, refused, TLS, time-out); 2 and 3 are logged; 4 the lock or the
    // quit came first (logged, nothing to show). The texts stay as they were
    // unless 0.
    static int checkUpdate();

    // Drives. Gives every newly registered drive its system folder and an
    // authorisation file holding only its own record, merging the records of
    // the file it had; a failure shows a warning and the drive still counts
    // as handled. A write-protected drive is only read: with `tellReadOnly`
    // the user hears that it takes no writes (at the start the working
    // drive's own message tells it). Then rebuilds the search index.
    void onSticksInserted(bool tellReadOnly = true);
    // Returns when the working volume is still mounted where the working
    // system folder lies; otherwise wipes the working copies, tells the user
    // and ends the program.
    void checkVolChange();
    // True when nothing can be written to the working drive (or there is none).
    bool checkDiskWriteProtected();
    // Before a command writes to the working drive: false, after telling the
    // user, when the drive takes no writes.
    bool driveTakesWrites();
    // The same before a command changes the drive's list of vaults, which
    // also needs the drive's own folder with its key where the session
    // found it.
    bool driveListTakesWrites();
    // What the user reads when a drive takes no writes.
    QString writeProtectedText() const;
    // The serial of the drive to work on: the only one, the user's choice
    // among several, or empty (none attached, or the choice cancelled).
    QString selectAWorkingDevice();
    // The third blank-separated part of `line` without its last character.
    QString getSerialNo(const QString &line) const;
    // Copies a file, or a folder tree without its hidden entries, into
    // targetFolder, replacing files there. The third argument is not used.
    void copyBundleApp(const QString &source, const QString &targetFolder, const QString &unused);
    // Writes nothing: Linux has no auto-run for removable drives.
    void makeAutoRunStick(const QString &volumeName) const;

    // The selected vault items the item commands act on: the folder tree's
    // when it has the focus, else those of the contents view that shows.
    QList<ZORItem *> getSelectedItems();
    // The one target of commands that need one: the shown container when the
    // folder tree has the focus or nothing is selected in the contents view;
    // one selected item (a plain file gives its parent); null for several.
    ZORItem *getCurrentItem();
    // Whether every item may be deleted / extracted; false for none.
    bool canDelete(QList<ZORItem *> items);
    bool canDecrypt(QList<ZORItem *> items);
    // Whether Go Home leads anywhere: the views show a vault or folder.
    bool canMoveHome();
    // Copy and Cut apply to a selection of folders and files only.
    bool canCopyItems();
    bool canCutItems();
    // Whether the clipboard's list can go into the current item: the cipher
    // kind of the copy is still current, no item into itself, below itself or
    // into its own place, and one item at least of the target's vault kind
    // and drive, or none left at all (the paste then names those gone).
    bool canPasteItems();
    // The items of the clipboard's Copy list, else of its Cut list (then
    // *cut is true), as they are found now: null for one that is gone; empty
    // when it holds neither list.
    QList<ZORItem *> clipboardItems(bool *cut = nullptr);
    // The entries of that list, in the same order.
    QList<ItemClipboard::Entry> clipboardEntries(bool *cut = nullptr);
    // The local files on the clipboard (file URLs, from the computer pane or
    // another file manager) when no vault items are there and the current
    // item takes them as a drop would; else empty.
    QStringList clipboardFilePaths();
    // The files and folders selected in the computer pane's shown view.
    QStringList selectedLocalPaths() const;
    // The vault ("ZORVault", not a cloud vault) that holds the item, the item
    // itself included; null for the root, null and cloud items.
    ZORVault *getItemVault(const ZORItem *item) const;
    // Decrypts the file into a plain working copy in the private folder, opens
    // it in its application and watches it, so that saved edits go back into
    // the item.
    void openFileInEditor(ZORFile *file);
    // Copies a killed run left in the private folder: an edit never written
    // back goes into its item while the item is still what the copy was made
    // of, else beside it as a new item; then the copy is wiped. An edit that
    // cannot go in is kept for the next login. What was done is shown after
    // the login. Runs at the login, once the drive's vaults are loaded.
    void recoverLeftWorkingCopies();
    // The same for the left copies of one item (by its payload's name, in
    // `vault`), before it is opened again, without a box: the edits kept
    // and those put beside the item are handed back.
    // The notes in `skipNotes` are left alone. A copy (or a file beside it)
    // still being written is kept, and goes back by itself once it holds
    // still (watched as an open document where its item is there); its item
    // is named in `writing` where given, else in `kept`. Files the user saved
    // in a copy's folder go into the vault beside the item; `taken` names
    // them where given, else they are told at once. `wentBack` gets each
    // edit written into its item: its copy's folder name and the item; where
    // an ending named the edit, its copy stays until releaseKeptEditWord().
    // `keptAfterEnding` gets, where given, what is kept of an orderly ending
    // (an edit the ending named, files saved beside a copy), else `kept`
    // does. Another drive's leftovers are left for its own login, untold.
    // `recoveredAfterEnding` gets, where given, the edits an ending named
    // that went beside their items, else `recovered` does.
    void recoverLeftCopiesOf(const QString &payloadName, const ZORVault *vault, QStringList *kept,
                             QStringList *recovered, const QSet<QString> &skipNotes = QSet<QString>(),
                             QStringList *writing = nullptr, QStringList *taken = nullptr,
                             QList<QPair<QString, QString>> *wentBack = nullptr, QStringList *keptAfterEnding = nullptr,
                             QStringList *recoveredAfterEnding = nullptr);
    // Wipes a copy's folder and its note once what it held went where it
    // belongs, and only what was judged: the copy as `taken` (else as its
    // note records it) and nothing the user saved beside it. A copy changed
    // since, or a file saved there since, keeps the folder and its note:
    // false, and the copy is looked at again until it holds still.
    bool wipeJudgedCopy(const QString &copyFolder);
    bool wipeJudgedCopy(const QString &copyFolder, const CopyState &taken);
    // The watcher's road for a copy whose item left the session holding an
    // edit no item has: taken in beside where the item was while its vault
    // is open, else kept for that vault; told either way. `refused`: why
    // the drive refused its write-back before, when it did.
    void takeOrphanedEdit(const QString &copy, const QString &notePath, const QString &refused);
    // The word that an edit saved after its item left went in as a new item.
    static QString orphanTakenText(const QString &name, const QStringList &recovered);
    // The word that an edit is kept because its item is in more than one
    // open vault (`vaults`): a vault folder copied on its drive.
    static QString twoVaultsKeptText(const QString &name, const QStringList &vaults);
    // The word of a kept edit that went back (by its copy's folder name) has
    // been answered: its copy goes, and the note no longer names it. Kept
    // for the next login where the box did not reach the user (an ending or
    // the lock closed it).
    void releaseKeptEditWord(const QString &folderName);
    // Shows that word (at once, or after the login page has gone) and
    // releases the edit once it has been answered.
    void tellKeptEditWord(const QString &text, const QString &folderName);
    // Words of kept edits waiting to be shown after the login: the text and
    // the copy's folder name, one entry per box (two copies may be told in
    // the same words).
    QList<QPair<QString, QString>> keptEditWords;
    // Edits an ending keeps in their copies (each copy's path and why it did
    // not go back) go into the note the next login names them from, in
    // whatever run that login comes. `atLock`: kept by a lock of this run.
    void noteEditsKeptAtEnding(const QList<QPair<QString, QString>> &kept, bool atLock = false);
    // The copies' folder names whose word a lock of this run noted: a login
    // of this run tells such an edit as kept at the lock, not by the
    // program's end.
    QSet<QString> editsKeptAtLock;
    QString keptEditsNotePath() const;
    // A working copy a wipe could only unlink (the user gave it a second
    // name): its item goes into the same note at once, and the next login
    // names it from there.
    void noteCopyOnlyUnlinked(const QString &item) const;
    // Names those copies (by their lines' keys, with their items), at once or
    // after the login page has gone; their lines go once that box has been
    // answered, never when an ending or the lock closed it.
    void tellCopiesOnlyUnlinked(const QHash<QString, QString> &unlinked);
    void releaseUnlinkedWord(const QSet<QString> &keys);
    // Such words waiting to be shown after the login: the box's text and the
    // keys of the lines it tells.
    QHash<QString, QSet<QString>> unlinkedWords;
    // What enciphers the item names of this session's words in the note: a
    // digest of the working drive's key, held from the login on so that an
    // ending after the drive went (its key with it) can still name a copy.
    QByteArray noteWordKey;
    // Tells which files saved beside opened documents went into the vault.
    void tellTakenBeside(const QStringList &taken);
    // The watcher's road for an edit kept while its application still wrote
    // it (by the copy's note): written back now, told only when it could not
    // go into its item. False once there is nothing more to try.
    bool takeEditKeptWhileWritten(const QString &notePath);
    // Warns, where any of `items` (all items when empty) has an edit still in
    // a copy its application was writing, with `text` naming them at %1.
    // False when the lock came while it was shown.
    bool tellKeptEdits(const QList<const ZORItem *> &items, const QString &text);
    // Enciphers one local file into the container as a new item, or over the
    // item of that name after asking (ask: false once "Yes to All" was
    // answered). False when nothing was added or replaced; true when the file
    // went in, or the user cancelled it. A replaced item keeps its old payload
    // unless the new one is complete. The caller runs the transfer around it
    // (beginTransfer, the progress dialog, the index, the views). The last
    // argument is not used.
    bool encryptFile(ZORItemContainer *container, QString sourcePath, bool &ask, QString name);
    // Adds the local folder as a vault folder of its name inside the container
    // (an existing one of that name is filled), then its entries, sub-folders
    // first in name order. True only when the folder and everything below it
    // went in; hidden and special entries are left out and make it false.
    bool encryptDir(ZORItemContainer *container, QString path, bool &ask, QString relativePath);
    // Encrypts the paths, files and folders, into the container in their
    // order behind the progress window, which it resets and shows, as Add
    // File(s) and a drop of local files do: each file's job runs while the
    // next is prepared. Stops at a cancel, a worker's failure or the lock. A
    // failure that escapes a path reaches `failed` inside its catch, once the
    // files before it have said their own; its answer says whether the rest
    // goes on. For each path, whether it went in (a folder: all of it);
    // `last` is the last path tried, -1 for none.
    QVector<bool> encryptPaths(ZORItemContainer *container, const QStringList &paths, bool &ask, int &last,
                               const std::function<bool(const QString &path)> &failed);
    // Where new items go: the shown container, or the one selected item's
    // container (a file's parent); null for several items.
    ZORItemContainer *getParentItem();
    // Bytes of local files and folders (hidden entries left out, links
    // followed once); "." and ".." and missing paths count nothing.
    quint64 getListFileSize(QStringList paths);
    quint64 getDirSize(QString path);
    qint64 getFileSize(QString path);
    // Whether a folder can be made inside the local folder (tried, then removed);
    // never one behind a link on a drive.
    bool canAddFile(const QFileInfo &dir) const;
    // The refusal of a folder that lies behind a link on a drive.
    static QString driveLinkText(const QString &folder);
    // Wipes the sources of the running transfer that went into the vault,
    // under each of the paths (a file, or a folder whose files went in), then
    // the folders left empty, deepest first. Files reached through a link
    // stay; stops when the user cancels a failed removal. Names, at the end,
    // each source only unlinked (a second name, a link): its content stays.
    void removeAddedSources(const QStringList &paths);
    // The removal itself, each file wiped through `wipes`; what it only
    // unlinked goes to `onlyUnlinked`, and the refusal of each entry it left
    // in place for the drive's own folder or a vault (the highest below the
    // path picked), for a change since it went in or a writer that holds it,
    // to `kept`.
    void removeAddedSourcesOf(const QStringList &paths, OriginalWipes &wipes, QStringList *onlyUnlinked,
                              QStringList *kept);
    // Writes the item into the local folder: a file deciphered with its own
    // vault's kind, a folder as a folder with its children. True only when
    // everything asked for is on disk; " No ", a closed question, a cloud item,
    // a cancel or a failure give false. A file whose payload cannot be read is
    // offered for deletion; deleteInvalidItems() does it after the walk.
    bool decryptItem(ZORItem *item, QString target, bool &ask, QString relativePath);
    // Deletes the items the user chose to delete during a walk, with their
    // payloads, saving each vault once.
    void deleteInvalidItems();
    // Asks whether moved originals may be deleted, unless the drive's settings
    // say not to ask; false behind the login page.
    bool confirmFileDelete();
    // Copies a local file or folder (hidden entries too, links as links) into
    // the destination folder, asking before it replaces. True only when all of
    // it was copied; refused into itself or below itself.
    bool copyDir(QString source, QString destination, bool &ask, QString name);
    // Copies a file over the target in one rename; false leaves the target as it was.
    bool copyFile(QString source, QString target);

    // Shows the container in the vault views and fits the actions to it.
    void updateView(ZORItemContainer *container);
    // Puts the vault contents model back into the contents views when they
    // show search results.
    void showFileSystemView();
    // Selects the current container in the folder tree, found by the item
    // itself (two vaults may share a name).
    void syncDirView();
    // The road every change of the tree ends in. Writes the index files a
    // change below `container` touched (for the root the vault list and every
    // loaded vault; otherwise the vault above it, plain or cloud), rebuilds the
    // search index and the folder tree from the tree as it now is (its
    // expanded branches and current row kept where their items remain, the
    // shown container selected) and refreshes the status bar. A vault whose
    // index could not be written is read again from the drive, so that the
    // tree shows what the drive holds. Every step runs; the first failure is
    // thrown afterwards.
    void onFileSystemChanged(ZORItemContainer *container);
    // The same for several changed containers, written in the order given.
    // Once one fails the later ones are not written: a later index must not
    // drop an item an earlier one failed to take up.
    void onFileSystemChanged(const QList<ZORItemContainer *> &containers);
    // Shows the contents as icons, keeping the View menu's choice, and clears
    // the status bar's vault text and icon.
    void ChangeDefaultView();
    // The folder tree model anew from the tree root.
    void resetDirView();
    // The status bar's description of a vault or folder.
    void updateVaultStats(ZORItem *item);
    // Loads a cloud vault through its plug-in; reports its own failures.
    void loadCloudVault(ZORCloudVault *vault);
    // Opens the first vault of the tree in the vault pane.
    void showAddFileScreen();
    // Gives a vault folder the vault icon; failures go unreported.
    void iconVaultDir(const QString &folder) const;
    // Enters the item and everything below it into the search index.
    void buildSearchIndex(ZORItem *item) const;
    // Opens the drive's key with the password (or, while its key is still held,
    // checks the password against its key file), loads the drive's vaults and
    // unloads those of other drives. True when the drive's key is loaded; a
    // refused password returns false before any vault is touched.
    bool doUnlock(const QString &serial, const QString &password);
    // What every road into a session sets from the working drive whose key
    // is now held (the first run, each login, a login after the lock or
    // after Change Password): the drive's places and the keys the session's
    // commands write their records under. A road that skips it leaves the
    // commands that record something without their key. False when the
    // drive holds no key (nothing is set then).
    bool enterSession(const ZORStick *drive);
    // True while the login page shows.
    bool isScreenLocked() const;
    // A transfer on the crypto worker has ended: a lock that came meanwhile
    // now unloads the vaults and forgets the keys.
    void onCrytoWorkerCompleted();

    // The first run's pages and password. Each returns whether the user went on;
    // the texts are not used.
    bool regDeviceTWLite(QString text);
    bool twLiteCreatePassword(QString text);

    // Prepares a new drive: a new key under the password, the first vault, the
    // key file, the indexes and the authorisation records. A drive that holds a
    // key or indexes already is refused. False after a warning box.
    bool genStickKey(ZORStick *stick, QString password);
    // Asks for the password of the drive and loads its key; true when the
    // drive's key is loaded afterwards.
    bool requestKey(QString serial);

    // "USB Flash Drive", or with the first number from 1 that no top-level item
    // shows (case ignored).
    QString genAutoUniqueVaultName();

    // Vault index files and the working drive's vaults. The index file of the
    // vault folder at `location` whose serial is `serial`, read as the login
    // reads it (a missing or damaged index stands when its ".bak" reads and
    // is the vault's own): " " when none qualifies, "" when the user cancels
    // the choice among several.
    QString getVaultIndexFile(const QString &location, const QString &serial);
    QString getVaultName(const QString &indexFile) const;
    QString getVaultSerial(const QString &indexFile) const;
    // Folders and shown names of the working drive's top-level items, each
    // once, in tree order.
    QStringList getListVault() const;
    QStringList getListVaultName() const;
    // The working drive's vaults of either kind, in tree order: each is known
    // by its index file.
    QList<ZORVault *> listedVaults() const;
    // The vault's folder lies on the volume of its registered drive.
    bool isFlashDriveVault(const ZORVault *vault) const;
    // The system folder on the volume of a block device; "" when not mounted.
    QString getSysPath(const QString &bsdName) const;
    // The cipher kind named by an index's tag (-1 for an unknown tag), and the
    // tag; both throw ZORException when the head cannot be read.
    int getVaultType(const QString &indexFile) const;
    QString getVaultVersion(const QString &indexFile) const;
    // Asks for a name and a place and creates an empty vault there.
    void newVault(ZOREncryptionTypes type);
    // Puts the vault of an index file (in `location`'s "System Files") into
    // the tree, loaded and re-stamped with the working drive's serial, and
    // writes the drive's list of vaults. Tells the user in plain boxes. With
    // `besideNamesakes` a listed vault of its name (another index file) does
    // not stop it.
    void loadVaultIdxFile(const QString &location, const QString &indexFile, bool besideNamesakes = false);
    // The login page, then every vault unloaded and every key forgotten.
    void unLoadVault();
    // The icon stored in the web-site icon cache (xmlIconsFile) for the host
    // of a web address; null when there is none or the cache cannot be read.
    static QPixmap getIcon(const QString &address);
    // Appends a site and its Base64 PNG icon to the plain icon list at path
    // (created when missing). Nothing calls it: the program only reads the
    // enciphered cache.
    static void saveIcon(const QString &path, const QString &name, const QString &icon);
    // A modal information box without parent, titled "Important reminder".
    // Nothing calls it.
    static void ZORMessagebox(const QString &text);
    // Whether the program is installed in the system's applications folder
    // ("/Applications/tarnwell.app"), which never holds on Linux. Nothing calls it.
    bool isInstalled() const;
    // The preferred encryption method, "encryptionMethod" in the settings'
    // current group ("Settings"): 1 to 3; 2 when absent or outside that range.
    static int readEncryptionMethod(const QSettings &settings);

    // Test seam: start-up stops after `phase` (every phase runs by default).
    static void setLastStartUpPhase(StartUpPhase phase);

signals:
    void appLocked();

public slots:
    // The update download (started by downloadAndInstallUpdate()).
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadReadyRead();
    void cancelDownload();
    void downloadFinished();
    // Fetches `url` into the open archive file (a redirect's target).
    void startDownloadUpdate(QUrl url);

    // User activity: restart the idle count unless the login page shows or a
    // pause holds it back with no window waiting for the user. Commands, boxes
    // and long work hold it through an IdlePause, which starts it again when
    // they end, however they end.
    void startTimeOut();
    // The idle timer ran out: locks unless the interval is 0.
    void timeout_timer();
    // Closes every dialog, returns to the login page and forgets the vaults
    // and keys (after the transfer, when one runs).
    void on_actionLock_triggered();

    // The login page.
    void on_ledPassword_returnPressed();
    void on_ledPassword_textChanged(const QString &text);
    void capsLock_triggered();
    void showPasswordHint();

    // Navigation of the vault pane.
    void actionMoveBack_triggered();
    void actionMoveForward_triggered();
    void actionMoveHome_triggered(bool checked);
    void cboPathNavigator_currentIndexChanged(const QString &text);
    void on_dirView_clicked(const QModelIndex &index);
    void on_dirView_doubleClicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_actionVaults_default_triggered();
    // A press on the free area of a contents view cleared the selection.
    void zorclearSelection();
    void zorSelectionChanged();
    // The contents views' double click: opens a container or a file.
    void on_treeView_doubleClicked(const QModelIndex &index);

    // Context menus of the vault pane's views and of the computer pane's details view.
    void showContextMenu(const QPoint &pos);
    void localShowContextMenu(const QPoint &pos);

    // The computer pane.
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsListView_clicked(const QModelIndex &index);
    // A folder is listed, a file opened in its application.
    void on_fsTreeView_doubleClicked(const QModelIndex &index);
    void on_fsListView_doubleClicked(const QModelIndex &index);
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_actionBrowseComputer_triggered();
    // Moves the computer pane's folder tree to the listed folder.
    void syncLocalDirView();

    // The column choices of the details view.
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowSize_triggered();
    void on_actionShowOriginalSize_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowDateModified_triggered();

    // View modes of the vault contents.
    void on_actionDetails_triggered();
    void on_actionList_triggered();
    void on_actionThumbnail_triggered();

    // The column chooser and the folder tree's menu.
    void showHeaderContextMenu(const QPoint &pos);
    void showDirViewContextMenu(const QPoint &pos);
    void onModelSorted();
    // The search box; it carries no object name, so it is joined by hand.
    void on_qSearchLed_textChanged(const QString &text);

    // Item commands.
    void on_actionAdd_Files_triggered();
    void on_actionCopyItem_triggered();
    void on_actionDecrypt_File_triggered();
    void on_actionNew_Folder_triggered();
    void on_actionRemove_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionLocalRenameItem_triggered();
    void on_actionLocalDeleteItem_triggered();
    void on_actionPasteItem_triggered();
    void on_actionMoveItem_triggered();
    void on_actionSelectAll_triggered();
    void on_actionCutItem_triggered();
    // Fits the item commands to the vault pane's selection; also run by the
    // list view's clicks and the selection models' changes.
    void on_treeView_clicked(const QModelIndex &index);

    // The computer pane lists its current folder again; the path is not used.
    void onLocalFileSystemChanged(const QString &path);

    // The crypto worker and the progress dialog.
    void crypto_progress(int percent);
    void crypto_Message(const QString &msg);
    void crypto_AccessDeny_Message(const QString &msg);
    // Waits for the worker (up to a second) before it cancels the job, so that a
    // file about to complete stays complete.
    void progress_canceled();

    void on_btnLogin_clicked(bool checked = false);
    // The login page's language combo: item i > 0 is languageCodes[i - 1].
    void on_cboLanguage_currentIndexChanged(int index);
    // The password has reached its maximum age.
    void actionPasswordExpired_triggered();
    void on_actionExit_triggered();
    // Logout, shutdown or Ctrl+C: the session ends as Exit ends it, from
    // wherever it stands.
    void quitOnSignal();
    // Opens the support page in the desktop's browser.
    void on_actionSupport_Center_triggered();
    void on_actionAbout_triggered();
    // The Options dialog switched the delete confirmation back on.
    void SaveResetConfirmDelete();

private slots:
    // The drive timer: acts on a volume mounted, else on one unmounted.
    void MountUnmountUSB();

    // Vault administration.
    void on_actionNew_Vault_triggered();
    void on_actionRemove_Vault_triggered();
    void on_actionAdd_Existing_Vault_triggered();
    void on_actionVaultProperty_triggered();

    // The password manager: opens its window, or raises the open one.
    void on_actionPassword_Manager_triggered();
    // The manager saved a change of accounts: rewrites the browser's export.
    void pwdupdateCopyPwd();
    // Starts the companion browser on the working drive's "System Files" folder.
    void openBrowser();

    // The working drive's security settings.
    void on_actionOptions_triggered();
    void on_actionSetTimeOut_triggered();
    void on_actionSetPasswordTimeOut_triggered();
    void on_actionChange_Password_triggered();
    // The backup of the working drive.
    void on_actionBackup_Vault_triggered();
    // The update settings dialog; its choice goes into the settings' work
    // copy, which the lock or the end of the program encrypts back.
    void on_actionCheckUpdate_triggered();
    // The offer's "Update": downloads and starts the updater.
    void downloadAndInstallUpdate();
    // Restore Data: true when a backup replaced the drive's data and the
    // application locked.
    bool on_actionRestore_Vault_triggered();

protected:
    // Closes the password manager first.
    void closeEvent(QCloseEvent *event) override;
    // Installed on the application: windows that wait for the user and input
    // anywhere drive the idle time-out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class MainWindowTestAccess;
    // The drop rules of the explorer's views run the window's transfers.
    friend class ZORDrop;

    // The drive timer and the watcher that raises its flags.
    void startDriveWatch();
    // The drive handling's calls on the search index and the file watcher.
    void clearSearchIndex() const;
    void removeWatchingFiles();
    // The end of a session whose working drive went away: the settings go to
    // `systemFolder` while it can still be written, the private folder is
    // tidied, and the program ends (status 0) without its destructor.
    [[noreturn]] void endSessionForLostDrive(const QString &systemFolder);
    // Removes the working copies' folders the watcher has emptied.
    void removeWorkingCopyFolders() const;
    // Saved edits of working copies go back into their items; a copy whose
    // edit cannot go back is kept with its note for the next login.
    void writeBackWorkingCopies();
    // The start-up read the settings: every orderly end writes them back.
    bool sessionSettingsRead = false;
    // The settings file was there but could not be read: the session runs on
    // defaults and writeSettings() writes none of them over it.
    bool settingsNotRead = false;

    static bool startUpReaches(StartUpPhase phase);

    // Item transfers: clears the worker's failure flags and what the previous
    // transfer learnt about the working drive.
    void beginTransfer();
    // The working drive's file-system type (ZORFileSystemType), read once per
    // transfer; FileSystemTypeNotChecked when it cannot be told.
    int workingFileSystemType();
    // Whether the progress dialog may show the transfer's file and progress
    // now: at most every 100 ms, not for every small file.
    bool progressDue();
    quint64 dirSize(const QString &path, QSet<QString> &entered);
    // Copy and Cut: the selection's display paths under the format.
    void putItemsOnClipboard(const char *format);
    // Whether two items lie in vaults of one kind (plain or cloud), cipher and drive.
    static bool sameStore(const ZORItem *a, const ZORItem *b);
    // A name prompt with the lock's and the idle timer's connections; the
    // trimmed answer, empty when cancelled.
    QString promptName(const QString &label, const QString &initial);
    // The item at the current index of the contents view that shows.
    ZORItem *currentContentItem() const;
    // The one row selected in the folder tree, else null.
    ZORItem *folderTreeRow() const;
    // The folder tree's menu while it lives, and the row it was built for.
    QPointer<QMenu> folderTreeMenu;
    QPointer<ZORItem> folderTreeMenuRow;
    // That row when a command comes from that menu, else null.
    ZORItem *folderTreeMenuTarget() const;
    static bool isSafeFolderName(const QString &name);
    // Whether the item lies below the ancestor.
    static bool isInside(const ZORItem *item, const ZORItem *ancestor);
    // Before items are freed: no view may keep a selection of them.
    void clearVaultSelections();
    // The selections of the vault pane's contents views ("treeView", "listView").
    void clearContentsSelections();
    // Opens a local file in the desktop's application for it, or in one the
    // user chooses; the question names the document `shownName`, else its path.
    // False when no application was asked to open it (none chosen, none could
    // be started, or the lock came).
    bool openLocalDocument(const QString &path, const QString &shownName = QString());
    // A document or address could not be opened: tells the user why, unless
    // the login page shows (a working copy's name is a vault's content). A
    // working copy that no application took is wiped at once.
    void launchFailed(const QString &target, const QString &reason);
    // The computer pane's Desktop, Documents and Computer jumps.
    void showLocalFolder(const QString &path, bool syncTree);
    QList<QFileInfo> selectedLocalRows() const;
    // What a command would do to a file or folder of the computer: the
    // computer pane's Rename, Delete and move, a copy or extraction writing
    // over it (Replace), an add removing the original it took (RemoveOriginal).
    enum class LocalChange { Rename, Move, Delete, Replace, RemoveOriginal };
    // How an entry of the computer pane (not followed, however it is reached:
    // through a link above it, or in another case where the drive's file
    // system ignores case) stands to the own folder of a drive the program
    // knows, "VennoxVeltrane Vault" at its root with the key, vault list,
    // login records and password store in its "System Files": that folder,
    // its "System Files" or a folder above them (Holds), or something in
    // "System Files" or the program's icon in that folder (Within).
    using DriveGround = LocalGuard::DriveGround;
    // The refusal of every road of the computer pane that renames, moves or
    // deletes: a drive's own folder first, then a kept vault's. Each call
    // takes a look of its own at the drives; for many paths, take one look
    // (localGuard()) and ask the overload below for each.
    QString localChangeRefusal(const QString &path, LocalChange change) const;
    QString localChangeRefusal(const LocalGuard &guard, const QString &path, LocalChange change) const;
    // One look at the attached drives' own folders and the kept vaults.
    LocalGuard localGuard() const;
    // The words of localChangeRefusal for what the guard found.
    QString driveRefusalText(const LocalGuard::DriveVerdict &verdict, const QString &path, LocalChange change) const;
    QString vaultRefusalText(const LocalGuard::VaultVerdict &verdict, const QString &path, LocalChange change) const;
    // Those words for a vault the session's list does not name, found on a
    // drive (verdict.drive); `shown` and `name` as the words show them.
    QString driveVaultRefusalText(const LocalGuard::VaultVerdict &verdict, const QString &shown, const QString &name,
                                  LocalChange change) const;
    // The one question every command asks before it removes, moves or writes
    // over files of the computer, for all of them at once, through one look: the refusal of
    // each of `paths` that must stay as it is, by path; empty when all may go.
    // Within a ReplaceLook, that command's one look serves.
    QHash<QString, QString> localChangeRefusals(const QStringList &paths, LocalChange change);
    // The end of a command that left entries in place for the guard above:
    // one box naming each with its refusal; nothing when there is none. The
    // text alone, for a command whose end box says more: "" when none.
    void tellLeftInPlace(const QStringList &refusals);
    static QString leftInPlaceText(const QStringList &refusals);
    // The question before a file or folder is replaced: " Yes " (0), "Yes to
    // All" (1) and " No " (2), the default, so Enter keeps what is there; -1
    // when the lock closed it.
    int askReplace(const QString &text);
    // The end of every command that changed the tree: onFileSystemChanged for
    // the changed containers in order, a failure shown in a warning box. False
    // when an index could not be written; the items of a vault read again
    // from the drive are then no longer in the tree, and the views show what
    // is.
    bool commitChanges(const QList<ZORItemContainer *> &changed);
    // Every deletion of vault items: saves each of `changed` on its own, then frees
    // the items taken out of them (each with the container saved for it),
    // erasing the payloads of those whose index was written. The payloads are
    // in the command's record before the saves. A vault taken out of the list
    // (its container the root) loses its index files once the list is
    // written, then its payloads. False when an index could not be written.
    bool commitTakenOut(const QList<QPointer<ZORItemContainer>> &changed,
                        const QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> &takenOut);
    // Paste and move: " Yes " (0) or " No " to an item of the same name.
    int askReplaceItem();
    // Why a disk refused an item of a command, in the user's words (full,
    // write-protected, gone) for the errno a drive writer recorded; for 0,
    // that the item's own encrypted files could not be read. `place`, a
    // vault's folder, words a folder of the computer as such, not as the drive.
    static QString refusalWords(int error, const QString &place = QString());
    // The box of a move between vaults the drive could not note first
    // (VaultMoves::record): what the drive said (`error`) and what to do.
    static QString moveNotNotedText(int error);
    // That the encrypted file `payload` of `item` could not be read (for a
    // folder, which file of it), and why, for the errno its open, read or
    // look failed with: access refused, a read error, gone, no file there;
    // the drive gone when the payload's folder went with it.
    static QString unreadableWords(const ZORItem *item, const QString &payload, int error);
    // A command's last word on the items it could not do: `heading`, then
    // each item's path and why, a few of them at most.
    static QString notDoneText(const QString &heading, const QList<QPair<QString, QString>> &items);
    // Why an item cannot go into the target's vault, in the user's words:
    // a cloud vault and a vault on the drive, another cipher, another drive;
    // empty when both vaults are of one kind and drive.
    static QString otherStoreWords(const ZORItem *item, const ZORItem *target);
    // That an item of a command is gone from its vault since it was listed.
    static QString goneWords();
    // The path shown for a clipboard entry that names nothing now, and why:
    // the item gone from its vault, or the vault gone from the list. An
    // empty path for an entry that never named an item.
    static QPair<QString, QString> goneEntry(const ItemClipboard::Entry &entry);
    // That a folder cannot go into itself or below itself.
    static QString intoItselfWords();
    // Copies or moves one item of a paste, a move or a drop into the target.
    // False, nothing changed, when the tree or the disk refused it: `why`
    // then says in the user's words what the disk refused or could not read,
    // or why the tree did not take it (kind, cipher, drive, the target's
    // vault gone). A moved item's old parent joins `sources`, and the move
    // joins commandMoves. A move into or out of a vault that owes a save is
    // not made (moveWaitsForSave).
    bool transferItem(ZORItem *item, ZORItemContainer *target, bool move, QList<QPointer<ZORItemContainer>> &sources,
                      QStringList &leftPayloads, QString *why);
    // Why the tree took no item into the target when neither disk nor read
    // said why: another vault kind or drive, the target's vault gone or of
    // another kind of items, into itself, a cloud item copied, or the item
    // inside the namesake it would replace.
    QString treeRefusal(const ZORItem *item, ZORItemContainer *target, bool move);
    // Whether putting `incoming` into the target frees a same-named child of
    // it. Then no view may keep that child: the selections are cleared and
    // `shown` becomes the target when it is, or lies in, that child; the
    // caller shows `shown` again once the child is gone.
    bool freesChild(ZORItemContainer *target, const ZORItem *incoming, QPointer<ZORItemContainer> &shown);
    // The end of a paste, a move or a vault-to-vault drop: the target's vault
    // first, so that a moved item is in a written index before the index it
    // left stops naming it, then each source's; the payloads left behind (of
    // moved items and of replaced ones) go only when all were written.
    // With `takenBack`, whether a move between vaults was undone.
    bool commitItemTransfer(ZORItemContainer *target, const QList<QPointer<ZORItemContainer>> &sources,
                            const QStringList &leftPayloads, bool *takenBack = nullptr);
    // The end of a command that copied or moved vault items into `target`,
    // its progress window still shown: the encrypted files it wrote brought
    // to the disk while the window answers, its saves when an item went
    // (commitItemTransfer; its moves let go otherwise), the vault pane shown
    // anew once, at `shown`, and only then the namesakes it replaced, held
    // by `heldFrees`, freed. Whether it wrote in a vault's folder on the
    // computer, which the computer pane may show.
    bool endItemTransfer(ZORItemContainer *target, bool went, const QList<QPointer<ZORItemContainer>> &sources,
                         const QStringList &leftPayloads, ZORItemContainer *shown, ZORFileSystem::HeldFrees &heldFrees,
                         bool *takenBack = nullptr);
    // Wipes one source file through `wipes`, asking again while it fails;
    // false when the user stops the removal. A file only unlinked is added to
    // `onlyUnlinked`; one that is not what went into the vault (saved again
    // since, replaced) stays whole, its word added to `kept`.
    bool removeSourceFile(const QString &path, OriginalWipes &wipes, QStringList *onlyUnlinked, QStringList *kept);

    // The login page as the start leaves it: Login disabled, the hint, the
    // caps-lock warning, the locked commands and the focus.
    void startLoginPage();
    // The two outcomes of a login.
    void loginSucceeded();
    // The explorer page with everything it needs, after a login or at the end
    // of a first run.
    void openExplorerPage();
    void loginFailed();
    // The box of a login refused because the drive's key file holds no key.
    void keyFileDamaged();
    // The box of a login refused because the drive's own folder or its key
    // is gone (`text`, driveFolderGoneText): no password was tried.
    void driveFolderGoneAtLogin(const QString &text);
    // Loads the vaults of drive `serial` and unloads the others; a vault that
    // fails is reported and the walk goes on. With keepLoaded, vaults whose
    // content is still in memory (a lock during a transfer kept them) are not
    // read a second time.
    void loadDriveVaults(const QString &serial, bool keepLoaded);
    // Removes from the folders of vaults just loaded the payloads no index
    // names (left by a killed run); while long work runs, once it has ended.
    void sweepUnnamedPayloads(const QStringList &vaultFolders);
    // Finishes the deletions of vaults a killed run left in the record of the
    // drive whose "System Files" is `systemFolder` (VaultDeletions), and
    // sweeps their folders; once running work has ended.
    void finishVaultDeletions(const QString &systemFolder);
    // Finishes or undoes the vault renames a killed run left noted on the
    // drive whose "System Files" is `systemFolder` (VaultRenames), and
    // rewrites the notes of the copies open on a vault whose rename the
    // drive's list took; before the vaults load.
    void settleVaultRenames(const QString &systemFolder);
    // Settles the moves between vaults a killed run or an ending left noted
    // on the drive whose "System Files" is `systemFolder` (VaultMoves): an
    // item proven whole in the vault it went into is taken out of the one it
    // left; every item is told after the login, and its lines dropped once
    // its box is answered, or once the vault it left can be saved without it.
    // Once the vaults are read.
    void settleVaultMoves(const QString &systemFolder);
    // At an orderly ending, once the owed saves were tried: the items moved
    // out of a vault that still could not be saved, in both vaults on the
    // disk, for the ending's word (empty for none); their lines stay for the
    // next login.
    QString movesLeftInBothText();
    static QString inBothHeading(const QString &source, const QString &gainer);
    void releaseMoveWord(const QString &text);
    // Those words waiting to be answered: the box's text, the drive's
    // "System Files" and the record's lines it tells.
    QHash<QString, QPair<QString, QStringList>> moveWords;
    // Unloads every loaded vault, forgets every drive's key and shows the
    // root; failures are added to `warnings`.
    void releaseVaultsAndKeys(QStringList &warnings);

    // Saves that vaults owe the drive (a save it refused), each the vault's
    // own step: never inside another vault's or command's save, so that its
    // refusal fails nothing else. Asked after every save road and every few
    // seconds while a vault owes one; told once for each vault and reason.
    void scheduleOwedSaves();
    void payOwedSaves();
    // Each owed save once more at an ending (lock, exit, close, signal): the
    // texts naming the vaults whose changes could not be kept; with
    // `noteLines`, each text's line of the note, in the same order.
    // With `writtenAgain`, the words of the vaults whose index had gone from
    // their folder and was written again.
    QStringList payOwedSavesAtEnding(QStringList *noteLines = nullptr, QStringList *writtenAgain = nullptr);
    // The same for `vaults` alone, as they leave the session (Remove Vault,
    // Restore Data, the drive pulled).
    QStringList payOwedSavesOf(const QList<ZORVault *> &vaults, QStringList *noteLines = nullptr);
    // A box of `texts` (from payOwedSavesAtEnding) is to come after the
    // vaults have gone: their note lines stay until it has been answered.
    void keepOwedUntilAnswered(const QStringList &texts, const QStringList &noteLines);
    // The box showing `text` was answered by the user (not closed by an
    // ending): the note no longer needs its line.
    void owedBoxAnswered(const QString &text);
    // At the window's close: the box, or where none can show (a signal's
    // quit) the note that the next login tells.
    void settleOwedSavesAtClose();
    // The working drive went: the vaults of the computer pay theirs.
    void settleOwedSavesForLostDrive(const QString &systemFolder);
    // The note in the data folder names every vault of the session that owes
    // a save (all told: none), so that any ending, a kill too, leaves the word.
    void recordOwedSaves(bool allTold = false);
    void writeOwedNote(const QStringList &session);
    QString lostNotePath() const;
    // At a login, before its vaults are read (a vault read from its ".bak"
    // owes a save at once): the working drive's lines the last ending left.
    void takeLastEndingNote();
    // Those lines, for the results after login.
    void tellOwedSavesLostAtLastEnding();
    // Loaded vaults of `vaults` whose index has gone from their own folder
    // (a file manager, a glitch of the drive) owe a save from now on: the
    // index is written again from what the session holds, in the owed save's
    // own step and only into the folder the vault was read from. False when
    // none was found.
    bool noteIndexesGone(const QList<ZORVault *> &vaults);
    // The drive poll's look for them while the session runs.
    void lookForIndexesGone();
    // The words of those whose index is back (their owed save paid), each
    // said once; those that left the session are dropped.
    QStringList takeIndexesWrittenAgain();
    // The line (and its line break) that tells why a save was owed when its
    // index had gone; empty for any other vault.
    QString indexGoneLine(const ZORVault *vault) const;
    // One owed save, with PayloadOwners' and PayloadRecord's steps around it;
    // false with the failure and the drive's error (-1: another folder).
    bool saveOwedVault(ZORVault *vault, QString *failure, int *error);
    // The line of a refused save that leaves the vault owed.
    QString owedSaveLine(const ZORVault *vault) const;
    // The refusal was told with the command that met it.
    void noteOwedSaveTold(const ZORVault *vault, int error);
    QTimer *owedSaveTimer = nullptr;
    // By index file, the error last told for it.
    QHash<QString, int> owedSavesTold;
    // By index file, the error of its last refused save.
    QHash<QString, int> owedSaveErrors;
    // This session's lines in the note as last written.
    QStringList owedNoted;
    // Boxes still to be answered that name vaults gone from the session (a
    // lock unloads them first): each box's text and its vault's note line.
    QList<QPair<QString, QString>> owedUntilAnswered;
    // The working drive's lines of the last ending, kept in the note until told.
    QStringList owedAtLastEnding;
    // The working drive's lines that name no vault listed now (a vault the
    // user may locate again): kept in the note for a later login.
    QStringList owedWaiting;
    // The index file a line of the note names, at the working drive's mount
    // path now: by its place below the drive's mount point, or by the whole
    // path a note of an earlier version holds (matched to a listed vault of
    // the drive by its place where the drive was mounted elsewhere then).
    QString owedNoteIndex(const QString &field) const;
    // The index file of `vault` as the note names it: its place below the
    // working drive's mount point, the whole path for a vault off the drive.
    QString owedNoteField(const ZORVault *vault) const;
    bool lastEndingNoteTaken = false;
    bool payingOwedSaves = false;
    // Vaults that owe a save because their index had gone from their folder.
    QList<QPointer<ZORVault>> indexesGone;
    // One move of the running command (a paste of cut items, Move to Folder,
    // a drop): the item, the folder it left and its time before, and the
    // namesake it replaced in the target, held out of the tree (not freed)
    // until the command's saves are taken, so that a move between vaults
    // whose gainer cannot be saved is undone whole, in memory.
    struct CommandMove {
        QPointer<ZORItem> item;
        QPointer<ZORItemContainer> from;
        QPointer<ZORItemContainer> into;
        QDateTime modified;
        ZORItem *replaced = nullptr;
        // A move within one vault that freed a namesake (the tree does).
        bool freedNamesake = false;
    };
    QList<CommandMove> commandMoves;
    // Their namesakes replaced, for a look-up per item.
    QSet<const ZORItem *> commandReplaced;
    // The moves of a command whose target is gone or that moved nothing:
    // the namesakes held out of the tree are freed.
    void forgetCommandMoves();
    // Why an item may not move between these two vaults now: one of them
    // owes the drive a save, which comes first; empty when it may.
    QString moveWaitsForSave(ZORItem *item, ZORItemContainer *target) const;
    // A move between two vaults saves its two vaults within its command:
    // the gainer first; where the gainer's save is refused, every move of the
    // command is undone in memory (nothing of a source was removed from the
    // disk) and the box says so and why; then the sources, each its own save;
    // and only after both the payloads left behind go. No vault is held back
    // past the command. True when every save was taken.
    bool saveMoveBetweenVaults(ZORItemContainer *target, const QList<QPointer<ZORItemContainer>> &sources,
                               const QStringList &leftPayloads, QList<CommandMove> moves, bool *takenBack);
    // Where the saves of a move between vaults stand, for onFileSystemChanged:
    // the gainer's refused save is left as it is (the move takes it back), and
    // a source whose save is refused after the gainer's was taken owes it
    // (read again it would name the item the gainer holds).
    enum class MoveSaveStep { None, Gainer, Sources };
    MoveSaveStep moveSaveStep = MoveSaveStep::None;
    // The name under which a left edit is kept beside its item in `container`:
    // the item's name with "(recovered <date>)" before its extension, not yet
    // shown there.
    QString recoveredName(const QString &name, const QDateTime &when, const ZORItemContainer *container) const;
    // Writes a working copy's note; false, the user told, when it cannot be.
    bool noteWritten(const WorkingCopyNote &note, const QString &notePath, const QString &name);
    // Before an item is opened: one document, one copy. A copy of it that
    // is watched, or kept at an ending and still being written, is opened
    // again as it is (`same`). Otherwise the edits of earlier copies go back
    // first, and the result is where the new copy goes: `path` unless a copy
    // that holds an edit still lies there, then a new folder beside it;
    // `kept` gets why an edit stays in its own copy.
    QString copyPathForOpening(ZORFile *file, ZORVault *vault, const QString &path, QStringList *kept,
                               QStringList *recovered, bool *same);
    // Saved edits of working copies go back into their items, then every
    // copy is wiped, whatever work still runs. A copy whose edit could not go
    // back is kept with its note for the next login, which is told so. An
    // edit that waits for running work stays until `vaultsGo` (the work has
    // saved, and the vaults are released).
    void wipeWorkingCopiesForLock(bool vaultsGo = false);
    // At the login, before the other left copies: the edits the lock kept go
    // back, and the user is told of each as this login leaves it (written
    // back now, or still kept, and why). Returns their notes.
    QSet<QString> recoverEditsKeptByLock();
    // Closes every window shown over the main window, parented or not. The
    // progress windows of running work are only hidden (stopRunningWork has
    // pressed their Cancel); a login shows them again while the work runs.
    void closeWindowsForLock();
    // The lock and a removed drive press Cancel on the progress windows of the
    // running work (see LongWork).
    void stopRunningWork();
    // Once the work that ran under the lock has returned: the lock's release
    // of vaults and keys, and a word for the user at the next login.
    void finishLockAfterWork();
    // After a login: the progress windows of work that still runs show again;
    // work that ended under the lock is told of once it has returned, with
    // the results it kept back.
    void showWorkUnderLock();
    // The closing word of work (a completion, a failure), with an OK: shown at
    // once while the session is open; once the lock came it is logged and
    // kept for the next login, so nothing opens over the login page.
    void showWorkResult(QMessageBox::Icon icon, const QString &text);
    // Whether a modal window other than `except` waits for the user's answer.
    bool userWindowWaiting(const QWidget *except = nullptr) const;
    // Only for the start of running work or of a pause: whatever else stopped
    // the count would have to start it again on every path.
    void stopTimeOut();
    // The commands that change vaults or security settings, off while the
    // login page shows.
    void setLockedCommandsEnabled(bool enabled);
    // Tools menu after a login: Change Password, Backup Data, Restore Data, a
    // separator and Options..., however often it runs.
    void addLoginToolEntries();
    void showWarnings(const QStringList &texts);
    // Tells in one window which vaults the login could not read and which it
    // read from their ".bak"; kept for the next login when the lock comes
    // first.
    void showVaultLoadReport();
    // Adds, loads, re-stamps and saves the vault of `indexFile` whose payloads
    // lie in `vaultFolder`, removes an index of the old name once the new one
    // is written, then writes the tree and shows its top level. The vault of
    // an entry that was not found (notFoundEntryOf) takes that entry's place
    // instead of being added; one still open keeps what it holds where the
    // file is the index it last read or wrote, is read from the file where
    // it owes nothing, and is otherwise left as it is and told. A vault that
    // fails is taken out of the tree again (an entry gets its old place
    // back). Returns what to tell the user
    // ("" when all went well). `fromBackup` gets the name the vault shows when
    // it was read from its ".bak" (its index missing or damaged), else "".
    QString addVaultFromIndex(const QString &vaultFolder, const QString &indexFile, QString *fromBackup = nullptr,
                              bool besideNamesakes = false);
    // The entry of the working drive's list that `indexFile` proves to be
    // the vault of: an entry of its name whose index is not where the list
    // places it (neither the index nor its ".bak": not found at the login,
    // or open while its folder was renamed), and whose folder (below the
    // drive at any mount path, or on the computer) the file's head records
    // as the place it was written in, or whose creation is the one the head
    // records. Null when there is none, or more than one such entry.
    ZORVault *notFoundEntryOf(const QString &indexFile) const;
    // Why a backup cannot hold both of two index files that need one name.
    QString indexClashText(const QString &first, const QString &second) const;
    // Why the index files of this drive at `location` that Locate does not
    // offer cannot be added (a vault of that name is listed, neither the file
    // nor its ".bak" can be read, the ".bak" is another listed vault's), one
    // line each; "" when there are none such.
    QString unaddableIndexesText(const QString &location, const QString &serial) const;
    // Why a folder chosen for a backup may not take it; "" when it may.
    QString backupFolderRefusal(const QString &folder) const;
    // That `folder` does not answer (a share whose server went away), and
    // that another one is to be chosen.
    QString unansweringFolderText(const QString &folder) const;
    // Why no backup was made: a listed vault's index (`index`) that does not
    // read (`damaged`), or a vault of the drive that leads off it.
    QString backupRefusalText(bool damaged, const QString &index) const;
    // One line each, at most the first few of them and how many more follow,
    // so that a box stays on the screen.
    static QString cappedLines(const QStringList &lines);
    // The name a vault of the working drive shows, by its index file: a
    // listed vault's, else the name the file carries.
    QString vaultNameOfIndex(const QString &indexFile) const;
    // After a change of password: offers a backup of the drive; true when the
    // user takes it.
    bool offerBackupAfterPasswordChange();

    // The phases of start-up, in order; each is defined with its concern.
    void startMembers();                 // A
    void startForm();                    // B
    void startCommandLine();             // C
    void startCommandLineLanguage();     // C2
    bool startDrives();                  // D; true when a first run follows
    bool startFirstRunDrive();           // E1; false when the drive was set up before
    void startFirstRunLanguage();        // E2
    void startFirstRunPreparation();     // E3
    void startCommonPath();              // F
    void startPanesModelsWorkerTimers(); // G
    void startPlatformEventsAndWiring(); // H

    void createColumnActions();
    // Right after the form is set up: what the form cannot state itself.
    void completeForm();
    void retranslateFormTexts();
    // New menus, owned by the caller. The contents menu of a vault at the top
    // of the tree offers Disconnect Vault in place of Delete.
    QMenu *createContentsMenu(bool topLevelVault = false);
    QMenu *createLocalMenu();
    QMenu *createHeaderMenu();
    // The folder tree's menu for the row it was opened on (null for none):
    // Remove Folder on a folder, Disconnect Vault on a vault, each enabled
    // for that row as a click in the contents would enable it.
    QMenu *createDirViewMenu(const ZORItem *row = nullptr);
    // Shows or hides a column of the details view by its action's check mark.
    void showColumnOf(const QAction *action, int column);
    void createIdleTimer();
    // Right-to-left exactly for the Arabic codes.
    void applyLayoutDirection();
    // The vaults listed in the working drive's "filesys.zor", not loaded.
    void readVaultList();
    // The folder tree's index of the container; invalid when it has none.
    QModelIndex findDirViewItem(const ZORItem *container) const;
    // The container at the display path, or the nearest one above it that
    // the tree still holds; the root at last.
    ZORItemContainer *nearestContainer(const QString &displayPath) const;
    // Names break into lines only in the icon mode.
    void setNameWrapped(bool wrapped);
    // Appends a container the user entered to the navigation history, unless
    // it is the last entry already.
    void recordNavigation(const ZORItem *container);
    // Makes the path list's entry for `path` current ("" is the root entry).
    void setPathNavigator(const QString &path);
    // The mode the View menu showed before a navigation, with its check marks.
    void reapplyViewMode(bool details, bool list);
    // Joins the contents views' current selection models to
    // zorSelectionChanged(); runs after every setModel of those views.
    void connectContentsSelection();
    // The view becoming visible takes the other one's current index when that
    // carries an item of the current container.
    void takeCurrentIndex(QAbstractItemView *to, const QAbstractItemView *from);
    void logDrives(const QStringList &serials);
    void keepPreparedDrive();
    [[noreturn]] void exitWithoutDrive();

    ZORProgressDialog *progressDialog = nullptr;
    // The model of the pane the user last clicked.
    QAbstractItemModel *activeModel = nullptr;
    // Set while the computer pane clears the vault pane's selections.
    bool clearingVaultSelection = false;
    // True while an add or extract transfer runs: the lock then keeps the
    // vaults and keys until it ends.
    bool transferRunning = false;
    // Progress windows of running work that the lock hid.
    QList<QPointer<QWidget>> progressHiddenByLock;
    // Work ran under the lock: the user hears of it at the next login.
    bool workEndedUnderLock = false;
    // The window was closed (Exit, its close button): the program ends once
    // the work on the stack has returned.
    bool windowClosed = false;
    // Whether the program is ending (a quit, a signal, the window closed):
    // backup and restore stop at their next file.
    bool quitCame() const;
    // Results of work that ended under the lock, for the next login.
    QList<QPair<QMessageBox::Icon, QString>> resultsAfterLogin;
    // Edits the lock kept in their copies: the copy, the document's name and
    // why it could not go back then.
    struct EditKeptByLock {
        QString copy;
        QString name;
        QString reason;
    };
    QList<EditKeptByLock> editsKeptByLock;
    // Tells that an edit the lock kept went back at this login; its copy
    // (by its folder's name, where it waits for the word) goes once read.
    void tellWentBackAtLock(const EditKeptByLock &edit, const QString &folderName);
    // A login of this run has looked at the copies left: those it finds
    // later were left by a lock, not by the program's end.
    bool leftCopiesChecked = false;
    // What the vaults' loads at login found, not told yet: "<vault>: <why>"
    // for those whose folder was not found and for the unreadable ones, the
    // shown names of those read from ".bak".
    QStringList vaultsNotFound;
    QStringList vaultsUnreadable;
    QStringList vaultsFromBackup;
    // The files the damaged indexes of those were moved aside to.
    QStringList indexesMovedAside;
    // Notes the vault read from its ".bak" for the report, with the file its
    // damaged index was moved aside to, if any.
    void noteReadFromBackup(const ZORVault *vault);
    // Set once the worker's failure to write, or to read, was shown in the
    // current transfer.
    bool cryptoErrorShown = false;
    bool accessDenyShown = false;
    enum { FileSystemTypeUnknown = -2, FileSystemTypeNotChecked = -1 };
    int transferFileSystemType = FileSystemTypeUnknown;
    // Since the vault statistics were last drawn during a transfer.
    QElapsedTimer statsRefresh;
    // Since the progress dialog last showed the transfer's file or progress.
    QElapsedTimer progressShown;
    // The local files that went into a vault in the running transfer, in
    // order, and the same for lookups.
    QStringList addedSources;
    QSet<QString> addedSourceSet;
    // What the vault took of each of them, judged again before its wipe.
    QHash<QString, TakenOriginal> addedTaken;
    // The folders the running folder walk entered (canonical paths), and how
    // deep it is.
    QSet<QString> enteredFolders;
    int encryptDirDepth = 0;
    // A file of a folder walk whose job the worker runs while the walk
    // prepares the next file; what its completion needs.
    struct FileAdd {
        ZORItemContainer *container = nullptr;
        ZORFile *item = nullptr;
        bool fresh = false;
        // A replace's old payload name; the new content has a name of its own.
        QString oldPayload;
        QString source;
        quint64 sourceSize = 0;
        quint64 expected = 0;
        int kind = 0;
        bool errorBefore = false;
        bool canceledBefore = false;
        // Set when the worker's end of the job has been delivered.
        bool ended = false;
        QEventLoop *waiting = nullptr;
        QMetaObject::Connection endSeen;
        // Read once the job ended.
        int status = 0;
        bool canceledNow = false;
        bool signalled = false;
        // The errno of the job's refused write; 0 when none.
        int writeError = 0;
        // What the job took of the source.
        TakenOriginal taken;
        // Nothing of it stops the transfer: the next file may start before
        // the item is completed (which may still find its payload short).
        bool clean() const { return status == 0 && !canceledNow && !signalled; }
    };
    std::unique_ptr<FileAdd> runningAdd;
    // Files whose add failed after their job had started, in this transfer:
    // a folder walk learns of its last files' failures only after it moved on.
    int failedFileAdds = 0;
    // The files of this transfer a disk refused, each with why in the user's
    // words; those left out by the user's answer or told of one by one; and
    // why a disk stopped it (empty while none did): the rest that did not go
    // in was not tried, and is named so.
    QList<QPair<QString, QString>> refusedFileAdds;
    QSet<QString> leftOutSources;
    QString addStoppedWhy;
    // The end of an add: names the files of `picks` that a disk kept out of
    // the target, and why.
    void tellNotAdded(const ZORItemContainer *target, const QStringList &picks);
    // A file a disk refused in this transfer; `stops` when the transfer ends there.
    void noteRefusedAdd(const QString &source, const QString &why, bool stops);
    // A failure no step of the file's add told of: the vault's disk full or
    // gone; noted as stopping the transfer, and told.
    void tellAddStopped(ZORItemContainer *container, const QString &source);
    // Since the wait for a file's job last ran the event loop.
    QElapsedTimer userEventsSeen;
    // How long that wait may leave the event loop alone for a small file's job.
    unsigned long quickJobMs = 20;
    // The first half of encryptFile: checks, asks and starts the file's job;
    // false when no job started (any message shown). The job running before
    // is completed on the way, its messages first.
    bool startFileAdd(ZORItemContainer *container, QString sourcePath, bool &ask);
    // Waits for the running job and completes its file; what encryptFile
    // returns for it (true when none runs).
    bool finishFileAdd();
    // Waits for the running job's end and takes its record; null when none runs.
    std::unique_ptr<FileAdd> takeEndedFileAdd();
    // Keeps or discards the ended file and says what there is to say.
    bool completeFileAdd(FileAdd &add);
    // MainWindow::vaultType at the last Copy or Cut; none before the first of this run.
    int clipboardVaultType = -1;
    // Test seam: when set, a drop (and Add File(s)) calls it in place of the
    // transfer of one path ("encryptFile", "encryptDir", "decryptItem", "copyDir").
    std::function<bool(const QString &operation, const QString &source, bool &ask)> dropSeam;
    // Files the user chose to delete from their vault during an extraction.
    QList<QPointer<ZORItem>> invalidItems;
    // The files and folders the running extraction has written.
    int extractedCount = 0;
    // The relative paths of the items an extraction could not write (not
    // those the user kept or cancelled, nor those leftInPlace names).
    QStringList notExtracted;
    // The refusals of the running copy or extraction: what it did not write
    // over because it is the drive's own or a vault's (localChangeRefusals),
    // told once at its end (tellLeftInPlace).
    QStringList leftInPlace;
    // While a copy or an extraction runs, the one look its replaceRefusal
    // asks for every file it would write over: made at the first, taken
    // again after a drive came or went, let go at the command's end.
    class ReplaceLook
    {
    public:
        explicit ReplaceLook(MainWindow *window);
        ~ReplaceLook();
        ReplaceLook(const ReplaceLook &) = delete;
        ReplaceLook &operator=(const ReplaceLook &) = delete;

    private:
        MainWindow *m_window;
        bool m_outer = false;
    };
    bool replaceLookOpen = false;
    std::unique_ptr<LocalGuard> replaceGuard;
    // Why the running copy or extraction may not write over `path`
    // (localChangeRefusal, Replace): through the command's one look while a
    // ReplaceLook lives, else through a look of its own.
    QString replaceRefusal(const QString &path);
    // The running command's one look while a ReplaceLook lives; null else.
    const LocalGuard *commandLook();
    // How long a cancel waits for the running file to complete.
    unsigned long cancelWaitMs = 1000;
    QString passwordHintText;
    QTranslator *translator = nullptr;
    QTranslator *qtTranslator = nullptr;
    // Where Qt's catalogues are looked for: the system's Qt translations.
    QString qtCatalogueFolder = systemQtCatalogueFolder();
    // Owned by members, as the form: an exit that unwinds the constructor in a
    // test frees them too. The worker has no Qt parent.
    std::unique_ptr<ZORCryptoThread> cryptoThread;
    QString downloadFileName;
    QUrl downloadUrl;
    // The update download: the archive file, its progress window, the
    // running reply and the user's cancel.
    QFile *downloadFile = nullptr;
    QProgressDialog *downloadProgressDialog = nullptr;
    QNetworkReply *downloadReply = nullptr;
    bool downloadAborted = false;
    // The reply has ended (the start's wait then goes on), redirects aside.
    bool downloadDone = false;
    // The private folder of this download (archive and unpacked updater),
    // the bytes written, the redirects followed, and why it failed (set
    // while the reply still runs).
    QString downloadFolder;
    qint64 downloadWritten = 0;
    int downloadRedirects = 0;
    QString downloadFailure;
    // Ends a failed or cancelled download: boxes (unless cancelled or
    // locked; the log has the failure), and nothing of it left on the disk.
    void endDownload(const QString &failure);
    // Stops the running reply with `failure` as the reason.
    void failDownload(const QString &failure);
    // Unpacks the archive on a thread of its own and starts the updater;
    // then the program quits. The lock, the quit and Cancel stop it first.
    void installUpdate();
    // Set while the update unpacks: stops the unpacking and awaits its thread.
    std::function<void()> stopUpdateUnpacking;
    // The program ends with its drive: the update's transfer and unpacking
    // stop and are awaited, and its folder goes.
    void stopUpdateForExit();
    QString languageFile;
    // "-lang" was given: the settings do not choose the language.
    bool langFromCommandLine = false;
    QStringList languageCodes;
    // Deletes the form's path list, which has no parent, with the form.
    struct FormDeleter {
        void operator()(Ui_MainWindowClass *form) const;
    };
    // Owned by members, so that an exit path that unwinds the constructor in a
    // test frees them too.
    std::unique_ptr<Ui_MainWindowClass, FormDeleter> ui;
    // The tool bar's spacer; actionLock goes right before it.
    QAction *toolbarSpacerAction = nullptr;
    QLabel *lblToolbarLogo = nullptr;
    int failedLoginCount = 0;
    int encryptionMethod = 0;
    // "Restore to default" was pressed in the Options dialog now open.
    bool resetConfirmDelete = false;
    QString documentsFolder;
    QString dataFolder;
    QAction *actionShowName = nullptr;
    QAction *actionShowType = nullptr;
    QAction *actionShowSize = nullptr;
    QAction *actionShowOriginalSize = nullptr;
    QAction *actionShowDateCreated = nullptr;
    QAction *actionShowDateModified = nullptr;
    // The containers entered, oldest first, each by its vault's index file and
    // its path inside the vault: namesake vaults show paths that change as
    // they are numbered again.
    std::unique_ptr<QList<ItemClipboard::Entry>> navigationHistory;
    int historyIndex = 0;
    // Its destruction wipes the working copies still open in other applications.
    std::unique_ptr<ZORFileWatcher> fileWatcher;
    PwdManagerDialog *pwdManager = nullptr;
    // A password store the drive refused when the lock closed the password
    // manager, enciphered under the drive key: tried again after the next
    // login every few seconds, handed to the next password manager window of
    // its drive, and named at the end when it still fails.
    PwdOwedStore pwdOwedStore;
    QTimer *pwdOwedTimer = nullptr;
    // At the lock, once the window's work has ended: its owed save once more,
    // then what still fails is kept here.
    void keepOwedPasswordStore(PwdManagerDialog *manager, const QString &serial);
    // After a login: the kept store is tried, and its refusal told.
    void resumeOwedPasswordStore();
    void payOwedPasswordStore();
    // The files of password changes kept aside for the working drive that
    // the user has not read of yet: told with the login's results, each
    // noted as read once its box was answered (passwordsAsideAnswered).
    void tellPasswordsAside();
    void passwordsAsideAnswered(const QString &text, bool answered);
    QStringList pwdAsideTold;
    QString pwdAsideText;
    // At the window's close: the window's and the kept store's saves once
    // more; the texts naming what could not be kept.
    QStringList settlePasswordSavesAtClose();
    // The browser password export: reads the drive's "pwd.dat" anew and
    // writes "pwdbrowser.zor", all in memory; nothing on any failure.
    void copyPwd();
    void openDatabase(QString path, char *key);
    // The store of one export run, and whether its read succeeded.
    PwdDatabase *pwdExportDatabase = nullptr;
    bool pwdExportRead = false;
    quint64 diskSizeKB = 0;
    // The working drive's serial as the last login found it.
    QString stickSerial;
    // The working drive's BSD name.
    QString diskName;
    // The registered drives' serials, in the registry's order, as the start
    // found them.
    QStringList startSerials;
    QString systemPath;
    QTimer *idleTimer = nullptr;
    QTimer *mountTimer = nullptr;
    MountWatcher *mountWatcher = nullptr;
    // Above 0 while a drive event is handled: its boxes run event loops, and
    // a tick arriving then must not handle the same event again.
    int driveEventDepth = 0;
    QTimer *capsLockTimer = nullptr;
    ZORExpiredDate *expiredDate = nullptr;
    LocalDirTreeModel *localDirModel = nullptr;
    // The window parents only its directory watcher.
    std::unique_ptr<LocalFileSystemModel> localFileModel;
    bool doNotShowHowTo = false;
    QString firstPassword;
    QNetworkAccessManager networkManager;
    // The command line as phase C read it; the language steps use it again.
    QStringList commandLine;
    // While false, a restore reloads the vault tree from the restored indexes.
    bool skipVaultLoading = false;
    // The cloud plug-in's answer while a cloud vault loads (4: done).
    int pluginReplyState = 0;
};
