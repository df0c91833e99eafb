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
    // only when complete. A failure is shown once after the running command,
    // and again only after a save has succeeded.
    bool save(QString path, char *key);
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

    PwdDatabase *database = nullptr;
    QList<quint32> searchResults;
    // The working drive's "System Files" folder, set by the main window.
    QString systemPath;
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
        explicit CommandHold(PwdManagerDialog *window) : window(window) { emit window->stopTimeOut_action(); }
        ~CommandHold()
        {
            if (window)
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
    void reportSaveFailure(const QString &message);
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

    bool loaded = false;
    // A failed save has been reported; cleared by the next save that succeeds.
    bool saveFailureReported = false;
    // Held from a change in the group tree until the save that follows it.
    std::unique_ptr<IdlePause> unsavedHold;
};
