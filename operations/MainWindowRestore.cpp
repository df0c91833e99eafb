// Restore Data: a backup written by Backup Data replaces the working drive's
// key file, password database, archives, indexes and payloads.
#include "MainWindow.h"

#include "DriveBackup.h"
#include "DriveFile.h"
#include "DriveRestore.h"
#include "DriveSettings.h"
#include "FileUtils.h"
#include "FormMirror.h"
#include "IdlePause.h"
#include "KeepShown.h"
#include "KeyFactory.h"
#include "LongWork.h"
#include "MacUtils.h"
#include "PathAnswers.h"
#include "ProductInfo.h"
#include "RestoreDialog.h"
#include "VaultIndexFiles.h"
#include "ZORCloudVault.h"
#include "ZORException.h"
#include "ZORFileDialog.h"
#include "ZORFileSystem.h"
#include "ZORInputDialog.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <climits>

#include <functional>
#include <optional>

namespace
{
// The cloud vault's index goes by this name and the drive's serial.
const char CloudIndexName[] = "CloudVault";

QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

// A rich text without the fonts its mark-up names: the box shows it in the
// font of every other box.
QString inBoxFont(QString text)
{
    static const QRegularExpression fonts(QStringLiteral("font-(family|size)\\s*:[^;\"]*;?"));
    return text.remove(fonts);
}

// A question with " Yes " and " No " (the default and the escape), without
// parent, as Yes replaces the drive's data; the lock ends it through
// `lockSlot` of the box. True only for " Yes ".
bool askYesNo(QObject *window, const std::function<void()> &restartIdle, const QString &title, const QString &text,
              Qt::TextFormat format, const char *lockSlot)
{
    QMessageBox box(QMessageBox::Question, title, format == Qt::RichText ? inBoxFont(text) : text);
    box.setTextFormat(format);
    QPushButton *yes = box.addButton(QCoreApplication::translate("MainWindowClass", " Yes "), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("MainWindowClass", " No "), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    QObject::connect(window, SIGNAL(appLocked()), &box, lockSlot);
    restartIdle();
    box.exec();
    return box.clickedButton() == yes;
}

// A question whose " Yes " goes on with what cannot be taken back: "Cancel"
// is the default and the escape button, and the lock rejects it. True only
// for " Yes ".
bool askGoOn(QObject *window, const std::function<void()> &restartIdle, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(QCoreApplication::translate("MainWindowClass", " Yes "), QMessageBox::YesRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("MainWindowClass", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    QObject::connect(window, SIGNAL(appLocked()), &box, SLOT(reject()));
    restartIdle();
    box.exec();
    return box.clickedButton() == yes;
}

// A window-modal progress over a list, as the passes show it. Without a
// Cancel: it stays until its pass has ended.
class PassProgress
{
public:
    PassProgress(QWidget *parent, const QString &label, int count)
        : m_dialog(label, QString(), 0, count, parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
          m_keep(&m_dialog)
    {
        // An empty caption also keeps a language change from bringing a default button back.
        m_dialog.setCancelButtonText(QString());
        m_dialog.setCancelButton(nullptr);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setValue(0);
        m_dialog.show();
    }
    // Hidden, not closed: the window refuses a close while its pass runs.
    ~PassProgress() { m_dialog.hide(); }
    void step(int value)
    {
        m_dialog.setValue(value);
        QCoreApplication::processEvents();
    }
    // Without processing events of its own (a window-modal dialog still does).
    void setValue(int value) { m_dialog.setValue(value); }
    void setMaximum(int maximum) { m_dialog.setMaximum(maximum); }
    int maximum() const { return m_dialog.maximum(); }
    void finish() { m_dialog.setValue(m_dialog.maximum()); }

private:
    QProgressDialog m_dialog;
    KeepShown m_keep;
};
} // namespace

bool MainWindow::on_actionRestore_Vault_triggered()
{
    if (isScreenLocked())
        return false;
    const QString serial = workingDeviceID;
    const QString root = dataFolder + QStringLiteral("/Backup");
    // On a share that stopped answering the backups' folder is neither made
    // nor read here: the user chooses a backup elsewhere.
    const bool rootAnswers = PathAnswers::answers(root);
    if (rootAnswers)
        QDir().mkpath(root);
    const QString title = QStringLiteral("%1 - %2").arg(ProductInfo::title(), tr("Restore Data"));
    // A backup whose replacement was cut short between its two renames is
    // found again under its own name.
    if (rootAnswers)
        DriveBackup::recoverInterrupted(root);

    const auto restartIdle = [this] { startTimeOut(); };
    // However the command ends, the idle timer runs again (unless the lock
    // at its end shows the login page); its questions count while they stand.
    const IdlePause pause;
    if (!askYesNo(this, restartIdle, title,
                  tr("Restore will replace current vault data in your USB flash drive.") + QLatin1Char('\n') +
                      tr("Please make sure your vault is empty or you have saved its contents.") + QLatin1Char('\n') +
                      tr("Would you like continue?"),
                  Qt::AutoText, SLOT(close())) ||
        isScreenLocked())
        return false;

    qDebug() << "scan all vault backup";
    if (!rootAnswers) {
        showMessage(QMessageBox::Warning, windowTitle(), unansweringFolderText(root), {okCaption()});
        if (isScreenLocked())
            return false;
    }
    const bool anyBackup =
        rootAnswers && !QDir(root).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot).isEmpty();
    QString folder;
    bool manual = !anyBackup;
    if (anyBackup) {
        RestoreDialog dialog(root, serial, this);
        dialog.setWindowTitle(windowTitle() + tr("- Choose the backup to restore"));
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (dialog.selectedBackup.isEmpty())
            manual = true;
        else
            folder = root + QLatin1Char('/') + dialog.selectedBackup;
    }
    if (manual) {
        const QString start = root + QLatin1Char('/') + serial;
        if (rootAnswers)
            QDir().mkpath(start);
        ZORFileDialog dialog(this, tr("Restore Data - Please choose a backup folder:"), QString(), QString());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setDirectory(start);
        connect(this, SIGNAL(appLocked()), &dialog, SLOT(reject()));
        connect(&dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(currentChanged(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(directoryEntered(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(filterSelected(QString)), this, SLOT(startTimeOut()));
        connect(&dialog, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(startTimeOut()));
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        folder = dialog.selectedFiles().first();
    }
    if (folder.isEmpty() || isScreenLocked())
        return false;
    folder = QDir::cleanPath(folder);

    const QString system = folder + QStringLiteral("/System Files");
    ZORStick *stick = ZORStickManager::getInstance()->getStick(serial);
    if (!stick)
        return false;
    actionMoveHome_triggered(false);

    const QString vaultArea = stick->getPhysicalDrive();
    const QString driveSystem = stick->getPhysicalSystemPath();
    // The drive's own vault folder as the backup would copy onto itself.
    const QString resolvedArea = QFileInfo(vaultArea).canonicalFilePath();
    if (!resolvedArea.isEmpty() && FileUtils::liesUnder(QFileInfo(folder).canonicalFilePath(), resolvedArea)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("This folder is the vault folder of your USB flash drive. Please choose a backup folder on your "
                       "computer."),
                    {okCaption()});
        return false;
    }
    if (!QFileInfo(system).isDir()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Data not found, please check your backup location and try again."),
                                 QMessageBox::Ok);
        return false;
    }
    const QStringList keys = QDir(system).entryList({QStringLiteral("*.zok")});
    if (keys.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("The key is invalid, Please check your backup data and try again."),
                                 QMessageBox::Ok);
        return false;
    }
    const QString keyName = keys.first();
    const QString backupKey = system + QLatin1Char('/') + keyName;

    QString password;
    {
        ZORInputDialog dialog(nullptr, windowTitle(),
                              tr("Please enter your password of the backup vault:") + QString(15, QLatin1Char(' ')),
                              QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Password);
        dialog.setTextValue(QString());
        dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
        if (dialog.exec() == QDialog::Accepted)
            password = dialog.textValue();
    }
    if (password.isEmpty())
        return false;
    // The password is checked against the backup's key file alone; the drive
    // keeps its own key until the restore is complete.
    bool opens = false;
    try {
        char *key = KeyFactory::loadKey(password, backupKey);
        opens = key != nullptr;
        KeyFactory::releaseKey(key);
    } catch (const ZORException &) {
        opens = false;
    }
    if (!opens) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The application can not load the backup vault with your password. Please try again and make "
                       "sure that you enter your password correctly."),
                    {okCaption()});
        return false;
    }

    const bool sameDrive = keyName.left(keyName.size() - 4) == serial;
    {
        const QString text =
            sameDrive
                ? tr("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                     "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                     "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                     "p, li { white-space: pre-wrap; }\n"
                     "</style></head><body style=\" font-family:'Lucida Grande'; font-size:12pt; font-weight:400; "
                     "font-style:normal;\">\n"
                     "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                     "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:12pt;\">If you restore this "
                     "Backup Data, you may not be able to access Vaults on your computer that were created using the "
                     "current Vault on the USB Flash Drive.</span></p>\n"
                     "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
                     "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;\"></p>\n"
                     "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                     "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:12pt;\">Are you sure you want "
                     "to restore this Backup to the current USB Flash Drive? If you click yes, the restore process "
                     "starts. Upon completion you will be taken to the login screen where you will have to enter the "
                     "password that belongs to the backup Vault to login.</span></p></body></html>")
                : tr("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                     "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                     "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                     "p, li { white-space: pre-wrap; }\n"
                     "</style></head><body style=\" font-family:'Lucida Grande'; font-size:12pt; font-weight:400; "
                     "font-style:normal;\">\n"
                     "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                     "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:12pt;\">The selected Backup Data "
                     "was created using a different USB Flash drive. If you restore this Backup Data, you may not be "
                     "able to access Vaults on your computer that were created using the current Vault on your USB "
                     "Flash Drive.</span></p>\n"
                     "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
                     "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;\"></p>\n"
                     "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                     "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:12pt;\">Are you sure you want "
                     "to restore this Backup to the current USB Flash Drive? If you click yes, the restore process "
                     "starts. Upon completion you will be taken to the login screen where you will have to enter the "
                     "password that belongs to the backup Data to login.</span></p></body></html>");
        if (!askYesNo(this, restartIdle, title, text, Qt::RichText, SLOT(reject())) || isScreenLocked())
            return false;
    }

    // What goes where. The vaults come back from the indexes of the drive the
    // backup was made from, renamed after this drive; indexes of other drives
    // that shared a vault folder come back as they are, and are not loaded.
    const QString backupSerial = keyName.left(keyName.size() - 4);
    // An earlier restore cut short is settled first: its originals are never
    // deleted with it.
    DriveRestore::recoverInterrupted(vaultArea);
    // Every file the restore writes, moves or removes lies in these two
    // folders of the drive: a link among them would lead it elsewhere.
    const QString mount = QFileInfo(vaultArea).path();
    for (const QString &place : {vaultArea, driveSystem}) {
        if (DriveFile::isRealFolder(mount, place))
            continue;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "restore refused, no real folder of the drive:" << ZORLogger::detail(place);
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The restore could not be completed: '%1' could not be written. Your USB flash drive was left "
                       "as it was.")
                        .arg(FormMirror::ownOrder(place)),
                    {okCaption()});
        return false;
    }
    DriveRestore restore(vaultArea);
    // The drive's entries a restore may replace or remove: files and links
    // (a link goes itself, never what it leads to), never a folder.
    const QDir::Filters driveFiles = QDir::Files | QDir::System;
    QStringList restoredIndexes;
    // The payloads the restored indexes name: only these come back.
    QSet<QString> namedPayloads;
    // Each index restored, with what it names and the vault name it gives.
    struct ReadIndex {
        QString source;
        QString vaultName;
        DriveBackup::IndexContent content;
    };
    QList<ReadIndex> readIndexes;
    // Into place after the payloads they name.
    QList<QPair<QString, QString>> indexCopies;
    QStringList loadedIndexes;
    // The backup drive's cloud index brings the cloud vault back to the
    // list, with the texts its plug-in keeps; it is loaded as a cloud vault
    // is, through the plug-in, never as a vault.
    QString cloudName;
    QStringList cloudTexts;
    bool cloudBack = false;
    const QStringList backupIndexes = QDir(system).entryList({QStringLiteral("*.idx")}, QDir::Files);
    for (const bool own : {true, false}) {
        for (const QString &name : backupIndexes) {
            const bool ofBackupDrive = getVaultSerial(name) == backupSerial;
            if (ofBackupDrive != own)
                continue;
            const QString target = own ? getVaultName(name) + QLatin1Char('-') + serial + QStringLiteral(".idx") : name;
            // The first of two indexes that come to one name stays: nothing
            // of the backup is written over another of its files.
            if (restoredIndexes.contains(target)) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "not restored, its name on the drive taken by another index of the backup:"
                    << ZORLogger::detail(name);
                continue;
            }
            // A damaged index is found before anything on the drive changes,
            // with the check the backup made before it copied it; a cloud
            // index is read as one.
            const QString source = system + QLatin1Char('/') + name;
            DriveBackup::IndexContent content;
            try {
                content = DriveBackup::readIndex(source);
            } catch (const ZORException &) {
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The restore could not be completed: '%1' is damaged. Your USB flash drive was left "
                               "as it was.")
                                .arg(FormMirror::ownOrder(source)),
                            {okCaption()});
                return false;
            }
            restoredIndexes << target;
            for (const QString &payload : qAsConst(content.payloads))
                namedPayloads.insert(payload);
            readIndexes.append({source, getVaultName(name), content});
            if (own && !content.cloud) {
                loadedIndexes << target;
            } else if (own && getVaultName(name) == QLatin1String(CloudIndexName)) {
                cloudBack = true;
                cloudName = content.cloudName;
                cloudTexts = content.texts;
            }
            indexCopies.append({source, driveSystem + QLatin1Char('/') + target});
        }
    }
    // Of the backup's payloads only those an index of it names; a stray file
    // beside them is none of the vaults'.
    QStringList payloads;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.dat")}))
        if (namedPayloads.contains(name))
            payloads << name;
    // A payload the backup lacks that this drive still holds under its name
    // is the one the backup was made from (a payload never changes under
    // its name): it stays, and its item reads.
    const auto onDrive = [&](const QString &payload) {
        return sameDrive && DriveFile::isRegularFile(vaultArea + QLatin1Char('/') + payload);
    };
    // Every item a restored index names whose content neither the backup nor
    // the drive holds is told before anything changes; only the user's " Yes "
    // brings such a vault back.
    QStringList withoutContent;
    for (const ReadIndex &index : qAsConst(readIndexes))
        for (const DriveBackup::Gaps::Item &item :
             DriveBackup::itemsWithoutContent(index.source, index.content, folder, onDrive))
            withoutContent << QLatin1Char('"') + FormMirror::ownOrder(index.vaultName + QLatin1Char('/') + item.path) +
                                  QLatin1Char('"');
    if (!withoutContent.isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "the backup lacks the content of" << withoutContent.size() << "item(s):" << ZORLogger::detail(folder);
        if (!askGoOn(this, restartIdle, title,
                     tr("The backup does not hold the content of these items. After the restore they would be in "
                        "your vaults without their content, and could not be opened:") +
                         QLatin1Char('\n') + cappedLines(withoutContent) + QStringLiteral("\n\n") +
                         tr("Do you want to restore this backup anyway? Click Cancel to leave your USB flash drive "
                            "as it is.")) ||
            isScreenLocked())
            return false;
    }
    for (const QString &name : qAsConst(payloads))
        restore.copy(folder + QLatin1Char('/') + name, vaultArea + QLatin1Char('/') + name, false);
    for (const auto &index : qAsConst(indexCopies))
        restore.copy(index.first, index.second, true);
    const auto restoreOrRemove = [&](const QString &name) {
        if (QFileInfo::exists(system + QLatin1Char('/') + name))
            restore.copy(system + QLatin1Char('/') + name, driveSystem + QLatin1Char('/') + name, true);
        else
            restore.remove(driveSystem + QLatin1Char('/') + name);
    };
    restoreOrRemove(QStringLiteral("pwd.dat"));
    // The drive's own archives: all of them from its own backup; from another
    // drive's only those made from the password data restored, so that none
    // of the replaced drive's accounts stays behind.
    QStringList archives = sameDrive ? QDir(system).entryList({QStringLiteral("*.zor")})
                                     : QStringList{QStringLiteral("pwdbrowser.zor"), QStringLiteral("favicons.zor")};
    // A plain work copy, which an older backup may hold, is no archive.
    archives.removeAll(QLatin1String(DriveSettings::WorkCopyName));
    for (const QString &name : qAsConst(archives))
        restoreOrRemove(name);
    if (sameDrive)
        for (const QString &name : QDir(driveSystem).entryList({QStringLiteral("*.zor")}, driveFiles))
            if (!archives.contains(name))
                restore.remove(driveSystem + QLatin1Char('/') + name);
    // The key file last: until it is in place the drive opens as before.
    restore.copy(backupKey, stick->getKeyFileName(), true);
    // What the backup replaces goes: the drive's indexes of the names it
    // restores (letter case ignored, as a FAT drive ignores it) with their
    // earlier versions, which a load would otherwise take for the restored,
    // and the payloads no index left on the drive names. A vault of the
    // drive the backup does not hold (one made since, one an older backup
    // left out) keeps its index, its ".bak" and the payloads they name; one
    // of them that does not read keeps every payload.
    const auto replaced = [&restoredIndexes](const QString &index) {
        for (const QString &name : qAsConst(restoredIndexes))
            if (name.compare(index, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QSet<QString> keptPayloads;
    bool keepPayloads = false;
    const auto keepNamedBy = [&keptPayloads, &keepPayloads](const QString &path) {
        try {
            for (const QString &payload : DriveBackup::readIndex(path).payloads)
                keptPayloads.insert(payload);
        } catch (const ZORException &e) {
            keepPayloads = true;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, "on_actionRestore_Vault_triggered")
                << "not in the backup and does not read; every payload kept:" << ZORLogger::detail(path)
                << ZORLogger::detail(e.message());
        }
    };
    // A damaged copy a save moved aside goes with the vault the backup
    // replaces; one of a vault that stays names nothing any more. A file
    // under such a name that reads is an index, and is read as one.
    for (const QString &name : QDir(driveSystem).entryList(driveFiles)) {
        if (!VaultIndexFiles::isMovedAsideName(name))
            continue;
        const QString path = driveSystem + QLatin1Char('/') + name;
        const QString index = name.left(name.indexOf(QLatin1String(".idx.unreadable")) + 4);
        if (VaultIndexFiles::movedAside(driveSystem + QLatin1Char('/') + index).contains(path)) {
            if (replaced(index))
                restore.remove(path);
            continue;
        }
        keepNamedBy(path);
    }
    // The indexes of the drive's vault area the restore leaves as they are:
    // their vaults stay listed beside the backup's.
    QStringList keptIndexes;
    for (const QString &name :
         QDir(driveSystem).entryList({QStringLiteral("*.idx"), QStringLiteral("*.idx.bak")}, driveFiles)) {
        const QString path = driveSystem + QLatin1Char('/') + name;
        const bool bak = name.endsWith(QLatin1String(".bak"));
        if (replaced(bak ? name.chopped(4) : name)) {
            if (bak || !restoredIndexes.contains(name))
                restore.remove(path);
            continue;
        }
        keptIndexes << (bak ? name.chopped(4) : name);
        keepNamedBy(path);
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not in the backup, kept:" << ZORLogger::detail(path);
    }
    if (!keepPayloads)
        for (const QString &name : QDir(vaultArea).entryList({QStringLiteral("*.dat")}, driveFiles))
            if (!payloads.contains(name) && !keptPayloads.contains(name) &&
                !(namedPayloads.contains(name) && onDrive(name)))
                restore.remove(vaultArea + QLatin1Char('/') + name);

    // 1. Room for the copies beside what they replace; a drive gone since
    // is said to be gone, not full.
    const qint64 room = MacUtils::getAvailableDisk(vaultArea);
    if (room == MacUtils::Gone) {
        showMessage(QMessageBox::Warning, windowTitle(), refusalWords(ENOENT), {okCaption()});
        return false;
    }
    if (restore.bytesToStage() + restore.largestToStage() > room) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("There is not enough free space on your USB flash drive to restore this backup."),
                    {okCaption()});
        return false;
    }

    // From here the restore runs to its end whatever comes (see LongWork);
    // its own lock ends it.
    std::optional<LongWork> work;
    work.emplace();

    // 2. Every changed file copied into a staging folder on the drive and
    // checked; nothing of the drive changes yet.
    QString failed;
    {
        // One step per MiB and per file, as the copies report.
        const int steps = int(qMin<qint64>(restore.bytesToStage() / (1 << 20) + 2 * restore.filesToStage(), INT_MAX));
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Copying  files..."), steps);
        int done = 0;
        failed = restore.stage([&progress, &done] { progress.step(qMin(++done, progress.maximum())); },
                               [this] { return quitCame(); });
        progress.finish();
    }
    // The program ends before any file moved: the drive is as it was.
    if (!failed.isEmpty() && quitCame())
        return false;
    // From here on a lock that came meanwhile keeps the failures for the
    // next login.
    if (!failed.isEmpty()) {
        const bool backupSide = FileUtils::liesUnder(failed, folder);
        showWorkResult(QMessageBox::Warning,
                       (backupSide ? tr("The restore could not be completed: '%1' could not be read. Your USB flash "
                                        "drive was left as it was.")
                                   : tr("The restore could not be completed: '%1' could not be written. Your USB flash "
                                        "drive was left as it was."))
                           .arg(FormMirror::ownOrder(failed)));
        return false;
    }

    // 3. Into place, each file replaced or made obsolete moved aside; a move
    // that fails puts every one back.
    bool putBack = true;
    failed = restore.commit(&putBack);
    if (!failed.isEmpty()) {
        showWorkResult(QMessageBox::Warning,
                       (putBack ? tr("The restore could not be completed: '%1' could not be written. Your USB flash "
                                     "drive was left as it was.")
                                : tr("The restore could not be completed: '%1' could not be written, and some files "
                                     "could not be put back as they were. Please restore the backup again."))
                           .arg(FormMirror::ownOrder(failed)));
        return false;
    }
    {
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Removing file..."), 0);
        restore.finish([&progress](int done, int total) {
            progress.setMaximum(total);
            progress.step(done);
        });
        progress.finish();
    }

    // 4. The tree from the restored indexes. A listed vault kept outside the
    // drive is brought back only as the backup's copy of its very index file:
    // a restored index of its index's file name that holds the bytes of its
    // index as it lies now. Its ".bak" proves nothing: after one save since
    // the backup it holds the backed-up index, and where the index does not
    // read, what it held cannot be told. Any other, whatever name the
    // restored vaults have, is named, and stays in the list as it is: the
    // restore never reached its folder, and its index there is its own.
    enum class Held { No, Itself, Namesake };
    const auto heldByBackup = [&indexCopies](const QString &index) {
        const QString name = QFileInfo(index).fileName();
        for (const auto &copy : qAsConst(indexCopies)) {
            if (QFileInfo(copy.second).fileName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            return FileUtils::sameContents(copy.first, index) ? Held::Itself : Held::Namesake;
        }
        return Held::No;
    };
    // Why a vault stays listed beside the backup's.
    enum class Why { NotFound, NamesakeHeld, MadeSince };
    struct LeftOut {
        QString name;
        QString folder;
        QString serial;
        Why why = Why::NotFound;
        QPointer<ZORItem> kept;
    };
    // A vault the backup's own list names was there when the backup was
    // made, and left out as its folder was not found; any other was made (or
    // renamed, or located) since.
    const QList<QPair<QString, QString>> listedAtBackup =
        ZORFileSystem::vaultsListedIn(system + QStringLiteral("/filesys.zor"));
    const auto madeSince = [&listedAtBackup](const ZORVault *vault) {
        for (const auto &listed : listedAtBackup)
            if (listed.first == vault->GetName() &&
                QDir::cleanPath(listed.second) == QDir::cleanPath(vault->GetPhysicalName()))
                return false;
        return true;
    };
    const auto keptOnDrive = [&keptIndexes](const QString &index) {
        const QString name = QFileInfo(index).fileName();
        for (const QString &kept : qAsConst(keptIndexes))
            if (kept.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QList<LeftOut> leftOut;
    const QString ownArea = QFileInfo(vaultArea).canonicalFilePath();
    const auto onOwnArea = [&](const QString &folder) {
        return QDir::cleanPath(folder) == QDir::cleanPath(vaultArea) ||
               (!ownArea.isEmpty() && QFileInfo(folder).canonicalFilePath() == ownArea);
    };
    // A save a vault owes, before the list is emptied: a vault of the
    // computer pays it (the restore never reached its folder); the drive's
    // own vaults hold the backup's indexes now, their changes are named.
    QStringList lostChanges;
    QList<ZORVault *> owedOutside;
    for (ZORVault *vault : listedVaults()) {
        if (vault->GetClassName() != QLatin1String("ZORVault") || !vault->isLoaded() || !vault->owesSave())
            continue;
        if (onOwnArea(vault->GetFullPhysicalPath()))
            lostChanges << tr("The changes to the vault \"%1\" since it was last saved could not be kept.")
                               .arg(FormMirror::ownOrder(vault->GetDisplayName()));
        else
            owedOutside << vault;
    }
    lostChanges += payOwedSavesOf(owedOutside);
    for (const ZORVault *vault : listedVaults()) {
        const QString folder = vault->GetFullPhysicalPath();
        if (vault->GetClassName() != QLatin1String("ZORVault"))
            continue;
        if (onOwnArea(folder)) {
            // A vault of the drive's area the backup does not hold (made or
            // renamed since) keeps its index on the drive, and its place in
            // the list. Another drive's backup brings that drive's key, under
            // which this drive's own payloads no longer open.
            if (sameDrive && keptOnDrive(vault->getVaultIdxFileName()))
                leftOut.append(
                    {vault->GetName(), vault->GetPhysicalName(), vault->GetStickSerialNo(), Why::MadeSince, nullptr});
            continue;
        }
        const Held held = heldByBackup(vault->getVaultIdxFileName());
        if (held != Held::Itself)
            leftOut.append({vault->GetName(), vault->GetPhysicalName(), vault->GetStickSerialNo(),
                            held == Held::Namesake ? Why::NamesakeHeld
                            : madeSince(vault)     ? Why::MadeSince
                                                   : Why::NotFound,
                            nullptr});
    }
    ZORFileSystem *fileSystem = ZORFileSystem::getInstance();
    fileSystem->removeAll();
    for (LeftOut &vault : leftOut) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "a vault not in the backup as it is kept in the list";
        vault.kept = fileSystem->addVault(vault.name, vault.folder, vault.serial);
    }
    // No view may keep rows of the vaults just emptied out.
    updateView(fileSystem);
    try {
        onFileSystemChanged(fileSystem);
    } catch (const ZORException &e) {
        showWorkResult(QMessageBox::Warning, e.message());
    }
    updateView(fileSystem);
    {
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Copying  files..."),
                              loadedIndexes.size());
        for (int i = 0; i < loadedIndexes.size(); ++i) {
            progress.setValue(i);
            // A vault kept in the list is another index file, whatever its name.
            loadVaultIdxFile(vaultArea, driveSystem + QLatin1Char('/') + loadedIndexes.at(i), true);
        }
        progress.finish();
    }
    if (cloudBack && fileSystem->canAddCloudVault()) {
        ZORCloudVault *cloud = fileSystem->addCloudVault(cloudName, vaultArea, serial);
        cloud->SetReserved(cloudTexts.value(0));
        for (int field = 1; field <= ZORCloudVault::ServiceFieldCount; ++field)
            cloud->SetServiceField(field, cloudTexts.value(field));
        fileSystem->solveDuplicateVaultName();
        try {
            onFileSystemChanged(fileSystem);
        } catch (const ZORException &e) {
            showWorkResult(QMessageBox::Warning, e.message());
        }
        updateView(fileSystem);
    }
    work.reset();
    // Named as the list shows them now, beside the vaults restored.
    QStringList notFound;
    QStringList namesakes;
    QStringList newer;
    for (const LeftOut &vault : qAsConst(leftOut))
        if (vault.kept)
            (vault.why == Why::NamesakeHeld ? namesakes
             : vault.why == Why::MadeSince  ? newer
                                            : notFound)
                << QLatin1Char('"') + FormMirror::ownOrder(vault.kept->GetDisplayName()) + QLatin1Char('"');
    QStringList told = lostChanges;
    if (!newer.isEmpty())
        told << tr("The backup does not hold these vaults, because they were made or renamed after it was made. "
                   "They stay in your list as they are:") +
                    QLatin1Char('\n') + cappedLines(newer);
    if (!notFound.isEmpty())
        told << tr("The backup did not hold these vaults, because their folder could not be found when it was "
                   "made. They stay in your list as they were:") +
                    QLatin1Char('\n') + cappedLines(notFound);
    if (!namesakes.isEmpty())
        told << tr("The backup holds a vault of the same name, but not these vaults as they are now. They stay in "
                   "your list as they were:") +
                    QLatin1Char('\n') + cappedLines(namesakes);
    if (!told.isEmpty())
        showWorkResult(QMessageBox::Warning, told.join(QStringLiteral("\n\n")));
    on_actionLock_triggered();
    return true;
}
