// Adding local files and folders to a vault: the target, the sizes, and the
// encryption of one file into a container.
#include "MainWindow.h"

#include "DriveFile.h"
#include "EventWait.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "MacUtils.h"
#include "OpenWriters.h"
#include "OriginalWipes.h"
#include "PayloadOwners.h"
#include "PayloadSize.h"
#include "ProductInfo.h"
#include "WorkSteps.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORFolder.h"
#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "ZORListView.h"
#include "ZORProgressDialog.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORTreeView.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// Takes a new item out of its container again, with any payload written for it.
void discardNewItem(ZORItemContainer *container, ZORFile *item)
{
    const QString payload = item->GetFullPhysicalPath();
    container->removeItem(item);
    delete item;
    if (QFileInfo(payload).isFile())
        FileUtils::remove(payload, false);
}

// Why the vault holding `item` took no more: its drive gone (ENOENT), or
// else full (ENOSPC). A pulled drive's free space reads as nothing.
int roomRefusal(const ZORItem *item)
{
    for (const ZORItem *at = item; at; at = at->GetParent()) {
        if (at->GetClassName() == QLatin1String("ZORVault"))
            return MacUtils::isGone(at->GetFullPhysicalPath()) ? ENOENT : ENOSPC;
    }
    return ENOSPC;
}

// The vault's folder, which words a refusal: a folder of the computer is
// not the drive.
QString placeOf(const ZORVault *vault)
{
    return vault ? vault->GetFullPhysicalPath() : QString();
}

// Takes a replace back: the item names its old payload again, and what was
// written under the new name goes.
void undoReplace(ZORFile *item, const QString &oldPayload)
{
    const QString written = item->GetFullPhysicalPath();
    item->restorePayloadName(oldPayload);
    if (written != item->GetFullPhysicalPath() && DriveFile::isRegularFile(written))
        FileUtils::remove(written, false);
}
} // namespace

ZORVault *MainWindow::getItemVault(const ZORItem *item) const
{
    for (const ZORItem *at = item; at; at = at->GetParent()) {
        // A cloud vault derives from ZORVault but is no vault of payloads here.
        if (at->GetClassName() == QLatin1String("ZORVault"))
            return static_cast<ZORVault *>(const_cast<ZORItem *>(at));
    }
    return nullptr;
}

void MainWindow::beginTransfer()
{
    cryptoErrorShown = false;
    accessDenyShown = false;
    failedFileAdds = 0;
    userEventsSeen.invalidate();
    transferFileSystemType = FileSystemTypeUnknown;
    addedSources.clear();
    addedSourceSet.clear();
    addedTaken.clear();
    refusedFileAdds.clear();
    leftOutSources.clear();
    addStoppedWhy.clear();
    statsRefresh.invalidate();
    progressShown.invalidate();
}

int MainWindow::workingFileSystemType()
{
    if (transferFileSystemType != FileSystemTypeUnknown)
        return transferFileSystemType;
    transferFileSystemType = FileSystemTypeNotChecked;
    ZORStickManager *drives = ZORStickManager::getInstance();
    if (!drives->hasStick(workingDeviceID))
        return transferFileSystemType;
    ZORFileSystemType type = ZORFileSystemOther;
    const int code = FileUtils::getFileSystemType(drives->getStick(workingDeviceID)->getVolumeName(), &type);
    if (code != 0) {
        qDebug() << "getFileSystem failed with return code" << code;
        return transferFileSystemType;
    }
    transferFileSystemType = int(type);
    return transferFileSystemType;
}

bool MainWindow::encryptFile(ZORItemContainer *container, QString sourcePath, bool &ask, QString name)
{
    Q_UNUSED(name)
    // A walk leaves no job running; should one run, its file comes first.
    if (!finishFileAdd() && (progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown))
        return false;
    if (!startFileAdd(container, sourcePath, ask))
        return false;
    return finishFileAdd();
}

