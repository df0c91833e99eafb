// Saves a vault owes the drive after the drive refused one: the vault's own
// step, tried again during the session and once more at every ending.
#include "MainWindow.h"

#include "AppExit.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "LongWork.h"
#include "PathAnswers.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "VaultMoves.h"
#include "VaultRenames.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileWatcher.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Error of a save refused because the vault's folder is another one now.
constexpr int OtherFolder = -1;
// Error of a save refused because the vault's folder cannot be found (its
// disk pulled): no other disk is in its place.
constexpr int FolderGone = -2;
// Not tried: items moved out of the vault went into a vault whose save was
// still owed (a note of an earlier version; no move waits so any more).
constexpr int HeldByMove = -3;
// The note of the vaults that owe a save, kept while they owe it: an ending
// that could not pay it, a kill too, leaves the word for the next login.
const char *const LostNoteName = "owed-saves.lost";
// More than any real note holds: a larger file is not read.
constexpr qint64 LostNoteMaxBytes = 64 * 1024;

QList<ZORVault *> loadedVaults()
{
    QList<ZORVault *> loaded;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        if (vault && vault->GetClassName() == QLatin1String("ZORVault") && vault->isLoaded())
            loaded << vault;
    }
    return loaded;
}

QList<ZORVault *> owedVaults()
{
    QList<ZORVault *> owed;
    for (ZORVault *vault : loadedVaults())
        if (vault->owesSave())
            owed << vault;
    return owed;
}

QString refusalReason(int error, const ZORVault *vault)
{
    if (error == OtherFolder)
        return ZORVault::otherFolderText();
    if (error == FolderGone)
        return ZORVault::folderGoneText();
    if (error == HeldByMove)
        return QCoreApplication::translate("MainWindow", "Items moved out of it into another vault that could not be "
                                                         "saved are kept in it.");
    return ZORFileWatcher::refusalText(error, vault->GetFullPhysicalPath());
}

bool refusedForFolder(int error)
{
    return error == OtherFolder || error == FolderGone;
}

QString vaultKey(const ZORVault *vault)
{
    return QDir::cleanPath(vault->getVaultIdxFileName());
}

// The error a refused save of `vault` is told by: its folder gone, another
// folder at its path, or what the disk said.
int refusalOf(const ZORVault *vault, int error)
{
    if (!QFileInfo::exists(vault->GetFullPhysicalPath()))
        return FolderGone;
    return vault->folderIsItsOwn() ? error : OtherFolder;
}

// The index an owed save is writing, by its index file, once it is complete:
// its size and digest.
QHash<QString, QByteArray> g_paying;
// The index a vault owing its save held in the session when its disk went,
// by its index file: the same index on the disk at the next login means
// nothing of the vault was lost.
QHash<QString, QByteArray> g_heldWhenGone;

// Lines of the note: serial, tab, index file, tab, error; while a save that
// pays it is about to put its index in place, tab and that index's identity
// (DriveFile::contentIdentity): the index there then tells the next login
// whether the save went in. A vault on the drive is named by its index's
// place below the drive's mount point (a relative path), which stays the same
// at every mount path; one on the computer, and every vault in notes of
// earlier versions, by the index's whole path.
QString noteLine(const QString &serial, const QString &index, const QString &field, int error)
{
    QStringList fields{serial, field, QString::number(error)};
    QByteArray paying = g_paying.value(QDir::cleanPath(index));
    if (paying.isEmpty())
        paying = g_heldWhenGone.value(QDir::cleanPath(index));
    if (!paying.isEmpty())
        fields << QString::fromLatin1(paying);
    return fields.join(QLatin1Char('\t'));
}

// The fields of a line of the note, or none for a damaged one.
QStringList noteFields(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    bool number = false;
    if (fields.size() == 3 || fields.size() == 4)
        fields.at(2).toInt(&number);
    return number && !fields.at(0).isEmpty() ? fields : QStringList();
}

enum class NoteState { Absent, Read, Refused };

