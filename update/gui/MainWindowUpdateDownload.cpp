// The update download: the archive named by the update check, fetched over
// https from the update service's host into a private folder, unpacked, and
// the updater inside it started; then the program quits.
#include "MainWindow.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "DocumentLauncher.h"
#include "EventWait.h"
#include "FileUtils.h"
#include "FolderCompressor.h"
#include "FormMirror.h"
#include "LongWork.h"
#include "ProductInfo.h"
#include "ServiceSettings.h"
#include "UpdateDownload.h"
#include "ZORLogger.h"
#include "ZORStick.h"
#include "ZORStickManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressDialog>
#include <QSslConfiguration>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <limits>
#include <memory>

namespace
{
QString notAllowed(const QUrl &url)
{
    return MainWindow::tr("The update address %1 is not allowed.").arg(url.toString());
}

// Why the update stops where it is, or nothing when it may go on: once the
// lock came nothing of it shows or starts before the next login, and after
// the quit nothing at all.
const char *interruption(bool waitReached)
{
    if (!waitReached || EventWait::applicationQuit())
        return "the application quit";
    if (LongWork::lockCame())
        return "the application was locked";
    return nullptr;
}
} // namespace

void MainWindow::downloadAndInstallUpdate()
{
    // Its window is modal: a second start could only come from inside its
    // own loop, and would take the files from under it.
    if (downloadFile || downloadReply)
        return;
    // Held to the end: the lock and a removed drive cancel the download and
    // the unpacking, and no box or updater follows them.
    const LongWork work;
    if (downloadProgressDialog)
        downloadProgressDialog->deleteLater();
    downloadProgressDialog = new QProgressDialog(this);
    downloadProgressDialog->setFixedSize(400, 110);
    downloadProgressDialog->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // Otherwise the dialog closes when the bytes reach the total, before
    // the finish has checked them.
    downloadProgressDialog->setAutoReset(false);
    downloadProgressDialog->setAutoClose(false);

    downloadUrl = QUrl(updateLink, QUrl::TolerantMode);
    downloadFailure.clear();
    downloadWritten = 0;
    downloadRedirects = 0;
    downloadAborted = false;
    downloadDone = false;
    if (!UpdateDownload::isAllowedLink(downloadUrl, ServiceSettings::updateServiceBase())) {
        endDownload(notAllowed(downloadUrl));
        return;
    }

    // A fresh private folder per download: nobody else can place or swap
    // the archive or the updater.
    const QString folder = UpdateDownload::makeFolder(AppPaths::privateFolder());
    if (folder.isEmpty()) {
        endDownload(qt_error_string(errno));
        return;
    }
    downloadFolder = folder;
    downloadFileName = UpdateDownload::archivePath(downloadFolder);

    downloadFile = new QFile(downloadFileName);
    // Unbuffered: a write that fails shows at once.
    if (!downloadFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to save the file %1: %2.")
                                     .arg(FormMirror::ownOrder(downloadFileName), downloadFile->errorString()));
        delete downloadFile;
        downloadFile = nullptr;
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
        return;
    }

    startDownloadUpdate(downloadUrl);
    const QPointer<QProgressDialog> progress = downloadProgressDialog;
    connect(progress, &QProgressDialog::canceled, this, &MainWindow::cancelDownload);
    progress->setLabelText(tr("Downloading the update...              "));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->show();

    // The lock presses the window's Cancel without its signal: the wait
    // looks at it, and at the lock itself.
    EventWait wait(20);
    const bool reached = wait.until(
        [this, progress] { return downloadDone || !progress || progress->wasCanceled() || LongWork::lockCame(); });
    const char *stop = interruption(reached);
    if (stop || downloadAborted || !downloadDone) {
        downloadAborted = true;
        endDownload(QString());
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "update download cancelled:" << (stop ? stop : "by the user");
        return;
    }
    if (!downloadFailure.isEmpty()) {
        endDownload(downloadFailure);
        return;
    }

    downloadFile->close();
    delete downloadFile;
    downloadFile = nullptr;
    downloadReply->deleteLater();
    downloadReply = nullptr;
    installUpdate();
}

void MainWindow::startDownloadUpdate(QUrl url)
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    // Every redirect is checked here before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    downloadReply = networkManager.get(request);
    connect(downloadReply, &QNetworkReply::downloadProgress, this, &MainWindow::downloadProgress);
    connect(downloadReply, &QNetworkReply::finished, this, &MainWindow::downloadFinished);
    connect(downloadReply, &QNetworkReply::readyRead, this, &MainWindow::downloadReadyRead);
}

