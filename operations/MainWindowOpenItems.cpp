// Opening what the user double-clicks in the vault pane's contents views, and
// editing vault files in their applications.
#include "MainWindow.h"

#include "AppExit.h"
#include "CopyCompanions.h"
#include "DriveFile.h"
#include "FileCipher.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "KeptEditsNote.h"
#include "OpenWriters.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "WorkingCopyNote.h"
#include "ZORCloudFolder.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "ZORLogger.h"
#include "ZORPluginManager.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <utility>

#include <unistd.h>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

void log(const QString &text)
{
    if (MainWindow::writeLog)
        FileCipher::writeLogs(text);
}

// A name that is one plain path component.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}
} // namespace

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    if (isScreenLocked())
        return;
    if (!index.isValid() || !index.model())
        return;
    // Search results come from their own model, in the same views.
    QAbstractItemModel *shown = ui->treeView->model();
    ZORItem *item = shown && shown->objectName() == QLatin1String("ZORSearchModel")
                        ? ZORSearchModel::getInstance(this)->itemFromIndex(index)
                        : ZORFileSystemModel::getInstance(this)->itemFromIndex(index);
    if (!item)
        return;
    const IdlePause pause;

    try {
        const QString kind = item->GetClassName();
        bool vaultOpened = false;
        if (kind == QLatin1String("ZORFile")) {
            openFileInEditor(static_cast<ZORFile *>(item));
        } else if (kind == QLatin1String("ZORVault")) {
            auto *vault = static_cast<ZORVault *>(item);
            if (!QFileInfo::exists(vault->GetFullPhysicalPath())) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QCoreApplication::translate(
                                "MainWindowClass", "This vault could not be loaded, it may be located on another "
                                                   "computer or the original vault file has been manually removed."),
                            {okCaption()});
                return;
            }
            log(QStringLiteral("Vault doublclick\n"));
            recordNavigation(vault);
            log(QStringLiteral("View Detail\n"));
            log(QStringLiteral("GetDisplayName: %1\n").arg(vault->GetDisplayName()));
            if (!vault->isLoaded()) {
                try {
                    vault->load();
                } catch (const ZORException &) {
                    showMessage(
                        QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate("MainWindowClass",
                                                    "This vault could not be loaded, it may be located on another "
                                                    "computer or the original vault file has been manually removed."),
                        {okCaption()});
                }
                // The folder tree still holds the rows the vault had unloaded.
                if (vault->isLoaded())
                    resetDirView();
            }
            vaultType = vault->GetVaultType();
            log(QStringLiteral("vaultType:%1\n").arg(vaultType));
            if (vault->isLoaded()) {
                updateView(vault);
                syncDirView();
            }
            log(QStringLiteral("End load vault \n"));
            vaultOpened = true;
        } else if (kind == QLatin1String("ZORCloudVault")) {
            auto *cloud = static_cast<ZORCloudVault *>(item);
            if (!ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::cloudVaultPluginId())) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QCoreApplication::translate("MainWindowClass",
                                                        "The Cloud Vault Plugin is missing. Please download it to the "
                                                        "'plugins' folder and try again."),
                            {okCaption()});
            } else {
                if (!cloud->isLoaded()) {
                    loadCloudVault(cloud);
                    if (cloud->isLoaded())
                        resetDirView();
                }
                if (cloud->isLoaded())
                    updateView(cloud);
            }
            vaultOpened = true;
        } else if (kind == QLatin1String("ZORFolder") || kind == QLatin1String("ZORCloudFolder")) {
            auto *container = static_cast<ZORItemContainer *>(item);
            recordNavigation(container);
            showFileSystemView();
            updateView(container);
            syncDirView();
        }
        // A cloud file is neither opened nor entered: only its plug-in could open it.
        if (vaultOpened) {
            showFileSystemView();
            clearSearchIndex();
            buildSearchIndex(ZORFileSystem::getInstance());
        }
    } catch (const std::exception &e) {
        const auto *zor = dynamic_cast<const ZORException *>(&e);
        showMessage(QMessageBox::Warning, windowTitle(), zor ? zor->message() : QString::fromLocal8Bit(e.what()),
                    {okCaption()});
    }
    activeModel = ZORFileSystemModel::getInstance(this);
}

void MainWindow::openFileInEditor(ZORFile *file)
{
    if (!file)
        return;
    // The copy goes into a folder of its own per item (two items of one name
    // must not share a copy), under the item's own name, which the
    // application shows.
    const QString name = file->GetName();
    const QString payload = QFileInfo(file->GetFullPhysicalPath()).fileName();
    const QString folderName = WorkingCopyNote::copyFolderNameFor(payload);
    const QString defaultPath = tempPath + QLatin1Char('/') + folderName + QLatin1Char('/') + name;
    if (tempPath.isEmpty() || !isPlainName(name) || payload.isEmpty() || !FileUtils::liesUnder(defaultPath, tempPath)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name),
                    {okCaption()});
        return;
    }

    ZORVault *vault = getItemVault(file);
    if (!vault)
        return;

    setCursor(Qt::WaitCursor);
    // An edit an earlier copy holds goes back first; one that cannot stays
    // where it is, and this opening gets a copy of its own.
    QStringList kept;
    QStringList recovered;
    bool same = false;
    const QString path = copyPathForOpening(file, vault, defaultPath, &kept, &recovered, &same);
    const QString folder = QFileInfo(path).path();
    const QPointer<ZORFile> opened(file);
    if (!recovered.isEmpty() || !kept.isEmpty()) {
        setCursor(Qt::ArrowCursor);
        if (!recovered.isEmpty())
            showMessage(QMessageBox::Information, windowTitle(),
                        (leftCopiesChecked ? tr("Edits kept at the lock were not written over their files, as the "
                                                "files changed since. Each edit is kept beside its file as a new "
                                                "item:\n%1")
                                           : tr("Edits left when the program ended unexpectedly were not written "
                                                "over their files. Each edit is kept beside its file as a new "
                                                "item:\n%1"))
                            .arg(recovered.join(QLatin1Char('\n'))),
                        {okCaption()});
        if (!kept.isEmpty() && !isScreenLocked())
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("An edit of [%1] could not be written back into its vault and is kept in its own copy; "
                           "the next login writes it back.\n%2\nThe file opens in a new copy.")
                            .arg(FormMirror::ownOrder(name), kept.join(QLatin1Char('\n'))),
                        {okCaption()});
        // The boxes ran their own loops: the lock, or the item's removal,
        // may have come meanwhile.
        if (isScreenLocked() || !opened || getItemVault(file) != vault)
            return;
        setCursor(Qt::WaitCursor);
    }
    if (same) {
        // The copy holds what the application saved last: it opens as it is.
        // An edit the drive refused before goes in now where it can.
        fileWatcher->openedAgain(path);
        fileWatcher->tryAgainNow(path);
        setCursor(Qt::ArrowCursor);
        if (!opened)
            return;
        // No application took it: as with a new copy, an edit goes back
        // first, then it is wiped.
        if (fileWatcher->isBeingWatched(path) && !openLocalDocument(path, file->GetDisplayName()))
            fileWatcher->discard(path);
        return;
    }
    const QString notePath = WorkingCopyNote::pathFor(folder);
    try {
        if (fileWatcher->isBeingWatched(path))
            fileWatcher->removeFile(path);
        // Known for the lock's wipe from before its first plain byte on (and
        // an earlier copy there with it).
        fileWatcher->reserve(path, notePath);
        const bool made = !QFileInfo(folder).isDir();
        if (made && !QDir().mkpath(folder))
            throw ZORException(QStringLiteral("Cannot create %1").arg(folder));
        // Its opens heard of from the start: the look for writers in it reads
        // no process while nothing there is open.
        if (made)
            OpenWriters::watchFromStart(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The note first, synced: a run killed at any point after this leaves
        // nothing plain that the next start cannot tell (a copy still being
        // made is wiped then), and an edit that the next login can put back
        // over nothing newer than what the copy came from.
        WorkingCopyNote note = WorkingCopyNote::before(file, vault, path);
        if (!noteWritten(note, notePath, name)) {
            fileWatcher->discard(path);
            return;
        }
        const QFileInfo payloadBefore(file->GetFullPhysicalPath());
        const qint64 sizeBefore = payloadBefore.size();
        const QDateTime timeBefore = payloadBefore.lastModified();
        // The kind of the file's own vault, whichever vault was entered last.
        file->decrypt(path, ZOREncryptionTypes(vault->GetVaultType()));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (FileUtils::setModificationTime(path, file->GetModifiedDate()) != 0)
            qDebug() << "failed to set modification time on file";
        // The copy is whole: from now on a later login may take an edit of it,
        // over the item only while it is the payload just read (read again
        // now, from the cache). One that changed meanwhile is not known.
        note.recordItem(file);
        const QFileInfo payloadAfter(file->GetFullPhysicalPath());
        if (payloadAfter.size() != sizeBefore || payloadAfter.lastModified() != timeBefore)
            note.forgetItem();
        note.setCopy(path);
        if (!noteWritten(note, notePath, name)) {
            fileWatcher->discard(path);
            return;
        }
        // Watched before the application has it: a lock while it starts, or
        // while the user is asked for one, wipes it.
        fileWatcher->addFile(path, file, notePath);
        setCursor(Qt::ArrowCursor);
        if (!openLocalDocument(path, file->GetDisplayName()))
            fileWatcher->discard(path);
    } catch (const ZORException &) {
        setCursor(Qt::ArrowCursor);
        if (QFileInfo::exists(path)) {
            // That copy is not watched any more; the lock or the end wipes it.
            showMessage(QMessageBox::Information, windowTitle(), tr("This file is already open or being used."),
                        {okCaption()});
            return;
        }
        // Nothing was made: nothing is left beside the item either.
        fileWatcher->discard(path);
        const QString question =
            QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                           "tampered with or belongs to another license.\nDo you want to delete it from your vault?")
                .arg(file->GetDisplayName());
        // Enter keeps the item: " No " is the default.
        const int answer = showMessage(QMessageBox::Question, windowTitle(), question,
                                       {QCoreApplication::translate("MainWindowClass", " Yes "),
                                        QCoreApplication::translate("MainWindowClass", " No ")},
                                       1);
        auto *parent = dynamic_cast<ZORItemContainer *>(file->GetParent());
        if (answer != 0 || !parent || isScreenLocked())
            return;
        // Its payload goes once the index no longer names it.
        parent->removeItem(file);
        if (commitTakenOut({parent}, {{QPointer<ZORItemContainer>(parent), file}}))
            updateView(parent);
    }
    setCursor(Qt::ArrowCursor);
}