// The note only as a regular file of this user's, opened without following
// a link or waiting on a FIFO, and never more of it than the bound.
NoteState readLostNote(const QString &path, QStringList *lines)
{
    lines->clear();
    QByteArray text;
    QString refused;
    switch (DriveFile::readOwnNote(path, LostNoteMaxBytes, &text, &refused)) {
    case DriveFile::NoteRead::Absent:
        return NoteState::Absent;
    case DriveFile::NoteRead::Refused:
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of unsaved vaults left alone, not read as a small regular file of this user:"
            << ZORLogger::detail(path) << ZORLogger::detail(refused);
        return NoteState::Refused;
    case DriveFile::NoteRead::Read:
        break;
    }
    // Every byte read: a damaged line with a NUL hides none after it.
    *lines = QString::fromUtf8(text.constData(), text.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return NoteState::Read;
}

// The note as `lines`, or none when they are none; the oldest lines go first
// where all would not fit the bound the reader keeps.
bool writeLostNote(const QString &path, QStringList lines)
{
    QByteArray text;
    while (!lines.isEmpty()) {
        text.clear();
        for (const QString &line : qAsConst(lines))
            text += line.toUtf8() + '\n';
        if (text.size() <= LostNoteMaxBytes || lines.size() == 1)
            break;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of unsaved vaults full, its oldest line dropped:" << ZORLogger::detail(lines.first());
        lines.removeFirst();
    }
    if (text.size() > LostNoteMaxBytes)
        return false;
    return DriveFile::writeOwnNote(path, text);
}
} // namespace

QString MainWindow::owedNoteField(const ZORVault *vault) const
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    const QString place = stick ? stick->placeOf(vault->getVaultIdxFileName()) : QString();
    return place.isEmpty() ? vault->getVaultIdxFileName() : place;
}

QString MainWindow::owedNoteIndex(const QString &field) const
{
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID);
    if (!field.startsWith(QLatin1Char('/')))
        return stick ? stick->pathOfPlace(field) : QString();
    const QString whole = QDir::cleanPath(field);
    // A whole path: the listed vault it names, where the drive is mounted
    // as it was; else the drive's vault whose place below the mount point
    // ends it (the index's name carries the vault's name and serial).
    QString found;
    for (const ZORVault *listed : listedVaults()) {
        const QString index = QDir::cleanPath(listed->getVaultIdxFileName());
        if (index == whole)
            return index;
        const QString place = stick ? stick->placeOf(index) : QString();
        if (!place.isEmpty() && whole.endsWith(QLatin1Char('/') + place) && index.size() > found.size())
            found = index;
    }
    return found.isEmpty() ? whole : found;
}

QString MainWindow::owedSaveLine(const ZORVault *vault) const
{
    return tr("The vault \"%1\" stays open as it is. Its save is tried again every few seconds and when the session "
              "ends; you are told if its changes cannot be kept.")
        .arg(FormMirror::ownOrder(vault->GetDisplayName()));
}

void MainWindow::noteOwedSaveTold(const ZORVault *vault, int error)
{
    const int told = refusalOf(vault, error);
    owedSavesTold.insert(QDir::cleanPath(vault->getVaultIdxFileName()), told);
    owedSaveErrors.insert(QDir::cleanPath(vault->getVaultIdxFileName()), told);
}

bool MainWindow::saveOwedVault(ZORVault *vault, QString *failure, int *error)
{
    const QString index = vault->getVaultIdxFileName();
    // Its own record: the old payloads it lets go are listed before the
    // save, so that a kill after it leaves them to the next load's sweep.
    const PayloadRecord::Scope record;
    DriveFile::WriteErrorScope errors;
    // The note's line goes with the save: once its index is complete, the
    // line names it, so that a kill after the index took its name leaves no
    // word of changes lost.
    const QString key = QDir::cleanPath(index);
    ZORVault::setBeforeIndexRename([this, key](const QString &fresh) {
        const QByteArray identity = DriveFile::contentIdentity(fresh);
        if (identity.isEmpty())
            return;
        g_paying.insert(key, identity);
        // The note's own failure is not the save's.
        const DriveFile::WriteErrorScope own;
        recordOwedSaves();
    });
    const auto settled = qScopeGuard([key] {
        ZORVault::setBeforeIndexRename(nullptr);
        g_paying.remove(key);
    });
    try {
        PayloadOwners::beforeSave(index);
        vault->save();
    } catch (const ZORException &e) {
        *failure = e.message();
        *error = refusalOf(vault, errors.error());
        owedSaveErrors.insert(QDir::cleanPath(index), *error);
        // The reason is said once, with the vault's own line.
        if (*error == OtherFolder)
            *failure = failure->section(QLatin1Char('\n'), 0, 0);
        return false;
    }
    PayloadOwners::indexesSaved({index});
    PayloadRecord::saved(vault->GetFullPhysicalPath());
    // Move record: the items moved out of it are on the disk in one vault now.
    VaultMoves::review();
    owedSavesTold.remove(QDir::cleanPath(index));
    owedSaveErrors.remove(QDir::cleanPath(index));
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "owed save written:" << ZORLogger::detail(index);
    return true;
}

