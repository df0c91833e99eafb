// Extracting vault items into a local folder.
#include "MainWindow.h"

#include "DriveFile.h"
#include "EventWait.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "LongWork.h"
#include "ProductInfo.h"
#include "SyncBatch.h"
#include "WorkSteps.h"
#include "ZORCryptoThread.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileDialog.h"
#include "ZORFileSystemModel.h"
#include "ZORFileWatcher.h"
#include "ZORItemContainer.h"
#include "ZORProgressDialog.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// The path of `name` inside `folder`, with one "/" between them.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A name from the drive's index that would write outside its folder, or
// nowhere, is refused.
bool isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}
} // namespace

// Whatever a drive holds behind its link may lead anywhere on the computer.
QString MainWindow::driveLinkText(const QString &folder)
{
    return tr("Unable to save file into folder [%1]: it lies behind a link on a drive, which may lead off the drive. "
              "Please choose a real folder of the drive or a folder of your computer.")
        .arg(FormMirror::ownOrder(QDir::cleanPath(folder)));
}

bool MainWindow::decryptItem(ZORItem *item, QString target, bool &ask, QString relativePath)
{
    WorkSteps::done();
    if (!item || progressDialog->isCanceled() || cryptoThread->cancelFlag.load())
        return false;
    const QString className = item->GetClassName();
    const bool isFile = className == QLatin1String("ZORFile");
    if (!isFile && className != QLatin1String("ZORFolder"))
        return false;

    const QString name = item->GetDisplayName();
    const QString output = joined(target, name);
    QString inside = QDir::cleanPath(target);
    if (!inside.endsWith(QLatin1Char('/')))
        inside += QLatin1Char('/');
    if (!isSafeName(name) || !QDir::cleanPath(output).startsWith(inside)) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name),
                    {okCaption()});
        notExtracted.append(relativePath);
        return false;
    }

    if (isFile) {
        if (QFile::exists(output) || QFileInfo(output).isSymLink()) {
            // The drive's own files and a vault's are never written over, not
            // even after "Yes to All": the end of the command names them,
            // once, with why.
            const QString refusal = replaceRefusal(output);
            if (!refusal.isEmpty()) {
                leftInPlace << refusal;
                return false;
            }
            if (ask) {
                const int answer = askReplace(
                    tr("The folder already contains a file name '%1'. Would you like to replace the existing file?")
                        .arg(name));
                // A box the lock closed keeps the user's file.
                if (answer == 1)
                    ask = false;
                else if (answer != 0)
                    return false;
            }
        }
        const quint64 size = item->GetOriginalSize();
        progressDialog->setCurItemSize(size);
        if (progressDue())
            progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Decrypting Item..."),
                                               relativePath);
        const bool errorBefore = cryptoErrorShown || accessDenyShown;
        try {
            static_cast<const ZORFile *>(item)->decrypt(output, cryptoThread.get());
            // The application quits: this file is complete, no other begins.
            if (EventWait::quitting())
                progressDialog->cancel();
        } catch (const ZORException &) {
            unsetCursor();
            // Enter keeps the item: " No " is the default.
            const int answer = showMessage(
                QMessageBox::Question, windowTitle(),
                QStringLiteral("The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been "
                               "tampered with or belongs to another license.\nDo you want to delete it from your "
                               "vault?")
                    .arg(relativePath),
                {QCoreApplication::translate("MainWindowClass", " Yes "),
                 QCoreApplication::translate("MainWindowClass", " No ")},
                1);
            if (answer == 0)
                invalidItems.append(QPointer<ZORItem>(item));
            notExtracted.append(relativePath);
            return false;
        }
        const unsigned long long remain = progressDialog->getRemainSize();
        progressDialog->setRemainSize(remain > size ? remain - size : 0);
        const bool signalled = !errorBefore && (cryptoErrorShown || accessDenyShown);
        const bool written = cryptoThread->status == ZORCryptoThread::Done && !signalled;
        if (written)
            ++extractedCount;
        // A file the user cancelled is no failure of the disk's.
        else if (cryptoThread->status != ZORCryptoThread::Cancelled || signalled)
            notExtracted.append(relativePath);
        return written;
    }

    // On a drive the folder is made real, never entered through a link there.
    if (DriveFile::leadsOffDrive(output)) {
        showMessage(QMessageBox::Warning, windowTitle(), driveLinkText(output), {okCaption()});
        notExtracted.append(relativePath);
        return false;
    }
    // A file of that name is in the way, or the folder cannot be made.
    const bool there = QFileInfo::exists(output);
    if ((there && !QFileInfo(output).isDir()) || !DriveFile::makeFolder(output)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The %1 can not create a directory on your path.").arg(ProductInfo::title()), {okCaption()});
        notExtracted.append(relativePath);
        return false;
    }
    // A folder that was there already is nothing written: only its files
    // written count then.
    if (!there)
        ++extractedCount;
    bool complete = true;
    try {
        const auto *folder = static_cast<const ZORItemContainer *>(item);
        QList<QPointer<ZORItem>> children;
        for (int i = 0; i < folder->getItemCount(); ++i)
            children.append(QPointer<ZORItem>(folder->getItemAt(i)));
        for (const QPointer<ZORItem> &child : qAsConst(children)) {
            if (!child) {
                complete = false;
                continue;
            }
            const QString childPath = relativePath.endsWith(QLatin1Char('/'))
                                          ? relativePath + child->GetDisplayName()
                                          : relativePath + QLatin1Char('/') + child->GetDisplayName();
            if (!decryptItem(child, output, ask, childPath))
                complete = false;
        }
    } catch (const ZORException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        notExtracted.append(relativePath);
        return false;
    }
    return complete;
}

