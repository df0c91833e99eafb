// Renaming, deleting and copying files and folders of the computer pane.
#include "MainWindow.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "LocalFileSystemModel.h"
#include "ZORFileSystem.h"
#include "ZORInputDialog.h"
#include "ZORProgressDialog.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSet>
#include <QUuid>

#include <algorithm>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Looked up under the MainWindowClass context, not through tr(), so the caption uses the
// translation filed there.
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// Adds a slash only where the folder lacks one: "/" and "a" give "/a", "/home" and "a" give
// "/home/a". An empty folder yields "/a", a path from the root.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Whether `path` is `ancestor` or lies inside it, links resolved.
bool isWithin(const QString &path, const QString &ancestor)
{
    // canonicalFilePath() is empty for a path that does not exist, so a missing path on either
    // side counts as not within.
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString a = QFileInfo(ancestor).canonicalFilePath();
    if (p.isEmpty() || a.isEmpty())
        return false;
    // The slash keeps a sibling with a longer name out: "/a/bc" starts with "/a/b" but not with
    // "/a/b/". The root already ends in one and gets no second.
    return p == a || p.startsWith(a.endsWith(QLatin1Char('/')) ? a : a + QLatin1Char('/'));
}
// A link with the same target text as the source's, replacing the target in
// one rename, as a file copy does.
bool copyLink(const QString &source, const QString &target)
{
    QByteArray text(4096, '\0');
    // readlink() writes no terminating zero and cuts a long text silently. A result that fills all
    // 4096 bytes may be cut, so it is refused instead of making a link to the wrong place.
    const ssize_t n = ::readlink(QFile::encodeName(source).constData(), text.data(), size_t(text.size()));
    if (n < 0 || n >= text.size())
        return false;
    text.truncate(int(n));
    const QFileInfo targetInfo(target);
    // The temporary link lies in the target's own folder, because rename() cannot cross file
    // systems. The UUID keeps the name free, which symlink() needs since it fails on an existing
    // entry.
    const QString temp = targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                         QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".link");
    const QByteArray tempName = QFile::encodeName(temp);
    if (::symlink(text.constData(), tempName.constData()) != 0)
        return false;
    // rename() acts on the target entry itself: an existing link there is replaced, not the file
    // it points to. On failure the target is untouched and the temporary link is taken away again.
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}
} // namespace

// Returns copies of the file details, not model indexes, so callers can go on using them while
// dialogs run and the model changes. Without a selection model or file model the list is empty.
QList<QFileInfo> MainWindow::selectedLocalRows() const
{
    QList<QFileInfo> rows;
    const QItemSelectionModel *selection = ui->fsTreeView->selectionModel();
    if (!selection || !localFileModel)
        return rows;
    // A selected row yields one index for each column, so only column 0 counts. Otherwise a row
    // would come up several times.
    const QModelIndexList indexes = selection->selectedIndexes();
    // An entry that has not answered is left out.
    for (const QModelIndex &index : indexes)
        if (index.column() == 0 && localFileModel->fileInfo(index).exists())
            rows.append(localFileModel->fileInfo(index));
    return rows;
}

// Builds a new guard on each call. Code that checks many paths should share one, as
// localChangeRefusals does.
LocalGuard MainWindow::localGuard() const
{
    return LocalGuard();
}

