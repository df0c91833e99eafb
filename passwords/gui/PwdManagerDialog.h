#pragma once

#include "IdlePause.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSharedMemory>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

class CListEntry;
class CListGroup;
class PwdDatabase;
class PwdOwedStore;
class ZorCSVData;
class QClipboard;
class QTreeWidgetItem;
class QUrl;
class Ui_PwdManagerDialog;
class pwdprogressDialog;

// The 256 icons of accounts and groups, 16 x 16 each, cut row by row from
// ":/res/listicon.png". One list for the program; each loadImages() refills it.
extern QVector<QPixmap> *ListImage;
void loadImages();

// The password manager window: the password store of the working drive in a
// group tree, an account list and a detail pane. The store is read from the
// drive's "pwd.dat" when the window is built and written back whole after
// every change, enciphered under the drive key. Plain database bytes never
// reach a file.
class PwdManagerDialog : public QDialog
{
    Q_OBJECT

public:
    enum SelectionState { SelNone, SelSingle, SelMultiple, SelSearchResults };

    // Takes over key (a new[]-allocated copy of the drive key, may be null)
    // and clears it when done. Loads the store; when "pwd.dat" exists but
    // cannot be read the user is told and isLoaded() is false: such a window
    // must not be shown, and it never writes.
    PwdManagerDialog(const QString &databasePath, char *key, const QString &tempDir, QWidget *parent = nullptr,
                     Qt::WindowFlags flags = {});
    ~PwdManagerDialog() override;

    bool isLoaded() const { return loaded; }

    // A modal box with one button per caption (in this order); the index of
    // the caption pressed, or -1 when the box closed without one (the window
    // closing, the lock). With `defaultButton`, that caption's button is the
    // one Enter presses.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, QStringList buttons,
                    int defaultButton = -1);
    void setStateModified(bool state);
    // Reads the enciphered store at path into the database; false when it
    // cannot be read (nothing is shown).
    bool openDatabase(QString path, char *key);
    // Writes the whole store to path, enciphered under key, replacing the file
    // only when complete. A refusal keeps the change in the window: it is
    // named with the drive's reason once the running command has finished
    // (again only for another reason or after a save has succeeded), and the
    // save is tried again every few seconds in a step of its own.
    bool save(QString path, char *key);
    // Names the change the next save writes, for the box should the drive
    // refuse it.
    void noteChange(const QString &change);
    // Changes the drive has refused and does not hold yet.
    bool owesSave() const { return !unsavedChanges.isEmpty(); }
    QStringList refusedChanges() const { return unsavedChanges; }
    // The owed save's own step, from the retry timer: never inside a command,
    // a box or long work.
    void retryOwedSave();
    // At the lock, while the key is still there: the owed store enciphered,
    // for the main window to keep past the window; the window owes nothing
    // afterwards.
    PwdOwedStore takeOwedStore(const QString &serial);
    // After a login: a store the lock kept for this window's drive replaces
    // the one read from the drive, and its save is owed. False when it does
    // not read under this window's key (nothing changes then).
    bool adoptOwedStore(const PwdOwedStore &store);
    // At the application's end: the owed save once more; the texts naming
    // what the drive still refused, kept on this computer for the next login
    // of its drive or, where that failed, lost (the window then owes nothing).
    QStringList settleAtEnding();
    // The box with the words settleAtEnding() gave was answered: what they
    // told of as kept aside is noted as read.
    void endingWordsRead();
    // What "pwd.dat" held when the window read it or last wrote it.
    const QByteArray &storeSeen() const { return seen; }
    // Why the drive refused a write, in the user's words, from its errno.
    static QString refusalReason(int error);
    // The box of a refused save: the changes, the reason, and what happens next.
    static QString refusalText(const QStringList &changes, int error, const QString &next);
    // What happens next to changes an ending left on this computer.
    static QString keptAtEndingText();
    // What happens next to changes the drive's key no longer opens.
    static QString keptAsideText();
    void stopTimeOut();
    bool closeDatabase();
    // Clears and drops the drive key: nothing is written from then on.
    void releaseKey();
    // True when the file exists and, deciphered with key, inflates as one
    // whole zlib stream: the encrypted form of the CSV exchange file.
    bool isValidFile(QString path, char *key);

    // The actions for the group tree's and the account list's selection.
    void setStateGroupSelected(SelectionState state);
    void setStateEntrySelected(SelectionState state);
    // The one selected account in the pane; empty for none or several.
    void updateDetailView();

    // Test seam: what runs the account editor on a record with a window
    // title; returns the editor's result (0 nothing changed, 1 changed,
    // 2 changed and moved to another group). Empty: the real editor.
    using EntryEditor = std::function<int(PwdManagerDialog *window, CListEntry *entry, const QString &title)>;
    static void setEntryEditor(EntryEditor editor);
    // Test seam: runs at each step of an import's or an export's progress,
    // just before the step processes events; what it posts arrives inside
    // the work, at that step, however fast the work runs.
    using ProgressStepHook = std::function<void()>;
    static void setProgressStepHook(ProgressStepHook hook);

    PwdDatabase *database = nullptr;
    QList<quint32> searchResults;
    // The working drive's "System Files" folder and its serial, set by the
    // main window.
    QString systemPath;
    QString driveSerial;
    // The computer's folder where a refused store is kept for the next login
    // of its drive, set by the main window; none: nothing is kept.
    QString keptFolder;
    bool hidePasswords = true;
    QSharedMemory sharedMemory;
    pwdprogressDialog *progressDialog = nullptr;
    bool modified = false;
    Ui_PwdManagerDialog *ui = nullptr;
    QClipboard *clipboard = nullptr;
    QTimer clipboardTimer;
    SelectionState groupState = SelNone;
    QString tempPath;
    // The database file and the drive key every save uses.
    QString file;
    char *pwkey = nullptr;
    // Set when the lock closes the window: its running work asks and tells
    // nothing more.
    bool closedForLock = false;