bool MainWindow::startFileAdd(ZORItemContainer *container, QString sourcePath, bool &ask)
{
    WorkSteps::done();
    // Before anything of this file is said or asked, the file before it ends
    // and says its own; once that one stopped the transfer, this one does not
    // start, as a walk would not have reached it.
    const auto stopped = [this] {
        finishFileAdd();
        return progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown;
    };
    if (progressDialog->isCanceled())
        return false;

    const QString fileName = FileUtils::getFileName(sourcePath);
    if (!FileUtils::isPortableFileName(fileName)) {
        if (stopped())
            return false;
        QMessageBox::information(this, windowTitle(),
                                 tr("The filename %1 contains characters that are not allowed on all platforms and "
                                    "cannot be copied.")
                                     .arg(sourcePath));
        leftOutSources.insert(sourcePath);
        return false;
    }
    ZORVault *vault = getItemVault(container);
    if (!container || !vault) {
        if (stopped())
            return false;
        showMessage(QMessageBox::Warning, windowTitle(), tr("Cannot add files here."), {okCaption()});
        leftOutSources.insert(sourcePath);
        return false;
    }
    if (progressDue())
        progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Encrypting..."), sourcePath);

    // By display name, case ignored: ZORVault's own getItem walks a path.
    ZORItem *existing = static_cast<const ZORItemContainer *>(container)->getItem(fileName);
    if (existing) {
        // It may be the running file's item, which a failure takes away.
        if (stopped())
            return false;
        existing = static_cast<const ZORItemContainer *>(container)->getItem(fileName);
    }
    if (existing && existing->GetClassName() != QLatin1String("ZORFile")) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    QCoreApplication::translate("MainWindowClass", "Duplicate item name."), {okCaption()});
        leftOutSources.insert(sourcePath);
        return false;
    }
    if (existing && ask) {
        const int answer = askReplace(tr("%1 already contains a file name '").arg(ProductInfo::title()) + fileName +
                                      tr("'. Would you like to replace the existing file?"));
        // Only a button that says yes replaces; a box the lock closed does not.
        if (answer == 1) {
            ask = false;
        } else if (answer != 0) {
            leftOutSources.insert(sourcePath);
            return false;
        }
    }

    if (!sourcePath.startsWith(QLatin1Char('/')))
        sourcePath.prepend(QLatin1Char('/'));
    auto *replaced = static_cast<ZORFile *>(existing);
    ZORFile *fresh = nullptr;
    // The file before this one, once its job ended without anything to say:
    // its item is completed while this file's job runs.
    std::unique_ptr<FileAdd> before;
    try {
        if (!replaced)
            fresh = container->addFile(sourcePath);
        ZORFile *item = replaced ? replaced : fresh;

        const int kind = vault->GetVaultType();
        vaultType = kind;
        const quint64 sourceSize = quint64(qMax<qint64>(0, FileUtils::size(sourcePath)));
        const quint64 expected = PayloadSize::expected(sourceSize, kind);

        if (workingFileSystemType() == ZORFileSystemFAT32 && expected > PayloadSize::Fat32Limit) {
            const bool stop = stopped();
            if (fresh)
                discardNewItem(container, fresh);
            if (stop)
                return false;
            noteRefusedAdd(sourcePath, tr("The file is larger than the drive's file system allows."), false);
            QMessageBox::information(this, windowTitle(),
                                     tr("It is not possible to encrypt the selected file. This may be due to a "
                                        "restriction of the USB flash drive file system or the drive is full."));
            return false;
        }
        // The new payload lies beside the old one until it is complete; the
        // running job's payload may not have all its room yet, so it counts
        // whole until that job ended.
        qint64 available = MacUtils::getAvailableDisk(vault->GetFullPhysicalPath());
        if (runningAdd && (available < 0 || expected + runningAdd->expected > quint64(available))) {
            if (stopped()) {
                if (fresh)
                    discardNewItem(container, fresh);
                return false;
            }
            available = MacUtils::getAvailableDisk(vault->GetFullPhysicalPath());
        }
        // Its drive gone (pulled since the command began): nothing goes
        // there, and the end names the file with that reason, not as full.
        if (available == MacUtils::Gone) {
            if (fresh)
                discardNewItem(container, fresh);
            noteRefusedAdd(sourcePath, refusalWords(ENOENT, vault->GetFullPhysicalPath()), false);
            return false;
        }
        // Only this file is refused, before a byte of it is written: a
        // later, smaller one may still fit, and the end names this one.
        if (available < 0 || expected > quint64(available)) {
            if (fresh)
                discardNewItem(container, fresh);
            noteRefusedAdd(sourcePath, refusalWords(ENOSPC, vault->GetFullPhysicalPath()), false);
            return false;
        }

        // The worker runs one job at a time.
        before = takeEndedFileAdd();
        if (before && !before->clean()) {
            completeFileAdd(*before);
            before.reset();
        }
        if (progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown) {
            if (before)
                completeFileAdd(*before);
            if (fresh)
                discardNewItem(container, fresh);
            return false;
        }

        progressDialog->setCurItemSize(sourceSize);
        auto add = std::make_unique<FileAdd>();
        add->container = container;
        add->item = item;
        add->fresh = fresh != nullptr;
        add->source = sourcePath;
        add->sourceSize = sourceSize;
        add->expected = expected;
        add->kind = kind;
        add->errorBefore = cryptoErrorShown || accessDenyShown;
        add->canceledBefore = progressDialog->isCanceled();
        if (replaced)
            add->oldPayload = replaced->renewPayloadName();
        try {
            item->prepareEncrypt(sourcePath, cryptoThread.get());
        } catch (...) {
            if (replaced)
                replaced->restorePayloadName(add->oldPayload);
            throw;
        }
        // Delivered after the job's other signals, so its failures have been
        // shown when the wait for it ends.
        FileAdd *record = add.get();
        record->endSeen = connect(
            cryptoThread.get(), &ZORCryptoThread::jobFinished, this,
            [record] {
                record->ended = true;
                if (record->waiting)
                    record->waiting->quit();
            },
            Qt::QueuedConnection);
        runningAdd = std::move(add);
        cryptoThread->startJob();
        if (before)
            completeFileAdd(*before);
        return true;
    } catch (const ZORException &e) {
        if (before)
            completeFileAdd(*before);
        // A refusal before the running job's end was taken comes after it.
        const bool stop = stopped();
        if (fresh)
            discardNewItem(container, fresh);
        if (!stop) {
            leftOutSources.insert(sourcePath);
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        }
        return false;
    } catch (...) {
        if (before)
            completeFileAdd(*before);
        // The callers report anything else; the new item must not stay behind without its payload.
        if (fresh)
            discardNewItem(container, fresh);
        throw;
    }
}