void MainWindow::scheduleOwedSaves()
{
    // A vault that owes a save from now is in the note before anything
    // else happens, one whose save was paid is out of it.
    recordOwedSaves();
    if (owedVaults().isEmpty()) {
        if (owedSaveTimer)
            owedSaveTimer->stop();
        return;
    }
    if (!owedSaveTimer) {
        owedSaveTimer = new QTimer(this);
        owedSaveTimer->setInterval(ZORFileWatcher::RetryMs);
        connect(owedSaveTimer, &QTimer::timeout, this, &MainWindow::payOwedSaves);
    }
    if (!owedSaveTimer->isActive())
        owedSaveTimer->start();
    // Once the step that asked has returned to the event loop.
    QTimer::singleShot(0, this, &MainWindow::payOwedSaves);
}

void MainWindow::payOwedSaves()
{
    // Not inside a command, a question or a box: the timer comes again.
    if (payingOwedSaves || isScreenLocked() || quitCame() || LongWork::running() || QApplication::activeModalWidget())
        return;
    payingOwedSaves = true;
    const auto done = qScopeGuard([this] { payingOwedSaves = false; });
    QStringList tell;
    for (ZORVault *vault : owedVaults()) {
        QString failure;
        int error = 0;
        if (saveOwedVault(vault, &failure, &error))
            continue;
        const QString key = QDir::cleanPath(vault->getVaultIdxFileName());
        const auto told = owedSavesTold.constFind(key);
        // A folder gone and another folder at its path are one word in the
        // session: the save waits for the vault's own folder either way.
        if (told != owedSavesTold.constEnd() &&
            (told.value() == error || (refusedForFolder(told.value()) && refusedForFolder(error))))
            continue;
        owedSavesTold.insert(key, error);
        const QString reason = refusalReason(error, vault);
        tell << indexGoneLine(vault) + failure + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason) +
                    QLatin1Char('\n') + owedSaveLine(vault);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "owed save refused:" << ZORLogger::detail(failure);
    }
    recordOwedSaves();
    if (owedVaults().isEmpty() && owedSaveTimer)
        owedSaveTimer->stop();
    if (!tell.isEmpty())
        showWorkResult(QMessageBox::Warning, tell.join(QStringLiteral("\n\n")));
    const QStringList writtenAgain = takeIndexesWrittenAgain();
    if (!writtenAgain.isEmpty())
        showWorkResult(QMessageBox::Information, writtenAgain.join(QStringLiteral("\n\n")));
}

bool MainWindow::noteIndexesGone(const QList<ZORVault *> &vaults)
{
    bool found = false;
    for (ZORVault *vault : vaults) {
        // Only a vault this session read or wrote holds what its index did.
        if (vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded() || vault->owesSave() ||
            !vault->knowsItsFolder())
            continue;
        const QString folder = vault->GetFullPhysicalPath();
        // A folder of the computer may lie on a share that stopped answering.
        if (!isFlashDriveVault(vault) && !PathAnswers::answers(folder))
            continue;
        const QString index = vault->getVaultIdxFileName();
        if (DriveFile::isPresent(index))
            continue;
        // A rename cut short left it under the other name; a folder gone
        // (moved away, its disk pulled) or another folder at its path is not
        // where the vault lies now: each keeps its own words, and nothing is
        // made there.
        if (VaultRenames::cutShort(index) || !QFileInfo(folder).isDir() || !vault->folderIsItsOwn())
            continue;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "index of a loaded vault gone from its folder, to be written again:" << ZORLogger::detail(index);
        vault->setOwesSave(true);
        if (!indexesGone.contains(vault))
            indexesGone << vault;
        found = true;
    }
    return found;
}

