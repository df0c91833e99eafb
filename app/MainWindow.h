#pragma once

#include "MainWindowState.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class LocalFileSystemModel;
class QAbstractItemModel;
class QAbstractItemView;
class MountWatcher;
class PwdManagerDialog;
class QAction;
class QFileSystemModel;
class QLabel;
class QMenu;
class QModelIndex;
class QPoint;
class QSettings;
class QTimer;
class QTranslator;
class Ui_MainWindowClass;
class ZORCryptoThread;
class ZORExpiredDate;
class ZORFileWatcher;
class ZORItem;
class ZORItemContainer;
class ZORProgressDialog;
class ZORStick;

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
    // idle timer is stopped on return.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, QStringList captions);

    // Chooses the temporary folder, removing what an earlier call chose.
    void setTempPath();
    // Hands tempPath to the parts that keep their own copy and creates the
    // folder (private to the user).
    void handOverTempPath();

    // The working drive's settings file: window state, language, password
    // hint, how-to flag and the update schedule. readSettings() never throws
    // and keeps the defaults when the file is missing or damaged;
    // writeSettings() leaves the work copy for its caller to encrypt back and
    // throws ZORException when it cannot be written.
    void readSettings();
    void writeSettings();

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

    // The scheduled update check.
    void autoCheckUpdate();

    // Drives. Gives every newly registered drive its system folder and an
    // authorisation file holding only its own record, merging the records of
    // the file it had; a failure shows a warning and the drive still counts
    // as handled. Then rebuilds the search index.
    void onSticksInserted();
    // Returns when the working volume is still mounted where the working
    // system folder lies; otherwise wipes the working copies, tells the user
    // and ends the program.
    void checkVolChange();
    // True when nothing can be written to the working drive (or there is none).
    bool checkDiskWriteProtected();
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

    // Shows the container in the vault views and fits the actions to it.
    void updateView(ZORItemContainer *container);
    // Puts the vault contents model back into the contents views when they
    // show search results.
    void showFileSystemView();
    // Selects the current container in the folder tree.
    void syncDirView();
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
    // User activity: restart the idle count unless the login page shows.
    void startTimeOut();
    void stopTimeOut();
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

    // Context menus of the vault pane's views and of the computer pane's details view.
    void showContextMenu(const QPoint &pos);
    void localShowContextMenu(const QPoint &pos);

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

    // The crypto worker and the progress dialog.
    void crypto_progress(int percent);
    void crypto_Message(const QString &msg);
    void crypto_AccessDeny_Message(const QString &msg);
    void progress_canceled();

    void on_btnLogin_clicked(bool checked = false);
    // The login page's language combo: item i > 0 is languageCodes[i - 1].
    void on_cboLanguage_currentIndexChanged(int index);
    // The password has reached its maximum age.
    void actionPasswordExpired_triggered();
    void on_actionExit_triggered();
    // Opens the support page in the desktop's browser.
    void on_actionSupport_Center_triggered();
    void on_actionAbout_triggered();
    // The Options dialog switched the delete confirmation back on.
    void SaveResetConfirmDelete();

private slots:
    // The drive timer: acts on a volume mounted, else on one unmounted.
    void MountUnmountUSB();

    // The working drive's security settings.
    void on_actionOptions_triggered();
    void on_actionSetTimeOut_triggered();
    void on_actionSetPasswordTimeOut_triggered();

protected:
    // Closes the password manager first.
    void closeEvent(QCloseEvent *event) override;

private:
    friend class MainWindowTestAccess;

    // The drive timer and the watcher that raises its flags.
    void startDriveWatch();
    // The drive handling's calls on the search index and the file watcher.
    void clearSearchIndex() const;
    void removeWatchingFiles();

    static bool startUpReaches(StartUpPhase phase);

    // The login page as the start leaves it: Login disabled, the hint, the
    // caps-lock warning, the locked commands and the focus.
    void startLoginPage();
    // The two outcomes of a login.
    void loginSucceeded();
    // The explorer page with everything it needs, after a login or at the end
    // of a first run.
    void openExplorerPage();
    void loginFailed();
    // Loads the vaults of drive `serial` and unloads the others; a vault that
    // fails is reported and the walk goes on. With keepLoaded, vaults whose
    // content is still in memory (a lock during a transfer kept them) are not
    // read a second time.
    void loadDriveVaults(const QString &serial, bool keepLoaded);
    // Unloads every loaded vault, forgets every drive's key and shows the
    // root; failures are added to `warnings`.
    void releaseVaultsAndKeys(QStringList &warnings);
    // Closes every window shown over the main window, parented or not.
    void closeWindowsForLock();
    // The commands that change vaults or security settings, off while the
    // login page shows.
    void setLockedCommandsEnabled(bool enabled);
    // Tools menu after a login: Change Password, Backup Data, Restore Data, a
    // separator and Options..., however often it runs.
    void addLoginToolEntries();
    void showWarnings(const QStringList &texts);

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
    // New menus, owned by the caller.
    QMenu *createContentsMenu();
    QMenu *createLocalMenu();
    void createIdleTimer();
    // Right-to-left exactly for the Arabic codes.
    void applyLayoutDirection();
    // The vaults listed in the working drive's "filesys.zor", not loaded.
    void readVaultList();
    // The folder tree's index of the container at `path`, searched depth
    // first below `index`; invalid when none.
    QModelIndex findDirViewItem(const QModelIndex &index, const QString &path) const;
    // Names break into lines only in the icon mode.
    void setNameWrapped(bool wrapped);
    // The view becoming visible takes the other one's current index when that
    // carries an item of the current container.
    void takeCurrentIndex(QAbstractItemView *to, const QAbstractItemView *from);
    void logDrives(const QStringList &serials);
    void keepPreparedDrive();
    [[noreturn]] void exitWithoutDrive();

    ZORProgressDialog *progressDialog = nullptr;
    // The model of the pane the user last clicked.
    QAbstractItemModel *activeModel = nullptr;
    // True while an add or extract transfer runs: the lock then keeps the
    // vaults and keys until it ends.
    bool transferRunning = false;
    // Set once the worker's failure to write, or to read, was shown in the
    // current transfer.
    bool cryptoErrorShown = false;
    bool accessDenyShown = false;
    QString passwordHintText;
    QTranslator *translator = nullptr;
    // Owned by members, as the form: an exit that unwinds the constructor in a
    // test frees them too. The worker has no Qt parent.
    std::unique_ptr<ZORCryptoThread> cryptoThread;
    QString downloadFileName;
    QUrl downloadUrl;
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
    // Display paths of the containers entered, oldest first.
    std::unique_ptr<QStringList> navigationHistory;
    int historyIndex = 0;
    // Its destruction wipes the working copies still open in other applications.
    std::unique_ptr<ZORFileWatcher> fileWatcher;
    PwdManagerDialog *pwdManager = nullptr;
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
    QFileSystemModel *localDirModel = nullptr;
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