std::unique_ptr<MainWindow::FileAdd> MainWindow::takeEndedFileAdd()
{
    if (!runningAdd)
        return nullptr;
    FileAdd &add = *runningAdd;
    // A small file's job ends within a few milliseconds: its end is awaited
    // on the worker itself and its signals, all posted by then, are delivered
    // without a pass of the event loop, which costs more than such a file.
    // The user's input and the timers still have a pass every 50 ms.
    if (!add.ended && userEventsSeen.isValid() && !userEventsSeen.hasExpired(50) && cryptoThread->waitJob(quickJobMs))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (!add.ended) {
        QEventLoop loop;
        add.waiting = &loop;
        const bool seen = EventWait::until(loop, [&add] { return add.ended; });
        add.waiting = nullptr;
        userEventsSeen.start();
        if (!seen) {
            // The application quits: the transfer stops as its Cancel would,
            // the job is awaited on the worker and its signals delivered here.
            progressDialog->cancel();
            cryptoThread->waitJob();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    }
    // The end was delivered, so the connection has nothing more to bring.
    disconnect(add.endSeen);
    cryptoThread->waitJob();

    const unsigned long long remain = progressDialog->getRemainSize();
    progressDialog->setRemainSize(remain > add.sourceSize ? remain - add.sourceSize : 0);
    add.status = cryptoThread->status;
    add.canceledNow = !add.canceledBefore && progressDialog->isCanceled();
    add.signalled = !add.errorBefore && (cryptoErrorShown || accessDenyShown);
    add.writeError = cryptoThread->writeError;
    add.taken = cryptoThread->taken;
    return std::move(runningAdd);
}

bool MainWindow::finishFileAdd()
{
    const std::unique_ptr<FileAdd> add = takeEndedFileAdd();
    return !add || completeFileAdd(*add);
}

bool MainWindow::completeFileAdd(FileAdd &add)
{
    ZORItemContainer *container = add.container;
    ZORFile *item = add.item;
    ZORFile *fresh = add.fresh ? item : nullptr;
    // A completed job gives the item its sizes and dates, unless its payload
    // came out short: a replaced item then keeps its old payload, and its
    // sizes and dates with it.
    bool shortPayload = false;
    if (add.status == ZORCryptoThread::Done) {
        shortPayload =
            PayloadSize::isExact(add.kind) && quint64(FileUtils::size(item->GetFullPhysicalPath())) != add.expected;
        if (!shortPayload)
            item->encrypted(add.source);
    }
    if (add.status == ZORCryptoThread::Cancelled) {
        // The worker kept the old payload of a replaced item and wrote none for a new one.
        if (fresh)
            discardNewItem(container, fresh);
        else
            undoReplace(item, add.oldPayload);
        // A cancel of the lock is told after the next login.
        if (!isScreenLocked())
            showMessage(QMessageBox::Information, windowTitle(), tr("The copy operation was cancelled by the user"),
                        {okCaption()});
        return true;
    }
    if (add.status != ZORCryptoThread::Done || shortPayload) {
        // A drive pulled under the job is no full drive: the end names the
        // file with that reason, and no box guesses at a full one.
        const int why = add.writeError != 0 ? add.writeError : roomRefusal(container);
        const QString place = placeOf(getItemVault(container));
        const bool gone = why == ENOENT || why == ENODEV || why == ENXIO || why == EIO;
        if (fresh)
            discardNewItem(container, fresh);
        else
            undoReplace(item, add.oldPayload);
        if (!add.signalled && !gone)
            QMessageBox::information(
                this, ProductInfo::title(),
                tr("File copy failed. This could be the result of a full drive or a file system limitation."));
        // A payload the disk refused stops the transfer (the worker's failure
        // was shown); one that came out short is the disk's doing as well.
        if (add.writeError != 0 || shortPayload || gone)
            noteRefusedAdd(add.source, refusalWords(why, place), add.writeError != 0);
        ++failedFileAdds;
        return false;
    }

    // The old payload stays until the index names the new one.
    if (!fresh && !add.oldPayload.isEmpty()) {
        if (const ZORVault *vault = getItemVault(item))
            PayloadOwners::afterSave(vault->getVaultIdxFileName(),
                                     vault->GetFullPhysicalPath() + QLatin1Char('/') + add.oldPayload);
    }

    // The folders above and the vault take the source's dates, which the
    // encryption has just read into the file.
    const QDateTime modified = item->GetModifiedDate();
    const QDateTime created = item->GetCreatedDate();
    QList<ZORItem *> chain;
    for (ZORItem *at = item; at && at->GetClassName() != QLatin1String("ZORFileSystem"); at = at->GetParent())
        chain.prepend(at);
    for (ZORItem *at : qAsConst(chain)) {
        at->SetModifiedDate(modified);
        at->SetCreatedDate(created);
    }

    addedSources.append(add.source);
    addedSourceSet.insert(add.source);
    addedTaken.insert(add.source, add.taken);
    if (add.canceledNow && !isScreenLocked())
        showMessage(QMessageBox::Information, windowTitle(), tr("The copy operation was cancelled by the user"),
                    {okCaption()});
    // Not for every small file; the end of the transfer draws them once more.
    if (!statsRefresh.isValid() || statsRefresh.hasExpired(250)) {
        updateVaultStats(container);
        repaint();
        statsRefresh.start();
    }
    return true;
}

ZORItemContainer *MainWindow::getParentItem()
{
    ZORItemContainer *shown = ZORFileSystemModel::getInstance(this)->getRootItem();
    if (ui->dirView->hasFocus())
        return shown;
    // The folder tree has no focus here: the contents view that shows counts.
    const QList<ZORItem *> selected = getSelectedItems();
    if (selected.isEmpty())
        return shown;
    if (selected.size() > 1)
        return nullptr;
    ZORItem *item = selected.first();
    if (item->GetClassName() == QLatin1String("ZORFile"))
        return dynamic_cast<ZORItemContainer *>(item->GetParent());
    // A cloud file is no container: the callers refuse it.
    return dynamic_cast<ZORItemContainer *>(item);
}

quint64 MainWindow::getListFileSize(QStringList paths)
{
    quint64 total = 0;
    for (const QString &path : qAsConst(paths)) {
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        total += QFileInfo(path).isDir() ? getDirSize(path) : quint64(qMax<qint64>(0, getFileSize(path)));
    }
    return total;
}

quint64 MainWindow::getDirSize(QString path)
{
    QSet<QString> entered;
    return dirSize(path, entered);
}

quint64 MainWindow::dirSize(const QString &path, QSet<QString> &entered)
{
    // A link back to a folder already counted would never end.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || entered.contains(canonical))
        return 0;
    entered.insert(canonical);
    quint64 total = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString child = path + QLatin1Char('/') + entry.fileName();
        total += entry.isDir() ? dirSize(child, entered) : quint64(qMax<qint64>(0, getFileSize(child)));
    }
    return total;
}

