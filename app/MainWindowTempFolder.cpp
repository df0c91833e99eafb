// The folder of plain working copies.
#include "MainWindow.h"

#include "AppPaths.h"
#include "DriveSettings.h"
#include "FileCipher.h"
#include "NoteLeftovers.h"
#include "OriginalWipes.h"
#include "PwdOwedStore.h"
#include "UpdateDownload.h"
#include "WorkingCopyNote.h"
#include "ZORFileSystem.h"
#include "ZORLogger.h"
#include "ZORStickAuthManager.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

void MainWindow::setTempPath()
{
    // Every call, the first run's second one too, takes away only what the
    // program's own forms prove its own: the folder may be a folder of the
    // user's that a link leads to, holding the user's files, and what was
    // set aside from the lock's name may be the user's too. Plain copies a
    // note does not keep are wiped below, as on every start.
    if (writeLog)
        FileCipher::writeLogs(QStringLiteral("Application path: %1\n").arg(AppPaths::bundleFolder()));

    // Private to the user (mode 0700, owner checked, no link), never a fixed
    // name in the shared temporary directory.
    tempPath = AppPaths::privateFolder();

    // A run killed while it checked the drive's settings left them there in
    // plain text; only this run can be checking now.
    DriveSettings::removeLeftChecks();

    // A run killed inside the write of a copy's note left its new file, plain
    // to anyone with the program's key: wiped before anything else looks.
    NoteLeftovers::remove(
        tempPath,
        [](const QString &note) {
            return note.endsWith(QLatin1String(WorkingCopyNote::Suffix)) &&
                   WorkingCopyNote::isCopyFolderName(WorkingCopyNote::copyFolderOf(note));
        },
        NoteLeftovers::Content::Plain);
    removeDataNoteLeftovers();

    // Working copies a killed run left without a note that tells their item,
    // or half made: nothing could ever put them anywhere.
    // Nothing a left file holds may end the start.
    try {
        const QStringList unproven = WorkingCopyNote::removeUnproven(tempPath);
        if (!unproven.isEmpty())
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "wiped working copies without a note:" << ZORLogger::detail(unproven.join(QLatin1Char(' ')));
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "left working copies not looked at:" << ZORLogger::detail(e.what());
    }

    // Originals a killed run was wiping for Add File(s), left under their
    // marks wherever they lie: finished where its record proves them.
    OriginalWipes::finishLeft(tempPath);

    // An update's folder held the updater an earlier run started; it has
    // done its work by the time the program starts again. Only folders of
    // the download's exact form beside its record, holding only what it
    // puts there.
    UpdateDownload::removeLeftovers(tempPath);
}

void MainWindow::removeDataNoteLeftovers() const
{
    const QStringList notes{QFileInfo(keptEditsNotePath()).fileName(), QFileInfo(lostNotePath()).fileName()};
    NoteLeftovers::remove(
        dataFolder, [&notes](const QString &note) { return notes.contains(note); }, NoteLeftovers::Content::Enciphered);
    PwdOwedStore::removeKeptLeftovers(dataFolder);
}

// The authorisation store and the vault tree take their copy of the path here;
// the tree creates the folder (private to the user).
void MainWindow::handOverTempPath()
{
    ZORStickAuthManager::getInstance()->setTempPath(tempPath);
    ZORFileSystem::getInstance()->setTempPath(tempPath);
}

void MainWindow::removeWorkingCopyFolders() const
{
    if (tempPath.isEmpty())
        return;
    // Each opened item had a folder of its own; only empty ones go, so a copy
    // that could not be wiped is never lost with its folder. Only folders
    // of a copy folder's form: an empty folder of the user's stays.
    QDir folder(tempPath);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
        if (WorkingCopyNote::isCopyFolderName(name))
            folder.rmdir(name);
    }
}
