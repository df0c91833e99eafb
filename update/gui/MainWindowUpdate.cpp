// The update check of the main window: the check itself, the start-up
// schedule, the offer and the settings dialog of the Help menu.
#include "MainWindow.h"

#include "AppClock.h"
#include "DriveFile.h"
#include "DriveSettings.h"
#include "EventWait.h"
#include "HttpHelper.h"
#include "LongWork.h"
#include "ProductInfo.h"
#include "ServiceSettings.h"
#include "SystemVersion.h"
#include "UpdateAvailableDialog.h"
#include "UpdateCheck.h"
#include "UpdateConfigDialog.h"
#include "UpdateSchedule.h"
#include "ZORException.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>

#include <cerrno>

namespace
{
QString offerTitle()
{
    return ProductInfo::title() + MainWindow::tr(" - New Version Available");
}
} // namespace

void MainWindow::autoCheckUpdate()
{
    const DriveSettings drive = DriveSettings::workingDrive();
    if (!drive.hasFile())
        return;
    bool due = false;
    try {
        {
            // Read in memory where the drive takes no work copy.
            const auto settings = drive.open();
            // A file that does not decrypt leaves nothing to schedule from,
            // and nothing may be written over it.
            if (!drive.hasWorkCopy() && !drive.hasFile())
                return;
            settings->beginGroup(QStringLiteral("Update"));
            const UpdateSchedule::Decision decision =
                UpdateSchedule::decide(settings->value(QStringLiteral("CheckUpdate")),
                                       settings->value(QStringLiteral("DateCheckUpdate")), AppClock::now().date());
            due = decision.due;
            // Stored before the check: one that fails or is declined still counts.
            if (due) {
                settings->setValue(QStringLiteral("DateCheckUpdate"), decision.date);
                settings->setValue(QStringLiteral("CheckUpdate"), decision.checkUpdate);
            }
            settings->endGroup();
            // A drive that refuses the schedule (full, write-protected) only
            // keeps it from being stored: the check still runs, and nothing
            // the user must act on shows at start.
            DriveFile::WriteErrorScope refused;
            try {
                DriveSettings::save(*settings);
            } catch (const ZORException &e) {
                const int error = refused.error();
                if (error != ENOSPC && error != EDQUOT && error != EROFS && error != EIO)
                    throw;
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "update schedule not stored:" << e.message();
            }
        }
    } catch (const ZORException &e) {
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
        return;
    }
    // Nothing plain stays on the drive while the offer waits: what its
    // Update button changes goes through the settings as any command's.
    try {
        drive.encryptBack();
    } catch (const ZORException &e) {
        QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
    }
    if (due)
        autoUpdate();
}

int MainWindow::autoUpdate()
{
    const int result = checkUpdate();
    if (result != UpdateCheck::Offered)
        return result;
    // Left to the window to delete.
    auto *offer = new UpdateAvailableDialog(this);
    offer->setWindowTitle(offerTitle());
    offer->SetReleaseNotes(updateReleaseNote);
    connect(offer, SIGNAL(Update()), this, SLOT(downloadAndInstallUpdate()));
    return offer->exec();
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    const DriveSettings drive = DriveSettings::workingDrive();
    if (!drive.isValid())
        return;
    UpdateConfigDialog dialog(drive.folder(), this);
    dialog.setWindowTitle(ProductInfo::title() + tr(" - Update Configuration"));
    connect(&dialog, SIGNAL(confirmUpdate()), this, SLOT(downloadAndInstallUpdate()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveSettingsChange([&] {
        // The work copy stays for the lock or the end of the program to
        // encrypt back.
        const auto settings = drive.open();
        settings->beginGroup(QStringLiteral("Update"));
        settings->setValue(QStringLiteral("CheckUpdate"), dialog.updateSchedule);
        // A changed schedule counts from the last check.
        if (!settings->contains(QStringLiteral("DateCheckUpdate")))
            settings->setValue(QStringLiteral("DateCheckUpdate"), AppClock::now().date());
        settings->endGroup();
        DriveSettings::save(*settings);
    });
}

int MainWindow::checkUpdate()
{
    if (UpdateCheck::answer())
        return UpdateCheck::answer()();

    UpdateCheck::Request request;
    request.version = UpdateCheck::versionText();
    request.language = curLanguage;
    request.productId = pID;
    request.vendorId = vID;
    request.serial = workingDeviceID;
    request.osVersion = SystemVersion::text();
    request.vaultExists = isVaultExist;
    const QUrl url = UpdateCheck::requestUrl(ServiceSettings::updateServiceBase(), request);
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Requesting URL:" << QString::fromLatin1(url.toEncoded());

    // The lock, a removed drive and the quit end the wait: the reply of a
    // check they cut is dropped.
    const LongWork work;
    HttpHelper helper(nullptr);
    // A silent service must not hold start-up behind a dialog without a
    // cancel button.
    helper.setTimeOut(unsigned(ServiceSettings::updateTimeOut()));
    helper.setMaxReplySize(UpdateCheck::MaxReplySize);
    helper.doRequest(url);

    bool answered = false;
    {
        QProgressDialog wait(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        wait.setAutoReset(false);
        wait.setAutoClose(false);
        wait.setFixedSize(420, 80);
        wait.setLabelText(tr("Checking for updates... please wait"));
        wait.setCancelButton(nullptr);
        // How long the answer takes is not known: the bar shows it is busy.
        wait.setRange(0, 0);
        wait.show();

        // Each round waits for events, for at most one tick, instead of
        // spinning; the tick also moves the busy bar.
        EventWait waiting(10);
        answered = waiting.until([&helper] { return !helper.isRunning() || LongWork::lockCame(); });
        wait.close();
    }
    if (!answered || LongWork::lockCame()) {
        helper.abort();
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "update check dropped:" << (answered ? "the application was locked" : "the application quit");
        return UpdateCheck::Dropped;
    }

    const int result = UpdateCheck::resultOf(helper.error, helper.errorString, helper.httpStatus > 0);
    if (result == UpdateCheck::Offered) {
        // The helper keeps the body as Latin-1 text: its bytes come back as
        // they arrived, and the XML declaration decides their encoding.
        const UpdateCheck::Reply reply = UpdateCheck::readReply(helper.response.toLatin1());
        updateReleaseNote = reply.releaseNote;
        updateVer = reply.version;
        updateLink = reply.url;
    }
    return result;
}
