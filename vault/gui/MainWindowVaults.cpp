// Vault administration of the main window.
#include "MainWindow.h"

#include "DriveBackup.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "KeepShown.h"
#include "LongWork.h"
#include "MacUtils.h"
#include "PathAnswers.h"
#include "PleaseWaitDialog.h"
#include "ProductInfo.h"
#include "SelectVaultDialog.h"
#include "VaultIndexFiles.h"
#include "VaultMoves.h"
#include "VaultStats.h"
#include "WorkingCopyNote.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFileDialog.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORInputDialog.h"
#include "ZORItemNameValidator.h"
#include "ZORLogger.h"
#include "ZORMessageConnection.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ZorMessage.h"
#include "ZorVaultProperty.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>

#include <algorithm>

namespace
{
const QString VaultFolderName = QStringLiteral("VennoxVeltrane Vault");
// The status bar's height as the form gives it.
const int StatusBarHeight = 52;

QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// How a load reads the vault whose index file is `index`.
enum class IndexRead { Index, Backup, Unreadable, OtherVaults };

// The names of the vaults of the tree: a ".bak" holding one of them is not
// another vault's.
QStringList treeVaultNames()
{
    QStringList names;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        if (const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
            names << vault->GetName();
    return names;
}

// Reads the vault's index as its load would, writing nothing: the index,
// else (when it is missing, or opens but does not read) its ".bak", unless
// that holds the name of a vault of `listedNames` other than its own.
// `file` and `why` name what stood in the way: the index's failure first,
// or for OtherVaults the ".bak" and the name it holds.
IndexRead readAsLoaded(const QString &index, const QStringList &listedNames, QString &file, QString &why)
{
    file.clear();
    why.clear();
    const bool present = DriveFile::isPresent(index);
    if (present) {
        try {
            ZORVault::checkIndexFile(index);
            return IndexRead::Index;
        } catch (const ZORException &e) {
            file = index;
            why = e.message().trimmed();
        }
        // One that does not even open (a link, a folder) has nothing stand in for it.
        QFile probe;
        if (!DriveFile::openRead(probe, index))
            return IndexRead::Unreadable;
    }
    const QString bak = index + QStringLiteral(".bak");
    if (!DriveFile::isPresent(bak))
        return IndexRead::Unreadable;
    try {
        const QString stored = ZORVault::checkIndexFile(bak);
        if (VaultIndexFiles::backupIsOwn(stored, VaultIndexFiles::vaultName(index), listedNames))
            return IndexRead::Backup;
        if (present)
            return IndexRead::Unreadable;
        file = bak;
        why = stored;
        return IndexRead::OtherVaults;
    } catch (const ZORException &e) {
        if (!present) {
            file = bak;
            why = e.message().trimmed();
        }
    }
    return IndexRead::Unreadable;
}

// Folder dialogs of the vault commands: folders only, opening in `start`.
void prepareFolderDialog(ZORFileDialog &dialog, const QString &start)
{
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setDirectory(start);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
}
} // namespace

QString MainWindow::genAutoUniqueVaultName()
{
    const QString base = QCoreApplication::translate("MainWindowClass", "USB Flash Drive");
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    // Top-level names are compared ignoring case, as the tree compares them.
    QString name = base;
    for (int n = 1; root->getItem(name); ++n)
        name = base + QString::number(n);
    return name;
}

QString MainWindow::getVaultIndexFile(const QString &location, const QString &serial)
{
    const QString system = VaultIndexFiles::systemFolder(location);
    // A listed vault is known by its index file, whatever name it shows.
    QStringList listed;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        if (const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
            listed << vault->getVaultIdxFileName();
    }
    QStringList names = VaultIndexFiles::candidates(system, serial, QStringList(), listed);
    // A name of the list is taken only by the vault of an entry that was
    // not found, when the file proves to be that vault: it takes the entry's place.
    const QStringList listedNames = getListVaultName();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString &name) {
                                   return listedNames.contains(VaultIndexFiles::vaultName(name)) &&
                                          !notFoundEntryOf(system + QLatin1Char('/') + name);
                               }),
                names.end());
    // Offered as the login reads it: an index that does not read, or only
    // its ".bak" does, is a vault still.
    const QStringList treeNames = treeVaultNames();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString &name) {
                                   QString file;
                                   QString why;
                                   const IndexRead read =
                                       readAsLoaded(system + QLatin1Char('/') + name, treeNames, file, why);
                                   return read != IndexRead::Index && read != IndexRead::Backup;
                               }),
                names.end());
    if (names.isEmpty())
        return QStringLiteral(" ");
    if (names.size() == 1)
        return system + QLatin1Char('/') + names.first();

    SelectVaultDialog dialog(names);
    dialog.setWindowTitle(windowTitle() + tr(" - Select A Vault"));
    connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return system + QLatin1Char('/') + dialog.getSelectedVault();
}

ZORVault *MainWindow::notFoundEntryOf(const QString &indexFile) const
{
    if (VaultIndexFiles::vaultSerial(indexFile) != workingDeviceID)
        return nullptr;
    const QString name = VaultIndexFiles::vaultName(indexFile);
    // Entries of this drive under that name whose index is not where the
    // list places them: not found at the login, or open while their folder
    // was renamed or moved away.
    QList<ZORVault *> entries;
    for (ZORVault *vault : listedVaults()) {
        const QString own = vault->getVaultIdxFileName();
        if (vault->GetClassName() == QLatin1String("ZORVault") && vault->GetName() == name &&
            !DriveFile::isPresent(own) && !DriveFile::isPresent(own + QStringLiteral(".bak")) &&
            !VaultIndexFiles::sameIndexFile(own, indexFile))
            entries << vault;
    }
    if (entries.isEmpty())
        return nullptr;
    // The file is that vault when its head records the entry's folder as
    // the place it was written in (on this drive at whatever mount path, or
    // the very folder of the computer): read as a load reads it, the ".bak"
    // standing in. A rename does not change it; another vault of the name
    // was written elsewhere. The vault's creation proves nothing: adding a
    // file gives the vault the file's dates, which another vault given that
    // file, or made in that millisecond, has too.
    QString writtenIn;
    bool read = false;
    for (const QString &file : {indexFile, indexFile + QStringLiteral(".bak")}) {
        if (read || !DriveFile::isPresent(file))
            continue;
        try {
            ZORVault::checkIndexFile(file, &writtenIn);
            read = true;
        } catch (const ZORException &) {
            writtenIn.clear();
        }
    }
    if (!read)
        return nullptr;
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(workingDeviceID);
    const auto writtenInItsFolder = [this, drive, &writtenIn](const ZORVault *vault) {
        if (writtenIn.isEmpty())
            return false;
        if (!isFlashDriveVault(vault))
            return QDir::cleanPath(writtenIn) == QDir::cleanPath(vault->GetFullPhysicalPath());
        const QString place = drive ? drive->placeOf(vault->GetFullPhysicalPath()) : QString();
        if (place.isEmpty())
            return false;
        // Written at the drive's present mount path, its place is known
        // whole: another folder there that ends alike is another place.
        const QString writtenAt = drive->placeOf(writtenIn);
        return writtenAt.isEmpty() ? QDir::cleanPath(writtenIn).endsWith(QLatin1Char('/') + place)
                                   : writtenAt == place;
    };
    ZORVault *found = nullptr;
    for (ZORVault *vault : qAsConst(entries)) {
        if (!writtenInItsFolder(vault))
            continue;
        // Two entries it could be: neither is chosen.
        if (found)
            return nullptr;
        found = vault;
    }
    return found;
}