qint64 MainWindow::getFileSize(QString path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

bool MainWindow::canAddFile(const QFileInfo &dir) const
{
    // Not even the probe goes through a drive's link.
    if (dir.isFile() || DriveFile::leadsOffDrive(dir.absoluteFilePath()))
        return false;
    const QString probe = dir.absoluteFilePath() + QLatin1Char('/') + QUuid::createUuid().toString();
    QDir parent;
    if (!parent.mkdir(probe))
        return false;
    parent.rmdir(probe);
    return true;
}

bool MainWindow::encryptDir(ZORItemContainer *container, QString path, bool &ask, QString relativePath)
{
    if (progressDialog->isCanceled())
        return false;
    if (progressDue())
        progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Encrypting..."),
                                           relativePath);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString name = FileUtils::getFileName(path);
    if (name.isEmpty()) {
        showMessage(QMessageBox::Information, windowTitle(),
                    QStringLiteral("'") + path +
                        tr("' is neither a directory nor a file. %1 encrypts a directory or a file only. Please try "
                           "again.")
                            .arg(ProductInfo::title()),
                    {okCaption()});
        return false;
    }

    // The top call starts a fresh record of the folders entered.
    const bool top = encryptDirDepth == 0;
    if (top)
        enteredFolders.clear();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A link back to a folder of this walk: entering it again would never end.
    if (canonical.isEmpty() || enteredFolders.contains(canonical))
        return false;
    enteredFolders.insert(canonical);

    ZORItem *existing = static_cast<const ZORItemContainer *>(container)->getItem(name);
    ZORItemContainer *folder = dynamic_cast<ZORItemContainer *>(existing);
    if (existing && (!folder || existing->GetClassName() == QLatin1String("ZORFile"))) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The %1 can not create a directory on your path.").arg(ProductInfo::title()), {okCaption()});
        return false;
    }
    if (!folder) {
        try {
            // The folder factory leaves names to its callers.
            if (!ZORItemNameValidator::validate(name))
                throw ZORException(
                    QCoreApplication::translate("ZORItem", "You have entered an invalid name. Please try again."));
            folder = container->addFolder(name);
        } catch (const ZORException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
            return false;
        }
    }

    const QDir dir(path);
    QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Hidden and special entries stay out; the folder then did not go in whole.
    bool complete = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size() ==
                    entries.size();
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });

    // Each file's job runs while the next file is prepared; the last one's
    // end is waited for before the walk leaves the folder, and its failure
    // makes the folder incomplete as a failure of any other file does.
    const int failedBefore = failedFileAdds;
    // Whatever leaves the walk, no job of it is left running.
    struct Settle {
        MainWindow *window;
        ~Settle()
        {
            if (window->runningAdd) {
                try {
                    window->finishFileAdd();
                } catch (...) {
                }
            }
        }
    } settle{this};
    ++encryptDirDepth;
    for (const QFileInfo &entry : qAsConst(entries)) {
        if (progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown) {
            complete = false;
            break;
        }
        const QString full = path + QLatin1Char('/') + entry.fileName();
        const QString relative = relativePath + QLatin1Char('/') + entry.fileName();
        bool result = false;
        if (entry.isDir()) {
            // The sub-folder's messages come after this folder's files.
            finishFileAdd();
            if (progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown) {
                complete = false;
                break;
            }
            result = encryptDir(folder, full, ask, relative);
        } else {
            try {
                result = startFileAdd(folder, full, ask);
            } catch (...) {
                finishFileAdd();
                tellAddStopped(folder, full);
                complete = false;
                break;
            }
        }
        complete = complete && result;
    }
    finishFileAdd();
    complete = complete && failedFileAdds == failedBefore;
    --encryptDirDepth;
    // A cancel during the folder's last file ends no loop above, and that file reports true.
    return complete && !progressDialog->isCanceled();
}

