// Saves a vault owes the drive after the drive refused one: the vault's own
// step, tried again during the session and once more at every ending.
#include "MainWindow.h"

#include "AppExit.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "LongWork.h"
#include "PayloadOwners.h"
#include "PayloadRecord.h"
#include "ZORException.h"
#include "ZORFileSystem.h"
#include "ZORFileWatcher.h"
#include "ZORLogger.h"
#include "ZORVault.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace
{
// Error of a save refused because the vault's folder is another one now.
constexpr int OtherFolder = -1;
// The note of vaults an ending could not save; read at the next login.
const char *const LostNoteName = "owed-saves.lost";
// More than any real note holds: a larger file is not read.
constexpr qint64 LostNoteMaxBytes = 64 * 1024;

QList<ZORVault *> owedVaults()
{
    QList<ZORVault *> owed;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        if (vault && vault->GetClassName() == QLatin1String("ZORVault") && vault->isLoaded() && vault->owesSave())
            owed << vault;
    }
    return owed;
}

QString refusalReason(int error)
{
    if (error == OtherFolder)
        return QCoreApplication::translate("ZORVault",
                                           "The vault's folder is no longer the one it was read from (another disk "
                                           "may be in its place): nothing was written there.");
    return ZORFileWatcher::refusalText(error);
}

// Lines of the note: serial, tab, index file, tab, error.
QStringList readLostNote(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LostNoteMaxBytes)
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool writeLostNote(const QString &path, const QStringList &lines)
{
    if (lines.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    DriveSaveFile file(path);
    file.setFileMode(0600);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file);
}
} // namespace

QString MainWindow::owedSaveLine(const ZORVault *vault) const
{
    return tr("The vault \"%1\" stays open as it is. Its save is tried again every few seconds and when the session "
              "ends; you are told if its changes cannot be kept.")
        .arg(FormMirror::ownOrder(vault->GetDisplayName()));
}

void MainWindow::noteOwedSaveTold(const ZORVault *vault, int error)
{
    owedSavesTold.insert(QDir::cleanPath(vault->getVaultIdxFileName()), vault->folderIsItsOwn() ? error : OtherFolder);
}

bool MainWindow::saveOwedVault(ZORVault *vault, QString *failure, int *error)
{
    const QString index = vault->getVaultIdxFileName();
    // Its own record: the old payloads it lets go are listed before the
    // save, so that a kill after it leaves them to the next load's sweep.
    const PayloadRecord::Scope record;
    DriveFile::WriteErrorScope errors;
    try {
        PayloadOwners::beforeSave(index);
        vault->save();
    } catch (const ZORException &e) {
        *failure = e.message();
        *error = vault->folderIsItsOwn() ? errors.error() : OtherFolder;
        // The reason is said once, with the vault's own line.
        if (*error == OtherFolder)
            *failure = failure->section(QLatin1Char('\n'), 0, 0);
        return false;
    }
    PayloadOwners::indexesSaved({index});
    PayloadRecord::saved(vault->GetFullPhysicalPath());
    owedSavesTold.remove(QDir::cleanPath(index));
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "owed save written:" << index;
    return true;
}

void MainWindow::scheduleOwedSaves()
{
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
        if (told != owedSavesTold.constEnd() && told.value() == error)
            continue;
        owedSavesTold.insert(key, error);
        const QString reason = refusalReason(error);
        tell << failure + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason) + QLatin1Char('\n') +
                    owedSaveLine(vault);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "owed save refused:" << failure;
    }
    if (owedVaults().isEmpty() && owedSaveTimer)
        owedSaveTimer->stop();
    if (!tell.isEmpty())
        showWorkResult(QMessageBox::Warning, tell.join(QStringLiteral("\n\n")));
}

QStringList MainWindow::payOwedSavesAtEnding(QList<QPair<QString, int>> *lost)
{
    QStringList lines;
    for (ZORVault *vault : owedVaults()) {
        QString failure;
        int error = 0;
        if (saveOwedVault(vault, &failure, &error))
            continue;
        const QString reason = refusalReason(error);
        lines << failure + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason) + QLatin1Char('\n') +
                     tr("The changes to the vault \"%1\" since it was last saved could not be kept.")
                         .arg(FormMirror::ownOrder(vault->GetDisplayName()));
        if (lost)
            *lost << qMakePair(vault->getVaultIdxFileName(), error);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "owed save refused at the ending, its changes lost:" << vault->getVaultIdxFileName();
    }
    owedSavesTold.clear();
    if (owedSaveTimer)
        owedSaveTimer->stop();
    return lines;
}

void MainWindow::settleOwedSavesAtClose()
{
    QList<QPair<QString, int>> lost;
    const QStringList lines = payOwedSavesAtEnding(&lost);
    if (lines.isEmpty())
        return;
    // A box only where the user ends the program at the window; a signal's
    // quit leaves the word to the next login.
    if (!AppExit::quitRequested() && isVisible() && !isScreenLocked()) {
        showMessage(QMessageBox::Warning, windowTitle(), lines.join(QStringLiteral("\n\n")),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    if (dataFolder.isEmpty())
        return;
    const QString path = dataFolder + QLatin1Char('/') + QLatin1String(LostNoteName);
    QStringList note = readLostNote(path);
    for (const auto &vault : qAsConst(lost))
        note << QStringList{workingDeviceID, vault.first, QString::number(vault.second)}.join(QLatin1Char('\t'));
    if (!writeLostNote(path, note))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of unsaved vaults not written:" << path;
}

void MainWindow::tellOwedSavesLostAtLastEnding()
{
    if (dataFolder.isEmpty())
        return;
    const QString path = dataFolder + QLatin1Char('/') + QLatin1String(LostNoteName);
    if (!QFileInfo::exists(path))
        return;
    QStringList others;
    for (const QString &line : readLostNote(path)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3 || fields.at(0) != workingDeviceID) {
            if (fields.size() == 3)
                others << line;
            continue;
        }
        bool number = false;
        const int error = fields.at(2).toInt(&number);
        const QString reason = number ? refusalReason(error) : QString();
        resultsAfterLogin << qMakePair(
            QMessageBox::Warning,
            tr("When the program last ended, the vault \"%1\" could not be saved. Its changes since it was last "
               "saved could not be kept.")
                    .arg(FormMirror::ownOrder(getVaultName(fields.at(1)))) +
                (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    }
    if (!writeLostNote(path, others))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of unsaved vaults not rewritten:" << path;
}