// An empty result means the vault has no objection to the change. Otherwise the text is a sentence
// naming what the path is to the vault, followed by the reason and the way to do it properly.
// Callers test for emptiness, so each refusal must yield some text.
QString MainWindow::vaultRefusalText(const LocalGuard::VaultVerdict &verdict, const QString &path,
                                     LocalChange change) const
{
    if (verdict.ground == LocalGuard::VaultGround::None)
        return QString();
    const QString shown = FormMirror::ownOrder(QDir::toNativeSeparators(path));
    const QString name = FormMirror::ownOrder(verdict.vaultName);
    const bool holds = verdict.ground == LocalGuard::VaultGround::Holds;
    // A verdict that names a drive is worded by driveVaultRefusalText, whose advice depends on
    // which drive it is.
    if (!verdict.drive.isEmpty())
        return driveVaultRefusalText(verdict, shown, name, change);
    // The square brackets around the path are not just decoration: leftInPlaceText finds the path
    // by them, so translations must keep them. Both values go into one arg() call, so a "%2"
    // inside a file name is not taken for a placeholder.
    QString what;
    if (verdict.loaded)
        what = holds ? tr("[%1] holds the open vault \"%2\".").arg(shown, name)
                     : tr("[%1] is part of the open vault \"%2\".").arg(shown, name);
    else
        what = holds ? tr("[%1] holds the vault \"%2\" of your list.").arg(shown, name)
                     : tr("[%1] is part of the vault \"%2\" of your list.").arg(shown, name);
    QString why;
    switch (change) {
    case LocalChange::Rename:
        why = tr("Renaming it here would cut the vault off from its files. To rename the vault, use Edit > "
                 "Rename in the vault pane. To rename a folder that holds it, first take the vault out of your "
                 "list with File > Disconnect Vault, then add it again with File > Locate Existing Vault(s).");
        break;
    case LocalChange::Move:
        why = tr("Moving it here would cut the vault off from its files. To move a folder that holds the vault, "
                 "first take the vault out of your list with File > Disconnect Vault, then add it again from its "
                 "new place with File > Locate Existing Vault(s).");
        break;
    case LocalChange::Delete:
        why = tr("Deleting it here would cut the vault off from its files. To delete a vault's files, first take "
                 "the vault out of your list with File > Disconnect Vault.");
        break;
    case LocalChange::RemoveOriginal:
        why = tr("Removing it would cut the vault off from its files.") + QLatin1Char(' ') +
              tr("Its copy is in the vault; the original stays here.");
        break;
    case LocalChange::Replace:
        why = tr("Writing over it would cut the vault off from its files. To replace a vault's files, first take "
                 "the vault out of your list with File > Disconnect Vault.");
        break;
    }
    return what + QLatin1Char(' ') + why;
}

// Called by vaultRefusalText once it knows there is a ground and a drive. It opens with the same
// bracketed path, so these refusals can be grouped by leftInPlaceText too.
QString MainWindow::driveVaultRefusalText(const LocalGuard::VaultVerdict &verdict, const QString &shown,
                                          const QString &name, LocalChange change) const
{
    const QString drive = FormMirror::ownOrder(QDir::toNativeSeparators(verdict.drive));
    const QString what =
        verdict.ground == LocalGuard::VaultGround::Holds
            ? tr("[%1] holds the vault \"%2\" of the USB flash drive %3.").arg(shown, name, drive)
            : tr("[%1] is part of the vault \"%2\" of the USB flash drive %3.").arg(shown, name, drive);
    QString why;
    switch (change) {
    case LocalChange::Rename:
        why = tr("Renaming it here would cut the vault off from its files.");
        break;
    case LocalChange::Move:
        why = tr("Moving it here would cut the vault off from its files.");
        break;
    case LocalChange::Delete:
        why = tr("Deleting it here would cut the vault off from its files.");
        break;
    case LocalChange::RemoveOriginal:
        // Returns early because the copy is already in the vault and the user has nothing left to
        // do, so no step is added.
        return what + QLatin1Char(' ') + tr("Removing it would cut the vault off from its files.") + QLatin1Char(' ') +
               tr("Its copy is in the vault; the original stays here.");
    case LocalChange::Replace:
        why = tr("Writing over it would cut the vault off from its files.");
        break;
    }
    // The session's list does not name it: a vault of another drive of the
    // program is that drive's to change; one of this drive's, or one on a
    // drive that holds nothing of the program's own, joins the list first.
    const QString step = verdict.workingDrive || !verdict.programDrive
                             ? tr("To change that vault's files, first add it to your list with File > Locate "
                                  "Existing Vault(s).")
                             : tr("To change that vault's files, start the program from that drive and log in there.");
    return what + QLatin1Char(' ') + why + QLatin1Char(' ') + step;
}

