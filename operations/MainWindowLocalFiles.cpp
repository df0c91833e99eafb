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
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Whether `path` is `ancestor` or lies inside it, links resolved.
bool isWithin(const QString &path, const QString &ancestor)
{
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString a = QFileInfo(ancestor).canonicalFilePath();
    if (p.isEmpty() || a.isEmpty())
        return false;
    return p == a || p.startsWith(a.endsWith(QLatin1Char('/')) ? a : a + QLatin1Char('/'));
}
// A path as it is spelled and with the folders above it resolved: the entry
// itself (a link is the link, not where it leads), however it is reached.
QStringList spellingsOf(const QString &path)
{
    const QFileInfo info(path);
    QStringList spellings{QDir::cleanPath(info.absoluteFilePath())};
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty()) {
        const QString resolved = QDir::cleanPath(folder + QLatin1Char('/') + info.fileName());
        if (!spellings.contains(resolved))
            spellings << resolved;
    }
    return spellings;
}

// A vault's path by every name it may be reached under: as spelled, its
// folders resolved, and resolved whole (a vault folder that is a link).
QStringList placesOf(const QString &path)
{
    QStringList places = spellingsOf(path);
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (!resolved.isEmpty() && !places.contains(resolved))
        places << resolved;
    return places;
}

// Whether one of `paths` lies in or is one of `folders`.
bool anyUnder(const QStringList &paths, const QStringList &folders)
{
    for (const QString &path : paths)
        for (const QString &folder : folders)
            if (FileUtils::liesUnder(path, folder))
                return true;
    return false;
}

// A folder of a drive, held open while entries are judged against it: FAT and
// exFAT make a file's number up when they read it into memory, and an open
// folder stays there, so every name that reaches it meanwhile (another case,
// a short name) shows the same number.
class HeldFolder
{
public:
    HeldFolder(const QString &root, const QString &folder) : m_fd(DriveFile::openFolder(root, folder))
    {
        if (m_fd >= 0 && ::fstat(m_fd, &m_stat) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~HeldFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    // Whether the entry at `path`, not followed, is this folder.
    bool is(const QString &path) const
    {
        struct stat st;
        return m_fd >= 0 && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_dev == m_stat.st_dev &&
               st.st_ino == m_stat.st_ino;
    }

private:
    int m_fd = -1;
    struct stat m_stat = {};
};

// Whether `name` in the drive's folder `parent` reaches its entry `own`: by
// that very name, as the entry held open (a short name on FAT), or in another
// case that the folder does not list as an entry of its own (a file system
// that ignores case, FUSE drivers too, which number each spelling apart).
bool reaches(const QString &parent, const QString &name, const QString &own, const HeldFolder &held)
{
    const QString path = parent + QLatin1Char('/') + name;
    if (name == own || held.is(path))
        return true;
    if (name.compare(own, Qt::CaseInsensitive) != 0 || !DriveFile::isPresent(path))
        return false;
    return !QDir(parent)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .contains(name);
}

// A link with the same target text as the source's, replacing the target in
// one rename, as a file copy does.
bool copyLink(const QString &source, const QString &target)
{
    QByteArray text(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(source).constData(), text.data(), size_t(text.size()));
    if (n < 0 || n >= text.size())
        return false;
    text.truncate(int(n));
    const QFileInfo targetInfo(target);
    const QString temp = targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                         QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".link");
    const QByteArray tempName = QFile::encodeName(temp);
    if (::symlink(text.constData(), tempName.constData()) != 0)
        return false;
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}
} // namespace

QList<QFileInfo> MainWindow::selectedLocalRows() const
{
    QList<QFileInfo> rows;
    const QItemSelectionModel *selection = ui->fsTreeView->selectionModel();
    if (!selection || !localFileModel)
        return rows;
    const QModelIndexList indexes = selection->selectedIndexes();
    // An entry that has not answered is left out.
    for (const QModelIndex &index : indexes)
        if (index.column() == 0 && localFileModel->fileInfo(index).exists())
            rows.append(localFileModel->fileInfo(index));
    return rows;
}