QString MainWindow::getVaultName(const QString &indexFile) const
{
    return VaultIndexFiles::vaultName(indexFile);
}

QString MainWindow::getVaultSerial(const QString &indexFile) const
{
    return VaultIndexFiles::vaultSerial(indexFile);
}

QStringList MainWindow::getListVault() const
{
    QStringList list;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const ZORItem *item = root->getItemAt(i);
        if (item->GetStickSerialNo() == workingDeviceID && !list.contains(item->GetPhysicalName()))
            list << item->GetPhysicalName();
    }
    return list;
}

QStringList MainWindow::getListVaultName() const
{
    QStringList list;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const ZORItem *item = root->getItemAt(i);
        if (item->GetStickSerialNo() == workingDeviceID && !list.contains(item->GetDisplayName()))
            list << item->GetDisplayName();
    }
    return list;
}

QList<ZORVault *> MainWindow::listedVaults() const
{
    QList<ZORVault *> vaults;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        if (vault && vault->GetStickSerialNo() == workingDeviceID)
            vaults << vault;
    }
    return vaults;
}

bool MainWindow::isFlashDriveVault(const ZORVault *vault) const
{
    if (!vault)
        return false;
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo());
    // Whole path components, as the drive code compares mount paths: a folder
    // on "/media/u/USB 1" is not on the drive mounted at "/media/u/USB".
    return stick && FileUtils::liesUnder(vault->GetFullPhysicalPath(), stick->getVolumeName());
}

QString MainWindow::getSysPath(const QString &bsdName) const
{
    const QString mount = MacUtils::getMountPath(bsdName);
    if (mount.isEmpty())
        return QString();
    return mount + QLatin1Char('/') + VaultFolderName + QStringLiteral("/System Files");
}

int MainWindow::getVaultType(const QString &indexFile) const
{
    return VaultIndexFiles::cipherKindOfTag(VaultIndexFiles::readTag(indexFile));
}

QString MainWindow::getVaultVersion(const QString &indexFile) const
{
    return VaultIndexFiles::readTag(indexFile);
}

void MainWindow::on_actionNew_Vault_triggered()
{
    if (isScreenLocked())
        return;
    newVault(ZOREncryptionAES256);
}

void MainWindow::newVault(ZOREncryptionTypes type)
{
    const IdlePause pause;
    checkVolChange();
    ZORItemContainer *root = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (!root->canAddVault()) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot create your new Vault here."), {okCaption()});
        return;
    }
    if (!driveListTakesWrites())
        return;
    const QString serial = workingDeviceID;

    QString name;
    {
        ZORInputDialog dialog(this, windowTitle(),
                              tr("Please enter a name for your new Vault:") + QString(20, QLatin1Char(' ')),
                              QInputDialog::TextInput);
        dialog.setTextValue(QString());
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(textValueChanged(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(textValueSelected(QString)), this, SLOT(startTimeOut()));
        if (dialog.exec() == QDialog::Accepted)
            name = dialog.textValue().trimmed();
    }
    if (name.isEmpty())
        return;
    if (root->getItem(name)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("A Vault with the name you specified already exists. Specify a different vault name and try "
                       "again."),
                    {okCaption()});
        return;
    }
    // Checked before any folder is made: the tree would refuse the name later.
    if (!ZORItemNameValidator::validate(name)) {
        showMessage(
            QMessageBox::Warning, windowTitle(),
            QCoreApplication::translate("MainWindowClass", "You have entered an invalid name. Please try again."),
            {okCaption()});
        return;
    }

    QString location;
    {
        ZORFileDialog dialog(this, tr("Please select a location for your new vault:"), QString(), QString());
        prepareFolderDialog(dialog, documentsFolder);
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(currentChanged(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(directoryEntered(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(filterSelected(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            location = dialog.selectedFiles().first();
    }
    if (location.isEmpty())
        return;

    const QString vaultFolder = QDir::cleanPath(location + QLatin1Char('/') + VaultFolderName);
    // A vault of this name and drive that was disconnected keeps its index
    // here; a new vault would write over it and its ".bak" (names compare
    // ignoring case, as the tree and a FAT drive compare them).
    const QString index = name + QLatin1Char('-') + serial + QStringLiteral(".idx");
    const QStringList present = QDir(vaultFolder + QStringLiteral("/System Files"))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const auto taken = [&index](const QString &entry) {
        return entry.compare(index, Qt::CaseInsensitive) == 0 ||
               entry.compare(index + QStringLiteral(".bak"), Qt::CaseInsensitive) == 0;
    };
    // A listed vault uses that file even while it is not on the disk, also
    // when its folder is reached here another way (a link, "..").
    const QString indexPath = vaultFolder + QStringLiteral("/System Files/") + index;
    if (ZORFileSystem::getInstance()->vaultOfIndexFile(indexPath)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("A Vault with the name you specified already exists. Specify a different vault name and "
                       "try again."),
                    {okCaption()});
        return;
    }
    if (std::any_of(present.cbegin(), present.cend(), taken)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("A Vault with the name you specified already exists in this location. Add it back with Locate "
                       "Existing Vault(s), or specify a different vault name and try again."),
                    {okCaption()});
        return;
    }
    // The working drive's own folder, renamed or taken away while the dialogs
    // were open, is not made anew for a vault (the name coming back would meet
    // it), nor is a vault made elsewhere that the drive's list could not keep.
    if (const QString gone = driveFolderGoneText(); !gone.isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The %1 can not create a directory for your new Vault.").arg(ProductInfo::title()) +
                        QStringLiteral("\n\n") + gone,
                    {okCaption()});
        return;
    }
    // On a drive, only real folders of the drive: a link there leads off it.
    const QString systemFolder = vaultFolder + QStringLiteral("/System Files");
    const QString mount = ZORStickManager::getInstance()->mountOf(systemFolder);
    if (!(mount.isEmpty() ? QDir().mkpath(systemFolder) : DriveFile::makeRealFolder(mount, systemFolder))) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The %1 can not create a directory for your new Vault.").arg(ProductInfo::title()),
                    {okCaption()});
        return;
    }

    ZORVault *vault = nullptr;
    QString failure;
    bool own = true;
    try {
        vault = root->addVault(name, vaultFolder, serial);
        iconVaultDir(vaultFolder);
        vault->setVaultType(type);
        vault->setLoaded(true);
        // Its own index first, then the list of vaults and the other vaults.
        onFileSystemChanged(QList<ZORItemContainer *>{vault, root});
    } catch (const ZORException &e) {
        failure = e.message();
        // Only a vault whose index could not be written fails; another
        // vault's index, or the list, that could not be written is told
        // about and the new vault stays.
        own = !vault || !vault->isVaultIdxExisting();
    }
    if (!failure.isEmpty() && own && vault) {
        ZORFileSystem::getInstance()->detachVault(vault);
        try {
            onFileSystemChanged(root);
        } catch (const ZORException &) {
            // The first failure is the one the user is told about.
        }
    }
    updateView(root);
    if (!failure.isEmpty())
        showMessage(QMessageBox::Warning, windowTitle(), failure, {okCaption()});
}