QString MainWindow::copyPathForOpening(ZORFile *file, ZORVault *vault, const QString &path, QStringList *kept,
                                       QStringList *recovered, bool *same)
{
    *same = false;
    // A copy of this session is the document: opened again as it is, with
    // nothing to wait for; its saves go back as they come.
    for (const QString &copy : fileWatcher->copiesOf(file)) {
        const QFileInfo at(copy);
        if (at.isFile() && !at.isSymLink()) {
            *same = true;
            return copy;
        }
        // Deleted, or a folder in its place: no edit is kept there.
        fileWatcher->removeFile(copy);
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "watched copy gone; a new one is made";
    }
    // Copies an earlier run or an ending left: one still being written is
    // watched from now on, and is the document.
    QStringList writing;
    recoverLeftCopiesOf(QFileInfo(file->GetFullPhysicalPath()).fileName(), vault, kept, recovered, QSet<QString>(),
                        &writing);
    const QStringList watched = fileWatcher->copiesOf(file);
    if (!watched.isEmpty()) {
        *same = true;
        return watched.first();
    }
    // A copy with its note still there holds an edit that stays: the new
    // copy goes into a folder of its own.
    const QFileInfo copy(path);
    const QFileInfo note(WorkingCopyNote::pathFor(copy.path()));
    if (!copy.isFile() || copy.isSymLink() || !note.isFile())
        return path;
    return tempPath + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('/') + QFileInfo(path).fileName();
}

bool MainWindow::noteWritten(const WorkingCopyNote &note, const QString &notePath, const QString &name)
{
    try {
        note.write(notePath);
        return true;
    } catch (const ZORException &e) {
        setCursor(Qt::ArrowCursor);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "working copy note not written:" << ZORLogger::detail(e.message());
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("[%1] could not be opened.\n\n%2").arg(FormMirror::ownOrder(name), e.message()), {okCaption()});
        return false;
    }
}

namespace
{
// The kept edits whose item more than one open vault holds, by note, told
// already in this run: looked at again without a word until that changes.
QSet<QString> &twoVaultsTold()
{
    static QSet<QString> told;
    return told;
}

// The file at the note's path in its vault, whatever payload it has now;
// else null. `container` is the deepest container of that path that is there.
ZORFile *fileAtNotedPath(const WorkingCopyNote &note, ZORVault *vault, ZORItemContainer **container)
{
    *container = vault;
    ZORItemContainer *at = vault;
    for (int n = 0; n + 1 < note.itemPath.size() && at; ++n) {
        at = dynamic_cast<ZORItemContainer *>(at->ZORItemContainer::getItem(note.itemPath.at(n)));
        if (at && at->GetClassName() != QLatin1String("ZORFolder"))
            at = nullptr;
        if (at)
            *container = at;
    }
    if (!at || note.itemPath.isEmpty())
        return nullptr;
    ZORItem *item = at->ZORItemContainer::getItem(note.itemPath.last());
    if (!item || item->GetClassName() != QLatin1String("ZORFile"))
        return nullptr;
    return static_cast<ZORFile *>(item);
}

// The file the note names in its vault, when it is still there under the
// payload the copy was made of; else null. `container` is the deepest
// container of the note's path that is there.
ZORFile *notedFile(const WorkingCopyNote &note, ZORVault *vault, ZORItemContainer **container)
{
    ZORFile *file = fileAtNotedPath(note, vault, container);
    if (file && QFileInfo(file->GetFullPhysicalPath()).fileName() == note.payloadName)
        return file;
    // Renamed or moved inside its vault since the note was written (between
    // runs, or a kill before the note followed): within its own vault the
    // payload's name is the item's.
    ZORFile *found = note.payloadName.isEmpty() ? nullptr : ZORFileWatcher::fileWithPayload(vault, note.payloadName);
    if (!found)
        return nullptr;
    if (auto *parent = dynamic_cast<ZORItemContainer *>(found->GetParent()))
        *container = parent;
    return found;
}

// Whether the item's content is byte for byte the copy: deciphered beside
// the copy, in its own private folder, and wiped at once.
bool itemHolds(const ZORFile *file, const QString &copy, ZOREncryptionTypes kind)
{
    const CopyState state = CopyState::of(copy);
    if (!file || !state.known())
        return false;
    const QString plain = QFileInfo(copy).path() + QStringLiteral("/.") + QUuid::createUuid().toString(QUuid::Id128);
    bool same = false;
    try {
        file->decrypt(plain, kind);
        same = WorkingCopyNote::digestOf(plain) == state.digest;
    } catch (...) {
        // Not readable: it cannot be shown to hold the edit.
    }
    if (QFileInfo(plain).isFile() || QFileInfo(plain).isSymLink())
        FileUtils::wipeAway(plain);
    return same;
}

void logCopy(ZORLogger::LogLevel level, const QString &text)
{
    ZORLogger::write(level, __FILE__, __LINE__, "recoverLeftWorkingCopies") << ZORLogger::detail(text);
}

// Removes a copy folder and its note; the note stays while anything of the
// folder does.
void wipeLeftCopy(const QString &copyFolder, const QString &notePath)
{
    const QFileInfo left(copyFolder);
    // Each file leaves its name before its first byte is overwritten: a kill
    // inside the wipe leaves nothing the next login takes for an edit.
    if (left.isDir() && !left.isSymLink())
        FileUtils::wipeAway(copyFolder);
    if (!QFileInfo(copyFolder).exists() && !QFileInfo(copyFolder).isSymLink())
        FileUtils::remove(notePath, false);
}

// What a take-in of the files saved in a copy's folder took, written and
// synced before the index naming the new items is saved: each file's
// identity and content, and the payload of the item it became. A kill
// after that save, before the file left its name, leaves the next login the
// proof that the item holds it. Its name has the form of the program's
// own temporaries (a dot and 32 hexadecimal digits): no take-in sees it as
// saved, and it goes with its folder.
struct TakenIn {
    FileUtils::Judged judged;
    QByteArray digest;
    QString payload;
};
QString takenInRecordPath(const QString &copyFolder)
{
    return copyFolder + QStringLiteral("/.7a6b656e696e7265636f72642e747874");
}
// One line a file: device, inode, digest (hex) and payload, tab-separated.
QList<TakenIn> readTakenIn(const QString &copyFolder)
{
    QByteArray text;
    QList<TakenIn> taken;
    if (DriveFile::readOwnNote(takenInRecordPath(copyFolder), KeptEditsNote::MaxBytes, &text) !=
        DriveFile::NoteRead::Read)
        return taken;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        bool device = false;
        bool inode = false;
        TakenIn entry;
        if (parts.size() != 4)
            continue;
        entry.judged.device = parts.at(0).toULongLong(&device);
        entry.judged.inode = parts.at(1).toULongLong(&inode);
        entry.digest = QByteArray::fromHex(parts.at(2));
        entry.payload = QString::fromUtf8(parts.at(3));
        if (device && inode && entry.digest.size() == 32 && !entry.payload.isEmpty())
            taken << entry;
    }
    return taken;
}
bool writeTakenIn(const QString &copyFolder, const QList<TakenIn> &taken)
{
    QByteArray text;
    for (const TakenIn &entry : taken)
        text += QByteArray::number(entry.judged.device) + '\t' + QByteArray::number(entry.judged.inode) + '\t' +
                entry.digest.toHex() + '\t' + entry.payload.toUtf8() + '\n';
    return DriveFile::writeOwnNote(takenInRecordPath(copyFolder), text);
}
} // namespace