QVector<bool> MainWindow::encryptPaths(ZORItemContainer *container, const QStringList &paths, bool &ask, int &last,
                                       const std::function<bool(const QString &path)> &failed)
{
    progressDialog->reset();
    progressDialog->show();
    progressDialog->setMainProgressVisible(!(paths.size() == 1 && !QFileInfo(paths.first()).isDir()));
    // Each path is measured once, thousands of them behind the progress
    // window; the remaining bytes shrink by its size.
    QVector<quint64> sizes;
    sizes.reserve(paths.size());
    quint64 total = 0;
    for (const QString &path : paths) {
        sizes.append(getListFileSize({path}));
        total += sizes.last();
        LongWork::stepDone();
    }
    progressDialog->setTotalSize(total);
    progressDialog->setRemainSize(total);

    const auto stopped = [this] {
        return progressDialog->isCanceled() || cryptoErrorShown || accessDenyShown || isScreenLocked();
    };
    QVector<bool> wentIn(paths.size(), false);
    // Files go as a folder's files do: each one's job runs while the next is
    // prepared. Whether such a file went in is known once its job ended:
    // these paths are settled when the next folder or the end comes.
    QVector<int> unsettled;
    const auto settle = [&] {
        finishFileAdd();
        for (int k : qAsConst(unsettled))
            wentIn[k] = addedSourceSet.contains(paths.at(k));
        unsettled.clear();
    };
    last = -1;
    quint64 remaining = total;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        const bool isFolder = QFileInfo(path).isDir();
        if (isFolder) {
            settle();
            if (stopped())
                break;
        }
        last = i;
        // A running file takes its own size off when it ends.
        progressDialog->setRemainSize(remaining + (runningAdd ? runningAdd->sourceSize : 0));
        if (!runningAdd) {
            progressDialog->setCurItemSize(sizes.at(i));
            progressDialog->setItemValue(0);
        }
        bool goOn = true;
        try {
            if (dropSeam) {
                wentIn[i] =
                    dropSeam(isFolder ? QStringLiteral("encryptDir") : QStringLiteral("encryptFile"), path, ask);
            } else if (isFolder) {
                wentIn[i] = encryptDir(container, path, ask, FileUtils::getFileName(path));
            } else if (startFileAdd(container, path, ask)) {
                unsettled.append(i);
            }
        } catch (...) {
            // The files before say their own first.
            settle();
            wentIn[i] = false;
            goOn = failed(path);
        }
        if (!goOn || stopped())
            break;
        remaining = remaining > sizes.at(i) ? remaining - sizes.at(i) : 0;
    }
    settle();
    progressDialog->setMainValue(100);
    // Before the save that names them, while the window answers.
    LongWork::syncWritten();
    return wentIn;
}

