// Restore Data: a backup written by Backup Data replaces the working drive's
// key file, password database, archives, indexes and payloads.
#include "MainWindow.h"

#include "FileUtils.h"
#include "FormMirror.h"
#include "KeyFactory.h"
#include "LongWork.h"
#include "MacUtils.h"
#include "ProductInfo.h"
#include "RestoreDialog.h"
#include "ZORException.h"
#include "ZORFileDialog.h"
#include "ZORFileSystem.h"
#include "ZORInputDialog.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <functional>
#include <optional>

namespace
{
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

bool readable(const QString &path)
{
    QFile f(path);
    return QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly);
}

// A question with " Yes " (default) and " No " (escape), without parent; the
// lock ends it through `lockSlot` of the box. True only for " Yes ".
bool askYesNo(QObject *window, const std::function<void()> &restartIdle, const QString &title, const QString &text,
              Qt::TextFormat format, const char *lockSlot)
{
    QMessageBox box(QMessageBox::Question, title, text);
    box.setTextFormat(format);
    QPushButton *yes = box.addButton(QCoreApplication::translate("MainWindowClass", " Yes "), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("MainWindowClass", " No "), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    QObject::connect(window, SIGNAL(appLocked()), &box, lockSlot);
    restartIdle();
    box.exec();
    return box.clickedButton() == yes;
}

// One file of the backup and where it goes on the drive.
struct Copy {
    QString source;
    QString target;
    bool compareBytes;
};

// A window-modal progress over a list, as the passes show it.
class PassProgress
{
public:
    PassProgress(QWidget *parent, const QString &label, int count)
        : m_dialog(label, QString(), 0, count, parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    {
        // An empty caption also keeps a language change from bringing a default button back.
        m_dialog.setCancelButtonText(QString());
        m_dialog.setCancelButton(nullptr);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setValue(0);
        m_dialog.show();
    }
    ~PassProgress() { m_dialog.close(); }
    void step(int value)
    {
        m_dialog.setValue(value);
        QCoreApplication::processEvents();
    }
    // Without processing events of its own (a window-modal dialog still does).
    void setValue(int value) { m_dialog.setValue(value); }
    void finish() { m_dialog.setValue(m_dialog.maximum()); }

private:
    QProgressDialog m_dialog;
};
} // namespace

bool MainWindow::on_actionRestore_Vault_triggered()
{
    if (isScreenLocked())
        return false;
    const QString serial = workingDeviceID;
    const QString root = dataFolder + QStringLiteral("/Backup");
    QDir().mkpath(root);
    const QString title = QStringLiteral("%1 - %2").arg(ProductInfo::title(), tr("Restore Data"));

    const auto restartIdle = [this] { startTimeOut(); };
    if (!askYesNo(this, restartIdle, title,
                  tr("Restore will replace current vault data in your USB flash drive.") + QLatin1Char('\n') +
                      tr("Please make sure your vault is empty or you have saved its contents.") + QLatin1Char('\n') +
                      tr("Would you like continue?"),
                  Qt::AutoText, SLOT(close())) ||
        isScreenLocked()) {
        startTimeOut();
        return false;
    }

    qDebug() << "scan all vault backup";
    const bool anyBackup = !QDir(root).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot).isEmpty();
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
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            startTimeOut();
            return false;
        }
        folder = dialog.selectedFiles().first();
    }
    if (folder.isEmpty() || isScreenLocked())
        return false;
    folder = QDir::cleanPath(folder);

    stopTimeOut();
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
    stopTimeOut();

    // What goes where. Indexes of another drive take the working serial.
    QList<Copy> copies;
    QStringList restoredIndexes;
    const QStringList payloads = QDir(folder).entryList({QStringLiteral("*.dat")});
    for (const QString &name : payloads)
        copies.append({folder + QLatin1Char('/') + name, vaultArea + QLatin1Char('/') + name, false});
    for (const QString &name : QDir(system).entryList({QStringLiteral("*.idx")})) {
        QString target = name;
        if (!sameDrive) {
            const int dash = name.lastIndexOf(QLatin1Char('-'));
            if (dash < 0) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "index without a drive serial skipped:" << name;
                continue;
            }
            target = name.left(dash) + QLatin1Char('-') + serial + QStringLiteral(".idx");
        }
        // The first of two indexes that come to one name stays.
        if (restoredIndexes.contains(target))
            continue;
        restoredIndexes << target;
        copies.append({system + QLatin1Char('/') + name, driveSystem + QLatin1Char('/') + target, true});
    }
    const bool hasPasswords = QFileInfo(system + QStringLiteral("/pwd.dat")).exists();
    if (hasPasswords)
        copies.append({system + QStringLiteral("/pwd.dat"), driveSystem + QStringLiteral("/pwd.dat"), true});
    QStringList archives;
    if (sameDrive) {
        archives = QDir(system).entryList({QStringLiteral("*.zor")});
        for (const QString &name : qAsConst(archives))
            copies.append({system + QLatin1Char('/') + name, driveSystem + QLatin1Char('/') + name, true});
    }
    // The key file last: until it is in place the drive opens as before.
    copies.append({backupKey, stick->getKeyFileName(), true});

    // 1. Everything readable, and room for it.
    qint64 needed = 0;
    qint64 largest = 0;
    for (const Copy &copy : qAsConst(copies)) {
        if (!readable(copy.source)) {
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The restore could not be completed: '%1' could not be copied. Nothing was removed from "
                           "your USB flash drive.")
                            .arg(FormMirror::ownOrder(copy.source)),
                        {okCaption()});
            startTimeOut();
            return false;
        }
        const qint64 size = QFileInfo(copy.source).size();
        needed += size - (QFileInfo(copy.target).isFile() ? QFileInfo(copy.target).size() : 0);
        largest = qMax(largest, size);
    }
    if (qMax<qint64>(needed, 0) + largest > MacUtils::getAvailableDisk(vaultArea)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("There is not enough free space on your USB flash drive to restore this backup."),
                    {okCaption()});
        startTimeOut();
        return false;
    }

    // From here the restore runs to its end whatever comes (see LongWork);
    // its own lock ends it.
    std::optional<LongWork> work;
    work.emplace();

    // 2. Copy into place, each checked; nothing of the drive is removed yet.
    {
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Copying  files..."), copies.size());
        for (int i = 0; i < copies.size(); ++i) {
            const Copy &copy = copies.at(i);
            progress.step(i);
            const bool copied = FileUtils::copy(copy.source, copy.target) &&
                                QFileInfo(copy.target).size() == QFileInfo(copy.source).size() &&
                                (!copy.compareBytes || FileUtils::sameContents(copy.source, copy.target));
            if (!copied) {
                progress.finish();
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("The restore could not be completed: '%1' could not be copied. Nothing was removed "
                               "from your USB flash drive.")
                                .arg(FormMirror::ownOrder(copy.source)),
                            {okCaption()});
                startTimeOut();
                return false;
            }
        }
        progress.finish();
    }

    // 3. Only now the drive's files of those kinds that the backup did not supply.
    QStringList obsolete;
    for (const QString &name : QDir(vaultArea).entryList({QStringLiteral("*.dat")}))
        if (!payloads.contains(name))
            obsolete << vaultArea + QLatin1Char('/') + name;
    for (const QString &name : QDir(driveSystem).entryList({QStringLiteral("*.idx")}))
        if (!restoredIndexes.contains(name))
            obsolete << driveSystem + QLatin1Char('/') + name;
    if (!hasPasswords && QFileInfo(driveSystem + QStringLiteral("/pwd.dat")).exists())
        obsolete << driveSystem + QStringLiteral("/pwd.dat");
    if (sameDrive)
        for (const QString &name : QDir(driveSystem).entryList({QStringLiteral("*.zor")}))
            if (!archives.contains(name))
                obsolete << driveSystem + QLatin1Char('/') + name;
    {
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Removing file..."),
                              obsolete.size());
        for (int i = 0; i < obsolete.size(); ++i) {
            progress.step(i);
            FileUtils::remove(obsolete.at(i), false);
        }
        progress.finish();
    }

    // 4. The tree from the restored indexes.
    ZORFileSystem *fileSystem = ZORFileSystem::getInstance();
    fileSystem->removeAll();
    // No view may keep rows of the vaults just emptied out.
    updateView(fileSystem);
    try {
        onFileSystemChanged(fileSystem);
    } catch (const ZORException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
    }
    updateView(fileSystem);
    {
        PassProgress progress(this, QCoreApplication::translate("MainWindowClass", "Copying  files..."),
                              restoredIndexes.size());
        for (int i = 0; i < restoredIndexes.size(); ++i) {
            progress.setValue(i);
            loadVaultIdxFile(vaultArea, driveSystem + QLatin1Char('/') + restoredIndexes.at(i));
        }
        progress.finish();
    }
    work.reset();
    on_actionLock_triggered();
    return true;
}