void MainWindow::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (downloadAborted || !downloadFailure.isEmpty() || !downloadProgressDialog)
        return;
    if (bytesTotal > ServiceSettings::updateMaxSize() || bytesReceived > ServiceSettings::updateMaxSize()) {
        failDownload(tr("The update is too large."));
        return;
    }
    if (bytesTotal <= 0) {
        downloadProgressDialog->setMaximum(0);
        downloadProgressDialog->setMinimum(0);
        return;
    }
    downloadProgressDialog->setMaximum(int(qMin<qint64>(bytesTotal, std::numeric_limits<int>::max())));
    downloadProgressDialog->setValue(int(qMin<qint64>(bytesReceived, std::numeric_limits<int>::max())));
}

void MainWindow::downloadReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        reply = downloadReply;
    if (!reply || reply != downloadReply)
        return;
    // A redirect's own body is not part of the archive.
    if (!reply->isOpen())
        return;
    if (!downloadFile || downloadAborted || !downloadFailure.isEmpty() ||
        reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        reply->readAll();
        return;
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return;
    if (downloadWritten + data.size() > ServiceSettings::updateMaxSize()) {
        failDownload(tr("The update is too large."));
        return;
    }
    // A short write is tried again, so a full disk or a size limit shows
    // with its own error text.
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = downloadFile->write(data.constData() + done, data.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    downloadWritten += done;
    if (done != data.size()) {
        failDownload(downloadFile->errorString());
        return;
    }
    // The reply's own progress signal is held back while bytes come fast;
    // after a stall it would leave the bar short of what was written.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    downloadProgress(downloadWritten, announced.isValid() ? announced.toLongLong() : -1);
}

void MainWindow::cancelDownload()
{
    downloadAborted = true;
    if (downloadReply)
        downloadReply->abort();
}

void MainWindow::failDownload(const QString &failure)
{
    downloadFailure = failure;
    if (downloadReply)
        downloadReply->abort();
}

void MainWindow::downloadFinished()
{
    QNetworkReply *reply = downloadReply;
    if (!reply || (sender() && sender() != reply))
        return;
    if (downloadAborted) {
        downloadDone = true;
        return;
    }

    downloadReadyRead();
    QString failure = downloadFailure;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (failure.isEmpty() && target.isValid() && error == QNetworkReply::NoError) {
        const QUrl next = UpdateDownload::resolveRedirect(downloadUrl, target.toUrl());
        if (++downloadRedirects > UpdateDownload::MaxRedirects) {
            failure = tr("Too many redirects.");
        } else if (!UpdateDownload::isAllowedLink(next, ServiceSettings::updateServiceBase())) {
            failure = notAllowed(next);
        } else {
            // The archive starts again with the new reply.
            downloadFile->resize(0);
            downloadFile->seek(0);
            downloadWritten = 0;
            downloadUrl = next;
            reply->deleteLater();
            startDownloadUpdate(downloadUrl);
            return;
        }
    }
    if (failure.isEmpty() && announced.isValid() && downloadWritten < announced.toLongLong() &&
        (error == QNetworkReply::NoError || error == QNetworkReply::RemoteHostClosedError))
        failure = tr("The update was not received completely.");
    if (failure.isEmpty() && error != QNetworkReply::NoError)
        failure = reply->errorString();
    if (failure.isEmpty() && !downloadFile->flush())
        failure = downloadFile->errorString();
    // The waiting start goes on from here.
    downloadFailure = failure;
    downloadDone = true;
}

void MainWindow::endDownload(const QString &failure)
{
    if (downloadProgressDialog)
        downloadProgressDialog->hide();
    if (downloadReply) {
        downloadReply->disconnect(this);
        downloadReply->abort();
        downloadReply->deleteLater();
        downloadReply = nullptr;
    }
    if (downloadFile) {
        downloadFile->close();
        delete downloadFile;
        downloadFile = nullptr;
    }
    if (!downloadFolder.isEmpty()) {
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
    }
    if (failure.isEmpty())
        return;
    ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "update download failed:" << failure;
    // After the lock the log holds it: no box opens over the login page.
    if (LongWork::lockCame())
        return;
    QMessageBox::information(this, windowTitle(), tr("Download failed: %1.").arg(failure));
    if (LongWork::lockCame())
        return;
    QMessageBox::information(this, QStringLiteral("Download failed"), tr("Failed: %1").arg(failure));
}

void MainWindow::installUpdate()
{
    const QString title = ProductInfo::title();
    const QString unpack = UpdateDownload::unpackFolder(downloadFolder);
    const QString bundle = UpdateDownload::bundlePath(unpack);
    const QString program = UpdateDownload::updaterProgram(bundle);

    // The unpacking runs on a thread of its own behind the busy window: a
    // large or hostile archive neither freezes the window nor outlasts the
    // lock or Cancel.
    const QPointer<QProgressDialog> progress = downloadProgressDialog;
    if (progress) {
        progress->setLabelText(tr("Unpacking the update..."));
        progress->setRange(0, 0);
    }
    // However small the archive, what it unpacks to stays within bounds.
    const qint64 maxSize = ServiceSettings::updateMaxSize();
    FolderCompressor::Limits limits;
    limits.totalBytes = UpdateDownload::unpackedLimit(maxSize);
    limits.recordBytes = UpdateDownload::fileLimit(maxSize);
    limits.records = ServiceSettings::updateMaxFiles();
    const QString archive = downloadFileName;
    std::atomic<bool> stop{false};
    std::atomic<bool> unpacked{false};
    EventWait wait(20);
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            FolderCompressor compressor;
            compressor.setLimits(limits);
            compressor.setStopFlag(&stop);
            unpacked = compressor.decompressFolder(archive, unpack);
        } catch (...) {
            // Nothing may leave the thread; a failed unpacking is a false result.
            unpacked = false;
        }
    }));
    connect(worker.get(), &QThread::finished, &wait, &EventWait::wake);
    worker->start();
    // A removed drive ends the program inside the wait: it stops the thread first.
    stopUpdateUnpacking = [&] {
        stop = true;
        worker->wait();
    };
    const bool reached = wait.until(
        [&] { return worker->isFinished() || !progress || progress->wasCanceled() || LongWork::lockCame(); });
    stopUpdateUnpacking = nullptr;
    if (!worker->isFinished())
        stop = true;
    worker->wait();
    if (progress)
        progress->hide();
    const char *interrupted = interruption(reached);
    if (!interrupted && (!progress || progress->wasCanceled()))
        interrupted = "by the user";
    if (interrupted) {
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, "downloadFinished")
            << "update unpacking cancelled:" << interrupted;
        return;
    }

    // Only a regular file at the updater's place is started.
    const QFileInfo updater(program);
    const bool found = unpacked && updater.isFile() && !updater.isSymLink();
    if (!found) {
        if (!unpacked)
            ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished") << "decompressFolder failed";
        else
            ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished")
                << "updater not found" << program;
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
        QMessageBox::warning(this, title, tr("The application failed to update."));
        return;
    }
    FileUtils::remove(downloadFileName, false);

    // Every box may end in the lock or the quit: the updater then never starts.
    const auto goesOn = [this] {
        const char *stopped = interruption(true);
        if (!stopped)
            return true;
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, "downloadFinished") << "updater not started:" << stopped;
        return false;
    };
    QMessageBox::information(this, title, tr("The application will now apply the update and restart."));
    if (!goesOn())
        return;

    const std::shared_ptr<DocumentLauncher> launcher = DocumentLauncher::current();
    if (launcher->makeExecutable(program)) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, "downloadFinished")
            << "set execute permissions on" << bundle;
    } else {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished")
            << "failed to set execute permissions on" << bundle;
        QMessageBox::information(this, title, tr("The updater application failed to set permissions."));
        if (!goesOn())
            return;
    }

    // The updater needs the working drive's mount path; without a drive it
    // is not started.
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(workingDeviceID);
    const QStringList arguments{QStringLiteral("-dd"), drive ? drive->getVolumeName() + QLatin1Char('/') : QString()};
    if (drive && launcher->startDetached(program, arguments)) {
        // The updater runs from the folder: the next start removes it.
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, "downloadFinished")
            << "Application" << program << arguments << "started";
    } else {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished")
            << "Application" << program << arguments << "failed to start";
        UpdateDownload::removeFolder(downloadFolder);
        QMessageBox::information(this, title, tr("The updater application failed to start."));
        // Locked meanwhile: the session stays, locked, rather than ending
        // under the login page.
        if (LongWork::lockCame()) {
            downloadFolder.clear();
            return;
        }
    }
    downloadFolder.clear();
    AppExit::requestQuit();
}

void MainWindow::stopUpdateForExit()
{
    if (stopUpdateUnpacking) {
        stopUpdateUnpacking();
        stopUpdateUnpacking = nullptr;
    }
    if (downloadReply) {
        downloadReply->disconnect(this);
        downloadReply->abort();
    }
    if (downloadFile)
        downloadFile->close();
    // Once the updater runs the folder is its own, and no longer named here.
    if (!downloadFolder.isEmpty()) {
        UpdateDownload::removeFolder(downloadFolder);
        downloadFolder.clear();
    }
}
