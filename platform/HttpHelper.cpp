/*
 * Runs HTTP requests through a QNetworkAccessManager and leaves the outcome in public fields. Each
 * request function goes through prepare(), which resets those fields, and start(), which records
 * the reply and arms the timer. The request then ends in requestFinished(), on_TimeOut(),
 * checkSize() or abort(); the last three drop the reply through forget(). The member `reply`
 * decides which reply counts: the end of another one changes no result. Signals and the timer need
 * the Qt event loop, so a caller polling isRunning() has to process events.
 */
#include "HttpHelper.h"

#include "ZORLogger.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <limits>

// QNetworkReply::UnknownContentError: the body is not what the caller can take.
const int HttpHelper::ReplyTooLargeError = 299;

HttpHelper::HttpHelper(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpHelper::on_TimeOut);
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpHelper::requestFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &HttpHelper::onSslErrors);
}

HttpHelper::~HttpHelper()
{
    // The manager deletes what it still holds; a reply must not finish into
    // this half-destroyed object.
    m_timer.stop();
    manager.disconnect(this);
    if (reply) {
        reply->abort();
        reply = nullptr;
    }
}

QNetworkRequest HttpHelper::prepare(const QUrl &url)
{
    errorString.clear();
    response.clear();
    error = 0;
    httpStatus = 0;

    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    return request;
}

void HttpHelper::start(QNetworkReply *started)
{
    // A reply still running from an earlier request is not aborted here. Once `reply` points
    // elsewhere, requestFinished() merely deletes the older one.
    reply = started;
    if (maxReplySize > 0) {
        // The headers come before the body, so a Content-Length over the limit ends the request
        // early. downloadProgress covers replies that announce no length.
        connect(started, &QNetworkReply::metaDataChanged, this, [this, started] { checkSize(started, 0); });
        connect(started, &QNetworkReply::downloadProgress, this,
                [this, started](qint64 received, qint64) { checkSize(started, received); });
    }
    // QTimer takes an int, so a longer limit is capped at 2147483647 ms, nearly 25 days.
    if (timeOut != 0)
        m_timer.start(int(qMin<unsigned long long>(timeOut, std::numeric_limits<int>::max())));
    else
        m_timer.stop();
}

void HttpHelper::doRequest(const QUrl &url)
{
    const QNetworkRequest request = prepare(url);
    start(manager.get(request));
}

void HttpHelper::doPostRequest(const QUrl &url, QString data)
{
    QNetworkRequest request = prepare(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Every character outside the unreserved set is escaped, "+" included, so
    // the form decoder on the other side gets `data` back unchanged.
    const QByteArray body = "p=" + QUrl::toPercentEncoding(data);
    // With `data` "a+b c" the body is "p=a%2Bb%20c".
    start(manager.post(request, body));
}

void HttpHelper::doRequestAuth(QString url, QString user, QString password)
{
    QNetworkRequest request = prepare(QUrl(url, QUrl::TolerantMode));
    // User "a" and password "b" give "a:b", which is sent as "YTpi".
    const QByteArray credentials = (user + QLatin1Char(':') + password).toLatin1().toBase64();
    request.setRawHeader(QByteArrayLiteral("Authorization"), "Basic " + credentials);
    start(manager.get(request));
}

bool HttpHelper::isRunning() const
{
    return reply && reply->isRunning();
}

void HttpHelper::forget()
{
    m_timer.stop();
    if (!reply)
        return;
    QNetworkReply *old = reply;
    // Cleared before abort(), which makes the reply emit finished() and so leads into
    // requestFinished(). With `reply` null that call returns early, and the aborted reply's error
    // is not recorded.
    reply = nullptr;
    old->abort();
    old->deleteLater();
}

void HttpHelper::abort()
{
    if (isRunning())
        forget();
}

void HttpHelper::setTimeOut(unsigned long long ms)
{
    timeOut = ms;
}

void HttpHelper::setMaxReplySize(qint64 bytes)
{
    maxReplySize = qMax<qint64>(bytes, 0);
}

void HttpHelper::checkSize(QNetworkReply *running, qint64 received)
{
    if (running != reply || maxReplySize <= 0)
        return;
    const QVariant announced = running->header(QNetworkRequest::ContentLengthHeader);
    // With a limit of 1000, a reply of 1000 bytes passes and one of 1001 is stopped.
    // bytesAvailable() counts what is already buffered, even when `received` is 0.
    const bool tooLarge = received > maxReplySize || running->bytesAvailable() > maxReplySize ||
                          (announced.isValid() && announced.toLongLong() > maxReplySize);
    if (!tooLarge)
        return;
    httpStatus = running->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    forget();
    error = ReplyTooLargeError;
    errorString = tr("The reply is too large");
}

void HttpHelper::setProxy(const QNetworkProxy &proxy)
{
    manager.setProxy(proxy);
}

void HttpHelper::requestFinished(QNetworkReply *finished)
{
    if (!finished)
        return;
    if (!reply || finished != reply) {
        // Aborted or timed out earlier: its outcome no longer counts.
        finished->deleteLater();
        return;
    }
    m_timer.stop();
    // An HTTP error status counts as an error too: a 404 gives `error` 203 and `httpStatus` 404,
    // and `response` stays empty as prepare() left it.
    error = int(finished->error());
    httpStatus = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error != 0) {
        errorString = finished->errorString();
    } else {
        QByteArray body = finished->readAll();
        const int nul = body.indexOf('\0');
        if (nul >= 0)
            body.truncate(nul);
        // Bytes above 127 are taken as Latin-1.
        response = QString::fromLatin1(body);
    }
    reply = nullptr;
    finished->deleteLater();
}

void HttpHelper::onSslErrors(QNetworkReply *, QList<QSslError> errors)
{
    // Not ignored: the request then fails with the handshake's network error.
    for (const QSslError &e : errors)
        ZORLogger::write(ZORLogger::Error, "httphelper", __LINE__, "onSslErrors") << e.errorString();
}

void HttpHelper::on_TimeOut()
{
    if (!isRunning())
        return;
    forget();
    error = 4;
    errorString = tr("The connection to the remote server is timed out");
}
