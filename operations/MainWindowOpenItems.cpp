// Opening what the user double-clicks in the vault pane's contents views, and
// editing vault files in their applications.
#include "MainWindow.h"

#include "FileCipher.h"
#include "FileUtils.h"
#include "WorkingCopyNote.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORItemContainer.h"
#include "ZORLogger.h"
#include "ZORPluginManager.h"
#include "ZORSearchModel.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    stopTimeOut();

    try {
        const QString kind = item->GetClassName();
        bool vaultOpened = false;
        if (kind == QLatin1String("ZORFile")) {
            openFileInEditor(static_cast<ZORFile *>(item));
        } else if (kind == QLatin1String("ZORVault")) {
            auto *vault = static_cast<ZORVault *>(item);
            if (!QFileInfo::exists(vault->GetFullPhysicalPath())) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            QCoreApplication::translate("MainWindowClass",
                                                        "This vault could not be loaded, it may be located on another "
                                                        "computer or the original vault file has been manually removed."),
                            {okCaption()});
                startTimeOut();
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
                    showMessage(QMessageBox::Warning, windowTitle(),
                                QCoreApplication::translate(
                                    "MainWindowClass", "This vault could not be loaded, it may be located on another "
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
    startTimeOut();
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
    const QString folderName =
        payload.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) ? payload.chopped(4) : payload;
    const QString folder = tempPath + QLatin1Char('/') + folderName;
    const QString path = folder + QLatin1Char('/') + name;
    if (tempPath.isEmpty() || !isPlainName(name) || !isPlainName(folderName) ||
        !FileUtils::liesUnder(path, tempPath)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name),
                    {okCaption()});
        return;
    }

    ZORVault *vault = getItemVault(file);
    if (!vault)
        return;

    setCursor(Qt::WaitCursor);
    try {
        if (fileWatcher->isBeingWatched(path))
            fileWatcher->removeFile(path);
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            throw ZORException(QStringLiteral("Cannot create %1").arg(folder));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The kind of the file's own vault, whichever vault was entered last.
        file->decrypt(path, ZOREncryptionTypes(vault->GetVaultType()));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (FileUtils::setModificationTime(path, file->GetModifiedDate()) != 0)
            qDebug() << "failed to set modification time on file";
        // Written before the application has the copy: a run killed after an
        // edit leaves what the next login needs to put it back.
        const QString note = WorkingCopyNote::pathFor(folder);
        try {
            WorkingCopyNote::of(file, vault, path).write(note);
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "working copy note not written:" << e.message();
        }
        setCursor(Qt::ArrowCursor);
        openLocalDocument(path, file->GetDisplayName());
        fileWatcher->addFile(path, file, note);
    } catch (const ZORException &) {
        setCursor(Qt::ArrowCursor);
        if (QFileInfo::exists(path)) {
            showMessage(QMessageBox::Information, windowTitle(), tr("This file is already open or being used."),
                        {okCaption()});
            return;
        }
        const QString question =
            QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                           "tampered with or belongs to another license.\nDo you want to delete it from your vault?")
                .arg(file->GetDisplayName());
        const int answer = showMessage(QMessageBox::Question, windowTitle(), question,
                                       {QCoreApplication::translate("MainWindowClass", " Yes "),
                                        QCoreApplication::translate("MainWindowClass", " No ")});
        auto *parent = dynamic_cast<ZORItemContainer *>(file->GetParent());
        if (answer != 0 || !parent || isScreenLocked())
            return;
        parent->deleteItem(file->GetDisplayName());
        if (commitChanges({parent}))
            updateView(parent);
    }
    setCursor(Qt::ArrowCursor);
}

namespace
{
// The file a note names, while its vault is loaded and the item is still the
// one the copy was made of.
ZORFile *notedFile(const WorkingCopyNote &note, ZORVault **vaultOut)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString indexFile = QDir::cleanPath(note.indexFile);
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        if (!vault || vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded() ||
            QDir::cleanPath(vault->getVaultIdxFileName()) != indexFile)
            continue;
        ZORItemContainer *container = vault;
        ZORItem *item = nullptr;
        for (int n = 0; n < note.itemPath.size() && container; ++n) {
            item = container->ZORItemContainer::getItem(note.itemPath.at(n));
            container = n + 1 < note.itemPath.size() ? dynamic_cast<ZORItemContainer *>(item) : nullptr;
        }
        if (!item || item->GetClassName() != QLatin1String("ZORFile"))
            return nullptr;
        auto *file = static_cast<ZORFile *>(item);
        if (QFileInfo(file->GetFullPhysicalPath()).fileName() != note.payloadName)
            return nullptr;
        *vaultOut = vault;
        return file;
    }
    return nullptr;
}

void logCopy(ZORLogger::LogLevel level, const QString &text)
{
    ZORLogger::write(level, __FILE__, __LINE__, "recoverLeftWorkingCopies") << text;
}
} // namespace

void MainWindow::recoverLeftWorkingCopies()
{
    if (tempPath.isEmpty())
        return;
    const QDir folder(tempPath);
    const QStringList notes = folder.entryList({QLatin1Char('*') + QLatin1String(WorkingCopyNote::Suffix)},
                                               QDir::Files | QDir::Hidden | QDir::System);
    QList<ZORItemContainer *> changed;
    for (const QString &name : notes) {
        const QString notePath = folder.filePath(name);
        const QString copyFolder = WorkingCopyNote::copyFolderOf(notePath);
        // Copies of this session (a lock still waiting for work to end) are
        // the watcher's.
        const QStringList copies = QDir(copyFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (std::any_of(copies.cbegin(), copies.cend(), [&](const QString &copy) {
                return fileWatcher && fileWatcher->isBeingWatched(copyFolder + QLatin1Char('/') + copy);
            }))
            continue;
        WorkingCopyNote note;
        if (!note.read(notePath)) {
            // Nothing tells where an edit would go: the item keeps what it
            // had, and the plain copy does not stay.
            logCopy(ZORLogger::Warning, QStringLiteral("unreadable working copy note %1: copies wiped, nothing written "
                                                       "back")
                                            .arg(name));
        } else {
            const QString copy = copyFolder + QLatin1Char('/') + note.copyName;
            const QFileInfo info(copy);
            const QString item = note.itemPath.join(QLatin1Char('/'));
            if (info.isFile() && !info.isSymLink() && !note.copyUnchanged(copy)) {
                ZORVault *vault = nullptr;
                ZORFile *file = notedFile(note, &vault);
                try {
                    if (!file)
                        throw ZORException(QStringLiteral("the item is not in a loaded vault"));
                    file->encrypt(copy, vault->GetVaultType());
                    if (auto *parent = dynamic_cast<ZORItemContainer *>(file->GetParent()))
                        if (!changed.contains(parent))
                            changed << parent;
                    logCopy(ZORLogger::Info, QStringLiteral("edit of a left working copy written back: %1").arg(item));
                } catch (const std::exception &e) {
                    const auto *zor = dynamic_cast<const ZORException *>(&e);
                    logCopy(ZORLogger::Warning,
                            QStringLiteral("edit of a left working copy not written back (%1): %2; copy wiped")
                                .arg(item, zor ? zor->message() : QString::fromLocal8Bit(e.what())));
                }
            }
        }
        const QFileInfo left(copyFolder);
        if (left.isSymLink() || left.exists())
            FileUtils::remove(copyFolder, true);
        FileUtils::remove(notePath, false);
    }
    if (!changed.isEmpty())
        commitChanges(changed);
}