void MainWindow::on_actionAdd_Files_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    ZORItemContainer *target = getParentItem();
    if (ZORVault *vault = getItemVault(target))
        vaultType = vault->GetVaultType();
    beginTransfer();
    if (!target || !target->canAddFile() || !getItemVault(target)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    ZORVault::withReason(tr("Cannot add files here."), getItemVault(target)), {okCaption()});
        return;
    }

    QStringList picked;
    {
        ZORFileDialog dialog(this, tr(" - Select Files to Encrypt"), QString(), QString());
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, tr("Encrypt"));
        dialog.setFoldersSelectable(true);
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        connect(&dialog, &ZORFileDialog::userAction, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
        connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
        if (dialog.exec() != QDialog::Accepted)
            return;
        picked = dialog.chosenPaths();
    }
    // The lock may have come while the dialog closed.
    if (picked.isEmpty() || isScreenLocked())
        return;

    const LongWork work;
    bool ask = true;
    transferRunning = true;
    int last = -1;
    QVector<bool> wentIn = encryptPaths(target, picked, ask, last, [this, target](const QString &path) {
        tellAddStopped(target, path);
        return true;
    });
    // A folder whose visible files went in counts as added, though hidden
    // ones stayed out: its originals may go, the folder itself only if empty.
    if (!cryptoErrorShown && !accessDenyShown) {
        for (int i = 0; i <= last; ++i) {
            if (wentIn.at(i) || !QFileInfo(picked.at(i)).isDir())
                continue;
            const QString &pick = picked.at(i);
            const QString prefix = pick.endsWith(QLatin1Char('/')) ? pick : pick + QLatin1Char('/');
            wentIn[i] = std::any_of(addedSources.cbegin(), addedSources.cend(),
                                    [&prefix](const QString &file) { return file.startsWith(prefix); });
        }
    }
    const bool lastResult = last >= 0 && wentIn.at(last);

    // What went in is on the drive before anything is asked, and the progress
    // window, which stands for the save and the views' refresh too, is gone:
    // a drive pulled, the lock or a kill while the question stands loses
    // nothing.
    const bool saved = commitChanges({target});
    if (saved) {
        updateView(target);
        syncDirView();
    }
    progressDialog->close();
    tellNotAdded(target, picked);

    bool removeSources = false;
    // Once the lock or the end of the drive came, nothing more is asked.
    if (saved && !progressDialog->isCanceled() && lastResult && !LongWork::lockCame() && !isScreenLocked()) {
        const QStringList noYes = {QCoreApplication::translate("MainWindowClass", " No "),
                                   QCoreApplication::translate("MainWindowClass", " Yes ")};
        if (showMessage(QMessageBox::Question, windowTitle(),
                        tr("Would you like to completely remove the original file(s) from your computer?"), noYes) == 1)
            removeSources = showMessage(QMessageBox::Question, windowTitle(),
                                        tr("You are about to securely wipe the original file(s) from your computer. "
                                           "You will not be able to recover these file(s) once they have been "
                                           "removed. Do you wish to continue?"),
                                        noYes) == 1;
    }

    // Only files the saved index names: otherwise the originals would be the only copy, and gone.
    if (removeSources && !isScreenLocked()) {
        QStringList whole;
        for (int i = 0; i < picked.size(); ++i)
            if (wentIn.at(i))
                whole.append(picked.at(i));
        removeAddedSources(whole);
    }
    transferRunning = false;
    onCrytoWorkerCompleted();
}

void MainWindow::noteRefusedAdd(const QString &source, const QString &why, bool stops)
{
    refusedFileAdds << qMakePair(source, why);
    if (stops && addStoppedWhy.isEmpty())
        addStoppedWhy = why;
}

void MainWindow::tellAddStopped(ZORItemContainer *container, const QString &source)
{
    const int why = roomRefusal(container);
    const QString place = placeOf(getItemVault(container));
    noteRefusedAdd(source, refusalWords(why, place), true);
    showMessage(QMessageBox::Information, windowTitle(),
                why == ENOSPC
                    ? QCoreApplication::translate(
                          "MainWindowClass", "The application can not add more files because the vault's disk is full.")
                    : refusalWords(why, place),
                {okCaption()});
}

namespace
{
// The files a folder walk of an add goes through, as it goes (hidden ones and
// links back into the walk stay out), each with the path shown for it.
void walkedFiles(const QString &folder, const QString &shown, QSet<QString> &entered,
                 QList<QPair<QString, QString>> &files)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || entered.contains(canonical))
        return;
    entered.insert(canonical);
    QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });
    for (const QFileInfo &entry : qAsConst(entries)) {
        const QString path = folder + QLatin1Char('/') + entry.fileName();
        const QString name = shown + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            walkedFiles(path, name, entered, files);
        else
            files << qMakePair(path, name);
    }
}
} // namespace

void MainWindow::tellNotAdded(const ZORItemContainer *target, const QStringList &picks)
{
    if (refusedFileAdds.isEmpty())
        return;
    // Each file as the user knows it: below the folder picked, or by its name.
    QList<QPair<QString, QString>> files;
    QSet<QString> entered;
    for (QString pick : picks) {
        if (pick.endsWith(QLatin1Char('/')) && pick.size() > 1)
            pick.chop(1);
        const QString name = FileUtils::getFileName(pick);
        if (!QFileInfo::exists(pick))
            continue;
        if (QFileInfo(pick).isDir())
            walkedFiles(pick, name, entered, files);
        else
            files << qMakePair(pick, name);
    }
    const QString place = placeOf(getItemVault(target));
    const bool onComputer = ZORFileWatcher::onComputer(place);
    QHash<QString, QString> refused;
    for (const QPair<QString, QString> &file : qAsConst(refusedFileAdds))
        refused.insert(QDir::cleanPath(file.first), file.second);
    QList<QPair<QString, QString>> notAdded;
    QSet<QString> named;
    for (const QPair<QString, QString> &file : qAsConst(files)) {
        const QString path = QDir::cleanPath(file.first);
        QString why = refused.value(path);
        // Those the stop kept out untried, but not those the user chose to
        // leave out or was told of one by one.
        if (why.isEmpty() && !addStoppedWhy.isEmpty() && !leftOutSources.contains(file.first) &&
            !leftOutSources.contains(path) && !addedSourceSet.contains(file.first) && !addedSourceSet.contains(path))
            why = onComputer
                      ? (addStoppedWhy == refusalWords(ENOENT, place)
                             ? tr("Not tried: the vault's folder is gone.")
                             : tr("Not tried: the vault's folder refused an earlier file."))
                      : (addStoppedWhy == refusalWords(ENOENT) ? tr("Not tried: the drive is gone.")
                                                               : tr("Not tried: the drive refused an earlier file."));
        if (why.isEmpty() || named.contains(path))
            continue;
        named.insert(path);
        notAdded << qMakePair(file.second, why);
    }
    // A refused file no walk of the picks shows (a folder that changed meanwhile).
    for (const QPair<QString, QString> &file : qAsConst(refusedFileAdds))
        if (!named.contains(QDir::cleanPath(file.first))) {
            named.insert(QDir::cleanPath(file.first));
            notAdded << qMakePair(QDir::toNativeSeparators(file.first), file.second);
        }
    refusedFileAdds.clear();
    addStoppedWhy.clear();
    showWorkResult(QMessageBox::Warning,
                   notDoneText(tr("These files could not be added to [%1]:")
                                   .arg(FormMirror::ownOrder(target ? target->GetFullDisplayPath() : QString())),
                               notAdded));
}