QString MainWindow::addVaultFromIndex(const QString &vaultFolder, const QString &indexFile, QString *fromBackup,
                                      bool besideNamesakes)
{
    bool readFromBackup = false;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString name = getVaultName(indexFile);
    const QString serial = getVaultSerial(indexFile);
    QString failure;
    ZORVault *vault = nullptr;
    // The vault of an entry that was not found (its folder renamed or moved)
    // takes that entry's place: its place in the list, its name as shown,
    // and what is kept for it.
    ZORVault *const entry = besideNamesakes ? nullptr : notFoundEntryOf(indexFile);
    // An entry still open (its folder renamed while the session runs) keeps
    // what it holds where the index found is the very one it last read or
    // wrote: what it holds is that, or newer and owed to its drive. Where the
    // index changed since, the entry is read from it only when it owes
    // nothing; otherwise neither is given up.
    const bool entryOpen = entry && entry->isLoaded();
    const bool keepsOpen = entryOpen && entry->isLastSeenIndex(indexFile);
    const bool entryHoldsOwn = entryOpen && !keepsOpen && entry->owesSave();
    const ZORVault::ListPlace entryPlace = entry ? entry->listPlace() : ZORVault::ListPlace();
    const QString entryIndex = entry ? entry->getVaultIdxFileName() : QString();
    const QStringList entryNotes = entry ? WorkingCopyNote::namingVault(tempPath, entry) : QStringList();
    // The node reads the file its name and serial give, which must be the
    // one found; it is then written to the file that carries this drive's
    // serial: never one that a listed vault uses, nor another file on the
    // disk than the one found.
    const QString system = vaultFolder + QStringLiteral("/System Files/");
    const QString read = system + name + QLatin1Char('-') + serial + QStringLiteral(".idx");
    const QString target = system + name + QLatin1Char('-') + workingDeviceID + QStringLiteral(".idx");
    const bool targetTaken =
        (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) && !VaultIndexFiles::sameFile(target, indexFile);
    // An index only its ".bak" stands for is found by that ".bak".
    const bool sameRead =
        DriveFile::isPresent(indexFile)
            ? VaultIndexFiles::sameFile(read, indexFile)
            : !DriveFile::isPresent(read) &&
                  VaultIndexFiles::sameFile(read + QStringLiteral(".bak"), indexFile + QStringLiteral(".bak"));
    // The entry keeps its place: it adds no name to the list.
    const bool nameTaken = root->getItem(name) && !besideNamesakes && !entry;
    // Undone as it was done: an entry goes back to the place the list gave
    // it, a new node leaves the list; nothing on disk is erased.
    const auto takeBack = [&] {
        if (!vault)
            return;
        if (vault == entry) {
            if (!keepsOpen)
                entry->unload();
            entry->restoreListPlace(entryPlace);
        } else {
            root->detachVault(vault);
        }
        vault = nullptr;
    };
    if (nameTaken || !sameRead || root->vaultOfIndexFile(indexFile) || root->vaultOfIndexFile(target) || targetTaken) {
        failure = tr("Unable to add this Vault. A Vault with the same name already exists.");
    } else if (entryHoldsOwn) {
        failure = tr("The vault \"%1\" holds changes not yet saved, and its index in this location changed after the "
                     "vault last read or saved it: neither was given up. Put the vault's folder back where it was, "
                     "so that its changes are saved there.")
                      .arg(FormMirror::ownOrder(entry->GetDisplayName()));
    } else {
        try {
            if (entry) {
                if (entryOpen && !keepsOpen)
                    entry->unload();
                entry->moveListPlace(vaultFolder);
                vault = entry;
            } else {
                vault = besideNamesakes ? root->addVaultBesideNamesakes(name, vaultFolder, serial)
                                        : root->addVault(name, vaultFolder, serial);
            }
            iconVaultDir(vaultFolder);
            if (!keepsOpen)
                vault->load();
            readFromBackup = !keepsOpen && vault->loadedFromBackup();
            vault->setStickSerialNo(workingDeviceID);
        } catch (const ZORException &e) {
            failure = e.message();
            takeBack();
        }
    }
    // The index under the name that carries this drive's serial, then the
    // list of vaults, by the one road.
    const QString written = vault ? vault->getVaultIdxFileName() : QString();
    QList<ZORItemContainer *> changed{root};
    if (vault)
        changed.prepend(vault);
    try {
        onFileSystemChanged(changed);
    } catch (const ZORException &e) {
        if (failure.isEmpty())
            failure = e.message();
    }
    const bool loaded = vault && QFileInfo::exists(written);
    if (fromBackup)
        *fromBackup = loaded && readFromBackup ? vault->GetDisplayName() : QString();
    if (fromBackup && loaded && readFromBackup)
        noteReadFromBackup(vault);
    if (vault && !QFileInfo::exists(written)) {
        // Not written: the vault goes again, its old index as it was.
        takeBack();
        try {
            onFileSystemChanged(root);
        } catch (const ZORException &) {
            // The first failure is the one the user is told about.
        }
    } else if (vault && !VaultIndexFiles::sameFile(indexFile, written)) {
        // Compared by what they are: one file may be reached under two
        // spellings (a FAT drive ignores case, say).
        FileUtils::remove(indexFile, false);
        FileUtils::remove(indexFile + QStringLiteral(".bak"), false);
    }
    if (loaded && vault == entry) {
        // What is kept for the vault names it where it lies now, as after a
        // rename; the login's word that it was not found is done with.
        if (!WorkingCopyNote::followRename(entryNotes, entry, QStringList(), entry->GetDisplayName()))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "working copy note not rewritten after the vault was located";
        // A line not rewritten finds the vault by the item's files at the login.
        VaultMoves::followVault(VaultMoves::systemFolderOf(entry), entryIndex, written);
        if (fileWatcher) {
            fileWatcher->indexRenamed(entryIndex, written);
            // Read anew, its items are new: every copy open on one of the
            // old ones is tied to its item again.
            if (entryOpen && !keepsOpen)
                fileWatcher->findItemsAgain();
        }
        owedSavesTold.remove(QDir::cleanPath(entryIndex));
        owedSaveErrors.remove(QDir::cleanPath(entryIndex));
        const QString told = entry->GetDisplayName() + QStringLiteral(": ");
        for (QStringList *lines : {&vaultsNotFound, &vaultsUnreadable})
            lines->erase(std::remove_if(lines->begin(), lines->end(),
                                        [&told](const QString &line) { return line.startsWith(told); }),
                         lines->end());
    }
    updateView(root);
    syncDirView();
    if (loaded)
        sweepUnnamedPayloads({vaultFolder});
    return failure;
}

