// The update download: the archive named by the update check, fetched over
// https from the update service's host into a private folder, unpacked, and
// the updater inside it started; then the program quits.
#include "MainWindow.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "DocumentLauncher.h"
#include "FileUtils.h"
#include "FolderCompressor.h"
#include "FormMirror.h"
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
#include <QProgressDialog>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <limits>

namespace
{
QString notAllowed(const QUrl &url)
{
    return MainWindow::tr("The update address %1 is not allowed.").arg(url.toString());
}
} // namespace

void MainWindow::downloadAndInstallUpdate()
{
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
    if (!UpdateDownload::isAllowedLink(downloadUrl, ServiceSettings::updateServiceBase())) {
        endDownload(notAllowed(downloadUrl));
        return;
    }

    // A fresh private folder per download: nobody else can place or swap
    // the archive or the updater.
    QTemporaryDir folder(AppPaths::privateFolder() + QLatin1Char('/') + QLatin1String(UpdateDownload::FolderPrefix) +
                         QStringLiteral("XXXXXX"));
    if (!folder.isValid() || !AppPaths::makePrivateFolder(folder.path())) {
        endDownload(folder.errorString());
        return;
    }
    folder.setAutoRemove(false);
    downloadFolder = folder.path();
    downloadFileName = UpdateDownload::archivePath(downloadFolder);

    downloadFile = new QFile(downloadFileName);
    // Unbuffered: a write that fails shows at once.
    if (!downloadFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to save the file %1: %2.")
                                     .arg(FormMirror::ownOrder(downloadFileName), downloadFile->errorString()));
        delete downloadFile;
        downloadFile = nullptr;
        FileUtils::remove(downloadFolder, false);
        downloadFolder.clear();
        return;
    }

    startDownloadUpdate(downloadUrl);
    connect(downloadProgressDialog, &QProgressDialog::canceled, this, &MainWindow::cancelDownload);
    downloadProgressDialog->setLabelText(tr("Downloading the update...              "));
    downloadProgressDialog->exec();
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
    if (done != data.size())
        failDownload(downloadFile->errorString());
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
        endDownload(QString());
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
    if (!failure.isEmpty()) {
        endDownload(failure);
        return;
    }

    downloadProgressDialog->hide();
    downloadFile->close();
    reply->deleteLater();
    downloadReply = nullptr;
    delete downloadFile;
    downloadFile = nullptr;
    installUpdate();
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
        FileUtils::remove(downloadFolder, false);
        downloadFolder.clear();
    }
    if (failure.isEmpty())
        return;
    ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "update download failed:" << failure;
    QMessageBox::information(this, windowTitle(), tr("Download failed: %1.").arg(failure));
    QMessageBox::information(this, QStringLiteral("Download failed"), tr("Failed: %1").arg(failure));
}

void MainWindow::installUpdate()
{
    const QString title = ProductInfo::title();
    const QString unpack = UpdateDownload::unpackFolder(downloadFolder);
    const QString bundle = UpdateDownload::bundlePath(unpack);
    const QString program = UpdateDownload::updaterProgram(bundle);

    auto *compressor = new FolderCompressor(this);
    // However small the archive, what it unpacks to stays within bounds.
    const qint64 maxSize = ServiceSettings::updateMaxSize();
    compressor->setLimits({UpdateDownload::unpackedLimit(maxSize), UpdateDownload::fileLimit(maxSize)});
    const bool unpacked = compressor->decompressFolder(downloadFileName, unpack);
    compressor->deleteLater();
    // Only a regular file at the updater's place is started.
    const QFileInfo updater(program);
    const bool found = unpacked && updater.isFile() && !updater.isSymLink();
    if (!found) {
        if (!unpacked)
            ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished") << "decompressFolder failed";
        else
            ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished")
                << "updater not found" << program;
        FileUtils::remove(downloadFolder, false);
        downloadFolder.clear();
        QMessageBox::warning(this, title, tr("The application failed to update."));
        return;
    }
    FileUtils::remove(downloadFileName, false);

    QMessageBox::information(this, title, tr("The application will now apply the update and restart."));

    const std::shared_ptr<DocumentLauncher> launcher = DocumentLauncher::current();
    if (launcher->makeExecutable(program)) {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, "downloadFinished")
            << "set execute permissions on" << bundle;
    } else {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, "downloadFinished")
            << "failed to set execute permissions on" << bundle;
        QMessageBox::information(this, title, tr("The updater application failed to set permissions."));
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
        FileUtils::remove(downloadFolder, false);
        QMessageBox::information(this, title, tr("The updater application failed to start."));
    }
    downloadFolder.clear();
    AppExit::requestQuit();
}