// The counterpart of vaultRefusalText for the drive's own folder, with the same contract: empty
// means no objection, and the path stands in the first pair of brackets.
QString MainWindow::driveRefusalText(const LocalGuard::DriveVerdict &verdict, const QString &path,
                                     LocalChange change) const
{
    if (verdict.ground == DriveGround::None)
        return QString();
    const QString shown = FormMirror::ownOrder(QDir::toNativeSeparators(path));
    const bool holds = verdict.ground == DriveGround::Holds;
    // Another drive's folder is that drive's: its name says which, and only
    // a session of that drive changes it.
    const bool otherDrive = !verdict.drive.isEmpty() && !verdict.workingDrive;
    // Used only in the wording for another drive. For the working drive, or a verdict without a
    // drive, the text speaks of "the drive" without naming it.
    const QString drive = FormMirror::ownOrder(QDir::toNativeSeparators(verdict.drive));
    QString what;
    if (otherDrive)
        what = holds ? tr("[%1] holds the key, the vault list, the login records and the password store of the USB "
                          "flash drive %2.")
                           .arg(shown, drive)
                     : tr("[%1] is part of the own folder of the USB flash drive %2, which holds its key, its vault "
                          "list, its login records and its password store.")
                           .arg(shown, drive);
    else
        what = holds ? tr("[%1] holds the drive's key, its vault list, its login records and its password store.")
                           .arg(shown)
                     : tr("[%1] is part of the drive's own folder, which holds the drive's key, its vault list, its "
                          "login records and its password store.")
                           .arg(shown);
    const QString why = tr("They stay where they are while the program runs, whether or not a vault is open: "
                           "without them no password opens the drive's vaults.");
    // The advice fits the drive of this session. For another drive it is replaced below, since the
    // menu commands named here are not the way to change that one.
    QString step;
    switch (change) {
    case LocalChange::Rename:
        step = tr("To rename a vault, use Edit > Rename in the vault pane.");
        break;
    case LocalChange::Move:
        step = tr("To keep a copy of them elsewhere, use Tools > Backup Data.");
        break;
    case LocalChange::Delete:
        step = tr("To delete a vault, select it in the vault pane and use Edit > Delete.");
        break;
    case LocalChange::RemoveOriginal:
        step = tr("Its copy is in the vault; the original stays here.");
        break;
    case LocalChange::Replace:
        step = tr("To put the drive's own files back from a backup, use Tools > Restore Data.");
        break;
    }
    // RemoveOriginal keeps its own sentence even for another drive, since it only reports that the
    // copy is made and the original stays.
    if (otherDrive && change != LocalChange::RemoveOriginal)
        step = tr("To change them, start the program from that drive and log in there.");
    return what + QLatin1Char(' ') + why + QLatin1Char(' ') + step;
}

// For a single path: takes a new guard for this one question.
QString MainWindow::localChangeRefusal(const QString &path, LocalChange change) const
{
    return localChangeRefusal(LocalGuard(), path, change);
}

// The drive's own folder is asked about first, and its refusal wins. The vault is looked at only
// when the drive has no objection, so a path that is both gets one explanation, not two.
QString MainWindow::localChangeRefusal(const LocalGuard &guard, const QString &path, LocalChange change) const
{
    const QString refusal = driveRefusalText(guard.driveVerdict(path), path, change);
    return refusal.isEmpty() ? vaultRefusalText(guard.vaultGround(path), path, change) : refusal;
}

// Scope object that lets the replace checks made during its life share one LocalGuard. Scopes may
// nest: the outermost one opens the look, and only that one closes it.
MainWindow::ReplaceLook::ReplaceLook(MainWindow *window) : m_window(window)
{
    // Must be read before the flag is set on the next line, or no scope would count as the outer
    // one and the look would stay open.
    m_outer = !m_window->replaceLookOpen;
    m_window->replaceLookOpen = true;
}

MainWindow::ReplaceLook::~ReplaceLook()
{
    // An inner scope leaves flag and guard alone, because the outer one still relies on them.
    if (!m_outer)
        return;
    m_window->replaceLookOpen = false;
    // Dropping the guard makes the next command look afresh instead of judging by an old state.
    m_window->replaceGuard.reset();
}

// Returns null when no ReplaceLook is open; the caller then needs a guard of its own. The guard is
// made at the first question, not when the scope opens. The window owns it and a reset destroys
// it, so fetch the pointer for each use and do not store it.
const LocalGuard *MainWindow::commandLook()
{
    if (!replaceLookOpen)
        return nullptr;
    // Taken again after a drive came or went (MountUnmountUSB lets it go);
    // the vault list stays while the transfer runs.
    if (!replaceGuard)
        replaceGuard = std::make_unique<LocalGuard>();
    return replaceGuard.get();
}

// Empty when the path may be written over, because value() gives an empty string for a path
// missing from the hash.
QString MainWindow::replaceRefusal(const QString &path)
{
    return localChangeRefusals({path}, LocalChange::Replace).value(path);
}