void MainWindow::lookForIndexesGone()
{
    // Not inside a command, a question or a box: the next poll looks again.
    if (payingOwedSaves || isScreenLocked() || quitCame() || LongWork::running() || QApplication::activeModalWidget())
        return;
    if (noteIndexesGone(loadedVaults()))
        scheduleOwedSaves();
}

QStringList MainWindow::takeIndexesWrittenAgain()
{
    QStringList words;
    for (auto it = indexesGone.begin(); it != indexesGone.end();) {
        const ZORVault *vault = *it;
        if (vault && vault->isLoaded() && vault->owesSave()) {
            ++it;
            continue;
        }
        if (vault && vault->isLoaded() && DriveFile::isPresent(vault->getVaultIdxFileName()))
            words << tr("The index of the vault \"%1\" had gone from its folder. It was written again from the vault "
                        "as the program held it.")
                         .arg(FormMirror::ownOrder(vault->GetDisplayName()));
        it = indexesGone.erase(it);
    }
    return words;
}

QString MainWindow::indexGoneLine(const ZORVault *vault) const
{
    for (const QPointer<ZORVault> &gone : indexesGone)
        if (gone == vault)
            return tr("The index of the vault \"%1\" had gone from its folder and could not be written again.")
                       .arg(FormMirror::ownOrder(vault->GetDisplayName())) +
                   QLatin1Char('\n');
    return QString();
}

QStringList MainWindow::payOwedSavesOf(const QList<ZORVault *> &vaults, QStringList *noteLines)
{
    QStringList lines;
    QList<ZORVault *> owed;
    for (ZORVault *vault : vaults)
        if (vault->isLoaded() && vault->owesSave())
            owed << vault;
    const auto lost = [&](ZORVault *vault, const QString &line) {
        lines << line;
        if (noteLines)
            *noteLines << noteLine(workingDeviceID, vault->getVaultIdxFileName(), owedNoteField(vault),
                                   owedSaveErrors.value(vaultKey(vault)));
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "owed save not written as the vault leaves the session, its changes lost:"
            << ZORLogger::detail(vault->getVaultIdxFileName());
    };
    const auto pay = [&](ZORVault *vault) {
        QString failure;
        int error = 0;
        if (saveOwedVault(vault, &failure, &error))
            return;
        const QString reason = refusalReason(error, vault);
        lost(vault, indexGoneLine(vault) + failure + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason) +
                        QLatin1Char('\n') +
                        tr("The changes to the vault \"%1\" since it was last saved could not be kept.")
                            .arg(FormMirror::ownOrder(vault->GetDisplayName())));
    };
    for (ZORVault *vault : qAsConst(owed))
        pay(vault);
    recordOwedSaves();
    return lines;
}

QStringList MainWindow::payOwedSavesAtEnding(QStringList *noteLines, QStringList *writtenAgain)
{
    // An index gone from its folder since the drive poll last looked.
    noteIndexesGone(loadedVaults());
    const QStringList lines = payOwedSavesOf(owedVaults(), noteLines);
    const QStringList again = takeIndexesWrittenAgain();
    if (writtenAgain)
        *writtenAgain = again;
    for (const QString &line : again)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(line);
    // Those still owed are named with the session's other lost changes.
    indexesGone.clear();
    owedSavesTold.clear();
    if (owedSaveTimer)
        owedSaveTimer->stop();
    return lines;
}

void MainWindow::keepOwedUntilAnswered(const QStringList &texts, const QStringList &noteLines)
{
    for (int n = 0; n < texts.size() && n < noteLines.size(); ++n)
        owedUntilAnswered << qMakePair(texts.at(n), noteLines.at(n));
}