void MainWindow::loadVaultIdxFile(const QString &location, const QString &indexFile, bool besideNamesakes)
{
    const auto warn = [this](const QString &text) {
        // A plain box, which the lock leaves alone.
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
        QPushButton *ok = box.addButton(okCaption(), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.exec();
    };
    if (indexFile.isEmpty())
        return;
    if (indexFile == QLatin1String(" ")) {
        warn(tr("No existing vaults were found in location."));
        return;
    }
    if (!QFileInfo(indexFile).isFile()) {
        warn(tr("It is not a Vault. Please try again."));
        return;
    }
    if (!ZORFileSystem::getInstance()->canAddVault())
        return;
    const QString failure = addVaultFromIndex(location, indexFile, nullptr, besideNamesakes);
    if (!failure.isEmpty())
        warn(failure);
}

void MainWindow::unLoadVault()
{
    ui->centralStackedWidget->setCurrentIndex(0);
    QStringList warnings;
    releaseVaultsAndKeys(warnings);
    showWarnings(warnings);
}

void MainWindow::on_actionRemove_Vault_triggered()
{
    if (isScreenLocked())
        return;
    checkVolChange();
    if (!driveListTakesWrites()) {
        startTimeOut();
        return;
    }
    // From the folder tree's menu, the row it was opened on: the vault shown may be another.
    const QPointer<ZORItem> treeRow = folderTreeMenuTarget();
    const bool fromTree = !treeRow.isNull();
    const int answer =
        showMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to remove the selected vault?"),
                    {QCoreApplication::translate("MainWindowClass", " No "),
                     QCoreApplication::translate("MainWindowClass", " Yes ")});
    ZORItem *item = answer != 1 ? nullptr : fromTree ? treeRow.data() : getCurrentItem();
    if (item && item->GetClassName() != QLatin1String("ZORVault")) {
        showMessage(QMessageBox::Warning, windowTitle(), tr("The selected item is not a vault."), {okCaption()});
    } else if (item) {
        // The selected node itself, whatever name it shows; nothing on disk
        // changes but a save it owes, tried once more before it goes.
        const QStringList lost = payOwedSavesOf({static_cast<ZORVault *>(item)});
        ZORFileSystem *root = ZORFileSystem::getInstance();
        const int place = root->detachVault(item);
        try {
            onFileSystemChanged(root);
        } catch (const ZORException &e) {
            // The drive's list still names the vault, as the next start
            // would show it: it stays in the session too, and so does a save
            // it owes, tried again by its own step.
            root->attachVaultAgain(item, place);
            // The search and the folder tree were built without it.
            clearSearchIndex();
            buildSearchIndex(root);
            resetDirView();
            syncDirView();
            updateView(root);
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The vault \"%1\" was not disconnected.").arg(FormMirror::ownOrder(item->GetDisplayName())) +
                            QLatin1Char('\n') + e.message(),
                        {okCaption()});
            startTimeOut();
            return;
        }
        updateView(root);
        if (!lost.isEmpty())
            showMessage(QMessageBox::Warning, windowTitle(), lost.join(QStringLiteral("\n\n")), {okCaption()});
    }
    startTimeOut();
}