// Checks a batch of paths against one guard and returns only the refused ones, each under the
// exact string passed in. Callers must look up with that same spelling. A path that is absent from
// the result is free to change.
QHash<QString, QString> MainWindow::localChangeRefusals(const QStringList &paths, LocalChange change)
{
    QHash<QString, QString> refused;
    if (paths.isEmpty())
        return refused;
    // Declared outside the if so that a guard made here outlives the loop that uses it through the
    // plain pointer.
    std::unique_ptr<LocalGuard> own;
    const LocalGuard *guard = commandLook();
    if (!guard) {
        own = std::make_unique<LocalGuard>();
        guard = own.get();
    }
    for (const QString &path : paths) {
        if (refused.contains(path))
            continue;
        const QString refusal = localChangeRefusal(*guard, path, change);
        if (!refusal.isEmpty())
            refused.insert(path, refusal);
    }
    return refused;
}

// For example, "[/d/x] is part of V." and "[/d/y] is part of V." differ only in the brackets and
// fall into one group. The result is "[/d/x]" on one line and "[/d/y] is part of V." on the next.
// An empty list gives an empty text.
QString MainWindow::leftInPlaceText(const QStringList &refusals)
{
    // Entries kept for the same reason share one explanation: their paths,
    // each on a line of its own, then the last one's whole word. A box of a
    // folder's files stays short enough for its button to show.
    struct Group {
        // Bracketed paths of the earlier entries. The newest entry is not among them: it stays
        // whole in the field below.
        QStringList paths;
        QString last;
    };
    QList<Group> groups;
    // Maps a reason to its position in groups. An index stays valid when append() moves the list's
    // elements, which a pointer would not. The list itself keeps the groups in the order they
    // first came up.
    QHash<QString, int> byReason;
    QSet<QString> seen;
    for (const QString &refusal : refusals) {
        if (seen.contains(refusal))
            continue;
        seen.insert(refusal);
        const int open = refusal.indexOf(QLatin1Char('['));
        const int close = open < 0 ? -1 : refusal.indexOf(QLatin1Char(']'), open);
        // The reason is the refusal with its first bracketed part cut out. Without brackets the
        // whole text is the reason, so such a refusal stands alone.
        const QString reason = close < 0 ? refusal : refusal.left(open) + refusal.mid(close + 1);
        auto it = byReason.find(reason);
        if (it == byReason.end()) {
            it = byReason.insert(reason, int(groups.size()));
            groups.append(Group());
        }
        // Taken only after a possible append(), which could otherwise leave the reference
        // dangling.
        Group &group = groups[it.value()];
        // The entry that was last until now shrinks to its bracketed path, and the new refusal
        // takes its place as the full sentence.
        if (!group.last.isEmpty() && close >= 0) {
            const int lastOpen = group.last.indexOf(QLatin1Char('['));
            group.paths << group.last.mid(lastOpen, group.last.indexOf(QLatin1Char(']'), lastOpen) - lastOpen + 1);
        }
        group.last = refusal;
    }
    if (groups.isEmpty())
        return QString();
    constexpr int Shown = 10;
    QStringList paragraphs;
    for (Group &group : groups) {
        if (group.paths.size() > Shown) {
            // The line "... and more" takes one of the ten places, hence the + 1. With 12 paths, 9
            // stay and the line counts 12 - 10 + 1 = 3. The full sentence of the last entry
            // follows and is not counted.
            const int more = int(group.paths.size()) - Shown + 1;
            group.paths = group.paths.mid(0, Shown - 1);
            group.paths << tr("... and %n more", nullptr, more);
        }
        paragraphs << (group.paths + QStringList{group.last}).join(QLatin1Char('\n'));
    }
    return tr("These were left as they are:") + QStringLiteral("\n\n") + paragraphs.join(QStringLiteral("\n\n"));
}

