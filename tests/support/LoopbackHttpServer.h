#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or TLS (with the
// self-signed certificate of tests/data/http, which clients must refuse, or
// the "trusted" one that a test adds to its CA list with trustCertificate()).
// Every complete request is recorded and answered with the reply configured
// for its path, else the default reply, after an optional delay; each
// connection carries one request.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: path and query
        QByteArray path;
        QByteArray query;                     // raw, still encoded
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        // The query decoded as an HTML form would be.
        QList<QPair<QString, QString>> queryItems() const { return decodeForm(query); }
        QString queryValue(const QString &key) const;
        QStringList queryKeys() const;
    };

    // One answer. By default the whole body with its true Content-Length.
    struct Reply {
        int status = 200;
        QByteArray body;
        // Extra header lines ("Location", ...).
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        // -2: the body's own length; -1: no Content-Length (the end of the
        // body is the end of the connection); else the length announced.
        qint64 contentLength = -2;
        // Only this many body bytes are sent (-1: all), then the connection
        // closes, or stays open and silent when `stall` is set.
        qint64 sendBytes = -1;
        bool stall = false;
    };

    explicit LoopbackHttpServer(bool tls = false, QObject *parent = nullptr);
    // A TLS server that presents the certificate trustCertificate() trusts.
    static LoopbackHttpServer *trusted(QObject *parent = nullptr);
    // Adds the second test certificate to this process's CA list.
    static void trustCertificate();

    // Listens on a free port of 127.0.0.1.
    bool start();
    // "http://127.0.0.1:<port>" or "https://...".
    QUrl baseUrl() const;

    void setReply(const QByteArray &body, int delayMs = 0, int status = 200);
    // The answer for requests of this path (as sent, still encoded).
    void setReplyFor(const QByteArray &path, const Reply &reply);
    // A redirect (302 unless given) to `location` for this path.
    void setRedirect(const QByteArray &path, const QByteArray &location, const QByteArray &body = QByteArray(),
                     int status = 302);

    QList<Request> requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    int repliesSent() const { return m_repliesSent; }

    // application/x-www-form-urlencoded: "&" separates, the first "=" splits,
    // "+" is a blank, then percent-decoding as UTF-8.
    static QList<QPair<QString, QString>> decodeForm(const QByteArray &encoded);
    // A port on 127.0.0.1 where nobody listens.
    static quint16 refusedPort();

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QTcpSocket *socket);

    bool m_tls;
    bool m_trustedCertificate = false;
    QMap<QByteArray, Reply> m_replies;
    QByteArray m_body;
    int m_delayMs = 0;
    int m_status = 200;
    QList<Request> m_requests;
    int m_connections = 0;
    int m_repliesSent = 0;
};