void MainWindow::on_actionAdd_Existing_Vault_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    if (!driveListTakesWrites())
        return;

    QString folder;
    {
        ZORFileDialog dialog(this, tr("Please choose the folder of your existing vault(s):"), QString(), QString());
        prepareFolderDialog(dialog, documentsFolder);
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(currentChanged(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(directoryEntered(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(filterSelected(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            folder = QDir::cleanPath(dialog.selectedFiles().first());
    }
    if (!folder.isEmpty() && !isScreenLocked()) {
        const QString index = getVaultIndexFile(folder, workingDeviceID);
        if (index == QLatin1String(" ")) {
            // Index files that are there but cannot be added are named, with why.
            const QString unaddable = unaddableIndexesText(folder, workingDeviceID);
            showMessage(QMessageBox::Warning, windowTitle(),
                        unaddable.isEmpty() ? tr("No existing vaults were found in location.") : unaddable,
                        {okCaption()});
        } else if (!index.isEmpty()) {
            const QString vaultFolder = QDir::cleanPath(folder + QLatin1Char('/') + VaultFolderName);
            // A vault whose index is missing is read from its ".bak", as at the login.
            if (!QFileInfo(index).isFile() && !QFileInfo(index + QStringLiteral(".bak")).isFile()) {
                showMessage(QMessageBox::Warning, windowTitle(), tr("It is not a Vault. Please try again."),
                            {okCaption()});
            } else if (ZORFileSystem::getInstance()->canAddVault()) {
                QString fromBackup;
                const QString failure = addVaultFromIndex(vaultFolder, index, &fromBackup);
                if (!failure.isEmpty()) {
                    showMessage(QMessageBox::Warning, windowTitle(), failure, {okCaption()});
                } else if (!fromBackup.isEmpty()) {
                    // Told in the login's words and window: it may lack the latest changes.
                    showVaultLoadReport();
                }
            }
        }
    }
}

void MainWindow::on_actionVaultProperty_triggered()
{
    if (isScreenLocked())
        return;
    ZORVault *vault = getItemVault(getParentItem());
    // A cloud vault's container, say: nothing to describe.
    if (!vault)
        return;
    ZorVaultProperty dialog(this);
    dialog.setWindowTitle(ProductInfo::title() + tr(" - Vault Property"));
    dialog.setVault(vault);
    dialog.exec();
}

void MainWindow::updateVaultStats(ZORItem *item)
{
    ZORVault *vault = getItemVault(item);
    if (!vault || !vault->isLoaded() || isScreenLocked()) {
        ui->lblVaultStats->setVisible(false);
        ui->lblVaultIcon->setVisible(false);
        return;
    }
    // A long name gives way, in its middle, to the figures after it.
    const QString name = FormMirror::ownOrder(vault->GetDisplayName());
    ui->lblVaultStats->setElidedText(VaultStats::summary(name, vault->GetVaultType(), vault->GetCurrentSize(),
                                                         isFlashDriveVault(vault), diskSizeKB,
                                                         vault->getVaultItemCount()),
                                     0, name.size());
    // Letters of a taller fallback font (emoji, another script) may need more
    // than the bar's 52 pixels; the window gives its status bar no more than
    // its minimum height, so that grows with them.
    QCoreApplication::sendPostedEvents(ui->statusBar, QEvent::LayoutRequest);
    ui->statusBar->setMinimumHeight(std::max(StatusBarHeight, ui->statusBar->sizeHint().height()));
    ui->lblVaultStats->setVisible(true);
    ui->lblVaultIcon->setVisible(true);
}

void MainWindow::loadCloudVault(ZORCloudVault *vault)
{
    ZORPlugin *plugin = ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::cloudVaultPluginId());
    ZORMessageConnection *channel = plugin ? plugin->getConnection() : nullptr;
    if (!vault || !channel || !channel->isConnected()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The Cloud vault could not be loaded because the Cloud Plugin is invalid. Please try "
                                "again or contact a supporter."),
                             QMessageBox::Ok);
        return;
    }

    QStringList fields;
    for (int number = 1; number <= 4; ++number)
        fields << vault->GetServiceField(number);
    ZorMessage request;
    request.setType(ZorMessage::CloudLoadVault);
    request.setText(ZorMessage::cloudLoadRequestText(fields));

    // Only the answer to this request counts, not one left from an earlier call.
    pluginReplyState = 0;
    const QString requestText = request.getText();
    const QMetaObject::Connection answer =
        connect(channel, &ZORMessageConnection::messageArrived, this, [this, requestText](ZorMessage *message) {
            if (ZorMessage::isCloudLoadAnswer(*message, requestText))
                pluginReplyState = 4;
            delete message;
        });
    struct Disconnect {
        QMetaObject::Connection connection;
        ~Disconnect() { QObject::disconnect(connection); }
    } disconnectAtEnd{answer};
    channel->sendMessage(&request);

    QProgressDialog progress(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setFixedSize(300, 80);
    progress.setLabelText(tr("Loading the Cloud Vault... please wait"));
    // An empty caption also keeps a language change from bringing a default button back.
    progress.setCancelButtonText(QString());
    progress.setCancelButton(nullptr);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    for (int pass = 1; pass <= 100; ++pass) {
        if (pluginReplyState == 4)
            break;
        progress.setValue(pass);
        QCoreApplication::processEvents();
        QThread::usleep(300);
    }
    progress.setValue(100);
    progress.repaint();
    QThread::usleep(100);
    progress.close();
    // Locked meanwhile: nothing of the vault comes into the tree.
    if (isScreenLocked())
        return;

    if (pluginReplyState == 4) {
        try {
            vault->load();
        } catch (const ZORException &) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The Cloud vault could not be loaded, it may be located on another computer or the original "
                           "vault file has been manually removed."),
                        {okCaption()});
        }
    } else {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The Cloud vault could not be loaded because the Cloud Plugin could not connect to the Cloud "
                       "server. Please try again or contact a supporter."),
                    {okCaption()});
    }
}