void MainWindow::tellLeftInPlace(const QStringList &refusals)
{
    const QString text = leftInPlaceText(refusals);
    // Kept for the next login when the lock came.
    if (!text.isEmpty())
        showWorkResult(QMessageBox::Warning, text);
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
    // The pair keeps its shortcuts behind the login page.
    if (isScreenLocked())
        return;
    const QList<QFileInfo> rows = selectedLocalRows();
    QStringList paths;
    for (const QFileInfo &row : rows)
        paths << row.absoluteFilePath();
    // Judged for all rows in one go, before the first prompt, so the rows share one guard.
    const QHash<QString, QString> refused = localChangeRefusals(paths, LocalChange::Rename);
    for (const QFileInfo &row : rows) {
        // Behind a drive's link the row may be any file of the computer.
        if (DriveFile::leadsOffDrive(row.absolutePath())) {
            // This ends the whole command, not just the row; the rows before it keep their new
            // names.
            showMessage(QMessageBox::Information, windowTitle(), driveLinkText(row.absolutePath()), {okCaption()});
            break;
        }
        // The drive's own folder and an open vault's keep their names: their
        // files would be lost to them.
        const QString refusal = refused.value(row.absoluteFilePath());
        if (!refusal.isEmpty()) {
            showMessage(QMessageBox::Information, windowTitle(), refusal, {okCaption()});
            // The message box runs its own event loop, so the lock may have come while it was
            // open. The same holds for each box and prompt in this loop, which is why the lock is
            // asked about after each.
            if (isScreenLocked())
                break;
            continue;
        }
        const QString oldName = FileUtils::getFileName(row.absoluteFilePath());
        ZORInputDialog prompt(this, windowTitle(), tr("Please enter its new name:") + QString(40, QLatin1Char(' ')),
                              QInputDialog::TextInput);
        prompt.setTextValue(oldName);
        const int answer = prompt.exec();
        // The lock closed the prompt: the other rows are not offered over the login page.
        if (isScreenLocked())
            break;
        if (answer != QDialog::Accepted)
            continue;
        // The new name is put in the row's own folder. If it is taken, the row keeps its old name
        // and the loop goes on to the next one.
        const QString target = row.absolutePath() + QLatin1Char('/') + prompt.textValue();
        if (QFile::exists(target)) {
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("An item with the name you specified already exists. Please try again."), {okCaption()});
        } else if (!QDir().rename(row.absoluteFilePath(), target)) {
            showMessage(QMessageBox::Information, windowTitle(), tr("The application can not rename a file"),
                        {okCaption()});
        }
        if (isScreenLocked())
            break;
    }
    // Also reached after a break, since earlier rows may already have been renamed.
    localFileModel->setRootPath(localFileModel->rootPath());
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    if (isScreenLocked())
        return;
    // All rows are checked before the question is put, so one that must stay stops the whole
    // command and no half of the selection is deleted.
    QStringList paths;
    bool folder = false;
    for (const QFileInfo &row : selectedLocalRows()) {
        // Behind a drive's link the row may be any file of the computer.
        if (DriveFile::leadsOffDrive(row.absolutePath())) {
            showMessage(QMessageBox::Information, windowTitle(), driveLinkText(row.absolutePath()), {okCaption()});
            return;
        }
        paths.append(row.absoluteFilePath());
        // Holds the kind of the last row only. That is enough, because it is read only when a
        // single path is selected.
        folder = row.isDir();
    }
    if (paths.isEmpty())
        return;
    // Nothing is asked, and nothing deleted, while a row belongs to the
    // drive's own folder or an open vault.
    const QHash<QString, QString> refused = localChangeRefusals(paths, LocalChange::Delete);
    for (const QString &path : qAsConst(paths)) {
        if (refused.contains(path)) {
            showMessage(QMessageBox::Information, windowTitle(), refused.value(path), {okCaption()});
            return;
        }
    }
    QString question;
    if (paths.size() == 1)
        question = folder ? tr("Are you sure you want to permanently delete this folder?")
                          : tr("Are you sure you want to permanently delete this file?");
    else
        question =
            tr("Are you sure you want to permanently delete these %1 items?").arg(QLocale().toString(paths.size()));
    // Enter keeps the files.
    const int answer = showMessage(QMessageBox::Question, windowTitle(), question,
                                   {QCoreApplication::translate("MainWindowClass", " Yes "),
                                    QCoreApplication::translate("MainWindowClass", " No ")},
                                   1);
    // 0 is the index of " Yes ". Any other answer leaves the files alone.
    if (answer == 0) {
        for (const QString &path : qAsConst(paths))
            FileUtils::remove(path, false);
    }
    localFileModel->setRootPath(localFileModel->rootPath());
}