QString MainWindow::recoveredName(const QString &name, const QDateTime &when, const ZORItemContainer *container) const
{
    const QFileInfo parts(name);
    const QString base = parts.completeBaseName().isEmpty() ? name : parts.completeBaseName();
    const QString suffix =
        parts.completeBaseName().isEmpty() || parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix();
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    for (int n = 1;; ++n) {
        const QString stamp = n == 1 ? date : QStringLiteral("%1 (%2)").arg(date).arg(n);
        const QString candidate = tr("%1 (recovered %2)").arg(base, stamp) + suffix;
        if (!container->getItem(candidate))
            return candidate;
    }
}

void MainWindow::recoverLeftWorkingCopies()
{
    // The edits an ending kept, in this run or an earlier one: each is named
    // as it goes into its item, as the lock's are.
    const KeptEditsNote::Edits keptAtEnding = KeptEditsNote::read(keptEditsNotePath(), workingDeviceID);
    // The edits the lock kept are told of in its words, not as a kill's.
    const QSet<QString> keptByLock = recoverEditsKeptByLock();
    QStringList kept;
    QStringList keptAfterEnding;
    QStringList recovered;
    QStringList recoveredAfterEnding;
    QStringList writing;
    QStringList taken;
    QList<QPair<QString, QString>> wentBack;
    recoverLeftCopiesOf(QString(), nullptr, &kept, &recovered, keptByLock, &writing, &taken, &wentBack,
                        &keptAfterEnding, &recoveredAfterEnding);
    // What is still kept stays named; what went (in, beside, or wiped) is
    // out. An edit that went back, and a copy only unlinked, stay named
    // until their box is answered.
    // Another drive's words are neither told nor touched here.
    const KeptEditsNote::Edits unlinked = KeptEditsNote::unlinkedCopies(keptAtEnding, noteWordKey);
    QSet<QString> gone;
    for (auto it = keptAtEnding.constBegin(); it != keptAtEnding.constEnd(); ++it)
        if (!unlinked.contains(it.key()) &&
            !DriveFile::isPresent(WorkingCopyNote::pathFor(tempPath + QLatin1Char('/') + it.key())))
            gone.insert(it.key());
    if (!KeptEditsNote::remove(keptEditsNotePath(), workingDeviceID, gone))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "note of kept edits not rewritten";
    for (const auto &edit : qAsConst(wentBack)) {
        const auto reason = keptAtEnding.constFind(edit.first);
        if (reason == keptAtEnding.constEnd())
            continue;
        // Kept at a lock of this run: the program has not ended since.
        const QString text = editsKeptAtLock.contains(edit.first)
                                 ? tr("An edit of [%1] could not be written back into its vault before the lock.\n%2\n"
                                      "The edited copy was kept, and this login has written it back.")
                                 : tr("An edit of [%1] could not be written back into its vault before the program "
                                      "ended.\n%2\nThe edited copy was kept, and this login has written it back.");
        tellKeptEditWord(text.arg(edit.second, reason.value()), edit.first);
    }
    tellCopiesOnlyUnlinked(unlinked);
    // After a lock of this run the program did not end: what is left was
    // kept at the lock.
    const bool afterLock = std::exchange(leftCopiesChecked, true);
    if (!writing.isEmpty())
        showWorkResult(QMessageBox::Warning,
                       (afterLock ? tr("Edits kept at the lock were still being written by their applications. Each "
                                       "edited copy is kept, and goes back into its file by itself once its "
                                       "application has finished:\n%1")
                                  : tr("Edits left when the program ended were still being written by their "
                                       "applications. Each edited copy is kept, and goes back into its file by itself "
                                       "once its application has finished:\n%1"))
                           .arg(writing.join(QLatin1Char('\n'))));
    if (!recovered.isEmpty())
        showWorkResult(QMessageBox::Information,
                       (afterLock ? tr("Edits kept at the lock were not written over their files, as the files "
                                       "changed since. Each edit is kept beside its file as a new item:\n%1")
                                  : tr("Edits left when the program ended unexpectedly were not written over their "
                                       "files. Each edit is kept beside its file as a new item:\n%1"))
                           .arg(recovered.join(QLatin1Char('\n'))));
    if (!recoveredAfterEnding.isEmpty())
        showWorkResult(QMessageBox::Information,
                       tr("Edits kept when the program last ended could not go into their own items. Each edit is "
                          "kept as a new item:\n%1")
                           .arg(recoveredAfterEnding.join(QLatin1Char('\n'))));
    // What an orderly ending kept is not told as a kill's.
    if (afterLock)
        kept << keptAfterEnding;
    else if (!keptAfterEnding.isEmpty())
        showWorkResult(QMessageBox::Warning,
                       tr("Edits and files kept when the program last ended could not be written into their vaults. "
                          "Each is kept, and the next login tries again:\n%1")
                           .arg(keptAfterEnding.join(QLatin1Char('\n'))));
    if (!kept.isEmpty())
        showWorkResult(QMessageBox::Warning,
                       (afterLock ? tr("Edits kept at the lock could not be written into their vaults. Each edited "
                                       "copy is kept, and the next login tries again:\n%1")
                                  : tr("Edits left when the program ended unexpectedly could not be written into "
                                       "their vaults. Each edited copy is kept, and the next login tries "
                                       "again:\n%1"))
                           .arg(kept.join(QLatin1Char('\n'))));
    tellTakenBeside(taken);
}

void MainWindow::tellKeptEditWord(const QString &text, const QString &folderName)
{
    // Before the login page has gone the box waits for it: the copy goes
    // once that box has been answered.
    if (isScreenLocked()) {
        keptEditWords << qMakePair(text, folderName);
        showWorkResult(QMessageBox::Information, text);
        return;
    }
    showWorkResult(QMessageBox::Information, text);
    releaseKeptEditWord(folderName);
}

void MainWindow::releaseKeptEditWord(const QString &folderName)
{
    // Closed by an ending or the lock, not by the user: the next login
    // finds the edit in its item and tells it again.
    if (AppExit::quitRequested() || isScreenLocked() || tempPath.isEmpty() ||
        !WorkingCopyNote::isCopyFolderName(folderName))
        return;
    const QString copyFolder = tempPath + QLatin1Char('/') + folderName;
    // What the folder holds is judged again against what went into the
    // vault: a save into the copy or beside it while the box waited goes
    // in (or is kept and told) before anything of it goes.
    const QString notePath = WorkingCopyNote::pathFor(copyFolder);
    if (!wipeJudgedCopy(copyFolder) && DriveFile::isPresent(notePath) && takeEditKeptWhileWritten(notePath) &&
        fileWatcher)
        fileWatcher->keepWhileWritten(notePath);
    if (!KeptEditsNote::remove(keptEditsNotePath(), workingDeviceID, {folderName}))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "note of kept edits not rewritten";
}