QString MainWindow::indexClashText(const QString &first, const QString &second) const
{
    // A listed vault by the name it shows; an index no listed vault uses
    // (a disconnected vault's) by its file.
    const auto listedOn = [this](const QString &index) -> ZORVault * {
        const QString resolved = QFileInfo(index).canonicalFilePath();
        for (ZORVault *vault : listedVaults())
            if (QDir::cleanPath(vault->getVaultIdxFileName()) == index ||
                (!resolved.isEmpty() && QFileInfo(vault->getVaultIdxFileName()).canonicalFilePath() == resolved))
                return vault;
        return nullptr;
    };
    ZORVault *one = listedOn(first);
    ZORVault *other = listedOn(second);
    const bool cloudFirst = dynamic_cast<ZORCloudVault *>(one) != nullptr;
    const bool cloudSecond = dynamic_cast<ZORCloudVault *>(other) != nullptr;
    // Two vaults named alike: both by the names they show.
    if (one && other && !cloudFirst && !cloudSecond)
        return tr("The vaults \"%1\" and \"%2\" have the same name, so a backup cannot keep them apart. Please "
                  "rename one of them and try again.")
            .arg(FormMirror::ownOrder(one->GetDisplayName()), FormMirror::ownOrder(other->GetDisplayName()));
    // A vault the user can rename, and the file its index would meet (the
    // cloud vault's, which keeps its name, or one no listed vault uses).
    ZORVault *renamed = one && !cloudFirst ? one : other && !cloudSecond ? other : nullptr;
    if (!renamed)
        return tr("The vaults \"%1\" and \"%2\" have the same name, so a backup cannot keep them apart. Please "
                  "rename one of them and try again.")
            .arg(FormMirror::ownOrder(QDir::toNativeSeparators(first)),
                 FormMirror::ownOrder(QDir::toNativeSeparators(second)));
    const QString met = renamed == one ? second : first;
    return tr("The vault \"%1\" and the vault whose index is \"%2\" need one file name in a backup, so a backup "
              "cannot keep them apart. Please rename the vault \"%1\" and try again.")
        .arg(FormMirror::ownOrder(renamed->GetDisplayName()), FormMirror::ownOrder(QDir::toNativeSeparators(met)));
}