public slots:
    // User activity in the window's dialogs and boxes.
    void userAction();

signals:
    void stopTimeOut_action();
    void user_action();
    void entryChanged();
    void updateCopyPwd();
    void closing();

public slots:
    // Escape (and the lock's reject) end the window as its close does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void OnNewGroup();
    void OnDeleteGroup();
    void OnEditGroup();
    void OnGroupDoubleClicked();
    void OnItemExpanded(QTreeWidgetItem *item);
    void OnItemCollaped(QTreeWidgetItem *item);
    void OnGroupSelectionChanged();
    void OnViewShowEntryDetails(bool show);
    void OnEntrySelectionChanged();
    void OnCurrentGroupChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void OnHidePassword();
    void OnNewEntry();
    void OnEditEntry();
    void OnDeleteEntry();
    void OnEntryItemDoubleClicked(QTreeWidgetItem *item);
    void OnSearch();
    void OnAdvanceSearch();
    void OnUrlClicked(const QUrl &url);
    void OnCopyPasswordToClipboard();
    void OnExportCSV();
    void OnExportPlainTextCSV();
    void OnImportCSV();
    void OnImportLastPass();
    void OnImport1Password();
    void OnModified();
    void OnStartTimeout();
    void on_progressDialog_canceled();

private:
    // A command's hold on the idle count, from its first step to its last:
    // tells stopTimeOut_action() as it begins and user_action() as it ends,
    // on every path.
    class CommandHold
    {
    public:
        explicit CommandHold(PwdManagerDialog *window) : window(window)
        {
            ++window->commandsRunning;
            emit window->stopTimeOut_action();
        }
        ~CommandHold()
        {
            if (!window)
                return;
            --window->commandsRunning;
            emit window->user_action();
        }
        CommandHold(const CommandHold &) = delete;
        CommandHold &operator=(const CommandHold &) = delete;

    private:
        IdlePause pause;
        QPointer<PwdManagerDialog> window;
    };

    // The export and import commands' file dialog; empty when none was chosen.
    QString chooseExchangeFile(const QString &directory, const QString &filter, bool saving);
    void exportExchangeFile(bool encrypted);
    void startProgress(const QString &task);
    // One step of the progress window: events, the bar, and false once the
    // user cancelled.
    bool progressStep(int value);
    // Shows "Cannot open file..." when the file cannot be read, or when a
    // LastPass or 1Password file is no text.
    bool readImportFile(const QString &path, ZorCSVData &csv, bool exchange);
    // Closes the progress window and, after a change, refills the views once
    // (the group tree's refill saves the store).
    void finishImport(bool changed);
    // The closing message: how many accounts were added and replaced.
    void reportImported(int added, int replaced = 0);

    void buildToolbar();
    void loadDatabase();
    void addFavoriteGroup();
    void connectSignals();
    void fillMenus();
    void setLook();
    void showViews();
    CListGroup *selectedGroup() const;
    // Whether a group below parent (the top level for none) holds name,
    // ignoring case: its direct children only, or its whole sub-tree.
    bool groupNameTaken(const QString &name, CListGroup *parent, bool anyDepth) const;
    void selectGroupRow(int position);
    void warn(const QString &text);
    void editEntry(CListEntry *entry);
    // Runs the search dialog on group (null: every account) and shows what
    // an accepted search found.
    void search(CListGroup *group);
    int runEntryEditor(CListEntry *entry, const QString &title);
    // The first selected account, or null.
    CListEntry *firstSelectedEntry() const;
    // Opens entry's address, written as in an account (a bare host is
    // completed with "http://"): to the companion browser with the entry's
    // credentials when it is registered, else with the desktop. Anything but
    // a web address is refused with a message.
    void openAccountUrl(const QString &written, const CListEntry *entry);
    // The companion browser's enciphered copy of a password in shared memory,
    // and its zeroing when the window goes.
    void writeClipboardBlock(const QString &password);
    void releaseClipboardBlock();
    static EntryEditor &entryEditorSeam();
    static ProgressStepHook &progressStepSeam();

    // Writes the store; false with the drive's errno (0 when it gave none,
    // PwdOwedStore::OtherDrive for another drive there). Shows nothing.
    bool writeStore(const QString &path, const char *key, int *error);
    void saveRefused(int error);
    void saveTaken();
    // The owed store as it stands, enciphered, for `serial` (`enciphered`:
    // the store's bytes already made); empty when it cannot be made.
    PwdOwedStore owedStore(const QString &serial, const QByteArray &enciphered = QByteArray()) const;
    // The owed store kept on this computer, so that any ending, a kill too,
    // leaves the next login of the drive its save or a word.
    bool keepForNextLogin(const QByteArray &enciphered = QByteArray());
    // Removes the kept file, only when it is this window's own.
    void dropOwnKept();
    void tellRefusal();
    void tellKeptSaved();
    // The drive's key no longer opens what the window holds
    // (PwdOwedStore::OtherKey): the changes are kept aside on this computer,
    // and the window owes nothing more. The words for the user.
    QString keepAsideRefused();
    void tellKeptAside();

    bool loaded = false;
    // What "pwd.dat" held when read or last written: a save writes only over that.
    QByteArray seen;
    // A digest of what was last kept on this computer.
    QByteArray keptState;
    // The kept file on this computer is this window's: written by it, or
    // standing for the store it took in. Only then does a save remove it;
    // another one waits for its own road.
    bool keptIsOwn = false;
    // Changes kept from before this window (taken in) and not yet saved:
    // the save that writes them says so.
    QStringList keptChanges;
    bool keptSavedQueued = false;
    // Words of changes kept aside, shown once the running command has ended,
    // and the files they went to: noted as read once the box is answered,
    // else told at the next login of the drive.
    QStringList keptAsideWords;
    QStringList keptAsidePaths;
    QStringList endingAsidePaths;
    // What the next save writes, named by the command that changed it.
    QString pendingChange;
    // The changes the drive refused, in the order made; empty once a save is taken.
    QStringList unsavedChanges;
    // The errno of the last refusal, and the one last told (-1: none told
    // since the last save taken).
    int saveError = 0;
    int toldSaveError = -1;
    bool refusalQueued = false;
    QTimer *retryTimer = nullptr;
    // Commands running in the window (CommandHold): the retry waits for them.
    int commandsRunning = 0;
    // Held from a change in the group tree until the save that follows it.
    std::unique_ptr<IdlePause> unsavedHold;
};
