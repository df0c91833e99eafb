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
class MountWatcher;
class PwdManagerDialog;
class QAction;
class QFileSystemModel;
class QLabel;
class QMenu;
class QPoint;
class QTimer;
class QTranslator;
class Ui_MainWindowClass;
class ZORCryptoThread;
class ZORExpiredDate;
class ZORFileWatcher;
class ZORItem;
class ZORItemContainer;
class ZORProgressDialog;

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

    Ui_MainWindowClass *form() const { return ui.get(); }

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

    // Shows the container in the vault views and fits the actions to it.
    void updateView(ZORItemContainer *container);
    // Enters the item and everything below it into the search index.
    void buildSearchIndex(ZORItem *item) const;

    // Test seam: start-up stops after `phase` (every phase runs by default).
    static void setLastStartUpPhase(StartUpPhase phase);

signals:
    void appLocked();

public slots:
    // User activity: restart the idle count unless the login page shows.
    void startTimeOut();
    void stopTimeOut();
    // The idle timer ran out.
    void timeout_timer();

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

    void on_btnLogin_clicked(bool checked = false);
    void on_actionExit_triggered();

private slots:
    // The drive timer: acts on a volume mounted, else on one unmounted.
    void MountUnmountUSB();

private:
    friend class MainWindowTestAccess;

    // The drive timer and the watcher that raises its flags.
    void startDriveWatch();
    // Until the search index and the file watcher are wired in, these stand
    // in for them.
    void clearSearchIndex() const;
    void removeWatchingFiles();

    static bool startUpReaches(StartUpPhase phase);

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
    // New menus, owned by the caller.
    QMenu *createContentsMenu();
    QMenu *createLocalMenu();
    void createIdleTimer();
    void logDrives(const QStringList &serials);
    void keepPreparedDrive();
    [[noreturn]] void exitWithoutDrive();

    ZORProgressDialog *progressDialog = nullptr;
    QString passwordHintText;
    QTranslator *translator = nullptr;
    ZORCryptoThread *cryptoThread = nullptr;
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
    ZORFileWatcher *fileWatcher = nullptr;
    PwdManagerDialog *pwdManager = nullptr;
    quint64 diskSizeKB = 0;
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
    LocalFileSystemModel *localFileModel = nullptr;
    bool doNotShowHowTo = false;
    QString firstPassword;
    QNetworkAccessManager networkManager;
    // The command line as phase C read it; the language steps use it again.
    QStringList commandLine;
};