void MainWindow::noteEditsKeptAtEnding(const QList<QPair<QString, QString>> &kept, bool atLock)
{
    KeptEditsNote::Edits edits;
    for (const auto &edit : kept) {
        const QString folder = QFileInfo(QFileInfo(edit.first).path()).fileName();
        if (WorkingCopyNote::isCopyFolderName(folder)) {
            edits.insert(folder, edit.second);
            if (atLock)
                editsKeptAtLock.insert(folder);
        }
    }
    // Named by the session's drive: only that drive's login tells them.
    if (!edits.isEmpty() && !KeptEditsNote::add(keptEditsNotePath(), workingDeviceID, edits))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "note of kept edits not written";
}

QString MainWindow::keptEditsNotePath() const
{
    return dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/kept-edits.lost");
}

bool MainWindow::tellKeptEdits(const QList<const ZORItem *> &items, const QString &text)
{
    // An edit its application was still writing at an ending is not in its
    // item yet: what a command takes now is the item as it was before.
    const QStringList kept = fileWatcher ? fileWatcher->keptEdits(items) : QStringList();
    if (kept.isEmpty())
        return true;
    QStringList names;
    for (const QString &name : kept)
        names << FormMirror::ownOrder(name);
    showMessage(QMessageBox::Warning, windowTitle(), text.arg(names.join(QLatin1Char('\n'))), {okCaption()});
    return !isScreenLocked();
}

QString MainWindow::twoVaultsKeptText(const QString &name, const QStringList &vaults)
{
    return tr("An edit of [%1] is kept: its item is in more than one open vault (%2), as when a vault's folder was "
              "copied, and the edit was written into none of them. Disconnect the vaults it does not belong to, and it "
              "goes back into its item.")
        .arg(name, vaults.join(QStringLiteral(", ")));
}

QString MainWindow::orphanTakenText(const QString &name, const QStringList &recovered)
{
    return tr("An edit of [%1] was saved after its item had left the vault. The edit is kept as a new item:\n%2")
        .arg(name, recovered.join(QLatin1Char('\n')));
}

void MainWindow::takeOrphanedEdit(const QString &copy, const QString &notePath, const QString &refused)
{
    // The watcher has let go of the copy: from here on it stays on disk
    // with its note until its edit is in an item.
    WorkingCopyNote note;
    if (!note.read(notePath) || note.itemPath.isEmpty() || !fileWatcher) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "edit of a copy whose item left kept; its note does not read";
        return;
    }
    const QString name = FormMirror::ownOrder(note.itemPath.last());
    // Owed from now on: a kill before the ending leaves the next login the word.
    const auto owe = [&](const QString &reason) { noteEditsKeptAtEnding({qMakePair(copy, reason)}); };
    const EditHome home = isScreenLocked() ? EditHome() : EditHome::of(note);
    const ZORVault *vault = home.vault;
    if (!vault && home.ambiguous()) {
        owe(ZORFileWatcher::twoVaultsText(home.twoFound));
        fileWatcher->keepForVault(notePath);
        showWorkResult(QMessageBox::Warning, twoVaultsKeptText(name, home.twoFound));
        return;
    }
    if (!vault) {
        // Refused by its disk while the vault was open, then the vault went:
        // told as refused, not as saved while the vault was away.
        owe(refused.isEmpty() ? QCoreApplication::translate("ZORFileWatcher", "Its vault is not open.") : refused);
        fileWatcher->keepForVault(notePath);
        showWorkResult(QMessageBox::Warning,
                       refused.isEmpty()
                           ? tr("An edit of [%1] was saved while its vault was not open. The edited copy is kept, "
                                "and goes back into its vault once the vault is open again.")
                                 .arg(name)
                           : tr("An edit of [%1] could not be written back into its vault before the vault left the "
                                "session.\n%2\nThe edited copy is kept, and goes back into its vault once the vault "
                                "is open again.")
                                 .arg(name, refused));
        return;
    }
    QStringList kept;
    QStringList recovered;
    QStringList writing;
    QStringList taken;
    recoverLeftCopiesOf(note.payloadName, vault, &kept, &recovered, QSet<QString>(), &writing, &taken);
    // Still being written: it goes by itself once it holds still.
    if (!writing.isEmpty())
        return;
    if (!recovered.isEmpty()) {
        showWorkResult(QMessageBox::Information, orphanTakenText(name, recovered));
    } else if (!kept.isEmpty()) {
        owe(ZORFileWatcher::itemLeftText());
        showWorkResult(QMessageBox::Warning,
                       tr("An edit of [%1] was saved after its item had left the vault, and could not be kept as a "
                          "new item.\n%2\nThe edited copy is kept; the next login tries again.")
                           .arg(name, kept.join(QLatin1Char('\n'))));
    }
    tellTakenBeside(taken);
}

bool MainWindow::wipeJudgedCopy(const QString &copyFolder)
{
    return wipeJudgedCopy(copyFolder, CopyState());
}

bool MainWindow::wipeJudgedCopy(const QString &copyFolder, const CopyState &taken)
{
    const QString notePath = WorkingCopyNote::pathFor(copyFolder);
    const QFileInfo folder(copyFolder);
    WorkingCopyNote note;
    // Nothing there to judge, or nothing that tells what the copy is: as before.
    if (!folder.isDir() || folder.isSymLink() || !note.read(notePath) || !isPlainName(note.copyName)) {
        wipeLeftCopy(copyFolder, notePath);
        return true;
    }
    const QString copy = copyFolder + QLatin1Char('/') + note.copyName;
    const QFileInfo info(copy);
    const bool changed = info.isFile() && !info.isSymLink() &&
                         (taken.known() ? CopyState::of(copy) != taken : !note.copyUnchanged(copy));
    if (!changed && CopyCompanions::savedBeside(copyFolder, note.copyName).isEmpty()) {
        // Each file judged once more as it goes: one the user saved
        // meanwhile stays, and the folder and note with it.
        CopyCompanions::removeAllBut(copyFolder, note.copyName, QStringList());
        ::rmdir(QFile::encodeName(copyFolder).constData());
        if (!QFileInfo::exists(copyFolder) && !QFileInfo(copyFolder).isSymLink()) {
            FileUtils::remove(notePath, false);
            return true;
        }
    }
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "copy folder kept: saved into since it was judged";
    // Looked at again once it holds still: its edit or file goes in then.
    if (fileWatcher)
        fileWatcher->keepWhileWritten(notePath);
    return false;
}

bool MainWindow::takeEditKeptWhileWritten(const QString &notePath)
{
    // From the next login on: the vaults and keys are there then.
    if (isScreenLocked() || tempPath.isEmpty())
        return true;
    WorkingCopyNote note;
    // A note that no longer reads is the next login's to settle.
    if (!note.read(notePath) || note.itemPath.isEmpty())
        return false;
    const EditHome home = EditHome::of(note);
    const ZORVault *vault = home.vault;
    // Two loaded vaults hold its item (a copy of the vault): written into
    // neither, told once, and looked at again (one of them may go).
    QSet<QString> &toldTwoFound = twoVaultsTold();
    if (!vault && home.ambiguous() && !toldTwoFound.contains(notePath)) {
        toldTwoFound.insert(notePath);
        showWorkResult(QMessageBox::Warning,
                       twoVaultsKeptText(FormMirror::ownOrder(note.itemPath.last()), home.twoFound));
    }
    // Its vault not loaded now: looked at again later.
    if (!vault)
        return true;
    toldTwoFound.remove(notePath);
    QStringList kept;
    QStringList recovered;
    QStringList writing;
    recoverLeftCopiesOf(note.payloadName, vault, &kept, &recovered, QSet<QString>(), &writing);
    // Written again meanwhile: the watcher looks again.
    if (!writing.isEmpty())
        return true;
    const QString name = FormMirror::ownOrder(note.itemPath.last());
    // Kept while its vault was not open: told as such, and told when it went in.
    if (fileWatcher && fileWatcher->keptForVault(notePath)) {
        if (!recovered.isEmpty())
            showWorkResult(QMessageBox::Information, orphanTakenText(name, recovered));
        else if (!kept.isEmpty())
            showWorkResult(QMessageBox::Warning,
                           tr("An edit of [%1] kept while its vault was not open could not be written back into "
                              "it.\n%2\nThe edited copy is kept; it goes back when you open the document again or "
                              "at the next login.")
                               .arg(name, kept.join(QLatin1Char('\n'))));
        else if (!DriveFile::isPresent(notePath))
            showWorkResult(
                QMessageBox::Information,
                tr("An edit of [%1] kept while its vault was not open is now written back into it.").arg(name));
        return false;
    }
    if (!recovered.isEmpty()) {
        showWorkResult(QMessageBox::Information,
                       tr("An edit of [%1] that its application was still writing is kept beside its file as a new "
                          "item, as the file changed since:\n%2")
                           .arg(name, recovered.join(QLatin1Char('\n'))));
    } else if (!kept.isEmpty()) {
        showWorkResult(QMessageBox::Warning,
                       tr("An edit of [%1] could not be written back into its vault.\n%2\nThe edited copy is kept; "
                          "it goes back when you open the document again or at the next login.")
                           .arg(name, kept.join(QLatin1Char('\n'))));
    }
    return false;
}