void MainWindow::owedBoxAnswered(const QString &text)
{
    // Closed by an ending (a signal's quit closes every box): not read, the
    // next login tells it.
    if (quitCame())
        return;
    for (int n = 0; n < owedUntilAnswered.size(); ++n) {
        if (owedUntilAnswered.at(n).first == text) {
            owedUntilAnswered.removeAt(n);
            recordOwedSaves();
            return;
        }
    }
}

void MainWindow::settleOwedSavesAtClose()
{
    // What still fails stays in the note, for the next login.
    QStringList writtenAgain;
    const QStringList lines = payOwedSavesAtEnding(nullptr, &writtenAgain);
    // A box only where the user ends the program at the window; a signal's
    // quit leaves the word to the next login (an index written again lost
    // nothing: the log keeps that word).
    if (AppExit::quitRequested() || !isVisible() || isScreenLocked())
        return;
    if (!writtenAgain.isEmpty())
        showMessage(QMessageBox::Information, windowTitle(), writtenAgain.join(QStringLiteral("\n\n")),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
    if (!lines.isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(), lines.join(QStringLiteral("\n\n")),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        // Told: the next login does not tell it again.
        recordOwedSaves(true);
    }
}

void MainWindow::settleOwedSavesForLostDrive(const QString &systemFolder)
{
    // The drive's own vaults are out of reach; those in folders of the
    // computer are saved while the session still holds them. What stays
    // owed is in the note, for the next login.
    const QString volume = systemFolder.isEmpty() ? QString() : QFileInfo(QFileInfo(systemFolder).path()).path();
    QList<ZORVault *> reachable;
    for (ZORVault *vault : loadedVaults()) {
        if (volume.isEmpty() || !FileUtils::liesUnder(vault->GetFullPhysicalPath(), volume)) {
            reachable << vault;
            continue;
        }
        if (!vault->owesSave())
            continue;
        // A save cut by the pull whose change was taken back (an edit kept
        // in its copy) leaves the drive's index holding all the vault held:
        // the next login then finds that index there, and nothing was lost.
        const QByteArray held = vault->archiveIdentity();
        if (!held.isEmpty())
            g_heldWhenGone.insert(QDir::cleanPath(vault->getVaultIdxFileName()), held);
    }
    // One whose index had gone is written again too, as it goes.
    noteIndexesGone(reachable);
    payOwedSavesOf(reachable);
    for (const QString &line : takeIndexesWrittenAgain())
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(line);
}

QString MainWindow::lostNotePath() const
{
    return dataFolder.isEmpty() ? QString() : dataFolder + QLatin1Char('/') + QLatin1String(LostNoteName);
}

void MainWindow::recordOwedSaves(bool allTold)
{
    if (lostNotePath().isEmpty() || workingDeviceID.isEmpty())
        return;
    QStringList session;
    if (!allTold)
        for (const ZORVault *vault : owedVaults())
            session << noteLine(workingDeviceID, vault->getVaultIdxFileName(), owedNoteField(vault),
                                owedSaveErrors.value(QDir::cleanPath(vault->getVaultIdxFileName())));
    // Gone from the session, named by a box not answered yet.
    for (const auto &waiting : qAsConst(owedUntilAnswered))
        if (!session.contains(waiting.second))
            session << waiting.second;
    if (session != owedNoted)
        writeOwedNote(session);
}

void MainWindow::writeOwedNote(const QStringList &session)
{
    const QString path = lostNotePath();
    QStringList lines;
    if (readLostNote(path, &lines) == NoteState::Refused)
        return;
    // Other drives' lines wait for their own login, the last ending's for
    // this login's word.
    QStringList kept;
    for (const QString &line : qAsConst(lines))
        if (line.section(QLatin1Char('\t'), 0, 0) != workingDeviceID)
            kept << line;
    for (const QString &line : owedAtLastEnding + owedWaiting)
        if (!session.contains(line) && !kept.contains(line))
            kept << line;
    if (!writeLostNote(path, kept + session)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of unsaved vaults not written:" << ZORLogger::detail(path);
        return;
    }
    owedNoted = session;
}

void MainWindow::takeLastEndingNote()
{
    // A new session: its own lines are written from now on, beside those the
    // last ending left, which stay until this login has told them.
    owedNoted.clear();
    owedAtLastEnding.clear();
    owedWaiting.clear();
    g_heldWhenGone.clear();
    lastEndingNoteTaken = true;
    QStringList lines;
    if (lostNotePath().isEmpty() || readLostNote(lostNotePath(), &lines) != NoteState::Read)
        return;
    for (const QString &line : qAsConst(lines)) {
        const QStringList fields = noteFields(line);
        if (fields.isEmpty() || fields.at(0) != workingDeviceID || owedAtLastEnding.contains(line))
            continue;
        // The save that paid it was about to put this index in place, or
        // the vault held this very index when its drive went: there it is,
        // before this login writes anything, and nothing was lost.
        if (fields.size() == 4 && DriveFile::contentIdentity(owedNoteIndex(fields.at(1))) == fields.at(3).toLatin1()) {
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "the index an owed save was to write is on the drive: nothing was lost at the last ending";
            continue;
        }
        owedAtLastEnding << line;
    }
}

void MainWindow::tellOwedSavesLostAtLastEnding()
{
    if (!lastEndingNoteTaken)
        takeLastEndingNote();
    lastEndingNoteTaken = false;
    const QStringList lastEnding = owedAtLastEnding;
    owedAtLastEnding.clear();
    const QString path = lostNotePath();
    QStringList lines;
    if (path.isEmpty() || readLostNote(path, &lines) != NoteState::Read) {
        recordOwedSaves();
        return;
    }
    // This session's own lines are not the last ending's.
    QStringList others;
    for (const QString &line : qAsConst(lines)) {
        const QStringList fields = noteFields(line);
        if (fields.isEmpty())
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "damaged line of the note of unsaved vaults dropped";
        else if (fields.at(0) != workingDeviceID)
            others << line;
    }
    QSet<QString> told;
    for (const QString &line : lastEnding) {
        const QStringList fields = noteFields(line);
        if (fields.isEmpty())
            continue;
        const int error = fields.at(2).toInt();
        // Compared without a look at the disk: a listed vault's own index
        // file names it, at the drive's mount path now.
        const QString index = owedNoteIndex(fields.at(1));
        const ZORVault *vault = nullptr;
        for (const ZORVault *listed : listedVaults())
            if (listed->GetClassName() == QLatin1String("ZORVault") &&
                QDir::cleanPath(listed->getVaultIdxFileName()) == index)
                vault = listed;
        if (!vault) {
            // Its vault may be located again: the word waits for it.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "a line of the note of unsaved vaults names no listed vault; kept for a later login";
            if (!owedWaiting.contains(line))
                owedWaiting << line;
            continue;
        }
        if (told.contains(index))
            continue;
        told.insert(index);
        const QString reason = refusalReason(error, vault);
        resultsAfterLogin << qMakePair(
            QMessageBox::Warning,
            tr("When the program last ended, the vault \"%1\" could not be saved. Its changes since it was last "
               "saved could not be kept.")
                    .arg(FormMirror::ownOrder(vault->GetDisplayName())) +
                (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    }
    // Told: the note keeps other drives' lines, the lines waiting for their
    // vault and the vaults this session owes a save already.
    others += owedWaiting;
    if (lines != others) {
        if (!writeLostNote(path, others))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "note of unsaved vaults not rewritten:" << ZORLogger::detail(path);
        owedNoted.clear();
    }
    recordOwedSaves();
}

QString MainWindow::moveWaitsForSave(ZORItem *item, ZORItemContainer *target) const
{
    const ZORVault *gainer = getItemVault(target);
    const ZORVault *loser = getItemVault(item);
    if (!gainer || !loser || gainer == loser)
        return QString();
    for (const ZORVault *vault : {loser, gainer}) {
        if (vault->GetClassName() != QLatin1String("ZORVault") || !vault->owesSave())
            continue;
        const QString reason = refusalReason(owedSaveErrors.value(vaultKey(vault)), vault);
        return tr("The vault \"%1\" must be saved first: its disk has not taken its last changes.%2\nMake room "
                  "on its disk, or put its disk or folder back in place; its save is tried again within a few "
                  "seconds. Then move the items again.")
            .arg(FormMirror::ownOrder(vault->GetDisplayName()),
                 reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
    }
    return QString();
}
