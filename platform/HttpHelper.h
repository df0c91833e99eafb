#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkProxy;
class QNetworkReply;
class QNetworkRequest;

// Runs one HTTP(S) request at a time for callers that wait in a loop of their
// own: start a request, poll isRunning() while processing events, then read
// `response`, or `error` and `errorString`.
//
// Secured connections use TLS 1.2 or later with the usual certificate checks;
// certificate and handshake problems are logged and end the request.
class HttpHelper : public QObject
{
    Q_OBJECT

public:
    explicit HttpHelper(QObject *parent = nullptr);
    ~HttpHelper() override;

    void doRequest(const QUrl &url);
    // POST of a form with the single field "p" holding `data`.
    void doPostRequest(const QUrl &url, QString data);
    // GET with HTTP Basic authentication.
    void doRequestAuth(QString url, QString user, QString password);

    bool isRunning() const;
    // Ends a running request; `error` and `errorString` stay as they are.
    void abort();
    // Time limit of the requests started afterwards; 0 = none.
    void setTimeOut(unsigned long long ms);
    void setProxy(const QNetworkProxy &proxy);
    // Largest reply body taken by the requests started afterwards; 0 = none.
    // A longer reply (by its Content-Length or by the bytes that arrive) is
    // stopped and ends with ReplyTooLargeError.
    void setMaxReplySize(qint64 bytes);
    static const int ReplyTooLargeError;

    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    // Body of the last successful reply, up to its first NUL byte.
    QString response;
    // 0, a QNetworkReply::NetworkError, or 4 after the time-out.
    int error = 0;
    QString errorString;
    // The HTTP status of the last request's reply; 0 when no reply came
    // (no network, refused, a failed handshake, the time-out).
    int httpStatus = 0;
    unsigned long long timeOut = 0;
    qint64 maxReplySize = 0;

public slots:
    void requestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, QList<QSslError> errors);

private slots:
    void on_TimeOut();

private:
    QNetworkRequest prepare(const QUrl &url);
    void start(QNetworkReply *started);
    void forget();
    void checkSize(QNetworkReply *running, qint64 received);

    // One timer per object, restarted by each request and stopped when it
    // ends, so a time-out only ever ends the request that armed it.
    QTimer m_timer;
};