QString MainWindow::unaddableIndexesText(const QString &location, const QString &serial) const
{
    const QString system = VaultIndexFiles::systemFolder(location);
    QStringList entries = VaultIndexFiles::indexNames(system);
    // A folder under an index's name is no file to name.
    entries.erase(std::remove_if(
                      entries.begin(), entries.end(),
                      [&system](const QString &entry) { return QFileInfo(system + QLatin1Char('/') + entry).isDir(); }),
                  entries.end());
    const QStringList treeNames = treeVaultNames();
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    QStringList lines;
    for (const QString &entry : entries) {
        const QString name = VaultIndexFiles::vaultName(entry);
        // Only what this drive's vaults write; a listed vault's own file is
        // in the list already.
        if (VaultIndexFiles::vaultSerial(entry) != serial ||
            entry != name + QLatin1Char('-') + serial + QStringLiteral(".idx"))
            continue;
        const QString path = system + QLatin1Char('/') + entry;
        if (root->vaultOfIndexFile(path))
            continue;
        const ZORItem *namesake = nullptr;
        for (int i = 0; i < root->getItemCount() && !namesake; ++i)
            if (root->getItemAt(i)->GetName().compare(name, Qt::CaseInsensitive) == 0)
                namesake = root->getItemAt(i);
        if (namesake) {
            lines << tr("\"%1\": a vault named \"%2\" is already in your list. Rename that vault, then locate this "
                        "one again.")
                         .arg(FormMirror::ownOrder(entry), FormMirror::ownOrder(namesake->GetDisplayName()));
            continue;
        }
        QString file;
        QString why;
        const IndexRead read = readAsLoaded(path, treeNames, file, why);
        if (read == IndexRead::Unreadable && !file.isEmpty())
            lines << tr("\"%1\" cannot be read: %2").arg(FormMirror::ownOrder(QFileInfo(file).fileName()), why);
        else if (read == IndexRead::OtherVaults)
            lines << tr("\"%1\" holds the vault \"%2\", which is already in your list.")
                         .arg(FormMirror::ownOrder(QFileInfo(file).fileName()), FormMirror::ownOrder(why));
    }
    if (lines.isEmpty())
        return QString();
    return tr("No vault in this location can be added:") + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString MainWindow::unansweringFolderText(const QString &folder) const
{
    return tr("The folder [%1] does not answer: it may be on a network share whose server went away. Please choose "
              "another folder.")
        .arg(FormMirror::ownOrder(QDir::toNativeSeparators(folder)));
}

QString MainWindow::backupFolderRefusal(const QString &folder) const
{
    const QString chosen = QFileInfo(folder).canonicalFilePath();
    QStringList forbidden;
    if (const ZORStick *stick = ZORStickManager::getInstance()->getStick(workingDeviceID))
        forbidden << stick->getVolumeName();
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        forbidden << root->getItemAt(i)->GetFullPhysicalPath();
    for (const QString &place : qAsConst(forbidden)) {
        const QString resolved = QFileInfo(place).canonicalFilePath();
        if (!resolved.isEmpty() && FileUtils::liesUnder(chosen, resolved))
            return tr("This folder belongs to your USB flash drive or to a vault. Please choose another folder for "
                      "your backup.");
    }
    // The new backup takes the folder's place in one step, beside it.
    if (!DriveBackup::canReplace(chosen))
        return tr("A backup cannot replace this folder itself. Please choose or make a folder inside it.");
    if (!DriveBackup::isBackup(chosen) && DriveBackup::holdsOtherFiles(chosen))
        return tr("This folder holds other files and is not a backup. Please choose an empty folder or an earlier "
                  "backup.");
    return QString();
}

QString MainWindow::backupRefusalText(bool damaged, const QString &index) const
{
    const QString untouched = tr("No backup was made, and the backup folder was left as it was.");
    if (!damaged)
        return QStringLiteral("%1 %2 ").arg(
                   QCoreApplication::translate("MainWindowClass", "Can not load Vault from file"),
                   FormMirror::ownOrder(QDir::toNativeSeparators(index))) +
               QLatin1Char('\n') + untouched;
    QString name = QFileInfo(index).fileName();
    for (const ZORVault *vault : listedVaults())
        if (QDir::cleanPath(vault->getVaultIdxFileName()) == index)
            name = vault->GetDisplayName();
    return tr("The vault \"%1\" cannot be backed up: neither its index '%2' nor its \".bak\" file can be read as "
              "this vault's. An earlier backup may bring the vault back.")
               .arg(FormMirror::ownOrder(name), FormMirror::ownOrder(QDir::toNativeSeparators(index))) +
           QLatin1Char(' ') + untouched;
}

QString MainWindow::cappedLines(const QStringList &lines)
{
    const int shown = 10;
    if (lines.size() <= shown + 1)
        return lines.join(QLatin1Char('\n'));
    return QStringList(lines.mid(0, shown)).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           tr("... and %n more", nullptr, lines.size() - shown);
}

QString MainWindow::vaultNameOfIndex(const QString &indexFile) const
{
    const QString index = QDir::cleanPath(indexFile);
    for (const ZORVault *vault : listedVaults())
        if (QDir::cleanPath(vault->getVaultIdxFileName()) == index)
            return vault->GetDisplayName();
    return VaultIndexFiles::vaultName(index);
}

void MainWindow::on_actionBackup_Vault_triggered()
{
    if (isScreenLocked())
        return;
    startTimeOut();
    const QString serial = workingDeviceID;
    const QStringList vaultFolders = getListVault();
    QStringList indexes;
    const QList<ZORVault *> vaults = listedVaults();
    for (const ZORVault *vault : vaults)
        indexes << vault->getVaultIdxFileName();
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(serial);
    // The backup keeps its indexes by name in one folder, and the restore
    // puts them back into one: two indexes of one name (two vaults named
    // alike in two folders, a disconnected vault beside a listed namesake, a
    // vault named as the cloud vault's index) could not both come back.
    const QPair<QString, QString> clash =
        DriveBackup::indexNameClash(drive ? drive->getPhysicalSystemPath() : QString(), vaultFolders, indexes);
    if (!clash.first.isEmpty()) {
        showMessage(QMessageBox::Warning, windowTitle(), indexClashText(clash.first, clash.second), {okCaption()});
        startTimeOut();
        return;
    }
    // An edit its application was still writing at an ending is not in its
    // item yet: the backup holds the item as it was before.
    if (!tellKeptEdits({}, tr("The latest edit of these items is still in its working copy, which its application "
                              "was still writing; it goes into the item by itself once the application has finished. "
                              "The backup holds the item as it was before the edit:\n%1")))
        return;
    // Only the button itself goes on; a box the lock closed is a cancel.
    if (showMessage(QMessageBox::Question, windowTitle(),
                    tr("Are you sure you want to backup your vault data now? Click \"Backup Now\" to start the backup "
                       "process or click Cancel to return to the main screen."),
                    {tr("  Backup Now  "), QCoreApplication::translate("MainWindowClass", "Cancel")}) != 0) {
        startTimeOut();
        return;
    }
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    if (!stick) {
        startTimeOut();
        return;
    }
    const QString defaultFolder = dataFolder + QStringLiteral("/Backup/") + serial;
    // On a share that stopped answering the default folder is neither made
    // nor asked about here: the user chooses another.
    const bool defaultAnswers = PathAnswers::answers(defaultFolder);
    if (defaultAnswers)
        QDir().mkpath(defaultFolder);
    QString folder = defaultFolder;
    bool chooseAnother = false;
    if (!defaultAnswers) {
        showMessage(QMessageBox::Warning, windowTitle(), unansweringFolderText(defaultFolder), {okCaption()});
        if (isScreenLocked())
            return;
        chooseAnother = true;
    } else if (QFileInfo(defaultFolder + QStringLiteral("/System Files/") + serial + QStringLiteral(".zok")).exists()) {
        // Enter keeps the earlier backup: "Cancel" is the default.
        const int answer = showMessage(
            QMessageBox::Question, windowTitle(),
            tr("The location you have chosen already contains a vault or vault backup. Do you want to replace this "
               "vault "
               "with a new backup? Click Yes to continue or click Cancel to select another location to store your "
               "Vault backup."),
            {QCoreApplication::translate("MainWindowClass", " Yes "),
             QCoreApplication::translate("MainWindowClass", "Cancel")},
            1);
        if (answer < 0) {
            startTimeOut();
            return;
        }
        chooseAnother = answer == 1;
    }
    while (chooseAnother) {
        ZORFileDialog dialog(this, tr("Backup Data - Please choose a backup folder:"), QString(), QString());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setDirectory(defaultFolder);
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(currentChanged(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(directoryEntered(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(filterSelected(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || isScreenLocked()) {
            startTimeOut();
            return;
        }
        folder = QFileInfo(dialog.selectedFiles().first()).canonicalFilePath();
        const QString refusal = backupFolderRefusal(folder);
        chooseAnother = !refusal.isEmpty();
        if (chooseAnother)
            showMessage(QMessageBox::Warning, windowTitle(), refusal, {okCaption()});
        if (isScreenLocked())
            return;
    }

    // No lock may come in the middle of the copies and the swap.
    const IdlePause pause;
    // The settings as they stand go in enciphered: a plain work copy (a hint
    // just changed, say) is never part of a backup.
    try {
        DriveSettings(stick->getPhysicalSystemPath()).encryptBack();
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "settings not encrypted back before the backup:" << e.message();
    }
    // A vault open in this session whose index went missing is written
    // again as the session holds it, through the one save road: its ".bak"
    // may name payloads its items have left since (a replace, a write-back).
    // So is one that owes the drive a save, and one whose index reads but
    // names a payload gone: the backup never takes an index the session is
    // ahead of. One that does not read is refused below, as it stands.
    const auto namesPayloadGone = [](const ZORVault *vault) {
        try {
            ZORVault::payloadsOfIndexFile(vault->getVaultIdxFileName());
        } catch (const ZORException &) {
            return false;
        }
        return !vault->driveIndexStandsFor();
    };
    QList<ZORItemContainer *> unsaved;
    QList<const ZORVault *> missing;
    for (ZORVault *vault : listedVaults()) {
        const QString index = vault->getVaultIdxFileName();
        if (vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded())
            continue;
        if (!DriveFile::isPresent(index) && QFileInfo(QFileInfo(index).path()).isDir() &&
            ZORStickManager::getInstance()->isRealDriveFolder(QFileInfo(index).path())) {
            unsaved << vault;
            missing << vault;
        } else if (DriveFile::isRegularFile(index) && (vault->owesSave() || namesPayloadGone(vault))) {
            unsaved << vault;
        }
    }
    QStringList rewritten;
    if (!unsaved.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "index missing or behind the session, written again before the backup for" << unsaved.size()
            << "vault(s)";
        // A save the drive refuses keeps the session's vault as it is (its
        // ".bak" may name payloads gone since): the backup, which could hold
        // the vault only as the ".bak" has it, is refused with the reason,
        // and the earlier backup stays as it was.
        QString refused;
        try {
            onFileSystemChanged(unsaved);
        } catch (const ZORException &e) {
            refused = e.message();
        }
        for (const ZORItemContainer *container : qAsConst(unsaved)) {
            const auto *vault = static_cast<const ZORVault *>(container);
            // One that owed a save and still owes it failed the save road.
            if (!missing.contains(vault))
                continue;
            if (DriveFile::isPresent(vault->getVaultIdxFileName()))
                rewritten << QLatin1Char('"') + FormMirror::ownOrder(vault->GetDisplayName()) + QLatin1Char('"');
            else if (refused.isEmpty())
                refused = QStringLiteral("%1 %2").arg(
                    QCoreApplication::translate("MainWindowClass", "Can not load Vault from file"),
                    FormMirror::ownOrder(QDir::toNativeSeparators(vault->getVaultIdxFileName())));
        }
        if (!refused.isEmpty()) {
            updateView(ZORFileSystemModel::getInstance(this)->getRootItem());
            showWorkResult(QMessageBox::Warning,
                           refused + QLatin1Char('\n') +
                               tr("No backup was made, and the backup folder was left as it was."));
            return;
        }
        // The indexes as the backup will hold them: one written again may
        // need a name another vault's index has.
        const QPair<QString, QString> clashNow =
            DriveBackup::indexNameClash(stick->getPhysicalSystemPath(), getListVault(), indexes);
        if (!clashNow.first.isEmpty()) {
            showWorkResult(QMessageBox::Warning, indexClashText(clashNow.first, clashNow.second));
            return;
        }
    }
    // Every index is read here as the restore reads it, before anything is
    // written: a backup that would not restore never replaces the last one.
    DriveBackup::Refusal refusal;
    QStringList fromBak;
    DriveBackup::Gaps gaps;
    const QList<DriveBackup::Entry> plan =
        DriveBackup::plan(serial, stick->getKeyFileName(), stick->getPhysicalSystemPath(), stick->getVolumeName(),
                          indexes, &refusal, &fromBak, &gaps);
    if (refusal.kind != DriveBackup::Refusal::None) {
        showWorkResult(QMessageBox::Warning,
                       backupRefusalText(refusal.kind == DriveBackup::Refusal::Unreadable, refusal.index));
        return;
    }
    // The vaults the backup holds as their ".bak" keeps them, and those it
    // could not find, by the names they show.
    QStringList names;
    QStringList notHere;
    for (const ZORVault *vault : listedVaults()) {
        const QString index = QDir::cleanPath(vault->getVaultIdxFileName());
        const QString shown = QLatin1Char('"') + FormMirror::ownOrder(vault->GetDisplayName()) + QLatin1Char('"');
        if (fromBak.contains(index))
            names << shown;
        if (gaps.notHere.contains(index))
            notHere << shown;
    }
    // The items it holds without content, by the paths they show.
    QStringList lacking;
    for (const DriveBackup::Gaps::Item &item : qAsConst(gaps.withoutContent))
        lacking << QLatin1Char('"') +
                       FormMirror::ownOrder(vaultNameOfIndex(item.index) + QLatin1Char('/') + item.path) +
                       QLatin1Char('"');
    // What the failure message may promise to have kept.
    const bool hadBackup = DriveBackup::isBackup(folder);
    QString failed;
    {
        // Runs to its end whatever comes; a lock is finished after it.
        const LongWork work;
        PleaseWaitDialog wait(this);
        wait.setWindowModality(Qt::WindowModal);
        {
            // No Cancel: Escape or a close would only hide the copying and
            // hand the window back while it runs.
            const KeepShown keep(&wait);
            wait.show();
            failed = DriveBackup::write(
                folder, plan, QDate::currentDate(), [] { QCoreApplication::processEvents(); },
                [this] { return quitCame(); });
        }
        wait.close();
    }
    // The program ends: the earlier backup stayed as it was, and nobody is
    // left to read a word.
    if (!failed.isEmpty() && quitCame())
        return;
    // A lock that came during the copies keeps the word for the next login.
    if (failed.isEmpty()) {
        QString text = tr("The backup of your Flash Data was completed. It is in the folder '%1'. Click OK "
                          "to continue.")
                           .arg(FormMirror::ownOrder(QDir::toNativeSeparators(folder)));
        // Each thing the user should know of the backup, under its own words.
        const auto add = [&text](const QString &words, const QStringList &lines) {
            if (!lines.isEmpty())
                text += QStringLiteral("\n\n") + words + QLatin1Char('\n') + cappedLines(lines);
        };
        add(tr("The index of these vaults was missing. It was written again from the vaults as they are open now, "
               "and the backup holds them so:"),
            rewritten);
        add(tr("The index of these vaults was missing or could not be read, so the backup took them from their last "
               "backup copy (\".bak\"), which may lack the latest changes:"),
            names);
        add(tr("These vaults are not in the backup, because their folder could not be found (it may be on a disk "
               "that is not attached):"),
            notHere);
        add(tr("The backup holds these items without their content, because their files are missing from their "
               "vault folder:"),
            lacking);
        showWorkResult(notHere.isEmpty() && lacking.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, text);
    } else if (FileUtils::liesUnder(failed, QFileInfo(folder).absoluteFilePath()) ||
               FileUtils::liesUnder(failed, QFileInfo(folder).canonicalFilePath())) {
        showWorkResult(QMessageBox::Warning,
                       (hadBackup ? tr("The backup could not be written to '%1'. Please check that the folder can be "
                                       "written and has enough free space. Your previous backup was kept.")
                                  : tr("The backup could not be written to '%1'. Please check that the folder can be "
                                       "written and has enough free space."))
                           .arg(FormMirror::ownOrder(folder)));
    } else {
        showWorkResult(QMessageBox::Warning,
                       (hadBackup ? tr("The backup could not be completed: '%1' could not be copied. Your previous "
                                       "backup was kept.")
                                  : tr("The backup could not be completed: '%1' could not be copied."))
                           .arg(FormMirror::ownOrder(failed)));
    }
}