bool MainWindow::removeSourceFile(const QString &path, OriginalWipes &wipes, QStringList *onlyUnlinked,
                                  QStringList *kept)
{
    for (;;) {
        // Judged again at every try: the user's editor may have saved the
        // document while a question stood. A file cut under its mark is
        // judged by the mark (OriginalWipes).
        if (!wipes.isCut(path) && DriveFile::isPresent(path) &&
            addedTaken.value(path).judge(path) != TakenOriginal::Verdict::Same) {
            *kept << tr("[%1] changed since it was added: kept.")
                         .arg(FormMirror::ownOrder(QDir::toNativeSeparators(path)));
            return true;
        }
        if (wipes.remove(path, onlyUnlinked))
            return true;
        startTimeOut();
        // A folder that is not there is a drive that went, not a lock: what
        // was begun of the wipe is finished when the drive is back.
        struct stat folder;
        const bool gone = ::lstat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0 ||
                          !S_ISDIR(folder.st_mode);
        const QString why =
            gone ? QCoreApplication::translate(
                       "MainWindowClass",
                       "The drive or folder that holds this file is gone. What was begun of its wipe is finished "
                       "when the drive is back.\n\nPress 'Try Again' to try to remove it, 'Ignore' to continue or "
                       "'Cancel' to stop removing files.")
                 : QCoreApplication::translate(
                       "MainWindowClass",
                       "This file is read-only or locked by another application.\n\nPress 'Try "
                       "Again' to try to remove it, 'Ignore' to continue or 'Cancel' to stop removing files.");
        QMessageBox box(
            QMessageBox::Question, windowTitle(),
            QStringLiteral("%1 %2 '%3'. %4")
                .arg(ProductInfo::title(), QCoreApplication::translate("MainWindowClass", "can not remove"), path, why),
            QMessageBox::Yes | QMessageBox::Ignore | QMessageBox::Cancel);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindowClass", "Try Again"));
        box.button(QMessageBox::Ignore)->setText(QCoreApplication::translate("MainWindowClass", "Ignore"));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        connect(this, &MainWindow::appLocked, &box, &QDialog::reject);
        box.exec();
        if (box.clickedButton() == box.button(QMessageBox::Ignore))
            return true;
        // Cancel, or a box the lock closed, stops the removal.
        if (box.clickedButton() != box.button(QMessageBox::Yes))
            return false;
    }
}

void MainWindow::removeAddedSources(const QStringList &paths)
{
    // A second name or a link is only unlinked: its content stays readable
    // elsewhere, so it is named, never counted as wiped.
    QStringList onlyUnlinked;
    QStringList kept;
    {
        // Each original goes to a marked name beside it before its first
        // byte changes, noted where the next start finds it after a kill.
        OriginalWipes wipes(tempPath);
        removeAddedSourcesOf(paths, wipes, &onlyUnlinked, &kept);
    }
    // One box at the end: what stayed for the drive or a vault, then what was only unlinked.
    QStringList parts;
    if (!kept.isEmpty())
        parts << leftInPlaceText(kept);
    if (!onlyUnlinked.isEmpty()) {
        constexpr int Named = 10;
        QStringList lines = onlyUnlinked.mid(0, Named);
        if (onlyUnlinked.size() > Named)
            lines << tr("and %n more", "", int(onlyUnlinked.size()) - Named);
        parts << tr("These originals were removed but not wiped: each has another name on this computer or is a "
                    "link, and its content is still there:\n%1")
                     .arg(lines.join(QLatin1Char('\n')));
    }
    if (!parts.isEmpty())
        showWorkResult(QMessageBox::Warning, parts.join(QStringLiteral("\n\n")));
}