QString MainWindow::openVaultRefusal(const QString &path, LocalChange change) const
{
    const QStringList row = spellingsOf(path);
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded())
            continue;
        const QStringList folder = placesOf(vault->GetFullPhysicalPath());
        const QStringList index = placesOf(vault->getVaultIdxFileName());
        const QStringList backup = placesOf(vault->getVaultIdxFileName() + QStringLiteral(".bak"));
        // The vault's folder, or a folder above it.
        const bool holds = anyUnder(folder, row);
        // Its "System Files", its index and ".bak", or a payload of its folder.
        bool part = !holds && (anyUnder(index, row) || anyUnder(row, backup));
        if (!holds && !part) {
            const QFileInfo info(path);
            const QStringList parent = placesOf(info.absolutePath());
            const bool inFolder = std::any_of(parent.cbegin(), parent.cend(),
                                              [&folder](const QString &spelling) { return folder.contains(spelling); });
            if (inFolder) {
                QStringList names;
                ZORVault::listPayloadNames(vault, names);
                part = names.contains(info.fileName());
            }
        }
        if (!holds && !part)
            continue;
        const QString shown = FormMirror::ownOrder(QDir::toNativeSeparators(path));
        const QString name = FormMirror::ownOrder(vault->GetDisplayName());
        const QString what = holds ? tr("[%1] holds the open vault \"%2\".").arg(shown, name)
                                   : tr("[%1] is part of the open vault \"%2\".").arg(shown, name);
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
    return QString();
}

MainWindow::DriveGround MainWindow::driveGroundOf(const QString &path)
{
    const QStringList row = spellingsOf(path);
    const ZORStickManager *drives = ZORStickManager::getInstance();
    const QStringList serials = drives->getAllStickSerialNumbers();
    for (const QString &serial : serials) {
        const ZORStick *drive = drives->getStick(serial);
        if (!drive || drive->getVolumeName().isEmpty())
            continue;
        const QString mount = QDir::cleanPath(drive->getVolumeName());
        // A drive without a folder of its own has nothing of the program's to keep.
        const HeldFolder area(mount, drive->getPhysicalDrive());
        if (!area.isOpen())
            continue;
        const HeldFolder system(mount, drive->getPhysicalSystemPath());
        const QString areaName = QFileInfo(drive->getPhysicalDrive()).fileName();
        const QString systemName = QFileInfo(drive->getPhysicalSystemPath()).fileName();
        for (const QString &spelling : row) {
            // The drive itself, or a folder of the computer above it.
            if (FileUtils::liesUnder(mount, spelling))
                return DriveGround::Holds;
            if (!FileUtils::liesUnder(spelling, mount))
                continue;
            // Below the mount point the drive's own file system says which
            // names are one: only entries of the drive are looked at.
            const QStringList parts = spelling.mid(mount.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.isEmpty() || !reaches(mount, parts.at(0), areaName, area))
                continue;
            if (parts.size() == 1)
                return DriveGround::Holds;
            if (!reaches(mount + QLatin1Char('/') + parts.at(0), parts.at(1), systemName, system))
                continue;
            return parts.size() == 2 ? DriveGround::Holds : DriveGround::Within;
        }
    }
    return DriveGround::None;
}

QString MainWindow::driveFolderRefusal(const QString &path, LocalChange change) const
{
    const DriveGround ground = driveGroundOf(path);
    if (ground == DriveGround::None)
        return QString();
    const QString shown = FormMirror::ownOrder(QDir::toNativeSeparators(path));
    const QString what =
        ground == DriveGround::Holds
            ? tr("[%1] holds the drive's key, its vault list, its login records and its password store.").arg(shown)
            : tr("[%1] is part of the drive's own folder, which holds the drive's key, its vault list, its login "
                 "records and its password store.")
                  .arg(shown);
    const QString why = tr("They stay where they are while the program runs, whether or not a vault is open: "
                           "without them no password opens the drive's vaults.");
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
    return what + QLatin1Char(' ') + why + QLatin1Char(' ') + step;
}

QString MainWindow::localChangeRefusal(const QString &path, LocalChange change) const
{
    const QString refusal = driveFolderRefusal(path, change);
    return refusal.isEmpty() ? openVaultRefusal(path, change) : refusal;
}

QHash<QString, QString> MainWindow::localChangeRefusals(const QStringList &paths, LocalChange change) const
{
    QHash<QString, QString> refused;
    for (const QString &path : paths) {
        if (refused.contains(path))
            continue;
        const QString refusal = localChangeRefusal(path, change);
        if (!refusal.isEmpty())
            refused.insert(path, refusal);
    }
    return refused;
}