// Copies one entry, file, link or folder, into the folder destination under its own name, and
// calls itself for a folder's contents. True means that everything was copied; a cancel, a
// refusal, a "no" or a failure anywhere below gives false. ask is a reference, so one "Yes to All"
// silences the questions for the rest of the run.
bool MainWindow::copyDir(QString source, QString destination, bool &ask, QString name)
{
    Q_UNUSED(name)
    if (progressDialog->isCanceled())
        return false;
    // exists() follows links and is false for one whose target is gone, so isSymLink() is asked as
    // well. A source that has vanished altogether counts as done, not as a failure.
    const QFileInfo info(source);
    if (!info.exists() && !info.isSymLink())
        return true;
    // Into itself or below itself the copy would never end.
    if (isWithin(destination, source))
        return false;
    // Nothing is copied through a drive's link, which may lead anywhere.
    if (DriveFile::leadsOffDrive(destination)) {
        showMessage(QMessageBox::Warning, windowTitle(), driveLinkText(destination), {okCaption()});
        return false;
    }

    // Links are copied as links, never followed.
    if (info.isSymLink() || !info.isDir()) {
        // destination is the folder to copy into, not the final name: "/a/x.txt" copied to "/b"
        // lands at "/b/x.txt".
        const QString target = joined(destination, info.fileName());
        const QFileInfo existing(target);
        // The drive's own files and a vault's are never written over, "Yes
        // to All" or not: the rest of the copy goes on, and its end says so.
        if (existing.exists() || existing.isSymLink()) {
            // Asked only where something would be overwritten, and before the user is, so no
            // question comes up whose "yes" could not be honoured.
            const QString refusal = replaceRefusal(target);
            if (!refusal.isEmpty()) {
                leftInPlace << refusal;
                return false;
            }
        }
        if ((existing.exists() || existing.isSymLink()) && ask) {
            // Answer 0 replaces this file only, 1 replaces it and stops asking, and anything else
            // keeps it.
            const int answer = askReplace(
                tr("The file '%1' already exists. Would you like to replace the existing file?").arg(target));
            // A box the lock closed keeps the existing file.
            if (answer == 1)
                ask = false;
            else if (answer != 0)
                return false;
            QCoreApplication::processEvents();
        }
        progressDialog->setCurItemSize(quint64(qMax<qint64>(0, info.size())));
        progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Copying  files..."),
                                           source);
        QCoreApplication::processEvents();
        // Stays false for an entry that is neither link nor regular file, so the folder around it
        // is reported as not fully copied.
        bool copied = false;
        if (info.isSymLink()) {
            copied = copyLink(source, target);
        } else if (info.isFile()) {
            copied = FileUtils::copy(source, target, [this](qint64 done, qint64 total) {
                // Multiplied before dividing, so whole numbers suffice: 50 of 200 bytes gives 25.
                // An empty file has a total of 0 and is shown as 100 instead of dividing by zero.
                progressDialog->setItemValue(total > 0 ? int(done * 100 / total) : 100);
                // Keeps the window alive during a long copy.
                QCoreApplication::processEvents();
            });
        }
        // A FIFO, socket or device is not copied.
        progressDialog->setItemValue(100);
        return copied;
    }

    const QString targetFolder = joined(destination, info.fileName());
    // An existing folder is merged into, not emptied: entries with other names stay, and files
    // with the same name go through the checks above one by one. If it is a link, the check for a
    // drive's link runs on it when the first entry inside is copied.
    const QFileInfo existing(targetFolder);
    if (existing.exists() || existing.isSymLink()) {
        if (ask) {
            const int answer = askReplace(
                tr("The folder '%1' already exists. Would you like to replace the existing folder?").arg(targetFolder));
            if (answer == 1)
                ask = false;
            else if (answer != 0)
                return false;
            QCoreApplication::processEvents();
        }
    } else {
        DriveFile::makeFolder(targetFolder);
    }
    progressDialog->setCurItemSize(0);
    progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Copy folder..."),
                                       info.fileName());
    progressDialog->setItemValue(100);
    QCoreApplication::processEvents();

    // Hidden entries too, as a copy on this platform does; links are listed as they are.
    QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                       QDir::NoDotAndDotDot);
    // Sorted without regard to case. Names that differ only in case, such as "A" and "a", compare
    // equal and keep the order in which they were listed.
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });
    bool all = true;
    for (const QFileInfo &entry : qAsConst(entries)) {
        // One failed entry does not stop its neighbours; it only turns the result false. After a
        // cancel the remaining calls return false at once, so the loop runs out quickly.
        if (!copyDir(joined(source, entry.fileName()), targetFolder, ask, entry.fileName()))
            all = false;
    }
    return all;
}

// Copies a single file with no progress report and no question. Unlike in copyDir, target is the
// full path of the new file, not the folder it goes into.
bool MainWindow::copyFile(QString source, QString target)
{
    return FileUtils::copy(source, target);
}