void MainWindow::removeAddedSourcesOf(const QStringList &paths, OriginalWipes &wipes, QStringList *onlyUnlinked,
                                      QStringList *kept)
{
    // What each pick would remove, gathered first: the files that went in,
    // the links below it that go as links, and the folders left empty.
    struct Removal {
        QString pick;
        QStringList files;
        QStringList links;
        QStringList folders; // deepest first, the pick last
    };
    QList<Removal> removals;
    QStringList asked;
    for (const QString &pick : paths) {
        Removal removal{pick, {}, {}, {}};
        const QFileInfo pickInfo(pick);
        // A file that went in is judged as a file, whatever stands at its
        // name now (a folder put there meanwhile is the user's).
        if (!pickInfo.isDir() || pickInfo.isSymLink() || addedSourceSet.contains(pick)) {
            if (addedSourceSet.contains(pick))
                removal.files << pick;
            asked << removal.files;
            removals << removal;
            continue;
        }
        // Only files that went in, and none reached through a link below the pick.
        const QString prefix = pick.endsWith(QLatin1Char('/')) ? pick : pick + QLatin1Char('/');
        for (const QString &file : qAsConst(addedSources)) {
            if (!file.startsWith(prefix))
                continue;
            QString link;
            for (QString at = QFileInfo(file).path(); at.length() >= prefix.length(); at = QFileInfo(at).path()) {
                if (QFileInfo(at).isSymLink())
                    link = at;
            }
            if (!link.isEmpty()) {
                if (!removal.links.contains(link))
                    removal.links.append(link);
            } else {
                removal.files.append(file);
            }
        }
        QDirIterator it(pick, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            removal.folders.append(it.next());
        std::sort(removal.folders.begin(), removal.folders.end(),
                  [](const QString &a, const QString &b) { return a.count('/') > b.count('/'); });
        removal.folders.append(pick);
        asked << removal.files << removal.links << removal.folders;
        removals << removal;
    }
    // The drive's own folder and files and a listed vault's stay, whatever
    // was picked: each is asked once, all together.
    const QHash<QString, QString> refused = localChangeRefusals(asked, LocalChange::RemoveOriginal);
    // A file another application holds open for writing may be in the middle
    // of a save: one look for them all, as the question is answered. What
    // is no file at the name now (a folder, a link put there) is judged as
    // changed below.
    QStringList toWipe;
    for (const Removal &removal : qAsConst(removals))
        for (const QString &file : removal.files) {
            struct stat st;
            if (!refused.contains(file) && ::lstat(QFile::encodeName(file).constData(), &st) == 0 &&
                S_ISREG(st.st_mode))
                toWipe << file;
        }
    const QSet<QString> held = toWipe.isEmpty() ? QSet<QString>() : OpenWriters::current()->heldForWriting(toWipe);
    for (const Removal &removal : qAsConst(removals)) {
        // Each entry kept is named by the highest one kept above it below the
        // pick ("VennoxVeltrane Vault" for the drive's root picked whole).
        const QString prefix = removal.pick.endsWith(QLatin1Char('/')) ? removal.pick : removal.pick + QLatin1Char('/');
        QStringList named;
        const auto keep = [&](const QString &entry) {
            // The program's own record gone meanwhile did not stay: nothing to tell.
            if (!DriveFile::isPresent(entry))
                return;
            QString highest = entry;
            for (QString at = QFileInfo(entry).path(); at.startsWith(prefix); at = QFileInfo(at).path())
                if (refused.contains(at))
                    highest = at;
            if (!named.contains(highest))
                named << highest;
        };
        const auto finish = [&] {
            // Several kept in one folder that is kept itself, all for one
            // reason (the files of the pick "System Files"), are named by
            // that folder, once.
            QHash<QString, int> perFolder;
            QHash<QString, QSet<QString>> reasons;
            for (const QString &entry : qAsConst(named)) {
                const QString folder = QFileInfo(entry).path();
                ++perFolder[folder];
                QString reason = refused.value(entry);
                reasons[folder].insert(reason.remove(0, reason.indexOf(QLatin1Char(']'))));
            }
            for (const QString &entry : qAsConst(named)) {
                const QString folder = QFileInfo(entry).path();
                const bool byFolder = perFolder.value(folder) > 1 && reasons.value(folder).size() == 1 &&
                                      refused.contains(folder) && (folder == removal.pick || folder.startsWith(prefix));
                const QString refusal = refused.value(byFolder ? folder : entry);
                if (!kept->contains(refusal))
                    *kept << refusal;
            }
        };
        for (const QString &file : removal.files) {
            if (refused.contains(file)) {
                keep(file);
            } else if (held.contains(file)) {
                *kept << tr("[%1] is open in another application, which may still be saving it: kept.")
                             .arg(FormMirror::ownOrder(QDir::toNativeSeparators(file)));
            } else if (!removeSourceFile(file, wipes, onlyUnlinked, kept)) {
                finish();
                return;
            }
        }
        // A link to a folder goes as a link; what it leads to stays.
        for (const QString &link : removal.links) {
            if (refused.contains(link))
                keep(link);
            else if (QFile::remove(link))
                *onlyUnlinked << link;
        }
        finish();
        // Then the folders left empty, deepest first; a kept one stays even so.
        for (const QString &folder : removal.folders)
            if (!refused.contains(folder))
                QDir().rmdir(folder);
    }
}