void MainWindow::recoverLeftCopiesOf(const QString &payloadName, const ZORVault *onlyVault, QStringList *keptOut,
                                     QStringList *recoveredOut, const QSet<QString> &skipNotes, QStringList *writingOut,
                                     QStringList *takenOut, QList<QPair<QString, QString>> *wentBackOut,
                                     QStringList *keptAfterEndingOut, QStringList *recoveredAfterEndingOut)
{
    if (tempPath.isEmpty())
        return;
    // The edits an ending kept and named: where an edit of them goes back,
    // its copy stays until its word has been read (the caller wipes it then),
    // so that a kill while that word waits leaves the next login the same.
    const KeptEditsNote::Edits noted =
        wentBackOut ? KeptEditsNote::read(keptEditsNotePath(), workingDeviceID) : KeptEditsNote::Edits();
    // One item's copies only: nothing else is touched, not even a note
    // that cannot be read (the next start deals with that).
    const bool oneItem = !payloadName.isEmpty();
    const QDir folder(tempPath);
    // Name filters ignore case unless told: "{...}.NOTE" is no note.
    const QStringList notes = folder.entryList({QLatin1Char('*') + QLatin1String(WorkingCopyNote::Suffix)},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    // Every payload written below carries a recorded name: a kill before
    // the save leaves nothing the next login's sweep does not know.
    const PayloadRecord::Scope command;
    // Why an edit went beside its item rather than into it; `Saved`: a file
    // the user saved in the copy's folder.
    enum class Beside { Changed, Gone, Unproven, Saved };
    // What went into a vault is wiped only once its index is saved.
    struct Written {
        ZORItemContainer *container;
        QString copyFolder;
        QString notePath;
        QString item;
        QString recoveredAs;
        Beside why;
        // A saved file, and the folder of its second name where it has one.
        QString savedFile = QString();
        QString aside = QString();
        // The saved file as it was taken: only that file is wiped.
        FileUtils::Judged judged = {};
        // What the record of the take-in holds of it.
        QByteArray digest = QByteArray();
        QString payload = QString();
        // The copy as it went in, and the item it went into (an edit
        // written back): the note then records them, so that only a save
        // since is news to the next look.
        CopyState taken = CopyState();
        QString copyPath = QString();
        QPointer<ZORFile> file = nullptr;
        const ZORVault *vault = nullptr;
    };
    QList<Written> written;
    QStringList kept;
    // Kept after an orderly ending (an edit its note names, files saved
    // beside a copy): not told as a kill's.
    QStringList keptAfterEnding;
    // Another drive's leftovers wait for that drive's login, without a word
    // at this one.
    // A vault kept on the computer has no drive: its copies are the session's
    // that wrote their note. A note of an earlier version that names no
    // session is settled where its vault is open, or where this drive's word
    // beside it (a kept edit's line) proves it this login's.
    const auto otherDrives = [](const WorkingCopyNote &note, const ZORVault *vault, bool wordOfThisDrive,
                                const QString &item) {
        const QString owner = note.ownerSerial();
        if (owner.isEmpty() ? vault != nullptr || wordOfThisDrive
                            : owner == workingDeviceID || (vault && !note.driveSerial.isEmpty()))
            return false;
        logCopy(ZORLogger::Info, QStringLiteral("left working copy of %1 kept for the login of its drive").arg(item));
        return true;
    };
    // Copy folders that go once the index naming what was saved beside
    // their copies is saved, with the copy as it was judged.
    QHash<QString, CopyState> wipeAfterSave;
    // Each of `saved` (paths below the copy's folder) becomes a new item
    // beside the item, the folders it lies in new folders there, each under
    // its own name, or the recovered form where that is taken. All or none:
    // false, and the folder kept whole, when one cannot.
    const auto takeSavedBeside = [&](const QString &copyFolder, const QStringList &saved, const WorkingCopyNote &note,
                                     ZORVault *vault, const QString &item) {
        ZORItemContainer *container = nullptr;
        fileAtNotedPath(note, vault, &container);
        const auto kind = ZOREncryptionTypes(vault->GetVaultType());
        QList<Written> taken;
        // Every item added, with the container it went into, in order: undone
        // from the last, so a folder is empty when it goes.
        QList<QPair<ZORItemContainer *, ZORItem *>> added;
        // The vault's folder made for each folder below the copy's.
        QHash<QString, ZORItemContainer *> folders{{QString(), container}};
        // A drive that refuses is said so in words, not by the file it
        // refused; the caller's own scope learns it too.
        int refused = 0;
        const auto passRefusal = qScopeGuard([&refused] { DriveFile::WriteErrorScope::record(refused); });
        const DriveFile::WriteErrorScope writeErrors;
        const auto freeName = [&](const QString &name, const QString &path, const ZORItemContainer *into) {
            return isPlainName(name) && !into->getItem(name)
                       ? name
                       : recoveredName(name, QFileInfo(path).lastModified(), into);
        };
        // What a take-in killed after its index save took already: the item
        // holds it, so the file only goes (untold, as it was told or its
        // word was lost with the kill).
        const QList<TakenIn> before = readTakenIn(copyFolder);
        const auto takenBefore = [&](const QString &source, Written *done) {
            for (const TakenIn &entry : before) {
                if (entry.judged.device != done->judged.device || entry.judged.inode != done->judged.inode ||
                    entry.digest != done->digest)
                    continue;
                ZORFile *file = ZORFileWatcher::fileWithPayload(container, entry.payload);
                if (file && itemHolds(file, source, kind)) {
                    done->payload = entry.payload;
                    return true;
                }
            }
            return false;
        };
        try {
            for (const QString &below : saved) {
                const QString source = copyFolder + QLatin1Char('/') + below;
                Written done{nullptr,       copyFolder, WorkingCopyNote::pathFor(copyFolder), item, QString(),
                             Beside::Saved, source};
                FileUtils::judge(source, &done.judged);
                done.digest = WorkingCopyNote::digestOf(source);
                if (!before.isEmpty() && takenBefore(source, &done)) {
                    logCopy(ZORLogger::Info,
                            QStringLiteral("file saved beside a working copy of %1 taken in before").arg(item));
                    taken << done;
                    continue;
                }
                done.container = container;
                const QStringList parts = below.split(QLatin1Char('/'));
                QString at;
                for (int n = 0; n + 1 < parts.size(); ++n) {
                    const QString next = at.isEmpty() ? parts.at(n) : at + QLatin1Char('/') + parts.at(n);
                    if (!folders.contains(next)) {
                        ZORItemContainer *parent = folders.value(at);
                        const QString folderName = freeName(parts.at(n), copyFolder + QLatin1Char('/') + next, parent);
                        // The folder factories leave names to their callers.
                        if (!ZORItemNameValidator::validate(folderName))
                            throw ZORException(
                                tr("The folder %1 cannot go into the vault: its name holds a character the vault "
                                   "does not take (: * ? \" < > |). Rename the folder, and the next login takes "
                                   "it in.")
                                    .arg(FormMirror::ownOrder(copyFolder + QLatin1Char('/') + next)));
                        ZORItemContainer *made = parent->canAddFolder()
                                                     ? static_cast<ZORItemContainer *>(parent->addFolder(folderName))
                                                     : parent->addCloudFolder(folderName);
                        added << qMakePair(parent, static_cast<ZORItem *>(made));
                        folders.insert(next, made);
                    }
                    at = next;
                }
                ZORItemContainer *into = folders.value(at);
                const QString name = parts.last();
                const QString itemName = freeName(name, source, into);
                QString from = source;
                if (itemName != name) {
                    // The new name in a folder of its own inside the copy's:
                    // nothing the user saved there is in its way.
                    done.aside = copyFolder + QStringLiteral("/.") + QUuid::createUuid().toString(QUuid::Id128);
                    from = done.aside + QLatin1Char('/') + itemName;
                    if (!isPlainName(itemName) || !QDir().mkdir(done.aside) ||
                        (::link(QFile::encodeName(source).constData(), QFile::encodeName(from).constData()) != 0 &&
                         !FileUtils::copy(source, from)))
                        throw ZORException(QStringLiteral("Cannot create %1").arg(from));
                }
                ZORFile *file = into->addFile(from);
                added << qMakePair(into, static_cast<ZORItem *>(file));
                taken << done;
                file->encrypt(from, kind);
                taken.last().recoveredAs = into->GetFullDisplayPath() + QLatin1Char('/') + itemName;
                taken.last().payload = file->GetPhysicalName();
                logCopy(ZORLogger::Info, QStringLiteral("file saved beside a working copy of %1 taken in").arg(item));
            }
        } catch (const std::exception &e) {
            const auto *zor = dynamic_cast<const ZORException *>(&e);
            refused = writeErrors.error();
            const QString reason = refused != 0 ? ZORFileWatcher::refusalText(refused, vault->GetFullPhysicalPath())
                                   : zor        ? zor->message()
                                                : QString::fromLocal8Bit(e.what());
            while (!added.isEmpty()) {
                const auto undo = added.takeLast();
                undo.first->removeItem(undo.second);
                delete undo.second;
            }
            for (const QString &name : QDir(copyFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
                if (CopyCompanions::isOwnFolder(name))
                    FileUtils::remove(copyFolder + QLatin1Char('/') + name, false);
            logCopy(
                ZORLogger::Warning,
                QStringLiteral("files saved beside a working copy of %1 not taken in (%2); kept").arg(item, reason));
            keptAfterEnding << QStringLiteral("%1: %2").arg(FormMirror::ownOrder(item), reason);
            return false;
        }
        written << taken;
        return true;
    };
    // Whether a note's copy folder is one to settle here; `readable` when
    // its note tells what the copy belongs to.
    const auto ours = [&](const QString &notePath, WorkingCopyNote *note, bool *readable) {
        if (skipNotes.contains(notePath))
            return false;
        const QString copyFolder = WorkingCopyNote::copyFolderOf(notePath);
        const QFileInfo folderInfo(copyFolder);
        // Only the program's own copy folders, never through a link.
        if (QFileInfo(notePath).isSymLink() || !WorkingCopyNote::isOwnCopyFolder(copyFolder) ||
            folderInfo.isSymLink() || (folderInfo.exists() && !folderInfo.isDir()))
            return false;
        // Copies of this session (a lock still waiting for work to end) are
        // the watcher's.
        const QStringList copies = QDir(copyFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (std::any_of(copies.cbegin(), copies.cend(), [&](const QString &copy) {
                return fileWatcher && fileWatcher->isBeingWatched(copyFolder + QLatin1Char('/') + copy);
            }))
            return false;
        *readable = note->read(notePath) && note->copyComplete();
        return !oneItem || (*readable && note->payloadName == payloadName &&
                            (note->names(onlyVault) || note->openVault() == onlyVault));
    };
    // An application may still be writing a copy, in pieces with pauses
    // between them, or its save into a new file beside the copy, to rename
    // it over the copy: every copy and its folder are looked at twice, a
    // settle time apart (one wait for them all), and one that changed
    // meanwhile, or where a process still holds a file open for writing, is
    // neither taken nor wiped.
    // An application's companions beside the copy (a swap file it keeps
    // open) are neither looked at nor asked about.
    QHash<QString, CopyState> firstLook;
    QHash<QString, FolderState> folderLook;
    QHash<QString, QStringList> besideLook;
    QStringList asked;
    for (const QString &name : notes) {
        WorkingCopyNote note;
        bool readable = false;
        const QString notePath = folder.filePath(name);
        if (ours(notePath, &note, &readable) && readable && isPlainName(note.copyName)) {
            const QString copyFolder = WorkingCopyNote::copyFolderOf(notePath);
            const QString copy = copyFolder + QLatin1Char('/') + note.copyName;
            firstLook.insert(copy, CopyState::of(copy));
            folderLook.insert(copyFolder, FolderState::of(copyFolder, note.copyName));
            besideLook.insert(copy, CopyCompanions::lookedAt(copyFolder, note.copyName));
            asked << besideLook.value(copy);
        }
    }
    if (!firstLook.isEmpty())
        QThread::msleep(ZORFileWatcher::SettleMs);
    const QSet<QString> writing = asked.isEmpty() ? QSet<QString>() : OpenWriters::current()->heldForWriting(asked);
    const auto held = [&writing](const QStringList &paths) {
        return std::any_of(paths.cbegin(), paths.cend(), [&writing](const QString &p) { return writing.contains(p); });
    };
    for (const QString &name : notes) {
        const QString notePath = folder.filePath(name);
        const QString copyFolder = WorkingCopyNote::copyFolderOf(notePath);
        const QString folderName = QFileInfo(copyFolder).fileName();
        WorkingCopyNote note;
        bool readable = false;
        if (!ours(notePath, &note, &readable))
            continue;
        if (!readable) {
            // Nothing tells where an edit would go: the item keeps what it
            // had, and the plain copy does not stay.
            logCopy(ZORLogger::Warning, QStringLiteral("unreadable working copy note %1: copies wiped, nothing written "
                                                       "back")
                                            .arg(name));
            wipeLeftCopy(copyFolder, notePath);
            continue;
        }
        const QString copy = copyFolder + QLatin1Char('/') + note.copyName;
        const QFileInfo info(copy);
        QString item = note.itemPath.join(QLatin1Char('/'));
        const EditHome home = EditHome::of(note);
        ZORVault *vault = home.vault;
        if (vault)
            item = vault->GetDisplayName() + QLatin1Char('/') + item;
        // Whose drive the copy belongs to is asked first: another drive's
        // word about it may still wait (an edit written back, its box not
        // answered), so nothing of it is wiped, taken or told here.
        if (otherDrives(note, vault, noted.contains(folderName), item))
            continue;
        // Why an edit waits where no vault was found to take it.
        const auto notFound = [&home](const QString &shown) {
            return home.ambiguous() ? QStringLiteral("%1: %2").arg(shown, ZORFileWatcher::twoVaultsText(home.twoFound))
                                    : tr("%1: its vault is not open.").arg(shown);
        };
        // Still being written: neither taken nor wiped, even when it is as its
        // item last took it (a save may be between two pieces, or going into
        // a file beside it), and kept until it holds still.
        const CopyState looked = firstLook.value(copy);
        if (firstLook.contains(copy) &&
            (held(besideLook.value(copy)) || (looked.known() && CopyState::of(copy) != looked) ||
             FolderState::of(copyFolder, note.copyName) != folderLook.value(copyFolder))) {
            logCopy(ZORLogger::Warning, QStringLiteral("left working copy still being written: %1; kept").arg(item));
            if (writingOut)
                *writingOut << FormMirror::ownOrder(item);
            else
                kept << QStringLiteral("%1: %2").arg(
                    FormMirror::ownOrder(item),
                    QCoreApplication::translate("ZORFileWatcher", "The copy was still being written."));
            // One document, one copy: where its item is there as the copy
            // left it, the copy is watched as an open document, and opening
            // the item opens it again.
            ZORItemContainer *unused = nullptr;
            ZORFile *noted = fileWatcher && vault ? notedFile(note, vault, &unused) : nullptr;
            if (noted && info.isFile() && !info.isSymLink())
                fileWatcher->adopt(copy, noted, notePath);
            else if (fileWatcher)
                fileWatcher->keepWhileWritten(notePath);
            continue;
        }
        // What the user saved beside the copy (a Save As, a second document)
        // goes into the vault beside the item, under its own name; nothing of
        // the folder goes before the index naming it is saved.
        const QStringList saved = CopyCompanions::savedBeside(copyFolder, note.copyName);
        if (!saved.isEmpty() && !vault) {
            logCopy(ZORLogger::Warning,
                    QStringLiteral("files saved beside a left working copy kept: %1 is not open").arg(item));
            // The files kept are named where they are, not the item.
            for (const QString &below : saved)
                keptAfterEnding << notFound(FormMirror::ownOrder(copyFolder + QLatin1Char('/') + below));
            continue;
        }
        const bool savedWait = !saved.isEmpty();
        if (savedWait && !takeSavedBeside(copyFolder, saved, note, vault, item))
            continue;
        const auto wipeCopy = [&](const CopyState &judged) {
            if (savedWait)
                wipeAfterSave.insert(copyFolder, judged);
            else
                wipeJudgedCopy(copyFolder, judged);
        };
        if (!isPlainName(note.copyName) || !info.isFile() || info.isSymLink()) {
            wipeCopy(CopyState());
            continue;
        }
        if (note.copyUnchanged(copy)) {
            // An edit an earlier login wrote back (its note then records the
            // copy as it went in) whose word was not read (a kill while it
            // waited): told again, the copy kept until it is.
            if (!savedWait && wentBackOut && noted.contains(folderName) && vault) {
                *wentBackOut << qMakePair(folderName, FormMirror::ownOrder(item));
                continue;
            }
            wipeCopy(CopyState());
            continue;
        }

        if (!vault) {
            logCopy(ZORLogger::Warning, QStringLiteral("edit of a left working copy kept: %1 is not open").arg(item));
            (noted.contains(folderName) ? keptAfterEnding : kept) << notFound(FormMirror::ownOrder(item));
            // It goes back by itself once its vault is open again (located
            // or added anew), or once one vault alone holds its item.
            if (fileWatcher && !oneItem)
                fileWatcher->keepForVault(notePath);
            if (home.ambiguous())
                twoVaultsTold().insert(notePath);
            continue;
        }
        ZORItemContainer *container = nullptr;
        ZORFile *file = notedFile(note, vault, &container);
        const auto kind = ZOREncryptionTypes(vault->GetVaultType());
        // A refusal is told in words; the caller's own scope learns it too.
        int refused = 0;
        const auto passRefusal = qScopeGuard([&refused] { DriveFile::WriteErrorScope::record(refused); });
        const DriveFile::WriteErrorScope writeErrors;
        try {
            if (file && note.itemUnchanged(file)) {
                // What is read is known: a save landing meanwhile is not
                // taken as written back.
                const CopyState before = CopyState::of(copy);
                // Under a name of its own: the old payload stays whole until the
                // index naming the new one is saved, then goes unless named.
                const QString oldPayload = file->encryptRenewed(copy, kind);
                const CopyState after = CopyState::of(copy);
                PayloadOwners::afterSave(vault->getVaultIdxFileName(),
                                         vault->GetFullPhysicalPath() + QLatin1Char('/') + oldPayload);
                auto *parent = dynamic_cast<ZORItemContainer *>(file->GetParent());
                written << Written{parent ? parent : container, copyFolder, notePath, item, QString(), Beside::Changed};
                written.last().taken = before == after ? before : CopyState();
                written.last().copyPath = copy;
                written.last().file = file;
                written.last().vault = vault;
                logCopy(ZORLogger::Info, QStringLiteral("edit of a left working copy written back: %1").arg(item));
                continue;
            }
            // The item holds the edit already (a write-back killed after its
            // index was saved, before its note followed): nothing to add.
            ZORItemContainer *deepest = nullptr;
            ZORFile *atPath = file ? file : fileAtNotedPath(note, vault, &deepest);
            const CopyState held = CopyState::of(copy);
            if (itemHolds(atPath, copy, kind)) {
                logCopy(ZORLogger::Info, QStringLiteral("left working copy already in its item: %1").arg(item));
                // Its word not read yet (a kill while it waited): told again.
                if (!savedWait && noted.contains(folderName)) {
                    *wentBackOut << qMakePair(folderName, FormMirror::ownOrder(item));
                    continue;
                }
                wipeCopy(held == CopyState::of(copy) ? held : CopyState());
                continue;
            }
            const Beside why = !atPath                                                          ? Beside::Gone
                               : file && (note.payloadSize < 0 || note.payloadDigest.isEmpty()) ? Beside::Unproven
                                                                                                : Beside::Changed;
            // An item gone: beside where it was, in its own folder, or at
            // the vault's root where that folder went too.
            if (why == Beside::Gone) {
                ZORItemContainer *parent = vault;
                for (int n = 0; parent && n + 1 < note.itemPath.size(); ++n) {
                    parent = dynamic_cast<ZORItemContainer *>(parent->ZORItemContainer::getItem(note.itemPath.at(n)));
                    if (parent && parent->GetClassName() != QLatin1String("ZORFolder"))
                        parent = nullptr;
                }
                container = parent ? parent : vault;
            }
            // Taken in as a new item already, by a take-in killed once the
            // index naming it was saved: its record tells which item. Not
            // while the vault owes a save: its index on the drive may not
            // name that item yet.
            FileUtils::Judged judged;
            const bool judgedNow = FileUtils::judge(copy, &judged);
            const ZORFile *before = nullptr;
            const QList<TakenIn> records = vault->owesSave() ? QList<TakenIn>() : readTakenIn(copyFolder);
            for (const TakenIn &entry : records) {
                if (!judgedNow || entry.judged.device != judged.device || entry.judged.inode != judged.inode ||
                    entry.digest != held.digest)
                    continue;
                const ZORFile *found = ZORFileWatcher::fileWithPayload(vault, entry.payload);
                if (found && itemHolds(found, copy, kind))
                    before = found;
            }
            if (before) {
                logCopy(ZORLogger::Info, QStringLiteral("left working copy of %1 taken in before").arg(item));
                written << Written{nullptr, copyFolder, notePath, item, before->GetFullDisplayPath(), why};
                written.last().taken = held == CopyState::of(copy) ? held : CopyState();
                written.last().copyPath = copy;
                written.last().judged = judged;
                written.last().payload = before->GetPhysicalName();
                continue;
            }
            // The item changed since (or cannot be shown not to have): the
            // edit goes beside it, under a name of its own.
            const QString newName = recoveredName(note.itemPath.last(), info.lastModified(), container);
            // Under the new name in a folder of the program's own inside the
            // copy's, which no look at the folder takes for a file the user
            // saved: a second name of the copy where the file system allows,
            // else a copy. A refusal takes it away at once.
            const QString aside = copyFolder + QStringLiteral("/.") + QUuid::createUuid().toString(QUuid::Id128);
            const QString source = aside + QLatin1Char('/') + newName;
            const auto dropAside = [&aside] {
                if (QFileInfo::exists(aside))
                    FileUtils::wipeAway(aside);
            };
            if (!isPlainName(newName) || !QDir().mkdir(aside) ||
                (::link(QFile::encodeName(copy).constData(), QFile::encodeName(source).constData()) != 0 &&
                 !FileUtils::copy(copy, source))) {
                dropAside();
                throw ZORException(QStringLiteral("Cannot create %1").arg(source));
            }
            ZORFile *added = nullptr;
            try {
                added = container->addFile(source);
                added->encrypt(source, kind);
            } catch (...) {
                if (added) {
                    container->removeItem(added);
                    delete added;
                }
                dropAside();
                throw;
            }
            const QString shown = container->GetFullDisplayPath() + QLatin1Char('/') + newName;
            written << Written{container, copyFolder, notePath, item, shown, why};
            written.last().taken = held == CopyState::of(copy) ? held : CopyState();
            // The second name goes before the folder is judged: it is the program's.
            written.last().aside = aside;
            // Recorded before the save: a kill after it leaves the proof
            // that the item holds the edit.
            written.last().copyPath = copy;
            written.last().judged = judged;
            written.last().payload = added->GetPhysicalName();
            logCopy(ZORLogger::Info,
                    QStringLiteral("edit of a left working copy kept as a new item: %1 -> %2").arg(item, shown));
        } catch (const std::exception &e) {
            const auto *zor = dynamic_cast<const ZORException *>(&e);
            const QString reason = zor ? zor->message() : QString::fromLocal8Bit(e.what());
            logCopy(
                ZORLogger::Warning,
                QStringLiteral("edit of a left working copy not written back (%1): %2; copy kept").arg(item, reason));
            // In the user's words where the drive refused, never by the
            // payload file it refused.
            refused = writeErrors.error();
            (noted.contains(folderName) ? keptAfterEnding : kept) << QStringLiteral("%1: %2").arg(
                FormMirror::ownOrder(item),
                refused != 0 ? ZORFileWatcher::refusalText(refused, vault->GetFullPhysicalPath()) : reason);
        }
    }

    QList<ZORItemContainer *> changed;
    // Each copy's folder's saved files taken in, for the record of it.
    QHash<QString, QList<TakenIn>> takenIn;
    for (const Written &done : qAsConst(written)) {
        if (done.container && !changed.contains(done.container))
            changed << done.container;
        if (done.why == Beside::Saved)
            takenIn[done.copyFolder] << TakenIn{done.judged, done.digest, done.payload};
        else if (!done.recoveredAs.isEmpty() && done.taken.known() && done.judged.inode != 0)
            takenIn[done.copyFolder] << TakenIn{done.judged, done.taken.digest, done.payload};
    }
    for (auto it = takenIn.constBegin(); it != takenIn.constEnd(); ++it)
        if (!writeTakenIn(it.key(), it.value()))
            logCopy(ZORLogger::Warning, QStringLiteral("record of files taken in not written"));
    // A save that fails keeps every copy: the next login tries again.
    const bool saved = changed.isEmpty() || commitChanges(changed);
    QStringList taken;
    // Every saved file taken in leaves its name before the first wipe: a
    // kill among the wipes leaves none of them to a later take-in. Then the
    // record of the take-in has done its work; where a file could not leave
    // its name, it stays with its folder.
    QHash<QString, QString> outOfReach;
    // Saved again since the take-in read them: what is there now is news,
    // and stays for the next look.
    QSet<QString> savedAgain;
    if (saved) {
        QSet<QString> stayed;
        for (const Written &done : qAsConst(written)) {
            // An edit kept as a new item leaves its copy's name likewise; its
            // record goes with the folder, after the copy.
            if (done.why != Beside::Saved && !done.recoveredAs.isEmpty() && done.taken.known() &&
                done.judged.inode != 0) {
                QString moved = FileUtils::putOutOfReach(done.copyPath, done.judged);
                if (!moved.isEmpty() && CopyState::of(moved) != done.taken) {
                    FileUtils::putBackInReach(moved, done.copyPath);
                    moved.clear();
                }
                outOfReach.insert(done.copyPath, moved);
                stayed.insert(done.copyFolder);
                continue;
            }
            if (done.why != Beside::Saved)
                continue;
            // Judged again: only the very file taken in, with what it held.
            QString moved = FileUtils::putOutOfReach(done.savedFile, done.judged);
            if (!moved.isEmpty() && WorkingCopyNote::digestOf(moved) != done.digest) {
                FileUtils::putBackInReach(moved, done.savedFile);
                moved.clear();
            }
            if (moved.isEmpty())
                savedAgain.insert(done.savedFile);
            outOfReach.insert(done.savedFile, moved);
            if (moved.isEmpty())
                stayed.insert(done.copyFolder);
        }
        for (auto it = takenIn.constBegin(); it != takenIn.constEnd(); ++it)
            if (!stayed.contains(it.key()))
                DriveFile::writeOwnNote(takenInRecordPath(it.key()), QByteArray());
    }
    for (const Written &done : qAsConst(written)) {
        const QString folderName = QFileInfo(done.copyFolder).fileName();
        if (!saved) {
            const QString line = tr("%1: its vault's index could not be saved.").arg(FormMirror::ownOrder(done.item));
            QStringList &into = done.why == Beside::Saved || noted.contains(folderName) ? keptAfterEnding : kept;
            if (!into.contains(line))
                into << line;
            continue;
        }
        if (done.why == Beside::Saved) {
            // Its second name first: the file then has one name, and is wiped
            // (unlinked only where the user gave it a name of its own
            // elsewhere).
            if (!done.aside.isEmpty())
                FileUtils::wipeAway(done.aside);
            // Renamed out of reach, the file is still the one judged; one
            // saved again at its name stays.
            const QString moved = outOfReach.value(done.savedFile);
            if (!savedAgain.contains(done.savedFile))
                FileUtils::wipeAway(moved.isEmpty() ? done.savedFile : moved, done.judged);
            // One taken in before is not told as new.
            if (!done.recoveredAs.isEmpty())
                taken << done.recoveredAs;
            continue;
        }
        if (done.recoveredAs.isEmpty()) {
            // The note records what went in: a save since, while the word
            // waits or the wipe looks, is news to the next look.
            if (done.file && done.vault && done.taken.known()) {
                try {
                    WorkingCopyNote::of(done.file, done.vault, done.copyPath, done.taken).write(done.notePath);
                } catch (const ZORException &) {
                    // The note names the copy as it was: the look finds it changed and keeps it.
                }
            }
            // Its word read first where an ending named it; else it goes now.
            if (!(wentBackOut && noted.contains(folderName)))
                wipeJudgedCopy(done.copyFolder, done.taken);
            if (wentBackOut)
                *wentBackOut << qMakePair(folderName, FormMirror::ownOrder(done.item));
            continue;
        }
        if (!done.aside.isEmpty() && (QFileInfo::exists(done.aside) || QFileInfo(done.aside).isSymLink()))
            FileUtils::wipeAway(done.aside);
        const QString moved = outOfReach.value(done.copyPath);
        if (!moved.isEmpty())
            FileUtils::wipeAway(moved, done.judged);
        wipeJudgedCopy(done.copyFolder, done.taken);
        const QString item = FormMirror::ownOrder(done.item);
        const QString as = FormMirror::ownOrder(done.recoveredAs);
        QStringList *into =
            recoveredAfterEndingOut && noted.contains(folderName) ? recoveredAfterEndingOut : recoveredOut;
        if (done.why == Beside::Gone)
            *into << tr("%1 is no longer there; the edit is kept as %2").arg(item, as);
        else if (done.why == Beside::Unproven)
            *into << tr("%1 cannot be shown unchanged since the edit began; the edit is kept as %2").arg(item, as);
        else
            *into << tr("%1 changed since the edit began; the edit is kept as %2").arg(item, as);
    }
    for (auto it = wipeAfterSave.constBegin(); it != wipeAfterSave.constEnd(); ++it)
        if (saved)
            wipeJudgedCopy(it.key(), it.value());
    *keptOut << kept;
    if (keptAfterEndingOut)
        *keptAfterEndingOut << keptAfterEnding;
    else
        *keptOut << keptAfterEnding;
    if (takenOut)
        *takenOut << taken;
    else
        tellTakenBeside(taken);
}

void MainWindow::tellTakenBeside(const QStringList &taken)
{
    if (taken.isEmpty())
        return;
    // A few named, the rest counted by the vault's folder each went into:
    // a thousand files make one short box.
    constexpr int Named = 5;
    constexpr int FolderLines = 3;
    QStringList lines;
    for (int n = 0; n < std::min(Named, int(taken.size())); ++n)
        lines << FormMirror::ownOrder(taken.at(n));
    QStringList folders;
    QHash<QString, int> more;
    for (int n = Named; n < taken.size(); ++n) {
        const QString folder = taken.at(n).section(QLatin1Char('/'), 0, -2);
        if (!more.contains(folder))
            folders << folder;
        ++more[folder];
    }
    int elsewhere = 0;
    for (int f = 0; f < folders.size(); ++f) {
        if (f < FolderLines)
            lines << tr("and %n more in %1", "", more.value(folders.at(f))).arg(FormMirror::ownOrder(folders.at(f)));
        else
            elsewhere += more.value(folders.at(f));
    }
    if (elsewhere > 0)
        lines << tr("and %n more in other folders", "", elsewhere);
    showWorkResult(QMessageBox::Information,
                   tr("Files saved in the folder of an opened document were taken into the vault beside "
                      "it:\n%1")
                       .arg(lines.join(QLatin1Char('\n'))));
}