void MainWindow::deleteInvalidItems()
{
    QList<QPointer<ZORItem>> items;
    items.swap(invalidItems);
    QList<QPointer<ZORItemContainer>> changed;
    // Their payloads go once the index no longer names them.
    QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> takenOut;
    QSet<const ZORItem *> taken;
    for (const QPointer<ZORItem> &item : qAsConst(items)) {
        // Once each: an item listed twice is taken out once.
        if (!item || taken.contains(item.data()))
            continue;
        auto *parent = dynamic_cast<ZORItemContainer *>(item->GetParent());
        if (!parent)
            continue;
        // Its vault is saved once, below.
        ZORItemContainer *saveAt = getItemVault(parent);
        if (!saveAt)
            saveAt = parent;
        try {
            parent->removeItem(item.data());
            taken.insert(item.data());
            takenOut.append({QPointer<ZORItemContainer>(saveAt), item.data()});
        } catch (const ZORException &e) {
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        }
        if (!changed.contains(saveAt))
            changed.append(saveAt);
    }
    // Each vault on its own: its payloads go whether or not another could be written.
    commitTakenOut(changed, takenOut);
    if (!changed.isEmpty())
        updateView(ZORFileSystemModel::getInstance(this)->getRootItem());
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    if (isScreenLocked())
        return;
    const IdlePause pause;
    checkVolChange();
    const QList<ZORItem *> selection = getSelectedItems();
    if (selection.isEmpty())
        return;
    // An edit its application was still writing at an ending is not in its
    // item yet: the item is saved as it was before.
    if (!tellKeptEdits(QList<const ZORItem *>(selection.cbegin(), selection.cend()),
                       tr("The latest edit of these items is still in its working copy, which its application was "
                          "still writing; it goes into the item by itself once the application has finished. What "
                          "is saved now is the item as it was before the edit:\n%1")))
        return;

    QString target;
    {
        ZORFileDialog dialog(this, tr("Please choose a folder to extract file to:"), QString(), QString());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
        connect(&dialog, &ZORFileDialog::userAction, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
        connect(&dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
        connect(&dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
        if (dialog.exec() == QDialog::Accepted)
            target = dialog.selectedFiles().value(0);
    }
    if (target.isEmpty() || isScreenLocked())
        return;
    // The dialog shows a drive's links as folders; below one nothing is written.
    if (DriveFile::leadsOffDrive(target)) {
        showMessage(QMessageBox::Information, windowTitle(), driveLinkText(target), {okCaption()});
        return;
    }
    // A fresh folder proves the target writable without touching the user's files.
    if (!canAddFile(QFileInfo(target))) {
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("Unable to save file into folder [%1]. Please try another location or file name.")
                        .arg(FormMirror::ownOrder(target)),
                    {okCaption()});
        return;
    }

    // The selection is held as guarded pointers: a lock may unload the vaults.
    QList<QPointer<ZORItem>> items;
    for (ZORItem *item : selection)
        items.append(QPointer<ZORItem>(item));
    const LongWork work;
    const ReplaceLook look(this);
    bool ask = true;
    transferRunning = true;
    cryptoThread->cancelFlag = false;
    invalidItems.clear();
    extractedCount = 0;
    notExtracted.clear();
    leftInPlace.clear();
    progressShown.invalidate();
    progressDialog->reset();
    progressDialog->show();
    progressDialog->setMainProgressVisible(
        !(selection.size() == 1 && selection.first()->GetClassName() != QLatin1String("ZORFolder")));
    quint64 total = 0;
    for (ZORItem *item : selection)
        total += item->GetOriginalSize();
    progressDialog->setTotalSize(total);
    quint64 remaining = total;
    for (const QPointer<ZORItem> &item : qAsConst(items)) {
        if (!item)
            continue;
        const quint64 size = item->GetOriginalSize();
        progressDialog->setRemainSize(remaining);
        progressDialog->setCurItemSize(size);
        progressDialog->setItemValue(0);
        progressDialog->setTaskInformation(QCoreApplication::translate("MainWindowClass", "Decrypting..."),
                                           item->GetDisplayName());
        decryptItem(item, target, ask, item->GetDisplayName());
        if (progressDialog->isCanceled())
            break;
        remaining = remaining > size ? remaining - size : 0;
    }
    progressDialog->setMainValue(100);
    // The computer pane once, with what was written, before the progress window goes.
    onLocalFileSystemChanged(target);
    // The files written reach the disk together, once, before the extraction
    // counts as done: thousands of them take a while, and the window answers
    // meanwhile behind its progress window.
    const bool synced = LongWork::runAnswering(&SyncBatch::syncAll);
    // Nothing that follows shows over the progress window.
    progressDialog->close();
    // The user must learn of it, but not over the login page.
    if (!synced)
        showWorkResult(QMessageBox::Information,
                       tr("Unable to save file into folder [%1]. Please try another location or file name.")
                           .arg(FormMirror::ownOrder(target)));
    const bool locked = isScreenLocked();
    // Items the user chose to delete go only while the vaults are still open.
    if (!locked)
        deleteInvalidItems();
    invalidItems.clear();
    transferRunning = false;
    onCrytoWorkerCompleted();
    // What was not written is named, after the login if the lock came: every
    // file of the command counts, not the worker's last run.
    // What stayed for the drive or a vault is said in the same box, and why.
    const QString kept = leftInPlaceText(leftInPlace);
    leftInPlace.clear();
    if (synced && extractedCount > 0 && !notExtracted.isEmpty()) {
        showWorkResult(QMessageBox::Warning,
                       tr("These items could not be extracted to [%1]:").arg(FormMirror::ownOrder(target)) +
                           QLatin1Char('\n') + cappedLines(notExtracted) +
                           (kept.isEmpty() ? QString() : QStringLiteral("\n\n") + kept));
    } else if (synced && !kept.isEmpty()) {
        showWorkResult(QMessageBox::Warning,
                       extractedCount > 0 ? kept
                                          : tr("Nothing was extracted to [%1].").arg(FormMirror::ownOrder(target)) +
                                                QStringLiteral("\n\n") + kept);
    } else if (!locked && synced && !progressDialog->isCanceled()) {
        if (extractedCount == 0)
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Nothing was extracted to [%1].").arg(FormMirror::ownOrder(target)), {okCaption()});
        else if (cryptoThread->status == ZORCryptoThread::Done)
            showMessage(QMessageBox::Information, windowTitle(),
                        tr("Selected files are extracted to: [%1]").arg(FormMirror::ownOrder(target)), {okCaption()});
    }
}