QString MainWindow::leftInPlaceText(const QStringList &refusals)
{
    QStringList lines;
    for (const QString &refusal : refusals)
        if (!lines.contains(refusal))
            lines << refusal;
    if (lines.isEmpty())
        return QString();
    constexpr int Shown = 10;
    if (lines.size() > Shown + 1) {
        const int more = int(lines.size()) - Shown;
        lines = lines.mid(0, Shown);
        lines << tr("... and %n more", nullptr, more);
    }
    return tr("These were left as they are:") + QStringLiteral("\n\n") + lines.join(QStringLiteral("\n\n"));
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
    const QHash<QString, QString> refused = localChangeRefusals(paths, LocalChange::Rename);
    for (const QFileInfo &row : rows) {
        // Behind a drive's link the row may be any file of the computer.
        if (DriveFile::leadsOffDrive(row.absolutePath())) {
            showMessage(QMessageBox::Information, windowTitle(), driveLinkText(row.absolutePath()), {okCaption()});
            break;
        }
        // The drive's own folder and an open vault's keep their names: their
        // files would be lost to them.
        const QString refusal = refused.value(row.absoluteFilePath());
        if (!refusal.isEmpty()) {
            showMessage(QMessageBox::Information, windowTitle(), refusal, {okCaption()});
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
    localFileModel->setRootPath(localFileModel->rootPath());
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    if (isScreenLocked())
        return;
    QStringList paths;
    bool folder = false;
    for (const QFileInfo &row : selectedLocalRows()) {
        // Behind a drive's link the row may be any file of the computer.
        if (DriveFile::leadsOffDrive(row.absolutePath())) {
            showMessage(QMessageBox::Information, windowTitle(), driveLinkText(row.absolutePath()), {okCaption()});
            return;
        }
        paths.append(row.absoluteFilePath());
        folder = row.isDir();
    }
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
    if (answer == 0) {
        for (const QString &path : qAsConst(paths))
            FileUtils::remove(path, false);
    }
    localFileModel->setRootPath(localFileModel->rootPath());
}

bool MainWindow::copyDir(QString source, QString destination, bool &ask, QString name)
{
    Q_UNUSED(name)
    if (progressDialog->isCanceled())
        return false;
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
        const QString target = joined(destination, info.fileName());
        const QFileInfo existing(target);
        // The drive's own files and a vault's are never written over, "Yes
        // to All" or not: the rest of the copy goes on, and its end says so.
        if (existing.exists() || existing.isSymLink()) {
            const QString refusal = localChangeRefusals({target}, LocalChange::Replace).value(target);
            if (!refusal.isEmpty()) {
                leftInPlace << refusal;
                return false;
            }
        }
        if ((existing.exists() || existing.isSymLink()) && ask) {
            const int answer = askReplace(QStringLiteral("The file '") + target +
                                          QStringLiteral("' already exist. Would you like to replace the existing "
                                                         "file?"));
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
        bool copied = false;
        if (info.isSymLink()) {
            copied = copyLink(source, target);
        } else if (info.isFile()) {
            copied = FileUtils::copy(source, target, [this](qint64 done, qint64 total) {
                progressDialog->setItemValue(total > 0 ? int(done * 100 / total) : 100);
                QCoreApplication::processEvents();
            });
        }
        // A FIFO, socket or device is not copied.
        progressDialog->setItemValue(100);
        return copied;
    }

    const QString targetFolder = joined(destination, info.fileName());
    const QFileInfo existing(targetFolder);
    if (existing.exists() || existing.isSymLink()) {
        if (ask) {
            const int answer = askReplace(QStringLiteral("The folder '") + targetFolder +
                                          QStringLiteral("' is exisitng. Would you like to replace the existing "
                                                         "folder?"));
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
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });
    bool all = true;
    for (const QFileInfo &entry : qAsConst(entries)) {
        if (!copyDir(joined(source, entry.fileName()), targetFolder, ask, entry.fileName()))
            all = false;
    }
    return all;
}

bool MainWindow::copyFile(QString source, QString target)
{
    return FileUtils::copy(source, target);
}
